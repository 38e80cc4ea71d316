#include "docviewbase.h"

#include "actionshelperbase.h"
#include "scrollarea.h"
#include "textsearch.h"
#include "vadthread.h"

#include <QApplication>
#include <QBitmap>
#include <QCursor>
#include <QMouseEvent>
#include <QPixmap>
#include <QScrollBar>
#include <QTimer>

namespace {
const unsigned int kBlue = 0xFF0000FFu;
const unsigned int kWhite = 0xFFFFFFFFu;
const unsigned int kYellow = 0xFFFFFF00u;
const unsigned int kBlack = 0xFF000000u;
const unsigned int kGrey = 0xFF666666u;
const int kMarkingMode = 49;
const int kAlternativeMode = 31;
} // namespace

void DocViewBase::mousePressEvent(QMouseEvent *event)
{
    OnMousePressEvent(event, true);
}

void DocViewBase::mouseReleaseEvent(QMouseEvent *event)
{
    OnMouseReleaseEvent(event);
}

void DocViewBase::mouseMoveEvent(QMouseEvent *event)
{
    OnMouseMoveEvent(event);
}

void DocViewBase::SwitchTool(bool bChecked, int mode)
{
    if (bChecked) {
        ChangingMode();
        ResetPrinting(false);
        SetMouseMode(mode);
        RestorePreviousCursor();
        if (m_pActions)
            m_pActions->SetMainActionChecked();
        update();
    } else {
        unsetCursor();
        SetMouseMode(0);
    }
    if (m_pActions)
        QTimer::singleShot(300, m_pActions, &ActionsHelperBase::SelectDefaultTool);
}

void DocViewBase::ZoomRect(bool bChecked)
{
    if (m_bProcessChanges)
        SwitchTool(bChecked, 1);
}

void DocViewBase::OnPan(bool bChecked)
{
    if (m_bProcessChanges)
        SwitchTool(bChecked, 2);
}

void DocViewBase::SelectText(bool bChecked)
{
    if (m_bProcessChanges)
        SwitchTool(bChecked, 3);
    if (!bChecked)
        OnSelectTextEnd();
}

void DocViewBase::SetZoomRectCursor()
{
    if (m_eMouseMode != 1)
        return;
    if (m_bCrossZoomCursor) {
        setCursor(Qt::CrossCursor);
        return;
    }
    const QPixmap pixmap = QPixmap(QStringLiteral(":/nolu_view/images/cursor1.xpm")).scaled(16, 16);
    setCursor(QCursor(pixmap, pixmap.width() / 2, pixmap.height() / 2));
}

bool DocViewBase::RestorePreviousCursor()
{
    switch (m_eMouseMode) {
    case 1:
        SetZoomRectCursor();
        break;
    case 2:
        setCursor(Qt::OpenHandCursor);
        break;
    case 3:
        setCursor(Qt::IBeamCursor);
        break;
    default:
        unsetCursor();
        return false;
    }
    update();
    return true;
}

void DocViewBase::StartPan()
{
    setCursor(Qt::ClosedHandCursor);
}

bool DocViewBase::OnMousePressEvent(QMouseEvent *event, bool bMenuAllowed)
{
    if (CurrentFile().isEmpty())
        return false;
    bool menuAllowed = bMenuAllowed;
    if (event->button() != Qt::MiddleButton) {
        m_ptMousePos = m_ptMousePosEnd = event->pos();
        if (m_eMouseMode == 1 && event->button() == Qt::LeftButton) {
            m_bZoomRectDrag = true;
        } else if (m_eMouseMode == 2 && event->buttons() == Qt::LeftButton) {
            StartPan();
        } else if (m_eMouseMode == 3 && event->button() == Qt::LeftButton) {
            OnSelectText();
        } else if (m_eMouseMode == 4) {
            menuAllowed = false;
            if (event->button() == Qt::LeftButton)
                SetPrintRegion(true);
            else if (event->button() == Qt::RightButton)
                ResetPrinting(false);
        }
    } else if (CanSetMidPanMode()) {
        m_ptMousePos = m_ptMousePosEnd = event->pos();
        m_bMidPan = true;
        setCursor(Qt::ClosedHandCursor);
    }
    m_iXExtension = m_iYExtension = 0;
    if (m_bContextMenu && menuAllowed && event->button() == Qt::RightButton && m_pActions && m_eMouseMode != 4)
        m_pActions->ExecContextMenu(event->globalPos());
    return true;
}

