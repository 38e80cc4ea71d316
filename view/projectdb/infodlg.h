#pragma once

#include "nolu_view_global.h"

#include <QDialog>

// The notice that stays on screen while the project database is written; it offers the user no
// way to close it.
class NOLU_VIEW_EXPORT InfoDlg : public QDialog
{
    Q_OBJECT

public:
    explicit InfoDlg(QWidget *parent);
};
