#pragma once

#include "itemtype.h"
#include "nolu_view_global.h"

#include <QMap>
#include <QString>

class QByteArray;
class QDataStream;
class QPixmap;
class QTextStream;
class QVariant;

// How an item is drawn in the project tree.
class NOLU_VIEW_EXPORT ItemFontInfo
{
public:
    // ExtraText takes no part.
    bool operator==(const ItemFontInfo &other) const;
    bool operator!=(const ItemFontInfo &other) const;

    // Icon numbers of the older numbering become an icon type with its colour; others stay.
    void ConvertOldIcon();

    // The record in its data-stream form.
    QByteArray Save() const;
    // False, with the record unchanged, when the value holds no bytes.
    bool Init(const QVariant &value);

    // The picture of the icon type in the icon colour. The pictures are drawn in "#FF0000", so
    // that colour and type 4, which keeps its own colours, take the picture as it is; otherwise
    // every pixel that is not fully transparent black becomes the opaque icon colour.
    QPixmap GenerateIcon(const QMap<int, QPixmap> &icons) const;
    // The picture of a file or resource in two opaque colours: fully transparent black pixels
    // become emptyColour, all others drawnColour.
    static QPixmap GenerateIcon(const QString &file, const QString &emptyColour, const QString &drawnColour);

    void ToClipboard(const QString &indent, QTextStream &stream) const;
    bool FromClipboard(QTextStream &stream);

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

// Copies into result the first template, in the order of their names, that is marked standard and
// fits the kind: icon type 1 for a node, any other icon type for every other kind. Without such a
// template result stays as it is.
NOLU_VIEW_EXPORT void GetStandardFontInfo(const QMap<QString, ItemFontInfo> *templates, ItemType kind,
                                          ItemFontInfo &result);

NOLU_VIEW_EXPORT QDataStream &operator<<(QDataStream &stream, const ItemFontInfo &font);
// A record that ends after the icon colour, as older streams do, keeps its underline and
// strike-out flags.
NOLU_VIEW_EXPORT QDataStream &operator>>(QDataStream &stream, ItemFontInfo &font);
