#include "emfwriter.h"

#include <QtEndian>

#include <cstring>

EmfWriter::EmfWriter(QSize devicePixels, QSize millimetres)
    : m_devicePixels(devicePixels), m_millimetres(millimetres),
      m_bounds(0, 0, devicePixels.width(), devicePixels.height()),
      m_frame(0, 0, millimetres.width() * 100, millimetres.height() * 100)
{
}

QByteArray EmfWriter::le32(qint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian<qint32>(v, b.data());
    return b;
}

QByteArray EmfWriter::le16(qint16 v)
{
    QByteArray b(2, '\0');
    qToLittleEndian<qint16>(v, b.data());
    return b;
}

QByteArray EmfWriter::f32(float v)
{
    quint32 bits;
    std::memcpy(&bits, &v, 4);
    return le32(qint32(bits));
}

// Inclusive right and bottom, as metafiles store rectangles.
QByteArray EmfWriter::rect(const QRect &r)
{
    return le32(r.left()) + le32(r.top()) + le32(r.left() + r.width()) + le32(r.top() + r.height());
}

QByteArray EmfWriter::logFontW(qint32 height, const QString &face, qint32 weight, quint8 charset,
                               qint32 orientation)
{
    QByteArray b = le32(height) + le32(0) + le32(orientation) + le32(orientation) + le32(weight);
    const char bytes[8] = {0, 0, 0, char(charset), 0, 0, 0, 0};
    b.append(bytes, 8);
    QByteArray faceBytes(64, '\0');
    for (int i = 0; i < face.size() && i < 31; ++i)
        qToLittleEndian<quint16>(face.at(i).unicode(), faceBytes.data() + 2 * i);
    return b + faceBytes;
}

void EmfWriter::record(quint32 type, const QByteArray &payload)
{
    QByteArray p = payload;
    while (p.size() % 4)
        p.append('\0');
    m_body += le32(qint32(type)) + le32(8 + p.size()) + p;
    ++m_records;
}

void EmfWriter::raw(const QByteArray &bytes)
{
    m_body += bytes;
    ++m_records;
}

QByteArray EmfWriter::finish() const
{
    const QByteArray eof = le32(14) + le32(20) + le32(0) + le32(16) + le32(20);
    const int headerSize = 108;
    QByteArray h;
    h += le32(1) + le32(headerSize) + rect(m_bounds) + rect(m_frame);
    h += le32(0x464D4520) + le32(0x10000);
    h += le32(headerSize + m_body.size() + eof.size());
    h += le32(m_records + 2);
    h += le16(1) + le16(0);
    h += le32(0) + le32(0) + le32(0);
    h += le32(m_devicePixels.width()) + le32(m_devicePixels.height());
    h += le32(m_millimetres.width()) + le32(m_millimetres.height());
    h += le32(0) + le32(0) + le32(0);
    h += le32(m_millimetres.width() * 1000) + le32(m_millimetres.height() * 1000);
    return h + m_body + eof;
}

void EmfWriter::extTextOutW(QPoint ref, const QString &text, const QVector<qint32> &dx, quint32 options)
{
    const int n = text.size();
    QByteArray p = rect(QRect()) + le32(1) + f32(1.0f) + f32(1.0f);
    const int offString = 76;
    const int stringBytes = ((2 * n + 3) / 4) * 4;
    const int offDx = dx.isEmpty() ? 0 : offString + stringBytes;
    p += le32(ref.x()) + le32(ref.y()) + le32(n) + le32(offString) + le32(qint32(options));
    p += rect(QRect()) + le32(offDx);
    QByteArray s(stringBytes, '\0');
    for (int i = 0; i < n; ++i)
        qToLittleEndian<quint16>(text.at(i).unicode(), s.data() + 2 * i);
    p += s;
    for (qint32 d : dx)
        p += le32(d);
    record(84, p);
}

void EmfWriter::extTextOutA(QPoint ref, const QByteArray &text, const QVector<qint32> &dx)
{
    const int n = text.size();
    QByteArray p = rect(QRect()) + le32(1) + f32(1.0f) + f32(1.0f);
    const int offString = 76;
    const int stringBytes = ((n + 3) / 4) * 4;
    const int offDx = dx.isEmpty() ? 0 : offString + stringBytes;
    p += le32(ref.x()) + le32(ref.y()) + le32(n) + le32(offString) + le32(0);
    p += rect(QRect()) + le32(offDx);
    QByteArray s = text;
    s.append(QByteArray(stringBytes - n, '\0'));
    p += s;
    for (qint32 d : dx)
        p += le32(d);
    record(83, p);
}

