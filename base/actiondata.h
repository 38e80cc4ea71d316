#pragma once

#include "nolu_base_global.h"

#include <QObject>

class QAction;

// The description of one registered action. The action itself is not owned.
class NOLU_BASE_EXPORT ActionData : public QObject
{
    Q_OBJECT
public:
    ActionData();
    ActionData(int id, int categoryId, int contextMask, int menuMask, QAction *action, bool fixedShortcut,
               int sortOrder, bool isToggle, bool canBeDefaultTool);
    ~ActionData() override = default;

    int id;
    int categoryId;
    // High 16 bits: application kinds offering the action; low 16 bits: view features it needs.
    int contextMask;
    int menuMask;
    bool isValid;
    QAction *action;
    bool fixedShortcut;
    int sortOrder;
    bool isToggle;
    bool canBeDefaultTool;
};

NOLU_BASE_EXPORT ActionData *MakeActionData(int id, int categoryId, int contextMask, int menuMask, QAction *action,
                                            bool fixedShortcut, int sortOrder, bool isToggle,
                                            bool canBeDefaultTool);
NOLU_BASE_EXPORT ActionData *MakeActionData(int id, int categoryId, int contextMask, QAction *action,
                                            bool fixedShortcut, int sortOrder, bool isToggle,
                                            bool canBeDefaultTool);
NOLU_BASE_EXPORT ActionData *MakeActionData(const ActionData *other);
