#pragma once

#include "areapagepolygon.h"
#include "nolu_view_global.h"
#include "pointf.h"
#include "rectf.h"

#include <QList>
#include <QString>
#include <QUuid>

class GeoInfo;
class QPainterPath;
class QPoint;
class QPolygonF;
class QRect;

// The polygonal base of parcel pieces and shapes: rings in geo coordinates, and the same rings
// placed on the current page.
class NOLU_VIEW_EXPORT Area
{
public:
    Area();

    // One closed polygon per outline, in geo coordinates; holes are left out.
    QPainterPath GetGeoPath() const;
    bool Intersects(const Area &other) const;
    // True once three corners of one outline lie inside the georeferenced area.
    bool Intersects(const GeoInfo &info) const;
    // True once three corners of one outline lie inside the path.
    bool Intersects(const QPainterPath &path) const;
    // Against the page polygons in view coordinates.
    bool Intersects(const QRect &rect) const;
    // Hit test in view coordinates; the three out-parameters may be null.
    bool CanSelect(const QPoint &point, QRect *boundingRect, bool *complete, QList<PointF> *pagePoints) const;
    RectF GetRect(const QPolygonF &clip) const;

    QUuid uuid;
    QList<QList<PointF>> outlines;
    QList<QList<PointF>> holes;
    // For a parcel piece, the sector (parcel number).
    QString text;
    bool selected = false;
    bool visible = true;
    // Running number given after every load; tables, layers and selections refer to the area by it.
    qint32 id = 1;
    QList<AreaPagePolygon> pagePolygons;
    QList<AreaPagePolygon> holePagePolygons;
};

// Whether any area of the list has at least one outline.
template <typename AreaType>
bool HasAnyOutline(const QList<AreaType> &areas)
{
    for (const AreaType &area : areas) {
        if (!area.outlines.isEmpty())
            return true;
    }
    return false;
}
