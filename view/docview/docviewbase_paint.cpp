#include "docviewbase.h"

#include "actionshelperbase.h"
#include "scrollarea.h"
#include "tileinfo.h"
#include "tilemanager.h"
#include "vadthread.h"

#include <QApplication>
#include <QMutexLocker>
#include <QPainter>
#include <QProgressBar>
#include <QScrollBar>
#include <QTimer>

namespace {
const int kScaleTagRing = 512;
const int kScaleRetryMs = 100;
} // namespace

QByteArray DocViewBase::ScaleTag(double xScale)
{
    return QString::number(xScale, 'g', 6).toLatin1();
}

QRect DocViewBase::VisibleRect()
{
    QRect rect = VisibleRegion().boundingRect();
    if (m_bFixEnabled && m_pScrollArea) {
        if ((m_Zone.verticalFix || m_Zone.fixedHeight > 0) && m_bHideVScrollFixed && rect.height() == m_iContentHeight)
            rect.setHeight(rect.height() - HorizontalBarHeight());
        if ((m_Zone.horizontalFix || m_Zone.fixedWidth > 0) && m_bHideHScrollFixed && rect.width() == m_iContentWidth)
            rect.setWidth(rect.width() - VerticalBarWidth());
    }
    return rect;
}

void DocViewBase::GetPageY(int &y, int page)
{
    if (!m_lstPageSizes.isEmpty() && !IsQPF()) {
        for (int i = 0; i < page - 1 && i < m_lstPageSizes.size(); ++i)
            y += m_lstPageSizes.at(i).height();
    }
    y += m_iYShift;
}

void DocViewBase::GetCurrentPageY(int &y)
{
    GetPageY(y, m_iLoadedPage);
}

int DocViewBase::CalculateHeightOffset(int page)
{
    if (m_lstPageSizes.isEmpty() || page < 1 || page > m_lstPageSizes.size())
        return 0;
    const int height = m_lstPageSizes.at(page - 1).height();
    if (height == m_lstPageSizes.first().height())
        return 0;
    const QSize viewport = MaxViewportSize();
    int available = viewport.height();
    if (viewport.width() < m_iContentWidth)
        available -= HorizontalBarHeight();
    const int offset = GetVadThread()->GetHeightOffset();
    return qMin(offset, offset - (available - height) / 2);
}

int DocViewBase::CalculateYTranslate()
{
    if (m_lstPageSizes.isEmpty())
        return 0;
    int sum = 0;
    if (!IsQPF() && m_iLoadedPage >= 2) {
        for (int i = 0; i < m_iLoadedPage - 1 && i < m_lstPageSizes.size(); ++i)
            sum += m_lstPageSizes.at(i).height();
    }
    return sum + CalculateHeightOffset(m_iLoadedPage);
}

void DocViewBase::DeterminePages()
{
    const QList<int> oldPages = m_lstVisiblePages;
    const int oldPage = m_currentPage;
    m_lstVisiblePages.clear();
    if (!CurrentFile().isEmpty() && !m_lstPageSizes.isEmpty()) {
        const QRect visible = VisibleRect().translated(0, -(GetVadThread()->GetHeightOffset() + m_iYShift));
        const int centre = visible.center().y();
        int first = 1, last = 0, top = 0;
        for (int page = 1; page <= m_lstPageSizes.size(); ++page) {
            const int bottom = top + m_lstPageSizes.at(page - 1).height();
            if (top <= visible.top() && visible.top() <= bottom)
                first = page;
            if (top <= visible.bottom() && visible.bottom() <= bottom)
                last = page;
            if (top <= centre && centre <= bottom)
                m_currentPage = page;
            top = bottom;
        }
        if (last == 0)
            last = m_iPagesCount;
        for (int page = first; page <= last; ++page)
            m_lstVisiblePages << page;
    }
    if (m_pActions)
        m_pActions->SetPageLoadedActions(m_currentPage, m_iPagesCount);
    bool changed = oldPages.isEmpty();
    for (int page : qAsConst(m_lstVisiblePages))
        changed = changed || !oldPages.contains(page);
    if (!m_bUniformPages && oldPages.size() != m_lstVisiblePages.size())
        changed = true;
    if (!changed && !m_bScrollToHit && !m_bBookmarkPending) {
        if (!m_bPanScrolling || oldPage != m_currentPage) {
            LoadPageObjects(oldPage != m_currentPage);
            update();
        }
    } else if (!m_lstVisiblePages.isEmpty()) {
        m_bScrollToHit = false;
        m_bBookmarkPending = false;
        m_bKeepObjects = oldPage == m_currentPage;
        LoadPages();
    }
    QTimer::singleShot(0, this, &DocViewBase::OnPageChanged);
}

