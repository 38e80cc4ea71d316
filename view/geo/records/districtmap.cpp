#include "districtmap.h"

#include "areamapwalk.h"
#include "district.h"
#include "targetinfo.h"

#include <QCoreApplication>
#include <QPoint>
#include <QPolygonF>
#include <QRect>

namespace {

constexpr int DistrictPiecePartType = 1;
constexpr int DistrictInitialView = 4;
constexpr int DistrictObjectKind = 2048;

} // namespace

void DistrictMap::DeselectAll()
{
    AreaMapWalk::deselectAll(areas);
}

void DistrictMap::UpdateGeoPlaces(const GeoInfo &info, QList<int> &notOnPage)
{
    AreaMapWalk::updateGeoPlaces(areas, info, notOnPage);
}

void DistrictMap::GetSelectedIds(QList<int> &ids) const
{
    AreaMapWalk::getSelectedIds(areas, ids);
}

void DistrictMap::SelectInRect(const QRect &rect)
{
    AreaMapWalk::selectInRect(areas, rect);
}

void DistrictMap::SetSelection(const QList<int> &ids, QUuid &single)
{
    AreaMapWalk::setSelection(areas, ids, single);
}

void DistrictMap::SetVisibility(const QList<int> &ids)
{
    AreaMapWalk::setVisibility(areas, ids);
}

bool DistrictMap::GetRectById(RectF &rect, int id, const QPolygonF &clip) const
{
    return AreaMapWalk::getRectById(areas, rect, id, clip);
}

bool DistrictMap::CanSelect(const QPoint &point, QList<PointF> *pagePoints, TargetInfo *target) const
{
    const Area *hit = nullptr;
    if (!AreaMapWalk::canSelect(areas, point, pagePoints, &hit))
        return false;
    if (target) {
        target->partType = DistrictPiecePartType;
        target->district = true;
        target->MakeGeo(ePointSourceDistrict);
        ZoneInfo &zone = target->zones.first();
        zone.viewKind = DistrictInitialView;
        zone.geoObjectKind = DistrictObjectKind;
        zone.geoObjectUuid = hit->uuid;
    }
    return true;
}

bool DistrictMap::GetTooltip(const QPoint &point, QString &tooltip, QRect *boundingRect,
                             const QMap<int, District> *districts) const
{
    return AreaMapWalk::walkPieces(areas, [&](const DistrictPiece &piece, int districtNumber, int corridor) {
        bool complete = true;
        if (!piece.visible || !AreaMapWalk::nearViewRings(piece, point)
            || !piece.CanSelect(point, boundingRect, &complete, nullptr))
            return false;
        const District *district = nullptr;
        if (districts) {
            const auto found = districts->constFind(districtNumber);
            if (found != districts->constEnd())
                district = &found.value();
        }
        tooltip = piece.GetTooltip(district, corridor);
        if (!complete) {
            tooltip += QStringLiteral("\n\n")
                       + QCoreApplication::translate("AnnManager",
                                                     "Note: The sector is not fully reflected in this document!");
        }
        return true;
    });
}

void DistrictMap::GetPiecesOnPage(QList<DistrictPiece> &pieces) const
{
    AreaMapWalk::walkPieces(areas, [&](const DistrictPiece &piece, int, int) {
        if (!piece.pagePolygons.isEmpty())
            pieces.append(piece);
        return false;
    });
}

void DistrictMap::GetSelectedPieces(QList<DistrictPiece> &pieces) const
{
    AreaMapWalk::walkPieces(areas, [&](const DistrictPiece &piece, int, int) {
        if (piece.selected)
            pieces.append(piece);
        return false;
    });
}

int DistrictMap::FindIdByUuid(const QUuid &uuid, bool onPageOnly) const
{
    int id = -1;
    AreaMapWalk::walk(areas, [&](const Area &area) {
        if (area.uuid != uuid || (onPageOnly && area.pagePolygons.isEmpty()))
            return false;
        id = area.id;
        return true;
    });
    return id;
}

void DistrictMap::GetAllUids(QList<QUuid> &uuids) const
{
    AreaMapWalk::walk(areas, [&](const Area &area) {
        uuids.append(area.uuid);
        return false;
    });
}

void DistrictMap::GetSelectedUids(QList<QUuid> &uuids) const
{
    AreaMapWalk::walk(areas, [&](const Area &area) {
        if (area.selected)
            uuids.append(area.uuid);
        return false;
    });
}

void GetVisibleDistrictIds(const DistrictMap &map, QList<int> &ids)
{
    AreaMapWalk::getVisibleIds(map.areas, ids);
}

bool GetDistrictRectByUuid(const QMap<int, DistrictAreas> &areas, RectF &rect, const QUuid &uuid,
                           const QPolygonF &clip)
{
    return AreaMapWalk::walk(areas, [&](const Area &area) {
        if (area.uuid != uuid)
            return false;
        rect = area.GetRect(clip);
        return true;
    });
}

QString GetDistrictNameByUuid(const QMap<int, DistrictAreas> &areas, const QUuid &uuid,
                              const QMap<int, District> *districts)
{
    QString name;
    AreaMapWalk::walkPieces(areas, [&](const DistrictPiece &piece, int districtNumber, int corridor) {
        if (piece.uuid != uuid)
            return false;
        name = piece.identifier;
        if (districts && districts->contains(districtNumber)) {
            const District &district = districts->value(districtNumber);
            name += QStringLiteral("; ") + district.GetCommunity(piece.identifier) + QStringLiteral(" | ")
                    + district.GetDescription() + QStringLiteral(" | ") + QString::number(corridor)
                    + QStringLiteral(" | ") + piece.text;
        }
        return true;
    });
    return name;
}