bool DocViewBase::OnMouseMoveEvent(QMouseEvent *event)
{
    if (CurrentFile().isEmpty())
        return false;
    if (m_bMidPan || (m_eMouseMode == 2 && event->buttons() == Qt::LeftButton)) {
        // Queued moves lag behind the mouse: the cursor's present position wins.
        const QPoint cursor = mapFromGlobal(QCursor::pos());
        m_ptMousePosEnd = cursor != event->pos() ? cursor : event->pos();
        ProcessPan();
        return true;
    }
    switch (m_eMouseMode) {
    case 1:
        m_ptMousePosEnd = event->pos();
        if (m_bZoomRectDrag)
            update();
        break;
    case 3:
        if (m_bTextSelecting) {
            m_ptMousePosEnd = event->pos();
            SelectTextDev(m_ptMousePos, m_ptMousePosEnd, 2, kBlue, kWhite);
            update();
        }
        break;
    case 4:
        m_ptMousePosEnd = event->pos();
        SetPrintRegion(false);
        break;
    default:
        break;
    }
    return true;
}

bool DocViewBase::OnMouseReleaseEvent(QMouseEvent *event)
{
    m_ptMousePosEnd = event->pos();
    if (CurrentFile().isEmpty())
        return false;
    const bool panEnd = (m_eMouseMode == 2 && event->button() == Qt::LeftButton)
                        || (event->button() == Qt::MiddleButton && m_bMidPan);
    if (panEnd) {
        if (m_bMidPan)
            RestorePreviousCursor();
        else
            setCursor(Qt::OpenHandCursor);
        m_bMidPan = false;
    } else if (m_eMouseMode == 1 && event->button() == Qt::LeftButton && m_bZoomRectDrag) {
        m_bZoomRectDrag = false;
        ZoomRect(QRect(m_ptMousePos, m_ptMousePosEnd).normalized());
    }
    m_iXExtension = m_iYExtension = 0;
    if (m_eMouseMode == 0) {
        ClearOVL(true);
        update();
    }
    return true;
}

void DocViewBase::ProcessPan()
{
    if (!m_pScrollArea)
        return;
    m_bPanScrolling = true;
    m_bReady = false;
    const int x = m_pScrollArea->horizontalScrollBar()->value() + m_ptMousePos.x() - m_ptMousePosEnd.x();
    const int y = m_pScrollArea->verticalScrollBar()->value() + m_ptMousePos.y() - m_ptMousePosEnd.y();
    ScrollWidget(x, y, false, false);
    m_bReady = true;
    m_bPanScrolling = false;
}

void DocViewBase::CheckPageForSelect()
{
    const int y = m_ptMousePos.y() - m_iYShift - GetVadThread()->GetHeightOffset();
    m_iSelectionPage = 1;
    int top = 0;
    for (int page = 1; page <= m_lstPageSizes.size(); ++page) {
        const int bottom = top + m_lstPageSizes.at(page - 1).height();
        if (y >= top && y < bottom) {
            m_iSelectionPage = page;
            break;
        }
        top = bottom;
    }
    if (IsQPF() || m_iSelectionPage == m_iLoadedPage)
        return;
    m_bSelectLoadOnly = true;
    CopyTiles();
    m_iRequestedPage = m_iSelectionPage;
    GetVadThread()->LoadPageAsync(m_iSelectionPage, GetWinID(), 0);
    m_bReloadAfterSelect = true;
}

void DocViewBase::OnSelectText()
{
    VadThread *thread = GetVadThread();
    if (!m_bTextSelecting) {
        m_rcSelection = RectF();
        ClearOVL(true);
        CheckPageForSelect();
        if (thread->BeginSelect(GetWinID())) {
            m_bTextSelecting = true;
            update();
        }
        return;
    }
    m_bTextSelecting = false;
    if (thread->EndSelect(GetWinID()) && !m_bSelectLoadOnly) {
        for (int page : qAsConst(m_lstVisiblePages))
            thread->ClearSelection(GetWinID(), page);
        const bool marking = m_eMouseMode == kMarkingMode;
        const int mode = marking ? 2 : (m_eMouseMode == kAlternativeMode ? 4 : 2);
        PlaceSelectionViewport();
        thread->BeginSelect(GetWinID());
        thread->SelectDev(GetWinID(), int(m_rcSelection.x1), int(m_rcSelection.y1), int(m_rcSelection.x2),
                          int(m_rcSelection.y2), mode, marking ? kYellow : kBlue, marking ? kBlack : kWhite);
        thread->EndSelect(GetWinID());
        GetSelectedTextBounds();
        RememberSelectedText();
        const QString selected = m_strSelectedText;
        DoExtraSelects(true);
        m_strSelectedText = selected;
    }
    m_iSelectionPage = 1;
    if (m_bReloadAfterSelect) {
        m_bReloadAfterSelect = false;
        // The reload supersedes a page load still pending for the selection.
        m_bSelectLoadOnly = false;
        m_bShowProgress = false;
        LoadPages();
    }
}

