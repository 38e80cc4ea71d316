#include "glasswidget.h"

#include "annmanager.h"
#include "companionpaint.h"
#include "docviewbase.h"
#include "outputwindowid.h"
#include "tileinfo.h"
#include "tilemanager.h"
#include "vadthread.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMutexLocker>
#include <QPainter>
#include <QTimer>

GlassWidget::GlassWidget(DocViewBase *view)
    : QWidget(view), m_pView(view), m_pVad(view->GetVadThread()), m_pBaseTiles(new TileManager),
      m_pOverlayTiles(new TileManager), m_windowId(OutputWindowId::Allocate())
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("GlassWidgetClass"));
    resize(400, 300);
    setWindowTitle(QCoreApplication::translate("GlassWidgetClass", "Magnifying glass"));
    QMetaObject::connectSlotsByName(this);
    setMinimumSize(150, 150);
    // A dock may hold this widget outside the view's children; it must not outlive the view it draws for.
    connect(view, &QObject::destroyed, this, [this] { delete this; });
}

GlassWidget::~GlassWidget()
{
    delete m_pBaseTiles;
    delete m_pOverlayTiles;
}

void GlassWidget::OnFileOpened()
{
    if (m_bAttached || !isVisible() || m_pView->CurrentFile().isEmpty() || m_pView->CurrentPage() == 0)
        return;
    if (!m_pVad->AddWindow(m_windowId))
        return;
    m_bAttached = true;
    if (!UpdateScale())
        return;
    m_pVad->FlipPage(m_windowId, m_pView->GetFlipAngle());
    const QList<int> pages = m_pView->CurrentPages();
    for (int page : pages)
        m_pView->CropBorders(m_pView->IsCropped(), page, m_windowId);
    QSize size = visibleRegion().boundingRect().size();
    m_pVad->SetTileSize(m_windowId, size, 1);
    DoExtraSelects(false);
    update();
}

void GlassWidget::Detach()
{
    m_bAttached = false;
    m_pVad->StopPainting(m_windowId, false);
    ClearTiles();
    m_pVad->RemoveWindow(m_windowId);
}

void GlassWidget::CloseFile()
{
    if (m_bAttached)
        Detach();
}

bool GlassWidget::CheckTile(TileInfo *tile, int tileId, int windowId)
{
    if (!m_bShown || windowId != m_windowId)
        return false;
    if (tile->state == 4) {
        QMutexLocker locker(m_pBaseTiles->Mutex());
        TileInfo *base = m_pBaseTiles->GetTile(tileId);
        if (base) {
            tile->rect.translate(base->rect.left(), base->rect.top());
            m_pOverlayTiles->SetTile(tileId, tile);
        } else {
            delete tile;
        }
    } else {
        m_pBaseTiles->SetTile(tileId, tile);
    }
    m_bSkipPaint = true;
    update();
    return true;
}

void GlassWidget::ClearTiles()
{
    m_pBaseTiles->Clear();
    m_pOverlayTiles->Clear();
}

void GlassWidget::CroppingPage(int page)
{
    if (m_bAttached)
        m_pView->CropBorders(m_pView->IsCropped(), page, m_windowId);
}

void GlassWidget::FlipPage()
{
    if (m_bAttached)
        m_pVad->FlipPage(m_windowId, m_pView->GetFlipAngle());
}

void GlassWidget::DoExtraSelects(bool flag)
{
    if (m_bShown && m_pView->GetAnnManager())
        m_pView->GetAnnManager()->ShowLinks(flag, m_windowId, true);
}

bool GlassWidget::UpdateScale()
{
    if (!m_bAttached)
        return false;
    double scaleX = 1.0;
    double scaleY = 1.0;
    if (!m_pVad->GetCurrentScale(&scaleX, &scaleY, m_pView->GetWinID()))
        return false;
    const double factor = m_iMagnification / 100.0;
    if (m_pView->MaxZoom(true) > factor * scaleX && m_pView->MaxZoom(true) > factor * scaleY) {
        scaleX *= factor;
        scaleY *= factor;
    }
    return m_pVad->SetPageScale(scaleX, scaleY, m_windowId);
}

