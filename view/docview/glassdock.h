#pragma once

#include "companiondock.h"
#include "nolu_view_global.h"

class GlassWidget;
class QMainWindow;
class QSlider;
class QSpinBox;

// The dock of the magnifier with its magnification controls; it keeps the magnification and which
// objects the magnifier draws.
class NOLU_VIEW_EXPORT GlassDock : public CompanionDock
{
    Q_OBJECT
public:
    explicit GlassDock(QMainWindow *mainWindow);

    // The magnifier is not owned.
    void SetGlassWidget(GlassWidget *glass);

    QSlider *Slider() const { return m_pSlider; }
    QSpinBox *SpinBox() const { return m_pSpinBox; }

public slots:
    void OnSettings();
    void OnZoomFactor(int iValue);
    void OnZoomSlider(int iValue);

private:
    GlassWidget *Glass() const;

    QSlider *m_pSlider;
    QSpinBox *m_pSpinBox;
};
