#include "docviewbase.h"

#include "actionshelperbase.h"
#include "scrollarea.h"
#include "vadthread.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>

namespace {
const int kHorizontalStep = 120;
const int kVerticalStep = 70;
const int kFineHorizontalStep = 15;
const int kFineVerticalStep = 10;
const float kCentreTolerance = 5;

// What one axis of the scroll engine decides: how much the widget grows and where its bar goes.
struct AxisMove
{
    int growth = 0;
    int target = 0;
};

// The temporary enlargement of one axis, so that a point near the page's edge can still be centred.
AxisMove EnlargeAxis(int value, const QScrollBar *bar, int &shift, int &extension, int widgetExtent,
                     int contentExtent)
{
    AxisMove move;
    move.target = value;
    if (value > bar->maximum()) {
        move.growth = value - bar->maximum();
    } else if (value < bar->minimum()) {
        const int d = bar->minimum() - extension - value;
        shift += d;
        extension = bar->minimum() - value;
        move.growth = d;
        move.target = 0;
    } else if (shift <= 0 && widgetExtent > contentExtent) {
        move.growth = -qMin(widgetExtent - contentExtent, bar->maximum() - value);
    } else if (shift > 0) {
        int r = -qMin(widgetExtent - contentExtent, extension + value);
        shift += r;
        move.target = 0;
        if (shift < 0) {
            move.target = -shift;
            r += -shift;
            shift = 0;
        }
        extension += r;
        move.growth = r;
    }
    return move;
}
} // namespace

bool DocViewBase::HorizFixed() const
{
    return m_bFixEnabled && (m_Zone.horizontalFix || m_Zone.fixedWidth > 0);
}

bool DocViewBase::HorizFixedOnly() const
{
    return m_bFixEnabled && m_Zone.horizontalFix;
}

bool DocViewBase::VertFixed() const
{
    return m_bFixEnabled && (m_Zone.verticalFix || m_Zone.fixedHeight > 0);
}

bool DocViewBase::VertFixedOnly() const
{
    return m_bFixEnabled && m_Zone.verticalFix;
}

void DocViewBase::ScrollWidget(int x, int y, bool bEnlarge, bool bForce)
{
    if (!m_pScrollArea)
        return;
    if (std::abs(x) < 3)
        x = 0;
    if (std::abs(y) < 3)
        y = 0;
    QScrollBar *hBar = m_pScrollArea->horizontalScrollBar();
    QScrollBar *vBar = m_pScrollArea->verticalScrollBar();
    if (bEnlarge) {
        const AxisMove h = EnlargeAxis(x, hBar, m_iXShift, m_iXExtension, width(), m_iContentWidth);
        const AxisMove v = EnlargeAxis(y, vBar, m_iYShift, m_iYExtension, height(), m_iContentHeight);
        x = h.target;
        y = v.target;
        if (h.growth != 0 || v.growth != 0) {
            resize(width() + h.growth, height() + v.growth);
            EmitEnlarged();
            m_bEnlarged = true;
        }
    }
    const bool hBlocked = hBar->blockSignals(true);
    const bool vBlocked = vBar->blockSignals(true);
    if (HorizFixedOnly() && !bForce) {
        if (!VertFixedOnly())
            vBar->setValue(y);
    } else {
        hBar->setValue(x);
        if (!(VertFixedOnly() && !bForce))
            vBar->setValue(y);
    }
    MoveToScrollValues();
    hBar->blockSignals(hBlocked);
    vBar->blockSignals(vBlocked);
    DeterminePages();
}

void DocViewBase::MoveToScrollValues()
{
    const QWidget *viewport = m_pScrollArea->viewport();
    const Qt::LayoutDirection direction = m_pScrollArea->layoutDirection();
    const QRect area = viewport->rect();
    QRect place = QStyle::visualRect(direction, area,
                                     QRect(QPoint(-m_pScrollArea->horizontalScrollBar()->value(),
                                                  -m_pScrollArea->verticalScrollBar()->value()),
                                           size()));
    const QRect aligned = QStyle::alignedRect(direction, m_pScrollArea->alignment(), size(), area);
    if (width() < area.width())
        place.moveLeft(aligned.left());
    if (height() < area.height())
        place.moveTop(aligned.top());
    move(place.topLeft());
}

