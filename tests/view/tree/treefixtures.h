#pragma once

#include "itemfontinfo.h"
#include "variabledecoder.h"

#include <QString>
#include <QStringList>
#include <QVariant>

namespace TreeFixtures {

// Replaces "$ID" by the context value.
class IdDecoder : public VariableDecoder
{
public:
    void DecodeAndReplaceVariablesInplace(QString &text, QVariant context) override
    {
        text.replace(QStringLiteral("$ID"), context.toString());
    }
    QString DecodeAndReplaceVariables(QString text, QVariant context) override
    {
        DecodeAndReplaceVariablesInplace(text, context);
        return text;
    }
    QString DecodeAndGetVariables(QString text, QStringList *) override
    {
        return text;
    }
};

// A font that differs from the defaults in every field.
inline ItemFontInfo customFont()
{
    ItemFontInfo font;
    font.FontTemplate = QStringLiteral("Plans");
    font.FontFamily = QStringLiteral("DejaVu Sans");
    font.FontSize = 12;
    font.FontIcon = 3;
    font.FontBold = false;
    font.FontItalic = true;
    font.FontUnderline = true;
    font.FontStrikeOut = true;
    font.FontColor = QStringLiteral("#102030");
    font.FontIconColor = QStringLiteral("#00FF00");
    font.FontStandard = true;
    return font;
}

} // namespace TreeFixtures
