#pragma once

#include "nolu_base_global.h"

#include <QMainWindow>

class DozMainWindowEventHelper;

// The free top-level window of a dockable host; closes only when the event helper agrees.
class NOLU_BASE_EXPORT PopupModeDockHostMainWindow : public QMainWindow
{
    Q_OBJECT
public:
    PopupModeDockHostMainWindow();
    void SetEventHelper(DozMainWindowEventHelper *helper) { m_eventHelper = helper; }

signals:
    // An accepted close, before the window is destroyed.
    void closing();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    DozMainWindowEventHelper *m_eventHelper = nullptr; // not owned
};
