#pragma once

#include "nolu_view_global.h"

#include <QMap>
#include <QString>

// The coordinate kit's numbers for an old geo-system number.
struct NOLU_VIEW_EXPORT PredefinedGeoSystem
{
    quint16 coordinateSystem = 0;
    quint16 referenceSystem = 0;
    quint16 strip = 0;
};

// Process-wide set-up of the coordinate kit. The grid setting, the ready flag and the table are
// used from the thread that owns the project (the user-interface thread) and take no lock; the
// kit itself guards its own state.

// Sets the NTv2 grid file setting and hands it to the kit once the kit is in use.
NOLU_VIEW_EXPORT void SetNTV2(const QString &file);
NOLU_VIEW_EXPORT void LoadNTV2();
NOLU_VIEW_EXPORT void LoadPredefinedGeoSystems();
// UTM zone 32 on ETRS89 to Gauss-Krueger strip 3 on DHDN90, both sides through the grid.
// Non-zero on success; x and y stay as they were otherwise.
NOLU_VIEW_EXPORT int ConvertUTM32ToGK3(double &x, double &y);

// Runs once before the first call into the kit: marks the kit ready, hands it the grid and
// fills the predefined systems. Every function that converts coordinates calls it first.
NOLU_VIEW_EXPORT void PrepareGeoKit();

// The path that LoadNTV2 hands to the kit for a grid setting: relative names lie in the program
// folder, and a file that does not exist falls back to the program folder's "BETA2007.GSB".
NOLU_VIEW_EXPORT QString ResolveNTV2Path(const QString &setting);

// Keyed by old geo-system number (eGeoSystem); empty until LoadPredefinedGeoSystems runs.
NOLU_VIEW_EXPORT QMap<int, PredefinedGeoSystem> &PredefinedGeoSystems();
