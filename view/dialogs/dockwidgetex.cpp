#include "dockwidgetex.h"

#include "userdatamanager.h"

#include <QMainWindow>
#include <QSettings>

DockWidgetEx::DockWidgetEx(const QString &title, QMainWindow *parent, const QString &geometryKey, bool userLayout)
    : QDockWidget(title, parent), m_geometryKey(geometryKey), m_userLayout(userLayout)
{
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
}

void DockWidgetEx::setFloating(bool floating)
{
    if (!floating && isFloating() && m_userLayout && !m_geometryKey.isEmpty())
        UserDataManagerI::Instance().GetLayoutConfigFile(DataScopeId::User).setValue(m_geometryKey, saveGeometry());
    QDockWidget::setFloating(floating);
}
