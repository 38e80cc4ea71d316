#pragma once

#include "historyinfo.h"
#include "itemfontinfo.h"
#include "itemtype.h"
#include "nolu_view_global.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QUuid>

class QDate;
class QTextStream;

// The common part of all project-tree items: identity, place, look, users' permissions and history.
// Permissions map a user ID to permission bits; a user without an entry may do nothing. Items that
// are not nodes use value 1 to view and 16 to edit.
class NOLU_VIEW_EXPORT ItemInfo
{
public:
    virtual ~ItemInfo();

    // The description with its text variables replaced, the item's ID as their context; no "$" is
    // left in it.
    virtual QString GetDecodedDescription() const;
    virtual QString GetDecodedToolTip() const;

    // Zone 1 to 4 to its view bit (zone - 1) and edit bit (zone + 3); false for other zones.
    static bool GetPerms(int zone, int &viewBit, int &editBit);

    // Clears edit rights without view rights and drops entries left without rights.
    virtual void CheckPermissions();
    virtual bool HasAllEditPermission(const int &user) const;
    virtual bool HasAllViewPermission(const int &user) const;
    virtual bool HasAnyEditPermission(const int &user) const;
    virtual bool HasAnyViewPermission(const int &user) const;
    virtual void SetAllEditPermission(const int &user);
    virtual void SetAllViewPermission(const int &user);
    virtual void ResetAllEditPermission(const int &user);

    // The kind, identity, title and order lines of the clipboard text; parentNumber is written as
    // the parent, so that a copy can be placed under another item.
    virtual void ToClipboard(const QString &indent, QTextStream &stream, int parentNumber) const;
    // Reads what ToClipboard wrote, without the kind line. Fields read before a failure keep their
    // new values; the title is stored only when the whole block was read.
    virtual bool FromClipboard(QTextStream &stream);
    void ToClipboardPersmissions(const QString &indent, QTextStream &stream) const;
    // Entries the text does not name stay.
    bool FromClipboardPersmissions(QTextStream &stream);

    void SetPermission(const int &user, int bit);
    void ResetPermission(const int &user);
    void ResetPermission();
    void CopyPermissions(const int &from, const int &to);
    bool HasAnyPermission() const;

    bool HasHistory(const QString &user) const;
    bool HasHistory(bool withData, bool compareDate) const;
    bool HasHistoryWithDateChanged(const QDate &day) const;
    bool HasHistoryWithDateEditing(const QDate &day) const;
    int HistoryCount() const;

    // A duplicate of source with its identity; a counter renumbers the copied history entries.
    void CopyInfo(const ItemInfo *source, int *counter);
    // The same, placed elsewhere: a new identity, first among its siblings and new.
    void CopyInfo(const ItemInfo *source, int id, int parentId, int *counter);

    ItemType NodeType() const;
    // Also sets the icon type and colour of the kind.
    void SetNodeType(ItemType type);
    bool IsNode() const;
    bool IsEntry() const;
    bool IsNodeOrEntry() const;
    static bool IsNodeOrEntry(ItemType type);

    QString Description;
    int ID = -1;
    QUuid qUuid;
    int ParentID = -1;
    ItemFontInfo FontInfo;
    bool New = true;
    bool Expanded1 = false;
    bool Expanded2 = false;
    int Order = 0;
    // Transient; copied by copy construction and assignment only.
    int Tag = 0;
    QList<int> NewForUsers;
    QList<int> HasNewForUsers;
    QMap<int, int> Permissions;
    QList<HistoryInfo> History;
    bool Flag1 = false;
    bool Flag2 = false;
    bool Flag3 = false;
    // Set by the copy operations when any of the three flags is set; never cleared by them.
    bool AnyFlag = false;
    ItemType Type = itNode;

protected:
    ItemInfo();
    ItemInfo(const ItemInfo &) = default;
    ItemInfo &operator=(const ItemInfo &) = default;

    // Copies the flags and sets AnyFlag when one of them is set.
    void CopyFlags(const ItemInfo *source);
    // Copies the history, renumbering its entries from the counter when there is one.
    void CopyHistory(const ItemInfo *source, int *counter);
    // Keeps a user's entry only when it still grants something.
    void StorePermission(int user, int bits);
};
