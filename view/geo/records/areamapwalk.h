#pragma once

#include "area.h"
#include "districtareas.h"
#include "geoinfo.h"
#include "pagepolygons.h"
#include "rectf.h"
#include "shapetopic.h"

#include <QList>
#include <QMap>
#include <QPainterPath>
#include <QPoint>
#include <QPolygonF>
#include <QRect>
#include <QString>
#include <QUuid>

// The walks and operations that the page area maps share. Every walk visits the areas in the maps'
// fixed order and stops at the first visit that returns true; the result says whether one did.
namespace AreaMapWalk {

// Districts by full number, corridors ascending, pieces in list order. The corridor is handed on
// for the tooltips.
template <typename Areas, typename Visit>
bool walkPieces(Areas &areas, Visit visit)
{
    for (auto district = areas.begin(); district != areas.end(); ++district) {
        auto &pieces = district->pieces;
        for (auto corridor = pieces.begin(); corridor != pieces.end(); ++corridor) {
            for (auto &piece : *corridor) {
                if (visit(piece, district.key(), corridor.key()))
                    return true;
            }
        }
    }
    return false;
}

template <typename Visit>
bool walk(QMap<int, DistrictAreas> &areas, Visit visit)
{
    return walkPieces(areas, [&](DistrictPiece &piece, int, int) { return visit(piece); });
}

template <typename Visit>
bool walk(const QMap<int, DistrictAreas> &areas, Visit visit)
{
    return walkPieces(areas, [&](const DistrictPiece &piece, int, int) { return visit(piece); });
}

// Topics by name, actions by key, shapes in list order.
template <typename Topics, typename Visit>
bool walkShapes(Topics &topics, Visit visit)
{
    for (auto &topic : topics) {
        for (auto &action : topic.actions) {
            for (auto &shape : action.shapes) {
                if (visit(shape))
                    return true;
            }
        }
    }
    return false;
}

template <typename Visit>
bool walk(QMap<QString, ShapeTopic> &topics, Visit visit)
{
    return walkShapes(topics, visit);
}

template <typename Visit>
bool walk(const QMap<QString, ShapeTopic> &topics, Visit visit)
{
    return walkShapes(topics, visit);
}

template <typename Container>
void deselectAll(Container &container)
{
    walk(container, [](Area &area) {
        area.selected = false;
        return false;
    });
}

template <typename Container>
void updateGeoPlaces(Container &container, const GeoInfo &info, QList<int> &notOnPage)
{
    if (container.isEmpty())
        return;
    GeoInfo native = info;
    native.ToNativeGeoSystem();
    const QPainterPath outline = native.ConstructPainterPath();
    const GeoPagePlacement placement(native);
    walk(container, [&](Area &area) {
        ComputePagePolygons(placement, native, outline, area.outlines, area.pagePolygons);
        if (area.pagePolygons.isEmpty())
            notOnPage.append(area.id);
        else
            ComputePagePolygons(placement, native, outline, area.holes, area.holePagePolygons);
        return false;
    });
}

template <typename Container>
void getSelectedIds(const Container &container, QList<int> &ids)
{
    walk(container, [&](const Area &area) {
        if (area.selected)
            ids.append(area.id);
        return false;
    });
}

template <typename Container>
void getVisibleIds(const Container &container, QList<int> &ids)
{
    walk(container, [&](const Area &area) {
        if (area.visible)
            ids.append(area.id);
        return false;
    });
}

template <typename Container>
void selectInRect(Container &container, const QRect &rect)
{
    walk(container, [&](Area &area) {
        if (area.visible && area.Intersects(rect))
            area.selected = true;
        return false;
    });
}

template <typename Container>
void setSelection(Container &container, const QList<int> &ids, QUuid &single)
{
    walk(container, [&](Area &area) {
        area.selected = ids.contains(area.id);
        if (area.selected && ids.size() == 1)
            single = area.uuid;
        return false;
    });
}

template <typename Container>
void setVisibility(Container &container, const QList<int> &ids)
{
    walk(container, [&](Area &area) {
        area.visible = ids.contains(area.id);
        return false;
    });
}

template <typename Container>
bool getRectById(const Container &container, RectF &rect, int id, const QPolygonF &clip)
{
    return walk(container, [&](const Area &area) {
        if (area.id != id)
            return false;
        rect = area.GetRect(clip);
        return true;
    });
}

// The painter path test of a hit is costly; a point outside the bounds of every view ring of an
// area cannot hit it, whatever the fill rule makes of the holes.
inline bool nearViewRings(const Area &area, const QPoint &point)
{
    for (const QList<AreaPagePolygon> *polygons : {&area.pagePolygons, &area.holePagePolygons}) {
        for (const AreaPagePolygon &polygon : *polygons) {
            if (polygon.viewPolygon.boundingRect().contains(point))
                return true;
        }
    }
    return false;
}

template <typename Container>
bool canSelect(const Container &container, const QPoint &point, QList<PointF> *pagePoints, const Area **hit)
{
    return walk(container, [&](const Area &area) {
        if (!area.visible || !nearViewRings(area, point) || !area.CanSelect(point, nullptr, nullptr, pagePoints))
            return false;
        if (hit)
            *hit = &area;
        return true;
    });
}

} // namespace AreaMapWalk
