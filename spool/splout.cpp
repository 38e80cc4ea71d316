#include "splout.h"

#include "cspool.h"
#include "emfdevicecontext.h"

#include <QPainter>

#include <cmath>

void SplGdiEvent::Event(long, long value)
{
    if (m_owner)
        m_owner->FireCallback(value);
}

SplOut::SplOut(CSpool *owner) : m_events(owner), m_doc(std::make_unique<SplDoc>(&m_events, this)) {}

SplOut::~SplOut() = default;

void SplOut::TransformPoint(GPoint *p) const
{
    if (!p)
        return;
    GInterface::TransformPoint(p);
    *p = *p + m_paintOrigin;
}

void SplOut::ReTransformPoint(GPoint *p) const
{
    if (!p)
        return;
    *p = *p - m_paintOrigin;
    GInterface::ReTransformPoint(p);
}

void SplOut::ComputeViewBounds()
{
    m_bounds = GBox();
    EmfRectL r;
    const GdiEmf *page = m_doc->GetPage(int(m_currentPage));
    if (page && page->PageRect(SplPageRectMedia, &r)) {
        m_bounds.Extend(double(r.left), double(r.top));
        m_bounds.Extend(double(r.right), double(r.bottom));
    } else {
        m_bounds.Extend(0.0, 0.0);
    }
}

void SplOut::FitPage()
{
    GInterface::FitPage();
    EmfRectL r;
    const GdiEmf *page = m_doc->GetPage(int(m_currentPage));
    if (page && page->PageRect(SplPageRectMedia, &r))
        m_view.Translate(double(r.left), double(r.top));
}

int SplOut::SetCurrentPage(long n)
{
    const long count = m_doc->PageCount();
    long page;
    if (count == 0)
        page = n >= 0 ? -1 : 0;
    else
        page = qBound(0L, n, count - 1);
    if (page != m_currentPage)
        m_flags |= RepaintFlag;
    m_currentPage = page;
    return 1;
}

void SplOut::ScrollToPage(long n)
{
    SetCurrentPage(n);
    EmfRectL r{0, 0, 0, 0};
    const GdiEmf *page = m_doc->GetPage(int(m_currentPage));
    if (page)
        page->PageRect(SplPageRectMedia, &r);
    GPoint top(r.left, r.top);
    m_view.TransformVector(&top);
    m_view.SetTranslation(GPoint(std::trunc(m_view.m31), top.y));
}

int SplOut::PageCount(long *count) const
{
    if (count)
        *count = m_doc->PageCount();
    return 1;
}

GdiEmf *SplOut::Page(int index)
{
    return m_doc->GetPage(index);
}

int SplOut::ErasePage(int index)
{
    GdiEmf *page = m_doc->GetPage(index);
    if (!page)
        return 0;
    if (m_remembered == page)
        m_remembered = nullptr;
    if (!m_doc->ErasePage(index))
        return 0;
    m_doc->LayoutPages();
    m_flags |= RepaintFlag;
    return 1;
}

int SplOut::FileOperation(const QString &path, int mode)
{
    switch (mode) {
    case SplDoc::ReadFile:
        m_doc->SerializeFile(path, mode);
        m_doc->LayoutPages();
        FitPage();
        return 1;
    case SplDoc::WriteFile:
        m_doc->SerializeFile(path, mode);
        return 1;
    case SplDoc::ReadHeader: {
        SplDoc probe;
        return probe.SerializeFile(path, mode);
    }
    default:
        return 1;
    }
}

void SplOut::Paint(QPainter *dc, const EmfRectL *target, int width, bool allPages)
{
    if (!dc)
        return;
    if (target) {
        if (target->left != lastLeft || target->top != lastTop || target->right != lastRight
            || target->bottom != lastBottom)
            m_flags |= RepaintFlag;
        lastLeft = target->left;
        lastTop = target->top;
        lastRight = target->right;
        lastBottom = target->bottom;
    }
    const int w = lastRight - lastLeft;
    const int h = lastBottom - lastTop;
    if (w <= 0 || h <= 0)
        return;
    const bool buffered = bufferMode == SplBmpBufferOn;
    if (buffered && !m_cache.isNull() && !(m_flags & RepaintFlag)) {
        dc->drawImage(QPoint(lastLeft, lastTop), m_cache);
        return;
    }
    QPainter *painter = dc;
    std::unique_ptr<QPainter> memory;
    QRect area(lastLeft, lastTop, w, h);
    if (buffered) {
        m_flags &= ~RepaintFlag;
        m_cache = QImage(w, h, QImage::Format_ARGB32_Premultiplied);
        m_cache.fill(Qt::transparent);
        memory = std::make_unique<QPainter>(&m_cache);
        painter = memory.get();
        area = QRect(0, 0, w, h);
    }
    painter->save();
    if (allPages)
        painter->fillRect(area, EmfDeviceContext::Color(fillColor));
    GMatrix m(m_view);
    if (!buffered)
        m.AddOffset(GPoint(lastLeft, lastTop));
    const QBrush background(EmfDeviceContext::Color(pageColor));
    ++m_documentPaints;
    m_doc->Paint(painter, &area, m, &background, width, allPages, int(m_currentPage));
    painter->restore();
    if (buffered) {
        memory.reset();
        dc->drawImage(QPoint(lastLeft, lastTop), m_cache);
        m_paintOrigin = GPoint(lastLeft, lastTop);
    }
}
