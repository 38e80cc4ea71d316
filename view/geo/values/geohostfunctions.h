#pragma once

#include "nolu_view_global.h"

#include <QString>

class GeoPoint;

// The geo services that the host program lends the viewer core through its function table. The
// table's installer hands the geo entries on to here; an empty entry means an absent feature,
// never an error. Used from the user-interface thread only.
struct NOLU_VIEW_EXPORT GeoHostFunctions
{
    // Converts the point's geo coordinates and settings in place into the open project's native
    // system when they differ from it.
    void (*ToNativeGeoSystem)(GeoPoint *point) = nullptr;
    // Display names of the host's coordinate and reference system numbers; empty when unknown.
    QString (*GetCoordinateSystemName)(quint16 number) = nullptr;
    QString (*GetGeoReferenceSystemName)(quint16 number) = nullptr;
};

NOLU_VIEW_EXPORT void SetGeoHostFunctions(const GeoHostFunctions &functions);
NOLU_VIEW_EXPORT const GeoHostFunctions &GetGeoHostFunctions();
