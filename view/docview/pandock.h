#pragma once

#include "dockwidgetex.h"
#include "nolu_view_global.h"
#include "showobjectsinfo.h"

#include <QPointer>

class PanWidget;
class QGridLayout;
class QMainWindow;

// The dock of the pan view; it keeps which objects the pan view draws.
class NOLU_VIEW_EXPORT PanDock : public DockWidgetEx
{
    Q_OBJECT
public:
    explicit PanDock(QMainWindow *mainWindow);
    ~PanDock() override;

    // The pan widget is not owned.
    void SetPanWidget(PanWidget *pan);
    ShowObjectsInfo GetShowObjectsInfo() const { return m_showInfo; }

protected slots:
    void OnSettings();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QGridLayout *m_pLayout;
    QWidget *m_pPlaceholder;
    QPointer<PanWidget> m_pPan;
    ShowObjectsInfo m_showInfo;
    bool m_bFirstShow = true;
};
