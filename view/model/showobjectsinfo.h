#pragma once

#include "nolu_view_global.h"

class QSettings;
class QString;

// What a painter other than the view (magnifier, pan window, print) shows.
class NOLU_VIEW_EXPORT ShowObjectsInfo
{
public:
    void Load(const QString &prefix, QSettings *settings);
    void Save(const QString &prefix, QSettings *settings) const;

    // Any of the first eight flags.
    bool ShowsAnnotations() const;
    bool ShowsMeasureObjects() const;

    bool bAnnotations = true;
    bool bDistricts = true;
    bool bShapes = true;
    bool bBuildings = true;
    bool bRoad = true;
    bool bObjections = true;
    bool bLinks = true;
    bool bContentWindows = true;
    bool bLots = true;
    bool bMeasurements = true;
    bool bMeasurementLabels = true;
    // Pen widths are scaled to the device.
    bool bPrinting = true;
    int districtMode = 1;
    int shapeMode = 1;
};
