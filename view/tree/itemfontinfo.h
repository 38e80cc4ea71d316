#pragma once

#include "nolu_view_global.h"

#include <QString>

class QDataStream;

// How an item is drawn in the project tree.
class NOLU_VIEW_EXPORT ItemFontInfo
{
public:
    // ExtraText takes no part.
    bool operator==(const ItemFontInfo &other) const;
    bool operator!=(const ItemFontInfo &other) const;

    // Icon numbers of the older numbering become an icon type with its colour; others stay.
    void ConvertOldIcon();

    QString FontTemplate;
    QString FontFamily = QStringLiteral("Arial Narrow");
    int FontSize = 10;
    int FontIcon = 1;
    bool FontBold = true;
    bool FontItalic = false;
    bool FontUnderline = false;
    bool FontStrikeOut = false;
    QString FontColor = QStringLiteral("#C8C8C8");
    QString FontIconColor = QStringLiteral("#FF0000");
    // Marks a font template as the standard one of its item kinds.
    bool FontStandard = false;
    // Carried by copies only.
    QString ExtraText;
};

NOLU_VIEW_EXPORT QDataStream &operator<<(QDataStream &stream, const ItemFontInfo &font);
// A record that ends after the icon colour, as older streams do, keeps its underline and
// strike-out flags.
NOLU_VIEW_EXPORT QDataStream &operator>>(QDataStream &stream, ItemFontInfo &font);
