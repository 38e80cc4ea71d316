#pragma once

#include "addresssettings.h"
#include "districtsettings.h"
#include "geosystemsettings.h"
#include "nolu_view_global.h"
#include "searchresult.h"

#include <QMultiMap>
#include <QString>
#include <QUuid>

// The search settings and results of one viewer widget. It has no stream form: the project stores
// it as packed text.
class NOLU_VIEW_EXPORT SearchOptions
{
public:
    QString text;
    QString districtsByIdText;
    AddressSettings address;
    DistrictSettings districtSettings;
    // Easting.
    double coordinateX = 0;
    // Northing.
    double coordinateY = 0;
    GeoSystemSettings geoSystem;
    bool cameraSet = false;
    // Degrees.
    double cameraHeading = 0;
    double cameraDistance = 0;
    // The text of the last successful search.
    QString lastText;
    // Keyed by the running number of the hit.
    QMultiMap<int, SearchResult> results;
    bool currentWithoutFile = true;
    bool currentFourPointGeoReference = false;
    // A full-text index file exists.
    bool indexAvailable = false;
    bool geoAreasAvailable = false;
    // 0 text, 1 address, 2 cadastral plot, 3 coordinate, 4 district number.
    int kind = 0;
    // The whole project (true) or the current document.
    bool textInProject = true;
    bool addressInProject = true;
    bool areaInProject = true;
    bool districtInProject = true;
    bool coordinateInProject = true;
    bool searchForward = true;
    bool includeTreeEntries = true;
    bool conditionsExpanded = true;
    // The object to show once a result is open.
    QUuid objectUid;
    // The file of the current frame's view at the last refresh.
    QString lastDocument;
    int objectKind = 4;
    int sourceMode = 0;
    // Relabels keyword and annotation hits.
    QString sourceLabel;
    bool restrictToCoordinate = false;
};
