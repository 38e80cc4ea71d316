#include "geopointex.h"

#include "doubletotrimmedstring.h"

#include <QDataStream>
#include <QLocale>
#include <QStringList>

namespace {

const QString FullSeparator = QStringLiteral("-_=");
const QString CoordSeparator = QStringLiteral("-_");

QString flagText(bool flag)
{
    return flag ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

GeoPointEx::GeoPointEx() = default;

GeoPointEx::GeoPointEx(const GeoPointEx &other) = default;

GeoPointEx &GeoPointEx::operator=(const GeoPointEx &other) = default;

GeoPointEx::~GeoPointEx() = default;

bool GeoPointEx::IsNull() const
{
    return pagePoint.IsNull() && !present;
}

bool GeoPointEx::operator==(const GeoPointEx &other) const
{
    return GeoPoint::operator==(other) && present == other.present && kind == other.kind && address == other.address
           && district == other.district;
}

bool GeoPointEx::operator!=(const GeoPointEx &other) const
{
    return !(*this == other);
}

bool GeoPointEx::HasSameGeoCoordinates(const GeoPointEx &other) const
{
    return geoX == other.geoX && geoY == other.geoY;
}

bool GeoPointEx::IsDistrict() const
{
    return kind == ePointSourceDistrict;
}

void GeoPointEx::ConstructLabel()
{
    const QLocale locale = QLocale::system();
    const int decimals = GetDecimals();
    label = settings.GetDescription() + QLatin1Char(' ') + locale.toString(geoX, 'f', decimals) + QStringLiteral(", ")
            + locale.toString(geoY, 'f', decimals);
}

QString GeoPointEx::Save() const
{
    if (IsNull())
        return QString();
    const int decimals = GetDecimals();
    return QStringList{Marker + settings.Serialize(),
                       DoubleToTrimmedString(pagePoint.x, 16),
                       DoubleToTrimmedString(pagePoint.y, 16),
                       label,
                       DoubleToTrimmedString(geoX, decimals),
                       DoubleToTrimmedString(geoY, decimals),
                       DoubleToTrimmedString(scale, 16),
                       flagText(present),
                       QString::number(kind),
                       address.street,
                       address.zip,
                       address.city,
                       district.community,
                       QString::number(district.districtNumber),
                       QString::number(district.corridor),
                       district.sector}
        .join(FullSeparator);
}

void GeoPointEx::Load(const QString &text)
{
    if (text.isEmpty())
        return;
    const QStringList parts = text.split(FullSeparator, Qt::KeepEmptyParts, Qt::CaseSensitive);
    if (parts.size() == 16) {
        const bool oldSystem = ReadSystemField(parts.at(0));
        pagePoint.x = parts.at(1).toDouble();
        pagePoint.y = parts.at(2).toDouble();
        label = parts.at(3);
        geoX = parts.at(4).toDouble();
        geoY = parts.at(5).toDouble();
        if (oldSystem)
            settings.SetGKStripFromCoordinate(geoX);
        scale = parts.at(6).toDouble();
        present = parts.at(7).toInt() != 0;
        kind = ePointSource(parts.at(8).toInt());
        address.Load(parts.at(9), parts.at(10), parts.at(11));
        district.community = parts.at(12);
        district.districtNumber = parts.at(13).toInt();
        district.corridor = parts.at(14).toInt();
        district.sector = parts.at(15);
    } else if (parts.size() == 10 || parts.size() == 15) {
        pagePoint.x = parts.at(0).toDouble();
        pagePoint.y = parts.at(1).toDouble();
        const bool gaussKrueger = parts.at(2).toInt() != 0;
        label = parts.at(3);
        geoX = parts.at(4).toDouble();
        geoY = parts.at(5).toDouble();
        const int zone = parts.at(6).toInt();
        const int east = parts.at(7).toInt();
        const int north = parts.at(8).toInt();
        scale = parts.at(9).toDouble();
        SetTypeOld(gaussKrueger, zone, east, north);
        if (parts.size() == 15) {
            present = parts.at(10).toInt() != 0;
            // The older form kept only an address flag.
            kind = parts.at(11).toInt() != 0 ? ePointSourceAddress : ePointSourceCoordinates;
            address.Load(parts.at(12), parts.at(13), parts.at(14));
        }
    }
}

QString GeoPointEx::SaveCoord(const QString *extra) const
{
    const int decimals = GetDecimals();
    QStringList parts{Marker + settings.Serialize(),
                      DoubleToTrimmedString(pagePoint.x, 16),
                      DoubleToTrimmedString(pagePoint.y, 16),
                      label,
                      DoubleToTrimmedString(geoX, decimals),
                      DoubleToTrimmedString(geoY, decimals),
                      DoubleToTrimmedString(scale, 16)};
    if (extra && !extra->isEmpty())
        parts.append(*extra);
    return parts.join(CoordSeparator);
}

void GeoPointEx::LoadCoord(const QString &text, QString *extra)
{
    if (text.isEmpty())
        return;
    const QStringList parts = text.split(CoordSeparator, Qt::KeepEmptyParts, Qt::CaseSensitive);
    if (parts.size() < 7)
        return;
    const bool oldSystem = ReadSystemField(parts.at(0));
    pagePoint.x = parts.at(1).toDouble();
    pagePoint.y = parts.at(2).toDouble();
    label = parts.at(3);
    geoX = parts.at(4).toDouble();
    geoY = parts.at(5).toDouble();
    scale = parts.at(6).toDouble();
    if (oldSystem)
        settings.SetGKStripFromCoordinate(geoX);
    if (parts.size() == 8 && extra)
        *extra = parts.at(7);
}

QDataStream &operator<<(QDataStream &stream, const GeoPointEx &point)
{
    return stream << GeoPoint::StreamMarker << point.pagePoint.x << point.pagePoint.y << point.label << point.geoX
                  << point.geoY << point.scale << point.settings;
}

QDataStream &operator>>(QDataStream &stream, GeoPointEx &point)
{
    qint32 marker = 0;
    stream >> marker >> point.pagePoint.x >> point.pagePoint.y >> point.label >> point.geoX >> point.geoY
        >> point.scale;
    point.ReadStreamSystem(stream, marker);
    // The stream carries neither flag. A point that arrives with geo coordinates but no page
    // position can only be a geo target, which counts as present; and what arrives is coordinates,
    // whatever the sender searched them by.
    point.present = point.pagePoint.IsNull() && (point.geoX != 0 || point.geoY != 0);
    point.kind = ePointSourceCoordinates;
    return stream;
}
