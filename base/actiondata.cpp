#include "actiondata.h"

ActionData::ActionData()
    : ActionData(-1, -1, -1, -1, nullptr, false, -1, false, false)
{
}

ActionData::ActionData(int id, int categoryId, int contextMask, int menuMask, QAction *action, bool fixedShortcut,
                       int sortOrder, bool isToggle, bool canBeDefaultTool)
    : id(id)
    , categoryId(categoryId)
    , contextMask(contextMask)
    , menuMask(menuMask)
    , isValid(true)
    , action(action)
    , fixedShortcut(fixedShortcut)
    , sortOrder(sortOrder)
    , isToggle(isToggle)
    , canBeDefaultTool(canBeDefaultTool)
{
}

ActionData *MakeActionData(int id, int categoryId, int contextMask, int menuMask, QAction *action, bool fixedShortcut,
                           int sortOrder, bool isToggle, bool canBeDefaultTool)
{
    return new ActionData(id, categoryId, contextMask, menuMask, action, fixedShortcut, sortOrder, isToggle,
                          canBeDefaultTool);
}

ActionData *MakeActionData(int id, int categoryId, int contextMask, QAction *action, bool fixedShortcut, int sortOrder,
                           bool isToggle, bool canBeDefaultTool)
{
    return new ActionData(id, categoryId, contextMask, -1, action, fixedShortcut, sortOrder, isToggle,
                          canBeDefaultTool);
}

ActionData *MakeActionData(const ActionData *other)
{
    return new ActionData(other->id, other->categoryId, other->contextMask, other->menuMask, other->action,
                          other->fixedShortcut, other->sortOrder, other->isToggle, other->canBeDefaultTool);
}
