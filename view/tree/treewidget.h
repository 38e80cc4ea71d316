#pragma once

#include "doctreedisplayopts.h"
#include "nolu_view_global.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QPair>
#include <QPixmap>
#include <QString>
#include <QTreeWidget>

class GalleryInfo;
class ItemFontInfo;
class ItemInfo;
class NodeInfo;
class ParticipantInfo;
class QLabel;
class QTimer;
class TableInfo;

// Shows a project's tree from the record maps it is handed: one item per record, the record's id
// under Qt::UserRole, in the project's colours. It owns neither the maps nor the records; the
// owner refreshes the items after changing records.
class NOLU_VIEW_EXPORT TreeWidget : public QTreeWidget
{
    Q_OBJECT

public:
    // The tree lays itself out inside parent, below a logo label.
    TreeWidget(QWidget *parent, QMap<int, NodeInfo *> *nodes, QMap<int, ParticipantInfo *> *participants,
               QMap<int, GalleryInfo *> *gallery, QMap<int, TableInfo *> *tables);
    ~TreeWidget() override;

    QMap<int, NodeInfo *> *GetNodesMap() const { return m_pNodesMap; }
    QMap<int, ParticipantInfo *> *GetParticipantsMap() const { return m_pParticipantsMap; }
    QMap<int, GalleryInfo *> *GetGalleryMap() const { return m_pGalleryMap; }
    QMap<int, TableInfo *> *GetTableMap() const { return m_pTableMap; }

    void SetTreeColors(const DocTreeDisplayOpts &options);
    DocTreeDisplayOpts &GetTreeColors() { return m_treeColors; }
    // A path that names no file leaves no logo.
    void SetLogo(const QString &path);
    QString GetLogo() const { return m_strLogo; }
    // Fits column 0 to its contents now, or at the next show while hidden.
    void AdjustHeader();

    QTreeWidgetItem *CreateProjectItem(NodeInfo *project, bool asTopLevel);
    QTreeWidgetItem *CreateItem(ItemInfo *info);
    // Null for an item of an unknown type or whose id its map lacks.
    ItemInfo *GetItemInfo(QTreeWidgetItem *item) const;
    // The same over the given maps, any of which may be null.
    static ItemInfo *FindItemInfo(const QTreeWidgetItem *item, const QMap<int, NodeInfo *> *nodes,
                                  const QMap<int, ParticipantInfo *> *participants,
                                  const QMap<int, GalleryInfo *> *gallery, const QMap<int, TableInfo *> *tables);
    void SetItemFontInfo(QTreeWidgetItem *item, ItemFontInfo &font);
    static void SetItemFontInfo(QTreeWidgetItem *item, ItemFontInfo &font, const QMap<int, QPixmap> &icons);
    void SetItemText(QTreeWidgetItem &item, const ItemInfo &info);
    // Only for an item that has a record, whose id is the context of the variables.
    void SetItemText(QTreeWidgetItem &item, const QString &text);
    void SetItemText(QTreeWidgetItem &item, const QString &text, const ItemInfo &info);
    // The text as it stands, without variables replaced.
    void SetItemTextI(QTreeWidgetItem &item, const QString &text);
    // Requests within the delay lead to one update after the last of them.
    void UpdateItemTexts();
    void UpdateItemTextsImmediate();

    // Copies the children of from (of this or another tree) under to. With permissionId other than
    // -1, copies the user may not view are hidden.
    void CopyItems(QTreeWidgetItem *from, QTreeWidgetItem *to, bool copyExpansion, int permissionId,
                   bool nodesOnly);

    // With several items selected, the one last selected alone while it stays selected.
    QTreeWidgetItem *CurrentItem();
    int CurrentID();
    bool SelectItem(int id, bool toggleExpansion, bool scrollTo);
    // Opens the item and leaves its open sub-nodes open.
    void ExpandSimple(QTreeWidgetItem *item);
    QTreeWidgetItem *GetItemFromID(int id) const;
    // The 1-based position in pre-order; 0 when no item has the id.
    int GetItemOrder(int id);
    // Leaves position unchanged when no item has the id.
    void GetItemOrder(int &position, int id);
    void GetItemsOrder(QMap<int, int> &order);
    void GetItemNames(QList<QPair<QString, int>> &names);
    // The item to show once the listed items are gone: the last unlisted item before the first
    // listed one in pre-order, or null.
    QTreeWidgetItem *GetFirstItemNotInList(const QList<QTreeWidgetItem *> &list);

    // The height of the logo label without a logo.
    static const int m_iEmptyLogoHeight = 4;

public slots:
    virtual void UpdateItemsIcon(bool all);
    virtual void UpdateItemIcon(QTreeWidgetItem *item);
    void CheckLogo();
    void ItemExpanded(QTreeWidgetItem *item);
    void OnDelayedUpdateTexts();

signals:
    void ItemDoubleClicked();
    void ItemRightClicked(const QPoint &globalPos, QTreeWidgetItem *item, ItemInfo *info, TreeWidget *tree);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void drawBranches(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;

    void UpdateItemTexts(QTreeWidgetItem *item);
    void UpdateItemsIcon(QTreeWidgetItem *item);
    QPixmap GetIcon(QTreeWidgetItem *item);
    // The expanded item shows the pixmap turned by 90 degrees.
    static void SetIcon(QTreeWidgetItem *item, const QPixmap &icon);
    // Copies a 22 x 22 icon into a strip of count icons side by side, 22 rows of count * 88 bytes.
    // The icon is brought to that size and to 32-bit pixels first; false, with the strip untouched,
    // for a null icon, a null strip or an index outside the strip.
    bool AddIcon(const QPixmap &icon, unsigned char *strip, int count, int index);
    bool SelectItem(QTreeWidgetItem *from, int id, bool toggleExpansion, bool scrollTo);
    QTreeWidgetItem *GetItemFromID(QTreeWidgetItem *from, int id) const;
    bool GetItemOrder(QTreeWidgetItem *from, int id, int &counter);
    void GetItemsOrder(QTreeWidgetItem *from, QMap<int, int> &order, int &counter);
    void GetItemNames(QTreeWidgetItem *from, QList<QPair<QString, int>> &names);
    bool GetFirstItemNotInList(QTreeWidgetItem *from, const QList<QTreeWidgetItem *> &list,
                               QTreeWidgetItem *&last);
    void OnRightClick(QMouseEvent *event);

    QMap<int, QPixmap> m_mapIcons;

private:
    void SetStyleSheetKeepingNodes();

    QWidget *m_pParentWidget = nullptr;
    QLabel *m_pLogoLabel = nullptr;
    bool m_bFirstShow = true;
    bool m_bAdjustHeaderPending = false;
    bool m_bCollapseSubNodes = false;
    QMap<int, NodeInfo *> *m_pNodesMap = nullptr;
    QMap<int, ParticipantInfo *> *m_pParticipantsMap = nullptr;
    QMap<int, GalleryInfo *> *m_pGalleryMap = nullptr;
    QMap<int, TableInfo *> *m_pTableMap = nullptr;
    DocTreeDisplayOpts m_treeColors;
    QColor m_windowColor;
    QString m_strLogo;
    QTreeWidgetItem *m_pLastSingleSelection = nullptr;
    QTimer *m_pTextUpdateTimer = nullptr;
};
