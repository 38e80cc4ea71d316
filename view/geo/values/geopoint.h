#pragma once

#include "geosystemsettings.h"
#include "nolu_view_global.h"
#include "pointf.h"

#include <QString>

class QDataStream;
class QPointF;

// A place on a page tied to geo coordinates given in settings.
class NOLU_VIEW_EXPORT GeoPoint
{
public:
    GeoPoint();
    // Virtual, unlike the plain value records: derived points own further texts, and a point
    // deleted through this class must release them.
    virtual ~GeoPoint();
    GeoPoint(const GeoPoint &other);
    GeoPoint &operator=(const GeoPoint &other);

    virtual bool IsNull() const;

    // The EPSG text, the page point's tag and offPage take no part.
    bool operator==(const GeoPoint &other) const;
    bool operator!=(const GeoPoint &other) const;

    QPointF ToQPointF() const;
    QString GetTitle() const;
    int GetDecimals() const;
    void CheckGK();
    // Hands the point to the host, which converts it into the open project's native system.
    void ToNativeGeoSystem();
    // 1 UTM zone 32 on ETRS89, 2 decimal degrees on ETRS89, 3 Gauss-Krueger strip 4 on DB_REF,
    // others Gauss-Krueger strip 3 on DHDN90; 0 then takes the strip from geoX.
    void SetType(int type);
    void SetTypeOld(bool gaussKrueger, int zone, int east, int north);

    QString ToString() const;
    void FromString(const QString &text);

    PointF pagePoint;
    GeoSystemSettings settings;
    // The latitude for decimal degrees.
    double geoX = 0;
    // The longitude for decimal degrees.
    double geoY = 0;
    // Set by users of a point whose page place falls outside the page.
    bool offPage = false;

    static const QString Marker;
    static constexpr qint32 StreamMarker = 999999;

    // Reads the first field of a text form: the marker with the settings' text, or an old
    // geo-system number. True in the old case, where the strip still has to come from geoX.
    bool ReadSystemField(const QString &field);
    // The stream's int32 in front of the coordinates: the marker, or an old geo-system number.
    void ReadStreamSystem(QDataStream &stream, qint32 marker);
};

NOLU_VIEW_EXPORT QDataStream &operator<<(QDataStream &stream, const GeoPoint &point);
NOLU_VIEW_EXPORT QDataStream &operator>>(QDataStream &stream, GeoPoint &point);
