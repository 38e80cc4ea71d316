#include "plotbackend.h"

#include "dozmessagelogger.h"

#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <cmath>
#include <new>

namespace Zedodi {

namespace {

// Hatch lines of one fill beyond this count are spread wider: a damaged spacing must not take minutes.
const int kMaxHatchLines = 4000;

QRectF Grown(const QRectF &r, double by)
{
    return r.adjusted(-by, -by, by, by);
}

QPen PenFor(const PlotStrokeGroup &group, double pixelsPerMm)
{
    // Widths stay in millimetres at every zoom, but a line never gets thinner than one pixel. Lines of
    // about a pixel are drawn with a cosmetic pen, whose lengths count in pixels: far faster on a
    // whole plan at a small scale.
    const double minimum = 1.0 / pixelsPerMm;
    const double width = qMax(group.widthMm, minimum);
    const bool thin = width * pixelsPerMm < 1.5;
    QPen pen(group.colour, thin ? 1.0 : width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    pen.setCosmetic(thin);
    const double unit = thin ? 1.0 / pixelsPerMm : width;   // millimetres of one dash unit
    if (group.lineType > 0 && group.lineType <= 8) {
        static const QVector<QVector<double>> table = {
            {0, 100}, {50, 50}, {70, 30}, {80, 10, 0, 10}, {70, 10, 10, 10},
            {50, 10, 10, 10, 10, 10}, {70, 10, 0, 10, 0, 10}, {50, 10, 0, 10, 10, 10, 0, 10}};
        QVector<qreal> dashes;
        for (const double percent : table.at(group.lineType - 1)) {
            // Qt counts dashes in pen widths; a dot of length 0 stays a dot thanks to the round cap.
            dashes << qMax(percent / 100.0 * group.patternMm / unit, 0.001);
        }
        pen.setCapStyle(Qt::FlatCap);
        pen.setDashPattern(dashes);
        if (table.at(group.lineType - 1).contains(0))
            pen.setCapStyle(Qt::RoundCap);
    }
    return pen;
}

void DrawHatch(QPainter *painter, const PlotFill &fill, const QPainterPath &outline, double angle, double pixelsPerMm)
{
    const QRectF b = fill.bounds;
    const double reach = std::hypot(b.width(), b.height()) / 2.0 + fill.spacingMm;
    double spacing = qMax(fill.spacingMm, 1.0 / pixelsPerMm);
    if (2.0 * reach / spacing > kMaxHatchLines)
        spacing = 2.0 * reach / kMaxHatchLines;
    const QPointF centre = b.center();
    const double a = qDegreesToRadians(angle);
    const QPointF along(std::cos(a), std::sin(a));
    const QPointF across(-along.y(), along.x());
    painter->save();
    painter->setClipPath(outline, Qt::IntersectClip);
    painter->setPen(QPen(fill.colour, qMax(fill.lineWidthMm, 1.0 / pixelsPerMm)));
    // The lines run through the middle of the filled area.
    const int count = int(std::ceil(reach / spacing));
    for (int k = -count; k <= count; ++k) {
        const QPointF base = centre + across * (k * spacing);
        painter->drawLine(base - along * reach, base + along * reach);
    }
    painter->restore();
}

} // namespace

bool PlotBackend::Open(const QString &path, int, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    if (file.size() > kMaxFileBytes) {
        *error = QStringLiteral("Not enough memory!");
        return false;
    }
    try {
        m_document = PlotInterpreter::Read(file.readAll());
    } catch (const std::bad_alloc &) {
        *error = QStringLiteral("Not enough memory!");
        return false;
    }
    if (m_document.pages.isEmpty()) {
        *error = QStringLiteral("the plot file draws nothing");
        return false;
    }
    // What was left out goes to the message log, so that a plan that looks incomplete can be explained.
    QStringList notes;
    if (m_document.skippedCommands > 0)
        notes << QStringLiteral("%1 commands skipped").arg(m_document.skippedCommands);
    if (m_document.skippedRaster > 0)
        notes << QStringLiteral("%1 PCL raster blocks not drawn").arg(m_document.skippedRaster);
    if (m_document.truncated)
        notes << QStringLiteral("the data ends inside a command");
    if (m_document.limited)
        notes << QStringLiteral("drawing cut short at the size bound");
    if (!notes.isEmpty())
        DozAddTraceMessage(QStringLiteral("Plot %1: %2").arg(QFileInfo(path).fileName(), notes.join(QStringLiteral(", "))));
    return true;
}

const PlotPage *PlotBackend::Page(int page) const
{
    return page >= 1 && page <= m_document.pages.size() ? &m_document.pages.at(page - 1) : nullptr;
}

QSizeF PlotBackend::PageSizeMm(int page) const
{
    const PlotPage *p = Page(page);
    return p ? p->media : QSizeF();
}

QRectF PlotBackend::ContentBox(int page)
{
    const PlotPage *p = Page(page);
    return p ? p->content : QRectF();
}

QVector<PageChar> PlotBackend::PageText(int page, const AbortCheck &abort)
{
    QVector<PageChar> chars;
    const PlotPage *p = Page(page);
    if (!p)
        return chars;
    for (const PlotLabel &label : p->labels) {
        if (abort && abort())
            return QVector<PageChar>();
        for (int i = 0; i < label.text.size(); ++i) {
            const QChar ch = label.text.at(i);
            if (ch.isSpace()) {
                if (!chars.isEmpty() && !chars.last().lineEnd)
                    chars.last().spaceAfter = true;
                continue;
            }
            PageChar pc;
            pc.ch = ch;
            const QRectF box = label.CharBox(i);
            pc.box = QRectF(box.left(), box.top(), box.width(), box.height());
            pc.lineEnd = label.lineEnds.at(i);
            chars << pc;
        }
        // A label's last character ends its line even when spaces follow it.
        if (!chars.isEmpty())
            chars.last().lineEnd = true;
    }
    return chars;
}

void PlotBackend::Draw(const PlotPage &page, QPainter *painter, const QRectF &visible, double pixelsPerMm)
{
    for (const PlotFill &fill : page.fills) {
        if (!fill.bounds.intersects(visible) && !fill.bounds.contains(visible.center()))
            continue;
        QPainterPath outline;
        outline.setFillRule(fill.evenOdd ? Qt::OddEvenFill : Qt::WindingFill);
        for (const QPolygonF &ring : fill.rings)
            outline.addPolygon(ring);
        outline.closeSubpath();
        if (fill.hatch == 0) {
            painter->fillPath(outline, fill.colour);
            continue;
        }
        DrawHatch(painter, fill, outline, fill.angle, pixelsPerMm);
        if (fill.hatch == 2)
            DrawHatch(painter, fill, outline, fill.angle + 90.0, pixelsPerMm);
    }
    painter->setBrush(Qt::NoBrush);
    for (const PlotStrokeGroup &group : page.strokes) {
        const QPen pen = PenFor(group, pixelsPerMm);
        painter->setPen(pen);
        const QRectF reach = Grown(visible, pen.widthF());
        for (const PlotStrokeChunk &chunk : group.chunks) {
            if (!Grown(chunk.bounds, 1e-9).intersects(reach))
                continue;
            for (const QPolygonF &line : chunk.lines) {
                if (group.lineType < 0) {
                    painter->drawPoints(line);
                } else {
                    painter->drawPolyline(line);
                }
            }
        }
    }
    if (page.labels.isEmpty())
        return;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(100);
    const QFontMetricsF metrics(font);
    const double cap = qMax(metrics.capHeight(), 1.0);
    const double wide = qMax(metrics.horizontalAdvance(QLatin1Char('M')), 1.0);
    painter->setFont(font);
    for (const PlotLabel &label : page.labels) {
        if (!label.bounds.intersects(visible))
            continue;
        painter->setPen(label.colour);
        const double angle = qRadiansToDegrees(std::atan2(label.run.y(), label.run.x()));
        for (int i = 0; i < label.text.size(); ++i) {
            if (label.text.at(i).isSpace() || !label.CharBox(i).intersects(visible))
                continue;
            painter->save();
            painter->translate(label.origins.at(i));
            painter->rotate(angle);
            // Page units are y up; glyphs are drawn y down.
            painter->scale(label.widthMm / wide, -label.heightMm / cap);
            painter->drawText(QPointF(0, 0), QString(label.text.at(i)));
            painter->restore();
        }
    }
}

RenderResult PlotBackend::Render(int, const RenderRequest &request)
{
    RenderResult result;
    const PlotPage *page = Page(request.page);
    if (!page)
        return result;
    QImage image;
    if (!BeginCanvas(request, page->media, 0xffffffffu, &result, &image))
        return result;
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, request.antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing, request.antialiasing);
        // Page millimetres (y up) to the pixels of this piece.
        QTransform toPixels;
        toPixels.translate(-result.pixels.x(), page->media.height() * request.pixelsPerMmY - result.pixels.y());
        toPixels.scale(request.pixelsPerMmX, -request.pixelsPerMmY);
        painter.setTransform(toPixels);
        const QRectF visible = toPixels.inverted().mapRect(QRectF(QPointF(0, 0), QSizeF(image.size())));
        try {
            Draw(*page, &painter, visible, qMin(request.pixelsPerMmX, request.pixelsPerMmY));
        } catch (const std::bad_alloc &) {
            result.outOfMemory = true;
            return result;
        }
    }
    result.image = image.convertToFormat(QImage::Format_ARGB32);
    return result;
}

bool PlotBackend::SnapPoint(int page, const QPointF &at, double radiusMm, QPointF *snapped)
{
    const PlotPage *p = Page(page);
    if (!p)
        return false;
    *snapped = at;
    double best = radiusMm * radiusMm;
    const QRectF reach(at.x() - radiusMm, at.y() - radiusMm, 2 * radiusMm, 2 * radiusMm);
    for (const PlotStrokeGroup &group : p->strokes) {
        for (const PlotStrokeChunk &chunk : group.chunks) {
            if (!Grown(chunk.bounds, 1e-9).intersects(reach))
                continue;
            for (const QPolygonF &line : chunk.lines) {
                for (const QPointF &v : line) {
                    const QPointF d = v - at;
                    const double distance = d.x() * d.x() + d.y() * d.y();
                    if (distance <= best) {
                        best = distance;
                        *snapped = v;
                    }
                }
            }
        }
    }
    return true;
}

} // namespace Zedodi
