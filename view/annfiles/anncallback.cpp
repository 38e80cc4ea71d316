#include "anncallback.h"

#include "pointf.h"
#include "vadthread.h"

AnnCallback::AnnCallback(QWidget *parent)
    : QWidget(parent), m_vadThread(new VadThread(this, &m_pageInfos, this))
{
}

AnnCallback::~AnnCallback()
{
    DeleteVadThread();
}

void AnnCallback::DeleteVadThread()
{
    delete m_vadThread;
    m_vadThread = nullptr;
}

bool AnnCallback::IsQPF()
{
    return m_currentFile.endsWith(QLatin1String(".qpf"), Qt::CaseInsensitive);
}

void AnnCallback::ConvertPoint(PointF &point, const PageInfo &info, bool toPage, bool useMedia) const
{
    // The content box's bottom only matters for rotated plotter pages.
    const double ox = useMedia ? 0.0 : info.contentLeft;
    const double height = useMedia ? info.media.height : info.contentTop;
    point = toPage ? PointF(point.x + ox, height - point.y) : PointF(point.x - ox, height - point.y);
}

bool AnnCallback::GetContentBox(double &left, double &bottom, double &right, double &top, int page, int winId)
{
    PageInfo &info = m_pageInfos[page];
    if (!info.contentKnown) {
        double l = 0, b = 0, r = 0, t = 0;
        if (!m_vadThread || !m_vadThread->GetContentBox(winId, page, &l, &b, &r, &t))
            return false;
        info.contentLeft = l;
        info.contentBottom = b;
        info.contentRight = r;
        info.contentTop = t;
        info.contentKnown = true;
    }
    left = info.contentLeft;
    bottom = info.contentBottom;
    right = info.contentRight;
    top = info.contentTop;
    return true;
}

bool AnnCallback::CropBorders(bool crop, int page, int winId)
{
    if (!m_pageInfos.contains(page) || !m_vadThread)
        return false;
    if (!crop) {
        VAD_MEDIA media = m_pageInfos.value(page).media;
        return m_vadThread->SetContentOffset(winId, page, 0, 0) && m_vadThread->SetMedia(winId, page, &media);
    }
    double left = 0, bottom = 0, right = 0, top = 0;
    if (!GetContentBox(left, bottom, right, top, page, winId))
        return false;
    VAD_MEDIA media;
    if (!m_vadThread->GetMedia(winId, page, &media) || !m_vadThread->SetContentOffset(winId, page, -left, -bottom))
        return false;
    media.width = right - left;
    media.height = top - bottom;
    return m_vadThread->SetMedia(winId, page, &media);
}
