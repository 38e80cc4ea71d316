#include "tiffbackend.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QtMath>

#include <tiffio.h>

#include <cstring>
#include <new>

namespace Zedodi {

namespace {

// A header asking for more than this is damage; an A0 sheet at 400 dpi (13244 x 18720) fits.
constexpr uint32_t kMaxSide = 65535;
constexpr uint64_t kMaxPixels = uint64_t(256) * 1024 * 1024;
constexpr int kMaxPages = 10000;
// Higher resolutions are damage; the page then gets the usual 96 dpi.
constexpr double kMaxDotsPerMetre = 1.0e8;
constexpr double kDefaultDpi = 96.0;
// The pyramid ends with the first level no side of which exceeds this.
constexpr int kSmallestLevelSide = 512;

double DotsPerMm(float value, uint16_t unit)
{
    double dotsPerMetre = 0.0;
    if (unit == RESUNIT_CENTIMETER)
        dotsPerMetre = double(value) * 100.0;
    else if (unit == RESUNIT_INCH)
        dotsPerMetre = double(value) / 0.0254;
    // Written so that NaN fails too.
    if (!(dotsPerMetre >= 1.0 && dotsPerMetre <= kMaxDotsPerMetre))
        return 0.0;
    // Whole dots per metre, as pictures of other formats store them; within rounding of a whole dpi
    // the page gets that dpi, so a 96 dpi scan at scale 1 keeps one device pixel per pixel.
    const double dpi = qRound(dotsPerMetre) * 0.0254;
    const double whole = qRound(dpi);
    return (qAbs(dpi - whole) < 0.02 ? whole : dpi) / 25.4;
}

struct TiffCloser
{
    void operator()(TIFF *tiff) const { TIFFClose(tiff); }
};

using TiffHandle = std::unique_ptr<TIFF, TiffCloser>;

TiffHandle OpenTiff(const QString &path)
{
    TIFFSetWarningHandler(nullptr);
    TIFFSetErrorHandler(nullptr);
    return TiffHandle(TIFFOpen(QFile::encodeName(path).constData(), "r"));
}

QImage::Format FormatOf(int channels)
{
    return channels == 1 ? QImage::Format_Grayscale8 : QImage::Format_ARGB32;
}

// Halves rows of a level into the next one (2 x 2 boxes) and writes them to its file; the last row
// and column of an odd size count twice.
class Reducer
{
public:
    Reducer(int inWidth, int channels, QFile *file, Reducer *next)
        : m_inWidth(inWidth), m_width((inWidth + 1) / 2), m_channels(channels), m_file(file), m_next(next),
          m_sums(size_t(m_width) * size_t(channels), 0), m_out(size_t(m_width) * size_t(channels))
    {
    }

    bool Feed(const uchar *row)
    {
        for (int x = 0; x < m_inWidth; ++x) {
            quint32 *sum = m_sums.data() + size_t(x / 2) * size_t(m_channels);
            const uchar *p = row + size_t(x) * size_t(m_channels);
            const int times = (x == m_inWidth - 1 && (m_inWidth & 1)) ? 2 : 1;
            for (int c = 0; c < m_channels; ++c)
                sum[c] += quint32(p[c]) * quint32(times);
        }
        return ++m_rows == 2 ? Emit() : true;
    }

    bool Finish()
    {
        if (m_rows == 1) {
            for (quint32 &sum : m_sums)
                sum *= 2;
            if (!Emit())
                return false;
        }
        return m_next ? m_next->Finish() : true;
    }

private:
    bool Emit()
    {
        for (size_t i = 0; i < m_sums.size(); ++i) {
            m_out[i] = uchar((m_sums[i] + 2) / 4);
            m_sums[i] = 0;
        }
        m_rows = 0;
        const qint64 bytes = qint64(m_out.size());
        if (m_file->write(reinterpret_cast<const char *>(m_out.data()), bytes) != bytes)
            return false;
        return m_next ? m_next->Feed(m_out.data()) : true;
    }

