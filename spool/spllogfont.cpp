#include "spllogfont.h"

#include "emfrecords.h"
#include "splhelpers.h"

#include <QFont>
#include <QRawFont>

#include <cstring>

void SplLogFont::Clear()
{
    lfHeight = lfWidth = lfEscapement = lfOrientation = lfWeight = 0;
    lfItalic = lfUnderline = lfStrikeOut = lfCharSet = 0;
    lfOutPrecision = lfClipPrecision = lfQuality = lfPitchAndFamily = 0;
    std::memset(lfFaceName, 0, sizeof lfFaceName);
}

bool SplLogFont::operator<(const SplLogFont &o) const
{
    for (int i = 0; i < FaceSize; ++i) {
        const auto a = static_cast<unsigned char>(lfFaceName[i]);
        const auto b = static_cast<unsigned char>(o.lfFaceName[i]);
        if (a != b)
            return a < b;
        if (a == 0)
            break;
    }
    if (lfItalic != o.lfItalic)
        return lfItalic < o.lfItalic;
    return lfWeight < o.lfWeight;
}

void SplLogFont::SubstituteFace()
{
    if (std::strncmp(lfFaceName, "System", FaceSize) == 0
        || std::strncmp(lfFaceName, "MS Sans Serif", FaceSize) == 0)
        SetFaceName("Arial");
}

void SplLogFont::Assign(const SplLogFont &other)
{
    *this = other;
    SubstituteFace();
}

void SplLogFont::ReadNumeric(const char *d)
{
    lfHeight = EmfLe::I32(d);
    lfWidth = EmfLe::I32(d + 4);
    lfEscapement = EmfLe::I32(d + 8);
    lfOrientation = EmfLe::I32(d + 12);
    lfWeight = EmfLe::I32(d + 16);
    lfItalic = quint8(d[20]);
    lfUnderline = quint8(d[21]);
    lfStrikeOut = quint8(d[22]);
    lfCharSet = quint8(d[23]);
    lfOutPrecision = quint8(d[24]);
    lfClipPrecision = quint8(d[25]);
    lfQuality = quint8(d[26]);
    lfPitchAndFamily = quint8(d[27]);
}

void SplLogFont::WriteNumeric(char *d) const
{
    qToLittleEndian<qint32>(lfHeight, d);
    qToLittleEndian<qint32>(lfWidth, d + 4);
    qToLittleEndian<qint32>(lfEscapement, d + 8);
    qToLittleEndian<qint32>(lfOrientation, d + 12);
    qToLittleEndian<qint32>(lfWeight, d + 16);
    const quint8 bytes[8] = {lfItalic, lfUnderline, lfStrikeOut, lfCharSet,
                             lfOutPrecision, lfClipPrecision, lfQuality, lfPitchAndFamily};
    std::memcpy(d + 20, bytes, 8);
}

bool SplLogFont::FromAnsiBytes(const char *data, qint64 size)
{
    if (!data || size < AnsiSize)
        return false;
    ReadNumeric(data);
    std::memcpy(lfFaceName, data + NumericSize, FaceSize);
    SubstituteFace();
    return true;
}

bool SplLogFont::FromWideBytes(const char *data, qint64 size)
{
    if (!data || size < WideSize)
        return false;
    ReadNumeric(data);
    QString face;
    for (int i = 0; i < FaceSize; ++i) {
        const quint16 unit = EmfLe::U16(data + NumericSize + 2 * i);
        if (unit == 0)
            break;
        face.append(QChar(unit));
    }
    SetFaceName(Spl::WideToAnsi(face));
    SubstituteFace();
    return true;
}

QByteArray SplLogFont::ToAnsiBytes() const
{
    QByteArray out(AnsiSize, '\0');
    WriteNumeric(out.data());
    std::memcpy(out.data() + NumericSize, lfFaceName, FaceSize);
    return out;
}

QByteArray SplLogFont::ToWideBytes() const
{
    QByteArray out(WideSize, '\0');
    WriteNumeric(out.data());
    const QString face = FaceName();
    for (int i = 0; i < face.size() && i < FaceSize; ++i)
        qToLittleEndian<quint16>(face.at(i).unicode(), out.data() + NumericSize + 2 * i);
    return out;
}

QString SplLogFont::FaceName() const
{
    return Spl::AnsiToWideString(QByteArray(lfFaceName, int(qstrnlen(lfFaceName, FaceSize))));
}

void SplLogFont::SetFaceName(const QByteArray &ansiFace)
{
    std::memset(lfFaceName, 0, sizeof lfFaceName);
    std::memcpy(lfFaceName, ansiFace.constData(), size_t(qMin(ansiFace.size(), int(FaceSize))));
}

QFont SplLogFont::ToQFont() const
{
    QFont font(FaceName());
    font.setPixelSize(qMax(1, qAbs(lfHeight)));
    font.setItalic(lfItalic != 0);
    font.setUnderline(lfUnderline != 0);
    font.setStrikeOut(lfStrikeOut != 0);
    // Logical-font weights run from 100 to 900, Qt's from 0 to 99.
    static const int weights[] = {QFont::Thin, QFont::ExtraLight, QFont::Light, QFont::Normal,
                                  QFont::Medium, QFont::DemiBold, QFont::Bold, QFont::ExtraBold,
                                  QFont::Black};
    if (lfWeight > 0)
        font.setWeight(weights[qBound(0, (lfWeight + 50) / 100 - 1, 8)]);
    font.setStyleStrategy(QFont::PreferOutline);
    return font;
}

bool SplLogFont::IsTrueType() const
{
    if (std::strncmp(lfFaceName, "Symbol", FaceSize) == 0)
        return true;
    const QRawFont raw = QRawFont::fromFont(ToQFont());
    return raw.isValid() && !raw.fontTable("glyf").isEmpty();
}
