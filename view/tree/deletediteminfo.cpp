#include "deletediteminfo.h"

#include "iteminfo.h"

DeletedItemInfo::DeletedItemInfo() = default;

DeletedItemInfo::DeletedItemInfo(const ItemInfo &item)
    : ID(item.ID)
    , Description(item.GetDecodedDescription())
    , FontInfo(item.FontInfo)
    , NodeOrEntry(item.IsNodeOrEntry())
    , Date(QDate::currentDate())
{
}

bool DeletedItemInfo::IsNodeOrEntry() const
{
    return NodeOrEntry;
}
