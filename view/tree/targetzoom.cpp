#include "targetzoom.h"

#include "nodefileinfo.h"
#include "targetinfo.h"

void SetTargetZoom(TargetInfo &target, const QMap<QString, QPair<eObjectZoomType, double>> &zooms,
                   const QMap<QString, NodeFileInfo> &files)
{
    if (target.zones.isEmpty())
        return;
    ZoneInfo &zone = target.zones.first();
    zone.zoomMode = eozObject;
    const auto file = files.constFind(NodeFileInfo::FileMapKey(zone.file));
    if (file == files.cend())
        return;
    const auto zoom = zooms.constFind(QString::number(file->ScaleLength));
    if (zoom == zooms.cend())
        return;
    zone.zoomMode = zoom->first;
    zone.zoomValue = zoom->second;
}
