#pragma once

#include "dockwidgetex.h"
#include "nolu_view_global.h"
#include "showobjectsinfo.h"

#include <QPointer>

class GlassWidget;
class QGridLayout;
class QMainWindow;
class QSlider;
class QSpinBox;

// The dock of the magnifier with its magnification controls; it keeps the magnification and which
// objects the magnifier draws.
class NOLU_VIEW_EXPORT GlassDock : public DockWidgetEx
{
    Q_OBJECT
public:
    explicit GlassDock(QMainWindow *mainWindow);
    ~GlassDock() override;

    // The magnifier is not owned; a null one is only stored.
    void SetGlassWidget(GlassWidget *glass);

    QSlider *Slider() const { return m_pSlider; }
    QSpinBox *SpinBox() const { return m_pSpinBox; }
    ShowObjectsInfo GetShowObjectsInfo() const { return m_showInfo; }

public slots:
    void OnSettings();
    void OnZoomFactor(int iValue);
    void OnZoomSlider(int iValue);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QGridLayout *m_pLayout;
    QSlider *m_pSlider;
    QSpinBox *m_pSpinBox;
    QWidget *m_pPlaceholder;
    QPointer<GlassWidget> m_pGlass;
    ShowObjectsInfo m_showInfo;
    bool m_bFirstShow = true;
};

// The dock's place without a saved layout: 100 pixels right of and 200 pixels above the bottom-left
// corner of the first main window.
void MoveDockToFirstPlace(QWidget *dock);
// Restores the dock's geometry, area and floating state from the user's layout file; false when
// there was no geometry to restore.
bool RestoreDockLayout(DockWidgetEx *dock, QMainWindow *mainWindow, const QString &key);
