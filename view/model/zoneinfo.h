#pragma once

#include "founddistrictpiece.h"
#include "freezearea.h"
#include "geopoint.h"
#include "geopointex.h"
#include "nolu_view_global.h"
#include "rectf.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QUuid>

class QDataStream;

// One zone (frame) of a link target, a bookmark or a content window; also the initial view of a
// frame. The first group is what link texts carry, the second the view's run-time state.
class NOLU_VIEW_EXPORT ZoneInfo
{
public:
    ZoneInfo();

    bool operator==(const ZoneInfo &other) const;
    bool operator!=(const ZoneInfo &other) const;

    bool HasWidthViewInit() const;
    bool HasFitViewInit() const;
    bool HasOrigViewInit() const;
    bool HasCustomRectViewInit() const;
    bool HasBookmarkViewInit() const;
    bool HasBookmarkOrigViewInit() const;
    bool HasFreezeViewInit() const;
    bool HasCustomScaleViewInit() const;
    bool HasAnyBookmarkViewInit() const;

    int GetScaleLength() const;
    int GetScaleHeight() const;
    // The shown page number minus the page.
    int PageDiff() const;
    bool IsChildFrame() const;
    bool IsGallery() const;
    QString OrigPath() const;
    int GetActiveTextIndex() const;

    // Document file, or node text; empty means no zone.
    QString file;
    QString annFile;
    QString docFolder;
    // Dots per inch, never below 0.001 after reading.
    double resolution = 0.001;
    int rotation = 0;
    // The n of 1:n.
    int scaleLength = 0;
    int scaleHeight = 0;
    int page = 1;
    // The shown number of the start page.
    int pageOrigin = 1;
    int coverSheets = 0;
    int viewKind = 0;
    // Frame 1 to 4; 0 none.
    int frameIndex = 0;
    double zoomFactor = 1.0;
    QString bookmark;
    int frameHeight = -1;
    int frameWidth = -1;
    // 0 what the other frames leave, 1 screen pixels, 2 percent, -1 not set.
    int frameHeightKind = -1;
    int frameWidthKind = -1;
    int nodeNumber = -1;
    RectF viewRect;
    bool hasCustomRect = false;
    bool zoneFlag = true;
    GeoPointEx geoPoint;
    int pinId = -1;
    int pinObjectionIndex = 0;
    QUuid geoObjectUuid;
    int geoObjectKind = 4;
    FoundDistrictPiece districtPiece;
    bool recognition = false;
    bool hasExt = false;
    // -1 unset, 0 above, 1 centre, 2 below.
    int verticalAlign = -1;
    // -1 unset, 0 left of the object, 1 centre, 2 right of it, 3 left page margin, 4 right page margin.
    int horizontalAlign = -1;
    // Edge distances in cm; -1000 unset.
    double verticalOffset = -1000.0;
    double horizontalOffset = -1000.0;
    int textZoomType = -1;
    int zoomMode = 3;
    double zoomValue = 0;

    bool crop = false;
    bool horizontalFix = false;
    bool verticalFix = false;
    bool gallery = false;
    int fixedWidth = 0;
    int fixedHeight = 0;
    double maxZoom = 0;
    // 0 main view, 1 fixed-area child, 2 split child.
    int childKind = 0;
    // 1: a zone from the inter-process camera channel.
    int zoneMode = 0;
    double initialX = -100;
    double initialY = -100;
    bool initialPointSet = false;
    bool initialPointFlag2 = false;
    double viewScale = 0;
    bool cameraHeightSet = false;
    double cameraHeight = 0;
    bool heightUsed = false;
    int objectIndex = -1;
    QUuid objectId;
    QString objectIdText;
    unsigned objectKinds = 0;
    bool rectCheck = false;
    // Page to freeze area.
    QMap<int, FreezeArea> freezeAreas;
    GeoPointEx secondGeoPoint;
    GeoPointEx arrowPoint;
    double arrowValue1 = 0;
    double arrowValue2 = 0;
    bool allKinds = false;
    bool arrow = false;
    bool closed = false;
    QList<FoundDistrictPiece> foundDistrictPieces;
    FoundDistrictPiece secondDistrictPiece;
    bool blink = false;
    bool partialMatch = false;
    // 1 no scroll, 0 vertical scroll only.
    int scrollMode = 0;
    bool markFlag = false;
    QList<GeoPoint> polygon;
    int activeTextIndex = -1;
    QString searchText;
    bool searchTextSet = false;
    bool hitSelection = false;
    bool showAllHits = false;
    // The number of the frame followed.
    int horizontalDependency = -1;
    int verticalDependency = -1;
    bool freezeFlag1 = false;
    bool freezeFlag2 = false;
    // Cleared before each load of a file.
    bool shownFlag = false;
    int lastPage = 0;
    bool pageJump1 = false;
    bool pageJump2 = false;
    double position = 0;
    bool openExternally = false;
    bool opening = false;
    // 0 "Max. width", 1 "Full".
    int displayMode = 0;
    QString zoneText;
    QString modeText;
    bool sizeGiven = false;
    bool keepSize = false;
};

NOLU_VIEW_EXPORT QDataStream &operator<<(QDataStream &stream, const ZoneInfo &zone);
NOLU_VIEW_EXPORT QDataStream &operator>>(QDataStream &stream, ZoneInfo &zone);
