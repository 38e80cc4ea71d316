#pragma once

#include "nolu_view_global.h"

#include <QDialog>

// A short help on the measuring tools, shown modally.
class NOLU_VIEW_EXPORT MeasureInfoDlg : public QDialog
{
    Q_OBJECT
public:
    explicit MeasureInfoDlg(QWidget *parent);
};
