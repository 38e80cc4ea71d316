#include "texttagproperties.h"

#include "annproperties.h"
#include "docviewfunctions.h"
#include "lineeditcustom.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSpacerItem>

namespace {
const char kGeometryKey[] = "TextTagProperties_geometry";

LineEditCustom *ReadOnlyField(QWidget *parent, const QString &text)
{
    auto *field = new LineEditCustom(parent);
    field->setReadOnly(true);
    field->setText(text);
    return field;
}
} // namespace

TextTagProperties::TextTagProperties(QWidget *parent, const QString &name, const AppearanceInfo &appearance,
                                     const QFont &font, const QString &text, eAnnType type,
                                     const QString &secondText, QMap<QString, CategoryInfo> *categories, int id,
                                     const QUuid &uid)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TextTagPropertiesClass"));
    resize(455, 330);
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(6);
    grid->setContentsMargins(0, 0, 0, 9);
    setWindowTitle(QCoreApplication::translate("TextTagPropertiesClass", "Edit annotations"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setAttribute(Qt::WA_Moved, false);
    const bool framed = type != AnnNone && type != AnnReserved12;
    if (type == AnnReserved12)
        setWindowTitle(tr("Edit borders/head"));
    else if (framed)
        setWindowTitle(tr("Edit annotations"));

    m_properties = new AnnProperties(this, name, appearance, false, font, text, secondText, type, categories, true);
    int row = 0;
    if (framed) {
        auto *header = new QHBoxLayout;
        header->setContentsMargins(11, 11, 11, 0);
        auto *idLabel = new QLabel(tr("ID"), this);
        idLabel->setMinimumWidth(78);
        header->addWidget(idLabel);
        header->addWidget(ReadOnlyField(this, QString::number(id)));
        header->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Fixed));
        header->addWidget(new QLabel(tr("Internal element ID"), this));
        LineEditCustom *uidField = ReadOnlyField(this, uid.toString(QUuid::WithoutBraces));
        QSizePolicy policy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        policy.setHorizontalStretch(200);
        uidField->setSizePolicy(policy);
        uidField->setMinimumWidth(230);
        uidField->setMaxLength(100);
        header->addWidget(uidField);
        grid->addLayout(header, row++, 0);
        m_properties->SetTopMargin(0);
    }
    grid->addWidget(m_properties, row++, 0);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *ok = new QPushButton(tr("OK"), this);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(ok);
    auto *cancel = new QPushButton(tr("Cancel"), this);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(cancel);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    grid->addLayout(buttons, row, 0);

    if (QSettings *settings = ViewSettings())
        restoreGeometry(settings->value(QLatin1String(kGeometryKey)).toByteArray());
    if (type == AnnReserved12)
        resize(10, 10);
}

TextTagProperties::~TextTagProperties()
{
    if (QSettings *settings = ViewSettings())
        settings->setValue(QLatin1String(kGeometryKey), saveGeometry());
}

AppearanceInfo TextTagProperties::GetAppearanceInfo() const
{
    return m_properties->GetAppearance();
}

QFont TextTagProperties::GetFont() const
{
    return m_properties->GetFont();
}

QString TextTagProperties::GetName() const
{
    return m_properties->GetName();
}

QString TextTagProperties::GetText() const
{
    return m_properties->GetText();
}

QString TextTagProperties::GetCategory() const
{
    return m_properties->GetCategory();
}

void TextTagProperties::GetPages(int &first, int &last) const
{
    m_properties->GetPages(first, last);
}

void TextTagProperties::SetPages(int first, int last, int minimum, int maximum, int count)
{
    m_properties->SetPages(first, last, minimum, maximum, count);
}

void TextTagProperties::SetJSONMode(bool on)
{
    m_properties->SetJSONMode(on);
}
