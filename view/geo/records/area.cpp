#include "area.h"

#include "geoinfo.h"

#include <QPainterPath>
#include <QPoint>
#include <QPolygonF>
#include <QRect>

namespace {

QPolygonF toPolygon(const QList<PointF> &points)
{
    QPolygonF polygon;
    polygon.reserve(points.size());
    for (const PointF &point : points)
        polygon.append(point.ToQPointF());
    return polygon;
}

QPainterPath closedPath(const QPolygon &polygon)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(polygon));
    path.closeSubpath();
    return path;
}

} // namespace

Area::Area()
    : uuid(QUuid::createUuid())
{
}

QPainterPath Area::GetGeoPath() const
{
    QPainterPath path;
    for (const QList<PointF> &outline : outlines) {
        path.addPolygon(toPolygon(outline));
        path.closeSubpath();
    }
    return path;
}

bool Area::Intersects(const Area &other) const
{
    return GetGeoPath().intersects(other.GetGeoPath());
}

bool Area::Intersects(const GeoInfo &info) const
{
    for (const QList<PointF> &outline : outlines) {
        int inside = 0;
        for (const PointF &corner : outline) {
            if (info.Contains(corner) && ++inside >= 3)
                return true;
        }
    }
    return false;
}

bool Area::Intersects(const QPainterPath &path) const
{
    for (const QList<PointF> &outline : outlines) {
        int inside = 0;
        for (const PointF &corner : outline) {
            if (path.contains(corner.ToQPointF()) && ++inside >= 3)
                return true;
        }
    }
    return false;
}

bool Area::Intersects(const QRect &rect) const
{
    for (const AreaPagePolygon &polygon : pagePolygons) {
        if (closedPath(polygon.viewPolygon).intersects(QRectF(rect)))
            return true;
    }
    return false;
}

// Every hole goes into the first page polygon's path, so with the odd-even fill a point in a hole
// misses that polygon; later page polygons get no holes.
bool Area::CanSelect(const QPoint &point, QRect *boundingRect, bool *complete, QList<PointF> *pagePoints) const
{
    for (int i = 0; i < pagePolygons.size(); ++i) {
        const AreaPagePolygon &polygon = pagePolygons.at(i);
        QPainterPath path = closedPath(polygon.viewPolygon);
        if (i == 0) {
            for (const AreaPagePolygon &hole : holePagePolygons)
                path.addPath(closedPath(hole.viewPolygon));
        }
        if (!path.contains(QPointF(point)))
            continue;
        if (boundingRect)
            *boundingRect = path.boundingRect().toRect();
        if (complete)
            *complete = polygon.complete;
        if (pagePoints) {
            for (const GeoPoint &corner : polygon.points)
                pagePoints->append(corner.pagePoint);
        }
        return true;
    }
    return false;
}

RectF Area::GetRect(const QPolygonF &clip) const
{
    QPolygonF corners;
    for (const AreaPagePolygon &polygon : pagePolygons) {
        for (const GeoPoint &corner : polygon.points)
            corners.append(corner.pagePoint.ToQPointF());
    }
    if (!clip.isEmpty())
        corners = corners.intersected(clip);
    const QRectF bounds = corners.boundingRect();
    return RectF(PointF(bounds.topLeft()), PointF(bounds.bottomRight()));
}
