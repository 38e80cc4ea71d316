#pragma once

#include "dockwidgetex.h"
#include "nolu_view_global.h"
#include "showobjectsinfo.h"

#include <QPointer>

class QGridLayout;
class QMainWindow;

// The common part of the docks of a view's companion windows (magnifier, pan view): title bar,
// content grid with the companion in row 0, layout from the user's layout file, settings of which
// objects the companion draws, and the first placement without a saved layout.
class NOLU_VIEW_EXPORT CompanionDock : public DockWidgetEx
{
    Q_OBJECT
public:
    ~CompanionDock() override;

    ShowObjectsInfo GetShowObjectsInfo() const { return m_showInfo; }

protected:
    CompanionDock(const QString &title, QMainWindow *mainWindow, const QString &geometryKey, int columns);

    // Restores geometry, area and floating state under the geometry key; clears the first-show
    // flag when a geometry was restored.
    void RestoreLayout(QMainWindow *mainWindow);
    void LoadShowSettings(const QString &prefix);
    // Puts the companion into row 0 in place of the placeholder or the one shown before, which is
    // hidden and handed back to its owner; the companion is not owned. A null companion is only
    // stored.
    void PlaceCompanion(QWidget *companion);
    QWidget *Companion() const { return m_pCompanion; }
    // Runs the show-objects dialog; when accepted, its settings are taken and saved under the prefix.
    bool EditShowSettings(const QString &prefix, const QString &title);

    void showEvent(QShowEvent *event) override;

    QGridLayout *m_pLayout;
    ShowObjectsInfo m_showInfo;

private:
    QWidget *m_pPlaceholder;
    QPointer<QWidget> m_pCompanion;
    // The companion's parent before the layout took it over.
    QPointer<QWidget> m_pOwner;
    int m_columns;
    bool m_bFirstShow = true;
};
