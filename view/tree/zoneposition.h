#pragma once

#include "nolu_view_global.h"
#include "rectf.h"

#include <QList>

class QByteArray;
class QDataStream;
class QVariant;
class ZoneInfo;

// Where a zone was: its page, the document's page count then, and the shown rectangle.
class NOLU_VIEW_EXPORT ZonePosition
{
public:
    int Page = 1;
    int PageCount = 1;
    RectF Rect;
};

// A zone position to show again, optionally blinking.
class NOLU_VIEW_EXPORT ZonePositionEx : public ZonePosition
{
public:
    ZonePositionEx();
    // Takes page and rectangle; the page count becomes 1.
    explicit ZonePositionEx(const ZonePosition &position);

    void InitZoneInfo(ZoneInfo &zone) const;

    bool Blink = false;
    // How far the zone's page lies below its shown page number.
    int PageOffset = 0;
};

NOLU_VIEW_EXPORT QDataStream &operator<<(QDataStream &stream, const ZonePosition &position);
NOLU_VIEW_EXPORT QDataStream &operator>>(QDataStream &stream, ZonePosition &position);

// The node ID, the number of positions, then each position.
NOLU_VIEW_EXPORT QByteArray SaveZonePositions(int nodeId, const QList<ZonePosition> &positions);
NOLU_VIEW_EXPORT void LoadZonePositions(const QVariant &value, int &nodeId, QList<ZonePosition> &positions);
