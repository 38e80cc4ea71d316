#include "csplpage.h"

#include "csplmark.h"
#include "csplrect.h"
#include "csplstring.h"
#include "gdiemf.h"
#include "spldoc.h"
#include "splpageset.h"

CSplPage::CSplPage()
{
    SplPageSet::Instance().Insert(this);
}

CSplPage::CSplPage(const CSplPage &other) : m_page(other.m_page), m_view(other.m_view)
{
    SplPageSet::Instance().Insert(this);
}

CSplPage &CSplPage::operator=(const CSplPage &other)
{
    m_page = other.m_page;
    m_view = other.m_view;
    return *this;
}

CSplPage::~CSplPage()
{
    SplPageSet::Instance().Remove(this);
}

long CSplPage::SetPage(GdiEmf *page, SplOut *view)
{
    m_page = page;
    m_view = view;
    return 1;
}

void CSplPage::Erase(const GdiEmf *page)
{
    if (m_page == page)
        m_page = nullptr;
}

void CSplPage::ErasePage(const GdiEmf *page)
{
    for (CSplPage *handle : SplPageSet::Instance().Snapshot())
        handle->Erase(page);
    for (CSplString *string : SplPageSet::Instance().StringSnapshot()) {
        if (string->Page() == page) {
            string->SetPage(nullptr);
            string->SetTxt(nullptr);
        }
    }
}

long CSplPage::StringCount() const
{
    return m_page ? m_page->RunCount() : 0;
}

void CSplPage::Repaint()
{
    if (SplDoc *doc = m_page ? m_page->Owner() : nullptr)
        doc->AddViewFlags(2);
}

long CSplPage::MarkStrings(CSplRect *rect, CSplMark *mark, long layer, int mode)
{
    if (!m_page || !rect || !mark)
        return 1;
    const EmfRectL r{qint32(rect->GetLeft()), qint32(rect->GetTop()), qint32(rect->GetRight()),
                     qint32(rect->GetBottom())};
    m_page->MarkStrings(r, *mark->GetI(), qint32(layer), mode);
    Repaint();
    return 0;
}

long CSplPage::GetStringFromPosition(CSplString *string, long *index, long x, long y)
{
    if (!m_page || !string)
        return 1;
    int run = -1, character = -1;
    const bool hit = m_page->HitTest(GPoint(x, y), &run, &character);
    string->SetPage(m_page);
    string->SetTxt(hit ? m_page->Run(run) : nullptr);
    bool framed = false;
    for (int i = 0; i < m_page->RunCount() && !framed; ++i)
        framed = !m_page->Run(i)->frames.empty();
    if (index && framed)
        *index = hit ? character : -1;
    return 0;
}

long CSplPage::GetString(CSplString *string, long index)
{
    if (!string)
        return 1;
    if (!m_page) {
        string->SetPage(nullptr);
        string->SetTxt(nullptr);
        return 1;
    }
    GdiEmfTxt *run = index >= 0 ? m_page->Run(int(index)) : nullptr;
    if (!run)
        return 1;
    string->SetPage(m_page);
    string->SetTxt(run);
    return 0;
}

long CSplPage::GetRect(CSplRect *rect, int mode)
{
    if (!m_page || !rect)
        return 1;
    EmfRectL r{0, 0, 0, 0};
    if (!m_page->PageRect(mode, &r))
        r = EmfRectL{0, 0, 0, 0};
    rect->SetRect(&r);
    return 0;
}

long CSplPage::ResetMark(long layer)
{
    if (!m_page)
        return 1;
    m_page->ResetMark(qint32(layer));
    Repaint();
    return 0;
}

long CSplPage::StringCount(long *count)
{
    if (!m_page)
        return 1;
    if (count)
        *count = m_page->RunCount();
    return 0;
}
