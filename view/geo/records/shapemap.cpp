#include "shapemap.h"

#include "areamapwalk.h"

#include <QPoint>
#include <QPolygonF>
#include <QRect>

void ShapeMap::DeselectAll()
{
    AreaMapWalk::deselectAll(topics);
}

void ShapeMap::UpdateGeoPlaces(const GeoInfo &info, QList<int> &notOnPage)
{
    AreaMapWalk::updateGeoPlaces(topics, info, notOnPage);
}

void ShapeMap::GetSelectedIds(QList<int> &ids) const
{
    AreaMapWalk::getSelectedIds(topics, ids);
}

void ShapeMap::SelectInRect(const QRect &rect)
{
    AreaMapWalk::selectInRect(topics, rect);
}

void ShapeMap::SetSelection(const QList<int> &ids, QUuid &single)
{
    AreaMapWalk::setSelection(topics, ids, single);
}

void ShapeMap::SetVisibility(const QList<int> &ids)
{
    AreaMapWalk::setVisibility(topics, ids);
}

bool ShapeMap::GetRectById(RectF &rect, int id, const QPolygonF &clip) const
{
    return AreaMapWalk::getRectById(topics, rect, id, clip);
}

bool ShapeMap::CanSelect(const QPoint &point, QList<PointF> *pagePoints) const
{
    return AreaMapWalk::canSelect(topics, point, pagePoints, nullptr);
}

void GetVisibleShapeIds(const ShapeMap &map, QList<int> &ids)
{
    AreaMapWalk::getVisibleIds(map.topics, ids);
}
