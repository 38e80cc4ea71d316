#pragma once

#include "nolu_view_global.h"
#include "roadobjectsegment.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QPair>
#include <QString>
#include <QUuid>
#include <QVector>

class GeoInfo;
class QDataStream;
class QPainterPath;

// One road of the planned route, made of segments. Points are addressed within a segment or by a
// total index that runs through all segments.
class NOLU_VIEW_EXPORT RoadObject
{
public:
    RoadObject();
    // A copy builds its own flat index on first use.
    RoadObject(const RoadObject &other);
    RoadObject &operator=(const RoadObject &other);
    RoadObject(RoadObject &&other) noexcept;
    RoadObject &operator=(RoadObject &&other) noexcept;
    ~RoadObject();

    // Numbers the copy after the last segment and gives it the road's colour.
    void AppendSegment(const RoadObjectSegment &segment);
    void FillPoints(const GeoInfo &info);
    QList<GeoPointEx> GetAllGeoPoints() const;
    int TotalPointCount() const;
    // Outside the range: a shared default value.
    const PointF &GetPolyPoint(unsigned i) const;
    GeoPointEx &GetGeoPoint(unsigned i);
    const GeoPointEx &GetGeoPoint(unsigned i) const;
    int GetSegmentIdFromTotalPointIndex(unsigned i) const;
    bool HasAnyPolygons() const;
    bool Intersects(const QPainterPath &path) const;

    // The route polygons as the project database stores them: per segment a corner count and the
    // corners, without a leading count or terminator.
    bool RoutePolygonsToByteArray(QByteArray &data) const;
    bool RoutePolygonsFromByteArray(const QByteArray &data);

    QDataStream &ToDataStream(QDataStream &stream) const;
    QDataStream &FromDataStream(QDataStream &stream);

    QString name;
    QString number;
    // Planning variant.
    QString variant;
    // Given to each appended segment; not streamed.
    QColor color = QColor(Qt::blue);
    QList<RoadObjectSegment> segments;
    bool visible = true;
    // Set by the road drawing when a segment was drawn on the current page.
    bool onPage = false;
    qint32 id = 1;
    QUuid uuid;
    // Excluded by the current filter: not drawn even when visible.
    bool filtered = false;
    bool selected = false;

private:
    // Flat indexes over all segments, built lazily while a count is 0. They hold (segment, point)
    // positions rather than references, so copies and detached lists never point into another
    // road's data; a change of the segments after the first use needs a new AppendSegment or a
    // fresh copy to rebuild them.
    void setupTempLists() const;
    void resetTempLists();

    mutable qint32 polyPointCount = 0;
    mutable qint32 geoPointCount = 0;
    mutable QVector<QPair<int, int>> geoPointIndex;
    mutable QVector<QPair<int, int>> polyPointIndex;
};

NOLU_VIEW_EXPORT QDataStream &operator<<(QDataStream &stream, const RoadObject &road);
NOLU_VIEW_EXPORT QDataStream &operator>>(QDataStream &stream, RoadObject &road);
