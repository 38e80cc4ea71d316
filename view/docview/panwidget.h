#pragma once

#include "nolu_view_global.h"
#include "showobjectsinfo.h"

#include <QList>
#include <QRect>
#include <QSize>
#include <QWidget>

class DocViewBase;
class QKeyEvent;
class QPainter;
class TileInfo;
class TileManager;
class VadThread;

// The pan view: a further output window of a document view's rendering thread that shows the
// view's page small, with the view's visible area outlined. Dragging or clicking asks the view to
// move; keys go back to the view.
class NOLU_VIEW_EXPORT PanWidget : public QWidget
{
    Q_OBJECT
public:
    explicit PanWidget(DocViewBase *view);
    ~PanWidget() override;

    // The pan window's id towards the rendering thread.
    int WindowId() const { return m_windowId; }
    bool IsAttached() const { return m_bAttached; }
    QRect Outline() const { return m_rcVisible; }
    QList<QSize> PageSizes() const { return m_lstPageSizes; }
    TileManager *Tiles() const { return m_pTiles; }

    void CloseFile();
    // False for a tile the pan view does not take: it stays with the caller. A taken tile is the
    // pan view's to delete.
    bool CheckTile(TileInfo *tile, int tileId, int windowId);
    void ClearTiles();
    void CroppingPage(int page);
    void FlipPage();
    void UpdateVisibleRect();
    void SetShowObjectsInfo(const ShowObjectsInfo &info);

signals:
    void PanMoved(int x, int y);
    void PanCommand(QKeyEvent *event);

public slots:
    void CallVadPaint();
    void OnFileOpened();

protected:
    virtual void DrawTiles(TileManager &tiles, QPainter *painter);

    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void Resizing(const QSize &size);
    void ReadPageSizes();
    int PageOffset() const;

    VadThread *m_pVad;
    DocViewBase *m_pView;
    TileManager *m_pTiles;
    QRect m_rcVisible;
    int m_iLastX = 0;
    int m_iLastY = 0;
    bool m_bOutlineKnown = false;
    bool m_bDragging = false;
    bool m_bShown = false;
    // Set when a tile has just arrived: the repaint it causes must not ask for another rendering.
    bool m_bSkipPaint = false;
    bool m_bAttached = false;
    QList<QSize> m_lstPageSizes;
    int m_iMaxWidth = 0;
    int m_iMinWidth = 0;
    ShowObjectsInfo m_showInfo;
    int m_windowId;
};
