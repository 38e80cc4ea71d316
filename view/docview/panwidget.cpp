#include "panwidget.h"

#include "companionpaint.h"
#include "docviewbase.h"
#include "outputwindowid.h"
#include "tileinfo.h"
#include "tilemanager.h"
#include "vadthread.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <climits>

PanWidget::PanWidget(DocViewBase *view)
    : QWidget(view), m_pVad(view->GetVadThread()), m_pView(view), m_pTiles(new TileManager),
      m_iMinWidth(INT_MAX), m_windowId(OutputWindowId::Allocate())
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("PanWidgetClass"));
    resize(400, 300);
    setWindowTitle(QCoreApplication::translate("PanWidgetClass", "Pan view"));
    setMinimumSize(100, 100);
    // A dock may hold this widget outside the view's children; it must not outlive the view it draws for.
    connect(view, &QObject::destroyed, this, [this] { delete this; });
}

PanWidget::~PanWidget()
{
    delete m_pTiles;
}

void PanWidget::OnFileOpened()
{
    if (m_bAttached || !isVisible() || m_pView->CurrentFile().isEmpty() || m_pView->CurrentPage() == 0)
        return;
    if (!m_pVad->AddWindow(m_windowId))
        return;
    m_bAttached = true;
    m_pVad->FlipPage(m_windowId, m_pView->GetFlipAngle());
    const QList<int> pages = m_pView->CurrentPages();
    for (int page : pages)
        m_pView->CropBorders(m_pView->IsCropped(), page, m_windowId);
    if (!size().isNull())
        Resizing(size());
    update();
}

void PanWidget::CloseFile()
{
    if (!m_bAttached)
        return;
    m_bAttached = false;
    m_pVad->StopPainting(m_windowId, false);
    ClearTiles();
    m_pVad->RemoveWindow(m_windowId);
}

bool PanWidget::CheckTile(TileInfo *tile, int tileId, int windowId)
{
    if (!m_bShown || windowId != m_windowId)
        return false;
    m_pTiles->SetTile(tileId, tile);
    m_bSkipPaint = true;
    update();
    return true;
}

void PanWidget::ClearTiles()
{
    m_pTiles->Clear();
}

void PanWidget::CroppingPage(int page)
{
    if (m_bAttached)
        m_pView->CropBorders(m_pView->IsCropped(), page, m_windowId);
}

void PanWidget::FlipPage()
{
    if (!m_bAttached)
        return;
    ClearTiles();
    m_pVad->FlipPage(m_windowId, m_pView->GetFlipAngle());
    update();
}

void PanWidget::ReadPageSizes()
{
    m_lstPageSizes.clear();
    m_pVad->GetPagesSize(m_windowId, m_lstPageSizes, false);
    m_iMaxWidth = 0;
    m_iMinWidth = INT_MAX;
    for (const QSize &page : qAsConst(m_lstPageSizes)) {
        m_iMaxWidth = qMax(m_iMaxWidth, page.width());
        m_iMinWidth = qMin(m_iMinWidth, page.width());
    }
}

void PanWidget::Resizing(const QSize &size)
{
    ClearTiles();
    QSize pageSize = size;
    m_pVad->ResizePage(pageSize, m_windowId);
    ReadPageSizes();
    if (m_iMaxWidth != m_iMinWidth && m_iMaxWidth != 0 && m_iMinWidth != INT_MAX) {
        QSize narrower(size.width() - (m_iMaxWidth - m_iMinWidth), size.height());
        m_pVad->ResizePage(narrower, m_windowId);
        ReadPageSizes();
    }
    m_bOutlineKnown = false;
}

int PanWidget::PageOffset() const
{
    int offset = 0;
    for (int page = m_pView->LoadedPage(); page < m_pView->CurrentPage(); ++page) {
        if (page >= 1 && page <= m_lstPageSizes.size())
            offset += m_lstPageSizes.at(page - 1).height();
    }
    return offset;
}

