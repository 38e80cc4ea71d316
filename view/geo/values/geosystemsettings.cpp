#include "geosystemsettings.h"

#include "geohostfunctions.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QStringList>

#include <cmath>

namespace {

const QString SettingsSeparator = QStringLiteral("-~!-");

QString referenceSystemText(quint16 referenceSystem)
{
    switch (referenceSystem) {
    case GeoSystemSettings::Etrs89:
        return QStringLiteral("ETRS89");
    case GeoSystemSettings::Wgs84:
        return QStringLiteral("WGS84");
    case GeoSystemSettings::Dhdn90:
        return QStringLiteral("DHDN90");
    case GeoSystemSettings::Dhdn90Grid:
        return QStringLiteral("DHDN90 NTv2 BeTA2007");
    case GeoSystemSettings::Etrs89Grid:
        return QStringLiteral("ETRS89 NTv2 BeTA2007");
    case GeoSystemSettings::DbRef:
        return QStringLiteral("DB_REF");
    default: {
        const GeoHostFunctions &host = GetGeoHostFunctions();
        return host.GetGeoReferenceSystemName ? host.GetGeoReferenceSystemName(referenceSystem) : QString();
    }
    }
}

} // namespace

GeoSystemSettings::GeoSystemSettings() = default;

bool GeoSystemSettings::IsGK() const
{
    return coordinateSystem == GaussKrueger;
}

bool GeoSystemSettings::IsUTM() const
{
    return coordinateSystem == Utm;
}

bool GeoSystemSettings::IsDecimal() const
{
    return coordinateSystem == Decimal;
}

int GeoSystemSettings::GetDecimals() const
{
    if (IsUTM())
        return 6;
    if (IsDecimal())
        return 10;
    return 4;
}

bool GeoSystemSettings::IsNull() const
{
    return coordinateSystem == 0 && referenceSystem == 0 && strip == 0;
}

void GeoSystemSettings::SetNull()
{
    coordinateSystem = 0;
    referenceSystem = 0;
    strip = 0;
}

bool GeoSystemSettings::IsEqual(const GeoSystemSettings &other) const
{
    return IsEqualMainSystem(other) && referenceSystem == other.referenceSystem;
}

bool GeoSystemSettings::IsEqualMainSystem(const GeoSystemSettings &other) const
{
    return coordinateSystem == other.coordinateSystem && strip == other.strip && skipStrip == other.skipStrip;
}

QString GeoSystemSettings::Serialize() const
{
    return QStringList{QString::number(coordinateSystem), QString::number(referenceSystem), QString::number(strip),
                       skipStrip ? QStringLiteral("1") : QStringLiteral("0"), epsg}
        .join(SettingsSeparator);
}

bool GeoSystemSettings::Deserialize(const QString &text)
{
    const QStringList parts = text.split(SettingsSeparator, Qt::KeepEmptyParts, Qt::CaseSensitive);
    if (parts.size() != 5)
        return false;
    coordinateSystem = parts.at(0).toUShort();
    referenceSystem = parts.at(1).toUShort();
    strip = parts.at(2).toUShort();
    skipStrip = parts.at(3).toInt() != 0;
    epsg = parts.at(4);
    return true;
}

QString GeoSystemSettings::GetDescription() const
{
    if (IsNull())
        return QString();
    QString text;
    if (IsGK())
        text = QStringLiteral("GK ") + QString::number(strip);
    else if (IsUTM())
        text = QStringLiteral("UTM ") + QString::number(strip);
    else if (IsDecimal())
        text = QCoreApplication::translate("QWidget", "Decimal");
    else if (GetGeoHostFunctions().GetCoordinateSystemName)
        text = GetGeoHostFunctions().GetCoordinateSystemName(coordinateSystem);
    text += QStringLiteral(" / ");
    text += referenceSystemText(referenceSystem);
    return text;
}

QString GeoSystemSettings::GetDescription(const QString &serialized)
{
    GeoSystemSettings settings;
    if (!settings.Deserialize(serialized))
        return QString();
    return settings.GetDescription();
}

void GeoSystemSettings::InitFromOldSystem(int oldSystem)
{
    struct Entry
    {
        quint16 coordinateSystem;
        quint16 referenceSystem;
        quint16 strip;
    };
    static const Entry table[] = {
        {GaussKrueger, Dhdn90, 2}, // eGeoSystemGK2
        {GaussKrueger, Dhdn90, 3}, // eGeoSystemGK3
        {GaussKrueger, Dhdn90, 4}, // eGeoSystemGK4
        {Utm, Etrs89, 32},         // eGeoSystemUTM32
        {Decimal, Etrs89, 0},      // eGeoSystemDecimal
        {0, 0, 0},                 // eGeoSystemNone
        {Utm, Etrs89, 31},         // eGeoSystemUTM31
        {Utm, Etrs89, 33},         // eGeoSystemUTM33
        {GaussKrueger, DbRef, 4},  // eGeoSystemDBRefGK4
    };
    Entry entry = table[eGeoSystemGK3];
    if (oldSystem >= 0 && oldSystem < int(sizeof(table) / sizeof(table[0])))
        entry = table[oldSystem];
    coordinateSystem = entry.coordinateSystem;
    referenceSystem = entry.referenceSystem;
    strip = entry.strip;
}

void GeoSystemSettings::SetGKStripFromCoordinate(double east)
{
    if (!IsGK() || !std::isfinite(east) || std::abs(east) >= 1e15)
        return;
    const QString digits = QString::number(qAbs(qint64(east)));
    if (digits.size() == 7 && digits.at(0).isDigit())
        strip = quint16(digits.at(0).digitValue());
}

QDataStream &operator<<(QDataStream &stream, const GeoSystemSettings &settings)
{
    return stream << qint16(settings.coordinateSystem) << qint16(settings.referenceSystem) << qint16(settings.strip)
                  << settings.epsg << settings.skipStrip;
}

QDataStream &operator>>(QDataStream &stream, GeoSystemSettings &settings)
{
    qint16 coordinateSystem = 0;
    qint16 referenceSystem = 0;
    qint16 strip = 0;
    stream >> coordinateSystem >> referenceSystem >> strip >> settings.epsg >> settings.skipStrip;
    settings.coordinateSystem = quint16(coordinateSystem);
    settings.referenceSystem = quint16(referenceSystem);
    settings.strip = quint16(strip);
    return stream;
}
