#pragma once

#include "geokit_global.h"

#include <QString>

struct GeoKitFrame;

// Writes the PROJ pipeline that takes coordinates from one frame into another. Every datum goes
// through ETRS89 as the hub; reference system 162 needs the NTv2 grid. False (and no text) for a
// frame the kit does not know, or for 162 without a grid.
class GEOKIT_EXPORT GeoKitPipeline
{
public:
    static bool Build(const GeoKitFrame &from, const GeoKitFrame &to, const QString &gridFile,
                      QString *pipeline);

    // The strip or zone number that a projected east value carries in front.
    static quint16 StripOfEastValue(double east);
};
