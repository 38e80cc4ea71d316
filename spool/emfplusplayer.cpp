#include "emfplusplayer.h"

#include "emfrecords.h"

#include <QGlyphRun>
#include <QLinearGradient>
#include <QPaintDevice>
#include <QPainter>
#include <QRadialGradient>
#include <QRawFont>

#include <cmath>
#include <cstring>

namespace {
enum Record : quint16 {
    Header = 0x4001, EndOfFile = 0x4002, Comment = 0x4003, GetDc = 0x4004, ObjectDefinition = 0x4008, Clear = 0x4009,
    FillRects = 0x400A, DrawRects = 0x400B, FillPolygon = 0x400C, DrawLines = 0x400D, FillEllipse = 0x400E,
    DrawEllipse = 0x400F, FillPie = 0x4010, DrawPie = 0x4011, DrawArc = 0x4012, FillPath = 0x4014,
    DrawPath = 0x4015, FillClosedCurve = 0x4016, DrawClosedCurve = 0x4017, DrawCurve = 0x4018,
    DrawBeziers = 0x4019, DrawImage = 0x401A, DrawImagePoints = 0x401B, DrawString = 0x401C,
    SetRenderingOrigin = 0x401D, SetAntiAliasMode = 0x401E, SetTextRenderingHint = 0x401F,
    SetTextContrast = 0x4020, SetInterpolationMode = 0x4021, SetPixelOffsetMode = 0x4022,
    SetCompositingMode = 0x4023, SetCompositingQuality = 0x4024, Save = 0x4025, Restore = 0x4026,
    BeginContainer = 0x4027, BeginContainerNoParams = 0x4028, EndContainer = 0x4029,
    SetWorldTransform = 0x402A, ResetWorldTransform = 0x402B, MultiplyWorldTransform = 0x402C,
    TranslateWorldTransform = 0x402D, ScaleWorldTransform = 0x402E, RotateWorldTransform = 0x402F,
    SetPageTransform = 0x4030, ResetClip = 0x4031, SetClipRect = 0x4032, SetClipPath = 0x4033,
    OffsetClip = 0x4035, DrawDriverString = 0x4036, FillRegion = 0x4013, SetClipRegion = 0x4034
};
const quint16 kInlineColor = 0x8000;   // S: the brush field is a colour
const quint16 kCompressed = 0x4000;    // C: points and rectangles as 16-bit integers
const quint16 kRelative = 0x0800;      // P: points relative to the one before
const quint16 kAppend = 0x2000;        // A: transforms apply after the world transform
const quint16 kClosedOrWinding = 0x2000;
const qint64 kMaxObjectBytes = 64 * 1024 * 1024;
const qint64 kMaxCount = 1 << 24;

QTransform matrixOf(const float m[6])
{
    return QTransform(m[0], m[1], m[2], m[3], m[4], m[5]);
}

// Cardinal spline through the points as cubic pieces.
QPainterPath curve(const QVector<QPointF> &p, double tension, bool closed, int offset, int segments)
{
    QPainterPath path;
    const int n = p.size();
    if (n < 2)
        return path;
    const double t = tension / 3.0;
    auto at = [&](int i) { return closed ? p[(i % n + n) % n] : p[std::max(0, std::min(n - 1, i))]; };
    const int last = closed ? n : std::min(n - 1, offset + segments);
    path.moveTo(at(offset));
    for (int i = offset; i < last; ++i) {
        const QPointF c1 = at(i) + (at(i + 1) - at(i - 1)) * t;
        const QPointF c2 = at(i + 1) - (at(i + 2) - at(i)) * t;
        path.cubicTo(c1, c2, at(i + 1));
    }
    if (closed)
        path.closeSubpath();
    return path;
}
} // namespace

// Reads fields in order, each checked against what is left; a failed read leaves ok false.
struct EmfPlusPlayer::Reader
{
    const char *data;
    qint64 size;
    qint64 pos = 0;
    bool ok = true;

    bool Has(qint64 n)
    {
        if (!ok || n < 0 || n > size - pos)
            ok = false;
        return ok;
    }
    quint32 U32()
    {
        if (!Has(4))
            return 0;
        pos += 4;
        return EmfLe::U32(data + pos - 4);
    }
    qint32 I32() { return qint32(U32()); }
    qint16 I16()
    {
        if (!Has(2))
            return 0;
        pos += 2;
        return EmfLe::I16(data + pos - 2);
    }
    float F32()
    {
        const quint32 bits = U32();
        float f;
        std::memcpy(&f, &bits, sizeof f);
        // Numbers that are not finite would spoil every path they reach.
        if (!std::isfinite(f))
            ok = false;
        return ok ? f : 0.0f;
    }
    QColor Argb() { return QColor::fromRgba(U32()); }
    QPointF Point(bool compressed)
    {
        if (compressed) {
            const double x = I16();
            return QPointF(x, I16());
        }
        const double x = F32();
        return QPointF(x, F32());
    }
    QRectF Rect(bool compressed)
    {
        const QPointF p = Point(compressed);
        const QPointF s = Point(compressed);
        return QRectF(p, QSizeF(s.x(), s.y()));
    }
    QTransform Matrix()
    {
        float m[6];
        for (float &v : m)
            v = F32();
        return ok ? matrixOf(m) : QTransform();
    }
    // A count of items of itemSize bytes each that must all lie in what is left.
    qint64 Count(qint64 itemSize)
    {
        const qint64 n = U32();
        if (n > kMaxCount)
            ok = false;
        return Has(n * itemSize) ? n : 0;
    }
    QVector<QPointF> Points(qint64 n, bool compressed)
    {
        QVector<QPointF> out;
        if (!Has(n * (compressed ? 4 : 8)))
            return out;
        out.reserve(int(n));
        for (qint64 i = 0; i < n && ok; ++i)
            out.append(Point(compressed));
        return out;
    }
    void Skip(qint64 n)
    {
        if (Has(n))
            pos += n;
    }
};

