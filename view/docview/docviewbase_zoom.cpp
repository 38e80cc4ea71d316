#include "docviewbase.h"

#include "actionshelperbase.h"
#include "annobject.h"
#include "scrollarea.h"
#include "vadthread.h"

#include <QApplication>
#include <QMessageBox>
#include <QScrollBar>
#include <QTimer>

#include <cfloat>
#include <cmath>

namespace {
const double kZoomStep = 1.25;
const double kMinScale = 0.002;
const double kMaxScale = 2000;
const double kMaxScaleWithContent = 600;
const int kFreezeViewInit = 10;
} // namespace

double DocViewBase::ZoomStep()
{
    const Qt::KeyboardModifiers modifiers = QApplication::keyboardModifiers();
    if (modifiers & Qt::ShiftModifier)
        return 1.03;
    if (modifiers & Qt::ControlModifier)
        return 1.5;
    return kZoomStep;
}

QSize DocViewBase::MaxViewportSize() const
{
    return m_pScrollArea ? m_pScrollArea->maximumViewportSize() : size();
}

int DocViewBase::HorizontalBarHeight() const
{
    return m_pScrollArea ? m_pScrollArea->horizontalScrollBar()->sizeHint().height() : 0;
}

int DocViewBase::VerticalBarWidth() const
{
    return m_pScrollArea ? m_pScrollArea->verticalScrollBar()->sizeHint().width() : 0;
}

void DocViewBase::ApplyZoomFactor(double &zoom, double steps)
{
    if (steps == kNoFactor)
        return;
    const double factor = std::pow(kZoomStep, std::fabs(steps));
    zoom = steps > 0 ? zoom * factor : zoom / factor;
}

void DocViewBase::ApplyZoomFactor(double factor, RectF &rect)
{
    const double dx = (rect.width() * factor - rect.width()) / 2;
    const double dy = (rect.height() * factor - rect.height()) / 2;
    const double sx = rect.x2 >= rect.x1 ? 1 : -1;
    const double sy = rect.y2 >= rect.y1 ? 1 : -1;
    rect.x1 -= sx * dx;
    rect.x2 += sx * dx;
    rect.y1 -= sy * dy;
    rect.y2 += sy * dy;
}

void DocViewBase::ApplyZoomFactorNew(double steps, RectF &rect)
{
    if (steps == 0)
        return;
    ApplyZoomFactor(steps > 0 ? qMax(0.01, 1 - steps * 0.1) : 1 - steps, rect);
}

double DocViewBase::MaxZoom(bool bIgnoreZone)
{
    if (!bIgnoreZone && m_pictureFile && !m_Zone.file.isEmpty() && m_Zone.maxZoom > 0)
        return m_Zone.maxZoom;
    for (const PageInfo &info : qAsConst(m_pageInfos)) {
        for (const QSharedPointer<AnnObject> &object : info.annObjects) {
            if (object->type == AnnLink && object->points.size() == 4 && !object->contentZones.isEmpty())
                return kMaxScaleWithContent;
        }
    }
    return kMaxScale;
}

void DocViewBase::CheckMaxZoom(int &w, int &h)
{
    if (!m_pictureFile || m_iLoadedPage == 0)
        return;
    const double z = MaxZoom(false);
    int maxW = 0, maxH = 0;
    if (GetVadThread()->GetScaledSize(m_iLoadedPage, z, z, &maxW, &maxH, GetWinID())) {
        w = qMin(w, maxW);
        h = qMin(h, maxH);
    }
}

void DocViewBase::CheckZoom()
{
    double x = 1.0, y = 1.0;
    GetVadThread()->GetCurrentScale(&x, &y, GetWinID());
    const double z = MaxZoom(false);
    m_bZoomInEnabled = x * kZoomStep < z && y * kZoomStep < z;
    m_bZoomOutEnabled = x / kZoomStep >= kMinScale && y / kZoomStep >= kMinScale;
    if (m_pActions) {
        m_pActions->SetZoomEnabled(m_bZoomInEnabled, m_bZoomOutEnabled);
        m_pActions->UpdateCursor(m_eMouseMode);
    }
}