void DocViewBase::ScrollTo(int y, bool bEnlarge)
{
    if (m_pScrollArea)
        ScrollWidget(m_pScrollArea->horizontalScrollBar()->value(), y + m_iYShift, bEnlarge, false);
}

void DocViewBase::MoveScrolls(int page, int x)
{
    int y = 0;
    for (int i = 0; i < page - 1 && i < m_lstPageSizes.size(); ++i)
        y += m_lstPageSizes.at(i).height();
    y += GetVadThread()->GetHeightOffset() + m_iYShift;
    ScrollWidget(x, y, page != 1 && page != m_iPagesCount, false);
}

void DocViewBase::PageFirst()
{
    ScrollTo(0, false);
}

void DocViewBase::PageBack()
{
    int y = 0;
    for (int i = 0; i < m_currentPage - 2 && i < m_lstPageSizes.size(); ++i)
        y += m_lstPageSizes.at(i).height();
    ScrollTo(y, false);
}

void DocViewBase::PageForward()
{
    int y = 0;
    for (int i = 0; i < m_currentPage && i < m_lstPageSizes.size(); ++i)
        y += m_lstPageSizes.at(i).height();
    ScrollTo(y, false);
}

void DocViewBase::PageLast()
{
    int y = 0;
    for (int i = 0; i < m_lstPageSizes.size() - 1; ++i)
        y += m_lstPageSizes.at(i).height();
    ScrollTo(y, false);
}

void DocViewBase::OnPageSpin()
{
    if (!m_bProcessChanges || !m_pActions)
        return;
    int y = 0;
    for (int i = 0; i < m_pActions->GetPageIndex() - 1 && i < m_lstPageSizes.size(); ++i)
        y += m_lstPageSizes.at(i).height();
    ScrollTo(y, false);
    setFocus();
}

void DocViewBase::GoToPageSync(int page)
{
    m_currentPage = page;
    m_iLoadedPage = page;
    QString error;
    GetVadThread()->LoadPageSync(page, GetWinID(), error, 0);
}

void DocViewBase::RememberCenter(const QRect &rect)
{
    if (m_currentPage == 0)
        return;
    if (!m_bInternalResize || m_bZoomAtCursor)
        m_ptPrevCenter = m_ptKeepCenter;
    VadThread *thread = GetVadThread();
    QPoint point;
    if (m_bZoomAtCursor) {
        thread->SetDeviceViewport(VisibleRect(), GetWinID(), CalculateYTranslate());
        point = mapFromGlobal(QCursor::pos());
    } else {
        if (m_bInternalResize && !m_ptFixedCenter.IsNull()) {
            m_ptKeepCenter = m_ptFixedCenter;
            return;
        }
        QRect area = rect;
        if (area.isNull())
            area = (m_bInternalResize && !m_rcLastVisible.isEmpty()) ? m_rcLastVisible : VisibleRect();
        area.translate(-m_iXShift, -m_iYShift);
        if (area.isNull())
            return;
        if (m_bInternalResize) {
            if (IsChildFrame()) {
                GoToPageSync(m_currentPage);
                if (m_currentPage >= 1 && m_currentPage <= m_lstPageSizes.size()) {
                    QSize size = m_lstPageSizes.at(m_currentPage - 1);
                    thread->ResizePage(size, GetWinID());
                }
            }
            thread->SetDeviceViewport(area, GetWinID(), CalculateYTranslate());
            point = area.topLeft();
        } else {
            point = area.center();
        }
    }
    double x = 0, y = 0;
    if (!thread->ConvertDeviceToPage(GetWinID(), m_currentPage, point.x(), point.y(), &x, &y, IsCropped()))
        return;
    m_ptKeepCenter = PointF(x, y);
    if (m_bInternalResize && !m_bZoomAtCursor) {
        m_ptFixedCenter = m_ptKeepCenter;
        m_iFixedCenterPage = m_currentPage;
    }
}