    int m_inWidth;
    int m_width;
    int m_channels;
    QFile *m_file;
    Reducer *m_next;
    std::vector<quint32> m_sums;
    std::vector<uchar> m_out;
    int m_rows = 0;
};

} // namespace

struct TiffLevel
{
    int width = 0;
    int height = 0;
    QString file;
};

struct TiffPage
{
    tdir_t directory = 0;
    int width = 0;
    int height = 0;
    double dotsPerMmX = kDefaultDpi / 25.4;
    double dotsPerMmY = kDefaultDpi / 25.4;
    int channels = 4;          // 1 for grey and bilevel pages
    bool scanlines = false;    // rows come from libtiff's scanline reading
    bool whiteIsZero = false;
    int bitsPerSample = 8;
    int samples = 1;
    bool pyramidBuilt = false;
    std::vector<TiffLevel> levels;   // reduced levels 1, 2, ...
};

// One libtiff handle and its row decoding, for one worker.
class TiffSource
{
public:
    explicit TiffSource(const QString &path) : m_tiff(OpenTiff(path)) {}

    TIFF *Handle() const { return m_tiff.get(); }

    // Rows first..first+count-1 of the page, full width, as grey (one channel) or ARGB.
    QImage ReadRows(const TiffPage &page, int first, int count)
    {
        if (!SetPage(page))
            return QImage();
        QImage rows(page.width, count, FormatOf(page.channels));
        if (rows.isNull())
            return rows;
        return (page.scanlines ? Scanlines(page, first, &rows) : Rgba(page, first, &rows)) ? rows : QImage();
    }

    // The whole page as ARGB, for small pages only.
    QImage ReadWhole(const TiffPage &page)
    {
        if (!SetPage(page))
            return QImage();
        m_nextRow = -1;
        QImage image(page.width, page.height, QImage::Format_ARGB32);
        if (image.isNull())
            return image;
        std::unique_ptr<uint32_t[]> raster(new (std::nothrow) uint32_t[size_t(page.width) * size_t(page.height)]);
        if (!raster ||
            !TIFFReadRGBAImageOriented(m_tiff.get(), uint32_t(page.width), uint32_t(page.height), raster.get(),
                                       ORIENTATION_TOPLEFT, 0))
            return QImage();
        for (int y = 0; y < page.height; ++y) {
            QRgb *row = reinterpret_cast<QRgb *>(image.scanLine(y));
            const uint32_t *src = raster.get() + size_t(y) * size_t(page.width);
            for (int x = 0; x < page.width; ++x)
                row[x] = qRgba(int(TIFFGetR(src[x])), int(TIFFGetG(src[x])), int(TIFFGetB(src[x])), int(TIFFGetA(src[x])));
        }
        return image;
    }

private:
    bool SetPage(const TiffPage &page)
    {
        if (!m_tiff)
            return false;
        if (TIFFCurrentDirectory(m_tiff.get()) == page.directory)
            return true;
        m_nextRow = -1;
        return TIFFSetDirectory(m_tiff.get(), page.directory) != 0;
    }

