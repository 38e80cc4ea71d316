#include "geopoint.h"

#include "doubletotrimmedstring.h"
#include "geohostfunctions.h"

#include <QDataStream>
#include <QPointF>
#include <QStringList>

const QString GeoPoint::Marker = QStringLiteral("V6_MARKER");

namespace {

const QString PointSeparator = QStringLiteral("|");

} // namespace

GeoPoint::GeoPoint()
{
    pagePoint.SetNull();
}

GeoPoint::~GeoPoint() = default;

GeoPoint::GeoPoint(const GeoPoint &other) = default;

GeoPoint &GeoPoint::operator=(const GeoPoint &other) = default;

bool GeoPoint::IsNull() const
{
    return pagePoint.IsNull();
}

bool GeoPoint::operator==(const GeoPoint &other) const
{
    return pagePoint == other.pagePoint && settings.IsEqual(other.settings) && geoX == other.geoX
           && geoY == other.geoY;
}

bool GeoPoint::operator!=(const GeoPoint &other) const
{
    return !(*this == other);
}

QPointF GeoPoint::ToQPointF() const
{
    return QPointF(geoX, geoY);
}

QString GeoPoint::GetTitle() const
{
    return QStringLiteral("%1; %2").arg(geoX, 0, 'f', 4).arg(geoY, 0, 'f', 4);
}

int GeoPoint::GetDecimals() const
{
    return settings.GetDecimals();
}

void GeoPoint::CheckGK()
{
    settings.SetGKStripFromCoordinate(geoX);
}

void GeoPoint::ToNativeGeoSystem()
{
    if (const auto convert = GetGeoHostFunctions().ToNativeGeoSystem)
        convert(this);
}

void GeoPoint::SetType(int type)
{
    switch (type) {
    case 1:
        settings.InitFromOldSystem(eGeoSystemUTM32);
        break;
    case 2:
        settings.InitFromOldSystem(eGeoSystemDecimal);
        break;
    case 3:
        settings.InitFromOldSystem(eGeoSystemDBRefGK4);
        break;
    default:
        settings.InitFromOldSystem(eGeoSystemGK3);
        if (type == 0)
            settings.SetGKStripFromCoordinate(geoX);
        break;
    }
}

void GeoPoint::SetTypeOld(bool gaussKrueger, int zone, int east, int north)
{
    if (gaussKrueger) {
        settings.InitFromOldSystem(eGeoSystemGK3);
        settings.SetGKStripFromCoordinate(geoX);
        return;
    }
    // Old files computed this in 32-bit integers; unsigned arithmetic keeps their wrap-around
    // without undefined behaviour.
    geoX = qint32(quint32(zone) * 1000000u + quint32(east));
    geoY = north;
    settings.InitFromOldSystem(eGeoSystemUTM32);
}

QString GeoPoint::ToString() const
{
    if (IsNull())
        return QString();
    const int decimals = GetDecimals();
    return QStringList{Marker + settings.Serialize(), QString::number(pagePoint.x, 'g', 6),
                       QString::number(pagePoint.y, 'g', 6), DoubleToTrimmedString(geoX, decimals),
                       DoubleToTrimmedString(geoY, decimals)}
        .join(PointSeparator);
}

bool GeoPoint::ReadSystemField(const QString &field)
{
    if (field.startsWith(Marker, Qt::CaseSensitive)) {
        QString rest = field;
        rest.remove(Marker, Qt::CaseSensitive);
        settings.Deserialize(rest);
        return false;
    }
    settings.InitFromOldSystem(field.toInt());
    return true;
}

void GeoPoint::FromString(const QString &text)
{
    const QStringList parts = text.split(PointSeparator, Qt::KeepEmptyParts, Qt::CaseSensitive);
    if (parts.size() == 5) {
        const bool oldSystem = ReadSystemField(parts.at(0));
        pagePoint.x = parts.at(1).toDouble();
        pagePoint.y = parts.at(2).toDouble();
        geoX = parts.at(3).toDouble();
        geoY = parts.at(4).toDouble();
        if (oldSystem)
            settings.SetGKStripFromCoordinate(geoX);
    } else if (parts.size() == 8 || parts.size() == 13) {
        pagePoint.x = parts.at(0).toDouble();
        pagePoint.y = parts.at(1).toDouble();
        const bool gaussKrueger = parts.at(2).toInt() != 0;
        geoX = parts.at(3).toDouble();
        geoY = parts.at(4).toDouble();
        SetTypeOld(gaussKrueger, parts.at(5).toInt(), parts.at(6).toInt(), parts.at(7).toInt());
    }
}

void GeoPoint::ReadStreamSystem(QDataStream &stream, qint32 marker)
{
    if (marker == StreamMarker) {
        stream >> settings;
        return;
    }
    settings.InitFromOldSystem(marker);
    settings.SetGKStripFromCoordinate(geoX);
}

QDataStream &operator<<(QDataStream &stream, const GeoPoint &point)
{
    return stream << GeoPoint::StreamMarker << point.pagePoint.x << point.pagePoint.y << point.geoX << point.geoY
                  << point.settings;
}

QDataStream &operator>>(QDataStream &stream, GeoPoint &point)
{
    qint32 marker = 0;
    stream >> marker >> point.pagePoint.x >> point.pagePoint.y >> point.geoX >> point.geoY;
    point.ReadStreamSystem(stream, marker);
    return stream;
}
