#include "geodata.h"

#include "geoinfo.h"
#include "recordfields.h"

#include <QDataStream>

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
    geo.SetAreaString(Area);
    geo.point1.FromString(Point1);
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
