#include "roadobjectsegment.h"

#include "geoinfo.h"
#include "geostreamlist.h"

#include <QDataStream>
#include <QIODevice>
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

namespace {

// Qt's colour reader takes any byte as the colour's spec, and a damaged blob would leave an
// invalid enumeration value behind; such a byte marks the stream as corrupt instead.
void readColor(QDataStream &stream, QColor &color)
{
    if (stream.status() != QDataStream::Ok)
        return;
    if (stream.version() >= QDataStream::Qt_4_0 && stream.device()) {
        const QByteArray spec = stream.device()->peek(1);
        const qint8 value = spec.isEmpty() ? qint8(QColor::Invalid) : qint8(spec.at(0));
        if (value < QColor::Invalid || value > QColor::ExtendedRgb) {
            stream.setStatus(QDataStream::ReadCorruptData);
            return;
        }
    }
    stream >> color;
}

} // namespace

QDataStream &RoadObjectSegment::FromDataStream(QDataStream &stream)
{
    GeoStream::readList(stream, polygon, GeoStream::PointFBytes);
    stream >> visible >> selected;
    readColor(stream, color);
    return stream >> drawMode;
}

QDataStream &operator<<(QDataStream &stream, const RoadObjectSegment &segment)
{
    return segment.ToDataStream(stream);
}

QDataStream &operator>>(QDataStream &stream, RoadObjectSegment &segment)
{
    return segment.FromDataStream(stream);
}