void DocViewBase::PreRememberCenter()
{
    m_bInternalResize = true;
    RememberCenter(QRect());
    m_bInternalResize = false;
}

void DocViewBase::CheckCenteredMove(bool &moved, bool bEnlarge, bool bBars, bool bZeroX)
{
    const bool fixedPage = m_bInternalResize && m_iFixedCenterPage > 0;
    const int page = fixedPage ? m_iFixedCenterPage : m_currentPage;
    int x = 0, y = 0;
    if (m_ptKeepCenter.IsNull()
        || !GetVadThread()->ConvertPageToDevice(GetWinID(), page, m_ptKeepCenter.x, m_ptKeepCenter.y, &x, &y,
                                                IsCropped(), false))
        return;
    GetPageY(y, fixedPage ? m_iFixedCenterPage : m_iLoadedPage);
    if (m_bInternalResize)
        y += CalculateHeightOffset(page);
    QRect visible = VisibleRect();
    if (bBars && m_pScrollArea) {
        const QSize viewport = MaxViewportSize();
        if (m_iContentHeight > viewport.height() && !ScrollBarsAlwaysOff())
            visible.setWidth(visible.width() - VerticalBarWidth());
        if (m_iContentWidth > viewport.width() && !ScrollBarsAlwaysOff())
            visible.setHeight(visible.height() - HorizontalBarHeight());
    }
    if (m_bZoomAtCursor && m_pScrollArea) {
        const QPoint cursor = m_pScrollArea->mapFromGlobal(QCursor::pos());
        x -= cursor.x();
        y -= cursor.y();
    } else if (!m_bInternalResize) {
        x -= int(std::ceil(visible.width() / 2.0));
        y -= int(std::ceil(visible.height() / 2.0));
    }
    ScrollWidget(bZeroX ? 0 : x, y, bEnlarge, false);
    moved = true;
}

void DocViewBase::SetPageCenter(const PointF &point, bool bEnlarge)
{
    m_ptKeepCenter = point;
    bool moved = false;
    CheckCenteredMove(moved, bEnlarge, false, false);
}

PointF DocViewBase::GetCenterPage()
{
    const QPoint centre =
        VisibleRect().translated(-m_iXShift, -m_iYShift - GetVadThread()->GetHeightOffset()).center();
    double x = 0, y = 0;
    GetVadThread()->ConvertDeviceToPage(GetWinID(), m_currentPage, centre.x(), centre.y(), &x, &y, IsCropped());
    return PointF(x, y);
}

void DocViewBase::GetInitCenter()
{
    m_ptInitCenter = GetCenterPage();
}

bool DocViewBase::IsInitCenterChanged()
{
    return !m_ptInitCenter.IsNull() && !GetCenterPage().Compare(m_ptInitCenter, kCentreTolerance);
}

