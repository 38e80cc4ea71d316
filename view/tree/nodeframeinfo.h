#pragma once

#include "nolu_view_global.h"

#include <QString>

class QDataStream;
class QStringList;
class QTextStream;

// One frame of a node: which file it shows, how it opens and how large it is in the layout.
class NOLU_VIEW_EXPORT NodeFrameInfo
{
public:
    NodeFrameInfo();
    NodeFrameInfo(const NodeFrameInfo &) = default;
    NodeFrameInfo &operator=(const NodeFrameInfo &) = default;
    virtual ~NodeFrameInfo();

    bool HasBookmarkViewInit() const;
    bool HasBookmarkOrigViewInit() const;
    bool HasAnyBookmarkViewInit() const;

    // Sets, never clears, what the frame needs in the layout.
    void GetHeightWidthStates(int partType, bool &hasHeight, bool &hasWidth) const;
    void SetHeightWidthStates(int partType);
    // The sizes the layout needs are given; a valid frame stores what it needs.
    bool IsValid(int partType);
    void SetFrameDefaultValues(bool all);

    // Adds FileName to frameFiles unless it is empty or listed in any letter case.
    virtual void ToClipboard(const QString &indent, QTextStream &stream, QStringList &frameFiles) const;
    // The result is IsValid(partType), which also settles HasWidth and HasHeight.
    virtual bool FromClipboard(QTextStream &stream, int partType);

    // Key of the frame's file in the project's file map.
    QString FileName;
    // 0 page width, 1 fit, 2 natural size, 3 custom rectangle, 4 bookmark, 5 bookmark at natural
    // size, 10 freeze area, 20 custom scale.
    int StartPosition = 0;
    int FrameNumber = 1;
    int ZoneHeight = -1;
    int ZoneWidth = -1;
    // 0 takes the remaining space, 1 screen pixels, 2 percent, -1 not set.
    int ZoneHeightType = -1;
    int ZoneWidthType = -1;
    bool HasWidth = false;
    bool HasHeight = false;
    int ZoneHorizDepend = -1;
    int ZoneVerticalDepend = -1;
    int HorizontalFixated = -1;
    int VerticalFixated = -1;
    double LeftFix = 0;
    double TopFix = 0;
    // The bookmark for start positions 4 and 5.
    QString ZoneJump;
    double ZoneOpenFactor = 0;
    double ZoneOpenLeft = 0;
    double ZoneOpenTop = 0;
    double ZoneOpenRight = 0;
    double ZoneOpenBottom = 0;
    int ZoneStartPage = 1;
    bool HasPeripheralFactor = false;
    double PeripheralFactor = 1.0;
    int ObjectZoomType = 3;
    double ZoomObject = 0;
    // Neither streamed nor copied to the clipboard.
    bool FrameFlag = false;
};

NOLU_VIEW_EXPORT QDataStream &operator<<(QDataStream &stream, const NodeFrameInfo &frame);
NOLU_VIEW_EXPORT QDataStream &operator>>(QDataStream &stream, NodeFrameInfo &frame);