    bool Scanlines(const TiffPage &page, int first, QImage *rows)
    {
        const tmsize_t size = TIFFScanlineSize(m_tiff.get());
        // The decoded row must hold what the conversion below reads of it.
        const qint64 needed = (qint64(page.width) * page.bitsPerSample * page.samples + 7) / 8;
        if (size <= 0 || size < needed)
            return false;
        std::vector<uchar> line(static_cast<size_t>(size));
        // Codecs cannot skip rows: a strip is decoded from its first row, unless the rows before the
        // wanted ones were just read.
        uint32_t rowsPerStrip = 0;
        TIFFGetFieldDefaulted(m_tiff.get(), TIFFTAG_ROWSPERSTRIP, &rowsPerStrip);
        if (rowsPerStrip == 0 || rowsPerStrip > uint32_t(page.height))
            rowsPerStrip = uint32_t(page.height);
        int row = (first / int(rowsPerStrip)) * int(rowsPerStrip);
        if (m_nextRow >= row && m_nextRow <= first)
            row = m_nextRow;
        m_nextRow = -1;
        for (; row < first; ++row) {
            if (TIFFReadScanline(m_tiff.get(), line.data(), uint32_t(row), 0) < 0)
                return false;
        }
        for (int y = 0; y < rows->height(); ++y) {
            if (TIFFReadScanline(m_tiff.get(), line.data(), uint32_t(first + y), 0) < 0)
                return false;
            uchar *out = rows->scanLine(y);
            if (page.channels == 1 && page.bitsPerSample == 1) {
                const uchar on = page.whiteIsZero ? 0 : 255;
                for (int x = 0; x < page.width; ++x)
                    out[x] = (line[size_t(x >> 3)] & (0x80 >> (x & 7))) ? on : uchar(255 - on);
            } else if (page.channels == 1) {
                for (int x = 0; x < page.width; ++x)
                    out[x] = page.whiteIsZero ? uchar(255 - line[size_t(x)]) : line[size_t(x)];
            } else {
                QRgb *argb = reinterpret_cast<QRgb *>(out);
                for (int x = 0; x < page.width; ++x) {
                    const uchar *p = line.data() + size_t(x) * size_t(page.samples);
                    argb[x] = qRgb(p[0], p[1], p[2]);
                }
            }
        }
        m_nextRow = first + rows->height();
        return true;
    }

    bool Rgba(const TiffPage &page, int first, QImage *rows)
    {
        char message[1024] = {0};
        TIFFRGBAImage image;
        if (!TIFFRGBAImageOK(m_tiff.get(), message) || !TIFFRGBAImageBegin(&image, m_tiff.get(), 0, message))
            return false;
        image.req_orientation = ORIENTATION_TOPLEFT;
        image.row_offset = first;
        image.col_offset = 0;
        std::unique_ptr<uint32_t[]> raster(new (std::nothrow) uint32_t[size_t(page.width) * size_t(rows->height())]);
        const bool read = raster && TIFFRGBAImageGet(&image, raster.get(), uint32_t(page.width), uint32_t(rows->height()));
        TIFFRGBAImageEnd(&image);
        if (!read)
            return false;
        for (int y = 0; y < rows->height(); ++y) {
            const uint32_t *src = raster.get() + size_t(y) * size_t(page.width);
            uchar *out = rows->scanLine(y);
            for (int x = 0; x < page.width; ++x) {
                if (page.channels == 1)
                    out[x] = uchar(TIFFGetR(src[x]));
                else
                    reinterpret_cast<QRgb *>(out)[x] =
                        qRgba(int(TIFFGetR(src[x])), int(TIFFGetG(src[x])), int(TIFFGetB(src[x])), int(TIFFGetA(src[x])));
            }
        }
        return true;
    }