void DocViewBase::UpdateScale()
{
    if (!m_pictureFile || !m_pageInfos.contains(m_currentPage))
        return;
    const VAD_MEDIA &media = m_pageInfos.value(m_currentPage).media;
    if (media.width > 0)
        m_ImageInfo.scaleX = m_ImageInfo.width / m_ImageInfo.resolutionX * 25.4 / media.width;
    if (media.height > 0)
        m_ImageInfo.scaleY = m_ImageInfo.height / m_ImageInfo.resolutionY * 25.4 / media.height;
}

bool DocViewBase::UpdatePagesSize()
{
    m_lstPageSizes.clear();
    if (CurrentFile().isEmpty())
        return true;
    if (!GetVadThread()->GetPagesSize(GetWinID(), m_lstPageSizes, true))
        return false;
    m_bUniformPages = GetVadThread()->IsAsyncPaint();
    m_iMaxPageWidth = 0;
    for (const QSize &size : qAsConst(m_lstPageSizes))
        m_iMaxPageWidth = qMax(m_iMaxPageWidth, size.width());
    return true;
}

bool DocViewBase::DetermineSize(int w, int h, int &xOffset, bool bFitWidth, bool bFitHeight)
{
    m_szRequested = QSize(w, h);
    if (!GetVadThread()->ResizePage(m_szRequested, GetWinID()) || !UpdatePagesSize())
        return false;
    const QSize viewport = MaxViewportSize();
    m_iContentWidth = (bFitWidth && w < viewport.width()) ? viewport.width() : w;
    xOffset = qMax(0, m_iMaxPageWidth - w) / 2;
    m_iContentWidth = qMax(m_iContentWidth, m_iMaxPageWidth);
    m_iContentHeight = 0;
    for (const QSize &size : qAsConst(m_lstPageSizes))
        m_iContentHeight += size.height();
    GetVadThread()->SetHeightOffset(0);
    int available = viewport.height();
    if (viewport.width() < m_iContentWidth)
        available -= HorizontalBarHeight();
    if (!m_lstPageSizes.isEmpty() && m_lstPageSizes.first().height() < available) {
        const int offset = (available - m_lstPageSizes.first().height()) / 2;
        GetVadThread()->SetHeightOffset(offset);
        m_iContentHeight += 2 * offset;
    }
    if (bFitHeight)
        m_iContentHeight = qMax(m_iContentHeight, viewport.height());
    return true;
}

bool DocViewBase::CheckScrollBars(int w, int h, int &xOffset)
{
    if (ScrollBarsAlwaysOff())
        return true;
    const QSize v = MaxViewportSize();
    if (v.width() < w && v.height() < h)
        return true;
    int width = w, height = h;
    bool fitWidth = true, fitHeight = true;
    if (v.width() < m_iContentWidth && v.height() >= h) {
        height = v.height() - HorizontalBarHeight();
        fitHeight = false;
    }
    if (v.height() < m_iContentHeight && v.width() >= w) {
        width = v.width();
        if (!VerticalScrollAlwaysOn() || VertFixed())
            width -= VerticalBarWidth();
        fitWidth = false;
    }
    return DetermineSize(width, height, xOffset, fitWidth, fitHeight);
}

