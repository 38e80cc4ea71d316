#pragma once

#include "appearanceinfo.h"
#include "nolu_view_global.h"
#include "pointf.h"

#include <QList>

class QDataStream;

// An area of a page range that stays in view while the rest scrolls.
class NOLU_VIEW_EXPORT FreezeArea
{
public:
    // The selection takes no part.
    bool operator==(const FreezeArea &other) const;
    bool operator!=(const FreezeArea &other) const;

    QList<PointF> points;
    AppearanceInfo appearance;
    int firstPage = 1;
    int lastPage = 1;
    bool selected = false;
};

NOLU_VIEW_EXPORT QDataStream &operator<<(QDataStream &stream, const FreezeArea &area);
NOLU_VIEW_EXPORT QDataStream &operator>>(QDataStream &stream, FreezeArea &area);
