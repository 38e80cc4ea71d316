// Bitmap, gradient and pattern records of the metafile device.
#include "emfdevicecontext.h"

#include "emfdib.h"
#include "emfread.h"
#include "emfrecordtypes.h"
#include "splhelpers.h"

#include <QLinearGradient>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QtEndian>

#include <cmath>
#include <cstring>

namespace {
using namespace EmfRecordType;
using EmfRead::inside;
using EmfRead::pointAt;

const quint32 kBlackness = 0x00000042;
const quint32 kWhiteness = 0x00FF0062;
const quint32 kDstCopy = 0x00AA0029;
// Gouraud triangles are drawn through an image of their device size: larger ones are not drawn.
const qint64 kMaxTrianglePixels = 4096LL * 4096LL;

bool isRaster(QPainter *painter)
{
    return painter->paintEngine() && painter->paintEngine()->type() == QPaintEngine::Raster;
}

void applyBlitRop(QPainter *painter, quint32 rop)
{
    if (!isRaster(painter))
        return;
    if (rop == 0x008800C6)
        painter->setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    else if (rop == 0x00EE0086)
        painter->setCompositionMode(QPainter::RasterOp_SourceOrDestination);
    else if (rop == 0x00660046)
        painter->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
}

// A mask bit: set where the mask is light (its second palette entry in the usual black and white).
bool maskBit(const QImage &mask, int x, int y)
{
    if (x < 0 || y < 0 || x >= mask.width() || y >= mask.height())
        return false;
    return qGray(mask.pixel(x, y)) > 127;
}

// The source part [x, y, w, h] of a picture, transparent where the mask (read from maskX, maskY) is clear.
QImage maskedPart(const QImage &image, const QRect &part, const QImage &mask, int maskX, int maskY)
{
    QImage out = image.copy(part).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (mask.isNull())
        return out;
    for (int y = 0; y < out.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if (!maskBit(mask, maskX + x, maskY + y))
                line[x] = 0;
    }
    return out;
}

QColor vertexColor(const char *v)
{
    return QColor(EmfLe::U16(v + 8) >> 8, EmfLe::U16(v + 10) >> 8, EmfLe::U16(v + 12) >> 8);
}
} // namespace

QBrush EmfDeviceContext::FillBrush() const
{
    QBrush brush = m_state.brush;
    if (!m_state.monoPattern.isNull()) {
        QImage pattern = m_state.monoPattern;
        pattern.setColorTable({Color(m_state.textColor).rgb(), Color(m_state.bkColor).rgb()});
        brush = QBrush(pattern);
    }
    // Patterns repeat in device pixels, whatever the mapping.
    if (brush.style() == Qt::TexturePattern)
        brush.setTransform(m_painter->transform().inverted());
    return brush;
}

bool EmfDeviceContext::BrushOf(quint32 index, QBrush *brush) const
{
    if (index & 0x80000000u) {
        static const QColor stock[] = {Qt::white, QColor(0xC0, 0xC0, 0xC0), QColor(0x80, 0x80, 0x80),
                                       QColor(0x40, 0x40, 0x40), Qt::black};
        const quint32 k = index & 0x7FFFFFFF;
        if (k > 5)
            return false;
        *brush = k == 5 ? QBrush(Qt::NoBrush) : QBrush(stock[k]);
        return true;
    }
    const auto it = m_objects.find(index);
    if (it == m_objects.end() || it->second.kind != Object::Brush)
        return false;
    QBrush b = it->second.brush;
    if (!it->second.monoPattern.isNull()) {
        QImage pattern = it->second.monoPattern;
        pattern.setColorTable({Color(m_state.textColor).rgb(), Color(m_state.bkColor).rgb()});
        b = QBrush(pattern);
    }
    if (b.style() == Qt::TexturePattern)
        b.setTransform(m_painter->transform().inverted());
    *brush = b;
    return true;
}