int DocViewBase::ResizeCentered(int w, int h, bool bRememberCenter, bool bReposition, bool bKeepMoved)
{
    int xOffset = 0;
    if (w == 0 || h == 0)
        return 0;
    if (bRememberCenter) {
        RememberCenter(QRect());
        CursorPreResize();
    }
    CheckMaxZoom(w, h);
    m_szCurrent = m_szRequested;
    m_bReady = false;
    ClearTiles(false, false);
    if (!DetermineSize(w, h, xOffset, true, true) || !CheckScrollBars(w, h, xOffset)) {
        m_bReady = true;
        return xOffset;
    }
    if (ScrollBarsAlwaysOff() || (VertFixed() && m_bHideVScrollFixed))
        m_iContentHeight += HorizontalBarHeight();
    if (ScrollBarsAlwaysOff() || (HorizFixed() && m_bHideHScrollFixed)) {
        m_iContentWidth += VerticalBarWidth();
        m_iMaxPageWidth += VerticalBarWidth();
    }
    const bool moved = m_bMoved;
    m_bResizing = true;
    resize(m_iContentWidth, m_iContentHeight);
    if (bKeepMoved)
        m_bMoved = moved;
    EmitViewResize(false);
    QSize tile = VisibleRect().size();
    if (!GetVadThread()->SetTileSize(GetWinID(), tile, 2)) {
        m_bReady = true;
        return xOffset;
    }
    m_iXExtension = m_iYExtension = 0;
    m_bPageWheel = false;
    RectF fixed;
    bool scaleFixed = false;
    const bool hasFixed = GetFixedRect(fixed, scaleFixed, true);
    bool scrolled = false;
    if (m_bBookmarkPending && (!m_bScrollToHit || hasFixed)) {
        PositionAtBookmark();
        scrolled = true;
    } else if (m_bFitWindowResize || m_bSpecialZoom) {
        if (m_bFitWindowResize)
            m_bPageWheel = true;
        m_bFitWindowResize = false;
        m_bSpecialZoom = false;
        RectF bookmark;
        QString name = m_Zone.bookmark;
        if (!m_bInternalResize && m_Zone.viewKind == 5 && FindBookmarkRect(name, bookmark, nullptr)) {
            m_ptKeepCenter = bookmark.center();
            CheckCenteredMove(scrolled, true, false, false);
            m_bInitPosApplied = true;
        } else if (!CheckInitOffsets(scrolled)) {
            if (!m_bInternalResize) {
                int y = GetVadThread()->GetHeightOffset();
                const int first = m_lstVisiblePages.isEmpty() ? 1 : m_lstVisiblePages.first();
                GetPageY(y, first);
                ScrollWidget(m_pScrollArea ? m_pScrollArea->horizontalScrollBar()->value() : 0, y, m_bEnlargeOnMove,
                             false);
                scrolled = true;
            } else {
                GetVadThread()->SetDeviceViewport(VisibleRect(), GetWinID(), CalculateYTranslate());
                CheckCenteredMove(scrolled, true, false, false);
            }
        }
        if (bKeepMoved)
            m_bMoved = moved;
    } else if (m_bScrollToHit && !hasFixed) {
        // A pending hit goes before the plain re-centring that every zoom with repositioning does.
        ScrollToHit();
        scrolled = true;
    } else if (bReposition && m_currentPage > 0) {
        if (hasFixed && (m_Zone.viewKind == 4 || m_Zone.hasCustomRect)) {
            m_ptKeepCenter = fixed.center();
            CheckCenteredMove(scrolled, true, false, false);
            QTimer::singleShot(200, this, &DocViewBase::GetInitCenter);
        } else if (hasFixed) {
            ScrollToFixedRect(fixed, scrolled);
        } else if (!CheckInitOffsets(scrolled)) {
            GetVadThread()->SetDeviceViewport(VisibleRect(), GetWinID(), CalculateYTranslate());
            CheckCenteredMove(scrolled, true, false, false);
        }
    }
    CheckZoom();
    m_bEnlargeOnMove = true;
    m_bReady = true;
    if (!scrolled && bReposition)
        DeterminePages();
    UpdateViews();
    m_ptMousePosEnd = mapFromGlobal(QCursor::pos());
    return xOffset;
}

int DocViewBase::ResizeScaled(double sx, double sy, const QRect &center, bool bRememberCenter, bool bReposition)
{
    const double z = MaxZoom(false);
    if (bRememberCenter) {
        RememberCenter(center);
        CursorPreResize();
    }
    int w = 0, h = 0;
    if (!GetVadThread()->GetScaledSize(m_iLoadedPage, qMin(sx, z), qMin(sy, z), &w, &h, GetWinID()))
        return 0;
    return ResizeCentered(w, h, false, bReposition, false);
}

