#include "roadobjects.h"

#include "geoinfo.h"
#include "geostreamlist.h"

#include <QDataStream>

namespace {

// Id, three texts, the flag, an empty segment list and the uuid.
constexpr qint64 RoadBytes = 4 + 3 * 4 + 1 + 4 + 16;

} // namespace

RoadObject *RoadObjects::FindRoadObjectById(int id)
{
    for (RoadObject &road : roads) {
        if (road.id == id)
            return &road;
    }
    return nullptr;
}

RoadObject *RoadObjects::FindRoadObjectByUID(const QUuid &uuid)
{
    for (RoadObject &road : roads) {
        if (road.uuid == uuid)
            return &road;
    }
    return nullptr;
}

bool RoadObjects::HasAnyPolygons() const
{
    for (const RoadObject &road : roads) {
        if (road.HasAnyPolygons())
            return true;
    }
    return false;
}

void RoadObjects::FillPoints(const GeoInfo &info)
{
    GeoInfo native = info;
    native.ToNativeGeoSystem();
    for (RoadObject &road : roads)
        road.FillPoints(native);
}

QDataStream &operator<<(QDataStream &stream, const RoadObjects &roads)
{
    return stream << roads.roads;
}

QDataStream &operator>>(QDataStream &stream, RoadObjects &roads)
{
    GeoStream::readList(stream, roads.roads, RoadBytes);
    return stream;
}
