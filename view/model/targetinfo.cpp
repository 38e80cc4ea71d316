#include "targetinfo.h"

#include "annobjinfo.h"
#include "linktargetprefixes.h"
#include "recordfields.h"
#include "variabledecodermanager.h"

#include <QDataStream>
#include <QIcon>
#include <QVariant>

namespace {

constexpr qint32 ExternFormat = 1;
constexpr int ZoneSlots = 4;

QString (*ipcTooltipProvider)() = nullptr;

const PinObject *findPin(PinsMapFn pins, int id)
{
    const QMap<QString, QMap<int, QList<PinObject>>> *fileMap = pins ? pins() : nullptr;
    if (!fileMap)
        return nullptr;
    for (const auto &pages : *fileMap) {
        for (const auto &pagePins : pages) {
            for (const PinObject &pin : pagePins) {
                if (pin.id == id)
                    return &pin;
            }
        }
    }
    return nullptr;
}

} // namespace

void SetTargetIPCTooltipProvider(QString (*provider)())
{
    ipcTooltipProvider = provider;
}

TargetInfo::TargetInfo(eTargetType targetType)
    : type(targetType)
{
    for (int i = 0; i < ZoneSlots; ++i)
        zones.append(ZoneInfo());
}

int TargetInfo::GetPartType() const
{
    return partType;
}

void TargetInfo::SetPartType(int layout)
{
    partType = layout;
    for (int i = ZoneCount(); i < zones.size(); ++i)
        zones[i] = ZoneInfo();
}

int TargetInfo::ZoneCount() const
{
    switch (partType) {
    case 2:
    case 4:
        return 2;
    case 3:
    case 5:
        return 3;
    case 6:
        return 4;
    default:
        return 1;
    }
}

void TargetInfo::ClearZones()
{
    partType = 1;
    for (int i = 1; i < zones.size(); ++i)
        zones[i] = ZoneInfo();
    if (zones.isEmpty())
        return;
    const ZoneInfo defaults;
    ZoneInfo &first = zones[0];
    first.viewKind = defaults.viewKind;
    first.zoomFactor = defaults.zoomFactor;
    first.zoomMode = defaults.zoomMode;
    first.zoomValue = defaults.zoomValue;
    first.viewRect = defaults.viewRect;
    first.hasCustomRect = defaults.hasCustomRect;
}

bool TargetInfo::IsParticipant() const
{
    return kind == 1;
}

bool TargetInfo::IsGallery() const
{
    return kind == 2;
}

bool TargetInfo::IsTable() const
{
    return kind == 3;
}

bool TargetInfo::IsDistrict() const
{
    return district;
}

bool TargetInfo::IsGeo() const
{
    return !zones.isEmpty() && !zones.first().geoPoint.IsNull();
}

void TargetInfo::MakeGeo(ePointSource source)
{
    Q_ASSERT(!zones.isEmpty());
    GeoPointEx &point = zones.first().geoPoint;
    point.present = true;
    point.kind = source;
}

QIcon TargetInfo::GetIcon() const
{
    switch (type) {
    case ettStandard:
        return QIcon(QStringLiteral(":/nolu_view/images/dest_tab_standard.xpm"));
    case ettSplit:
        if (IsGeo())
            return QIcon();
        return QIcon(QStringLiteral(":/nolu_view/images/dest_tab_split.xpm"));
    case ettTree:
        return QIcon(QStringLiteral(":/nolu_view/images/dest_tab_tree.xpm"));
    }
    return QIcon();
}

void TargetInfo::GetTargetFiles(QStringList &targetFiles) const
{
    const int count = qMin(ZoneCount(), zones.size());
    for (int i = 0; i < count; ++i) {
        if (!zones.at(i).file.isEmpty())
            targetFiles.append(zones.at(i).file);
    }
}

void TargetInfo::GetTargetInfos(AnnObjInfo &info) const
{
    if (type == ettTree) {
        if (!zones.isEmpty())
            info.nodeNumbers.append(zones.first().nodeNumber);
        return;
    }
    const int count = qMin(ZoneCount(), zones.size());
    for (int i = 0; i < count; ++i) {
        const ZoneInfo &zone = zones.at(i);
        info.targetFiles.append(zone.file);
        info.bookmarkNames.append(zone.HasAnyBookmarkViewInit() ? zone.bookmark : QString());
    }
}

QString TargetInfo::GetStatusDescription(bool details, PinsMapFn pins, bool linkFlag, const QString &title) const
{
    QString description = MVDM().DecodeAndReplaceVariables(title.isEmpty() ? text : title, QVariant());
    if (details && linkFlag) {
        const int count = qMin(ZoneCount(), zones.size());
        for (int i = 0; i < count; ++i) {
            const ZoneInfo &zone = zones.at(i);
            if (zone.file.isEmpty())
                continue;
            description += QStringLiteral(" [") + zone.file;
            if (zone.page > 1)
                description += QStringLiteral(", p. ") + QString::number(zone.page);
            if (!zone.bookmark.isEmpty())
                description += QStringLiteral(", ") + zone.bookmark;
            description += QLatin1Char(']');
        }
    }
    if (type == ettSplit && newWindow)
        description += QStringLiteral("  -->  Extern");
    if (!zones.isEmpty()) {
        const ZoneInfo &first = zones.first();
        if (first.pinId != -1) {
            if (const PinObject *pin = findPin(pins, first.pinId))
                description += QStringLiteral(" (") + pin->GetObjectionFields(first.pinObjectionIndex)
                    + QLatin1Char(')');
        }
        if (ipcTooltipProvider && IsIPCTargetLink(first.file))
            description += ipcTooltipProvider();
    }
    return description;
}

void TargetInfo::SaveExternInfo(QDataStream &stream) const
{
    stream << ExternFormat << text << folder << qint32(type) << qint32(partType) << qint32(kind);
    for (int i = 0; i < ZoneSlots; ++i)
        stream << (i < zones.size() ? zones.at(i) : ZoneInfo());
    stream << qint32(targetValue) << newWindow << qint32(tableId) << geoPoint;
}

void TargetInfo::LoadExternInfo(QDataStream &stream)
{
    qint32 format = 0;
    stream >> format;
    if (stream.status() != QDataStream::Ok)
        return;
    if (format != ExternFormat) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    qint32 targetType = type;
    RecordFields::readAll(stream, std::tie(text, folder, targetType, partType, kind));
    type = eTargetType(targetType);
    zones = QList<ZoneInfo>();
    for (int i = 0; i < ZoneSlots; ++i) {
        ZoneInfo zone;
        RecordFields::read(stream, zone);
        zones.append(zone);
    }
    RecordFields::readAll(stream, std::tie(targetValue, newWindow, tableId, geoPoint));
}

QDataStream &operator<<(QDataStream &stream, const TargetInfo &target)
{
    target.SaveExternInfo(stream);
    stream << target.district << target.files;
    return stream;
}

QDataStream &operator>>(QDataStream &stream, TargetInfo &target)
{
    target.LoadExternInfo(stream);
    RecordFields::readAll(stream, std::tie(target.district, target.files));
    return stream;
}
