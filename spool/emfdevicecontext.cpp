#include "emfdevicecontext.h"

#include "emfrecordtypes.h"
#include "gdiemftxt.h"
#include "splfontregistry.h"

#include <QGlyphRun>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QtEndian>

#include <cmath>

namespace {
using namespace EmfRecordType;

const double kMaxGlyphPixels = 16384;

QPointF pointAt(const char *p)
{
    return QPointF(EmfLe::I32(p), EmfLe::I32(p + 4));
}

// Metafile rectangles are inclusive.
QRectF rectAt(const char *p)
{
    return QRectF(QPointF(EmfLe::I32(p), EmfLe::I32(p + 4)), QPointF(EmfLe::I32(p + 8), EmfLe::I32(p + 12)));
}

bool inside(qint64 offset, qint64 length, qint64 size)
{
    return offset >= 0 && length >= 0 && offset <= size && length <= size - offset;
}

QTransform xformAt(const char *p)
{
    const EmfXform x = EmfXform::Read(p);
    return QTransform(x.eM11, x.eM12, x.eM21, x.eM22, x.eDx, x.eDy);
}

Qt::PenStyle penStyle(quint32 style)
{
    switch (style & 0xF) {
    case 1: return Qt::DashLine;
    case 2: return Qt::DotLine;
    case 3: return Qt::DashDotLine;
    case 4: return Qt::DashDotDotLine;
    case 5: return Qt::NoPen;
    default: return Qt::SolidLine;
    }
}

QBrush brushOf(quint32 style, quint32 color, quint32 hatch)
{
    const QColor c = EmfDeviceContext::Color(color);
    switch (style) {
    case 1: return QBrush(Qt::NoBrush);
    case 2: {
        static const Qt::BrushStyle hatches[] = {Qt::HorPattern, Qt::VerPattern, Qt::FDiagPattern,
                                                 Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
        return QBrush(c, hatch < 6 ? hatches[hatch] : Qt::SolidPattern);
    }
    default: return QBrush(c);
    }
}

// A device-independent bitmap of a record, as an image; null when the record's offsets are bad.
QImage dibImage(const char *r, qint64 size, quint32 offBmi, quint32 cbBmi, quint32 offBits, quint32 cbBits)
{
    if (cbBmi < 40 || !inside(offBmi, cbBmi, size) || !inside(offBits, cbBits, size))
        return QImage();
    // The bits must hold the picture the header describes (uncompressed), or it is not decoded.
    const qint64 width = std::abs(qint64(EmfLe::I32(r + offBmi + 4)));
    const qint64 height = std::abs(qint64(EmfLe::I32(r + offBmi + 8)));
    const qint64 bits = EmfLe::U16(r + offBmi + 14);
    const quint32 compression = EmfLe::U32(r + offBmi + 16);
    const qint64 stride = ((width * bits + 31) / 32) * 4;
    if (width == 0 || height == 0 || width > 0x8000 || height > 0x8000 || (compression == 0 && stride * height > cbBits))
        return QImage();
    QByteArray bmp("BM");
    QByteArray field(12, '\0');
    qToLittleEndian<quint32>(14 + cbBmi + cbBits, field.data());
    qToLittleEndian<quint32>(14 + cbBmi, field.data() + 8);
    bmp += field;
    bmp.append(r + offBmi, int(cbBmi));
    bmp.append(r + offBits, int(cbBits));
    return QImage::fromData(bmp, "BMP");
}
} // namespace

QColor EmfDeviceContext::Color(quint32 c)
{
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

EmfDeviceContext::EmfDeviceContext(QPainter *painter, const EmfHeader &h, const QRect &target)
    : m_painter(painter), m_header(h)
{
    // Reference-device pixels of the frame to the target rectangle.
    auto px = [](double hundredths, qint32 mm, qint32 device) {
        return mm > 0 ? hundredths * 0.01 / mm * device : 0.0;
    };
    const double left = px(h.rclFrame.left, h.szlMillimetersCx, h.szlDeviceCx);
    const double top = px(h.rclFrame.top, h.szlMillimetersCy, h.szlDeviceCy);
    const double right = px(h.rclFrame.right, h.szlMillimetersCx, h.szlDeviceCx);
    const double bottom = px(h.rclFrame.bottom, h.szlMillimetersCy, h.szlDeviceCy);
    const double sx = right != left ? (target.right() + 1 - target.left()) / (right - left) : 1.0;
    const double sy = bottom != top ? (target.bottom() + 1 - target.top()) / (bottom - top) : 1.0;
    m_frame = QTransform(sx, 0, 0, sy, target.left() - sx * left, target.top() - sy * top);
    m_painter->save();
    m_base = m_painter->transform();
    m_hadClip = m_painter->hasClipping();
    if (m_hadClip)
        m_baseClip = m_painter->clipPath() * m_base;
    m_painter->setRenderHint(QPainter::Antialiasing, true);
    ApplyTransform();
}

EmfDeviceContext::~EmfDeviceContext()
{
    while (m_saves-- > 0)
        m_painter->restore();
    m_painter->restore();
}

QTransform EmfDeviceContext::LogicalTransform() const
{
    const State &s = m_state;
    double sx = 1, sy = 1;
    const double pxPerMmX = m_header.szlMillimetersCx > 0 ? double(m_header.szlDeviceCx) / m_header.szlMillimetersCx : 1;
    const double pxPerMmY = m_header.szlMillimetersCy > 0 ? double(m_header.szlDeviceCy) / m_header.szlMillimetersCy : 1;
    switch (s.mapMode) {
    case 2: sx = 0.1 * pxPerMmX; sy = -0.1 * pxPerMmY; break;
    case 3: sx = 0.01 * pxPerMmX; sy = -0.01 * pxPerMmY; break;
    case 4: sx = 0.254 * pxPerMmX; sy = -0.254 * pxPerMmY; break;
    case 5: sx = 0.0254 * pxPerMmX; sy = -0.0254 * pxPerMmY; break;
    case 6: sx = 25.4 / 1440 * pxPerMmX; sy = -25.4 / 1440 * pxPerMmY; break;
    case 7:
    case 8:
        sx = s.viewportExt.width() / s.windowExt.width();
        sy = s.viewportExt.height() / s.windowExt.height();
        if (s.mapMode == 7) {
            const double m = std::min(std::fabs(sx), std::fabs(sy));
            sx = std::copysign(m, sx);
            sy = std::copysign(m, sy);
        }
        break;
    default: break;
    }
    const QTransform mapping(sx, 0, 0, sy, s.viewportOrg.x() - s.windowOrg.x() * sx,
                             s.viewportOrg.y() - s.windowOrg.y() * sy);
    return s.world * mapping * m_frame * m_base;
}

void EmfDeviceContext::ApplyTransform()
{
    m_painter->setTransform(LogicalTransform());
}

QSizeF EmfDeviceContext::LogicalToDevice(const QSizeF &size) const
{
    const QTransform t = LogicalTransform() * m_base.inverted();
    const QPointF a = t.map(QPointF(0, 0));
    const QPointF b = t.map(QPointF(size.width(), size.height()));
    return QSizeF(std::fabs(b.x() - a.x()), std::fabs(b.y() - a.y()));
}

void EmfDeviceContext::ApplyRop()
{
    QPen pen = m_state.pen;
    QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
    const bool raster = m_painter->paintEngine() && m_painter->paintEngine()->type() == QPaintEngine::Raster;
    switch (m_state.rop2) {
    case 1: pen.setColor(Qt::black); break;
    case 16: pen.setColor(Qt::white); break;
    case 11: pen.setStyle(Qt::NoPen); break;
    case 7: if (raster) mode = QPainter::RasterOp_SourceXorDestination; break;
    case 10: if (raster) mode = QPainter::RasterOp_NotSourceXorDestination; break;
    case 9: if (raster) mode = QPainter::RasterOp_SourceAndDestination; break;
    case 15: if (raster) mode = QPainter::RasterOp_SourceOrDestination; break;
    default: break;
    }
    m_painter->setCompositionMode(mode);
    m_painter->setPen(pen);
    m_painter->setBrush(m_state.brush);
}

void EmfDeviceContext::DrawShape(const QPainterPath &path, bool fill, bool stroke)
{
    if (m_inPath) {
        AddToPath(path);
        return;
    }
    ApplyRop();
    if (!fill)
        m_painter->setBrush(Qt::NoBrush);
    if (!stroke)
        m_painter->setPen(Qt::NoPen);
    m_painter->drawPath(path);
}

void EmfDeviceContext::AddToPath(const QPainterPath &path)
{
    m_path.addPath(path);
}

const SplLogFont *EmfDeviceContext::SelectedLogFont() const
{
    return m_state.hasFont ? &m_state.font : nullptr;
}

void EmfDeviceContext::SelectStock(quint32 index)
{
    switch (index & 0x7FFFFFFF) {
    case 0: m_state.brush = QBrush(Qt::white); break;
    case 1: m_state.brush = QBrush(QColor(0xC0, 0xC0, 0xC0)); break;
    case 2: m_state.brush = QBrush(QColor(0x80, 0x80, 0x80)); break;
    case 3: m_state.brush = QBrush(QColor(0x40, 0x40, 0x40)); break;
    case 4: m_state.brush = QBrush(Qt::black); break;
    case 5: m_state.brush = QBrush(Qt::NoBrush); break;
    case 6: m_state.pen = QPen(Qt::white, 0); break;
    case 7: m_state.pen = QPen(Qt::black, 0); break;
    case 8: m_state.pen = QPen(Qt::NoPen); break;
    case 18: m_state.brush = QBrush(Qt::white); break;
    case 19: m_state.pen = QPen(Qt::black, 0); break;
    default:
        // Stock fonts: text falls back to the default face.
        m_state.hasFont = false;
        break;
    }
}

QRawFont EmfDeviceContext::RawFont(const SplLogFont &font, double pixelSize)
{
    QByteArray key(font.lfFaceName, int(qstrnlen(font.lfFaceName, SplLogFont::FaceSize)));
    key += '|' + QByteArray::number(font.lfWeight) + '|' + QByteArray::number(font.lfItalic);
    if (pixelSize > kMaxGlyphPixels)
        return QRawFont();
    if (pixelSize > 0) {
        // Sizes are kept to an eighth of a pixel; a new size is cut from the face once.
        const QByteArray sized = key + '@' + QByteArray::number(qRound(pixelSize * 8));
        const auto found = m_rawFonts.find(sized);
        if (found != m_rawFonts.end())
            return found->second;
        QRawFont raw = RawFont(font);
        if (raw.isValid())
            raw.setPixelSize(qRound(pixelSize * 8) / 8.0);
        m_rawFonts.emplace(sized, raw);
        return raw;
    }
    const auto it = m_rawFonts.find(key);
    if (it != m_rawFonts.end())
        return it->second;
    const QByteArray own = SplFontRegistry::Instance().Find(font.FaceName());
    QRawFont raw;
    if (!own.isEmpty())
        raw.loadFromData(own, 12, QFont::PreferDefaultHinting);
    if (!raw.isValid())
        raw = QRawFont::fromFont(font.ToQFont());
    m_rawFonts.emplace(key, raw);
    return raw;
}

void EmfDeviceContext::TextOutChar(const QPointF &origin, QChar c, int flags)
{
    SplLogFont font = m_state.hasFont ? m_state.font : SplLogFont();
    if (!m_state.hasFont) {
        font.lfHeight = -12;
        font.SetFaceName("Arial");
    }
    QRawFont raw = RawFont(font);
    if (!raw.isValid())
        return;
    const QTransform t = LogicalTransform();
    const double sy = std::hypot(t.m21(), t.m22());
    const double angle = std::atan2(t.m12(), t.m11()) * 180.0 / M_PI;
    double logicalPx = std::fabs(double(font.lfHeight));
    if (logicalPx == 0)
        logicalPx = 12;
    if (font.lfHeight > 0) {
        // A positive height is the cell height, the em is smaller.
        const QRawFont em = RawFont(font, raw.unitsPerEm());
        const double cell = em.ascent() + em.descent();
        if (cell > 0)
            logicalPx = logicalPx * em.unitsPerEm() / cell;
    }
    const double devicePx = logicalPx * sy;
    // Glyphs are rendered through a cache image of their size: sizes beyond any page are not drawn.
    if (devicePx < 0.5 || devicePx > kMaxGlyphPixels)
        return;
    raw = RawFont(font, devicePx);
    const QVector<quint32> glyphs = raw.glyphIndexesForString(QString(c));
    if (glyphs.isEmpty())
        return;

    QTransform device;
    const QPointF p = t.map(origin);
    device.translate(p.x(), p.y());
    device.rotate(angle - font.lfEscapement / 10.0);
    if (flags & TextItalic)
        device.shear(-0.2, 0);
    m_painter->save();
    m_painter->setTransform(device);
    m_painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    const double advance = raw.advancesForGlyphIndexes(glyphs).value(0).x();
    const double height = raw.ascent() + raw.descent();
    if (m_state.bkMode == 2)
        m_painter->fillRect(QRectF(0, 0, advance, height), Color(m_state.bkColor));
    QGlyphRun run;
    run.setRawFont(raw);
    run.setGlyphIndexes(glyphs);
    run.setPositions({QPointF(0, raw.ascent())});
    m_painter->setPen(Color(m_state.textColor));
    m_painter->drawGlyphRun(QPointF(0, 0), run);
    if (flags & TextBold)
        m_painter->drawGlyphRun(QPointF(std::max(0.5, devicePx / 30), 0), run);
    if (flags & TextUnderline || font.lfUnderline) {
        const double y = raw.ascent() + std::max(1.0, raw.underlinePosition());
        m_painter->fillRect(QRectF(0, y, advance, std::max(1.0, raw.lineThickness())), Color(m_state.textColor));
    }
    m_painter->restore();
}

bool EmfDeviceContext::DrawBrushLine(const QPointF &from, const QPointF &to)
{
    if (m_state.brush.style() == Qt::NoBrush)
        return false;
    m_painter->save();
    m_painter->setRenderHint(QPainter::Antialiasing, false);
    m_painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    m_painter->setPen(QPen(m_state.brush.color(), 0));
    m_painter->drawLine(from, to);
    m_painter->restore();
    return true;
}

bool EmfDeviceContext::Polys(quint32 type, const char *r, qint64 size)
{
    const bool small = (type >= PolyBezier16 && type <= PolyPolygon16);
    const qint64 pointSize = small ? 4 : 8;
    auto readPoints = [&](qint64 at, qint64 count, QVector<QPointF> &out) {
        if (!inside(at, count * pointSize, size))
            return false;
        out.reserve(int(count));
        for (qint64 i = 0; i < count; ++i) {
            const char *p = r + at + i * pointSize;
            out.append(small ? QPointF(EmfLe::I16(p), EmfLe::I16(p + 2)) : pointAt(p));
        }
        return true;
    };
    if (size < 28)
        return false;
    const bool poly = type == PolyPolyline || type == PolyPolygon || type == PolyPolyline16 || type == PolyPolygon16;
    if (poly) {
        if (size < 32)
            return false;
        const qint64 polys = EmfLe::U32(r + 24);
        const qint64 total = EmfLe::U32(r + 28);
        if (!inside(32, polys * 4, size))
            return false;
        QVector<QPointF> points;
        if (!readPoints(32 + polys * 4, total, points))
            return false;
        QPainterPath path;
        path.setFillRule(m_state.fillMode == 2 ? Qt::WindingFill : Qt::OddEvenFill);
        qint64 at = 0;
        const bool closed = type == PolyPolygon || type == PolyPolygon16;
        for (qint64 k = 0; k < polys; ++k) {
            const qint64 n = EmfLe::U32(r + 32 + 4 * k);
            if (n > total - at)
                return false;
            if (n > 0) {
                path.moveTo(points[int(at)]);
                for (qint64 i = 1; i < n; ++i)
                    path.lineTo(points[int(at + i)]);
                if (closed)
                    path.closeSubpath();
            }
            at += n;
        }
        DrawShape(path, closed, true);
        return true;
    }
    const qint64 count = EmfLe::U32(r + 24);
    QVector<QPointF> pts;
    if (!readPoints(28, count, pts) || pts.isEmpty())
        return pts.isEmpty() && inside(28, count * pointSize, size);
    QPainterPath path;
    path.setFillRule(m_state.fillMode == 2 ? Qt::WindingFill : Qt::OddEvenFill);
    const bool fromCurrent = type == PolyBezierTo || type == PolylineTo || type == PolyBezierTo16 || type == PolylineTo16;
    const bool bezier = type == PolyBezier || type == PolyBezierTo || type == PolyBezier16 || type == PolyBezierTo16;
    int i = 0;
    if (fromCurrent) {
        path.moveTo(m_state.curPos);
    } else {
        path.moveTo(pts[0]);
        i = 1;
    }
    if (bezier) {
        for (; i + 2 < pts.size(); i += 3)
            path.cubicTo(pts[i], pts[i + 1], pts[i + 2]);
    } else {
        for (; i < pts.size(); ++i)
            path.lineTo(pts[i]);
    }
    if (fromCurrent)
        m_state.curPos = path.currentPosition();
    const bool polygon = type == Polygon || type == Polygon16;
    if (polygon)
        path.closeSubpath();
    DrawShape(path, polygon, true);
    return true;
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
        image = dibImage(r, size, EmfLe::U32(r + 48), EmfLe::U32(r + 52), EmfLe::U32(r + 56), EmfLe::U32(r + 60));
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
            image = dibImage(r, size, EmfLe::U32(r + 84), EmfLe::U32(r + 88), EmfLe::U32(r + 92), EmfLe::U32(r + 96));
    }
    m_painter->save();
    m_painter->setRenderHint(QPainter::Antialiasing, false);
    m_painter->setPen(Qt::NoPen);
    if (!image.isNull()) {
        const bool raster = m_painter->paintEngine() && m_painter->paintEngine()->type() == QPaintEngine::Raster;
        if (raster && rop == 0x008800C6)
            m_painter->setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        else if (raster && rop == 0x00EE0086)
            m_painter->setCompositionMode(QPainter::RasterOp_SourceOrDestination);
        else if (raster && rop == 0x00660046)
            m_painter->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        m_painter->drawImage(dest, image, source);
    } else if (rop == 0x00000042) {
        m_painter->fillRect(dest, Qt::black);
    } else if (rop == 0x00FF0062) {
        m_painter->fillRect(dest, Qt::white);
    } else if (rop != 0x00AA0029) {
        m_painter->fillRect(dest, m_state.brush);
    }
    m_painter->restore();
    return true;
}

bool EmfDeviceContext::Text(quint32 type, const char *r, qint64 size)
{
    GdiEmfTxt run;
    const bool ok = type == ExtTextOutW ? run.SetFromExtTextW(r, size)
        : type == ExtTextOutA          ? run.SetFromExtTextA(r, size)
                                       : run.SetFromSmallText(r, size);
    if (!ok)
        return false;
    if (type != SmallTextOut && (run.options & 0x2) && size >= 76) {
        QRectF opaque = rectAt(r + 56);
        m_painter->fillRect(opaque, Color(m_state.bkColor));
    }
    const int n = run.text.size();
    if (n == 0)
        return true;
    SplLogFont font = m_state.hasFont ? m_state.font : SplLogFont();
    const double height = font.lfHeight ? std::fabs(double(font.lfHeight)) : 12;
    const QRawFont raw = RawFont(font, height);
    std::vector<double> advances(size_t(n), 0.0);
    double total = 0;
    for (int i = 0; i < n; ++i) {
        if (size_t(i) < run.advances.size()) {
            advances[size_t(i)] = run.advances[size_t(i)];
        } else if (raw.isValid()) {
            const QVector<quint32> g = raw.glyphIndexesForString(QString(run.text.at(i)));
            advances[size_t(i)] = g.isEmpty() ? 0 : raw.advancesForGlyphIndexes(g).value(0).x();
        }
        total += advances[size_t(i)];
    }
    const quint32 align = m_state.textAlign;
    QPointF origin = (align & 1) ? m_state.curPos : QPointF(run.refX, run.refY);
    double ascent = height * 0.8;
    double cell = height;
    if (raw.isValid()) {
        ascent = raw.ascent();
        cell = raw.ascent() + raw.descent();
    }
    const double dy = (align & 24) == 24 ? -ascent : (align & 8) ? -cell : 0;
    const double dx = (align & 6) == 6 ? -total / 2 : (align & 2) ? -total : 0;
    const double a = -font.lfEscapement / 10.0 * M_PI / 180.0;
    auto turned = [&](double x, double y) {
        return QPointF(x * std::cos(a) - y * std::sin(a), x * std::sin(a) + y * std::cos(a));
    };
    double s = dx;
    for (int i = 0; i < n; ++i) {
        TextOutChar(origin + turned(s, dy), run.text.at(i), 0);
        s += advances[size_t(i)];
    }
    if (align & 1)
        m_state.curPos = origin + turned(total, 0);
    return true;
}

bool EmfDeviceContext::Arcs(quint32 type, const char *r, qint64 size)
{
    if (size < 40)
        return false;
    const QRectF box = rectAt(r + 8).normalized();
    if (box.width() <= 0 || box.height() <= 0)
        return true;
    const QPointF centre = box.center();
    // Angles of the radials through the two points, counter-clockwise as seen on the page.
    auto angleOf = [&](const QPointF &p) {
        const double a = std::atan2(-(p.y() - centre.y()) / box.height(), (p.x() - centre.x()) / box.width());
        return a * 180.0 / M_PI;
    };
    const double start = angleOf(pointAt(r + 24));
    double sweep = angleOf(pointAt(r + 32)) - start;
    if (sweep <= 0)
        sweep += 360.0;
    QPainterPath path;
    if (type == Pie) {
        path.moveTo(centre);
        path.arcTo(box, start, sweep);
        path.closeSubpath();
    } else {
        path.arcMoveTo(box, start);
        if (type == ArcTo) {
            QPainterPath joined;
            joined.moveTo(m_state.curPos);
            joined.lineTo(path.currentPosition());
            joined.arcTo(box, start, sweep);
            path = joined;
        } else {
            path.arcTo(box, start, sweep);
        }
        if (type == Chord)
            path.closeSubpath();
    }
    if (type == ArcTo)
        m_state.curPos = path.currentPosition();
    DrawShape(path, type == Chord || type == Pie, true);
    return true;
}

bool EmfDeviceContext::ClipRegion(const char *r, qint64 size)
{
    if (size < 16)
        return false;
    const qint64 cb = EmfLe::U32(r + 8);
    const quint32 mode = EmfLe::U32(r + 12);
    if (mode == 5 && cb == 0) {
        m_painter->setTransform(QTransform());
        if (m_hadClip)
            m_painter->setClipPath(m_baseClip);
        else
            m_painter->setClipping(false);
        ApplyTransform();
        return true;
    }
    if (!inside(16, cb, size) || cb < 32)
        return false;
    const qint64 count = EmfLe::U32(r + 16 + 8);
    if (!inside(16 + 32, count * 16, size) || 32 + count * 16 > cb)
        return false;
    QPainterPath region;
    for (qint64 i = 0; i < count; ++i) {
        const char *p = r + 16 + 32 + 16 * i;
        region.addRect(QRectF(QPointF(EmfLe::I32(p), EmfLe::I32(p + 4)), QPointF(EmfLe::I32(p + 8), EmfLe::I32(p + 12))));
    }
    // Region rectangles are in reference-device pixels.
    m_painter->setTransform(m_frame * m_base);
    if (mode == 1) {
        m_painter->setClipPath(region, Qt::IntersectClip);
    } else if (mode == 5) {
        if (m_hadClip) {
            m_painter->setTransform(QTransform());
            m_painter->setClipPath(m_baseClip);
            m_painter->setTransform(m_frame * m_base);
            m_painter->setClipPath(region, Qt::IntersectClip);
        } else {
            m_painter->setClipPath(region);
        }
    } else {
        ApplyTransform();
        return false;
    }
    ApplyTransform();
    return true;
}

int EmfDeviceContext::PlayRecord(const char *r, qint64 size)
{
    if (!r || size < 8)
        return 0;
    const quint32 type = EmfLe::U32(r);
    auto need = [&](qint64 n) { return size >= n; };
    bool handled = true;
    switch (type) {
    case Header:
    case Eof:
    case SetStretchBltMode:
    case SetMiterLimit:
    case SetIcmMode:
    case SetLayout:
    case GdiComment:
    case SelectPalette:
    case CreatePalette:
    case RealizePalette:
    case SetBrushOrgEx:
    case SetMapperFlags:
    case SetMetaRgn:
        break;
    case SetWindowExtEx:
        if ((handled = need(16)))
            m_state.windowExt = QSizeF(EmfLe::I32(r + 8) ? EmfLe::I32(r + 8) : 1, EmfLe::I32(r + 12) ? EmfLe::I32(r + 12) : 1);
        break;
    case SetWindowOrgEx:
        if ((handled = need(16)))
            m_state.windowOrg = pointAt(r + 8);
        break;
    case SetViewportExtEx:
        if ((handled = need(16)))
            m_state.viewportExt = QSizeF(EmfLe::I32(r + 8) ? EmfLe::I32(r + 8) : 1, EmfLe::I32(r + 12) ? EmfLe::I32(r + 12) : 1);
        break;
    case SetViewportOrgEx:
        if ((handled = need(16)))
            m_state.viewportOrg = pointAt(r + 8);
        break;
    case SetMapMode:
        if ((handled = need(12)))
            m_state.mapMode = EmfLe::U32(r + 8);
        break;
    case EmfRecordType::SetBkMode:
        if ((handled = need(12)))
            m_state.bkMode = int(EmfLe::U32(r + 8));
        break;
    case SetPolyFillMode:
        if ((handled = need(12)))
            m_state.fillMode = int(EmfLe::U32(r + 8));
        break;
    case SetRop2:
        if ((handled = need(12)))
            m_state.rop2 = int(EmfLe::U32(r + 8));
        break;
    case SetTextAlign:
        if ((handled = need(12)))
            m_state.textAlign = EmfLe::U32(r + 8);
        break;
    case EmfRecordType::SetTextColor:
        if ((handled = need(12)))
            m_state.textColor = EmfLe::U32(r + 8);
        break;
    case EmfRecordType::SetBkColor:
        if ((handled = need(12)))
            m_state.bkColor = EmfLe::U32(r + 8);
        break;
    case MoveToEx:
        if ((handled = need(16)))
            m_state.curPos = pointAt(r + 8);
        if (handled && m_inPath)
            m_path.moveTo(m_state.curPos);
        break;
    case LineTo:
        if ((handled = need(16))) {
            const QPointF to = pointAt(r + 8);
            if (m_inPath) {
                if (m_path.elementCount() == 0)
                    m_path.moveTo(m_state.curPos);
                m_path.lineTo(to);
            } else {
                ApplyRop();
                m_painter->drawLine(m_state.curPos, to);
            }
            m_state.curPos = to;
        }
        break;
    case IntersectClipRect:
        if ((handled = need(24)))
            m_painter->setClipRect(rectAt(r + 8), Qt::IntersectClip);
        break;
    case ExcludeClipRect:
        if ((handled = need(24))) {
            QPainterPath outside;
            outside.addRect(m_painter->hasClipping() ? m_painter->clipBoundingRect()
                                                     : LogicalTransform().inverted().mapRect(QRectF(m_painter->viewport())));
            QPainterPath hole;
            hole.addRect(rectAt(r + 8));
            m_painter->setClipPath(outside.subtracted(hole), Qt::IntersectClip);
        }
        break;
    case ScaleViewportExtEx:
    case ScaleWindowExtEx:
        if ((handled = need(24))) {
            const qint32 xNum = EmfLe::I32(r + 8), xDen = EmfLe::I32(r + 12);
            const qint32 yNum = EmfLe::I32(r + 16), yDen = EmfLe::I32(r + 20);
            QSizeF &ext = type == ScaleViewportExtEx ? m_state.viewportExt : m_state.windowExt;
            if (xDen != 0 && yDen != 0 && xNum != 0 && yNum != 0)
                ext = QSizeF(ext.width() * xNum / xDen, ext.height() * yNum / yDen);
            ApplyTransform();
        }
        break;
    case SetPixelV:
        if ((handled = need(20))) {
            const QPointF at = LogicalTransform().map(pointAt(r + 8));
            m_painter->save();
            m_painter->setTransform(QTransform());
            m_painter->fillRect(QRectF(std::floor(at.x()), std::floor(at.y()), 1, 1), Color(EmfLe::U32(r + 16)));
            m_painter->restore();
        }
        break;
    case Arc:
    case Chord:
    case Pie:
    case ArcTo:
        handled = Arcs(type, r, size);
        break;
    case SaveDc:
        m_stack.push_back(m_state);
        m_painter->save();
        ++m_saves;
        break;
    case RestoreDc:
        if ((handled = need(12))) {
            // A level that names no saved state is ignored; the current state stays.
            const qint64 level = EmfLe::I32(r + 8);
            const qint64 saved = qint64(m_stack.size());
            const qint64 pops = level < 0 ? -level : saved - level + 1;
            if (level == 0 || pops < 1 || pops > saved) {
                handled = false;
                break;
            }
            for (qint64 i = 0; i < pops; ++i) {
                m_state = m_stack.back();
                m_stack.pop_back();
                m_painter->restore();
                --m_saves;
            }
            ApplyTransform();
        }
        break;
    case SetWorldTransform:
        if ((handled = need(32))) {
            m_state.world = xformAt(r + 8);
            ApplyTransform();
        }
        break;
    case ModifyWorldTransform:
        if ((handled = need(36))) {
            const QTransform x = xformAt(r + 8);
            switch (EmfLe::U32(r + 32)) {
            case 1: m_state.world = QTransform(); break;
            case 2: m_state.world = x * m_state.world; break;
            case 3: m_state.world = m_state.world * x; break;
            case 4: m_state.world = x; break;
            default: break;
            }
            ApplyTransform();
        }
        break;
    case SelectObject:
        if ((handled = need(12))) {
            const quint32 index = EmfLe::U32(r + 8);
            if (index & 0x80000000u) {
                SelectStock(index);
            } else {
                const auto it = m_objects.find(index);
                if (it != m_objects.end()) {
                    const Object &o = it->second;
                    if (o.kind == Object::Pen)
                        m_state.pen = o.pen;
                    else if (o.kind == Object::Brush)
                        m_state.brush = o.brush;
                    else if (o.kind == Object::Font) {
                        m_state.font = o.font;
                        m_state.hasFont = true;
                    }
                }
            }
        }
        break;
    case DeleteObject:
        if ((handled = need(12)))
            m_objects.erase(EmfLe::U32(r + 8));
        break;
    case CreatePen:
        if ((handled = need(28))) {
            Object o;
            o.kind = Object::Pen;
            const quint32 style = EmfLe::U32(r + 12);
            const qint32 width = EmfLe::I32(r + 16);
            o.pen = QPen(Color(EmfLe::U32(r + 24)), width <= 1 ? 0 : width, penStyle(style));
            m_objects[EmfLe::U32(r + 8)] = o;
        }
        break;
    case ExtCreatePen:
        if ((handled = need(52))) {
            Object o;
            o.kind = Object::Pen;
            const quint32 style = EmfLe::U32(r + 28);
            const quint32 width = EmfLe::U32(r + 32);
            const bool geometric = style & 0x10000;
            o.pen = QPen(Color(EmfLe::U32(r + 40)), geometric && width > 1 ? width : 0, penStyle(style));
            if (EmfLe::U32(r + 36) == 1)
                o.pen.setStyle(Qt::NoPen);
            const quint32 cap = style & 0xF00;
            o.pen.setCapStyle(cap == 0x100 ? Qt::SquareCap : cap == 0x200 ? Qt::FlatCap : Qt::RoundCap);
            const quint32 join = style & 0xF000;
            o.pen.setJoinStyle(join == 0x1000 ? Qt::BevelJoin : join == 0x2000 ? Qt::MiterJoin : Qt::RoundJoin);
            m_objects[EmfLe::U32(r + 8)] = o;
        }
        break;
    case CreateBrushIndirect:
        if ((handled = need(24))) {
            Object o;
            o.kind = Object::Brush;
            o.brush = brushOf(EmfLe::U32(r + 12), EmfLe::U32(r + 16), EmfLe::U32(r + 20));
            m_objects[EmfLe::U32(r + 8)] = o;
        }
        break;
    case CreateMonoBrush:
    case CreateDibPatternBrushPt:
        if ((handled = need(12))) {
            Object o;
            o.kind = Object::Brush;
            o.brush = QBrush(Qt::gray);
            m_objects[EmfLe::U32(r + 8)] = o;
        }
        break;
    case ExtCreateFontIndirectW:
        if ((handled = need(12 + SplLogFont::WideSize))) {
            Object o;
            o.kind = Object::Font;
            o.font.FromWideBytes(r + 12, size - 12);
            m_objects[EmfLe::U32(r + 8)] = o;
        }
        break;
    case Ellipse:
    case Rectangle:
    case RoundRect:
        if ((handled = need(24))) {
            QPainterPath path;
            const QRectF rect = rectAt(r + 8);
            if (type == Ellipse)
                path.addEllipse(rect);
            else if (type == Rectangle)
                path.addRect(rect);
            else if ((handled = need(32)))
                path.addRoundedRect(rect, EmfLe::I32(r + 24) / 2.0, EmfLe::I32(r + 28) / 2.0);
            if (handled)
                DrawShape(path, true, true);
        }
        break;
    case BeginPath:
        m_inPath = true;
        m_path = QPainterPath();
        m_path.setFillRule(m_state.fillMode == 2 ? Qt::WindingFill : Qt::OddEvenFill);
        break;
    case EndPath:
        m_inPath = false;
        break;
    case CloseFigure:
        m_path.closeSubpath();
        break;
    case AbortPath:
        m_inPath = false;
        m_path = QPainterPath();
        break;
    case FillPath:
    case StrokeAndFillPath:
    case StrokePath:
        m_inPath = false;
        m_path.setFillRule(m_state.fillMode == 2 ? Qt::WindingFill : Qt::OddEvenFill);
        DrawShape(m_path, type != StrokePath, type != FillPath);
        m_path = QPainterPath();
        break;
    case SelectClipPath:
        if ((handled = need(12))) {
            const quint32 mode = EmfLe::U32(r + 8);
            m_painter->setClipPath(m_path, mode == 5 && !m_hadClip ? Qt::ReplaceClip : Qt::IntersectClip);
            m_path = QPainterPath();
        }
        break;
    case ExtSelectClipRgn:
        handled = ClipRegion(r, size);
        break;
    case PolyBezier: case Polygon: case Polyline: case PolyBezierTo: case PolylineTo:
    case PolyPolyline: case PolyPolygon:
    case PolyBezier16: case Polygon16: case Polyline16: case PolyBezierTo16: case PolylineTo16:
    case PolyPolyline16: case PolyPolygon16:
        handled = Polys(type, r, size);
        break;
    case BitBlt:
    case StretchBlt:
    case StretchDiBits:
        handled = Blit(type, r, size);
        break;
    case ExtTextOutA:
    case ExtTextOutW:
    case SmallTextOut:
        handled = Text(type, r, size);
        break;
    default:
        handled = false;
        break;
    }
    if (!handled) {
        ++m_skipped[type];
        return 0;
    }
    if (type == SetWindowExtEx || type == SetWindowOrgEx || type == SetViewportExtEx || type == SetViewportOrgEx
        || type == SetMapMode)
        ApplyTransform();
    return 1;
}