EmfPlusPlayer::EmfPlusPlayer(QPainter *painter, const QTransform &reference, const QPainterPath &deviceClip, bool hasClip)
    : m_painter(painter), m_reference(reference), m_baseClip(deviceClip), m_hasBaseClip(hasClip)
{
    m_state.clip = m_baseClip;
    m_state.clipped = m_hasBaseClip;
}

void EmfPlusPlayer::PlayComment(const char *data, qint64 size, std::map<quint32, int> *skipped)
{
    m_deviceDraws = false;
    qint64 pos = 0;
    while (pos + 12 <= size) {
        const quint16 type = EmfLe::U16(data + pos);
        const quint16 flags = EmfLe::U16(data + pos + 2);
        const qint64 recordSize = EmfLe::U32(data + pos + 4);
        const qint64 dataSize = EmfLe::U32(data + pos + 8);
        if (recordSize < 12 || recordSize > size - pos || dataSize > recordSize - 12) {
            ++(*skipped)[type];
            return;
        }
        if (type == Header && !m_started && dataSize >= 16) {
            m_started = true;
            m_dpiX = std::max<quint32>(1, EmfLe::U32(data + pos + 12 + 8));
            m_dpiY = std::max<quint32>(1, EmfLe::U32(data + pos + 12 + 12));
        } else if (!m_started || !PlayRecord(type, flags, data + pos + 12, dataSize)) {
            ++(*skipped)[type];
        }
        pos += recordSize;
    }
}

bool EmfPlusPlayer::PlayRecord(quint16 type, quint16 flags, const char *data, qint64 size)
{
    switch (type) {
    case Header:
    case EndOfFile:
    case Comment:
    case SetRenderingOrigin:
    case SetTextRenderingHint:
    case SetTextContrast:
    case SetInterpolationMode:
    case SetPixelOffsetMode:
    case SetCompositingQuality:
        return true;
    case GetDc:
        m_deviceDraws = true;
        return true;
    case SetAntiAliasMode:
        m_antialias = flags & 1;
        return true;
    case SetCompositingMode:
        m_sourceCopy = (flags & 0xFF) == 1;
        return true;
    case ObjectDefinition:
        return this->ObjectRecord(flags, data, size);
    case Clear: {
        Reader in{data, size};
        const QColor color = in.Argb();
        if (!in.ok)
            return false;
        Prepare();
        const QPaintDevice *device = m_painter->device();
        m_painter->save();
        m_painter->setTransform(QTransform());
        m_painter->setCompositionMode(QPainter::CompositionMode_Source);
        m_painter->fillRect(QRect(0, 0, device->width(), device->height()), color);
        m_painter->restore();
        return true;
    }
    case FillRects: case DrawRects: case FillPolygon: case DrawLines: case FillEllipse: case DrawEllipse:
    case FillPie: case DrawPie: case DrawArc: case FillPath: case DrawPath: case FillRegion:
        return Shapes(type, flags, data, size);
    case FillClosedCurve: case DrawClosedCurve: case DrawCurve: case DrawBeziers:
        return Curves(type, flags, data, size);
    case DrawImage: case DrawImagePoints:
        return Images(type, flags, data, size);
    case DrawString: case DrawDriverString:
        return Strings(type, flags, data, size);
    case SetWorldTransform: case ResetWorldTransform: case MultiplyWorldTransform: case TranslateWorldTransform:
    case ScaleWorldTransform: case RotateWorldTransform: case SetPageTransform:
        return Transforms(type, flags, data, size);
    case ResetClip: case SetClipRect: case SetClipPath: case SetClipRegion: case OffsetClip:
        return Clips(type, flags, data, size);
    case Save: case Restore: case BeginContainer: case BeginContainerNoParams: case EndContainer:
        return Stack(type, flags, data, size);
    default:
        return false;
    }
}

