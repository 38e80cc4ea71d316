#include "projectbuildings.h"

#include "geostreamlist.h"

#include <QDataStream>

namespace {

// Points, flags, texts, position, owner, owner list, distance and uuid of an empty building.
constexpr qint64 BuildingBytes = 4 + 1 + 4 + 4 + 17 + 4 + 28 + 4 + 4 * 4 + 2 * 4 + 2 + 2 * 4 + 8 + 16;

} // namespace

QDataStream &operator<<(QDataStream &stream, const ProjectBuildings &buildings)
{
    return stream << buildings.captions << buildings.buildings;
}

QDataStream &operator>>(QDataStream &stream, ProjectBuildings &buildings)
{
    GeoStream::readList(stream, buildings.captions, GeoStream::StringBytes);
    GeoStream::readList(stream, buildings.buildings, BuildingBytes);
    return stream;
}
