#include "pagepolygons.h"

#include "geoinfo.h"

#include <QPainterPath>
#include <QPolygonF>

void ComputePagePolygons(const GeoInfo &info, const QPainterPath &pagePath, const QList<QList<PointF>> &rings,
                         QList<AreaPagePolygon> &out)
{
    ComputePagePolygons(GeoPagePlacement(info), info, pagePath, rings, out);
}

void ComputePagePolygons(const GeoPagePlacement &placement, const GeoInfo &info, const QPainterPath &pagePath,
                         const QList<QList<PointF>> &rings, QList<AreaPagePolygon> &out)
{
    if (!placement.IsUsable())
        return;
    for (const QList<PointF> &ring : rings) {
        AreaPagePolygon polygon;
        QPolygonF places;
        places.reserve(ring.size());
        polygon.points.reserve(ring.size());
        for (const PointF &corner : ring) {
            GeoPoint point;
            point.settings = info.point1.settings;
            point.geoX = corner.x;
            point.geoY = corner.y;
            point.pagePoint = info.point1.pagePoint;
            placement.Place(point, point.pagePoint);
            const QPointF place = point.pagePoint.ToQPointF();
            places.append(place);
            if (!pagePath.contains(place)) {
                point.offPage = true;
                polygon.complete = false;
            }
            polygon.points.append(point);
        }
        QPainterPath ringPath;
        ringPath.addPolygon(places);
        if (pagePath.intersects(ringPath))
            out.append(polygon);
    }
}