void EmfDeviceContext::DrawPicture(const QRectF &dest, const QImage &image, const QRectF &source)
{
    if (image.isNull() || source.width() <= 0 || source.height() <= 0)
        return;
    // Only the part of the source inside the picture is drawn, at its place in the destination.
    const QRectF clipped = source.intersected(QRectF(image.rect()));
    if (clipped.isEmpty())
        return;
    const double sx = dest.width() / source.width();
    const double sy = dest.height() / source.height();
    QRectF target(dest.x() + (clipped.x() - source.x()) * sx, dest.y() + (clipped.y() - source.y()) * sy,
                  clipped.width() * sx, clipped.height() * sy);
    QImage part = image.copy(clipped.toAlignedRect());
    if (target.width() < 0 || target.height() < 0) {
        part = part.mirrored(target.width() < 0, target.height() < 0);
        target = target.normalized();
    }
    const QSizeF device = LogicalToDevice(target.size());
    const QSize shrunk(Spl::ToInt32(std::ceil(device.width())), Spl::ToInt32(std::ceil(device.height())));
    const int mode = m_state.stretchMode;
    if ((mode == 1 || mode == 2) && !part.hasAlphaChannel() && shrunk.width() > 0 && shrunk.height() > 0
        && (shrunk.width() < part.width() || shrunk.height() < part.height()))
        part = EmfDib::Reduce(part, shrunk.boundedTo(part.size()), mode == 1);
    m_painter->setRenderHint(QPainter::SmoothPixmapTransform, mode == 4);
    m_painter->drawImage(target, part);
}

bool EmfDeviceContext::Blit(quint32 type, const char *r, qint64 size)
{
    QRectF dest;
    quint32 rop;
    QImage image;
    QRectF source;
    if (type == StretchDiBits) {
        if (size < 80)
            return false;
        dest = QRectF(EmfLe::I32(r + 24), EmfLe::I32(r + 28), EmfLe::I32(r + 72), EmfLe::I32(r + 76));
        source = QRectF(EmfLe::I32(r + 32), EmfLe::I32(r + 36), EmfLe::I32(r + 40), EmfLe::I32(r + 44));
        rop = EmfLe::U32(r + 68);
        image = EmfDib::Decode(r, size, EmfLe::U32(r + 48), EmfLe::U32(r + 52), EmfLe::U32(r + 56), EmfLe::U32(r + 60));
        if (!image.isNull())
            source.moveTop(image.height() - source.top() - source.height());
    } else {
        if (size < (type == StretchBlt ? 108 : 100))
            return false;
        dest = QRectF(EmfLe::I32(r + 24), EmfLe::I32(r + 28), EmfLe::I32(r + 32), EmfLe::I32(r + 36));
        rop = EmfLe::U32(r + 40);
        source = QRectF(EmfLe::I32(r + 44), EmfLe::I32(r + 48), dest.width(), dest.height());
        if (type == StretchBlt)
            source.setSize(QSizeF(EmfLe::I32(r + 100), EmfLe::I32(r + 104)));
        if (EmfLe::U32(r + 88) != 0)
            image = EmfDib::Decode(r, size, EmfLe::U32(r + 84), EmfLe::U32(r + 88), EmfLe::U32(r + 92), EmfLe::U32(r + 96));
    }
    m_painter->save();
    m_painter->setRenderHint(QPainter::Antialiasing, false);
    m_painter->setPen(Qt::NoPen);
    if (!image.isNull()) {
        applyBlitRop(m_painter, rop);
        DrawPicture(dest, image, source);
    } else if (rop == kBlackness) {
        m_painter->fillRect(dest, Qt::black);
    } else if (rop == kWhiteness) {
        m_painter->fillRect(dest, Qt::white);
    } else if (rop != kDstCopy) {
        m_painter->fillRect(dest, FillBrush());
    }
    m_painter->restore();
    return true;
}

bool EmfDeviceContext::AlphaOrTransparentBlit(quint32 type, const char *r, qint64 size)
{
    if (size < 108)
        return false;
    const QRectF dest(EmfLe::I32(r + 24), EmfLe::I32(r + 28), EmfLe::I32(r + 32), EmfLe::I32(r + 36));
    const QRectF source(EmfLe::I32(r + 44), EmfLe::I32(r + 48), EmfLe::I32(r + 100), EmfLe::I32(r + 104));
    // The blend's fourth byte says whether the bitmap carries its own (premultiplied) alpha.
    const bool perPixel = type == AlphaBlend && (quint8(r[43]) & 1);
    QImage image = EmfDib::Decode(r, size, EmfLe::U32(r + 84), EmfLe::U32(r + 88), EmfLe::U32(r + 92),
                                  EmfLe::U32(r + 96), perPixel);
    if (image.isNull())
        return false;
    m_painter->save();
    m_painter->setRenderHint(QPainter::Antialiasing, false);
    m_painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (type == AlphaBlend) {
        m_painter->setOpacity(quint8(r[42]) / 255.0);
    } else {
        const QRgb key = Color(EmfLe::U32(r + 40)).rgb() & 0xFFFFFF;
        image = image.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y) {
            QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                if ((line[x] & 0xFFFFFF) == key)
                    line[x] = 0;
        }
    }
    DrawPicture(dest, image, source);
    m_painter->restore();
    return true;
}