void EmfWriter::createFont(quint32 index, qint32 height, const QString &face, quint8 charset,
                           qint32 orientation)
{
    // The wide logical font followed by the empty extension fields of the extended record.
    QByteArray p = le32(qint32(index)) + logFontW(height, face, 400, charset, orientation);
    p += QByteArray(128 + 64 + 64, '\0');
    record(82, p);
}

void EmfWriter::selectObject(quint32 index)
{
    record(37, le32(qint32(index)));
}

void EmfWriter::deleteObject(quint32 index)
{
    record(40, le32(qint32(index)));
}

void EmfWriter::createPen(quint32 index, quint32 style, qint32 width, quint32 color)
{
    record(38, le32(qint32(index)) + le32(qint32(style)) + le32(width) + le32(0) + le32(qint32(color)));
}

void EmfWriter::createBrush(quint32 index, quint32 style, quint32 color)
{
    record(39, le32(qint32(index)) + le32(qint32(style)) + le32(qint32(color)) + le32(0));
}

void EmfWriter::moveTo(QPoint p)
{
    record(27, le32(p.x()) + le32(p.y()));
}

void EmfWriter::lineTo(QPoint p)
{
    record(54, le32(p.x()) + le32(p.y()));
}

void EmfWriter::rectangle(const QRect &r)
{
    record(43, rect(r));
}

void EmfWriter::saveDc()
{
    record(33, QByteArray());
}

void EmfWriter::restoreDc(qint32 level)
{
    record(34, le32(level));
}

void EmfWriter::setWindowExt(QSize s)
{
    record(9, le32(s.width()) + le32(s.height()));
}

void EmfWriter::setViewportExt(QSize s)
{
    record(11, le32(s.width()) + le32(s.height()));
}

void EmfWriter::setWindowOrg(QPoint p)
{
    record(10, le32(p.x()) + le32(p.y()));
}

void EmfWriter::setViewportOrg(QPoint p)
{
    record(12, le32(p.x()) + le32(p.y()));
}

void EmfWriter::setMapMode(quint32 mode)
{
    record(17, le32(qint32(mode)));
}

void EmfWriter::setTextColor(quint32 color)
{
    record(24, le32(qint32(color)));
}

void EmfWriter::setBkMode(quint32 mode)
{
    record(18, le32(qint32(mode)));
}

void EmfWriter::setTextAlign(quint32 align)
{
    record(22, le32(qint32(align)));
}

void EmfWriter::modifyWorldTransform(const float x[6], quint32 mode)
{
    QByteArray p;
    for (int i = 0; i < 6; ++i)
        p += f32(x[i]);
    record(36, p + le32(qint32(mode)));
}

void EmfWriter::setWorldTransform(const float x[6])
{
    QByteArray p;
    for (int i = 0; i < 6; ++i)
        p += f32(x[i]);
    record(35, p);
}

void EmfWriter::bitBlt(const QRect &r, quint32 rop)
{
    // Bounds, destination, raster operation, source fields all zero: no source bitmap.
    QByteArray p = rect(r) + le32(r.x()) + le32(r.y()) + le32(r.width()) + le32(r.height());
    p += le32(qint32(rop)) + le32(0) + le32(0);
    p += f32(1) + f32(0) + f32(0) + f32(1) + f32(0) + f32(0);
    p += le32(0) + le32(0) + le32(0) + le32(0) + le32(0) + le32(0);
    record(76, p);
}

void EmfWriter::polyline16(const QVector<QPoint> &points)
{
    QByteArray p = rect(QRect()) + le32(points.size());
    for (const QPoint &pt : points)
        p += le16(qint16(pt.x())) + le16(qint16(pt.y()));
    record(87, p);
}

void EmfWriter::polygon16(const QVector<QPoint> &points)
{
    QByteArray p = rect(QRect()) + le32(points.size());
    for (const QPoint &pt : points)
        p += le16(qint16(pt.x())) + le16(qint16(pt.y()));
    record(86, p);
}

QByteArray EmfWriter::plusRecord(quint16 type, quint16 flags, QByteArray data)
{
    while (data.size() % 4)
        data.append('\0');
    return le16(qint16(type)) + le16(qint16(flags)) + le32(12 + data.size()) + le32(data.size()) + data;
}

void EmfWriter::plusComment(const QByteArray &records)
{
    record(70, le32(4 + records.size()) + le32(0x2B464D45) + records);
}
