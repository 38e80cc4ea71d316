#pragma once

#include "nolu_view_global.h"
#include "showobjectsinfo.h"

#include <QWidget>

class DocViewBase;
class QPainter;
class TileInfo;
class TileManager;
class VadThread;

// The magnifier: a further output window of a document view's rendering thread that shows the
// page around the view's cursor at its own magnification, with the view's objects drawn over it.
class NOLU_VIEW_EXPORT GlassWidget : public QWidget
{
    Q_OBJECT
public:
    explicit GlassWidget(DocViewBase *view);
    ~GlassWidget() override;

    // The magnifier's id towards the rendering thread.
    int WindowId() const { return m_windowId; }
    bool IsAttached() const { return m_bAttached; }
    int Magnification() const { return m_iMagnification; }
    QPoint Centre() const { return QPoint(m_iCentreX, m_iCentreY); }
    TileManager *BaseTiles() const { return m_pBaseTiles; }
    TileManager *OverlayTiles() const { return m_pOverlayTiles; }

    void OnFileOpened();
    void CloseFile();
    // False for a tile the magnifier does not take: it stays with the caller. A taken tile is the
    // magnifier's to delete.
    bool CheckTile(TileInfo *tile, int tileId, int windowId);
    void ClearTiles();
    void CroppingPage(int page);
    void FlipPage();
    void DoExtraSelects(bool flag);
    bool UpdateScale();
    void SetShowObjectsInfo(const ShowObjectsInfo &info, int magnification);
    void SetCursorPos(const QPoint &point);
    void SetCentre(int x, int y);
    void DoneTiles();

public slots:
    void CallVadPaint();

protected:
    virtual void DrawTiles(TileManager &tiles, QPainter *painter);

    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void Detach();
    void PostViewUpdate();
    void KeepRenderedTiles();

    DocViewBase *m_pView;
    VadThread *m_pVad;
    int m_iCentreX = -1;
    int m_iCentreY = -1;
    int m_iMagnification = 200;
    // Set when a tile has just arrived: the repaint it causes must not ask for another rendering.
    bool m_bSkipPaint = false;
    bool m_bShown = false;
    bool m_bAttached = false;
    TileManager *m_pBaseTiles;
    TileManager *m_pOverlayTiles;
    ShowObjectsInfo m_showInfo;
    int m_windowId;
};
