#include "dozdockablemainwindowhost.h"

#include "dockmodehostdockwidget.h"
#include "dozmainwindoweventhelper.h"
#include "popupmodedockhostmainwindow.h"
#include "userdatamanager.h"

#include <QAction>
#include <QMainWindow>
#include <QSettings>
#include <QStatusBar>
#include <QToolButton>

namespace {
const char *const DockingKey = "Docking";
const char *const AlwaysOnTopKey = "AlwaysOnTop";
const char *const PopupGeometryKey = "PopupGeometry";
const char *const DockGeometryKey = "DockGeometry";
const char *const DockAreaKey = "DockGeometry_area";
const char *const DockFloatedKey = "DockGeometry_floated";

QSettings &LayoutFile()
{
    return UserDataManager().GetLayoutConfigFile(DataScopeId::User);
}
} // namespace

DozDockableMainWindowHost::DozDockableMainWindowHost(QMainWindow *hostMainWindow)
    : m_hostMainWindow(hostMainWindow)
    , m_popupWindow(new PopupModeDockHostMainWindow)
    , m_dockWidget(new DockModeHostDockWidget)
    , m_caption(tr("Nolu"))
{
    connect(m_popupWindow, &QObject::destroyed, this, &DozDockableMainWindowHost::OnPopupHostWindowDestroyed);
    connect(m_popupWindow, &PopupModeDockHostMainWindow::closing, this,
            &DozDockableMainWindowHost::SaveCurrentGeometry);
    connect(m_dockWidget, &QObject::destroyed, this, &DozDockableMainWindowHost::OnDockWidgetDestroyed);
    UpdateCaption();
}

DozDockableMainWindowHost::~DozDockableMainWindowHost()
{
    if (m_popupWindow) {
        m_popupWindow->disconnect(this);
        m_popupWindow->SetEventHelper(nullptr);
    }
    if (m_dockWidget) {
        m_dockWidget->disconnect(this);
        m_dockWidget->SetEventHelper(nullptr);
    }
    if (m_client)
        m_client->disconnect(this);
    delete m_popupWindow.data();
    delete m_dockWidget.data();
}

void DozDockableMainWindowHost::SetClientMainWindow(QMainWindow *client)
{
    m_client = client;
    UpdateDockTitle();
}

QMainWindow *DozDockableMainWindowHost::ClientMainWindow() const
{
    return m_client;
}

QStatusBar *DozDockableMainWindowHost::StatusBar() const
{
    return m_statusBar;
}

void DozDockableMainWindowHost::SetStatusBar(QStatusBar *statusBar)
{
    m_statusBar = statusBar;
}

void DozDockableMainWindowHost::SetMainWindowEventHelper(std::unique_ptr<DozMainWindowEventHelper> helper)
{
    m_eventHelper = std::move(helper);
    if (m_popupWindow)
        m_popupWindow->SetEventHelper(m_eventHelper.get());
    if (m_dockWidget)
        m_dockWidget->SetEventHelper(m_eventHelper.get());
}

QAction *DozDockableMainWindowHost::MakeToggle(const QString &iconPath, const QString &text, const QString &toolTip)
{
    auto *toggle = new QAction(QIcon(iconPath), text, this);
    toggle->setCheckable(true);
    toggle->setToolTip(toolTip);
    auto *button = new QToolButton;
    button->setFocusPolicy(Qt::NoFocus);
    button->setDefaultAction(toggle);
    m_statusBar->addPermanentWidget(button, 0);
    return toggle;
}

void DozDockableMainWindowHost::Initialize()
{
    Q_ASSERT(m_client);
    if (!m_client)
        return;
    if (m_hostMainWindow && m_popupWindow) {
        const QRect host = m_hostMainWindow->geometry();
        m_popupWindow->setGeometry(host.left() + 100, host.top() + 100, int(host.width() / 1.5),
                                   int(host.height() / 1.5));
    }
    if (!m_statusBar) {
        m_statusBar = new QStatusBar;
        m_client->setStatusBar(m_statusBar);
    }
    if (!m_dockingToggle) {
        m_dockingToggle = MakeToggle(QStringLiteral(":/nolu_base/Windows_16x16.png"), tr("Docking"),
                                     tr("Toggle: Docking"));
        m_alwaysOnTopToggle = MakeToggle(QStringLiteral(":/nolu_base/BringToFront_16x16.png"), tr("Always on top"),
                                         tr("Toggle: Always on top"));
    }
    m_dockMode = LayoutFile().value(MakeKeyName(DockingKey), false).toBool();
    m_dockingToggle->setChecked(m_dockMode);
    UpdateDockingState();
    connect(m_dockingToggle, &QAction::triggered, this, &DozDockableMainWindowHost::OnToggleDocking,
            Qt::UniqueConnection);
    connect(m_alwaysOnTopToggle, &QAction::triggered, this, &DozDockableMainWindowHost::OnToggleAlwaysOnTop,
            Qt::UniqueConnection);
    connect(m_client, &QObject::destroyed, this, &DozDockableMainWindowHost::OnClientMainWindowDestroyed,
            Qt::UniqueConnection);
}

void DozDockableMainWindowHost::Show()
{
    if (m_dockMode) {
        if (m_dockWidget)
            m_dockWidget->show();
    } else if (m_popupWindow) {
        m_popupWindow->showNormal();
    }
}