void DocViewBase::OnSelectTextEnd()
{
    if (m_bTextSelecting) {
        m_bTextSelecting = false;
        if (GetVadThread()->EndSelect(GetWinID()))
            RememberSelectedText();
    }
    m_iSelectionPage = 1;
    if (m_bReloadAfterSelect) {
        m_bReloadAfterSelect = false;
        // The reload supersedes a page load still pending for the selection.
        m_bSelectLoadOnly = false;
        m_bShowProgress = false;
        LoadPages();
    }
}

void DocViewBase::OnSelectTextMove(int mode, bool bAlternative)
{
    const bool marking = bAlternative || m_eMouseMode == kMarkingMode;
    SelectTextDev(m_ptMousePos, m_ptMousePosEnd, mode, marking ? kYellow : kBlue, marking ? kBlack : kWhite);
    update();
}

void DocViewBase::SelectTextDev(const QPoint &p1, const QPoint &p2, int mode, unsigned int colour,
                                unsigned int background)
{
    QPoint offset;
    if (!IsQPF() && m_pScrollArea)
        offset = QPoint(m_pScrollArea->horizontalScrollBar()->value() - m_iXShift,
                        m_pScrollArea->verticalScrollBar()->value() - m_iYShift);
    const QPoint a = p1 - offset, b = p2 - offset;
    m_rcSelection = RectF(PointF(a.x(), a.y()), PointF(b.x(), b.y()));
    // Until the view hears that the page under the selection has loaded, the kit may already place
    // the pages from that page while the view still places them from the one loaded before: the
    // points would land on another page. The next move or the closing press selects.
    if (m_bSelectLoadOnly)
        return;
    PlaceSelectionViewport();
    GetVadThread()->SelectDev(GetWinID(), a.x(), a.y(), b.x(), b.y(), mode, colour, background);
}

void DocViewBase::PlaceSelectionViewport()
{
    // The kit places its pages from the loaded one on, and a selection may have loaded another
    // page since the last paint: the device points must meet the pages where the view shows them.
    if (!IsQPF())
        GetVadThread()->SetDeviceViewport(VisibleRect(), GetWinID(), CalculateYTranslate());
}

void DocViewBase::GetSelectedTextBounds()
{
    m_crSelectedBounds = CharRect();
    if (IsQPF()) {
        m_crSelectedBounds = GetVadThread()->GetSelectTextBoundsQPF(m_iSelectionPage);
        return;
    }
    const QString text = GetVadThread()->GetSelectTextUnicode(GetWinID(), m_iSelectionPage, true);
    TextSearch::GetTextBounds(text, m_crSelectedBounds, m_eMouseMode == kMarkingMode);
}

void DocViewBase::RememberSelectedText()
{
    const QString text = GetVadThread()->GetSelectTextUnicode(GetWinID(), m_iSelectionPage, false);
    // The thread answers the one character U+FFFF while a job runs: no text is known then.
    const bool busy = text.size() == 1 && text.at(0) == QChar(0xFFFF);
    if (!text.isEmpty() && !busy)
        m_strSelectedText = text;
    if (m_pActions)
        m_pActions->EnableCopy(!m_strSelectedText.isEmpty());
}

void DocViewBase::DoTextSelection(int page, int *index)
{
    ClearOVL(true);
    VadThread *thread = GetVadThread();
    if (!thread->BeginSelect(GetWinID()))
        return;
    DoTextSelection(page, index, false);
    if (!thread->EndSelect(GetWinID()))
        return;
    m_strSelectedText = m_strSearchText;
    if (m_pActions)
        m_pActions->EnableCopy(!m_strSelectedText.isEmpty());
}

void DocViewBase::DoTextSelection(int page, int *index, bool bSkipCurrent)
{
    const QList<CharRect> hits = m_mapHits.value(page);
    for (int i = 0; i < hits.size(); ++i) {
        unsigned int colour = kBlue;
        if (index) {
            const bool current = page == m_iHitPage && i == *index;
            if (current && bSkipCurrent)
                continue;
            if (!current) {
                if (!m_Zone.showAllHits)
                    continue;
                colour = kGrey;
            }
        }
        const CharRect &hit = hits.at(i);
        GetVadThread()->SelectDoc(GetWinID(), page, hit.x1, hit.y1, hit.x2, hit.y2, 4, colour, kWhite);
    }
}
