#include "zoneinfo.h"

#include "recordfields.h"
#include "viewenums.h"

#include <QDataStream>

namespace {

constexpr qint32 ZoneFormat = 1;

template <typename Zone>
auto zoneFields(Zone &z)
{
    return std::tie(z.file, z.annFile, z.docFolder, z.resolution, z.rotation, z.scaleLength, z.scaleHeight,
                    z.page, z.pageOrigin, z.coverSheets, z.viewKind, z.frameIndex, z.zoomFactor, z.bookmark,
                    z.frameHeight, z.frameWidth, z.frameHeightKind, z.frameWidthKind, z.nodeNumber, z.viewRect,
                    z.hasCustomRect, z.zoneFlag, z.geoPoint, z.pinId, z.pinObjectionIndex, z.geoObjectUuid,
                    z.geoObjectKind, z.districtPiece, z.recognition, z.hasExt, z.verticalAlign,
                    z.horizontalAlign, z.verticalOffset, z.horizontalOffset, z.textZoomType, z.zoomMode,
                    z.zoomValue,
                    z.crop, z.horizontalFix, z.verticalFix, z.gallery, z.fixedWidth, z.fixedHeight, z.maxZoom,
                    z.childKind, z.zoneMode, z.initialX, z.initialY, z.initialPointSet, z.initialPointFlag2,
                    z.viewScale, z.cameraHeightSet, z.cameraHeight, z.heightUsed, z.objectIndex, z.objectId,
                    z.objectIdText, z.objectKinds, z.rectCheck, z.freezeAreas, z.secondGeoPoint, z.arrowPoint,
                    z.arrowValue1, z.arrowValue2, z.allKinds, z.arrow, z.closed, z.foundDistrictPieces,
                    z.secondDistrictPiece, z.blink, z.partialMatch, z.scrollMode, z.markFlag, z.polygon,
                    z.activeTextIndex, z.searchText, z.searchTextSet, z.hitSelection, z.showAllHits,
                    z.horizontalDependency, z.verticalDependency, z.freezeFlag1, z.freezeFlag2, z.shownFlag,
                    z.lastPage, z.pageJump1, z.pageJump2, z.position, z.openExternally, z.opening,
                    z.displayMode, z.zoneText, z.modeText, z.sizeGiven, z.keepSize);
}

} // namespace

ZoneInfo::ZoneInfo() = default;

bool ZoneInfo::operator==(const ZoneInfo &other) const
{
    return RecordFields::equal(zoneFields(*this), zoneFields(other));
}

bool ZoneInfo::operator!=(const ZoneInfo &other) const
{
    return !(*this == other);
}

bool ZoneInfo::HasWidthViewInit() const
{
    return viewKind == eviWidth;
}

bool ZoneInfo::HasFitViewInit() const
{
    return viewKind == eviFit;
}

bool ZoneInfo::HasOrigViewInit() const
{
    return viewKind == eviOriginal;
}

bool ZoneInfo::HasCustomRectViewInit() const
{
    return viewKind == eviCustomRect;
}

bool ZoneInfo::HasBookmarkViewInit() const
{
    return viewKind == eviBookmark;
}

bool ZoneInfo::HasBookmarkOrigViewInit() const
{
    return viewKind == eviBookmarkOriginal;
}

bool ZoneInfo::HasFreezeViewInit() const
{
    return viewKind == eviFreeze;
}

bool ZoneInfo::HasCustomScaleViewInit() const
{
    return viewKind == eviCustomScale;
}

bool ZoneInfo::HasAnyBookmarkViewInit() const
{
    return HasBookmarkViewInit() || HasBookmarkOrigViewInit();
}

int ZoneInfo::GetScaleLength() const
{
    return scaleLength;
}

int ZoneInfo::GetScaleHeight() const
{
    return scaleHeight;
}

int ZoneInfo::PageDiff() const
{
    return pageOrigin - page;
}

bool ZoneInfo::IsChildFrame() const
{
    return childKind != 0;
}

bool ZoneInfo::IsGallery() const
{
    return gallery;
}

QString ZoneInfo::OrigPath() const
{
    return docFolder;
}

int ZoneInfo::GetActiveTextIndex() const
{
    return activeTextIndex;
}

QDataStream &operator<<(QDataStream &stream, const ZoneInfo &zone)
{
    stream << ZoneFormat;
    RecordFields::write(stream, zoneFields(zone));
    return stream;
}

QDataStream &operator>>(QDataStream &stream, ZoneInfo &zone)
{
    qint32 format = 0;
    stream >> format;
    if (stream.status() != QDataStream::Ok)
        return stream;
    if (format != ZoneFormat) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return stream;
    }
    RecordFields::readAll(stream, zoneFields(zone));
    if (zone.resolution < 0.001)
        zone.resolution = 0.001;
    if (zone.page < 1)
        zone.page = 1;
    return stream;
}
