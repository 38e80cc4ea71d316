#include "iteminfo.h"

#include "variabledecodermanager.h"

#include <QDate>
#include <QVariant>

namespace {
constexpr int ViewValue = 1;
constexpr int EditValue = 16;
} // namespace

ItemInfo::ItemInfo() = default;

ItemInfo::~ItemInfo() = default;

QString ItemInfo::GetDecodedDescription() const
{
    return MVDM().DecodeAndReplaceVariables(Description, QVariant(ID));
}

QString ItemInfo::GetDecodedToolTip() const
{
    return GetDecodedDescription();
}

bool ItemInfo::GetPerms(int zone, int &viewBit, int &editBit)
{
    if (zone < 1 || zone > 4)
        return false;
    viewBit = zone - 1;
    editBit = zone + 3;
    return true;
}

void ItemInfo::StorePermission(int user, int bits)
{
    if (bits != 0)
        Permissions.insert(user, bits);
    else
        Permissions.remove(user);
}

void ItemInfo::CheckPermissions()
{
    const QMap<int, int> snapshot = Permissions;
    for (auto it = snapshot.cbegin(); it != snapshot.cend(); ++it) {
        int bits = it.value();
        if (!(bits & ViewValue))
            bits &= ~EditValue;
        StorePermission(it.key(), bits);
    }
}

bool ItemInfo::HasAllEditPermission(const int &user) const
{
    return Permissions.value(user, 0) & EditValue;
}

bool ItemInfo::HasAllViewPermission(const int &user) const
{
    return Permissions.value(user, 0) & ViewValue;
}

bool ItemInfo::HasAnyEditPermission(const int &user) const
{
    return Permissions.contains(user) && HasAllEditPermission(user);
}

bool ItemInfo::HasAnyViewPermission(const int &user) const
{
    return Permissions.contains(user) && HasAllViewPermission(user);
}

void ItemInfo::SetAllEditPermission(const int &user)
{
    Permissions.insert(user, ViewValue | EditValue);
}

void ItemInfo::SetAllViewPermission(const int &user)
{
    Permissions[user] |= ViewValue;
}

void ItemInfo::ResetAllEditPermission(const int &user)
{
    Permissions[user] &= ~EditValue;
}

void ItemInfo::SetPermission(const int &user, int bit)
{
    Permissions[user] |= 1 << bit;
}

void ItemInfo::ResetPermission(const int &user)
{
    Permissions.remove(user);
}

void ItemInfo::ResetPermission()
{
    Permissions.clear();
}

void ItemInfo::CopyPermissions(const int &from, const int &to)
{
    const auto it = Permissions.constFind(from);
    if (it != Permissions.cend())
        Permissions.insert(to, it.value());
}

bool ItemInfo::HasAnyPermission() const
{
    return !Permissions.isEmpty();
}

bool ItemInfo::HasHistory(const QString &user) const
{
    for (const HistoryInfo &entry : History) {
        if (entry.User == user)
            return true;
    }
    return false;
}

bool ItemInfo::HasHistory(bool withData, bool compareDate) const
{
    for (const HistoryInfo &entry : History) {
        if (!entry.User.isEmpty() && (!withData || entry.HasData(compareDate)))
            return true;
    }
    return false;
}

bool ItemInfo::HasHistoryWithDateChanged(const QDate &day) const
{
    for (const HistoryInfo &entry : History) {
        if (entry.DateChanged.date() == day)
            return true;
    }
    return false;
}

bool ItemInfo::HasHistoryWithDateEditing(const QDate &day) const
{
    for (const HistoryInfo &entry : History) {
        if (entry.DateEditing == day)
            return true;
    }
    return false;
}

int ItemInfo::HistoryCount() const
{
    int count = 0;
    for (const HistoryInfo &entry : History) {
        if (!entry.User.isEmpty() && entry.HasData(false))
            ++count;
    }
    return count;
}

void ItemInfo::CopyFlags(const ItemInfo *source)
{
    Flag1 = source->Flag1;
    Flag2 = source->Flag2;
    Flag3 = source->Flag3;
    if (Flag1 || Flag2 || Flag3)
        AnyFlag = true;
}

void ItemInfo::CopyHistory(const ItemInfo *source, int *counter)
{
    History = source->History;
    if (!counter)
        return;
    for (HistoryInfo &entry : History)
        entry.ID = ++*counter;
}

void ItemInfo::CopyInfo(const ItemInfo *source, int *counter)
{
    ID = source->ID;
    qUuid = source->qUuid;
    ParentID = source->ParentID;
    Description = source->Description;
    FontInfo = source->FontInfo;
    Permissions = source->Permissions;
    NewForUsers = source->NewForUsers;
    Expanded1 = source->Expanded1;
    Expanded2 = source->Expanded2;
    CopyFlags(source);
    HasNewForUsers = source->HasNewForUsers;
    Order = source->Order;
    New = source->New;
    Type = source->Type;
    CopyHistory(source, counter);
}

void ItemInfo::CopyInfo(const ItemInfo *source, int id, int parentId, int *counter)
{
    CopyInfo(source, counter);
    ID = id;
    qUuid = QUuid::createUuid();
    ParentID = parentId;
    Order = 0;
    New = true;
}

ItemType ItemInfo::NodeType() const
{
    return Type;
}

void ItemInfo::SetNodeType(ItemType type)
{
    Type = type;
    switch (type) {
    case itProjectTitle:
        FontInfo.FontIcon = 1;
        FontInfo.FontIconColor = QStringLiteral("#C0C0C0");
        break;
    case itNode:
        FontInfo.FontIcon = 1;
        FontInfo.FontIconColor = QStringLiteral("#FF0000");
        break;
    case itEntry:
    case itParticipant:
    case itGallery:
    case itTable:
    case itBIMEntry:
        FontInfo.FontIcon = 2;
        FontInfo.FontIconColor = QStringLiteral("#FF0000");
        break;
    }
}

bool ItemInfo::IsNode() const
{
    return Type == itProjectTitle || Type == itNode;
}

bool ItemInfo::IsEntry() const
{
    return Type == itEntry || Type == itBIMEntry;
}

bool ItemInfo::IsNodeOrEntry() const
{
    return IsNodeOrEntry(Type);
}

bool ItemInfo::IsNodeOrEntry(ItemType type)
{
    return type == itProjectTitle || type == itNode || type == itEntry || type == itBIMEntry;
}
