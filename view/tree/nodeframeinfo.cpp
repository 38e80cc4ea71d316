#include "nodeframeinfo.h"

#include <QDataStream>

NodeFrameInfo::NodeFrameInfo() = default;

NodeFrameInfo::~NodeFrameInfo() = default;

bool NodeFrameInfo::HasBookmarkViewInit() const
{
    return StartPosition == 4;
}

bool NodeFrameInfo::HasBookmarkOrigViewInit() const
{
    return StartPosition == 5;
}

bool NodeFrameInfo::HasAnyBookmarkViewInit() const
{
    return HasBookmarkViewInit() || HasBookmarkOrigViewInit();
}

void NodeFrameInfo::GetHeightWidthStates(int partType, bool &hasHeight, bool &hasWidth) const
{
    switch (partType) {
    case 2:
    case 3:
        hasHeight = true;
        break;
    case 4:
        hasWidth = true;
        break;
    case 5:
    case 6:
        if (FrameNumber == 1 || FrameNumber == 2) {
            hasHeight = true;
            hasWidth = true;
        } else if (FrameNumber == 3 || (partType == 6 && FrameNumber == 4)) {
            hasHeight = true;
        }
        break;
    default:
        break;
    }
}

void NodeFrameInfo::SetHeightWidthStates(int partType)
{
    bool hasHeight = false;
    bool hasWidth = false;
    GetHeightWidthStates(partType, hasHeight, hasWidth);
    HasHeight = hasHeight;
    HasWidth = hasWidth;
}

bool NodeFrameInfo::IsValid(int partType)
{
    bool hasHeight = false;
    bool hasWidth = false;
    GetHeightWidthStates(partType, hasHeight, hasWidth);
    if (hasHeight && (ZoneHeightType == -1 || (ZoneHeight == -1 && ZoneHeightType != 0)))
        return false;
    if (hasWidth && (ZoneWidthType == -1 || (ZoneWidth == -1 && ZoneWidthType != 0)))
        return false;
    HasWidth = hasWidth;
    HasHeight = hasHeight;
    return true;
}

void NodeFrameInfo::SetFrameDefaultValues(bool all)
{
    HasWidth = false;
    HasHeight = false;
    FrameFlag = false;
    ZoneHeight = -1;
    ZoneWidth = -1;
    ZoneHeightType = -1;
    ZoneWidthType = -1;
    ZoneHorizDepend = -1;
    ZoneVerticalDepend = -1;
    HorizontalFixated = -1;
    VerticalFixated = -1;
    LeftFix = 0;
    TopFix = 0;
    ZoneOpenFactor = 0;
    if (all) {
        ZoneStartPage = 1;
        ZoneOpenLeft = 0;
        ZoneOpenTop = 0;
        ZoneOpenRight = 0;
        ZoneOpenBottom = 0;
    }
}

QDataStream &operator<<(QDataStream &stream, const NodeFrameInfo &f)
{
    stream << f.FileName << qint32(f.StartPosition) << qint32(f.FrameNumber) << qint32(f.ZoneHeight)
           << qint32(f.ZoneWidth) << qint32(f.ZoneHeightType) << qint32(f.ZoneWidthType) << f.HasWidth
           << f.HasHeight << qint32(f.ZoneHorizDepend) << qint32(f.ZoneVerticalDepend)
           << qint32(f.HorizontalFixated) << qint32(f.VerticalFixated) << f.LeftFix << f.TopFix << f.ZoneJump
           << f.ZoneOpenFactor << f.ZoneOpenLeft << f.ZoneOpenTop << f.ZoneOpenRight << f.ZoneOpenBottom
           << qint32(f.ZoneStartPage) << f.HasPeripheralFactor << f.PeripheralFactor << qint32(f.ObjectZoomType)
           << f.ZoomObject;
    return stream;
}

QDataStream &operator>>(QDataStream &stream, NodeFrameInfo &f)
{
    qint32 startPosition = 0;
    qint32 objectZoomType = 0;
    stream >> f.FileName >> startPosition >> f.FrameNumber >> f.ZoneHeight >> f.ZoneWidth >> f.ZoneHeightType
        >> f.ZoneWidthType >> f.HasWidth >> f.HasHeight >> f.ZoneHorizDepend >> f.ZoneVerticalDepend
        >> f.HorizontalFixated >> f.VerticalFixated >> f.LeftFix >> f.TopFix >> f.ZoneJump >> f.ZoneOpenFactor
        >> f.ZoneOpenLeft >> f.ZoneOpenTop >> f.ZoneOpenRight >> f.ZoneOpenBottom >> f.ZoneStartPage
        >> f.HasPeripheralFactor >> f.PeripheralFactor >> objectZoomType >> f.ZoomObject;
    f.StartPosition = startPosition;
    f.ObjectZoomType = objectZoomType;
    return stream;
}
