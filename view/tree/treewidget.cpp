#include "treewidget.h"

#include "galleryinfo.h"
#include "itemfontinfo.h"
#include "nodeinfo.h"
#include "participantinfo.h"
#include "tableinfo.h"
#include "treeitemdelegate.h"
#include "variabledecodermanager.h"

#include <QDebug>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QTimer>
#include <QTransform>

#include <cstring>

namespace {

const int IconSide = 22;
const int IconRowBytes = IconSide * 4;
const int TextUpdateDelay = 500;
const int LogoHeightLimit = 200;
const Qt::ItemFlags LeafFlags = Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled;
const Qt::ItemFlags ProjectFlags = Qt::ItemIsSelectable | Qt::ItemIsDropEnabled | Qt::ItemIsEnabled;

int itemId(const QTreeWidgetItem *item)
{
    return item->data(0, Qt::UserRole).toInt();
}

template <typename Record>
ItemInfo *lookUp(const QMap<int, Record *> *map, int id)
{
    return map ? map->value(id, nullptr) : nullptr;
}

} // namespace

TreeWidget::TreeWidget(QWidget *parent, QMap<int, NodeInfo *> *nodes, QMap<int, ParticipantInfo *> *participants,
                       QMap<int, GalleryInfo *> *gallery, QMap<int, TableInfo *> *tables)
    : QTreeWidget(parent)
    , m_pParentWidget(parent)
    , m_pNodesMap(nodes)
    , m_pParticipantsMap(participants)
    , m_pGalleryMap(gallery)
    , m_pTableMap(tables)
{
    m_windowColor = palette().window().color();
    m_pTextUpdateTimer = new QTimer;
    SetStyleSheetKeepingNodes();
    m_bCollapseSubNodes = true;

    // Without a parent there is nothing to lay out in; the label then stays hidden on the tree.
    m_pLogoLabel = new QLabel(m_pParentWidget ? m_pParentWidget : this);
    if (m_pParentWidget) {
        m_pParentWidget->setAutoFillBackground(true);
        auto *layout = new QGridLayout(m_pParentWidget);
        layout->setSpacing(6);
        layout->setVerticalSpacing(6);
        layout->addItem(new QSpacerItem(20, 4, QSizePolicy::Expanding, QSizePolicy::Fixed), 0, 0);
        layout->addWidget(m_pLogoLabel, 0, 1);
        layout->addItem(new QSpacerItem(20, 4, QSizePolicy::Expanding, QSizePolicy::Fixed), 0, 2);
        layout->addWidget(this, 1, 0, 1, 3);
    } else {
        m_pLogoLabel->hide();
    }
    m_pLogoLabel->setFixedHeight(m_iEmptyLogoHeight);

    setSelectionBehavior(QAbstractItemView::SelectItems);
    setRootIsDecorated(false);
    setIconSize(QSize(IconSide, IconSide));
    setHeaderHidden(true);
    setMouseTracking(true);
    setFrameShape(QFrame::NoFrame);
    SetTreeColors(m_treeColors);
    for (int key = 1; key <= 4; ++key)
        m_mapIcons.insert(key, QPixmap(QStringLiteral(":/nolu_view/images/item_icon%1.xpm").arg(key)));
    setItemDelegate(new TreeItemDelegate(this, &m_treeColors));

    connect(this, &QTreeWidget::itemCollapsed, this, &TreeWidget::UpdateItemIcon);
    connect(this, &QTreeWidget::itemExpanded, this, &TreeWidget::ItemExpanded);
    connect(m_pTextUpdateTimer, &QTimer::timeout, this, &TreeWidget::OnDelayedUpdateTexts);
}

TreeWidget::~TreeWidget()
{
    delete m_pTextUpdateTimer;
}

void TreeWidget::SetStyleSheetKeepingNodes()
{
    // Setting the sheet causes a style change, which must not restyle the tree again.
    m_bCollapseSubNodes = false;
    setStyleSheet(QStringLiteral("QTreeView { background-color: transparent; }QTreeView:item { padding: 0px; }"));
}