void DocViewBase::OnPageChanged()
{
    if (!m_lstVisiblePages.isEmpty())
        emit PageChanged();
}

void DocViewBase::LoadPages()
{
    if (!m_lstVisiblePages.isEmpty())
        LoadPage(m_lstVisiblePages.first());
}

void DocViewBase::LoadPage(int page)
{
    if (m_bShowProgress && !WaitCursorShown())
        QApplication::setOverrideCursor(Qt::WaitCursor);
    LeavingPage();
    if (m_pictureFile && m_bShowProgress && m_pStatusProgress)
        m_pStatusProgress->setRange(0, 0);
    m_iRequestedPage = page;
    GetVadThread()->LoadPageAsync(page, GetWinID(), qMax(0, m_lstVisiblePages.size() - 1));
}

void DocViewBase::paintEvent(QPaintEvent *)
{
    {
        QPainter painter(this);
        if (!DrawStaff(painter))
            return;
        if (m_bZoomRectDrag)
            DrawSelection(painter);
        DrawPrintRegion(painter);
    }
    if (m_bNewTiles) {
        m_bNewTiles = false;
        if (m_pStandardTiles->IsEmpty())
            QTimer::singleShot(0, this, &DocViewBase::CallVadPaint);
    } else {
        QTimer::singleShot(0, this, &DocViewBase::CallVadPaint);
    }
}

bool DocViewBase::DrawStaff(QPainter &painter)
{
    if (!m_bReady) {
        m_bNewTiles = false;
        QTimer::singleShot(100, this, QOverload<>::of(&QWidget::update));
        return false;
    }
    if (CurrentFile().isEmpty()) {
        LoadPostponed();
        return false;
    }
    CheckTilesExistence();
    painter.setClipRect(VisibleRect());
    painter.save();
    painter.translate(m_iXShift, m_iYShift);
    if (IsQPF())
        DrawQpf(painter);
    DrawTiles(*m_pStandardTiles, &painter);
    if (m_bUniformPages)
        DrawTiles(*m_pTempTiles, &painter);
    DrawTiles(*m_pOverlayTiles, &painter);
    painter.restore();
    return true;
}

void DocViewBase::DrawTiles(TileManager &tiles, QPainter *painter)
{
    QMutexLocker locker(tiles.Mutex());
    QMap<int, TileInfo *> copy;
    tiles.CopyTilesTo(copy);
    for (TileInfo *tile : qAsConst(copy))
        painter->drawImage(tile->rect, tile->image);
}

void DocViewBase::DrawQpf(QPainter &painter)
{
    const QRect rect = VisibleRect();
    const QSize page = m_iLoadedPage >= 1 && m_iLoadedPage <= m_lstPageSizes.size()
                           ? m_lstPageSizes.at(m_iLoadedPage - 1)
                           : QSize();
    int offset = 0;
    if (m_iLoadedPage == 1 && page.height() < rect.height())
        offset = qMax(0, (rect.height() - page.height()) / 2 - rect.top());
    if (m_bPaintEnabled && !m_bPrintPreparing)
        GetVadThread()->DrawQPFPixmap(m_pixQpfPage, rect, GetWinID(), width());
    painter.drawPixmap(rect.left(), rect.top() + offset, m_pixQpfPage);
}

void DocViewBase::DrawSelection(QPainter &painter)
{
    const QRect rect = QRect(m_ptMousePos, m_ptMousePosEnd).normalized();
    QColor colour(40, 88, 164);
    colour.setAlpha(255);
    painter.setPen(QPen(colour, 1));
    colour.setAlpha(128);
    painter.setBrush(colour);
    painter.drawRect(rect);
}

void DocViewBase::CallVadPaint()
{
    if (CurrentFile().isEmpty() || !m_bPaintEnabled || m_iLoadedPage == 0 || m_bPrintPreparing
        || m_iMaxPageWidth == 0)
        return;
    double x = 1.0, y = 1.0;
    if (!GetVadThread()->GetCurrentScale(&x, &y, GetWinID())) {
        QTimer::singleShot(kScaleRetryMs, this, &DocViewBase::CallVadPaint);
        return;
    }
    m_bScaleKnown = true;
    const QByteArray tag = ScaleTag(x);
    if (tag != m_baScaleText) {
        m_baScaleText = tag;
        m_iScaleTextIndex = m_iScaleTextNext;
        m_iScaleTextNext = (m_iScaleTextNext + 1) % kScaleTagRing;
        m_vScaleTexts[m_iScaleTextIndex] = tag;
    }
    GetVadThread()->PaintPage(VisibleRect().translated(-m_iXShift, -m_iYShift), GetWinID(), true,
                              m_vScaleTexts.at(m_iScaleTextIndex).constData(), CalculateYTranslate());
    CursorPostResize();
}

