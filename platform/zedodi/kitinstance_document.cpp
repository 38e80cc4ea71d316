#include "kitinstance.h"

#include "documentbackend.h"
#include "pagetextformatter.h"

#include <QFileInfo>
#include <QStringList>
#include <QtMath>

namespace Zedodi {

namespace {

// The snap point is searched on a coarse render of a small square around the point.
const double kSnapDpi = 100.0;
const double kSnapRadiusMm = 3.0;
const int kDarkLevel = 128;

QString IsoDate(const QDateTime &date)
{
    return date.isValid() ? date.toString(Qt::ISODate) : QString();
}

QString InfoText(const DocumentProperties &p, int pages, qint64 fileSize)
{
    QStringList lines;
    lines << QStringLiteral("Title: ") + p.title << QStringLiteral("Author: ") + p.author
          << QStringLiteral("Subject: ") + p.subject << QStringLiteral("Keywords: ") + p.keywords
          << QStringLiteral("Creator: ") + p.creator << QStringLiteral("Producer: ") + p.producer
          << QStringLiteral("Created: ") + IsoDate(p.created) << QStringLiteral("Modified: ") + IsoDate(p.modified)
          << QStringLiteral("Pages: %1").arg(pages) << QStringLiteral("File size: %1").arg(fileSize);
    for (const OutlineEntry &e : p.outline) {
        // Titles are one line each; a line break inside one would start a false entry.
        QString title = e.title;
        title.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
        lines << QStringLiteral("Bookmark: %1 %2 0 %3 0 0 %4 0 0 0 %5")
                     .arg(e.id)
                     .arg(e.parent)
                     .arg(e.page)
                     .arg(e.y, 0, 'f', 3)
                     .arg(title);
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

GeometryParams KitInstance::PlainParams(int page, double dpi) const
{
    GeometryParams p;
    p.dpiX = dpi;
    p.dpiY = dpi;
    p.anchorPage = page;
    p.ownMedia = m_media;
    p.media = m_media;
    p.offsets.resize(m_media.size());
    return p;
}

int KitInstance::SetLayerVisibility(int page, int layer, bool visible)
{
    bool refused = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!HasDocument() || !ValidPage(page))
            return -1;
        refused = !ReadLayers();
        if (!refused) {
            if (layer < 1 || layer > m_layerLines.size() || !m_backend->SetLayerVisible(layer, visible))
                return -1;
            // The layer line keeps its fields; only the visible flag changes.
            QStringList fields = m_layerLines.at(layer - 1).split(QLatin1Char(' '));
            if (fields.size() > 2)
                fields[2] = visible ? QStringLiteral("1") : QStringLiteral("0");
            m_layerLines[layer - 1] = fields.join(QLatin1Char(' '));
            for (auto &entry : m_windows)
                MoveGeneration(entry.second);
        }
    }
    if (refused) {
        ReportError(0, 4, "the layers of the document cannot be read");
        return -1;
    }
    return 0;
}

int KitInstance::GetDocumentInfo(int *len, VAD_WCHAR *buffer)
{
    DocumentBackend *backend;
    int pages = 0;
    QString path;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!HasDocument() || !len)
            return -1;
        backend = m_backend.get();
        pages = m_media.size();
        path = m_path;
    }
    return WriteWide(InfoText(backend->Properties(), pages, QFileInfo(path).size()), len, buffer);
}

int KitInstance::GetSnapPoint(int window, double *sx, double *sy, double x, double y)
{
    std::unique_ptr<PageGeometry> geometry;
    int page = 1;
    DocumentBackend *backend;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!HasDocument() || !Window(window) || !sx || !sy || m_closing)
            return -1;
        page = m_anchorPage;
        geometry.reset(new PageGeometry(PlainParams(page, kSnapDpi)));
        backend = m_backend.get();
    }
    *sx = x;
    *sy = y;
    QPointF vertex;
    if (backend->SnapPoint(page, QPointF(x, y), kSnapRadiusMm, &vertex)) {
        *sx = vertex.x();
        *sy = vertex.y();
        return 0;
    }
    const QPoint centre = geometry->PageToDevice(page, QPointF(x, y));
    const int radius = qCeil(kSnapRadiusMm * kSnapDpi / 25.4);
    const QRect area = QRect(centre - QPoint(radius, radius), centre + QPoint(radius, radius))
                           .intersected(geometry->ContentRect(page));
    if (area.isEmpty())
        return 0;
    if (!BeginCallerRender())
        return -1;
    bool outOfMemory = false;
    const std::vector<RenderedPiece> pieces =
        RenderRegion(*geometry, page, area, false, 0xffffffffu, [this] { return bool(m_closing); }, &outOfMemory);
    EndCallerRender();
    qint64 best = -1;
    QPoint found;
    for (const RenderedPiece &piece : pieces) {
        for (int row = 0; row < piece.image.height(); ++row) {
            const QRgb *line = reinterpret_cast<const QRgb *>(piece.image.constScanLine(row));
            for (int col = 0; col < piece.image.width(); ++col) {
                if (qGray(line[col]) >= kDarkLevel)
                    continue;
                const QPoint at = piece.device.topLeft() + QPoint(col, row);
                const QPoint d = at - centre;
                const qint64 distance = qint64(d.x()) * d.x() + qint64(d.y()) * d.y();
                if (distance <= qint64(radius) * radius && (best < 0 || distance < best)) {
                    best = distance;
                    found = at;
                }
            }
        }
    }
    if (best >= 0) {
        const QPointF snapped = geometry->DeviceToPage(page, QPointF(found) + QPointF(0.5, 0.5));
        *sx = snapped.x();
        *sy = snapped.y();
    }
    return 0;
}

int KitInstance::PlotRotation(int *rotated, int *angle)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!HasDocument() || !m_backend->IsPlot() || !rotated || !angle)
        return -1;
    // The plot's own rotation is drawn already.
    *rotated = 0;
    *angle = 0;
    return 0;
}

int KitInstance::SetMediaEx(int page, const VAD_MEDIA *media)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!media || !ValidPage(page) || !(media->width > 0.0) || !(media->height > 0.0))
        return -1;
    for (auto &entry : m_windows) {
        entry.second.mediaOverride.insert(page, QSizeF(media->width, media->height));
        MoveGeneration(entry.second);
    }
    return 0;
}

int KitInstance::ShiftPageContent(int page, double x, double y)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!ValidPage(page))
        return -1;
    for (auto &entry : m_windows) {
        entry.second.contentOffset.insert(page, QPointF(x, y));
        MoveGeneration(entry.second);
    }
    return 0;
}

int KitInstance::SetRenderingHint(int, int hint)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_renderingHint = hint;
    return 0;
}

} // namespace Zedodi
