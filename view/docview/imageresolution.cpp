#include "imageresolution.h"

#include <QFile>
#include <QtEndian>

namespace {
const double kInchesPerMetre = 0.0254;
const double kCmPerInch = 2.54;
// Header fields lie near the start; a picture whose header is longer is left at its defaults.
const qint64 kHeaderBytes = 1 << 20;

quint32 Read32(const QByteArray &data, qint64 at, bool bigEndian)
{
    if (at < 0 || at + 4 > data.size())
        return 0;
    const uchar *p = reinterpret_cast<const uchar *>(data.constData()) + at;
    return bigEndian ? qFromBigEndian<quint32>(p) : qFromLittleEndian<quint32>(p);
}

quint16 Read16(const QByteArray &data, qint64 at, bool bigEndian)
{
    if (at < 0 || at + 2 > data.size())
        return 0;
    const uchar *p = reinterpret_cast<const uchar *>(data.constData()) + at;
    return bigEndian ? qFromBigEndian<quint16>(p) : qFromLittleEndian<quint16>(p);
}

bool Png(const QByteArray &data, double &x, double &y)
{
    for (int at = 8; at + 8 <= data.size();) {
        const quint32 length = Read32(data, at, true);
        const QByteArray type = data.mid(at + 4, 4);
        if (type == "pHYs" && length >= 9 && data.at(at + 16) == 1) {
            x = Read32(data, at + 8, true) * kInchesPerMetre;
            y = Read32(data, at + 12, true) * kInchesPerMetre;
            return x > 0 && y > 0;
        }
        if (type == "IDAT" || length > quint32(data.size()))
            return false;
        at += 12 + int(length);
    }
    return false;
}

bool Jpeg(const QByteArray &data, double &x, double &y)
{
    for (int at = 2; at + 4 <= data.size() && uchar(data.at(at)) == 0xFF;) {
        const uchar marker = uchar(data.at(at + 1));
        const int length = Read16(data, at + 2, true);
        if (marker == 0xE0 && data.mid(at + 4, 5) == QByteArray("JFIF\0", 5)) {
            const int units = uchar(data.at(at + 11));
            const double factor = units == 1 ? 1.0 : units == 2 ? kCmPerInch : 0.0;
            x = Read16(data, at + 12, true) * factor;
            y = Read16(data, at + 14, true) * factor;
            return x > 0 && y > 0;
        }
        if (marker == 0xDA || length < 2)
            return false;
        at += 2 + length;
    }
    return false;
}

bool Bmp(const QByteArray &data, double &x, double &y)
{
    x = Read32(data, 38, false) * kInchesPerMetre;
    y = Read32(data, 42, false) * kInchesPerMetre;
    return x > 0 && y > 0;
}

double Rational(const QByteArray &data, qint64 at, bool bigEndian)
{
    const quint32 denominator = Read32(data, at + 4, bigEndian);
    return denominator ? double(Read32(data, at, bigEndian)) / denominator : 0.0;
}

bool Tiff(const QByteArray &data, double &x, double &y)
{
    const bool bigEndian = data.startsWith("MM");
    // Offsets come from the file: they are checked against the data, never trusted.
    const qint64 ifd = Read32(data, 4, bigEndian);
    const int count = Read16(data, ifd, bigEndian);
    double rx = 0, ry = 0, factor = 1.0;
    for (int i = 0; i < count; ++i) {
        const qint64 entry = ifd + 2 + qint64(i) * 12;
        const quint16 tag = Read16(data, entry, bigEndian);
        if (tag == 282)
            rx = Rational(data, Read32(data, entry + 8, bigEndian), bigEndian);
        else if (tag == 283)
            ry = Rational(data, Read32(data, entry + 8, bigEndian), bigEndian);
        else if (tag == 296)
            factor = Read16(data, entry + 8, bigEndian) == 3 ? kCmPerInch : 1.0;
    }
    x = rx * factor;
    y = ry * factor;
    return x > 0 && y > 0;
}
} // namespace

bool ImageResolution::Read(const QString &file, double &dpiX, double &dpiY)
{
    QFile device(file);
    if (!device.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = device.read(kHeaderBytes);
    double x = 0, y = 0;
    bool found = false;
    if (data.startsWith("\x89PNG"))
        found = Png(data, x, y);
    else if (data.startsWith("\xFF\xD8"))
        found = Jpeg(data, x, y);
    else if (data.startsWith("BM"))
        found = Bmp(data, x, y);
    else if (data.startsWith(QByteArray("II*\0", 4)) || data.startsWith(QByteArray("MM\0*", 4)))
        found = Tiff(data, x, y);
    if (!found)
        return false;
    dpiX = x;
    dpiY = y;
    return true;
}