    TiffHandle m_tiff;
    int m_nextRow = -1;   // the row the scanline decoder stands at, -1 when unknown
};

TiffBackend::TiffBackend(const QString &cacheFolder, qint64 memoryBytes)
    : m_cacheFolder(cacheFolder), m_memoryBytes(qMax(memoryBytes, qint64(64) << 20))
{
}

TiffBackend::~TiffBackend()
{
    for (const TiffPage &page : m_pages)
        for (const TiffLevel &level : page.levels)
            QFile::remove(level.file);
}

bool TiffBackend::Open(const QString &path, int workers, QString *error)
{
    TiffHandle tiff = OpenTiff(path);
    if (!tiff) {
        *error = QStringLiteral("cannot open the TIFF file");
        return false;
    }
    m_path = path;
    do {
        TiffPage page;
        page.directory = TIFFCurrentDirectory(tiff.get());
        uint32_t width = 0, height = 0;
        TIFFGetField(tiff.get(), TIFFTAG_IMAGEWIDTH, &width);
        TIFFGetField(tiff.get(), TIFFTAG_IMAGELENGTH, &height);
        if (width == 0 || height == 0) {
            *error = QStringLiteral("the TIFF file has no image");
            return false;
        }
        if (width > kMaxSide || height > kMaxSide || uint64_t(width) * height > kMaxPixels) {
            // Reported as the kit reports every allocation it cannot make.
            *error = QStringLiteral("Not enough memory!");
            return false;
        }
        page.width = int(width);
        page.height = int(height);
        float xres = 0.0f, yres = 0.0f;
        uint16_t unit = RESUNIT_INCH;
        TIFFGetField(tiff.get(), TIFFTAG_XRESOLUTION, &xres);
        TIFFGetField(tiff.get(), TIFFTAG_YRESOLUTION, &yres);
        TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_RESOLUTIONUNIT, &unit);
        const double dx = DotsPerMm(xres, unit), dy = DotsPerMm(yres, unit);
        if (dx > 0.0 && dy > 0.0) {
            page.dotsPerMmX = dx;
            page.dotsPerMmY = dy;
        }
        uint16_t bits = 1, samples = 1, photometric = PHOTOMETRIC_MINISWHITE, planar = PLANARCONFIG_CONTIG;
        TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_BITSPERSAMPLE, &bits);
        TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_SAMPLESPERPIXEL, &samples);
        TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_PLANARCONFIG, &planar);
        if (!TIFFGetField(tiff.get(), TIFFTAG_PHOTOMETRIC, &photometric))
            photometric = PHOTOMETRIC_MINISWHITE;
        page.bitsPerSample = bits;
        page.samples = samples;
        const bool grey = photometric == PHOTOMETRIC_MINISWHITE || photometric == PHOTOMETRIC_MINISBLACK;
        page.channels = grey && samples == 1 ? 1 : 4;
        page.whiteIsZero = photometric == PHOTOMETRIC_MINISWHITE;
        // Scanlines for the forms converted here; libtiff's own conversion for every other one.
        page.scanlines = !TIFFIsTiled(tiff.get()) && planar == PLANARCONFIG_CONTIG &&
                         ((page.channels == 1 && (bits == 1 || bits == 8)) ||
                          (photometric == PHOTOMETRIC_RGB && bits == 8 && (samples == 3 || samples == 4)));
        m_pages.push_back(page);
    } while (int(m_pages.size()) < kMaxPages && TIFFReadDirectory(tiff.get()));
    for (int i = 0; i < workers; ++i)
        m_sources.emplace_back(new TiffSource(path));
    return true;
}

int TiffBackend::PageCount() const
{
    return int(m_pages.size());
}

QSizeF TiffBackend::PageSizeMm(int page) const
{
    if (page < 1 || page > PageCount())
        return QSizeF();
    const TiffPage &p = m_pages.at(size_t(page - 1));
    return QSizeF(p.width / p.dotsPerMmX, p.height / p.dotsPerMmY);
}

QRectF TiffBackend::ContentBox(int page)
{
    return page >= 1 && page <= PageCount() ? QRectF(QPointF(0, 0), PageSizeMm(page)) : QRectF();
}

int TiffBackend::ImageCount(int page) const
{
    return page >= 1 && page <= PageCount() ? 1 : 0;
}

TiffSource *TiffBackend::Source(int worker)
{
    return worker >= 0 && worker < int(m_sources.size()) ? m_sources.at(size_t(worker)).get() : nullptr;
}

