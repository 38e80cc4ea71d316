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

void ItemFontInfo::ConvertOldIcon()
{
    static const struct {
        int icon;
        const char *color;
    } converted[] = {{4, "#FF0000"}, {1, "#FF0000"}, {1, "#FFFFFF"}, {1, "#C0C0C0"}, {1, "#9F9F9F"},
                     {1, "#6C6C6C"}, {1, "#6C6C6C"}, {2, "#FF0000"}, {2, "#FFFFFF"}, {2, "#C0C0C0"},
                     {2, "#929292"}, {2, "#6C6C6C"}, {2, "#6C6C6C"}};
    if (FontIcon < 1 || FontIcon > 13)
        return;
    const auto &entry = converted[FontIcon - 1];
    FontIcon = entry.icon;
    FontIconColor = QLatin1String(entry.color);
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
