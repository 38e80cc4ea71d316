#pragma once

#include "nolu_view_global.h"
#include "zoneinfo.h"

#include <QStringList>

class TargetInfo;

// The caller's choice of target documents and zone settings for geo and district links.
class NOLU_VIEW_EXPORT TargetOptions
{
public:
    // Applies the zone's view settings to the target's first zone; false when the target has none.
    bool SetTargetZone(TargetInfo &target) const;

    QStringList files;
    ZoneInfo zone;
};