double DocViewBase::GetZoomForResizeToRect(const RectF &rect, bool bWidthOnly)
{
    if (rect.IsCustomScale())
        return 0;
    VadThread *thread = GetVadThread();
    const int window = GetWinID();
    const int page = m_iLoadedPage > 0 ? m_iLoadedPage : 1;
    thread->SetPageScale(100, 100, window);
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    const bool converted = thread->ConvertPageToDevice(window, page, rect.x1, rect.y1, &x1, &y1, IsCropped(), false)
                           && thread->ConvertPageToDevice(window, page, rect.x2, rect.y2, &x2, &y2, IsCropped(), false);
    thread->SetPageScale(1, 1, window);
    if (!converted || (x1 == 0 && y1 == 0 && x2 == 0 && y2 == 0))
        return 0;
    double rw = std::abs(x2 - x1) / 100.0, rh = std::abs(y2 - y1) / 100.0;
    if (rw == 0)
        rw = 1;
    if (rh == 0)
        rh = 1;
    double vw = MaxViewportSize().width(), vh = MaxViewportSize().height();
    if (bWidthOnly) {
        if (rh > vh && !ScrollBarsAlwaysOff())
            rw += VerticalBarWidth();
    } else {
        if (rw < vw && !ScrollBarsAlwaysOff() && !VerticalScrollAlwaysOn())
            vw -= VerticalBarWidth();
        if (rh < vh && !ScrollBarsAlwaysOff())
            vh -= HorizontalBarHeight();
    }
    const double z = vw / rw;
    m_bEnlargeOnMove = false;
    return bWidthOnly ? z : qMin(z, vh / rh);
}

bool DocViewBase::ResizeToRect(const RectF &rect, double steps)
{
    double z = GetZoomForResizeToRect(rect, false);
    if (z <= 0)
        return false;
    ApplyZoomFactor(z, steps);
    z = qMin(z, MaxZoom(false));
    int w = 0, h = 0;
    GetVadThread()->GetScaledSize(m_iLoadedPage, z, z, &w, &h, GetWinID());
    ResizeCentered(w, h, false, true, false);
    return true;
}

void DocViewBase::CheckPageLoaded(bool bFirst)
{
    if (bFirst) {
        int page = 1;
        if (!m_Zone.file.isEmpty()) {
            page = m_Zone.page;
            if (!m_Zone.searchTextSet && !m_Zone.hitSelection && !m_Zone.hasCustomRect
                && (m_Zone.viewKind == 4 || m_Zone.viewKind == 5) && m_Zone.objectIndex == -1
                && !m_Zone.bookmark.isEmpty())
                DetermineObjectPage(page);
        }
        m_currentPage = qBound(1, page, qMax(1, m_iPagesCount));
    } else if (m_currentPage == 0 || m_currentPage == m_iLoadedPage) {
        return;
    }
    QString error;
    GetVadThread()->LoadPageSync(m_currentPage, GetWinID(), error, 0);
    if (!error.isEmpty()) {
        QMessageBox::critical(this, tr("Library error"), error, QMessageBox::Ok);
        return;
    }
    m_lstVisiblePages.clear();
    m_iLoadedPage = m_currentPage;
    if (m_hpglFile || (!m_Zone.file.isEmpty() && m_Zone.crop))
        CropBorders(true, m_currentPage, GetWinID());
    if (bFirst)
        GetVadThread()->SetDeviceViewport(VisibleRect(), GetWinID(), CalculateYTranslate());
}

void DocViewBase::ZoomIn()
{
    if (CurrentFile().isEmpty() || !m_bZoomInEnabled)
        return;
    double x = 1.0, y = 1.0;
    GetVadThread()->GetCurrentScale(&x, &y, GetWinID());
    const double step = ZoomStep();
    ResizeScaled(x * step, y * step, QRect(), true, true);
}

void DocViewBase::ZoomOut()
{
    if (CurrentFile().isEmpty() || !m_bZoomOutEnabled)
        return;
    double x = 1.0, y = 1.0;
    GetVadThread()->GetCurrentScale(&x, &y, GetWinID());
    const double step = ZoomStep();
    ResizeScaled(x / step, y / step, QRect(), true, true);
}

void DocViewBase::ZoomOrig(double dCoeff)
{
    if (m_pictureFile && (QApplication::keyboardModifiers() & Qt::ShiftModifier)) {
        ResizeCentered(int(m_ImageInfo.width * dCoeff), int(m_ImageInfo.height * dCoeff), true, true, false);
        return;
    }
    const double scale = qMin(IsQPF() ? dCoeff / 2 : dCoeff, MaxZoom(false));
    RememberCenter(QRect());
    CursorPreResize();
    int w = 0, h = 0;
    GetVadThread()->GetScaledSize(m_iLoadedPage, scale, scale, &w, &h, GetWinID());
    ResizeCentered(w, h, false, true, false);
}

