#pragma once

#include "nolu_view_global.h"
#include "viewenums.h"

#include <QMap>
#include <QPair>
#include <QString>

class NodeFileInfo;
class TargetInfo;

// The target's first zone opens at object zoom type 3, or at the object zoom type and zoom value
// that zooms holds for the scale of its sheet (the scale in decimal). The target must hold at
// least one zone.
NOLU_VIEW_EXPORT void SetTargetZoom(TargetInfo &target, const QMap<QString, QPair<eObjectZoomType, double>> &zooms,
                                    const QMap<QString, NodeFileInfo> &files);
