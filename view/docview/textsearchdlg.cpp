#include "textsearchdlg.h"

#include "docviewbase.h"
#include "docviewfunctions.h"
#include "lineeditcustom.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpacerItem>

TextSearchDlg::TextSearchDlg(DocViewBase *view) : QDialog(view)
{
    setObjectName(QStringLiteral("TextSearchDlgClass"));
    resize(300, 137);
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(6);
    m_groupBox = new QGroupBox(this);
    m_groupBox->setObjectName(QStringLiteral("groupBox"));
    auto *groupGrid = new QGridLayout(m_groupBox);
    groupGrid->setObjectName(QStringLiteral("gridLayout1"));
    groupGrid->setSpacing(6);
    m_lineEdit = new LineEditCustom(m_groupBox);
    m_lineEdit->setObjectName(QStringLiteral("lineEdit"));
    groupGrid->addWidget(m_lineEdit, 0, 0, 1, 2);
    m_forward = new QRadioButton(m_groupBox);
    m_forward->setObjectName(QStringLiteral("radioButtonForward"));
    m_forward->setChecked(true);
    groupGrid->addWidget(m_forward, 1, 0);
    m_backward = new QRadioButton(m_groupBox);
    m_backward->setObjectName(QStringLiteral("radioButtonBackward"));
    groupGrid->addWidget(m_backward, 1, 1);
    grid->addWidget(m_groupBox, 0, 0);
    auto *buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("hboxLayout"));
    buttons->setSpacing(6);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_ok = new QPushButton(this);
    m_ok->setObjectName(QStringLiteral("pushButtonOK"));
    buttons->addWidget(m_ok);
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(QStringLiteral("pushButtonCancel"));
    buttons->addWidget(m_cancel);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    grid->addLayout(buttons, 1, 0);
    grid->addItem(new QSpacerItem(20, 41, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 0);
    setTabOrder(m_lineEdit, m_ok);
    setTabOrder(m_ok, m_cancel);
    setTabOrder(m_cancel, m_forward);
    setTabOrder(m_forward, m_backward);
    RetranslateUi();

    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setAttribute(Qt::WA_Moved, false);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ok, &QPushButton::clicked, this, &TextSearchDlg::OnOk);
}

TextSearchDlg::~TextSearchDlg()
{
    if (QSettings *settings = ViewSettings())
        settings->setValue(QStringLiteral("TextSearchDlg_geometry"), saveGeometry());
}

void TextSearchDlg::RetranslateUi()
{
    setWindowTitle(QCoreApplication::translate("TextSearchDlgClass", "Find text"));
    m_groupBox->setTitle(QCoreApplication::translate("TextSearchDlgClass", "Find:"));
    m_forward->setText(QCoreApplication::translate("TextSearchDlgClass", "Forwards"));
    m_backward->setText(QCoreApplication::translate("TextSearchDlgClass", "Backwards"));
    m_ok->setText(QCoreApplication::translate("TextSearchDlgClass", "OK"));
    m_cancel->setText(QCoreApplication::translate("TextSearchDlgClass", "Cancel"));
}

void TextSearchDlg::OnOk()
{
    if (m_lineEdit->text().trimmed().isEmpty()) {
        QMessageBox::information(this, tr("Find text"), tr("Search string cannot be empty!"), QMessageBox::Ok);
        return;
    }
    accept();
}

void TextSearchDlg::SelectAll()
{
    m_lineEdit->SelectAll();
}

void TextSearchDlg::GetFindParams(QString &text, bool &forward) const
{
    text = m_lineEdit->text().trimmed();
    forward = m_forward->isChecked();
}

void TextSearchDlg::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QDialog::changeEvent(event);
}