bool DocViewBase::CheckTile(int iWindowId, TileInfo *pTileInfo, int iTileID, bool bDeleteObject)
{
    bool taken = false;
    if (pTileInfo && iWindowId == GetWinID() && !pTileInfo->name.isEmpty()
        && pTileInfo->name == QString::fromLatin1(m_baScaleText)) {
        if (pTileInfo->state == 4) {
            QMutexLocker standardLock(m_pStandardTiles->Mutex());
            if (TileInfo *standard = m_pStandardTiles->GetTile(iTileID)) {
                pTileInfo->rect.translate(standard->rect.topLeft());
                m_pOverlayTiles->SetTile(iTileID, pTileInfo);
                m_bNewTiles = true;
                update();
                taken = true;
            }
        } else {
            const bool visible = pTileInfo->rect.intersects(VisibleRect().translated(-m_iXShift, -m_iYShift));
            m_pStandardTiles->SetTile(iTileID, pTileInfo);
            taken = true;
            if (visible) {
                m_bNewTiles = true;
                update();
            }
        }
    }
    if (!taken && bDeleteObject)
        delete pTileInfo;
    return taken;
}

void DocViewBase::DoneTiles(int iWindowId)
{
    if (iWindowId != GetWinID() || !m_pStatusProgress || m_pStatusProgress->maximum() == 100)
        return;
    m_pStatusProgress->setRange(0, 100);
    QTimer::singleShot(0, m_pStatusProgress, &QProgressBar::reset);
}

void DocViewBase::CheckTilesExistence()
{
    QMap<int, QRect> current;
    GetVadThread()->GetTiles(GetWinID(), current);
    if (current.isEmpty())
        return;
    const QList<int> ids = current.keys();
    m_pStandardTiles->KeepTiles(ids);
    m_pOverlayTiles->KeepTiles(ids);
    const bool panning = m_bMidPan || m_eMouseMode == 2;
    if (m_bCompareTiles && !m_bTextSelecting && (!panning || !(QApplication::mouseButtons() & Qt::LeftButton)))
        m_pTempTiles->KeepTiles(ids);
}

void DocViewBase::CopyTiles()
{
    if (m_pStandardTiles->IsEmpty())
        return;
    double x = 1.0, y = 1.0;
    if (!GetVadThread()->GetCurrentScale(&x, &y, GetWinID()))
        return;
    CheckTilesExistence();
    const QString tag = QString::fromLatin1(ScaleTag(x));
    QMutexLocker standardLock(m_pStandardTiles->Mutex());
    QMutexLocker tempLock(m_pTempTiles->Mutex());
    QMap<int, TileInfo *> tiles;
    m_pStandardTiles->CopyTilesTo(tiles);
    for (auto it = tiles.cbegin(); it != tiles.cend(); ++it) {
        if (it.value()->name == tag)
            m_pTempTiles->SetTile(it.key(), new TileInfo(*it.value()));
    }
}

void DocViewBase::ClearTiles(bool, bool bCopyFirst)
{
    m_baScaleText.clear();
    if (!(m_bFirstPageLoad && !m_Zone.file.isEmpty() && (m_Zone.viewKind == 4 || m_Zone.viewKind == 5))) {
        m_iXShift = m_iYShift = 0;
        m_iXExtension = m_iYExtension = 0;
        m_bEnlarged = false;
    }
    if (!m_bTextSelecting) {
        const bool panning = m_bMidPan || m_eMouseMode == 2;
        if (!panning || !(QApplication::mouseButtons() & Qt::LeftButton))
            m_pTempTiles->Clear();
    }
    if (bCopyFirst)
        CopyTiles();
    ClearOVL(false);
    m_pStandardTiles->Clear();
    m_bNewTiles = false;
}

void DocViewBase::ClearOVL(bool bClearSelection)
{
    m_pOverlayTiles->Clear();
    if (!bClearSelection)
        return;
    if (VadThread *thread = GetVadThread()) {
        for (int page : qAsConst(m_lstVisiblePages))
            thread->ClearSelection(GetWinID(), page);
    }
    if (!m_bDestroying && m_pActions)
        m_pActions->EnableCopy(false);
    m_strSelectedText.clear();
}

void DocViewBase::ResetTileComparingFlag()
{
    m_bCompareTiles = true;
    m_pTempTiles->Clear();
}
