#include "textselection.h"

#include "pagegeometry.h"

#include <QPainter>

#include <limits>

namespace Zedodi {

namespace {

double DistanceTo(const QRectF &box, const QPointF &point)
{
    const QRectF b = box.normalized();
    const double dx = qMax(qMax(b.left() - point.x(), 0.0), point.x() - b.right());
    const double dy = qMax(qMax(b.top() - point.y(), 0.0), point.y() - b.bottom());
    return dx * dx + dy * dy;
}

int Nearest(const QVector<PageChar> &chars, const QPointF &point)
{
    int best = -1;
    double bestDistance = std::numeric_limits<double>::max();
    for (int i = 0; i < chars.size(); ++i) {
        if (chars.at(i).ch.isSpace())
            continue;
        const double distance = DistanceTo(chars.at(i).box, point);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

QRect DeviceBox(const PageGeometry &geometry, int page, const QRectF &box)
{
    const QRectF b = box.normalized();
    const QPoint a = geometry.PageToDevice(page, b.topLeft());
    const QPoint c = geometry.PageToDevice(page, b.bottomRight());
    return QRect(a, c).normalized();
}

} // namespace

QVector<PageChar> SelectChars(const QVector<PageChar> &chars, const QPointF &first, const QPointF &second, int mode)
{
    QVector<PageChar> selected;
    if (mode == SelectReadingOrder) {
        int from = Nearest(chars, first);
        int to = Nearest(chars, second);
        if (from < 0 || to < 0)
            return selected;
        if (from > to)
            std::swap(from, to);
        return chars.mid(from, to - from + 1);
    }
    const QRectF area = QRectF(first, second).normalized();
    for (const PageChar &c : chars) {
        if (area.contains(c.box.normalized().center()))
            selected.append(c);
    }
    return selected;
}

QRect SelectionBounds(const WindowSelections &selections, const PageGeometry &geometry)
{
    QRect bounds;
    for (auto it = selections.constBegin(); it != selections.constEnd(); ++it) {
        if (it.key() < 1 || it.key() > geometry.PageCount())
            continue;
        for (const PageChar &c : it.value().chars) {
            if (!c.ch.isSpace())
                bounds |= DeviceBox(geometry, it.key(), c.box);
        }
    }
    return bounds;
}

QImage DrawSelectionOverlay(const WindowSelections &selections, const PageGeometry &geometry, const QRect &tileRect)
{
    QImage overlay(tileRect.size(), QImage::Format_ARGB32);
    if (overlay.isNull())
        return overlay;
    overlay.fill(0);
    QPainter painter(&overlay);
    painter.translate(-tileRect.topLeft());
    // The colours are the caller's exact pixels, not blended over the transparent ground.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (auto it = selections.constBegin(); it != selections.constEnd(); ++it) {
        if (it.key() < 1 || it.key() > geometry.PageCount())
            continue;
        const QColor fill = QColor::fromRgba(it.value().fill);
        const QColor outline = QColor::fromRgba(it.value().outline);
        for (const PageChar &c : it.value().chars) {
            if (c.ch.isSpace())
                continue;
            const QRect box = DeviceBox(geometry, it.key(), c.box);
            if (!box.intersects(tileRect))
                continue;
            painter.fillRect(box, fill);
            painter.setPen(outline);
            painter.drawRect(box.adjusted(0, 0, -1, -1));
        }
    }
    return overlay;
}

} // namespace Zedodi
