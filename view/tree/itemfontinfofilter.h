#pragma once

#include "itemfontinfo.h"
#include "nolu_view_global.h"

#include <QString>

class QSettings;

// Which font attributes an item must share with fontInfo to pass: one switch per attribute.
class NOLU_VIEW_EXPORT ItemFontInfoFilter
{
public:
    ItemFontInfoFilter();

    void Init(bool on);
    // bUseTemplate does not count: a filter needs one of the nine attribute switches.
    bool HasAnySetting() const;
    // Without an attribute switch nothing passes. A filter whose font names a template lets exactly
    // the items of that template pass, whatever the switches; otherwise every switched attribute
    // must be equal.
    bool DoesSatisfyToFilter(const ItemFontInfo &font) const;

    // Absent switches are on; an absent font leaves fontInfo as it is.
    void LoadSettings(const QString &prefix, QSettings *settings);
    void SaveSettings(const QString &prefix, QSettings *settings);

    ItemFontInfo fontInfo;
    bool bUseTemplate = true;
    bool bUseFamily = true;
    bool bUseSize = true;
    bool bUseIconType = true;
    bool bUseBold = true;
    bool bUseItalic = true;
    bool bUseUnderline = true;
    bool bUseStrikeOut = true;
    bool bUseColor = true;
    bool bUseIconColor = true;

private:
    // The ten switches with their settings keys, in their order.
    template <typename Filter, typename Visitor>
    static void switches(Filter &filter, Visitor &&visit);
};