bool EmfPlusPlayer::ObjectRecord(quint16 flags, const char *data, qint64 size)
{
    const quint32 id = flags & 0xFF;
    const auto type = Object::Type((flags >> 8) & 0x7F);
    // A large object comes in pieces: each but the last starts with the whole object's size.
    if (flags & 0x8000) {
        if (size < 4)
            return false;
        QByteArray &pending = m_pending[id];
        const qint64 total = EmfLe::U32(data);
        if (total > kMaxObjectBytes || pending.size() + size - 4 > total) {
            m_pending.erase(id);
            return false;
        }
        pending.append(data + 4, int(size - 4));
        return true;
    }
    const auto it = m_pending.find(id);
    QByteArray whole;
    if (it != m_pending.end()) {
        whole = it->second;
        m_pending.erase(it);
        if (whole.size() + size > kMaxObjectBytes)
            return false;
        whole.append(data, int(size));
        data = whole.constData();
        size = whole.size();
    }
    Object o;
    if (!ParseObject(type, data, size, &o)) {
        m_objects.erase(id);
        return false;
    }
    m_objects[id] = o;
    return true;
}

bool EmfPlusPlayer::ParseObject(Object::Type type, const char *data, qint64 size, Object *o)
{
    Reader in{data, size};
    o->type = type;
    switch (type) {
    case Object::Brush:
        return ParseBrush(in, &o->brush);
    case Object::Pen:
        return ParsePen(in, &o->pen);
    case Object::Path:
        return ParsePath(in, &o->path);
    case Object::Region: {
        in.U32();
        qint64 nodes = qint64(in.U32()) + 1;
        return in.ok && ParseRegionNode(in, 0, &nodes, &o->path);
    }
    case Object::Image:
        return ParseImage(in, &o->image);
    case Object::Font: {
        in.U32();
        o->emSize = in.F32();
        o->sizeUnit = in.U32();
        o->style = in.I32();
        in.U32();
        const qint64 n = in.Count(2);
        for (qint64 i = 0; i < n; ++i)
            o->family += QChar(quint16(in.I16()));
        return in.ok && o->emSize > 0;
    }
    case Object::Format:
        in.U32();
        o->formatFlags = in.U32();
        in.U32();
        o->align = in.U32();
        o->lineAlign = in.U32();
        return in.ok;
    default:
        return false;
    }
}

bool EmfPlusPlayer::ParseBrush(Reader &in, QBrush *brush)
{
    in.U32();
    const quint32 type = in.U32();
    switch (type) {
    case 0:
        *brush = QBrush(in.Argb());
        return in.ok;
    case 1: {
        const quint32 style = in.U32();
        const QColor fore = in.Argb(), back = in.Argb();
        if (!in.ok)
            return false;
        static const Qt::BrushStyle styles[] = {Qt::HorPattern, Qt::VerPattern, Qt::BDiagPattern, Qt::FDiagPattern,
                                                Qt::CrossPattern, Qt::DiagCrossPattern};
        // Hatches keep their back colour: both are drawn into one tile.
        QImage tile(8, 8, QImage::Format_ARGB32_Premultiplied);
        tile.fill(back);
        QPainter p(&tile);
        p.fillRect(tile.rect(), QBrush(fore, style < 6 ? styles[style] : Qt::Dense4Pattern));
        p.end();
        *brush = QBrush(tile);
        return true;
    }
    case 2: {
        const quint32 dataFlags = in.U32();
        in.I32();
        QTransform t;
        if (dataFlags & 0x02)
            t = in.Matrix();
        QImage image;
        if (!in.ok || !ParseImage(in, &image))
            return false;
        *brush = QBrush(image);
        brush->setTransform(t);
        return true;
    }
    case 3: {
        const quint32 dataFlags = in.U32();
        in.I32();
        const QColor centreColor = in.Argb();
        const QPointF centre = in.Point(false);
        const qint64 n = in.Count(4);
        QColor edge = centreColor;
        for (qint64 i = 0; i < n; ++i) {
            const QColor c = in.Argb();
            if (i == 0)
                edge = c;
        }
        QRectF bounds;
        if (dataFlags & 0x01) {
            const qint64 pathSize = in.I32();
            QPainterPath boundary;
            Reader path{in.data + in.pos, std::min<qint64>(std::max<qint64>(pathSize, 0), in.size - in.pos)};
            if (!in.ok || !ParsePath(path, &boundary))
                return false;
            bounds = boundary.boundingRect();
        } else {
            const qint64 points = in.Count(8);
            bounds = QPolygonF(in.Points(points, false)).boundingRect();
        }
        if (!in.ok)
            return false;
        // The colour runs from the centre to the boundary: a radial gradient over the boundary's extent.
        const double radius = std::max(bounds.width(), bounds.height()) / 2;
        QRadialGradient g(centre, radius > 0 ? radius : 1);
        g.setColorAt(0, centreColor);
        g.setColorAt(1, edge);
        *brush = QBrush(g);
        return true;
    }
    case 4: {
        const quint32 dataFlags = in.U32();
        const qint32 wrap = in.I32();
        const QRectF rect = in.Rect(false);
        const QColor start = in.Argb(), end = in.Argb();
        in.U32();
        in.U32();
        QTransform t;
        if (dataFlags & 0x02)
            t = in.Matrix();
        QGradientStops stops{{0, start}, {1, end}};
        if (dataFlags & 0x04) {
            const qint64 n = in.Count(8);
            std::vector<double> positions;
            for (qint64 i = 0; i < n; ++i)
                positions.push_back(in.F32());
            stops.clear();
            for (qint64 i = 0; i < n; ++i)
                stops.append({qBound(0.0, positions[size_t(i)], 1.0), in.Argb()});
        } else if (dataFlags & 0x18) {
            const qint64 n = in.Count(8);
            std::vector<double> positions;
            for (qint64 i = 0; i < n; ++i)
                positions.push_back(in.F32());
            stops.clear();
            for (qint64 i = 0; i < n; ++i) {
                const double f = qBound(0.0, double(in.F32()), 1.0);
                auto mix = [f](int a, int b) { return int(a + (b - a) * f + 0.5); };
                stops.append({qBound(0.0, positions[size_t(i)], 1.0),
                              QColor(mix(start.red(), end.red()), mix(start.green(), end.green()),
                                     mix(start.blue(), end.blue()), mix(start.alpha(), end.alpha()))});
            }
        }
        if (!in.ok || stops.isEmpty())
            return false;
        QLinearGradient g(rect.topLeft(), QPointF(rect.right(), rect.top()));
        g.setStops(stops);
        g.setSpread(wrap == 4 ? QGradient::PadSpread : wrap == 0 ? QGradient::RepeatSpread : QGradient::ReflectSpread);
        *brush = QBrush(g);
        brush->setTransform(t);
        return true;
    }
    default:
        return false;
    }
}

