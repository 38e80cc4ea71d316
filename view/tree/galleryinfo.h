#pragma once

#include "iteminfo.h"
#include "nolu_view_global.h"

#include <QString>

class QTextStream;

// A picture gallery of the project tree.
class NOLU_VIEW_EXPORT GalleryInfo : public ItemInfo
{
public:
    GalleryInfo();
    GalleryInfo(const QString &description, int id, int parentId);
    // A duplicate with the same identity.
    GalleryInfo(const GalleryInfo *source, int *counter);
    // A copy placed elsewhere in the tree.
    GalleryInfo(const GalleryInfo *source, int id, int parentId, int *counter);
    GalleryInfo(const GalleryInfo &) = default;
    GalleryInfo &operator=(const GalleryInfo &) = default;

    void CopyGalleryInfo(const GalleryInfo *source);

    // The whole item; the caller writes the "End of TreeItem:" line after it, which the reader
    // requires.
    void ToClipboard(const QString &indent, QTextStream &stream, int parentNumber) const override;
    bool FromClipboard(QTextStream &stream) override;

    static const QString DefaultFilter;

    QString Gallery;
    QString GalleryFilter;

private:
    // The defaults without the file patterns.
    explicit GalleryInfo(bool withFilter);
};
