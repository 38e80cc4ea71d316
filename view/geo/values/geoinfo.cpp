#include "geoinfo.h"

#include "geostreamlist.h"

#include <QDataStream>
#include <QLineF>
#include <QPainterPath>
#include <QPolygonF>
#include <QStringList>

#include <cmath>

namespace {

constexpr double DegreesToRadians = 0.017453292519943295;

// The direction of the line from u to v, 0 to below 360 degrees, counter-clockwise from 3 o'clock.
double angle(const QPointF &u, const QPointF &v)
{
    return QLineF(u, v).angle();
}

double distance(const QPointF &u, const QPointF &v)
{
    return std::hypot(v.x() - u.x(), v.y() - u.y());
}

QPointF geoOf(const GeoPoint &point)
{
    return QPointF(point.geoX, point.geoY);
}

bool controlPointsApart(const GeoPoint &a, const GeoPoint &b)
{
    return a.pagePoint.ToQPointF() != b.pagePoint.ToQPointF() && geoOf(a) != geoOf(b);
}

QPainterPath polygonPath(const QPolygonF &polygon)
{
    QPainterPath path;
    if (polygon.isEmpty())
        return path;
    path.addPolygon(polygon);
    path.closeSubpath();
    return path;
}

} // namespace

GeoInfo::GeoInfo()
{
    Reset();
}

void GeoInfo::Reset()
{
    areaSelected = false;
    ownGeo = true;
    type = 0;
    point1 = GeoPointEx();
    point2 = GeoPointEx();
    area.clear();
    dependsOn.clear();
    northCorner = 0;
    useOffset = false;
    offsetX.clear();
    offsetY.clear();
    pageScaleId.clear();
}

bool GeoInfo::IsValid() const
{
    return !point1.IsNull() && !point2.IsNull() && area.size() == 4;
}

bool GeoInfo::IsUsable() const
{
    return controlPointsApart(point1, point2);
}

bool GeoInfo::CanAddPoint() const
{
    return point1.IsNull() || point2.IsNull();
}

bool GeoInfo::AddPoint(const GeoPointEx &point)
{
    if (point1.IsNull()) {
        point1 = point;
        return true;
    }
    point2 = point;
    return false;
}

void GeoInfo::RemovePoint(bool first)
{
    (first ? point1 : point2) = GeoPointEx();
}

void GeoInfo::Select(bool areaOnly)
{
    areaSelected = true;
    point1.selected = !areaOnly;
    point2.selected = !areaOnly;
}

void GeoInfo::DeSelect()
{
    areaSelected = false;
    point1.selected = false;
    point2.selected = false;
}

bool GeoInfo::HasSelectedObject() const
{
    return areaSelected || point1.selected || point2.selected;
}

int GeoInfo::SelectedObjectsCount() const
{
    return int(areaSelected) + int(point1.selected) + int(point2.selected);
}

void GeoInfo::RemoveSelected()
{
    if (areaSelected)
        area.clear();
    if (point1.selected)
        point1 = GeoPointEx();
    if (point2.selected)
        point2 = GeoPointEx();
    DeSelect();
}

void GeoInfo::ToNativeGeoSystem()
{
    if (!point1.IsNull())
        point1.ToNativeGeoSystem();
    if (!point2.IsNull())
        point2.ToNativeGeoSystem();
}

void GeoInfo::CalculateGeoPlace(const PointF &pagePoint, GeoPoint &geoPoint) const
{
    geoPoint = static_cast<const GeoPoint &>(point1);
    if (!IsUsable())
        return;
    const QPointF aPage = point1.pagePoint.ToQPointF();
    const QPointF bPage = point2.pagePoint.ToQPointF();
    const QPointF aGeo = geoOf(point1);
    const QPointF bGeo = geoOf(point2);
    const QPointF page = pagePoint.ToQPointF();

    const double theta = angle(bGeo, aGeo) + angle(page, aPage) - angle(bPage, aPage);
    const double scale = distance(aGeo, bGeo) / distance(aPage, bPage);
    const double d = distance(page, aPage) * scale;
    geoPoint.geoX = aGeo.x() - d * std::cos(theta * DegreesToRadians);
    geoPoint.geoY = aGeo.y() + d * std::sin(theta * DegreesToRadians);
}

void GeoInfo::CalculateGeoPlace(const GeoPoint &geoPoint, PointF &pagePoint) const
{
    pagePoint = point1.pagePoint;
    GeoPoint a = point1;
    GeoPoint b = point2;
    GeoPoint g = geoPoint;
    a.ToNativeGeoSystem();
    b.ToNativeGeoSystem();
    g.ToNativeGeoSystem();
    GeoPagePlacement(a, b).Place(g, pagePoint);
}

