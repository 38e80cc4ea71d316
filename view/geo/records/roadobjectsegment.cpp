#include "roadobjectsegment.h"

#include "geoinfo.h"
#include "geostreamlist.h"

#include <QDataStream>
#include <QPainterPath>

RoadObjectSegment::RoadObjectSegment() = default;

RoadObjectSegment::RoadObjectSegment(const QList<PointF> &polygon)
    : polygon(polygon)
{
}

const QList<PointF> &RoadObjectSegment::Polygon() const
{
    return polygon;
}

QList<GeoPointEx> &RoadObjectSegment::GeoPolygon()
{
    return geoPolygon;
}

const QList<GeoPointEx> &RoadObjectSegment::GeoPolygon() const
{
    return geoPolygon;
}

int RoadObjectSegment::RoadPointCount() const
{
    return polygon.size();
}

bool RoadObjectSegment::HasPolygon() const
{
    return !polygon.isEmpty();
}

const GeoPointEx &RoadObjectSegment::GetGeoPoint(int i) const
{
    static const GeoPointEx none;
    if (i < 0 || i >= geoPolygon.size())
        return none;
    return geoPolygon.at(i);
}

bool RoadObjectSegment::Intersects(const QPainterPath &path) const
{
    for (const PointF &corner : polygon) {
        if (path.contains(corner.ToQPointF()))
            return true;
    }
    return false;
}

void RoadObjectSegment::FillPoints(const GeoInfo &info)
{
    for (const PointF &corner : polygon)
        geoPolygon.append(MakeGeoPoint(info, corner));
}

GeoPointEx RoadObjectSegment::MakeGeoPoint(const GeoInfo &info, const PointF &corner)
{
    GeoPointEx point;
    point.settings = info.point1.settings;
    point.geoX = corner.x;
    point.geoY = corner.y;
    info.CalculateGeoPlace(point, point.pagePoint);
    return point;
}

QDataStream &RoadObjectSegment::ToDataStream(QDataStream &stream) const
{
    return stream << polygon << visible << selected << color << drawMode;
}

QDataStream &RoadObjectSegment::FromDataStream(QDataStream &stream)
{
    GeoStream::readList(stream, polygon, GeoStream::PointFBytes);
    return stream >> visible >> selected >> color >> drawMode;
}

QDataStream &operator<<(QDataStream &stream, const RoadObjectSegment &segment)
{
    return segment.ToDataStream(stream);
}

QDataStream &operator>>(QDataStream &stream, RoadObjectSegment &segment)
{
    return segment.FromDataStream(stream);
}
