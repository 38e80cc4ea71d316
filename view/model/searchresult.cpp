#include "searchresult.h"

#include "searchoptions.h"

SearchResult::SearchResult() = default;

SearchResult::SearchResult(int itemId, const QString &label)
    : text(label)
    , nodeId(itemId)
{
}

SearchResult::SearchResult(int itemId, const QString &label, int frame, bool link, const GeoPointEx *point)
    : text(label)
    , nodeId(itemId)
    , zone(frame)
    , isLink(link)
{
    if (point)
        geoPoint = *point;
}

SearchResult::SearchResult(int itemId, const QString &label, int frame, const FoundDistrictPiece *piece)
    : text(label)
    , nodeId(itemId)
    , zone(frame)
{
    if (piece)
        districtPiece = *piece;
}

void SetupSearchResultFromSearchOptions(const SearchOptions &options, SearchResult &result, bool geoAvailable)
{
    result.zoomSet = options.cameraSet;
    result.zoomValue1 = options.cameraHeading;
    result.zoomValue2 = options.cameraDistance;
    if (geoAvailable && options.restrictToCoordinate && result.geoPoint.IsNull()) {
        result.geoPoint.geoX = options.coordinateX;
        result.geoPoint.geoY = options.coordinateY;
        result.geoPoint.settings = options.geoSystem;
        result.geoPoint.present = true;
    }
    if (options.sourceMode != 0 && !options.sourceLabel.isEmpty())
        result.text = options.sourceLabel + QStringLiteral(": ") + result.text;
}