void DozDockableMainWindowHost::Hide()
{
    if (m_dockMode) {
        if (m_dockWidget)
            m_dockWidget->hide();
    } else if (m_popupWindow) {
        m_popupWindow->hide();
    }
}

void DozDockableMainWindowHost::BringToFront()
{
    QWidget *window = m_dockMode ? static_cast<QWidget *>(m_dockWidget.data())
                                 : static_cast<QWidget *>(m_popupWindow.data());
    if (!window)
        return;
    window->raise();
    window->activateWindow();
}

void DozDockableMainWindowHost::UpdateDockTitle()
{
    if (m_client && !m_client->windowTitle().isEmpty())
        m_caption = m_client->windowTitle();
    UpdateCaption();
}

void DozDockableMainWindowHost::UpdateCaption()
{
    if (m_popupWindow) {
        m_popupWindow->setWindowTitle(m_caption);
        if (m_client)
            m_popupWindow->setWindowIcon(m_client->windowIcon());
    }
    if (m_dockWidget)
        m_dockWidget->setWindowTitle(m_caption);
}

void DozDockableMainWindowHost::EnterDockMode()
{
    if (!m_hostMainWindow || !m_dockWidget)
        return;
    if (m_popupWindow)
        m_popupWindow->hide();
    m_dockWidget->setWidget(m_client);
    QSettings &settings = LayoutFile();
    int area = settings.value(MakeKeyName(DockAreaKey), int(Qt::BottomDockWidgetArea)).toInt();
    if (area < 1)
        area = Qt::BottomDockWidgetArea;
    m_hostMainWindow->addDockWidget(Qt::DockWidgetArea(area), m_dockWidget);
    m_dockWidget->setFloating(settings.value(MakeKeyName(DockFloatedKey), false).toBool());
    const QByteArray geometry = settings.value(MakeKeyName(DockGeometryKey)).toByteArray();
    if (!geometry.isEmpty())
        m_dockWidget->restoreGeometry(geometry);
    m_dockWidget->show();
}

void DozDockableMainWindowHost::EnterPopupMode()
{
    if (!m_popupWindow)
        return;
    m_popupWindow->setCentralWidget(m_client);
    m_popupWindow->setDockNestingEnabled(true);
    m_popupWindow->show();
    if (m_dockWidget)
        m_dockWidget->hide();
    UpdateCaption();
    QSettings &settings = LayoutFile();
    const QByteArray geometry = settings.value(MakeKeyName(PopupGeometryKey)).toByteArray();
    if (!geometry.isEmpty())
        m_popupWindow->restoreGeometry(geometry);
    m_alwaysOnTopToggle->setChecked(settings.value(MakeKeyName(AlwaysOnTopKey), false).toBool());
    UpdateAlwaysOnTopState();
}

void DozDockableMainWindowHost::OnToggleDocking(bool state)
{
    if (state == m_dockMode)
        return;
    SaveCurrentGeometry();
    m_dockMode = state;
    UpdateDockingState();
}

void DozDockableMainWindowHost::OnToggleAlwaysOnTop(bool)
{
    UpdateAlwaysOnTopState();
}

void DozDockableMainWindowHost::UpdateAlwaysOnTopState()
{
    if (!m_popupWindow || !m_alwaysOnTopToggle)
        return;
    // Changing a window flag hides the window; it is shown again at once.
    m_popupWindow->setWindowFlag(Qt::WindowStaysOnTopHint, m_alwaysOnTopToggle->isChecked());
    m_popupWindow->show();
}

void DozDockableMainWindowHost::UpdateDockingState()
{
    if (m_dockMode)
        EnterDockMode();
    else
        EnterPopupMode();
}

void DozDockableMainWindowHost::SaveCurrentGeometry()
{
    LayoutFile().setValue(MakeKeyName(DockingKey), m_dockMode);
    if (m_dockMode)
        SaveDockGeometry();
    else
        SavePopupGeometry();
}

void DozDockableMainWindowHost::SaveDockGeometry()
{
    if (!m_hostMainWindow || !m_dockWidget)
        return;
    QSettings &settings = LayoutFile();
    settings.setValue(MakeKeyName(DockAreaKey), int(m_hostMainWindow->dockWidgetArea(m_dockWidget)));
    settings.setValue(MakeKeyName(DockGeometryKey), m_dockWidget->saveGeometry());
    settings.setValue(MakeKeyName(DockFloatedKey), m_dockWidget->isFloating());
}

void DozDockableMainWindowHost::SavePopupGeometry()
{
    if (!m_popupWindow)
        return;
    QSettings &settings = LayoutFile();
    settings.setValue(MakeKeyName(PopupGeometryKey), m_popupWindow->saveGeometry());
    settings.setValue(MakeKeyName(AlwaysOnTopKey), m_alwaysOnTopToggle && m_alwaysOnTopToggle->isChecked());
}

QString DozDockableMainWindowHost::MakeKeyName(const char *baseKey) const
{
    if (!m_client)
        return QLatin1String(baseKey);
    return m_client->objectName() + QLatin1Char(':') + QLatin1String(baseKey);
}

void DozDockableMainWindowHost::OnClientMainWindowDestroyed()
{
    emit onClosed();
    m_client = nullptr;
    deleteLater();
}

void DozDockableMainWindowHost::OnPopupHostWindowDestroyed()
{
    m_popupWindow = nullptr;
    deleteLater();
}

void DozDockableMainWindowHost::OnDockWidgetDestroyed()
{
    m_dockWidget = nullptr;
    deleteLater();
}
