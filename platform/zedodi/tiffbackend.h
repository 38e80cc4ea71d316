#pragma once

#include "documentbackend.h"

#include <QHash>
#include <QList>
#include <QMutex>

#include <memory>
#include <vector>

typedef struct tiff TIFF;

namespace Zedodi {

class TiffSource;
struct TiffPage;

// Multi-page TIFF files. Small pages are decoded whole and kept; large pages (an A0 sheet scanned at
// 400 dpi) are never decoded whole: a view reads only the rows it shows, and views below half the
// page's resolution read a pyramid of reduced levels (each half the size of the one before), built
// on first need into the cache folder. Decoded pixels of one instance stay within the memory bound.
class TiffBackend : public DocumentBackend
{
public:
    // cacheFolder: where the pyramids go; memoryBytes: the bound on decoded pixels held at once.
    TiffBackend(const QString &cacheFolder, qint64 memoryBytes);
    ~TiffBackend() override;

    bool Open(const QString &path, int workers, QString *error) override;
    int PageCount() const override;
    QSizeF PageSizeMm(int page) const override;
    QVector<PageChar> PageText(int, const AbortCheck &) override { return QVector<PageChar>(); }
    QRectF ContentBox(int page) override;
    int ImageCount(int page) const override;
    RenderResult Render(int worker, const RenderRequest &request) override;

    // Pages of more pixels than this take the way of large pages.
    static const qint64 kWholePagePixels = 4 * 1024 * 1024;

private:
    // The decoded picture of a small page, kept while the memory bound allows.
    QImage SmallPage(int worker, int page, QString *error);
    // Builds the reduced levels of a large page once; false when cancelled or failed.
    bool EnsurePyramid(int page, const AbortCheck &abort);
    // Reads an area of a level (0: the page itself) into an image of one or four channels.
    QImage ReadLevel(int worker, int page, int level, const QRect &area);
    TiffSource *Source(int worker);

    QString m_path;
    QString m_cacheFolder;
    qint64 m_memoryBytes;
    std::vector<TiffPage> m_pages;
    std::vector<std::unique_ptr<TiffSource>> m_sources;   // one per worker, used by that worker only
    QMutex m_cacheMutex;                                  // guards m_small and m_smallBytes
    QHash<int, QImage> m_small;
    QList<int> m_smallOrder;                              // least recently used first
    qint64 m_smallBytes = 0;
    QMutex m_pyramidMutex;                                // guards the levels of every page
};

} // namespace Zedodi