QImage TiffBackend::SmallPage(int worker, int page, QString *error)
{
    {
        QMutexLocker lock(&m_cacheMutex);
        const auto it = m_small.constFind(page);
        if (it != m_small.constEnd()) {
            m_smallOrder.removeOne(page);
            m_smallOrder.append(page);
            return *it;
        }
    }
    TiffSource *source = Source(worker);
    const QImage image = source ? source->ReadWhole(m_pages.at(size_t(page - 1))) : QImage();
    if (image.isNull()) {
        *error = QStringLiteral("cannot decode the TIFF file");
        return image;
    }
    QMutexLocker lock(&m_cacheMutex);
    if (!m_small.contains(page)) {
        m_small.insert(page, image);
        m_smallOrder.append(page);
        m_smallBytes += image.sizeInBytes();
        // Half the bound keeps decoded small pages; the rest is for the bands of large ones.
        while (m_smallBytes > m_memoryBytes / 2 && m_smallOrder.size() > 1) {
            const int oldest = m_smallOrder.takeFirst();
            m_smallBytes -= m_small.take(oldest).sizeInBytes();
        }
    }
    return image;
}

bool TiffBackend::EnsurePyramid(int page, const AbortCheck &abort)
{
    QMutexLocker lock(&m_pyramidMutex);
    TiffPage &p = m_pages.at(size_t(page - 1));
    if (p.pyramidBuilt)
        return true;
    std::vector<TiffLevel> levels;
    int w = p.width, h = p.height;
    while (qMax(w, h) > kSmallestLevelSide) {
        w = (w + 1) / 2;
        h = (h + 1) / 2;
        TiffLevel level;
        level.width = w;
        level.height = h;
        level.file = QDir(m_cacheFolder).filePath(QStringLiteral("tiff-%1-%2-%3.raw")
                                                      .arg(quintptr(this), 0, 16)
                                                      .arg(page)
                                                      .arg(levels.size() + 1));
        levels.push_back(level);
    }
    if (levels.empty()) {
        p.pyramidBuilt = true;
        return true;
    }
    std::vector<std::unique_ptr<QFile>> files;
    std::vector<std::unique_ptr<Reducer>> reducers(levels.size());
    for (const TiffLevel &level : levels) {
        files.emplace_back(new QFile(level.file));
        if (!files.back()->open(QIODevice::WriteOnly))
            return false;
    }
    for (size_t i = levels.size(); i-- > 0;) {
        const int inWidth = i == 0 ? p.width : levels.at(i - 1).width;
        reducers[i].reset(new Reducer(inWidth, p.channels, files.at(i).get(), i + 1 < levels.size() ? reducers[i + 1].get() : nullptr));
    }
    // One pass over the page in bands of bounded size, on a handle of its own.
    TiffSource source(m_path);
    const qint64 rowBytes = qint64(p.width) * p.channels;
    const int band = int(qBound(qint64(1), m_memoryBytes / 8 / rowBytes, qint64(p.height)));
    bool ok = true;
    for (int first = 0; ok && first < p.height; first += band) {
        if (abort && abort()) {
            ok = false;
            break;
        }
        const QImage rows = source.ReadRows(p, first, qMin(band, p.height - first));
        ok = !rows.isNull();
        for (int y = 0; ok && y < rows.height(); ++y)
            ok = reducers.front()->Feed(rows.constScanLine(y));
    }
    ok = ok && reducers.front()->Finish();
    for (auto &file : files)
        ok = file->flush() && ok;
    files.clear();
    if (!ok) {
        for (const TiffLevel &level : levels)
            QFile::remove(level.file);
        return false;
    }
    p.levels = levels;
    p.pyramidBuilt = true;
    return true;
}