bool EmfPlusPlayer::ParsePen(Reader &in, QPen *pen)
{
    in.U32();
    in.U32();
    const quint32 flags = in.U32();
    in.U32();
    const double width = in.F32();
    if (flags & 0x01)
        in.Matrix();
    auto cap = [](qint32 c) { return c == 1 ? Qt::SquareCap : c == 2 ? Qt::RoundCap : Qt::FlatCap; };
    Qt::PenCapStyle capStyle = Qt::FlatCap;
    if (flags & 0x02)
        capStyle = cap(in.I32());
    if (flags & 0x04)
        in.I32();
    Qt::PenJoinStyle join = Qt::MiterJoin;
    if (flags & 0x08) {
        const quint32 j = in.U32();
        join = j == 1 ? Qt::BevelJoin : j == 2 ? Qt::RoundJoin : Qt::MiterJoin;
    }
    double miter = 10;
    if (flags & 0x10)
        miter = in.F32();
    qint32 style = 0;
    if (flags & 0x20)
        style = in.I32();
    if (flags & 0x40)
        in.I32();
    double dashOffset = 0;
    if (flags & 0x80)
        dashOffset = in.F32();
    QVector<qreal> dashes;
    if (flags & 0x100) {
        const qint64 n = in.Count(4);
        for (qint64 i = 0; i < n; ++i)
            dashes.append(std::max(0.0, double(in.F32())));
    }
    if (flags & 0x200)
        in.I32();
    if (flags & 0x400)
        in.Skip(in.Count(4) * 4);
    if (flags & 0x800)
        in.Skip(in.I32());
    if (flags & 0x1000)
        in.Skip(in.I32());
    QBrush brush;
    if (!in.ok || !ParseBrush(in, &brush))
        return false;
    *pen = QPen(brush, width > 0 ? width : 0, Qt::SolidLine, capStyle, join);
    pen->setMiterLimit(miter);
    static const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine, Qt::DashDotDotLine};
    if (style >= 0 && style < 5)
        pen->setStyle(styles[style]);
    if (style == 5 && dashes.size() >= 2 && dashes.size() % 2 == 0)
        pen->setDashPattern(dashes);
    pen->setDashOffset(dashOffset);
    return true;
}

bool EmfPlusPlayer::ParsePath(Reader &in, QPainterPath *path)
{
    in.U32();
    const qint64 n = in.U32();
    const quint32 flags = in.U32();
    // Run-length point types and relative points are not read.
    if (!in.ok || (flags & 0x1000) || (flags & kRelative) || n > kMaxCount)
        return false;
    const bool compressed = flags & kCompressed;
    const QVector<QPointF> points = in.Points(n, compressed);
    if (!in.Has(n))
        return false;
    const char *kinds = in.data + in.pos;
    QPainterPath p;
    for (qint64 i = 0; i < n; ++i) {
        const int kind = quint8(kinds[i]) & 0x07;
        if (kind == 0) {
            p.moveTo(points[int(i)]);
        } else if (kind == 1) {
            p.lineTo(points[int(i)]);
        } else if (kind == 3 && i + 2 < n) {
            p.cubicTo(points[int(i)], points[int(i + 1)], points[int(i + 2)]);
            i += 2;
        } else {
            return false;
        }
        if (quint8(kinds[i]) & 0x80)
            p.closeSubpath();
    }
    *path = p;
    return true;
}

