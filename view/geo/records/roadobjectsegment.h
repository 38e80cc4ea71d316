#pragma once

#include "geopointex.h"
#include "nolu_view_global.h"
#include "pointf.h"

#include <QColor>
#include <QList>
#include <QPolygon>

class GeoInfo;
class QDataStream;
class QPainterPath;

// One segment of a road: a line of corners in geo coordinates with its own colour and visibility.
class NOLU_VIEW_EXPORT RoadObjectSegment
{
public:
    RoadObjectSegment();
    explicit RoadObjectSegment(const QList<PointF> &polygon);

    const QList<PointF> &Polygon() const;
    QList<GeoPointEx> &GeoPolygon();
    const QList<GeoPointEx> &GeoPolygon() const;
    int RoadPointCount() const;
    bool HasPolygon() const;
    // Outside the placed points: a shared default point.
    const GeoPointEx &GetGeoPoint(int i) const;
    bool Intersects(const QPainterPath &path) const;
    // Appends every corner placed on the page; the placed points are not emptied first.
    void FillPoints(const GeoInfo &info);
    static GeoPointEx MakeGeoPoint(const GeoInfo &info, const PointF &corner);

    QDataStream &ToDataStream(QDataStream &stream) const;
    QDataStream &FromDataStream(QDataStream &stream);

    // Position in its road, counted from 1.
    qint32 id = 0;
    QList<PointF> polygon;
    // The corners placed on the current page.
    QList<GeoPointEx> geoPolygon;
    bool visible = true;
    bool selected = false;
    QColor color = QColor(Qt::blue);
    // Filled by the drawing code.
    QPolygon viewPolygon;
    // The road drawing treats 2 specially.
    qint32 drawMode = 0;
};

NOLU_VIEW_EXPORT QDataStream &operator<<(QDataStream &stream, const RoadObjectSegment &segment);
NOLU_VIEW_EXPORT QDataStream &operator>>(QDataStream &stream, RoadObjectSegment &segment);
