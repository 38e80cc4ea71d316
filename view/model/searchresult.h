#pragma once

#include "founddistrictpiece.h"
#include "geopoint.h"
#include "geopointex.h"
#include "addresssettings.h"
#include "nolu_view_global.h"
#include "rectf.h"

#include <QList>
#include <QMap>
#include <QString>

class SearchOptions;

// One hit of a search, a geo look-up or an object look-up.
class NOLU_VIEW_EXPORT SearchResult
{
public:
    SearchResult();
    SearchResult(int itemId, const QString &label);
    // The point may be null.
    SearchResult(int itemId, const QString &label, int frame, bool link, const GeoPointEx *point);
    SearchResult(int itemId, const QString &label, int frame, const FoundDistrictPiece *piece);

    QString text;
    int nodeId = 1;
    // Frame 1 to 4.
    int zone = -1;
    // The hit is a link or bookmark name.
    bool isLink = false;
    GeoPointEx geoPoint;
    GeoPointEx secondGeoPoint;
    FoundDistrictPiece districtPiece;
    FoundDistrictPiece secondDistrictPiece;
    QList<FoundDistrictPiece> districtPieceEntries;
    AddressSettings address;
    // Page to the number of hits on it.
    QMap<int, int> pageHits;
    int page = 0;
    bool hasPage = false;
    int hitIndex = 0;
    QString filePath;
    // 0x8000 search, 0x10000 geo and related documents, 0x20000 objects.
    int resultFlags = 0x8000;
    bool openSeparately = false;
    bool isObjectResult = false;
    bool openExternally = false;
    QList<GeoPoint> polygon;
    bool markFlag = false;
    QList<GeoPoint> geoPoints;
    RectF hitRect;
    double position = 0;
    bool pageJump = false;
    bool keepView = false;
    bool zoomSet = false;
    double zoomValue1 = 0;
    // The zoom factor.
    double zoomValue2 = 0;
    bool zoomApplied = false;
    bool hitNavigation = false;
    bool singleHit = false;
    int parentNodeId = -1;
    // Opened from a document item: the view fits the page instead of going to a bookmark.
    bool fromDocumentItem = false;
};

// Completes a result from the search options: camera zoom, a coordinate restriction and the
// label of the search's source.
NOLU_VIEW_EXPORT void SetupSearchResultFromSearchOptions(const SearchOptions &options, SearchResult &result,
                                                         bool geoAvailable);
