#pragma once

#include "nolu_base_global.h"

#include <QTreeView>

// A tree view set up for moving nodes of a DozTreeModel by drag and drop.
class NOLU_BASE_EXPORT DozTreeView : public QTreeView
{
    Q_OBJECT
public:
    explicit DozTreeView(QWidget *parent = nullptr);
    ~DozTreeView() override;
};