bool EmfPlusPlayer::ParseImage(Reader &in, QImage *image)
{
    in.U32();
    if (in.U32() != 1)
        return false; // pictures that are metafiles themselves are not drawn
    const qint64 width = in.I32(), height = in.I32(), stride = in.I32();
    const quint32 format = in.U32();
    const quint32 kind = in.U32();
    if (!in.ok)
        return false;
    if (kind == 1) {
        *image = QImage::fromData(reinterpret_cast<const uchar *>(in.data + in.pos), int(in.size - in.pos));
        return !image->isNull();
    }
    const int bytes = format == 0x00021808 ? 3 : 4;
    if (format != 0x0026200A && format != 0x000E200B && format != 0x00022009 && format != 0x00021808)
        return false;
    if (width <= 0 || height <= 0 || width > 0x8000 || height > 0x8000 || stride < width * bytes
        || !in.Has(stride * height))
        return false;
    QImage out(int(width), int(height), format == 0x0026200A ? QImage::Format_ARGB32
                                      : format == 0x000E200B ? QImage::Format_ARGB32_Premultiplied
                                                             : QImage::Format_RGB32);
    for (qint64 y = 0; y < height; ++y) {
        const uchar *row = reinterpret_cast<const uchar *>(in.data + in.pos + y * stride);
        QRgb *line = reinterpret_cast<QRgb *>(out.scanLine(int(y)));
        for (qint64 x = 0; x < width; ++x) {
            const uchar *p = row + x * bytes;
            int a = bytes == 4 && format != 0x00022009 ? p[3] : 255;
            if (format == 0x000E200B)
                line[x] = qRgba(std::min<int>(p[2], a), std::min<int>(p[1], a), std::min<int>(p[0], a), a);
            else
                line[x] = qRgba(p[2], p[1], p[0], a);
        }
    }
    *image = out;
    return true;
}

bool EmfPlusPlayer::ParseRegionNode(Reader &in, int depth, qint64 *nodes, QPainterPath *path)
{
    if (depth > 64 || --*nodes < 0)
        return false;
    const quint32 type = in.U32();
    if (!in.ok)
        return false;
    switch (type) {
    case 0x10000000: {
        const QRectF rect = in.Rect(false);
        path->addRect(rect);
        return in.ok;
    }
    case 0x10000001: {
        const qint64 size = in.I32();
        if (size < 0 || !in.Has(size))
            return false;
        Reader inner{in.data + in.pos, size};
        in.pos += size;
        return ParsePath(inner, path);
    }
    case 0x10000002:
        return true;
    case 0x10000003:
        // Everything: far beyond any page in world units.
        path->addRect(QRectF(-4194304, -4194304, 8388608, 8388608));
        return true;
    case 1: case 2: case 3: case 4: case 5: {
        QPainterPath left, right;
        if (!ParseRegionNode(in, depth + 1, nodes, &left) || !ParseRegionNode(in, depth + 1, nodes, &right))
            return false;
        *path = type == 1 ? left.intersected(right)
            : type == 2   ? left.united(right)
            : type == 3   ? left.united(right).subtracted(left.intersected(right))
            : type == 4   ? left.subtracted(right)
                          : right.subtracted(left);
        return true;
    }
    default:
        return false;
    }
}

const EmfPlusPlayer::Object *EmfPlusPlayer::Find(quint32 id, Object::Type type) const
{
    const auto it = m_objects.find(id);
    return it != m_objects.end() && it->second.type == type ? &it->second : nullptr;
}

bool EmfPlusPlayer::RecordBrush(bool inlineColor, quint32 value, QBrush *brush) const
{
    if (inlineColor) {
        *brush = QBrush(QColor::fromRgba(value));
        return true;
    }
    const Object *o = Find(value, Object::Brush);
    if (o)
        *brush = o->brush;
    return o;
}

double EmfPlusPlayer::UnitScale(quint32 unit) const
{
    switch (unit) {
    case 3: return m_dpiX / 72.0;
    case 4: return m_dpiX;
    case 5: return m_dpiX / 300.0;
    case 6: return m_dpiX / 25.4;
    default: return 1.0;
    }
}

QTransform EmfPlusPlayer::Total() const
{
    // Absolute units convert with the device's resolution in each direction; pixels are pixels.
    const double s = m_state.pageScale * UnitScale(m_state.pageUnit);
    const double aspect = m_state.pageUnit >= 3 ? m_dpiY / m_dpiX : 1.0;
    return m_state.world * m_state.containerBase * QTransform::fromScale(s, s * aspect) * m_reference;
}

void EmfPlusPlayer::Prepare()
{
    m_painter->setTransform(QTransform());
    if (m_state.clipped)
        m_painter->setClipPath(m_state.clip);
    else
        m_painter->setClipping(false);
    m_painter->setTransform(Total());
    m_painter->setRenderHint(QPainter::Antialiasing, m_antialias);
    m_painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    m_painter->setCompositionMode(m_sourceCopy ? QPainter::CompositionMode_Source : QPainter::CompositionMode_SourceOver);
}

void EmfPlusPlayer::Fill(const QPainterPath &path, const QBrush &brush)
{
    Prepare();
    m_painter->setPen(Qt::NoPen);
    m_painter->setBrush(brush);
    m_painter->drawPath(path);
}

