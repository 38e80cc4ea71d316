#include "actionsectormenu.h"

#include "actiondata.h"
#include "actionmanager.h"
#include "qtpieaction.h"
#include "sectormenu.h"

#include <QAction>

ActionSectorMenu::ActionSectorMenu(QWidget *const parent, ActionManager &manager)
    : m_root(new SectorMenu(QStringLiteral("smRoot"), parent))
    , m_manager(manager)
{
}

void ActionSectorMenu::Initialize()
{
    m_initialized = true;
}

void ActionSectorMenu::Popup(const QPoint &globalPos)
{
    if (m_initialized)
        m_root->popup(globalPos);
}

void ActionSectorMenu::Close()
{
    m_root->close();
}

QtPieAction *ActionSectorMenu::AddChildAction(QtPieMenu &menu, int actionId, PieItemStyleId style)
{
    const ActionData *data = m_manager.FindActionDataById(actionId);
    if (!data || !data->action)
        return nullptr;
    QtPieAction *item = nullptr;
    switch (style) {
    case PieItemText:
        item = menu.insertItem(data->action->text());
        break;
    case PieItemIcon:
    case PieItemLargeIcon:
        item = menu.insertItem(data->action->icon());
        break;
    default:
        return nullptr;
    }
    item->setToolTip(data->action->toolTip());
    RegisterHandler(actionId, *item);
    return item;
}

QtPieAction *ActionSectorMenu::AddChildItem(QtPieMenu &menu, const QIcon &icon, int actionId)
{
    QtPieAction *item = menu.insertItem(icon);
    RegisterHandler(actionId, *item);
    return item;
}

QtPieAction *ActionSectorMenu::AddChildItem(QtPieMenu &menu, const QString &text, int actionId)
{
    QtPieAction *item = menu.insertItem(text);
    RegisterHandler(actionId, *item);
    return item;
}

SectorMenu *ActionSectorMenu::AddSubMenu(QtPieMenu &menu, const QIcon &icon)
{
    auto *subMenu = new SectorMenu(icon, &menu);
    menu.insertItem(subMenu);
    return subMenu;
}

SectorMenu *ActionSectorMenu::AddSubMenu(QtPieMenu &menu, const QString &text)
{
    auto *subMenu = new SectorMenu(text, &menu);
    menu.insertItem(subMenu);
    return subMenu;
}

void ActionSectorMenu::RegisterHandler(int actionId, QtPieAction &item)
{
    connect(&item, &QtPieAction::activated, this, [this, actionId] { OnMenuActivated(actionId); });
}

void ActionSectorMenu::OnMenuActivated(int actionId)
{
    const ActionData *data = m_manager.FindActionDataById(actionId);
    if (!data || !data->action)
        return;
    QAction *action = data->action;
    if (action->isCheckable()) {
        if (data->isToggle) {
            action->setChecked(!action->isChecked());
            return;
        }
        if (action->isChecked())
            return;
    }
    m_manager.SignalBeforeActionTrigger(*action);
    action->trigger();
}
