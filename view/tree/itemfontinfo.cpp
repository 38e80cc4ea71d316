#include "itemfontinfo.h"

#include "recordfields.h"

#include <QColor>
#include <QImage>
#include <QPixmap>

namespace {

const QString StoredIconColour = QStringLiteral("#FF0000");
// Keeps the colours of its picture.
constexpr int OwnColoursIcon = 4;

// Compared as plain 32-bit values: only fully transparent black counts as empty, so semi-transparent
// edges take the full colour.
QImage recoloured(const QPixmap &pixmap, QRgb empty, QRgb drawn, bool keepEmpty)
{
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] != 0)
                line[x] = drawn;
            else if (!keepEmpty)
                line[x] = empty;
        }
    }
    return image;
}

} // namespace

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

QByteArray ItemFontInfo::Save() const
{
    return RecordFields::toBytes(*this);
}

bool ItemFontInfo::Init(const QVariant &value)
{
    return RecordFields::fromBytes(value, *this);
}

QPixmap ItemFontInfo::GenerateIcon(const QMap<int, QPixmap> &icons) const
{
    const QPixmap pixmap = icons.value(FontIcon);
    if (FontIcon == OwnColoursIcon || FontIconColor == StoredIconColour || pixmap.isNull())
        return pixmap;
    return QPixmap::fromImage(recoloured(pixmap, 0, QColor(FontIconColor).rgb(), true));
}

QPixmap ItemFontInfo::GenerateIcon(const QString &file, const QString &emptyColour, const QString &drawnColour)
{
    return QPixmap::fromImage(
        recoloured(QPixmap(file), QColor(emptyColour).rgb(), QColor(drawnColour).rgb(), false));
}

void GetStandardFontInfo(const QMap<QString, ItemFontInfo> *templates, ItemType kind, ItemFontInfo &result)
{
    if (!templates)
        return;
    for (const ItemFontInfo &font : *templates) {
        if (font.FontStandard && (font.FontIcon == 1) == (kind == itNode)) {
            result = font;
            return;
        }
    }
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