void EmfPlusPlayer::Stroke(const QPainterPath &path, const QPen &pen)
{
    Prepare();
    m_painter->setPen(pen);
    m_painter->setBrush(Qt::NoBrush);
    m_painter->drawPath(path);
}

bool EmfPlusPlayer::Shapes(quint16 type, quint16 flags, const char *data, qint64 size)
{
    Reader in{data, size};
    const bool compressed = flags & kCompressed;
    const bool fill = type == FillRects || type == FillPolygon || type == FillEllipse || type == FillPie || type == FillPath
        || type == FillRegion;
    QBrush brush;
    const Object *pen = nullptr;
    if (fill) {
        const quint32 value = in.U32();
        if (!in.ok || !RecordBrush(flags & kInlineColor, value, &brush))
            return false;
    } else if (type != DrawPath) {
        pen = Find(flags & 0xFF, Object::Pen);
        if (!pen)
            return false;
    }
    if ((type == FillPolygon || type == DrawLines) && (flags & kRelative))
        return false;
    QPainterPath path;
    switch (type) {
    case FillRects:
    case DrawRects: {
        const qint64 n = in.Count(compressed ? 8 : 16);
        for (qint64 i = 0; i < n; ++i)
            path.addRect(in.Rect(compressed));
        break;
    }
    case FillPolygon:
    case DrawLines: {
        const QVector<QPointF> points = in.Points(in.Count(compressed ? 4 : 8), compressed);
        path.addPolygon(QPolygonF(points));
        if (type == FillPolygon || (flags & kClosedOrWinding))
            path.closeSubpath();
        break;
    }
    case FillEllipse:
    case DrawEllipse:
        path.addEllipse(in.Rect(compressed));
        break;
    case FillPie:
    case DrawPie:
    case DrawArc: {
        // Angles run clockwise on the page here, counter-clockwise for the painter.
        const double start = in.F32(), sweep = in.F32();
        const QRectF rect = in.Rect(compressed);
        if (type == DrawArc) {
            path.arcMoveTo(rect, -start);
        } else {
            path.moveTo(rect.center());
        }
        path.arcTo(rect, -start, -sweep);
        if (type != DrawArc)
            path.closeSubpath();
        break;
    }
    case FillRegion: {
        const Object *region = Find(flags & 0xFF, Object::Region);
        if (!region)
            return false;
        path = region->path;
        break;
    }
    case FillPath:
    case DrawPath: {
        const Object *p = Find(flags & 0xFF, Object::Path);
        if (!p)
            return false;
        path = p->path;
        if (type == DrawPath) {
            pen = Find(in.U32(), Object::Pen);
            if (!pen)
                return false;
        }
        break;
    }
    default:
        return false;
    }
    if (!in.ok)
        return false;
    if (fill)
        Fill(path, brush);
    else
        Stroke(path, pen->pen);
    return true;
}

bool EmfPlusPlayer::Curves(quint16 type, quint16 flags, const char *data, qint64 size)
{
    Reader in{data, size};
    const bool compressed = flags & kCompressed;
    if (flags & kRelative)
        return false;
    QBrush brush;
    const Object *pen = nullptr;
    if (type == FillClosedCurve) {
        const quint32 value = in.U32();
        if (!in.ok || !RecordBrush(flags & kInlineColor, value, &brush))
            return false;
    } else {
        pen = Find(flags & 0xFF, Object::Pen);
        if (!pen)
            return false;
    }
    double tension = 0.5;
    qint64 offset = 0, segments = 0;
    if (type != DrawBeziers)
        tension = in.F32();
    if (type == DrawCurve) {
        offset = in.U32();
        segments = in.U32();
    }
    const QVector<QPointF> points = in.Points(in.Count(compressed ? 4 : 8), compressed);
    if (!in.ok || points.size() < 2)
        return false;
    QPainterPath path;
    if (type == DrawBeziers) {
        path.moveTo(points[0]);
        for (int i = 1; i + 2 < points.size(); i += 3)
            path.cubicTo(points[i], points[i + 1], points[i + 2]);
    } else {
        if (offset >= points.size() || segments > points.size())
            return false;
        path = curve(points, tension, type != DrawCurve, int(offset), type == DrawCurve ? int(segments) : 0);
    }
    if (type == FillClosedCurve) {
        path.setFillRule((flags & kClosedOrWinding) ? Qt::WindingFill : Qt::OddEvenFill);
        Fill(path, brush);
    } else {
        Stroke(path, pen->pen);
    }
    return true;
}