bool EmfDeviceContext::MaskOrParallelogramBlit(quint32 type, const char *r, qint64 size)
{
    const bool mask = type == MaskBlt;
    if (size < (mask ? 128 : 140))
        return false;
    // Field offsets of the parallelogram form are 12 bytes further on than the mask form's.
    const qint64 d = mask ? 0 : 12;
    const QImage image = EmfDib::Decode(r, size, EmfLe::U32(r + 84 + d), EmfLe::U32(r + 88 + d),
                                        EmfLe::U32(r + 92 + d), EmfLe::U32(r + 96 + d));
    if (image.isNull())
        return false;
    QImage maskImage;
    if (EmfLe::U32(r + 116 + d) != 0) {
        maskImage = EmfDib::Decode(r, size, EmfLe::U32(r + 112 + d), EmfLe::U32(r + 116 + d),
                                   EmfLe::U32(r + 120 + d), EmfLe::U32(r + 124 + d));
        if (maskImage.isNull())
            return false;
    }
    const qint32 xMask = EmfLe::I32(r + 100 + d), yMask = EmfLe::I32(r + 104 + d);
    QRect part;
    if (mask)
        part = QRect(EmfLe::I32(r + 44), EmfLe::I32(r + 48), EmfLe::I32(r + 32), EmfLe::I32(r + 36));
    else
        part = QRect(EmfLe::I32(r + 48), EmfLe::I32(r + 52), EmfLe::I32(r + 56), EmfLe::I32(r + 60));
    part = part.intersected(image.rect());
    if (part.isEmpty())
        return true;
    const QImage picture = maskedPart(image, part, maskImage, xMask, yMask);
    m_painter->save();
    m_painter->setRenderHint(QPainter::Antialiasing, false);
    m_painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (mask) {
        if (maskImage.isNull())
            applyBlitRop(m_painter, EmfLe::U32(r + 40) & 0x00FFFFFF);
        m_painter->drawImage(QPointF(EmfLe::I32(r + 24), EmfLe::I32(r + 28)), picture);
    } else {
        // The three points are where the source's upper-left, upper-right and lower-left corners go.
        const QPointF p0 = pointAt(r + 24), p1 = pointAt(r + 32), p2 = pointAt(r + 40);
        const double w = part.width(), h = part.height();
        const QTransform onto((p1.x() - p0.x()) / w, (p1.y() - p0.y()) / w, (p2.x() - p0.x()) / h,
                              (p2.y() - p0.y()) / h, p0.x(), p0.y());
        m_painter->setTransform(onto * m_painter->transform());
        m_painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
        m_painter->drawImage(QPointF(0, 0), picture);
    }
    m_painter->restore();
    return true;
}

bool EmfDeviceContext::DibToDevice(const char *r, qint64 size)
{
    if (size < 76)
        return false;
    const quint32 offBmi = EmfLe::U32(r + 48), cbBmi = EmfLe::U32(r + 52);
    const qint64 startScan = EmfLe::U32(r + 68), scans = EmfLe::U32(r + 72);
    if (cbBmi < 40 || !inside(offBmi, cbBmi, size) || scans == 0)
        return false;
    // The bits hold only the scans from startScan on: the bitmap is read as that many lines.
    QByteArray copy(r, int(size));
    const qint32 height = EmfLe::I32(r + offBmi + 8);
    const qint64 lines = std::min<qint64>(std::abs(qint64(height)), scans);
    qToLittleEndian<qint32>(qint32(height < 0 ? -lines : lines), copy.data() + offBmi + 8);
    const QImage image = EmfDib::Decode(copy.constData(), size, offBmi, cbBmi, EmfLe::U32(r + 56), EmfLe::U32(r + 60));
    if (image.isNull())
        return false;
    const qint64 cx = EmfLe::I32(r + 40), cy = EmfLe::I32(r + 44);
    const qint64 ySrc = EmfLe::I32(r + 36);
    const qint64 top = height < 0 ? ySrc - startScan : lines - (ySrc - startScan) - cy;
    const QRectF source(EmfLe::I32(r + 32), double(top), double(cx), double(cy));
    m_painter->save();
    m_painter->setRenderHint(QPainter::Antialiasing, false);
    m_painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    DrawPicture(QRectF(EmfLe::I32(r + 24), EmfLe::I32(r + 28), double(cx), double(cy)), image, source);
    m_painter->restore();
    return true;
}

