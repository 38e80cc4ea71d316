#pragma once

#include "itemfontinfo.h"
#include "nolu_view_global.h"

#include <QDate>
#include <QString>

class ItemInfo;

// What remains of a deleted tree item.
class NOLU_VIEW_EXPORT DeletedItemInfo
{
public:
    DeletedItemInfo();
    // Takes the item's ID, decoded description, look and kind, dated today.
    explicit DeletedItemInfo(const ItemInfo &item);

    bool IsNodeOrEntry() const;

    int ID = -1;
    QString Description;
    ItemFontInfo FontInfo;
    // Answered by IsNodeOrEntry().
    bool NodeOrEntry = true;
    QDate Date;
    bool Flag = false;
};
