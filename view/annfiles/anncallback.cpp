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
    // The content box's lower corner only matters for rotated plotter pages.
    const double ox = useMedia ? 0.0 : info.contentLeft;
    const double height = useMedia ? info.media.height : info.contentBottom;
    point = toPage ? PointF(point.x + ox, height - point.y) : PointF(point.x - ox, height - point.y);
}

bool AnnCallback::GetContentBox(double &x1, double &y1, double &x2, double &y2, int page, int winId)
{
    // The record keeps the kit's two corners in the fields the rendering thread fills: the first
    // corner in left and top, the second in right and bottom.
    PageInfo &info = m_pageInfos[page];
    if (!info.contentKnown) {
        double a = 0, b = 0, c = 0, d = 0;
        if (!m_vadThread || !m_vadThread->GetContentBox(winId, page, &a, &b, &c, &d))
            return false;
        info.contentLeft = a;
        info.contentTop = b;
        info.contentRight = c;
        info.contentBottom = d;
        info.contentKnown = true;
    }
    x1 = info.contentLeft;
    y1 = info.contentTop;
    x2 = info.contentRight;
    y2 = info.contentBottom;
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
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (!GetContentBox(x1, y1, x2, y2, page, winId))
        return false;
    VAD_MEDIA media;
    if (!m_vadThread->GetMedia(winId, page, &media) || !m_vadThread->SetContentOffset(winId, page, -x1, -y1))
        return false;
    media.width = x2 - x1;
    media.height = y2 - y1;
    return m_vadThread->SetMedia(winId, page, &media);
}
