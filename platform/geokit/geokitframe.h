#pragma once

#include <QtGlobal>

// One side of a conversion in the kit's numbers: coordinate system, reference system and the
// strip or zone (0 for geographic coordinates).
struct GeoKitFrame
{
    quint16 coordinateSystem = 0;
    quint16 referenceSystem = 0;
    quint16 strip = 0;

    bool operator==(const GeoKitFrame &other) const
    {
        return coordinateSystem == other.coordinateSystem && referenceSystem == other.referenceSystem
               && strip == other.strip;
    }
};
