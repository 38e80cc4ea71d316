#pragma once

#include "nolu_base_global.h"

#include <QDockWidget>

class DozMainWindowEventHelper;

// The dock widget of a dockable host; closes only when the event helper agrees.
class NOLU_BASE_EXPORT DockModeHostDockWidget : public QDockWidget
{
    Q_OBJECT
public:
    DockModeHostDockWidget();
    void SetEventHelper(DozMainWindowEventHelper *helper) { m_eventHelper = helper; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    DozMainWindowEventHelper *m_eventHelper = nullptr; // not owned
};
