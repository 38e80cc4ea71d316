#include "qtreewidgethelper.h"

#include <QAction>
#include <QMenu>
#include <QScrollBar>
#include <QTreeWidget>
#include <QTreeWidgetItem>

namespace {
void ScrollToItem(QTreeWidget &treeWidget, QTreeWidgetItem *item)
{
    if (item)
        treeWidget.scrollToItem(item, QAbstractItemView::PositionAtCenter);
    treeWidget.horizontalScrollBar()->setValue(treeWidget.horizontalScrollBar()->minimum());
}
} // namespace

QTreeWidgetHelper::QTreeWidgetHelper() = default;

QTreeWidgetHelper::~QTreeWidgetHelper() = default;

void QTreeWidgetHelper::SetTreeWidget(QTreeWidget *treeWidget)
{
    m_treeWidget = treeWidget;
}

bool QTreeWidgetHelper::BuildContextMenu(QMenu &menu, QTreeWidgetItem *item)
{
    if (!m_treeWidget) {
        qWarning("No tree widget has been assigned");
        return false;
    }
    // Menus are filled through small function objects that hold the helper and the item; the
    // connection's context object makes the action the sender seen by the slot.
    QMenu *expand = menu.addMenu(tr("Expand..."));
    QAction *expandAll = expand->addAction(tr("All nodes", "Expand"));
    connect(expandAll, &QAction::triggered, this, [this, item] { OnExpandAll(item); });
    if (!item)
        return true;
    if (item->childCount() > 0) {
        QAction *expandChildren = expand->addAction(tr("All child nodes", "Expand"));
        connect(expandChildren, &QAction::triggered, this, [this, item] { OnExpandChildren(item); });
    }
    QMenu *collapse = menu.addMenu(tr("Collapse..."));
    if (item->childCount() > 0) {
        QAction *current = collapse->addAction(tr("Current Node", "Collapse"));
        connect(current, &QAction::triggered, this, [this, item] { OnCollapseChildren(item); });
    } else if (item->parent()) {
        QAction *parent = collapse->addAction(tr("Parent node"));
        connect(parent, &QAction::triggered, this, [this, item] { OnCollapseParent(item); });
    }
    QAction *collapseAll = collapse->addAction(tr("All nodes", "Collapse"));
    connect(collapseAll, &QAction::triggered, this, [this] { OnCollapseAll(); });
    return true;
}

void QTreeWidgetHelper::DoExpandAll(QTreeWidget &treeWidget, QTreeWidgetItem *item)
{
    treeWidget.expandAll();
    ScrollToItem(treeWidget, item);
    treeWidget.resizeColumnToContents(0);
}

void QTreeWidgetHelper::DoExpandChildren(QTreeWidget &treeWidget, QTreeWidgetItem *item)
{
    if (!item)
        return;
    const bool wasBlocked = treeWidget.blockSignals(true);
    ExpandTreeWidgetItem(item);
    ScrollToItem(treeWidget, item);
    treeWidget.blockSignals(wasBlocked);
    treeWidget.resizeColumnToContents(0);
}

void QTreeWidgetHelper::DoCollapseAll(QTreeWidget &treeWidget)
{
    treeWidget.collapseAll();
    if (treeWidget.topLevelItemCount() > 0)
        treeWidget.setCurrentItem(treeWidget.topLevelItem(0));
    treeWidget.resizeColumnToContents(0);
}

void QTreeWidgetHelper::DoCollapseChildren(QTreeWidget &treeWidget, QTreeWidgetItem *item)
{
    if (item) {
        treeWidget.collapseItem(item);
        ScrollToItem(treeWidget, item);
    }
    treeWidget.resizeColumnToContents(0);
}

void QTreeWidgetHelper::DoCollapseParent(QTreeWidget &treeWidget, QTreeWidgetItem *item)
{
    QTreeWidgetItem *parent = item ? item->parent() : nullptr;
    if (!parent)
        return;
    treeWidget.collapseItem(parent);
    treeWidget.setCurrentItem(parent);
    ScrollToItem(treeWidget, parent);
}

bool QTreeWidgetHelper::InvokedByAction() const
{
    return m_treeWidget && qobject_cast<QAction *>(sender()) != nullptr;
}

void QTreeWidgetHelper::OnExpandAll(QTreeWidgetItem *item)
{
    if (InvokedByAction())
        DoExpandAll(*m_treeWidget, item);
}

void QTreeWidgetHelper::OnExpandChildren(QTreeWidgetItem *item)
{
    if (InvokedByAction())
        DoExpandChildren(*m_treeWidget, item);
}

void QTreeWidgetHelper::OnCollapseParent(QTreeWidgetItem *item)
{
    if (InvokedByAction())
        DoCollapseParent(*m_treeWidget, item);
}

void QTreeWidgetHelper::OnCollapseAll()
{
    if (InvokedByAction())
        DoCollapseAll(*m_treeWidget);
}

void QTreeWidgetHelper::OnCollapseChildren(QTreeWidgetItem *item)
{
    if (InvokedByAction())
        DoCollapseChildren(*m_treeWidget, item);
}

void ExpandTreeWidgetItem(QTreeWidgetItem *item)
{
    if (!item)
        return;
    item->setExpanded(true);
    for (int i = 0; i < item->childCount(); ++i)
        ExpandTreeWidgetItem(item->child(i));
}