void TreeWidget::SetTreeColors(const DocTreeDisplayOpts &options)
{
    m_treeColors = options;
    const QColor tree(m_treeColors.treeColor);
    QPalette colours(tree);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        colours.setBrush(group, QPalette::Base, QBrush(tree));
        colours.setBrush(group, QPalette::Window, QBrush(tree));
    }
    if (m_treeColors.hasSelectionColors) {
        colours.setColor(QPalette::Active, QPalette::Highlight, QColor(m_treeColors.activeSelectionBackground));
        colours.setColor(QPalette::Active, QPalette::HighlightedText, QColor(m_treeColors.activeSelectionTextColor));
        colours.setColor(QPalette::Inactive, QPalette::Highlight, QColor(m_treeColors.inactiveSelectionBackground));
        colours.setColor(QPalette::Inactive, QPalette::HighlightedText,
                         QColor(m_treeColors.inactiveSelectionTextColor));
    } else {
        // The components wrap around instead of being clamped, as projects have always shown them.
        const QColor selection((tree.red() + 100) % 256, (tree.green() + 100) % 256, (tree.blue() + 220) % 256, 255);
        m_treeColors.activeSelectionBackground = selection.name();
        m_treeColors.inactiveSelectionBackground = selection.name();
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            colours.setColor(group, QPalette::Highlight, selection);
            colours.setColor(group, QPalette::HighlightedText, selection.lighter(200));
        }
    }
    if (m_pParentWidget)
        m_pParentWidget->setPalette(colours);
    setPalette(colours);
    viewport()->setPalette(colours);

    QPalette bars(m_windowColor);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        bars.setColor(group, QPalette::Base, m_windowColor);
        bars.setColor(group, QPalette::Window, m_windowColor);
    }
    verticalScrollBar()->setPalette(bars);
    horizontalScrollBar()->setPalette(bars);
}

void TreeWidget::SetLogo(const QString &path)
{
    m_strLogo = (!path.isEmpty() && QFileInfo::exists(path)) ? path : QString();
    if (!m_bFirstShow)
        CheckLogo();
}

void TreeWidget::CheckLogo()
{
    QPixmap logo(m_strLogo);
    if (!logo.isNull() && (width() < logo.width() || logo.height() > LogoHeightLimit))
        logo = logo.scaled(qMin(logo.width(), width()), qMin(logo.height(), LogoHeightLimit), Qt::KeepAspectRatio,
                           Qt::FastTransformation);
    m_pLogoLabel->setPixmap(logo);
    m_pLogoLabel->setFixedHeight(logo.isNull() ? m_iEmptyLogoHeight : logo.height());
}

void TreeWidget::AdjustHeader()
{
    if (isVisible())
        resizeColumnToContents(0);
    else
        m_bAdjustHeaderPending = true;
}

QTreeWidgetItem *TreeWidget::CreateProjectItem(NodeInfo *project, bool asTopLevel)
{
    auto *item = asTopLevel ? new QTreeWidgetItem(this, itProjectTitle) : new QTreeWidgetItem(itProjectTitle);
    item->setFlags(ProjectFlags);
    SetItemTextI(*item, project->Description);
    item->setData(0, Qt::UserRole, 1);
    SetItemFontInfo(item, project->FontInfo);
    return item;
}

QTreeWidgetItem *TreeWidget::CreateItem(ItemInfo *info)
{
    auto *item = new QTreeWidgetItem(info->NodeType());
    if (!info->IsNode())
        item->setFlags(LeafFlags);
    item->setText(0, info->GetDecodedDescription());
    item->setToolTip(0, info->GetDecodedToolTip());
    item->setData(0, Qt::UserRole, info->ID);
    SetItemFontInfo(item, info->FontInfo);
    return item;
}

ItemInfo *TreeWidget::GetItemInfo(QTreeWidgetItem *item) const
{
    return FindItemInfo(item, m_pNodesMap, m_pParticipantsMap, m_pGalleryMap, m_pTableMap);
}

ItemInfo *TreeWidget::FindItemInfo(const QTreeWidgetItem *item, const QMap<int, NodeInfo *> *nodes,
                                   const QMap<int, ParticipantInfo *> *participants,
                                   const QMap<int, GalleryInfo *> *gallery, const QMap<int, TableInfo *> *tables)
{
    if (!item)
        return nullptr;
    const int id = itemId(item);
    switch (item->type()) {
    case itParticipant:
        return lookUp(participants, id);
    case itGallery:
        return lookUp(gallery, id);
    case itTable:
        return lookUp(tables, id);
    case itProjectTitle:
    case itNode:
    case itEntry:
    case itBIMEntry:
        return lookUp(nodes, id);
    default:
        return nullptr;
    }
}

void TreeWidget::SetItemFontInfo(QTreeWidgetItem *item, ItemFontInfo &font)
{
    SetItemFontInfo(item, font, m_mapIcons);
}

