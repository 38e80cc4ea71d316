#pragma once

#include "companiondock.h"
#include "nolu_view_global.h"

class PanWidget;
class QMainWindow;

// The dock of the pan view; it keeps which objects the pan view draws.
class NOLU_VIEW_EXPORT PanDock : public CompanionDock
{
    Q_OBJECT
public:
    explicit PanDock(QMainWindow *mainWindow);

    // The pan widget is not owned.
    void SetPanWidget(PanWidget *pan);

protected slots:
    void OnSettings();
};
