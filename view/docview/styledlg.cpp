#include "styledlg.h"

#include "docviewfunctions.h"
#include "stylefunctions.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSpacerItem>

namespace {
const char kGeometryKey[] = "StyleDlg_geometry";
const char kStyleKey[] = "AppStyleV6";
} // namespace

StyleDlg::StyleDlg(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("StyleDlgClass"));
    resize(208, 76);
    setWindowTitle(QCoreApplication::translate("StyleDlgClass", "Appearance"));
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(6);
    grid->setContentsMargins(9, 9, 9, 9);
    auto *row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("hboxLayout"));
    row->setSpacing(6);
    row->setContentsMargins(0, 0, 0, 0);
    auto *label = new QLabel(QCoreApplication::translate("StyleDlgClass", "Style:"), this);
    label->setObjectName(QStringLiteral("label_14"));
    label->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    row->addWidget(label);
    m_comboBoxStyle = new QComboBox(this);
    m_comboBoxStyle->setObjectName(QStringLiteral("comboBoxStyle"));
    row->addWidget(m_comboBoxStyle);
    grid->addLayout(row, 0, 0);
    grid->addItem(new QSpacerItem(190, 16, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);
    auto *buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("hboxLayout1"));
    buttons->setSpacing(6);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addItem(new QSpacerItem(16, 26, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *close = new QPushButton(QCoreApplication::translate("StyleDlgClass", "Close"), this);
    close->setObjectName(QStringLiteral("pushButtonOK"));
    buttons->addWidget(close);
    buttons->addItem(new QSpacerItem(16, 26, QSizePolicy::Expanding, QSizePolicy::Minimum));
    grid->addLayout(buttons, 2, 0);

    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setAttribute(Qt::WA_Moved, false);
    QSettings *settings = ViewSettings();
    if (settings)
        restoreGeometry(settings->value(QLatin1String(kGeometryKey)).toByteArray());
    FillStyleComboBox(*m_comboBoxStyle);
    const QString stored =
        settings ? settings->value(QLatin1String(kStyleKey), QStringLiteral("Fusion")).toString() : QStringLiteral("Fusion");
    SetCurrentStyleByName(*m_comboBoxStyle, stored);
    connect(m_comboBoxStyle, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &StyleDlg::OnStyleChanged);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

StyleDlg::~StyleDlg()
{
    if (QSettings *settings = ViewSettings())
        settings->setValue(QLatin1String(kGeometryKey), saveGeometry());
}

void StyleDlg::OnStyleChanged(int)
{
    const QString name = GetCurrentStyleName(*m_comboBoxStyle);
    SetAppStyleByName(name);
    if (QSettings *settings = ViewSettings())
        settings->setValue(QLatin1String(kStyleKey), name);
}
