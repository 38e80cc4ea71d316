#include "emfdib.h"

#include "emfrecords.h"

#include <QtEndian>

#include <algorithm>
#include <cstdlib>

namespace {
bool inside(qint64 offset, qint64 length, qint64 size)
{
    return offset >= 0 && length >= 0 && offset <= size && length <= size - offset;
}

// Forms the reader of the picture library decodes: compressed and palette-index bitmaps.
QImage viaBmpReader(const char *bmi, quint32 cbBmi, const char *bits, quint32 cbBits)
{
    QByteArray bmp("BM");
    QByteArray field(12, '\0');
    qToLittleEndian<quint32>(14 + cbBmi + cbBits, field.data());
    qToLittleEndian<quint32>(14 + cbBmi, field.data() + 8);
    bmp += field;
    bmp.append(bmi, int(cbBmi));
    bmp.append(bits, int(cbBits));
    return QImage::fromData(bmp, "BMP");
}
} // namespace

namespace EmfDib {

QImage Decode(const char *r, qint64 size, quint32 offBmi, quint32 cbBmi, quint32 offBits, quint32 cbBits, bool alpha)
{
    if (cbBmi < 40 || !inside(offBmi, cbBmi, size) || !inside(offBits, cbBits, size))
        return QImage();
    const char *bmi = r + offBmi;
    const qint64 headerSize = EmfLe::U32(bmi);
    const qint32 rawHeight = EmfLe::I32(bmi + 8);
    const qint64 width = std::abs(qint64(EmfLe::I32(bmi + 4)));
    const qint64 height = std::abs(qint64(rawHeight));
    const int bits = EmfLe::U16(bmi + 14);
    const quint32 compression = EmfLe::U32(bmi + 16);
    if (headerSize < 40 || headerSize > cbBmi || width == 0 || height == 0 || width > 0x8000 || height > 0x8000)
        return QImage();
    const qint64 stride = ((width * bits + 31) / 32) * 4;
    const bool plain = compression == 0 || (compression == 3 && (bits == 16 || bits == 32));
    if (plain && stride * height > cbBits)
        return QImage();
    if (!plain || (bits != 24 && bits != 32))
        return viaBmpReader(bmi, cbBmi, r + offBits, cbBits);
    const bool topDown = rawHeight < 0;
    QImage image(int(width), int(height), alpha && bits == 32 ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (image.isNull())
        return QImage();
    for (qint64 y = 0; y < height; ++y) {
        const uchar *in = reinterpret_cast<const uchar *>(r + offBits + stride * (topDown ? y : height - 1 - y));
        QRgb *out = reinterpret_cast<QRgb *>(image.scanLine(int(y)));
        for (qint64 x = 0; x < width; ++x) {
            const uchar *p = in + x * (bits / 8);
            if (image.format() == QImage::Format_ARGB32_Premultiplied) {
                // Damaged data could hold colours above their alpha: they are held to it.
                const int a = p[3];
                out[x] = qRgba(std::min<int>(p[2], a), std::min<int>(p[1], a), std::min<int>(p[0], a), a);
            } else {
                out[x] = qRgb(p[2], p[1], p[0]);
            }
        }
    }
    return image;
}

QImage Reduce(const QImage &source, const QSize &target, bool keepDark)
{
    if (source.isNull() || target.width() <= 0 || target.height() <= 0
        || (target.width() >= source.width() && target.height() >= source.height()))
        return source;
    const QImage in = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int tw = std::min(target.width(), in.width());
    const int th = std::min(target.height(), in.height());
    QImage out(tw, th, QImage::Format_ARGB32_Premultiplied);
    for (int ty = 0; ty < th; ++ty) {
        const int y0 = int(qint64(ty) * in.height() / th);
        const int y1 = std::max(y0 + 1, int(qint64(ty + 1) * in.height() / th));
        QRgb *line = reinterpret_cast<QRgb *>(out.scanLine(ty));
        for (int tx = 0; tx < tw; ++tx) {
            const int x0 = int(qint64(tx) * in.width() / tw);
            const int x1 = std::max(x0 + 1, int(qint64(tx + 1) * in.width() / tw));
            int c[4] = {keepDark ? 255 : 0, keepDark ? 255 : 0, keepDark ? 255 : 0, keepDark ? 255 : 0};
            for (int y = y0; y < y1; ++y) {
                const QRgb *row = reinterpret_cast<const QRgb *>(in.constScanLine(y));
                for (int x = x0; x < x1; ++x) {
                    const int v[4] = {qRed(row[x]), qGreen(row[x]), qBlue(row[x]), qAlpha(row[x])};
                    for (int k = 0; k < 4; ++k)
                        c[k] = keepDark ? std::min(c[k], v[k]) : std::max(c[k], v[k]);
                }
            }
            line[tx] = qRgba(std::min(c[0], c[3]), std::min(c[1], c[3]), std::min(c[2], c[3]), c[3]);
        }
    }
    return out;
}

} // namespace EmfDib