void GeoInfo::GetControlLine(QLineF &line) const
{
    line = QLineF();
    if (area.size() != 4 || !IsUsable())
        return;
    GeoPoint top;
    GeoPoint below;
    CalculateGeoPlace(PointF(0, 0), top);
    CalculateGeoPlace(PointF(0, 100), below);
    line = QLineF(geoOf(top), geoOf(below));
}

double GeoInfo::GetAngle(const QLineF &line) const
{
    if (area.size() != 4 || line.isNull() || !IsUsable())
        return 0;
    QLineF control;
    GetControlLine(control);
    return control.angleTo(line);
}

QPainterPath GeoInfo::ConstructPainterPath() const
{
    QPolygonF polygon;
    for (const PointF &corner : area)
        polygon.append(corner.ToQPointF());
    return polygonPath(polygon);
}

QPainterPath GeoInfo::GetPolygon() const
{
    QPolygonF polygon;
    for (const PointF &corner : area) {
        GeoPoint place;
        CalculateGeoPlace(corner, place);
        polygon.append(geoOf(place));
    }
    return polygonPath(polygon);
}

bool GeoInfo::Contains(const QPointF &geoPoint) const
{
    if (area.size() != 4)
        return false;
    return GetPolygon().contains(geoPoint);
}

bool GeoInfo::Contains(const GeoPoint &geoPoint) const
{
    return Contains(geoOf(geoPoint));
}

bool GeoInfo::Contains(const PointF &geoPoint) const
{
    return Contains(geoPoint.ToQPointF());
}

QString GeoInfo::GetAreaString() const
{
    return GetAreaString(area);
}

QString GeoInfo::GetAreaString(const QList<PointF> &area)
{
    if (area.size() != 4)
        return QString();
    return QStringList{QString::number(area.at(0).x, 'g', 6), QString::number(area.at(0).y, 'g', 6),
                       QString::number(area.at(2).x, 'g', 6), QString::number(area.at(2).y, 'g', 6)}
        .join(QLatin1Char('|'));
}

void GeoInfo::SetAreaString(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('|'), Qt::KeepEmptyParts, Qt::CaseSensitive);
    if (parts.size() != 4)
        return;
    const PointF a(parts.at(0).toDouble(), parts.at(1).toDouble());
    const PointF b(parts.at(2).toDouble(), parts.at(3).toDouble());
    area << PointF(a.x, a.y) << PointF(a.x, b.y) << PointF(b.x, b.y) << PointF(b.x, a.y);
}

bool GeoInfo::operator==(const GeoInfo &other) const
{
    return point1 == other.point1 && point2 == other.point2 && area == other.area && ownGeo == other.ownGeo
           && type == other.type;
}

bool GeoInfo::operator!=(const GeoInfo &other) const
{
    return !(*this == other);
}

GeoPagePlacement::GeoPagePlacement(const GeoPoint &a, const GeoPoint &b)
    : usable(controlPointsApart(a, b)), aPage(a.pagePoint.ToQPointF()), aGeo(geoOf(a))
{
    if (!usable)
        return;
    const QPointF bPage = b.pagePoint.ToQPointF();
    pageAngle = angle(bPage, aPage);
    geoAngle = angle(geoOf(b), aGeo);
    scale = distance(aPage, bPage) / (distance(aGeo, geoOf(b)) + 1e-20);
}

GeoPagePlacement::GeoPagePlacement(const GeoInfo &nativeInfo)
    : GeoPagePlacement(nativeInfo.point1, nativeInfo.point2)
{
}

bool GeoPagePlacement::IsUsable() const
{
    return usable;
}

void GeoPagePlacement::Place(const GeoPoint &geoPoint, PointF &pagePoint) const
{
    if (!usable)
        return;
    const QPointF g = geoOf(geoPoint);
    const double theta = pageAngle + angle(g, aGeo) - geoAngle;
    const double d = distance(g, aGeo) * scale;
    pagePoint.x = aPage.x() - d * std::cos(theta * DegreesToRadians);
    pagePoint.y = aPage.y() + d * std::sin(theta * DegreesToRadians);
}

QDataStream &operator<<(QDataStream &stream, const GeoInfo &info)
{
    return stream << info.point1 << info.point2 << info.area << qint32(info.type);
}

QDataStream &operator>>(QDataStream &stream, GeoInfo &info)
{
    stream >> info.point1 >> info.point2;
    GeoStream::readList(stream, info.area, GeoStream::PointFBytes);
    qint32 type = 0;
    stream >> type;
    info.type = type;
    return stream;
}