bool EmfPlusPlayer::Images(quint16 type, quint16 flags, const char *data, qint64 size)
{
    const Object *image = Find(flags & 0xFF, Object::Image);
    Reader in{data, size};
    in.U32();
    const qint32 unit = in.I32();
    const QRectF source = in.Rect(false);
    if (!image || !in.ok || unit != 2)
        return false;
    const bool compressed = flags & kCompressed;
    if (type == DrawImage) {
        const QRectF dest = in.Rect(compressed);
        if (!in.ok)
            return false;
        Prepare();
        m_painter->drawImage(dest, image->image, source);
        return true;
    }
    if (flags & kRelative)
        return false;
    const QVector<QPointF> p = in.Points(in.Count(compressed ? 4 : 8), compressed);
    if (!in.ok || p.size() != 3 || source.width() <= 0 || source.height() <= 0)
        return false;
    // The points are where the source's upper-left, upper-right and lower-left corners go.
    const double w = source.width(), h = source.height();
    const QTransform onto((p[1].x() - p[0].x()) / w, (p[1].y() - p[0].y()) / w, (p[2].x() - p[0].x()) / h,
                          (p[2].y() - p[0].y()) / h, p[0].x(), p[0].y());
    Prepare();
    m_painter->setTransform(onto * Total());
    m_painter->drawImage(QRectF(0, 0, w, h), image->image, source);
    return true;
}

bool EmfPlusPlayer::Strings(quint16 type, quint16 flags, const char *data, qint64 size)
{
    const Object *font = Find(flags & 0xFF, Object::Font);
    Reader in{data, size};
    QBrush brush;
    const quint32 value = in.U32();
    if (!font || !in.ok || !RecordBrush(flags & kInlineColor, value, &brush))
        return false;
    // Glyphs are drawn at a size of 100 and scaled to the em size in world units.
    const double em = font->sizeUnit <= 2 ? font->emSize
                                           : font->emSize * UnitScale(font->sizeUnit) / (m_state.pageScale * UnitScale(m_state.pageUnit));
    if (!(em >= 0.01) || em > 1e6)
        return false;
    QFont qfont(font->family);
    qfont.setPixelSize(100);
    qfont.setBold(font->style & 1);
    qfont.setItalic(font->style & 2);
    qfont.setUnderline(font->style & 4);
    qfont.setStrikeOut(font->style & 8);
    const double k = em / 100.0;
    if (type == DrawString) {
        const Object *format = Find(in.U32(), Object::Format);
        const qint64 n = in.U32();
        const QRectF layout = in.Rect(false);
        if (!in.ok || n > kMaxCount || !in.Has(n * 2))
            return false;
        QString text;
        text.resize(int(n));
        for (qint64 i = 0; i < n; ++i)
            text[int(i)] = QChar(quint16(in.I16()));
        int align = Qt::AlignLeft | Qt::AlignTop;
        if (format) {
            align = (format->align == 1 ? Qt::AlignHCenter : format->align == 2 ? Qt::AlignRight : Qt::AlignLeft)
                | (format->lineAlign == 1 ? Qt::AlignVCenter : format->lineAlign == 2 ? Qt::AlignBottom : Qt::AlignTop);
        }
        const bool sized = layout.width() > 0 && layout.height() > 0;
        if (sized && !(format && (format->formatFlags & 0x1000)))
            align |= Qt::TextWordWrap;
        Prepare();
        m_painter->setTransform(QTransform::fromScale(k, k) * QTransform::fromTranslate(layout.x(), layout.y()) * Total());
        m_painter->setFont(qfont);
        m_painter->setPen(QPen(brush, 0));
        const QRectF box = sized ? QRectF(0, 0, layout.width() / k, layout.height() / k) : QRectF(0, 0, 1e6, 1e6);
        m_painter->drawText(box, (sized ? align : int(Qt::AlignLeft | Qt::AlignTop)) | Qt::TextDontClip, text);
        return true;
    }
    const quint32 options = in.U32();
    const quint32 matrixPresent = in.U32();
    const qint64 n = in.U32();
    if (!in.ok || n > kMaxCount || !in.Has(n * 2))
        return false;
    QVector<quint32> glyphs;
    QString chars;
    for (qint64 i = 0; i < n; ++i) {
        const quint16 g = quint16(in.I16());
        glyphs.append(g);
        chars += QChar(g);
    }
    // With realized advances only the first position is given.
    const qint64 positions = (options & 4) ? 1 : n;
    QVector<QPointF> at = in.Points(positions, false);
    QTransform extra;
    if (matrixPresent)
        extra = in.Matrix();
    if (!in.ok || at.isEmpty())
        return false;
    QRawFont raw = QRawFont::fromFont(qfont);
    if (!raw.isValid())
        return false;
    if (options & 1)
        glyphs = raw.glyphIndexesForString(chars);
    if (options & 4) {
        const QVector<QPointF> advances = raw.advancesForGlyphIndexes(glyphs);
        QPointF p = at[0];
        at.clear();
        for (int i = 0; i < glyphs.size(); ++i) {
            at.append(p);
            p += advances.value(i) * k;
        }
    }
    QVector<QPointF> scaled;
    for (int i = 0; i < glyphs.size() && i < at.size(); ++i)
        scaled.append(at[i] / k);
    glyphs.resize(scaled.size());
    QGlyphRun run;
    run.setRawFont(raw);
    run.setGlyphIndexes(glyphs);
    run.setPositions(scaled);
    Prepare();
    m_painter->setTransform(QTransform::fromScale(k, k) * extra * Total());
    m_painter->setPen(QPen(brush, 0));
    m_painter->drawGlyphRun(QPointF(0, 0), run);
    return true;
}

