#pragma once

#include "geopoint.h"
#include "geopointex.h"
#include "nolu_view_global.h"
#include "pinobject.h"
#include "viewenums.h"
#include "zoneinfo.h"

#include <QList>
#include <QString>
#include <QStringList>

class QDataStream;
class QIcon;
struct AnnObjInfo;

typedef const QMap<QString, QMap<int, QList<PinObject>>> *(*PinsMapFn)();

// A link target, or the layout target of a node.
class NOLU_VIEW_EXPORT TargetInfo
{
public:
    explicit TargetInfo(eTargetType targetType = ettStandard);

    int GetPartType() const;
    // Zones from the new zone count on return to their defaults.
    void SetPartType(int layout);
    int ZoneCount() const;
    void ClearZones();

    bool IsParticipant() const;
    bool IsGallery() const;
    bool IsTable() const;
    bool IsDistrict() const;
    bool IsGeo() const;
    void MakeGeo(ePointSource source);

    QIcon GetIcon() const;
    void GetTargetFiles(QStringList &files) const;
    void GetTargetInfos(AnnObjInfo &info) const;
    QString GetStatusDescription(bool details, PinsMapFn pins, bool linkFlag, const QString &title) const;

    // The extern info form, which other programs read.
    void SaveExternInfo(QDataStream &stream) const;
    void LoadExternInfo(QDataStream &stream);

    eTargetType type;
    QString text;
    QString folder;
    // Always four slots; the first is zone 1.
    QList<ZoneInfo> zones;
    // The split layout 1 to 6.
    int partType = 1;
    // 0 document, 1 participant, 2 gallery, 3 objection table.
    int kind = 0;
    // How the target was made: 0 manual, 2 geo address, 3 objection file, 4 synopsis bookmark, 6 pin,
    // 7 sector.
    int targetValue = 0;
    bool newWindow = false;
    bool district = false;
    int tableId = -1;
    GeoPoint geoPoint;
    QStringList files;
};

// The inter-process settings hand their tooltip text to link status texts through this hook; the
// provider returns an empty text while the tooltip is switched off.
NOLU_VIEW_EXPORT void SetTargetIPCTooltipProvider(QString (*provider)());

// The extern form followed by the district flag and the file list.
NOLU_VIEW_EXPORT QDataStream &operator<<(QDataStream &stream, const TargetInfo &target);
NOLU_VIEW_EXPORT QDataStream &operator>>(QDataStream &stream, TargetInfo &target);
