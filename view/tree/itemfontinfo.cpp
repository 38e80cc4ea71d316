#include "itemfontinfo.h"

#include <QDataStream>

bool ItemFontInfo::operator==(const ItemFontInfo &other) const
{
    return FontTemplate == other.FontTemplate && FontFamily == other.FontFamily && FontSize == other.FontSize
        && FontIcon == other.FontIcon && FontBold == other.FontBold && FontItalic == other.FontItalic
        && FontUnderline == other.FontUnderline && FontStrikeOut == other.FontStrikeOut
        && FontColor == other.FontColor && FontIconColor == other.FontIconColor
        && FontStandard == other.FontStandard;
}

bool ItemFontInfo::operator!=(const ItemFontInfo &other) const
{
    return !(*this == other);
}

QDataStream &operator<<(QDataStream &stream, const ItemFontInfo &font)
{
    stream << font.FontFamily << font.FontTemplate << qint32(font.FontSize) << qint32(font.FontIcon)
           << font.FontBold << font.FontItalic << font.FontColor << font.FontStandard << font.FontIconColor
           << font.FontUnderline << font.FontStrikeOut;
    return stream;
}

QDataStream &operator>>(QDataStream &stream, ItemFontInfo &font)
{
    stream >> font.FontFamily >> font.FontTemplate >> font.FontSize >> font.FontIcon >> font.FontBold
        >> font.FontItalic >> font.FontColor >> font.FontStandard >> font.FontIconColor;
    if (!stream.atEnd())
        stream >> font.FontUnderline >> font.FontStrikeOut;
    return stream;
}