void PanWidget::UpdateVisibleRect()
{
    if (!m_bAttached)
        return;
    const QRect visible = m_pView->VisibleRect().translated(-m_pView->XShift(), -m_pView->YShift());
    const int view = m_pView->GetWinID();
    const int page = m_pView->CurrentPage();
    const bool cropped = m_pView->IsCropped();
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
    int left = 0, top = 0, right = 0, bottom = 0;
    if (!m_pVad->ConvertDeviceToPage(view, page, visible.left(), visible.top(), &x1, &y1, cropped)
        || !m_pVad->ConvertDeviceToPage(view, page, visible.right(), visible.bottom(), &x2, &y2, cropped)
        || !m_pVad->ConvertPageToDevice(m_windowId, page, x1, y1, &left, &top, cropped, true)
        || !m_pVad->ConvertPageToDevice(m_windowId, page, x2, y2, &right, &bottom, cropped, true))
        return;
    if (!m_bDragging)
        m_rcVisible = QRect(QPoint(left, top), QPoint(right, bottom));
    update();
}

void PanWidget::SetShowObjectsInfo(const ShowObjectsInfo &info)
{
    m_showInfo = info;
    update();
}

void PanWidget::CallVadPaint()
{
    if (m_bSkipPaint) {
        m_bSkipPaint = false;
        return;
    }
    m_pVad->PaintPage(visibleRegion().boundingRect().translated(0, PageOffset()), m_windowId, true, nullptr, 0);
    if (!m_bOutlineKnown) {
        m_bOutlineKnown = true;
        if (m_bAttached)
            UpdateVisibleRect();
    }
}

void PanWidget::DrawTiles(TileManager &tiles, QPainter *painter)
{
    DrawTileStore(tiles, painter);
}

void PanWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    setCursor(Qt::ClosedHandCursor);
    m_iLastX = event->pos().x();
    m_iLastY = event->pos().y();
    const int targetX = m_rcVisible.right() - int(m_rcVisible.width() / 5.0);
    const int targetY = m_rcVisible.bottom() - PageOffset();
    emit PanMoved(targetX - m_iLastX, targetY - m_iLastY);
}

void PanWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() != Qt::LeftButton)
        return;
    m_bDragging = true;
    const QPoint pos = event->pos();
    m_rcVisible.translate(pos.x() - m_iLastX, pos.y() - m_iLastY);
    repaint();
    emit PanMoved(m_iLastX - pos.x(), m_iLastY - pos.y());
    m_iLastX = pos.x();
    m_iLastY = pos.y();
}

void PanWidget::mouseReleaseEvent(QMouseEvent *)
{
    m_bDragging = false;
    setCursor(Qt::OpenHandCursor);
}

void PanWidget::keyPressEvent(QKeyEvent *event)
{
    emit PanCommand(event);
}

void PanWidget::paintEvent(QPaintEvent *)
{
    if (!m_bShown || !m_bAttached)
        return;
    QPainter painter(this);
    painter.translate(0, -PageOffset());
    DrawTiles(*m_pTiles, &painter);
    double scaleX = 1.0;
    double scaleY = 1.0;
    if (m_pVad->GetCurrentScale(&scaleX, &scaleY, m_windowId)) {
        const QList<int> pages{m_pView->CurrentPage()};
        DrawViewObjects(painter, m_pView, pages, m_windowId, scaleX, scaleY, &m_showInfo, true);
    }
    painter.setPen(Qt::red);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(m_rcVisible);
    painter.end();
    QTimer::singleShot(0, this, &PanWidget::CallVadPaint);
}

void PanWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_bAttached && !size().isNull() && !isHidden())
        Resizing(size());
}

void PanWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_bShown = true;
    OnFileOpened();
}

void PanWidget::hideEvent(QHideEvent *event)
{
    m_bShown = false;
    CloseFile();
    QWidget::hideEvent(event);
}
