#include "measureinfodlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

MeasureInfoDlg::MeasureInfoDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("MeasureInfoDlg"));
    setWindowTitle(tr("Measuring"));
    auto *text = new QLabel(
        tr("Click the points of the distance, line or area on the page; a double click ends the object.\n"
           "Measured values use the scale of the document; the object's properties set the unit, the value "
           "factor and the label."),
        this);
    text->setWordWrap(true);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(buttons);
}