bool EmfDeviceContext::Gradient(const char *r, qint64 size)
{
    if (size < 36)
        return false;
    const qint64 vertices = EmfLe::U32(r + 24), shapes = EmfLe::U32(r + 28);
    const quint32 mode = EmfLe::U32(r + 32);
    const qint64 shapeSize = mode == 2 ? 12 : 8;
    if (mode > 2 || !inside(36, vertices * 16, size) || !inside(36 + vertices * 16, shapes * shapeSize, size))
        return false;
    const char *v = r + 36;
    const char *s = v + vertices * 16;
    for (qint64 k = 0; k < shapes; ++k)
        for (qint64 c = 0; c < shapeSize / 4; ++c)
            if (EmfLe::U32(s + k * shapeSize + 4 * c) >= vertices)
                return false;
    if (m_inPath)
        return true;
    m_painter->save();
    m_painter->setRenderHint(QPainter::Antialiasing, false);
    m_painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    const QTransform toDevice = m_painter->transform();
    const QPaintDevice *device = m_painter->device();
    const QRect deviceRect(0, 0, device->width(), device->height());
    for (qint64 k = 0; k < shapes; ++k) {
        const char *shape = s + k * shapeSize;
        if (mode != 2) {
            const char *a = v + 16 * EmfLe::U32(shape);
            const char *b = v + 16 * EmfLe::U32(shape + 4);
            const QPointF pa = pointAt(a), pb = pointAt(b);
            // Gradient rectangles leave out their right and bottom edges.
            const QRectF rect = QRectF(pa, pb).normalized();
            QLinearGradient gradient = mode == 0 ? QLinearGradient(pa.x(), 0, pb.x(), 0) : QLinearGradient(0, pa.y(), 0, pb.y());
            gradient.setColorAt(0, vertexColor(a));
            gradient.setColorAt(1, vertexColor(b));
            m_painter->fillRect(rect, gradient);
            continue;
        }
        const char *t[3] = {v + 16 * EmfLe::U32(shape), v + 16 * EmfLe::U32(shape + 4), v + 16 * EmfLe::U32(shape + 8)};
        QPointF p[3];
        QColor c[3];
        for (int i = 0; i < 3; ++i) {
            p[i] = toDevice.map(pointAt(t[i]));
            c[i] = vertexColor(t[i]);
        }
        const QRect box = QPolygonF({p[0], p[1], p[2]}).boundingRect().intersected(QRectF(deviceRect)).toAlignedRect();
        const double area = (p[1].x() - p[0].x()) * (p[2].y() - p[0].y()) - (p[2].x() - p[0].x()) * (p[1].y() - p[0].y());
        if (box.isEmpty() || area == 0 || qint64(box.width()) * box.height() > kMaxTrianglePixels)
            continue;
        // Each pixel centre inside the triangle takes the vertex colours weighted by its barycentric coordinates.
        QImage patch(box.size(), QImage::Format_ARGB32_Premultiplied);
        patch.fill(Qt::transparent);
        for (int y = 0; y < box.height(); ++y) {
            QRgb *line = reinterpret_cast<QRgb *>(patch.scanLine(y));
            const double py = box.top() + y + 0.5;
            for (int x = 0; x < box.width(); ++x) {
                const double px = box.left() + x + 0.5;
                const double w0 = ((p[1].x() - px) * (p[2].y() - py) - (p[2].x() - px) * (p[1].y() - py)) / area;
                const double w1 = ((p[2].x() - px) * (p[0].y() - py) - (p[0].x() - px) * (p[2].y() - py)) / area;
                const double w2 = 1.0 - w0 - w1;
                if (w0 < 0 || w1 < 0 || w2 < 0)
                    continue;
                line[x] = qRgb(int(w0 * c[0].red() + w1 * c[1].red() + w2 * c[2].red() + 0.5),
                               int(w0 * c[0].green() + w1 * c[1].green() + w2 * c[2].green() + 0.5),
                               int(w0 * c[0].blue() + w1 * c[1].blue() + w2 * c[2].blue() + 0.5));
            }
        }
        m_painter->save();
        m_painter->setTransform(QTransform());
        m_painter->drawImage(box.topLeft(), patch);
        m_painter->restore();
    }
    m_painter->restore();
    return true;
}

