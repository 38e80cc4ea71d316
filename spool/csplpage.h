#pragma once

#include "pagespool_global.h"

class CSplMark;
class CSplRect;
class CSplString;
class GdiEmf;
class SplOut;

// One page of a loaded document, as the caller holds it. It does not own the page; every page
// handle is known to the process, so that erasing a page detaches the handles on it.
class PAGESPOOL_EXPORT CSplPage
{
public:
    CSplPage();
    CSplPage(const CSplPage &other);
    CSplPage &operator=(const CSplPage &other);
    virtual ~CSplPage();

    long SetPage(GdiEmf *page, SplOut *view);
    void Erase(const GdiEmf *page);
    // Detaches every page and string handle on the page.
    static void ErasePage(const GdiEmf *page);
    long StringCount() const;
    GdiEmf *Page() const { return m_page; }

    virtual long MarkStrings(CSplRect *rect, CSplMark *mark, long layer, int mode);
    virtual long GetStringFromPosition(CSplString *string, long *index, long x, long y);
    virtual long GetString(CSplString *string, long index);
    virtual long GetRect(CSplRect *rect, int mode);
    virtual long ResetMark(long layer);
    virtual long StringCount(long *count);

private:
    void Repaint();

    GdiEmf *m_page = nullptr;
    SplOut *m_view = nullptr;
};