void GlassWidget::SetShowObjectsInfo(const ShowObjectsInfo &info, int magnification)
{
    m_showInfo = info;
    m_iMagnification = magnification;
    if (UpdateScale())
        PostUpdateGlass(m_pView, 100);
}

void GlassWidget::SetCursorPos(const QPoint &point)
{
    if (!m_bAttached)
        return;
    double pageX = 0.0;
    double pageY = 0.0;
    const bool cropped = m_pView->IsCropped();
    if (!m_pVad->ConvertDeviceToPage(m_pView->GetWinID(), m_pView->CurrentPage(), point.x() - m_pView->XShift(),
                                     point.y() - m_pView->YShift(), &pageX, &pageY, cropped))
        return;
    int x = 0;
    int y = 0;
    if (m_pVad->ConvertPageToDevice(m_windowId, m_pView->CurrentPage(), pageX, pageY, &x, &y, cropped, true)) {
        m_iCentreX = x;
        m_iCentreY = y;
        update();
    }
}

void GlassWidget::SetCentre(int x, int y)
{
    m_iCentreX = x;
    m_iCentreY = y;
}

void GlassWidget::KeepRenderedTiles()
{
    QMap<int, QRect> tiles;
    m_pVad->GetTiles(m_windowId, tiles);
    if (tiles.isEmpty())
        return;
    const QList<int> ids = tiles.keys();
    m_pBaseTiles->KeepTiles(ids);
    m_pOverlayTiles->KeepTiles(ids);
}

void GlassWidget::DoneTiles()
{
    KeepRenderedTiles();
}

void GlassWidget::CallVadPaint()
{
    if (m_bSkipPaint) {
        m_bSkipPaint = false;
        return;
    }
    QRect rect = visibleRegion().boundingRect();
    if (m_iCentreX == -1 || m_iCentreY == -1)
        return;
    rect.translate(m_iCentreX - rect.width() / 2, m_iCentreY - rect.height() / 2);
    m_pVad->PaintPage(rect, m_windowId, true, nullptr, 0);
}

void GlassWidget::DrawTiles(TileManager &tiles, QPainter *painter)
{
    DrawTileStore(tiles, painter);
}

void GlassWidget::keyPressEvent(QKeyEvent *)
{
}

void GlassWidget::paintEvent(QPaintEvent *)
{
    if (!m_bShown)
        return;
    QPainter painter(this);
    const QList<int> pages = m_pView->CurrentPages();
    const QRect visible = visibleRegion().boundingRect();
    painter.translate(visible.width() / 2 - m_iCentreX, visible.height() / 2 - m_iCentreY);
    KeepRenderedTiles();
    DrawTiles(*m_pBaseTiles, &painter);
    DrawTiles(*m_pOverlayTiles, &painter);
    double scaleX = 1.0;
    double scaleY = 1.0;
    if (m_iCentreX != -1 && m_iCentreY != -1 && m_pVad->GetCurrentScale(&scaleX, &scaleY, m_windowId)) {
        DrawViewObjects(painter, m_pView, pages, m_windowId, scaleX, scaleY, &m_showInfo, false);
    }
    painter.end();
    QTimer::singleShot(0, this, &GlassWidget::CallVadPaint);
}

void GlassWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (size().isNull())
        return;
    ClearTiles();
    if (UpdateScale())
        PostUpdateGlass(m_pView, 100);
}

void GlassWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_bShown = true;
    OnFileOpened();
}

void GlassWidget::hideEvent(QHideEvent *event)
{
    m_bShown = false;
    if (m_bAttached)
        Detach();
    QWidget::hideEvent(event);
}
