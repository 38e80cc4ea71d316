#include "itemfontinfofilter.h"

#include <QSettings>
#include <QVariant>

namespace {

const QString FontKey = QStringLiteral("sFontInfoFilter");

} // namespace

template <typename Filter, typename Visitor>
void ItemFontInfoFilter::switches(Filter &filter, Visitor &&visit)
{
    visit("bUseTemplate", filter.bUseTemplate);
    visit("bUseFamily", filter.bUseFamily);
    visit("bUseSize", filter.bUseSize);
    visit("bUseIconType", filter.bUseIconType);
    visit("bUseBold", filter.bUseBold);
    visit("bUseItalic", filter.bUseItalic);
    visit("bUseUnderline", filter.bUseUnderline);
    visit("bUseStrikeOut", filter.bUseStrikeOut);
    visit("bUseColor", filter.bUseColor);
    visit("bUseIconColor", filter.bUseIconColor);
}

ItemFontInfoFilter::ItemFontInfoFilter() = default;

void ItemFontInfoFilter::Init(bool on)
{
    switches(*this, [on](const char *, bool &value) { value = on; });
}

bool ItemFontInfoFilter::HasAnySetting() const
{
    return bUseFamily || bUseSize || bUseIconType || bUseBold || bUseItalic || bUseUnderline || bUseStrikeOut
        || bUseColor || bUseIconColor;
}

bool ItemFontInfoFilter::DoesSatisfyToFilter(const ItemFontInfo &font) const
{
    if (!HasAnySetting())
        return false;
    if (!fontInfo.FontTemplate.isEmpty())
        return font.FontTemplate == fontInfo.FontTemplate;
    const ItemFontInfo &f = fontInfo;
    return (!bUseTemplate || font.FontTemplate == f.FontTemplate) && (!bUseFamily || font.FontFamily == f.FontFamily)
        && (!bUseSize || font.FontSize == f.FontSize) && (!bUseIconType || font.FontIcon == f.FontIcon)
        && (!bUseBold || font.FontBold == f.FontBold) && (!bUseItalic || font.FontItalic == f.FontItalic)
        && (!bUseUnderline || font.FontUnderline == f.FontUnderline)
        && (!bUseStrikeOut || font.FontStrikeOut == f.FontStrikeOut) && (!bUseColor || font.FontColor == f.FontColor)
        && (!bUseIconColor || font.FontIconColor == f.FontIconColor);
}

void ItemFontInfoFilter::LoadSettings(const QString &prefix, QSettings *settings)
{
    if (!settings)
        return;
    switches(*this, [&](const char *key, bool &value) {
        value = settings->value(prefix + QLatin1String(key), true).toBool();
    });
    const QVariant font = settings->value(prefix + FontKey);
    if (font.isValid())
        fontInfo.Init(font);
}

void ItemFontInfoFilter::SaveSettings(const QString &prefix, QSettings *settings)
{
    if (!settings)
        return;
    switches(*this, [&](const char *key, bool value) { settings->setValue(prefix + QLatin1String(key), value); });
    settings->setValue(prefix + FontKey, fontInfo.Save());
}
