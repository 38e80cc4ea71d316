#pragma once

#include "nolu_base_global.h"

#include <QObject>

class ActionManager;
class QIcon;
class QPoint;
class QString;
class QtPieAction;
class QtPieMenu;
class SectorMenu;
class QWidget;

// How a registered action appears in a sector menu.
// A fixed type, so that any number a caller passes is a value the functions can refuse.
enum PieItemStyleId : int { PieItemText = 1, PieItemIcon = 2, PieItemLargeIcon = 3 };

// A sector menu filled from registered actions; choosing an item triggers its action.
class NOLU_BASE_EXPORT ActionSectorMenu : public QObject
{
    Q_OBJECT
public:
    ActionSectorMenu(QWidget *const parent, ActionManager &manager);

    void Initialize();
    void Popup(const QPoint &globalPos);
    void Close();
    SectorMenu *Root() const { return m_root; }

    QtPieAction *AddChildAction(QtPieMenu &menu, int actionId, PieItemStyleId style);
    QtPieAction *AddChildItem(QtPieMenu &menu, const QIcon &icon, int actionId);
    QtPieAction *AddChildItem(QtPieMenu &menu, const QString &text, int actionId);
    SectorMenu *AddSubMenu(QtPieMenu &menu, const QIcon &icon);
    SectorMenu *AddSubMenu(QtPieMenu &menu, const QString &text);

private slots:
    void OnMenuActivated(int actionId);

private:
    void RegisterHandler(int actionId, QtPieAction &item);

    bool m_initialized = false;
    SectorMenu *m_root;
    ActionManager &m_manager;
};
