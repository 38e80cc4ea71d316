#pragma once

#include <QtGlobal>

// Enumerations passed between the parts of the viewer core. Every one is a 32-bit int wherever a
// stream or file carries it.

enum eAnnType : qint32 {
    AnnDefinition = 0,
    AnnTextTag = 1,
    AnnLine = 2,
    AnnRectangle = 3,
    AnnEllipse = 4,
    AnnPolyline = 5,
    AnnPolygon = 6,
    AnnRhomb = 7,
    AnnHexagon = 8,
    AnnLink = 9,
    AnnContentWindow = 10,
    // No drawing of its own; new link templates start from it.
    AnnNone = 11,
    AnnReserved12 = 12,
    AnnShapedText1 = 13,
    AnnShapedText2 = 14,
    AnnShapedText3 = 15,
    AnnShapedText4 = 16,
    AnnShapedText5 = 17
};

enum eMeasureType : qint32 {
    emtDistance = 0,
    emtPolyline = 1,
    emtRectangle = 2,
    emtEllipse = 3,
    emtPolygon = 4,
    emtArc = 5,
    emtCount = 6,
    // The building-to-road distance ("lot").
    emtRoadDistance = 7
};

enum eObjectZoomType : qint32 {
    eozNone = -1,
    eozMaxWidth = 0,
    eozFull = 1,
    eozOriginal = 2,
    eozObject = 3
};

enum eViewInit : qint32 {
    eviWidth = 0,
    eviFit = 1,
    eviOriginal = 2,
    eviCustomRect = 3,
    eviBookmark = 4,
    eviBookmarkOriginal = 5,
    eviFreeze = 10,
    eviCustomScale = 20
};

enum eTargetType : qint32 {
    ettStandard = 0,
    ettSplit = 1,
    ettTree = 2
};

enum eGeoObjectsVisibility : qint32 {
    egovDistricts = 0,
    egovRoads = 1,
    egovBuildings = 2,
    egovLots = 3,
    egovDistrictStatus = 4,
    egovShapes = 5
};

// Category flags, in visible/selectable pairs.
enum : int {
    CAT_ANN_VISIBLE = 1,
    CAT_ANN_SELECTABLE = 2,
    CAT_MEASURE_VISIBLE = 4,
    CAT_MEASURE_SELECTABLE = 8,
    CAT_LINK_VISIBLE = 16,
    CAT_LINK_SELECTABLE = 32,
    CAT_CONTENT_VISIBLE = 64,
    CAT_CONTENT_SELECTABLE = 128
};

// Object kind flags of geo and annotation objects.
enum : int {
    OBJ_KIND_ROAD = 64,
    OBJ_KIND_ANNOTATION = 1024,
    OBJ_KIND_DISTRICT = 2048,
    OBJ_KIND_BUILDING = 4096,
    OBJ_KIND_SHAPE = 8192,
    // Selects the object and brings it into view.
    OBJ_FLAG_SELECT = 0x20000
};

// Kinds of search results; also the suffix of their zoom settings keys.
enum : int {
    SR_FLAG_SEARCH = 0x8000,
    SR_FLAG_GEO = 0x10000,
    SR_FLAG_OBJECT = 0x20000
};