void DocViewBase::ZoomRect(QRect rect)
{
    rect.translate(-m_iXShift, -m_iYShift);
    const QRect visible = VisibleRect();
    if ((rect.width() > 7 || rect.height() > 7) && rect != visible) {
        double sx = 1.0, sy = 1.0;
        GetVadThread()->GetCurrentScale(&sx, &sy, GetWinID());
        const double zx = double(visible.width()) / qMax(1, rect.width()) * sx;
        const double zy = double(visible.height()) / qMax(1, rect.height()) * sy;
        const double z = qMin(zx, zy);
        ResizeScaled(z, z, rect, true, true);
    } else {
        update();
    }
}

void DocViewBase::ZoomSpecial(double dCoeff, bool bEnlargeIfNeeded, bool bLoadPage)
{
    CheckPageLoaded(bLoadPage);
    if (dCoeff == 0)
        dCoeff = 1;
    if (dCoeff == 1 && bEnlargeIfNeeded) {
        const double unit = IsQPF() ? 0.05 : 1.0;
        int w = 0, h = 0;
        if (GetVadThread()->GetScaledSize(m_iLoadedPage, unit, unit, &w, &h, GetWinID())
            && w < MaxViewportSize().width()) {
            ZoomWidth(false, true);
            return;
        }
    }
    m_bSpecialZoom = true;
    dCoeff = qMin(dCoeff, MaxZoom(false));
    int w = 0, h = 0;
    GetVadThread()->GetScaledSize(m_iLoadedPage, dCoeff, dCoeff, &w, &h, GetWinID());
    ResizeCentered(w, h, false, true, false);
}

void DocViewBase::ZoomWidth(bool bLoadPage, bool bMoveScrolls)
{
    CheckPageLoaded(bLoadPage);
    if (m_currentPage == 0)
        return;
    const QSize viewport = MaxViewportSize();
    QRect area(0, 0, viewport.width(), viewport.height());
    int w = 0, h = 0;
    GetVadThread()->GetZoomedSize(m_currentPage, area, &w, &h, GetWinID(), VAD_SCALE_WIDTH, true);
    m_bEnlargeOnMove = false;
    const int x = ResizeCentered(w, h, false, false, false);
    if (bMoveScrolls)
        MoveScrolls(m_currentPage, x);
    m_bFitWidthDone = true;
}

void DocViewBase::ZoomWidthA4()
{
    CheckPageLoaded(true);
    const VAD_MEDIA media = m_pageInfos.value(m_currentPage).media;
    if (int(media.width) == 210 && int(media.height) == 297) {
        ZoomWidth(false, true);
        return;
    }
    double z = GetZoomForResizeToRect(RectF(PointF(0, 0), PointF(210, 297)), true);
    if (z <= 0) {
        ZoomWidth(false, true);
        return;
    }
    z = qMin(z, MaxZoom(false));
    int w = 0, h = 0;
    GetVadThread()->GetScaledSize(m_iLoadedPage, z, z, &w, &h, GetWinID());
    const int x = ResizeCentered(w, h, false, false, false);
    MoveScrolls(m_currentPage, x);
}

void DocViewBase::ZoomWidthCrop()
{
    double x = 1.0, y = 1.0;
    GetVadThread()->GetCurrentScale(&x, &y, GetWinID());
    int w = 0, h = 0;
    GetVadThread()->GetScaledSize(m_iLoadedPage, x, y, &w, &h, GetWinID());
    m_bEnlargeOnMove = false;
    ResizeCentered(w, h, true, true, false);
}

void DocViewBase::ZoomWindow(bool bLoadPage)
{
    m_bFitWindowResize = true;
    m_bEnlargeOnMove = false;
    CheckPageLoaded(bLoadPage);
    const QSize viewport = MaxViewportSize();
    ResizeCentered(viewport.width(), viewport.height(), true, true, false);
    m_bFitWindowDone = true;
}

