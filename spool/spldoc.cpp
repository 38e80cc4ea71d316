#include "spldoc.h"

#include <iterator>

GdiEmf *SplDoc::Page(int index)
{
    if (index < 0 || index >= PageCount())
        return nullptr;
    return &*std::next(m_pages.begin(), index);
}

const GdiEmf *SplDoc::Page(int index) const
{
    if (index < 0 || index >= PageCount())
        return nullptr;
    return &*std::next(m_pages.begin(), index);
}

GdiEmf &SplDoc::AppendPage()
{
    m_pages.emplace_back();
    m_pages.back().SetOwner(this);
    return m_pages.back();
}

void SplDoc::LayoutPages()
{
    qint64 y = 0;
    for (GdiEmf &page : m_pages) {
        page.SetPosition(GPoint(0, double(y)));
        y += page.Height();
    }
}
