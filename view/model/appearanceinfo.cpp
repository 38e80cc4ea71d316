#include "appearanceinfo.h"

#include "streamvalues.h"

#include <QByteArray>
#include <QDataStream>
#include <QVariant>

namespace {
constexpr qint32 AppearanceFormat = 1;
}

AppearanceInfo::AppearanceInfo()
    : font(QStringLiteral("Arial"), 8)
{
}

bool AppearanceInfo::operator==(const AppearanceInfo &other) const
{
    return textColor == other.textColor && penColor == other.penColor && fillColor == other.fillColor
        && angle == other.angle && filled == other.filled && fillAlpha == other.fillAlpha
        && penAlpha == other.penAlpha && shown == other.shown && penWidth == other.penWidth
        && textMargin == other.textMargin && font == other.font && tempMark == other.tempMark;
}

bool AppearanceInfo::operator!=(const AppearanceInfo &other) const
{
    return !(*this == other);
}

void AppearanceInfo::Init(const QVariant &value)
{
    if (value.type() != QVariant::ByteArray)
        return;
    const QByteArray bytes = value.toByteArray();
    QDataStream stream(bytes);
    AppearanceInfo read;
    stream >> read;
    if (stream.status() == QDataStream::Ok)
        *this = read;
}

QByteArray AppearanceInfo::Save() const
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << *this;
    return bytes;
}

QDataStream &operator<<(QDataStream &stream, const AppearanceInfo &info)
{
    stream << AppearanceFormat << info.textColor << info.penColor << info.fillColor << info.angle
           << info.filled << qint32(info.fillAlpha) << qint32(info.penAlpha) << info.shown
           << qint32(info.penWidth) << qint32(info.textMargin) << info.font << qint32(info.tempMark);
    return stream;
}

QDataStream &operator>>(QDataStream &stream, AppearanceInfo &info)
{
    qint32 format = 0;
    stream >> format;
    if (format != AppearanceFormat) {
        if (stream.status() == QDataStream::Ok)
            stream.setStatus(QDataStream::ReadCorruptData);
        return stream;
    }
    qint32 fillAlpha = 0, penAlpha = 0, penWidth = 0, textMargin = 0, tempMark = 0;
    stream >> info.textColor >> info.penColor >> info.fillColor >> info.angle >> info.filled >> fillAlpha
        >> penAlpha >> info.shown >> penWidth >> textMargin;
    StreamValues::read(stream, info.font);
    stream >> tempMark;
    info.fillAlpha = fillAlpha;
    info.penAlpha = penAlpha;
    info.penWidth = penWidth;
    info.textMargin = textMargin;
    info.tempMark = tempMark;
    return stream;
}