void DocViewBase::OnCropBorders(bool bChecked, bool bResize)
{
    if (!m_bProcessChanges)
        return;
    for (int page : qAsConst(m_lstVisiblePages)) {
        if (!CropBorders(bChecked, page, GetWinID()))
            break;
        CroppingPage(page);
    }
    if (bResize)
        ZoomWidthCrop();
    CropUpdate();
}

void DocViewBase::resizeEvent(QResizeEvent *event)
{
    AnnCallback::resizeEvent(event);
    m_bFitWindowDone = false;
    m_bFitWidthDone = false;
    if (m_bInternalResize || m_bDestroying || CurrentFile().isEmpty())
        return;
    m_bMoved = true;
    const QSize viewport = MaxViewportSize();
    const QSize page = m_currentPage >= 1 && m_currentPage <= m_lstPageSizes.size()
                           ? m_lstPageSizes.at(m_currentPage - 1)
                           : QSize();
    if (width() > 0) {
        const int compared = m_bUniformPages ? width() : page.width();
        m_bFitsWidth = viewport.width() >= compared || compared == viewport.width() + 15;
    }
    if (height() > 0)
        m_bFitsHeight = viewport.height() - page.height() >= -1;
}

void DocViewBase::showEvent(QShowEvent *event)
{
    AnnCallback::showEvent(event);
    if (m_bResizeOnShow) {
        m_bResizeOnShow = false;
        resize(MaxViewportSize());
    }
}

void DocViewBase::ForceViewportResize()
{
    ViewportResized(false, true);
}

void DocViewBase::ViewportResized(bool bUseVisible, bool bForce)
{
    m_bFitWindowDone = false;
    m_bFitWidthDone = false;
    if (m_bDestroying)
        return;
    m_bPageWheel = false;
    if (VisibleRect().isNull()) {
        if (CurrentFile().isEmpty())
            resize(MaxViewportSize());
        return;
    }
    if (CurrentFile().isEmpty()) {
        resize(MaxViewportSize());
        LoadPostponed();
        return;
    }
    if (!m_bReady || (m_Zone.viewKind == kFreezeViewInit && !bForce) || (IsChildFrame() && !m_bScaleKnown)
        || !CanProceedViewportResize())
        return;
    const QSize s = bUseVisible ? VisibleRect().size() : MaxViewportSize();
    int available = s.height();
    if (s.width() < m_iContentWidth && !HorizFixed() && !ScrollBarsAlwaysOff())
        available -= HorizontalBarHeight();
    const int firstHeight = m_lstPageSizes.isEmpty() ? 0 : m_lstPageSizes.first().height();
    const int e = firstHeight < available ? (available - firstHeight) / 2 : 0;
    int h = 0;
    if (m_iContentHeight < available || e != GetVadThread()->GetHeightOffset()
        || (m_bFitsHeight && available != m_iContentHeight))
        h = s.height();
    int compared = s.width();
    if (m_iContentHeight > s.height() && !VertFixed() && !ScrollBarsAlwaysOff())
        compared -= VerticalBarWidth();
    int margin = (m_iContentWidth - m_iMaxPageWidth) / 2;
    if (margin <= 5)
        margin = 0;
    const bool widthSame = s.width() == 0
                           || (m_iContentWidth >= compared && margin == qMax(0, compared - m_iMaxPageWidth) / 2
                               && (!m_bFitsWidth || m_iContentWidth == compared));
    int width = 0;
    if (widthSame && h == 0) {
        DeterminePages();
        QTimer::singleShot(100, this, &DocViewBase::UpdateGlass);
        return;
    }
    if (widthSame) {
        width = s.width();
    } else {
        width = s.width();
        if (h == 0) {
            h = s.height();
            if (!m_lstPageSizes.isEmpty() && !m_bFitsHeight && m_currentPage >= 1
                && m_currentPage <= m_lstPageSizes.size()) {
                const QSize page = m_lstPageSizes.at(m_currentPage - 1);
                h = int(s.width() / (double(page.width()) / qMax(1, page.height())));
            }
        }
    }
    m_bFitWindowResize = true;
    m_bEnlargeOnMove = m_bEnlarged;
    m_bInternalResize = true;
    ResizeCentered(width, h, true, true, true);
    m_bInternalResize = false;
}
