#include "linktemplate.h"

#include "currentusername.h"
#include "recordfields.h"

#include <QByteArray>
#include <QDataStream>
#include <QSettings>
#include <QVariant>

namespace {

QSettings *(*settingsProvider)() = nullptr;

// Links, graphics and shaped texts.
int templateKind(eAnnType type)
{
    if (type == AnnLink)
        return 0;
    return AnnObject::IsShapedText(type) ? 2 : 1;
}

} // namespace

void SetLinkTemplateSettingsProvider(QSettings *(*provider)())
{
    settingsProvider = provider;
}

LinkTemplate::LinkTemplate()
    : qUuid(QUuid::createUuid())
    , template_data(AnnNone, false, -1)
{
}

QString LinkTemplate::CategoryShort() const
{
    return Category == 0 ? QStringLiteral("V") : QStringLiteral("S");
}

QString LinkTemplate::TypeShort() const
{
    switch (Type) {
    case 0:
        return QStringLiteral("T");
    case 1:
        return QStringLiteral("G");
    case 2:
        return QStringLiteral("ST");
    default:
        return QString();
    }
}

void LinkTemplate::CheckType()
{
    Type = templateKind(template_data.type);
}

unsigned LinkTemplate::GetProperties() const
{
    return (adoptTarget ? 1u : 0u) | (syncName ? 2u : 0u) | (adoptName ? 4u : 0u);
}

void LinkTemplate::SetProperties(unsigned properties)
{
    adoptTarget = properties & 1u;
    syncName = properties & 2u;
    adoptName = properties & 4u;
}

QString LinkTemplate::GetQuickTemplateName() const
{
    if (QuickTemplate < 0 || QuickTemplate > 9)
        return QString();
    return QStringLiteral("<html><head/><body><p><span style=\"text-decoration: underline;\">%1</span>: %2</p>"
                          "</body></html>")
        .arg(QuickTemplate)
        .arg(Name.toHtmlEscaped());
}

bool LinkTemplate::IsMatchType(const AnnObject &object) const
{
    return templateKind(template_data.type) == templateKind(object.type);
}

bool LinkTemplate::Compare(const AnnObject &object) const
{
    if (!IsMatchType(object))
        return false;
    const AnnObject &t = template_data;
    if (t.categories != object.categories || t.flagSV != object.flagSV || t.flagBT != object.flagBT
        || t.flagTN != object.flagTN || t.hasInfoText != object.hasInfoText)
        return false;
    if (t.type == AnnLink)
        return true;
    return t.appearance == object.appearance && t.font == object.font;
}

void LinkTemplate::GetTemplateData(AnnObject &object) const
{
    const AnnObject &t = template_data;
    object.type = t.type;
    object.flagTN = t.flagTN;
    object.ltUuid = qUuid;
    object.hasInfoText = t.hasInfoText;
    object.infoText = t.infoText;
    object.zoomSteps = t.zoomSteps;
    object.categories = t.categories;
    object.flagSV = t.flagSV;
    object.links = t.links;
    object.text = t.text;
    object.flagBT = t.flagBT;
    if (t.type != AnnLink) {
        object.appearance = t.appearance;
        object.font = t.font;
    }
    for (TargetInfo &target : object.links) {
        for (ZoneInfo &zone : target.zones)
            zone.bookmark = adoptTarget ? object.name : QString();
    }
    object.name.clear();
}

void LinkTemplate::SetTemplateData(const AnnObject &object)
{
    template_data = object;
    CheckType();
    if (object.links.isEmpty())
        Category = 1;
    if (QSettings *settings = settingsProvider ? settingsProvider() : nullptr) {
        adoptName = settings->value(QStringLiteral("LinksAdopt"), true).toBool();
        adoptTarget = settings->value(QStringLiteral("LinksAdoptBookmark"), false).toBool();
        syncName = settings->value(QStringLiteral("LinksSyncName"), false).toBool();
    } else {
        adoptName = true;
        adoptTarget = false;
        syncName = false;
    }
    SetUpdated();
}

void LinkTemplate::SetUpdated()
{
    DTMODIFIED = QDateTime::currentDateTime();
    MODIFIER = CurrentUserName();
}

bool LinkTemplate::operator==(const LinkTemplate &other) const
{
    return Category == other.Category && Type == other.Type && QuickTemplate == other.QuickTemplate
        && Name == other.Name && Description == other.Description && qUuid == other.qUuid;
}

bool LinkTemplate::operator!=(const LinkTemplate &other) const
{
    return !(*this == other);
}

int LinkTemplate::InitData(const QVariant &value)
{
    if (!value.isValid() || value.type() != QVariant::ByteArray)
        return 1;
    return template_data.LoadFromBuffer(value.toByteArray(), DataStreamVersion);
}

QByteArray LinkTemplate::SaveData() const
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(DataStreamVersion);
    stream << template_data;
    return bytes;
}

QDataStream &operator<<(QDataStream &stream, const LinkTemplate &t)
{
    stream << LinkTemplate::StreamFormat << qint32(t.Category) << qint32(t.Type) << qint32(t.QuickTemplate) << t.Name
           << t.Description << t.qUuid << t.template_data << t.syncName << t.adoptName << t.adoptTarget
           << t.project_number << t.DTMODIFIED << t.MODIFIER;
    return stream;
}

QDataStream &operator>>(QDataStream &stream, LinkTemplate &t)
{
    qint32 version = 0;
    stream >> version;
    if (stream.status() != QDataStream::Ok)
        version = 1;
    RecordFields::readAll(stream, std::tie(t.Category, t.Type, t.QuickTemplate, t.Name, t.Description, t.qUuid,
                                           t.template_data));
    if (version > 1) {
        RecordFields::readAll(stream, std::tie(t.syncName, t.adoptName, t.adoptTarget));
        if (version == 2 && t.QuickTemplate == 0)
            t.QuickTemplate = -1;
    }
    if (version > 3)
        RecordFields::read(stream, t.project_number);
    if (version > 4)
        RecordFields::readAll(stream, std::tie(t.DTMODIFIED, t.MODIFIER));
    if (version == 5)
        t.CheckType();
    return stream;
}
