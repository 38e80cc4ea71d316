#include "languagedlg.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

LanguageDlg::LanguageDlg(QWidget *parent, bool, bool, QSettings *) : QDialog(parent)
{
    setWindowTitle(tr("Language"));
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}