bool EmfPlusPlayer::Transforms(quint16 type, quint16 flags, const char *data, qint64 size)
{
    Reader in{data, size};
    QTransform m;
    switch (type) {
    case ResetWorldTransform:
        m_state.world = QTransform();
        return true;
    case SetPageTransform:
        m_state.pageUnit = flags & 0xFF;
        m_state.pageScale = in.F32();
        if (!in.ok || !(m_state.pageScale > 0)) {
            m_state.pageScale = 1;
            return false;
        }
        return true;
    case SetWorldTransform:
        m = in.Matrix();
        if (in.ok)
            m_state.world = m;
        return in.ok;
    case MultiplyWorldTransform:
        m = in.Matrix();
        break;
    case TranslateWorldTransform: {
        const double dx = in.F32();
        m = QTransform::fromTranslate(dx, in.F32());
        break;
    }
    case ScaleWorldTransform: {
        const double sx = in.F32();
        m = QTransform::fromScale(sx, in.F32());
        break;
    }
    case RotateWorldTransform:
        m.rotate(in.F32());
        break;
    default:
        return false;
    }
    if (!in.ok)
        return false;
    m_state.world = (flags & kAppend) ? m_state.world * m : m * m_state.world;
    return true;
}

void EmfPlusPlayer::CombineClip(const QPainterPath &worldPath, quint32 mode)
{
    const QPainterPath path = Total().map(worldPath);
    QPainterPath current = m_state.clip;
    if (!m_state.clipped) {
        const QPaintDevice *device = m_painter->device();
        current = QPainterPath();
        current.addRect(QRectF(0, 0, device->width(), device->height()));
    }
    QPainterPath combined;
    switch (mode) {
    case 1: combined = current.intersected(path); break;
    case 2: combined = current.united(path); break;
    case 3: combined = current.united(path).subtracted(current.intersected(path)); break;
    case 4: combined = current.subtracted(path); break;
    case 5: combined = path.subtracted(current); break;
    default: combined = path; break;
    }
    if (m_hasBaseClip)
        combined = combined.intersected(m_baseClip);
    m_state.clip = combined;
    m_state.clipped = true;
}

bool EmfPlusPlayer::Clips(quint16 type, quint16 flags, const char *data, qint64 size)
{
    Reader in{data, size};
    const quint32 mode = (flags >> 8) & 0x0F;
    switch (type) {
    case ResetClip:
        m_state.clip = m_baseClip;
        m_state.clipped = m_hasBaseClip;
        return true;
    case SetClipRect: {
        const QRectF rect = in.Rect(false);
        if (!in.ok)
            return false;
        QPainterPath p;
        p.addRect(rect);
        CombineClip(p, mode);
        return true;
    }
    case SetClipPath:
    case SetClipRegion: {
        const Object *p = Find(flags & 0xFF, type == SetClipPath ? Object::Path : Object::Region);
        if (!p)
            return false;
        CombineClip(p->path, mode);
        return true;
    }
    case OffsetClip: {
        const double dx = in.F32(), dy = in.F32();
        if (!in.ok)
            return false;
        if (m_state.clipped) {
            const QPointF d = Total().map(QPointF(dx, dy)) - Total().map(QPointF(0, 0));
            m_state.clip.translate(d);
            if (m_hasBaseClip)
                m_state.clip = m_state.clip.intersected(m_baseClip);
        }
        return true;
    }
    default:
        return false;
    }
}

bool EmfPlusPlayer::Stack(quint16 type, quint16 flags, const char *data, qint64 size)
{
    Reader in{data, size};
    if (type == Restore || type == EndContainer) {
        const quint32 index = in.U32();
        if (!in.ok)
            return false;
        for (size_t i = m_saved.size(); i-- > 0;) {
            if (m_saved[i].stackIndex == index && m_saved[i].container == (type == EndContainer)) {
                m_state = m_saved[i];
                m_saved.resize(i);
                return true;
            }
        }
        return false;
    }
    QRectF dest, source;
    if (type == BeginContainer) {
        dest = in.Rect(false);
        source = in.Rect(false);
    }
    State saved = m_state;
    saved.stackIndex = in.U32();
    saved.container = type != Save;
    if (!in.ok || m_saved.size() > 4096)
        return false;
    m_saved.push_back(saved);
    if (type == Save)
        return true;
    QTransform place;
    if (type == BeginContainer && source.width() != 0 && source.height() != 0) {
        const double s = UnitScale(flags & 0xFF) / UnitScale(m_state.pageUnit);
        place = QTransform::fromTranslate(-source.x(), -source.y())
            * QTransform::fromScale(dest.width() * s / source.width(), dest.height() * s / source.height())
            * QTransform::fromTranslate(dest.x() * s, dest.y() * s);
    }
    m_state.containerBase = place * m_state.world * m_state.containerBase;
    m_state.world = QTransform();
    return true;
}
