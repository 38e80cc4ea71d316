#pragma once

#include "nolu_base_global.h"

#include <QObject>

class QMenu;
class QTreeWidget;
class QTreeWidgetItem;

// Expand and collapse commands for a tree widget: a context-menu section bound to one tree widget,
// and the same work as static operations for callers with menus of their own.
class NOLU_BASE_EXPORT QTreeWidgetHelper : public QObject
{
    Q_OBJECT
public:
    QTreeWidgetHelper();
    ~QTreeWidgetHelper() override;

    void SetTreeWidget(QTreeWidget *treeWidget);
    // Without an assigned tree widget the menu is left unchanged and false is returned.
    bool BuildContextMenu(QMenu &menu, QTreeWidgetItem *item);

    static void DoExpandAll(QTreeWidget &treeWidget, QTreeWidgetItem *item);
    static void DoExpandChildren(QTreeWidget &treeWidget, QTreeWidgetItem *item);
    static void DoCollapseAll(QTreeWidget &treeWidget);
    static void DoCollapseChildren(QTreeWidget &treeWidget, QTreeWidgetItem *item);
    static void DoCollapseParent(QTreeWidget &treeWidget, QTreeWidgetItem *item);

private slots:
    // Each acts only when a menu entry (a QAction) invoked it.
    virtual void OnExpandAll(QTreeWidgetItem *item);
    virtual void OnExpandChildren(QTreeWidgetItem *item);
    virtual void OnCollapseParent(QTreeWidgetItem *item);
    virtual void OnCollapseAll();
    virtual void OnCollapseChildren(QTreeWidgetItem *item);

private:
    bool InvokedByAction() const;

    QTreeWidget *m_treeWidget = nullptr; // not owned
};

NOLU_BASE_EXPORT void ExpandTreeWidgetItem(QTreeWidgetItem *item);