void TreeWidget::SetItemFontInfo(QTreeWidgetItem *item, ItemFontInfo &font, const QMap<int, QPixmap> &icons)
{
    QFont shown = item->font(0);
    shown.setBold(font.FontBold);
    shown.setItalic(font.FontItalic);
    shown.setUnderline(font.FontUnderline);
    shown.setStrikeOut(font.FontStrikeOut);
    shown.setPointSize(font.FontSize);
    shown.setFamily(font.FontFamily);
    item->setFont(0, shown);
    item->setForeground(0, QBrush(QColor(font.FontColor)));
    SetIcon(item, font.GenerateIcon(icons));
}

void TreeWidget::SetItemText(QTreeWidgetItem &item, const ItemInfo &info)
{
    SetItemTextI(item, info.GetDecodedDescription());
}

void TreeWidget::SetItemText(QTreeWidgetItem &item, const QString &text)
{
    if (const ItemInfo *info = GetItemInfo(&item))
        SetItemText(item, text, *info);
}

void TreeWidget::SetItemText(QTreeWidgetItem &item, const QString &text, const ItemInfo &info)
{
    SetItemTextI(item, MVDM().DecodeAndReplaceVariables(text, QVariant(info.ID)));
}

void TreeWidget::SetItemTextI(QTreeWidgetItem &item, const QString &text)
{
    item.setText(0, text);
    item.setToolTip(0, text);
}

void TreeWidget::UpdateItemTexts()
{
    m_pTextUpdateTimer->start(TextUpdateDelay);
}

void TreeWidget::OnDelayedUpdateTexts()
{
    m_pTextUpdateTimer->stop();
    UpdateItemTextsImmediate();
}

void TreeWidget::UpdateItemTextsImmediate()
{
    for (int i = 0; i < topLevelItemCount(); ++i)
        UpdateItemTexts(topLevelItem(i));
}

void TreeWidget::UpdateItemTexts(QTreeWidgetItem *item)
{
    for (int i = 0; i < item->childCount(); ++i)
        UpdateItemTexts(item->child(i));
    if (const ItemInfo *info = GetItemInfo(item))
        SetItemText(*item, *info);
}

void TreeWidget::UpdateItemsIcon(bool)
{
    for (int i = 0; i < topLevelItemCount(); ++i)
        UpdateItemsIcon(topLevelItem(i));
}

void TreeWidget::UpdateItemsIcon(QTreeWidgetItem *item)
{
    for (int i = 0; i < item->childCount(); ++i)
        UpdateItemsIcon(item->child(i));
    UpdateItemIcon(item);
}

void TreeWidget::UpdateItemIcon(QTreeWidgetItem *item)
{
    if (item)
        SetIcon(item, GetIcon(item));
    AdjustHeader();
}

QPixmap TreeWidget::GetIcon(QTreeWidgetItem *item)
{
    const ItemInfo *info = GetItemInfo(item);
    return info ? info->FontInfo.GenerateIcon(m_mapIcons) : QPixmap();
}

void TreeWidget::SetIcon(QTreeWidgetItem *item, const QPixmap &icon)
{
    if (!item)
        return;
    if (item->isExpanded())
        item->setIcon(0, icon.transformed(QTransform().rotate(90), Qt::FastTransformation));
    else
        item->setIcon(0, icon);
}

