#pragma once

#include "nolu_view_global.h"
#include "pointf.h"
#include "rectf.h"
#include "shapetopic.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QUuid>

class GeoInfo;
class QPoint;
class QPolygonF;
class QRect;

// The annotation manager's copy of the project's shapes, placed on the page on show. Topics are
// visited by name, import actions by key, shapes in list order.
class NOLU_VIEW_EXPORT ShapeMap
{
public:
    void DeselectAll();
    // Appends to the page polygon lists without emptying them: the holder runs this once on a fresh
    // copy per page. The id of every shape without a ring on the page goes to notOnPage.
    void UpdateGeoPlaces(const GeoInfo &info, QList<int> &notOnPage);
    void GetSelectedIds(QList<int> &ids) const;
    // Selects every visible shape that meets rect; never deselects.
    void SelectInRect(const QRect &rect);
    // single receives the uuid of the shape selected when exactly one id is given.
    void SetSelection(const QList<int> &ids, QUuid &single);
    // An empty list hides every shape.
    void SetVisibility(const QList<int> &ids);
    // Leaves rect untouched when no shape has the id.
    bool GetRectById(RectF &rect, int id, const QPolygonF &clip) const;
    // The first visible shape under the point.
    bool CanSelect(const QPoint &point, QList<PointF> *pagePoints) const;

    // Topic name to topic.
    QMap<QString, ShapeTopic> topics;
    bool loaded = false;
};

NOLU_VIEW_EXPORT void GetVisibleShapeIds(const ShapeMap &map, QList<int> &ids);
