// Region, clip, path-editing and multi-part drawing records of the metafile device.
#include "emfdevicecontext.h"

#include "emfread.h"
#include "emfrecordtypes.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPathStroker>
#include <QRegion>

#include <cmath>
#include <cstring>

namespace {
using namespace EmfRecordType;
using EmfRead::inside;
using EmfRead::pointAt;

enum ClipMode { ClipAnd = 1, ClipOr = 2, ClipXor = 3, ClipDiff = 4, ClipCopy = 5 };

// Region data (a header and its rectangles, right and bottom exclusive) of cb bytes at offset.
bool regionAt(const char *r, qint64 size, qint64 offset, qint64 cb, QRegion *out)
{
    if (cb < 32 || !inside(offset, cb, size))
        return false;
    const qint64 count = EmfLe::U32(r + offset + 8);
    if (count > (cb - 32) / 16)
        return false;
    // Coordinates are held well inside the int range, so moving and framing regions cannot overflow.
    const qint32 limit = 1 << 28;
    auto at = [&](const char *p) { return qBound(-limit, EmfLe::I32(p), limit); };
    QVector<QRect> rects;
    rects.reserve(int(count));
    for (qint64 i = 0; i < count; ++i) {
        const char *p = r + offset + 32 + 16 * i;
        const QRect rect(QPoint(at(p), at(p + 4)), QPoint(at(p + 8), at(p + 12)));
        if (rect.left() < rect.right() && rect.top() < rect.bottom())
            rects.append(rect.adjusted(0, 0, -1, -1));
    }
    out->setRects(rects.constData(), rects.size());
    return true;
}
} // namespace

void EmfDeviceContext::CombineClip(const QPainterPath &path, quint32 mode)
{
    QPainterPath combined = path;
    if (mode == ClipOr || mode == ClipXor || mode == ClipDiff) {
        QPainterPath current;
        if (m_painter->hasClipping()) {
            current = m_painter->clipPath();
        } else {
            // No clip is the whole device.
            const QPaintDevice *device = m_painter->device();
            current.addRect(m_painter->transform().inverted().mapRect(QRectF(0, 0, device->width(), device->height())));
        }
        if (mode == ClipOr)
            combined = current.united(path);
        else if (mode == ClipXor)
            combined = current.united(path).subtracted(current.intersected(path));
        else
            combined = current.subtracted(path);
    } else if (mode == ClipAnd) {
        m_painter->setClipPath(path, Qt::IntersectClip);
        return;
    } else if (mode != ClipCopy) {
        return;
    }
    // The clip the page was painted with still bounds it.
    if (m_hadClip) {
        m_painter->setTransform(QTransform());
        m_painter->setClipPath(m_baseClip);
        ApplyTransform();
        m_painter->setClipPath(combined, Qt::IntersectClip);
    } else {
        m_painter->setClipPath(combined);
    }
}

bool EmfDeviceContext::ClipRegion(const char *r, qint64 size)
{
    if (size < 16)
        return false;
    const qint64 cb = EmfLe::U32(r + 8);
    const quint32 mode = EmfLe::U32(r + 12);
    if (mode < ClipAnd || mode > ClipCopy)
        return false;
    if (mode == ClipCopy && cb == 0) {
        m_painter->setTransform(QTransform());
        if (m_hadClip)
            m_painter->setClipPath(m_baseClip);
        else
            m_painter->setClipping(false);
        ApplyTransform();
        return true;
    }
    QRegion region;
    if (!regionAt(r, size, 16, cb, &region))
        return false;
    // Region rectangles are in reference-device pixels.
    bool invertible = false;
    const QTransform back = LogicalTransform().inverted(&invertible);
    if (!invertible)
        return false;
    QPainterPath path;
    path.addRegion(region);
    CombineClip((m_frame * m_base).map(path) * back, mode);
    return true;
}

