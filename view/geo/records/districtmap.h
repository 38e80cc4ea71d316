#pragma once

#include "districtareas.h"
#include "districtpiece.h"
#include "nolu_view_global.h"
#include "pointf.h"
#include "rectf.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QUuid>

class District;
class GeoInfo;
class QPoint;
class QPolygonF;
class QRect;
class TargetInfo;

// The annotation manager's copy of the project's parcel pieces, placed on the page on show.
// Districts are visited by full number, corridors ascending, pieces in list order.
class NOLU_VIEW_EXPORT DistrictMap
{
public:
    void DeselectAll();
    // Appends to the page polygon lists without emptying them: the holder runs this once on a fresh
    // copy per page. The id of every piece without a ring on the page goes to notOnPage.
    void UpdateGeoPlaces(const GeoInfo &info, QList<int> &notOnPage);
    void GetSelectedIds(QList<int> &ids) const;
    // Selects every visible piece that meets rect; never deselects.
    void SelectInRect(const QRect &rect);
    // single receives the uuid of the piece selected when exactly one id is given.
    void SetSelection(const QList<int> &ids, QUuid &single);
    // An empty list hides every piece.
    void SetVisibility(const QList<int> &ids);
    // Leaves rect untouched when no piece has the id.
    bool GetRectById(RectF &rect, int id, const QPolygonF &clip) const;
    // The first visible piece under the point; a given target is made to point at it.
    bool CanSelect(const QPoint &point, QList<PointF> *pagePoints, TargetInfo *target) const;
    // Leaves tooltip untouched when no visible piece lies under the point.
    bool GetTooltip(const QPoint &point, QString &tooltip, QRect *boundingRect,
                    const QMap<int, District> *districts) const;
    void GetPiecesOnPage(QList<DistrictPiece> &pieces) const;
    void GetSelectedPieces(QList<DistrictPiece> &pieces) const;
    // -1 when no piece has the uuid (on the page, with onPageOnly).
    int FindIdByUuid(const QUuid &uuid, bool onPageOnly) const;
    void GetAllUids(QList<QUuid> &uuids) const;
    void GetSelectedUids(QList<QUuid> &uuids) const;

    // Full district number to the district's pieces.
    QMap<int, DistrictAreas> areas;
    bool loaded = false;
    bool statusMatched = false;
};

NOLU_VIEW_EXPORT void GetVisibleDistrictIds(const DistrictMap &map, QList<int> &ids);
// Over the project's own pieces: the first piece with the uuid gives its rectangle.
NOLU_VIEW_EXPORT bool GetDistrictRectByUuid(const QMap<int, DistrictAreas> &areas, RectF &rect, const QUuid &uuid,
                                            const QPolygonF &clip);
// The parcel identifier, followed by the community, district, corridor and sector when districts
// holds the piece's district; empty when no piece has the uuid.
NOLU_VIEW_EXPORT QString GetDistrictNameByUuid(const QMap<int, DistrictAreas> &areas, const QUuid &uuid,
                                               const QMap<int, District> *districts);