QImage TiffBackend::ReadLevel(int worker, int page, int level, const QRect &area)
{
    const TiffPage &p = m_pages.at(size_t(page - 1));
    if (level == 0) {
        TiffSource *source = Source(worker);
        const QImage rows = source ? source->ReadRows(p, area.y(), area.height()) : QImage();
        return rows.isNull() ? rows : rows.copy(area.x(), 0, area.width(), area.height());
    }
    const TiffLevel *l;
    {
        QMutexLocker lock(&m_pyramidMutex);
        l = &p.levels.at(size_t(level - 1));
    }
    QFile file(l->file);
    QImage image(area.size(), FormatOf(p.channels));
    if (image.isNull() || !file.open(QIODevice::ReadOnly))
        return QImage();
    const qint64 bytes = qint64(area.width()) * p.channels;
    for (int y = 0; y < area.height(); ++y) {
        const qint64 at = (qint64(area.y() + y) * l->width + area.x()) * p.channels;
        if (!file.seek(at) || file.read(reinterpret_cast<char *>(image.scanLine(y)), bytes) != bytes)
            return QImage();
    }
    return image;
}

RenderResult TiffBackend::Render(int worker, const RenderRequest &request)
{
    RenderResult result;
    if (request.page < 1 || request.page > PageCount())
        return result;
    const TiffPage &p = m_pages.at(size_t(request.page - 1));
    const QSizeF mm = PageSizeMm(request.page);
    const QSizeF full(mm.width() * request.pixelsPerMmX, mm.height() * request.pixelsPerMmY);
    QImage out;
    if (!BeginCanvas(request, mm, request.background, &result, &out))
        return result;
    QPainter painter(&out);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, request.antialiasing);
    painter.translate(-result.pixels.x(), -result.pixels.y());
    try {
        if (qint64(p.width) * p.height <= kWholePagePixels) {
            QString error;
            const QImage image = SmallPage(worker, request.page, &error);
            if (image.isNull())
                return RenderResult();
            painter.drawImage(QRectF(QPointF(0, 0), full), image);
        } else {
            // Output pixels per page pixel; levels are chosen while they keep at least that resolution.
            const double sx = full.width() / p.width, sy = full.height() / p.height;
            const double finest = qMin(sx, sy);
            int level = 0;
            while (finest * (2 << level) <= 1.0 && level < 30)
                ++level;
            if (level > 0 && !EnsurePyramid(request.page, request.abort))
                return RenderResult();
            {
                QMutexLocker lock(&m_pyramidMutex);
                level = qMin(level, int(p.levels.size()));
            }
            const int levelWidth = level == 0 ? p.width : p.levels.at(size_t(level - 1)).width;
            const int levelHeight = level == 0 ? p.height : p.levels.at(size_t(level - 1)).height;
            const double lx = full.width() / levelWidth, ly = full.height() / levelHeight;
            const QRect levelRect(0, 0, levelWidth, levelHeight);
            // Bands of level rows, each full-width band bounded by an eighth of the memory bound.
            const qint64 rowBytes = qint64(levelWidth) * 4;
            const int bandRows = int(qBound(qint64(1), m_memoryBytes / 8 / rowBytes, qint64(levelHeight)));
            const int firstRow = qMax(0, int(std::floor(result.pixels.top() / ly)) - 1);
            const int lastRow = qMin(levelHeight - 1, int(std::ceil((result.pixels.bottom() + 1) / ly)) + 1);
            const int left = qMax(0, int(std::floor(result.pixels.left() / lx)) - 1);
            const int right = qMin(levelWidth - 1, int(std::ceil((result.pixels.right() + 1) / lx)) + 1);
            for (int row = firstRow; row <= lastRow; row += bandRows) {
                if (request.abort && request.abort())
                    return RenderResult();
                const QRect area = QRect(left, row, right - left + 1, qMin(bandRows, lastRow - row + 1)).intersected(levelRect);
                const QImage piece = ReadLevel(worker, request.page, level, area);
                if (piece.isNull())
                    return RenderResult();
                painter.drawImage(QRectF(area.x() * lx, area.y() * ly, area.width() * lx, area.height() * ly), piece);
            }
        }
    } catch (const std::bad_alloc &) {
        result.outOfMemory = true;
        return result;
    }
    painter.end();
    result.image = out.convertToFormat(QImage::Format_ARGB32);
    return result;
}

} // namespace Zedodi
