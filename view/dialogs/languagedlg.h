#pragma once

#include "nolu_view_global.h"

#include <QDialog>

class QSettings;

// The modal dialog in which the user picks the program's language. Until the language choice
// exists it only offers to accept or cancel.
class NOLU_VIEW_EXPORT LanguageDlg : public QDialog
{
    Q_OBJECT
public:
    LanguageDlg(QWidget *parent, bool first, bool second, QSettings *settings);
};
