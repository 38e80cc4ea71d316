#pragma once

#include "geokit_global.h"

#include <QString>

// The coordinate kit's call forms. Systems are given by the kit's numbers:
// coordinate systems 2 (Gauss-Krueger, 3-degree strips), 3 (UTM, northern hemisphere) and
// 6 (geographic, decimal degrees); reference systems 4 (ETRS89), 10 (WGS84), 126 (DHDN90),
// 162 (DHDN90 through the NTv2 grid), 163 (ETRS89, the other side of that grid) and 247 (DB_REF).
// Projected east values carry their strip or zone number in front (3500000 in Gauss-Krueger
// strip 3, 32500000 in UTM zone 32); geographic values are longitude in x and latitude in y.

// Makes the NTv2 grid file at path the one that reference system 162 goes through. A file that
// is not found under that name, regardless of case, is looked for by its name in PROJ's data
// folders. Setting the grid that is already set reads nothing again. Non-zero on success; a
// failure leaves no grid set.
GEOKIT_EXPORT int setntvbinaryfile(const char *path);

// Converts (xIn, yIn) from one system into another; the input strip or zone is taken from the
// east value, the output one is stripOut. The text forms of coordinates are not offered: textIn
// and textOut must be null. Non-zero on success, and only then are *xOut and *yOut written.
GEOKIT_EXPORT int coordtrans(double xIn, double yIn, const char *textIn, unsigned short coordSysIn,
                             unsigned short refSysIn, double *xOut, double *yOut, char *textOut,
                             unsigned short coordSysOut, unsigned short refSysOut,
                             unsigned short stripOut);

namespace GeoKit {

// The grid file in use, empty when none is set.
GEOKIT_EXPORT QString GridFile();

// How many times a grid file was read since the process started.
GEOKIT_EXPORT int GridLoads();

} // namespace GeoKit