void DocViewBase::CheckScrollVisibility()
{
    if (!m_pScrollArea)
        return;
    const bool hOff = ScrollBarsAlwaysOff() || (m_bFixEnabled && m_Zone.horizontalFix && m_bHideHScrollFixed);
    m_pScrollArea->setHorizontalScrollBarPolicy(hOff ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    const bool vOff = ScrollBarsAlwaysOff() || (m_bFixEnabled && m_Zone.verticalFix && m_bHideVScrollFixed);
    Qt::ScrollBarPolicy vPolicy = Qt::ScrollBarAsNeeded;
    if (vOff)
        vPolicy = Qt::ScrollBarAlwaysOff;
    else if (VerticalScrollAlwaysOn() && !m_Zone.gallery)
        vPolicy = Qt::ScrollBarAlwaysOn;
    m_pScrollArea->setVerticalScrollBarPolicy(vPolicy);
}

void DocViewBase::SetEnableFix(bool enable)
{
    m_bFixEnabled = enable;
    CheckScrollVisibility();
}

void DocViewBase::wheelEvent(QWheelEvent *event)
{
    if (CurrentFile().isEmpty()) {
        AnnCallback::wheelEvent(event);
        return;
    }
    const bool control = event->modifiers() & Qt::ControlModifier;
    const bool towardsUser = event->angleDelta().y() < 0;
    if (control) {
        if (towardsUser ? m_bZoomOutEnabled : m_bZoomInEnabled) {
            m_bZoomAtCursor = true;
            if (towardsUser)
                ZoomOut();
            else
                ZoomIn();
            m_bZoomAtCursor = false;
            event->accept();
        } else {
            AnnCallback::wheelEvent(event);
        }
        return;
    }
    if (m_bPageWheel && (towardsUser ? m_currentPage < m_iPagesCount : m_currentPage > 1)) {
        if (towardsUser)
            PageForward();
        else
            PageBack();
        event->accept();
    } else if (VertFixed()) {
        event->accept();
    } else {
        AnnCallback::wheelEvent(event);
    }
}

void DocViewBase::keyPressEvent(QKeyEvent *event)
{
    if ((!CurrentFile().isEmpty() || GetVadThread()->IsBusy()) && !CheckPressedKey(event))
        return;
    AnnCallback::keyPressEvent(event);
}

bool DocViewBase::CheckPressedKey(QKeyEvent *event)
{
    if (m_pActions && !m_pActions->CheckPressedKey(event))
        return false;
    if (!CheckZoomMoveCommands(event, false))
        return false;
    if (event->key() == Qt::Key_Escape && !OnEscape())
        return false;
    return true;
}

bool DocViewBase::CheckZoomMoveCommands(QKeyEvent *event, bool bPageKeys)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    QScrollBar *hBar = m_pScrollArea ? m_pScrollArea->horizontalScrollBar() : nullptr;
    QScrollBar *vBar = m_pScrollArea ? m_pScrollArea->verticalScrollBar() : nullptr;
    switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        ZoomIn();
        return false;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
        ZoomOut();
        return false;
    case Qt::Key_C:
        if (modifiers == Qt::NoModifier)
            m_bCrossZoomCursor = !m_bCrossZoomCursor;
        return true;
    case Qt::Key_Home:
        if (modifiers == Qt::ControlModifier && vBar)
            vBar->setValue(vBar->minimum());
        else if (modifiers == Qt::NoModifier)
            ZoomWidth(false, true);
        return false;
    case Qt::Key_End:
        if (modifiers == Qt::ControlModifier && vBar)
            vBar->setValue(vBar->maximum());
        else if (modifiers == Qt::NoModifier)
            ZoomWindow(false);
        return false;
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (!HorizFixed() && hBar && m_pScrollArea) {
            hBar->setSingleStep(modifiers & Qt::ShiftModifier ? kFineHorizontalStep : kHorizontalStep);
            QApplication::sendEvent(hBar, event);
            hBar->setSingleStep(kHorizontalStep);
        }
        return false;
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (!VertFixed() && vBar && m_pScrollArea) {
            vBar->setSingleStep(modifiers & Qt::ShiftModifier ? kFineVerticalStep : kVerticalStep);
            QApplication::sendEvent(vBar, event);
            vBar->setSingleStep(kVerticalStep);
        }
        return false;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        if (bPageKeys && vBar)
            QApplication::sendEvent(vBar, event);
        return true;
    default:
        return true;
    }
}

bool DocViewBase::OnEscape()
{
    if (!m_bPrintAfterLoad && m_pActions)
        ResetPrinting(false);
    if (GetVadThread()->IsBusy()) {
        CloseFile(true, true);
        return false;
    }
    GetVadThread()->StopPainting(GetWinID(), true);
    return true;
}

void DocViewBase::moveEvent(QMoveEvent *event)
{
    m_bFitWindowDone = false;
    m_bFitWidthDone = false;
    m_bMoved = true;
    GetVadThread()->ResetPaintingStop();
    AnnCallback::moveEvent(event);
    if (!m_pScrollArea || !m_pScrollArea->IsResizing()) {
        m_rcLastVisible = VisibleRect();
        if (!m_bInternalResize)
            m_ptFixedCenter.SetNull();
    }
    if (m_bReady) {
        QTimer::singleShot(0, this, &DocViewBase::DeterminePages);
        QTimer::singleShot(100, this, &DocViewBase::UpdateGlass);
    }
}
