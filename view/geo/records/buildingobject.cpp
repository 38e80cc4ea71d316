#include "buildingobject.h"

#include "geostreamlist.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QPainterPath>

namespace {

constexpr qint64 OwnerBytes = 7 * GeoStream::StringBytes;

} // namespace

BuildingObject::BuildingObject()
    : uuid(QUuid::createUuid())
{
}

QString BuildingObject::GetTitle() const
{
    if (streetHere.isEmpty() && houseHere.isEmpty() && zipCodeHere.isEmpty() && cityHere.isEmpty())
        return QCoreApplication::translate("BuildingObject", "<BuildingAddress>");
    return streetHere + QLatin1Char(' ') + houseHere + QStringLiteral(", ") + zipCodeHere + QLatin1Char(' ')
           + cityHere;
}

QString BuildingObject::GetTooltip() const
{
    QString tooltip = GetTitle() + QLatin1Char('\n') + owner.GetTitle(districtId);
    for (const BuildingOwner &other : otherOwners)
        tooltip += QLatin1Char('\n') + other.GetTitle(districtId);
    return tooltip;
}

bool BuildingObject::IsClosed() const
{
    return points.size() >= 3 && points.first() == points.last();
}

bool BuildingObject::Intersects(const QPainterPath &path) const
{
    for (const PointF &corner : points) {
        if (path.contains(corner.ToQPointF()))
            return true;
    }
    return false;
}

bool BuildingObject::operator==(const BuildingObject &other) const
{
    return position == other.position && points == other.points && buildingType == other.buildingType
           && districtId == other.districtId && distanceToRoad == other.distanceToRoad;
}

QDataStream &operator<<(QDataStream &stream, const BuildingObject &building)
{
    return stream << building.points << building.visible << building.id << building.buildingType
                  << building.position << building.districtId << building.owner << building.otherOwners
                  << building.streetHere << building.houseHere << building.zipCodeHere << building.zipCodeHere
                  << building.districtHere << building.messageHere << building.noMatchStreet
                  << building.noMatchHouse << building.messageImport << building.houseNumber
                  << building.distanceToRoad << building.uuid;
}

QDataStream &operator>>(QDataStream &stream, BuildingObject &building)
{
    GeoStream::readList(stream, building.points, GeoStream::PointFBytes);
    stream >> building.visible >> building.id >> building.buildingType >> building.position >> building.districtId
        >> building.owner;
    GeoStream::readList(stream, building.otherOwners, OwnerBytes);
    return stream >> building.streetHere >> building.houseHere >> building.zipCodeHere >> building.zipCodeHere
           >> building.districtHere >> building.messageHere >> building.noMatchStreet >> building.noMatchHouse
           >> building.messageImport >> building.houseNumber >> building.distanceToRoad >> building.uuid;
}
