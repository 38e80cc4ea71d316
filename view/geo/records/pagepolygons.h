#pragma once

#include "areapagepolygon.h"
#include "nolu_view_global.h"
#include "pointf.h"

#include <QList>

class GeoInfo;
class GeoPagePlacement;
class QPainterPath;

// Places rings given in geo coordinates on a page. info is already in the project's native system
// and pagePath is its page outline. Every ring that meets the page is appended to out; a ring with
// a corner off the page is kept with that corner flagged and complete false. Nothing is placed when
// the georeference is not usable.
NOLU_VIEW_EXPORT void ComputePagePolygons(const GeoInfo &info, const QPainterPath &pagePath,
                                          const QList<QList<PointF>> &rings, QList<AreaPagePolygon> &out);
// The same with the placement of info made once by the caller for many calls.
NOLU_VIEW_EXPORT void ComputePagePolygons(const GeoPagePlacement &placement, const GeoInfo &info,
                                          const QPainterPath &pagePath, const QList<QList<PointF>> &rings,
                                          QList<AreaPagePolygon> &out);
