#include "geodata.h"

#include "districtpiece.h"
#include "founddistrictpiece.h"
#include "geoinfo.h"
#include "nodefileinfo.h"
#include "recordfields.h"

#include <QDataStream>
#include <QPainterPath>
#include <QPolygonF>
#include <QSet>

namespace {

// The reference in the project's native system, where the tests are made.
GeoInfo nativeGeoInfo(const GeoData &data)
{
    GeoInfo geo;
    data.ToGeoInfo(geo);
    geo.ToNativeGeoSystem();
    return geo;
}

PointF pagePlace(const GeoInfo &geo, const GeoPoint &point)
{
    PointF place;
    geo.CalculateGeoPlace(point, place);
    return place;
}

// visited holds the sources followed so far, so that a chain of sources that loops ends.
bool containsGeoPoint(const GeoData &data, GeoPoint &point, const QMap<QString, NodeFileInfo> &files,
                      QList<GeoPoint> *further, QSet<QString> &visited)
{
    if (data.HasArea()) {
        point.ToNativeGeoSystem();
        const GeoInfo geo = nativeGeoInfo(data);
        if (!geo.Contains(point))
            return false;
        point.pagePoint = pagePlace(geo, point);
        if (further) {
            for (GeoPoint &other : *further) {
                other.ToNativeGeoSystem();
                other.pagePoint = pagePlace(geo, other);
            }
        }
        return true;
    }
    const auto source = files.constFind(data.GeoSource);
    if (data.GeoSource.isEmpty() || source == files.cend() || visited.contains(data.GeoSource))
        return false;
    visited.insert(data.GeoSource);
    return containsGeoPoint(source->Geo, point, files, further, visited);
}

void recalculate(const GeoInfo &geo, QList<QList<GeoPointEx>> &polygons)
{
    for (QList<GeoPointEx> &polygon : polygons) {
        for (GeoPointEx &point : polygon)
            point.pagePoint = pagePlace(geo, point);
    }
}

} // namespace

bool GeoData::HasAnyPoint() const
{
    return !Point1.isEmpty() || !Point2.isEmpty();
}

bool GeoData::HasPoints() const
{
    return !Point1.isEmpty() && !Point2.isEmpty();
}

bool GeoData::HasArea() const
{
    return HasPoints() && !Area.isEmpty();
}

bool GeoData::IsEmpty() const
{
    return Point1.isEmpty() && Point2.isEmpty() && Area.isEmpty();
}

bool GeoData::IsManual() const
{
    return Type == 0;
}

void GeoData::ToGeoInfo(GeoInfo &geo) const
{
    // Both readers leave their target alone on an empty text, and the area reader appends.
    geo.area.clear();
    geo.SetAreaString(Area);
    geo.point1 = GeoPointEx();
    geo.point1.FromString(Point1);
    geo.point2 = GeoPointEx();
    geo.point2.FromString(Point2);
    geo.type = Type;
    geo.northCorner = NorthCorner;
    geo.useOffset = UseOffset;
    geo.offsetX = OffsetX;
    geo.offsetY = OffsetY;
    geo.pageScaleId = PageScaleID;
}

void GeoData::FromGeoInfo(const GeoInfo &geo)
{
    Area = geo.GetAreaString();
    Point1 = geo.point1.ToString();
    Point2 = geo.point2.ToString();
    Type = geo.type;
    NorthCorner = geo.northCorner;
    UseOffset = geo.useOffset;
    OffsetX = geo.offsetX;
    OffsetY = geo.offsetY;
    PageScaleID = geo.pageScaleId;
}

bool GeoData::ContainsGeoPoint(GeoPoint &point, const QMap<QString, NodeFileInfo> &files,
                               QList<GeoPoint> *further) const
{
    QSet<QString> visited;
    return containsGeoPoint(*this, point, files, further, visited);
}

bool GeoData::ContainsDistrictPiece(const DistrictPiece *piece, FoundDistrictPiece &found) const
{
    if (!piece || !HasArea())
        return false;
    const GeoInfo geo = nativeGeoInfo(*this);
    const QPainterPath outline = geo.GetPolygon();
    for (const QList<PointF> &polygon : piece->outlines) {
        QPolygonF corners;
        for (const PointF &point : polygon)
            corners.append(point.ToQPointF());
        QPainterPath path;
        path.addPolygon(corners);
        path.closeSubpath();
        // Any overlap counts, one inside the other included.
        if (path.intersects(outline)) {
            PolygonListToGeoPolygonList(geo, piece->outlines, found.polygons);
            PolygonListToGeoPolygonList(geo, piece->holes, found.holes);
            return true;
        }
    }
    return false;
}

bool GeoData::RecalculateDistrictPiece(FoundDistrictPiece &found) const
{
    if (!HasArea())
        return false;
    const GeoInfo geo = nativeGeoInfo(*this);
    recalculate(geo, found.polygons);
    recalculate(geo, found.holes);
    return true;
}

void GeoData::PolygonListToGeoPolygonList(const GeoInfo &geo, const QList<QList<PointF>> &polygons,
                                          QList<QList<GeoPointEx>> &result)
{
    result.clear();
    for (const QList<PointF> &polygon : polygons) {
        if (polygon.isEmpty())
            continue;
        QList<GeoPointEx> points;
        for (const PointF &corner : polygon) {
            GeoPointEx point;
            point.geoX = corner.x;
            point.geoY = corner.y;
            point.pagePoint = pagePlace(geo, point);
            points.append(point);
        }
        result.append(points);
    }
}

QDataStream &operator<<(QDataStream &stream, const GeoData &geo)
{
    stream << geo.GeoDepends << geo.Point1 << geo.Point2 << geo.Area << qint32(geo.Type) << geo.GeoSource;
    return stream;
}

QDataStream &operator>>(QDataStream &stream, GeoData &geo)
{
    RecordFields::readContainer(stream, geo.GeoDepends);
    stream >> geo.Point1 >> geo.Point2 >> geo.Area >> geo.Type >> geo.GeoSource;
    return stream;
}