bool TreeWidget::AddIcon(const QPixmap &icon, unsigned char *strip, int count, int index)
{
    if (icon.isNull()) {
        qDebug() << "Invalid button - Cnt: " << count << " Idx:" << index;
        return false;
    }
    if (!strip || count <= 0 || index < 0 || index >= count)
        return false;
    QImage image = icon.toImage();
    if (image.size() != QSize(IconSide, IconSide))
        image = image.scaled(IconSide, IconSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image = image.convertToFormat(QImage::Format_ARGB32);
    const qsizetype stripRow = qsizetype(count) * IconRowBytes;
    for (int row = 0; row < IconSide; ++row)
        std::memcpy(strip + row * stripRow + qsizetype(index) * IconRowBytes, image.constScanLine(row), IconRowBytes);
    return true;
}

void TreeWidget::CopyItems(QTreeWidgetItem *from, QTreeWidgetItem *to, bool copyExpansion, int permissionId,
                           bool nodesOnly)
{
    if (copyExpansion && from->childCount() > 0 && from->isExpanded())
        to->setExpanded(true);
    for (int i = 0; i < from->childCount(); ++i) {
        QTreeWidgetItem *child = from->child(i);
        ItemInfo *info = GetItemInfo(child);
        if (child->isHidden() || !info || (nodesOnly && !info->IsNode()))
            continue;
        QTreeWidgetItem *copy = CreateItem(info);
        to->addChild(copy);
        if (info->IsNode())
            CopyItems(child, copy, copyExpansion, permissionId, nodesOnly);
        if (permissionId != -1 && !info->HasAnyViewPermission(permissionId))
            copy->setHidden(true);
    }
}

QTreeWidgetItem *TreeWidget::CurrentItem()
{
    const QList<QTreeWidgetItem *> selected = selectedItems();
    QTreeWidgetItem *remembered = m_pLastSingleSelection;
    if (selected.size() == 1)
        m_pLastSingleSelection = selected.first();
    if (remembered && selected.contains(remembered))
        return remembered;
    return selected.isEmpty() ? nullptr : selected.first();
}

int TreeWidget::CurrentID()
{
    const ItemInfo *info = GetItemInfo(CurrentItem());
    return info ? info->ID : -1;
}

bool TreeWidget::SelectItem(int id, bool toggleExpansion, bool scrollTo)
{
    for (int i = 0; i < topLevelItemCount(); ++i) {
        if (SelectItem(topLevelItem(i), id, toggleExpansion, scrollTo))
            return true;
    }
    return false;
}

bool TreeWidget::SelectItem(QTreeWidgetItem *from, int id, bool toggleExpansion, bool scrollTo)
{
    if (itemId(from) != id) {
        for (int i = 0; i < from->childCount(); ++i) {
            if (SelectItem(from->child(i), id, toggleExpansion, scrollTo))
                return true;
        }
        return false;
    }
    m_bCollapseSubNodes = false;
    setCurrentItem(from);
    if (toggleExpansion && from->childCount() > 0) {
        m_bCollapseSubNodes = true;
        from->setExpanded(!from->isExpanded());
        m_bCollapseSubNodes = false;
    }
    if (scrollTo && from->parent())
        scrollToItem(from, QAbstractItemView::PositionAtTop);
    m_bCollapseSubNodes = true;
    return true;
}

void TreeWidget::ExpandSimple(QTreeWidgetItem *item)
{
    m_bCollapseSubNodes = false;
    item->setExpanded(true);
    m_bCollapseSubNodes = true;
}

void TreeWidget::ItemExpanded(QTreeWidgetItem *item)
{
    if (!item)
        return;
    if (m_bCollapseSubNodes) {
        for (int i = 0; i < item->childCount(); ++i) {
            if (item->child(i)->childCount() > 0)
                item->child(i)->setExpanded(false);
        }
    }
    UpdateItemIcon(item);
}

QTreeWidgetItem *TreeWidget::GetItemFromID(int id) const
{
    for (int i = 0; i < topLevelItemCount(); ++i) {
        if (QTreeWidgetItem *found = GetItemFromID(topLevelItem(i), id))
            return found;
    }
    return nullptr;
}

QTreeWidgetItem *TreeWidget::GetItemFromID(QTreeWidgetItem *from, int id) const
{
    if (itemId(from) == id)
        return from;
    for (int i = 0; i < from->childCount(); ++i) {
        if (QTreeWidgetItem *found = GetItemFromID(from->child(i), id))
            return found;
    }
    return nullptr;
}

int TreeWidget::GetItemOrder(int id)
{
    int position = 0;
    GetItemOrder(position, id);
    return position;
}

void TreeWidget::GetItemOrder(int &position, int id)
{
    int counter = 0;
    for (int i = 0; i < topLevelItemCount(); ++i) {
        if (GetItemOrder(topLevelItem(i), id, counter)) {
            position = counter;
            return;
        }
    }
}

bool TreeWidget::GetItemOrder(QTreeWidgetItem *from, int id, int &counter)
{
    ++counter;
    if (itemId(from) == id)
        return true;
    for (int i = 0; i < from->childCount(); ++i) {
        if (GetItemOrder(from->child(i), id, counter))
            return true;
    }
    return false;
}

void TreeWidget::GetItemsOrder(QMap<int, int> &order)
{
    int counter = 0;
    for (int i = 0; i < topLevelItemCount(); ++i)
        GetItemsOrder(topLevelItem(i), order, counter);
}

void TreeWidget::GetItemsOrder(QTreeWidgetItem *from, QMap<int, int> &order, int &counter)
{
    order.insert(itemId(from), ++counter);
    for (int i = 0; i < from->childCount(); ++i)
        GetItemsOrder(from->child(i), order, counter);
}

void TreeWidget::GetItemNames(QList<QPair<QString, int>> &names)
{
    for (int i = 0; i < topLevelItemCount(); ++i)
        GetItemNames(topLevelItem(i), names);
}

void TreeWidget::GetItemNames(QTreeWidgetItem *from, QList<QPair<QString, int>> &names)
{
    names.append(qMakePair(from->text(0), itemId(from)));
    for (int i = 0; i < from->childCount(); ++i)
        GetItemNames(from->child(i), names);
}

QTreeWidgetItem *TreeWidget::GetFirstItemNotInList(const QList<QTreeWidgetItem *> &list)
{
    for (int i = 0; i < topLevelItemCount(); ++i) {
        QTreeWidgetItem *top = topLevelItem(i);
        if (list.contains(top))
            continue;
        QTreeWidgetItem *last = nullptr;
        if (GetFirstItemNotInList(top, list, last))
            return last;
    }
    return nullptr;
}

bool TreeWidget::GetFirstItemNotInList(QTreeWidgetItem *from, const QList<QTreeWidgetItem *> &list,
                                       QTreeWidgetItem *&last)
{
    if (list.contains(from))
        return true;
    last = from;
    for (int i = 0; i < from->childCount(); ++i) {
        if (GetFirstItemNotInList(from->child(i), list, last))
            return true;
    }
    return false;
}

void TreeWidget::mousePressEvent(QMouseEvent *event)
{
    QTreeWidgetItem *current = CurrentItem();
    QTreeWidgetItem *pressed = itemAt(event->pos());
    if (event->button() == Qt::RightButton) {
        OnRightClick(event);
        return;
    }
    QTreeWidget::mousePressEvent(event);
    if (pressed && pressed == current)
        emit itemSelectionChanged();
    // A single click opens or closes a node, and the base view reports it as a double click.
    QTreeWidget::mouseDoubleClickEvent(event);
}

void TreeWidget::mouseDoubleClickEvent(QMouseEvent *)
{
    emit ItemDoubleClicked();
}

void TreeWidget::mouseMoveEvent(QMouseEvent *)
{
}

void TreeWidget::drawBranches(QPainter *, const QRect &, const QModelIndex &) const
{
}

void TreeWidget::showEvent(QShowEvent *event)
{
    QTreeWidget::showEvent(event);
    if (m_bAdjustHeaderPending && isVisible())
        resizeColumnToContents(0);
    if (m_bFirstShow)
        QTimer::singleShot(0, this, &TreeWidget::CheckLogo);
    m_bFirstShow = false;
    m_bAdjustHeaderPending = false;
}

void TreeWidget::changeEvent(QEvent *event)
{
    QTreeWidget::changeEvent(event);
    if (event->type() == QEvent::StyleChange && m_bCollapseSubNodes) {
        SetStyleSheetKeepingNodes();
        SetTreeColors(m_treeColors);
        m_bCollapseSubNodes = true;
    }
}

void TreeWidget::OnRightClick(QMouseEvent *event)
{
    QTreeWidgetItem *item = itemAt(event->pos());
    ItemInfo *info = GetItemInfo(item);
    if (!item || !info)
        return;
    if (item == CurrentItem()) {
        emit ItemRightClicked(mapToGlobal(event->pos()), item, info, this);
        return;
    }
    // The owner sees the clicked item as the selection while it opens its menu; the user's own
    // selection comes back afterwards without a change being reported. Persistent indexes survive
    // an owner that removes items from its menu.
    QList<QPersistentModelIndex> selection;
    for (const QModelIndex &index : selectionModel()->selectedIndexes())
        selection.append(index);
    const QPersistentModelIndex clicked = indexFromItem(item);
    QTreeWidgetItem *remembered = m_pLastSingleSelection;
    {
        const QSignalBlocker blocker(this);
        clearSelection();
        item->setSelected(true);
    }
    emit ItemRightClicked(mapToGlobal(event->pos()), item, info, this);
    const QSignalBlocker blocker(this);
    if (clicked.isValid())
        itemFromIndex(clicked)->setSelected(false);
    for (const QPersistentModelIndex &index : qAsConst(selection)) {
        if (index.isValid())
            itemFromIndex(index)->setSelected(true);
    }
    m_pLastSingleSelection = remembered;
}
