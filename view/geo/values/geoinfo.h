#pragma once

#include "geopointex.h"
#include "nolu_view_global.h"
#include "pointf.h"

#include <QList>
#include <QPointF>
#include <QString>

class QDataStream;
class QLineF;
class QPainterPath;

// The georeference of a sheet: two control points that tie page positions to geo coordinates,
// and the four corners of the page area that the georeference covers.
class NOLU_VIEW_EXPORT GeoInfo
{
public:
    GeoInfo();

    void Reset();
    bool IsValid() const;
    // False when the control points share their page position or their geo position: no scale or
    // direction follows from them, and every computed place would be infinite or NaN.
    bool IsUsable() const;
    bool CanAddPoint() const;
    // Fills point1 while it is null (true); otherwise replaces point2 (false).
    bool AddPoint(const GeoPointEx &point);
    void RemovePoint(bool first);
    void Select(bool areaOnly);
    void DeSelect();
    bool HasSelectedObject() const;
    int SelectedObjectsCount() const;
    void RemoveSelected();
    void ToNativeGeoSystem();

    // Page to geo: the result is given in point1's system, from the control points as stored.
    // An unusable georeference leaves point1's values.
    void CalculateGeoPlace(const PointF &pagePoint, GeoPoint &geoPoint) const;
    // Geo to page: the control points and the point are first converted to the project's system.
    // An unusable georeference leaves point1's page point.
    void CalculateGeoPlace(const GeoPoint &geoPoint, PointF &pagePoint) const;
    // The direction of the page's y axis in geo coordinates; the null line without a full area
    // or when the georeference is not usable.
    void GetControlLine(QLineF &line) const;
    double GetAngle(const QLineF &line) const;

    QPainterPath ConstructPainterPath() const;
    QPainterPath GetPolygon() const;
    bool Contains(const QPointF &geoPoint) const;
    bool Contains(const GeoPoint &geoPoint) const;
    bool Contains(const PointF &geoPoint) const;

    // The first and third corner as "x1|y1|x3|y3"; empty unless there are exactly four corners.
    QString GetAreaString() const;
    static QString GetAreaString(const QList<PointF> &area);
    // Appends the four corners of the rectangle; the area is not emptied first.
    void SetAreaString(const QString &text);

    // The selection flags, dependsOn, northCorner, the offsets and pageScaleId take no part.
    bool operator==(const GeoInfo &other) const;
    bool operator!=(const GeoInfo &other) const;

    GeoPointEx point1;
    GeoPointEx point2;
    // Page coordinates; a complete georeference has exactly four corners.
    QList<PointF> area;
    bool areaSelected = false;
    // False when the georeference was taken over from another file.
    bool ownGeo = true;
    // 0 is a manual georeference.
    int type = 0;
    // The file whose georeference is used when ownGeo is false.
    QString dependsOn;
    int northCorner = 0;
    bool useOffset = false;
    QString offsetX;
    QString offsetY;
    QString pageScaleId;
};

// Geo to page for many points at once: the control points are taken as they stand, already in the
// project's system, and the points handed in are not converted either. Gives the same result as
// GeoInfo::CalculateGeoPlace to the last bit, without three host calls per point.
class NOLU_VIEW_EXPORT GeoPagePlacement
{
public:
    GeoPagePlacement(const GeoPoint &a, const GeoPoint &b);
    explicit GeoPagePlacement(const GeoInfo &nativeInfo);

    bool IsUsable() const;
    // Leaves pagePoint untouched when the control points are not usable.
    void Place(const GeoPoint &geoPoint, PointF &pagePoint) const;

private:
    bool usable = false;
    QPointF aPage;
    QPointF aGeo;
    double pageAngle = 0;
    double geoAngle = 0;
    double scale = 0;
};

NOLU_VIEW_EXPORT QDataStream &operator<<(QDataStream &stream, const GeoInfo &info);
NOLU_VIEW_EXPORT QDataStream &operator>>(QDataStream &stream, GeoInfo &info);