bool EmfDeviceContext::PatternBrush(quint32 type, const char *r, qint64 size)
{
    if (size < 32)
        return false;
    const QImage image = EmfDib::Decode(r, size, EmfLe::U32(r + 16), EmfLe::U32(r + 20), EmfLe::U32(r + 24), EmfLe::U32(r + 28));
    if (image.isNull())
        return false;
    Object o;
    o.kind = Object::Brush;
    if (type == CreateMonoBrush) {
        // Clear bits take the text colour, set bits the back colour, of the time the brush fills.
        QImage mono(image.size(), QImage::Format_Mono);
        mono.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                mono.setPixel(x, y, maskBit(image, x, y) ? 1 : 0);
        o.monoPattern = mono;
        o.brush = QBrush(Qt::black);
    } else {
        o.brush = QBrush(image);
    }
    m_objects[EmfLe::U32(r + 8)] = o;
    return true;
}

bool EmfDeviceContext::FloodFill(const char *r, qint64 size)
{
    if (size < 24)
        return false;
    // Only a picture this page is painted into can be read back.
    QPaintDevice *device = m_painter->device();
    if (!device || device->devType() != QInternal::Image)
        return false;
    const QImage &target = *static_cast<QImage *>(device);
    const QPointF start = m_painter->transform().map(pointAt(r + 8));
    const int sx = Spl::ToInt32(std::floor(start.x())), sy = Spl::ToInt32(std::floor(start.y()));
    if (sx < 0 || sy < 0 || sx >= target.width() || sy >= target.height())
        return true;
    const QRgb key = Color(EmfLe::U32(r + 16)).rgb() & 0xFFFFFF;
    const bool surface = EmfLe::U32(r + 20) == 1;
    auto fills = [&](int x, int y) {
        const bool same = (target.pixel(x, y) & 0xFFFFFF) == key;
        return surface ? same : !same;
    };
    if (!fills(sx, sy))
        return true;
    const int w = target.width(), h = target.height();
    std::vector<uchar> seen(size_t(w) * size_t(h), 0);
    std::vector<QPoint> frontier{QPoint(sx, sy)};
    seen[size_t(sy) * size_t(w) + size_t(sx)] = 1;
    QRect box(sx, sy, 1, 1);
    while (!frontier.empty()) {
        const QPoint p = frontier.back();
        frontier.pop_back();
        box = box.united(QRect(p, QSize(1, 1)));
        const QPoint next[4] = {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)};
        for (const QPoint &n : next) {
            if (n.x() < 0 || n.y() < 0 || n.x() >= w || n.y() >= h)
                continue;
            uchar &mark = seen[size_t(n.y()) * size_t(w) + size_t(n.x())];
            if (mark || !fills(n.x(), n.y()))
                continue;
            mark = 1;
            frontier.push_back(n);
        }
    }
    // The brush fills a layer the size of the area; the area's pixels are then kept from it.
    QImage layer(box.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter fill(&layer);
        QBrush brush = FillBrush();
        brush.setTransform(QTransform::fromTranslate(-box.left(), -box.top()));
        fill.fillRect(layer.rect(), brush);
    }
    for (int y = 0; y < box.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(layer.scanLine(y));
        for (int x = 0; x < box.width(); ++x)
            if (!seen[size_t(box.top() + y) * size_t(w) + size_t(box.left() + x)])
                line[x] = 0;
    }
    m_painter->save();
    m_painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    m_painter->setTransform(QTransform());
    m_painter->drawImage(box.topLeft(), layer);
    m_painter->restore();
    return true;
}
