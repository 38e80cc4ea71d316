#include "companiondock.h"

#include "cdocktitlebar.h"
#include "showobjectsdlg.h"
#include "userdatamanager.h"

#include <QApplication>
#include <QGridLayout>
#include <QMainWindow>
#include <QSettings>

CompanionDock::CompanionDock(const QString &title, QMainWindow *mainWindow, const QString &geometryKey,
                             int columns)
    : DockWidgetEx(title, mainWindow, geometryKey, true), m_columns(columns)
{
    setTitleBarWidget(new CDockTitleBar(this, title, QString(), true));
    setAllowedAreas(Qt::AllDockWidgetAreas);
    auto *content = new QWidget(this);
    m_pLayout = new QGridLayout(content);
    m_pLayout->setSpacing(6);
    m_pLayout->setContentsMargins(6, 6, 6, 6);
    m_pPlaceholder = new QWidget(content);
    m_pLayout->addWidget(m_pPlaceholder, 0, 0, 1, columns);
    setWidget(content);
}

CompanionDock::~CompanionDock()
{
    // The companion belongs to its view and outlives the dock: the layout made it a child of the
    // dock's content, which would delete it, so it goes back to its owner.
    if (m_pCompanion) {
        m_pLayout->removeWidget(m_pCompanion);
        m_pCompanion->hide();
        m_pCompanion->setParent(m_pOwner);
    }
}

void CompanionDock::RestoreLayout(QMainWindow *mainWindow)
{
    QSettings &layout = UserDataManagerI::Instance().GetLayoutConfigFile(DataScopeId::User);
    const QString key = GeometryKey();
    if (restoreGeometry(layout.value(key).toByteArray()))
        m_bFirstShow = false;
    const int area = layout.value(key + QStringLiteral("_area"), int(Qt::BottomDockWidgetArea)).toInt();
    if (mainWindow)
        mainWindow->addDockWidget(Qt::DockWidgetArea(area), this);
    setFloating(layout.value(key + QStringLiteral("_floated"), true).toBool());
}

void CompanionDock::LoadShowSettings(const QString &prefix)
{
    m_showInfo.Load(prefix, &UserDataManagerI::Instance().GetSettingsConfigFile(DataScopeId::User));
}

void CompanionDock::PlaceCompanion(QWidget *companion)
{
    if (!companion) {
        m_pCompanion = companion;
        return;
    }
    m_pLayout->removeWidget(m_pPlaceholder);
    m_pPlaceholder->hide();
    if (m_pCompanion) {
        m_pLayout->removeWidget(m_pCompanion);
        m_pCompanion->hide();
        if (m_pCompanion != companion)
            m_pCompanion->setParent(m_pOwner);
    }
    if (companion->parentWidget() != widget())
        m_pOwner = companion->parentWidget();
    m_pCompanion = companion;
    m_pLayout->addWidget(companion, 0, 0, 1, m_columns);
    companion->show();
}

bool CompanionDock::EditShowSettings(const QString &prefix, const QString &title)
{
    ShowObjectsDlg dialog(this, &m_showInfo, title);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    m_showInfo = dialog.GetShowObjectsInfo();
    m_showInfo.Save(prefix, &UserDataManagerI::Instance().GetSettingsConfigFile(DataScopeId::User));
    return true;
}

void CompanionDock::showEvent(QShowEvent *event)
{
    if (m_bFirstShow) {
        m_bFirstShow = false;
        const QWidgetList tops = QApplication::topLevelWidgets();
        for (QWidget *top : tops) {
            if (top->inherits("QMainWindow")) {
                move(top->geometry().bottomLeft() + QPoint(100, -200));
                break;
            }
        }
    }
    DockWidgetEx::showEvent(event);
}
