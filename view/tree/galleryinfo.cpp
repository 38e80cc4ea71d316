#include "galleryinfo.h"

const QString GalleryInfo::DefaultFilter = QStringLiteral("*.tif *.jpg *.gif *.bmp *.mpt *.png");

GalleryInfo::GalleryInfo(bool withFilter)
{
    SetNodeType(itGallery);
    if (withFilter)
        GalleryFilter = DefaultFilter;
}

GalleryInfo::GalleryInfo()
    : GalleryInfo(true)
{
}

GalleryInfo::GalleryInfo(const QString &description, int id, int parentId)
    : GalleryInfo(true)
{
    ID = id;
    qUuid = QUuid::createUuid();
    ParentID = parentId;
    Description = description;
    Order = 0;
}

GalleryInfo::GalleryInfo(const GalleryInfo *source, int *counter)
    : GalleryInfo(false)
{
    CopyGalleryInfo(source);
    CopyInfo(source, counter);
}

GalleryInfo::GalleryInfo(const GalleryInfo *source, int id, int parentId, int *counter)
    : GalleryInfo(source, counter)
{
    ID = id;
    qUuid = QUuid::createUuid();
    ParentID = parentId;
    Order = 0;
    New = true;
}

void GalleryInfo::CopyGalleryInfo(const GalleryInfo *source)
{
    Gallery = source->Gallery;
    GalleryFilter = source->GalleryFilter;
}
