#include "kitinstance.h"

#include "rasterwriter.h"

#include <QFileInfo>
#include <QPagedPaintDevice>
#include <QPainter>

namespace Zedodi {

namespace {

// Rows rendered at a time: bounded memory whatever the page and resolution (4 bytes per pixel).
const qint64 kBandBytes = qint64(64) << 20;
const double kMaxRasterDpi = 2400.0;
// Rows handed to a printer's painter at a time.
const int kStripRows = 256;

int BandRows(int width)
{
    return int(qBound(qint64(16), kBandBytes / (qint64(qMax(1, width)) * 4), qint64(4096)));
}

// The device rectangle of a page area given by two corners in page millimetres.
QRect AreaOnDevice(const PageGeometry &geometry, int page, const QRectF &areaMm)
{
    const QRectF a = areaMm.normalized();
    const QPoint topLeft = geometry.PageToDevice(page, QPointF(a.left(), a.bottom()));
    const QPoint bottomRight = geometry.PageToDevice(page, QPointF(a.right(), a.top()));
    return QRect(topLeft, bottomRight - QPoint(1, 1)).normalized().intersected(geometry.ContentRect(page));
}

} // namespace

bool KitInstance::IdTaken(int id) const
{
    return m_windows.count(id) || m_printers.count(id);
}

int KitInstance::CreatePrinter(int printer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_closing || IdTaken(printer))
        return -1;
    m_printers[printer] = std::make_shared<std::atomic<bool>>(false);
    return 0;
}

int KitInstance::RemovePrinter(int printer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_printers.find(printer);
    if (it == m_printers.end())
        return -1;
    *it->second = true;
    m_printers.erase(it);
    return 0;
}

int KitInstance::CancelPrinting(int printer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_printers.find(printer);
    if (it == m_printers.end())
        return -1;
    *it->second = true;
    return 0;
}

bool KitInstance::RenderBands(const PageGeometry &geometry, int page, const QRect &device,
                              const std::function<bool()> &cancelled,
                              const std::function<bool(const QImage &, const QRect &)> &sink)
{
    if (!BeginCallerRender())
        return false;
    struct End
    {
        KitInstance *instance;
        ~End() { instance->EndCallerRender(); }
    } end{this};
    const int rows = BandRows(device.width());
    for (int top = device.top(); top <= device.bottom(); top += rows) {
        if (cancelled())
            return false;
        const QRect band(device.left(), top, device.width(), qMin(rows, device.bottom() + 1 - top));
        bool outOfMemory = false;
        const std::vector<RenderedPiece> pieces =
            RenderRegion(geometry, page, band, true, 0xffffffffu, cancelled, &outOfMemory);
        if (cancelled())
            return false;
        QImage image(band.size(), QImage::Format_RGB32);
        if (outOfMemory || image.isNull()) {
            ReportError(0, 2, "Not enough memory!");
            return false;
        }
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            for (const RenderedPiece &piece : pieces)
                painter.drawImage(piece.device.topLeft() - band.topLeft(), piece.image);
        }
        if (!sink(image, band))
            return false;
    }
    return true;
}

