#pragma once

#include "nolu_view_global.h"

#include <QDockWidget>
#include <QString>

class QMainWindow;

// The base of the viewer's docks: movable and floatable, with a key under which the user's layout
// file keeps its geometry.
class NOLU_VIEW_EXPORT DockWidgetEx : public QDockWidget
{
    Q_OBJECT
public:
    DockWidgetEx(const QString &title, QMainWindow *parent, const QString &geometryKey, bool userLayout);

    QString GeometryKey() const { return m_geometryKey; }
    bool IsEnabledFlag() const { return m_bEnabled; }
    // Keeps a floating dock's geometry under the key before it is docked.
    void setFloating(bool floating);

protected:
    // Cleared by derived docks while they change their own controls, so that the controls' signals
    // do not come back into them.
    bool m_bEnabled = true;

private:
    QString m_geometryKey;
    bool m_userLayout;
};
