#pragma once

#include "nolu_base_global.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class DockModeHostDockWidget;
class DozMainWindowEventHelper;
class PopupModeDockHostMainWindow;
class QAction;
class QMainWindow;
class QStatusBar;

// Lets a client main window live docked into the application's main window or as a window of its
// own; the user switches with toggles in the client's status bar. Mode, dock place and geometries
// are kept in the user layout file under "<client object name>:<key>".
class NOLU_BASE_EXPORT DozDockableMainWindowHost : public QObject
{
    Q_OBJECT
public:
    explicit DozDockableMainWindowHost(QMainWindow *hostMainWindow);
    ~DozDockableMainWindowHost() override;

    void SetClientMainWindow(QMainWindow *client);
    QMainWindow *ClientMainWindow() const;
    void SetStatusBar(QStatusBar *statusBar);
    QStatusBar *StatusBar() const;
    void SetMainWindowEventHelper(std::unique_ptr<DozMainWindowEventHelper> helper);

    void Initialize();
    void Show();
    void Hide();
    void BringToFront();
    void UpdateDockTitle();

signals:
    void onClosed();

private slots:
    void OnClientMainWindowDestroyed();
    void OnPopupHostWindowDestroyed();
    void OnDockWidgetDestroyed();
    void OnToggleDocking(bool state);
    void OnToggleAlwaysOnTop(bool state);

private:
    void EnterDockMode();
    void EnterPopupMode();
    void SaveCurrentGeometry();
    void SaveDockGeometry();
    void SavePopupGeometry();
    void UpdateCaption();
    void UpdateAlwaysOnTopState();
    void UpdateDockingState();
    QString MakeKeyName(const char *baseKey) const;
    QAction *MakeToggle(const QString &iconPath, const QString &text, const QString &toolTip);

    QPointer<QMainWindow> m_hostMainWindow;
    QPointer<PopupModeDockHostMainWindow> m_popupWindow;
    QPointer<DockModeHostDockWidget> m_dockWidget;
    QString m_caption;
    QPointer<QMainWindow> m_client;
    QPointer<QStatusBar> m_statusBar;
    QAction *m_dockingToggle = nullptr;
    QAction *m_alwaysOnTopToggle = nullptr;
    bool m_dockMode = false;
    std::unique_ptr<DozMainWindowEventHelper> m_eventHelper;
};
