#include "infodlg.h"

#include <QGridLayout>
#include <QLabel>

InfoDlg::InfoDlg(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
{
    setWindowModality(Qt::ApplicationModal);
    setObjectName(QStringLiteral("InfoDlg"));
    resize(425, 51);
    setWindowTitle(tr("Backup"));
    auto *layout = new QGridLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);
    auto *label = new QLabel(tr("Creating automatic backup of the project database in accordance with the given "
                                "time interval (Extras -> Options -> Backup Options). Please wait."),
                             this);
    label->setWordWrap(true);
    layout->addWidget(label, 0, 0);
}
