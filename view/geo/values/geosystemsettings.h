#pragma once

#include "nolu_view_global.h"

#include <QString>

class QDataStream;

// Geo-system numbers of older projects, which stored one small number in place of the settings.
enum eGeoSystem {
    eGeoSystemGK2 = 0,
    eGeoSystemGK3 = 1,
    eGeoSystemGK4 = 2,
    eGeoSystemUTM32 = 3,
    eGeoSystemDecimal = 4,
    eGeoSystemNone = 5,
    eGeoSystemUTM31 = 6,
    eGeoSystemUTM33 = 7,
    eGeoSystemDBRefGK4 = 8
};

// The frame of a pair of geo coordinates: coordinate system, reference system (datum), strip or
// zone, the EPSG code as the user typed it, and whether east values leave out the strip number.
class NOLU_VIEW_EXPORT GeoSystemSettings
{
public:
    enum : quint16 { GaussKrueger = 2, Utm = 3, Decimal = 6 };
    enum : quint16 { Etrs89 = 4, Wgs84 = 10, Dhdn90 = 126, Dhdn90Grid = 162, Etrs89Grid = 163, DbRef = 247 };

    GeoSystemSettings();

    bool IsGK() const;
    bool IsUTM() const;
    bool IsDecimal() const;
    int GetDecimals() const;
    bool IsNull() const;
    void SetNull();
    bool IsEqual(const GeoSystemSettings &other) const;
    // A change of the main system means that coordinates must be converted.
    bool IsEqualMainSystem(const GeoSystemSettings &other) const;

    QString Serialize() const;
    bool Deserialize(const QString &text);
    QString GetDescription() const;
    static QString GetDescription(const QString &serialized);

    // Takes an old geo-system number; numbers outside eGeoSystem give Gauss-Krueger strip 3.
    void InitFromOldSystem(int oldSystem);
    // A Gauss-Krueger east value carries its strip as its leading digit (3500000 in strip 3).
    void SetGKStripFromCoordinate(double east);

    quint16 coordinateSystem = GaussKrueger;
    quint16 referenceSystem = Dhdn90;
    quint16 strip = 3;
    QString epsg;
    bool skipStrip = false;
};

NOLU_VIEW_EXPORT QDataStream &operator<<(QDataStream &stream, const GeoSystemSettings &settings);
NOLU_VIEW_EXPORT QDataStream &operator>>(QDataStream &stream, GeoSystemSettings &settings);
