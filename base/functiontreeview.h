#pragma once

#include "nolu_base_global.h"

#include <QMap>
#include <QMetaType>
#include <QObject>

class ActionData;
class ActionManager;
class ActionShortCutList;
class FunctionFilter;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

Q_DECLARE_METATYPE(ActionData *)

// Shows the registered actions as a tree: one item per category, under it one item per action with
// its icon, description, large icon, shortcut and an optional default-tool radio button.
class NOLU_BASE_EXPORT FunctionTreeView : public QObject
{
    Q_OBJECT
public:
    explicit FunctionTreeView(QWidget *parent);
    ~FunctionTreeView() override;

    void SetActionManager(const ActionManager *manager);
    void SetFunctionFilter(FunctionFilter *filter);
    void SetKeyboardShortcutList(const ActionShortCutList *list);
    void SetDefaultToolID(int actionId);
    void Initialize(bool showShortcuts, bool showLargeIcons, bool showDefaultTool);
    void BufferToControls();
    QTreeWidget *GetTreeWidget() const { return m_treeWidget; }
    ActionData *GetCurrentItem() const;
    void SetCurrentItemByActionId(int actionId);
    void UpdateItemByActionId(int actionId);
    int GetDefaultToolID() const;

signals:
    void currentItemChanged(ActionData *actionData);

public slots:
    void OnCurrentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous);

private:
    QTreeWidgetItem *GetItemByActionId(int actionId) const;
    void UpdateItemData(QTreeWidgetItem &item, int actionId);

    QTreeWidget *m_treeWidget;
    const ActionManager *m_actionManager = nullptr; // not owned
    FunctionFilter *m_filter = nullptr;              // not owned
    const ActionShortCutList *m_shortcuts = nullptr; // not owned
    QMap<int, QTreeWidgetItem *> m_itemsByAction;
    bool m_showDefaultTool = false;
    int m_defaultTool = 0;
};
