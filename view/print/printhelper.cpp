#include "printhelper.h"

#include "docviewbase.h"

PrintHelper::PrintHelper(DocViewBase *view) : QThread(view), m_view(view)
{
}

bool PrintHelper::PrepareJob(const RectF &region)
{
    m_printScale = m_view->GetScaleY();
    m_region = JobRegion(region);
    return false;
}

void PrintHelper::SetPrintRegion(const RectF &region)
{
    m_region = JobRegion(region);
}

void PrintHelper::StartPrinting()
{
}

RectF PrintHelper::JobRegion(const RectF &region) const
{
    if (!m_view->IsQPF())
        return region;
    return RectF(PointF(region.x1 / 100, region.y1 / 100), PointF(region.x2 / 100, region.y2 / 100));
}
