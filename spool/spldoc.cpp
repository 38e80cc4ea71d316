#include "spldoc.h"

#include "emfplayer.h"
#include "splhelpers.h"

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

void SplDoc::PrepareFonts(bool printJob)
{
    if (printJob && Spl::GetOsKind() < 5)
        for (GdiEmf &page : m_pages)
            page.Player()->WalkPage(EmfPlaySymbolFix);
    fonts.PrepareAll();
    for (GdiEmf &page : m_pages) {
        page.SetOwner(this);
        page.Player()->WalkPage(EmfPlayCollect);
    }
    if (printJob || version >= 2) {
        fonts.EmbedAll();
    } else {
        fonts.EmbedAllCollected();
        version = CurrentVersion;
    }
}
