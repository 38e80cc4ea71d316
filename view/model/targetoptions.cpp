#include "targetoptions.h"

#include "targetinfo.h"

bool TargetOptions::SetTargetZone(TargetInfo &target) const
{
    if (target.zones.isEmpty())
        return false;
    ZoneInfo &first = target.zones.first();
    first.viewKind = zone.viewKind;
    first.zoomFactor = zone.zoomFactor;
    first.zoomMode = zone.zoomMode;
    first.zoomValue = zone.zoomValue;
    first.frameIndex = zone.frameIndex;
    return true;
}