bool EmfDeviceContext::Regions(quint32 type, const char *r, qint64 size)
{
    if (size < 28)
        return false;
    const qint64 cb = EmfLe::U32(r + 24);
    const qint64 at = type == FillRgn ? 32 : type == FrameRgn ? 40 : 28;
    QRegion region;
    if (size < at || !regionAt(r, size, at, cb, &region))
        return false;
    QBrush brush = FillBrush();
    if ((type == FillRgn || type == FrameRgn) && !BrushOf(EmfLe::U32(r + 28), &brush))
        return false;
    if (type == FrameRgn) {
        // The frame is what is left of the region once it is worn away by the frame's width and height.
        const int w = int(std::min<qint64>(std::max<qint64>(EmfLe::I32(r + 32), 1), 1 << 20));
        const int h = int(std::min<qint64>(std::max<qint64>(EmfLe::I32(r + 36), 1), 1 << 20));
        const QRegion inner = region & region.translated(w, 0) & region.translated(-w, 0) & region.translated(0, h)
            & region.translated(0, -h);
        region -= inner;
    }
    QPainterPath path;
    path.addRegion(region);
    m_painter->save();
    m_painter->setRenderHint(QPainter::Antialiasing, false);
    m_painter->setPen(Qt::NoPen);
    m_painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (type == InvertRgn) {
        if (m_painter->paintEngine() && m_painter->paintEngine()->type() == QPaintEngine::Raster)
            m_painter->setCompositionMode(QPainter::RasterOp_NotDestination);
        brush = QBrush(Qt::black);
    }
    m_painter->setBrush(brush);
    m_painter->drawPath(path);
    m_painter->restore();
    return true;
}

bool EmfDeviceContext::PathEdit(quint32 type)
{
    if (type == FlattenPath) {
        QPainterPath flat;
        flat.setFillRule(m_path.fillRule());
        for (const QPolygonF &polygon : m_path.toSubpathPolygons())
            flat.addPolygon(polygon);
        m_path = flat;
        return true;
    }
    QPen pen = m_state.pen;
    if (pen.widthF() <= 0)
        pen.setWidthF(1);
    QPainterPathStroker stroker(pen);
    m_path = stroker.createStroke(m_path);
    m_path.setFillRule(Qt::WindingFill);
    return true;
}

bool EmfDeviceContext::AngleArcRecord(const char *r, qint64 size)
{
    if (size < 28)
        return false;
    const QPointF centre = pointAt(r + 8);
    const double radius = EmfLe::U32(r + 16);
    const double start = EmfLe::F32(r + 20), sweep = EmfLe::F32(r + 24);
    if (!std::isfinite(start) || !std::isfinite(sweep))
        return false;
    QPainterPath path;
    path.moveTo(m_state.curPos);
    path.arcTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), start,
               std::fmod(sweep, 3600.0));
    m_state.curPos = path.currentPosition();
    DrawShape(path, false, true);
    return true;
}

bool EmfDeviceContext::PolyDrawRecord(quint32 type, const char *r, qint64 size)
{
    if (size < 28)
        return false;
    const qint64 count = EmfLe::U32(r + 24);
    const qint64 pointSize = type == PolyDraw16 ? 4 : 8;
    if (!inside(28, count * pointSize, size) || !inside(28 + count * pointSize, count, size))
        return false;
    auto point = [&](qint64 i) {
        const char *p = r + 28 + i * pointSize;
        return pointSize == 4 ? QPointF(EmfLe::I16(p), EmfLe::I16(p + 2)) : pointAt(p);
    };
    const char *kinds = r + 28 + count * pointSize;
    enum { CloseFigure = 1, LineTo = 2, BezierTo = 4, MoveTo = 6 };
    QPainterPath path;
    path.moveTo(m_state.curPos);
    for (qint64 i = 0; i < count; ++i) {
        const int kind = quint8(kinds[i]);
        if ((kind & ~CloseFigure) == MoveTo) {
            path.moveTo(point(i));
        } else if ((kind & ~CloseFigure) == LineTo) {
            path.lineTo(point(i));
        } else if ((kind & ~CloseFigure) == BezierTo && i + 2 < count) {
            path.cubicTo(point(i), point(i + 1), point(i + 2));
            i += 2;
        } else {
            return false;
        }
        if (quint8(kinds[i]) & CloseFigure)
            path.closeSubpath();
    }
    m_state.curPos = path.currentPosition();
    DrawShape(path, false, true);
    return true;
}

bool EmfDeviceContext::PolyText(quint32 type, const char *r, qint64 size)
{
    if (size < 40)
        return false;
    const qint64 count = EmfLe::U32(r + 36);
    if (!inside(40, count * 40, size))
        return false;
    // Each part is played as the single text record it would be: the same record with that part's
    // text fields in place of the count; their offsets count from the record's start either way.
    QByteArray single(r, int(size));
    qToLittleEndian<quint32>(type == PolyTextOutW ? ExtTextOutW : ExtTextOutA, single.data());
    for (qint64 i = 0; i < count; ++i) {
        std::memcpy(single.data() + 36, r + 40 + 40 * i, 40);
        Text(type == PolyTextOutW ? ExtTextOutW : ExtTextOutA, single.constData(), size);
    }
    return true;
}