int KitInstance::PrintRect(int printer, intptr_t dc, const QRectF &source, const QRectF &target)
{
    auto *painter = reinterpret_cast<QPainter *>(dc);
    if (!painter || !painter->isActive() || !painter->device())
        return -1;
    QPaintDevice *device = painter->device();
    const double dpiX = device->logicalDpiX();
    const double dpiY = device->logicalDpiY();
    // Paper millimetres from the lower-left corner to the painter's pixels.
    double paperHeight = device->height();
    QPointF origin;
    if (auto *paged = dynamic_cast<QPagedPaintDevice *>(device)) {
        const QPageLayout layout = paged->pageLayout();
        paperHeight = layout.fullRectPixels(qRound(dpiY)).height();
        if (layout.mode() != QPageLayout::FullPageMode)
            origin = layout.paintRectPixels(qRound(dpiX)).topLeft();
    }
    const QRectF t = target.normalized();
    const QRectF targetPixels(QPointF(t.left() * dpiX / 25.4, paperHeight - t.bottom() * dpiY / 25.4) - origin,
                              QPointF(t.right() * dpiX / 25.4, paperHeight - t.top() * dpiY / 25.4) - origin);
    const QRectF s = source.normalized();
    if (s.width() <= 0.0 || s.height() <= 0.0 || targetPixels.width() < 1.0 || targetPixels.height() < 1.0)
        return -1;

    std::shared_ptr<std::atomic<bool>> cancel;
    std::unique_ptr<PageGeometry> geometry;
    int page = 1;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_printers.find(printer);
        if (it == m_printers.end() || !HasDocument() || m_closing)
            return -1;
        cancel = it->second;
        *cancel = false;
        page = m_anchorPage;
        // One rendered pixel per printer pixel of the target.
        GeometryParams params = PlainParams(page, targetPixels.width() / s.width() * 25.4);
        params.dpiY = targetPixels.height() / s.height() * 25.4;
        geometry.reset(new PageGeometry(params));
    }
    const QRect area = AreaOnDevice(*geometry, page, s);
    if (area.isEmpty())
        return 0;
    const QPoint areaOrigin = geometry->PageToDevice(page, QPointF(s.left(), s.bottom()));
    const double scaleX = targetPixels.width() / (s.width() * geometry->PixelsPerMmX());
    const double scaleY = targetPixels.height() / (s.height() * geometry->PixelsPerMmY());
    painter->save();
    painter->resetTransform();
    const bool done = RenderBands(
        *geometry, page, area, [this, cancel] { return m_closing || *cancel; },
        [&](const QImage &band, const QRect &rect) {
            // A printer's engine may compress each image for long; strips keep a cancel prompt.
            for (int row = 0; row < band.height(); row += kStripRows) {
                if (m_closing || *cancel)
                    return false;
                const QRect strip(0, row, band.width(), qMin(kStripRows, band.height() - row));
                const QPointF at = targetPixels.topLeft()
                                   + QPointF((rect.left() - areaOrigin.x()) * scaleX,
                                             (rect.top() + row - areaOrigin.y()) * scaleY);
                painter->drawImage(QRectF(at, QSizeF(strip.width() * scaleX, strip.height() * scaleY)), band, strip);
            }
            return true;
        });
    painter->restore();
    return done ? 0 : -1;
}

int KitInstance::CreateWriter(int writer, const QString &path, VAD_DOCTYPE type)
{
    if (type != VAD_DOC_TIF && type != VAD_DOC_PNG && type != VAD_DOC_JPG)
        return -1;
    if (!QFileInfo(QFileInfo(path).absolutePath()).isDir())
        return -1;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_closing || m_writers.count(writer))
        return -1;
    OutputWriter &entry = m_writers[writer];
    entry.path = path;
    entry.type = type;
    entry.cancel = std::make_shared<std::atomic<bool>>(false);
    return 0;
}

int KitInstance::RemoveWriter(int writer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_writers.find(writer);
    if (it == m_writers.end())
        return -1;
    *it->second.cancel = true;
    m_writers.erase(it);
    return 0;
}

int KitInstance::CancelWriting(int writer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_writers.find(writer);
    if (it == m_writers.end())
        return -1;
    *it->second.cancel = true;
    return 0;
}

int KitInstance::WritePageRaster(int writer, int page, double dpi, const QRectF &areaMm)
{
    if (!(dpi > 0.0) || dpi > kMaxRasterDpi)
        return -1;
    std::shared_ptr<std::atomic<bool>> cancel;
    std::unique_ptr<PageGeometry> geometry;
    std::unique_ptr<RasterWriter> output;
    QRectF area = areaMm.normalized();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_writers.find(writer);
        if (it == m_writers.end() || !HasDocument() || !ValidPage(page) || m_closing)
            return -1;
        cancel = it->second.cancel;
        *cancel = false;
        output = RasterWriter::Create(it->second.type, it->second.path);
        geometry.reset(new PageGeometry(PlainParams(page, dpi)));
        // An empty area stands for the whole page.
        if (area.width() <= 0.0 || area.height() <= 0.0)
            area = QRectF(QPointF(0, 0), m_media.at(page - 1));
    }
    const QRect device = AreaOnDevice(*geometry, page, area);
    if (!output || device.isEmpty())
        return -1;
    if (!output->Begin(device.size(), dpi)) {
        ReportError(0, 5, output->ErrorText().toLatin1());
        return -1;
    }
    const bool written = RenderBands(*geometry, page, device, [this, cancel] { return m_closing || *cancel; },
                                     [&output](const QImage &band, const QRect &) { return output->WriteBand(band); });
    if (!written || !output->Finish()) {
        if (!output->ErrorText().isEmpty())
            ReportError(0, 5, output->ErrorText().toLatin1());
        return -1;
    }
    return 0;
}

} // namespace Zedodi
