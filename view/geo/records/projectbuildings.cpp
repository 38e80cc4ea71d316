#include "projectbuildings.h"

#include "geoinfo.h"
#include "geostreamlist.h"

#include <QDataStream>
#include <QPainterPath>

namespace {

// Points, flags, texts, position, owner, owner list, distance and uuid of an empty building.
constexpr qint64 BuildingBytes = 4 + 1 + 4 + 4 + 17 + 4 + 28 + 4 + 4 * 4 + 2 * 4 + 2 + 2 * 4 + 8 + 16;

} // namespace

// The placed outline keeps the part on the page and, where it leaves or enters the page, the first
// corner beyond the edge and the last corner before re-entry.
void ProjectBuildings::FillPoints(const GeoInfo &info, QList<int> &notOnPage)
{
    if (buildings.isEmpty())
        return;
    GeoInfo native = info;
    native.ToNativeGeoSystem();
    const QPainterPath page = native.ConstructPainterPath();
    for (BuildingObject &building : buildings) {
        bool allOutside = true;
        bool previousInside = true;
        QList<GeoPoint> collected;
        GeoPoint previous;
        for (const PointF &corner : building.points) {
            GeoPoint point;
            point.settings = native.point1.settings;
            point.geoX = corner.x;
            point.geoY = corner.y;
            native.CalculateGeoPlace(point, point.pagePoint);
            if (page.contains(point.pagePoint.ToQPointF())) {
                allOutside = false;
                if (!previousInside)
                    collected.append(previous);
                collected.append(point);
                previousInside = true;
            } else {
                building.completeOnPage = false;
                point.offPage = true;
                if (previousInside)
                    collected.append(point);
                previousInside = false;
            }
            previous = point;
        }
        if (collected.isEmpty() || (collected.size() == 1 && allOutside)) {
            building.outsidePage = true;
            notOnPage.append(building.id);
        } else {
            building.pagePoints = collected;
        }
    }
}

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
