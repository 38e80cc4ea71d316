#pragma once

#include "nolu_view_global.h"

#include <QLineEdit>

// The single-line text field of the viewer's dialogs.
class NOLU_VIEW_EXPORT LineEditCustom : public QLineEdit
{
    Q_OBJECT
public:
    explicit LineEditCustom(QWidget *parent = nullptr);

    // Selects the whole text, so that typing replaces it.
    void SelectAll();
};
