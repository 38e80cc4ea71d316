#pragma once

#include "gdiemf.h"
#include "splfonttable.h"
#include "pagespool_global.h"

#include <list>

class GMatrix;

// A page document: the pages of one print job or one page-document file, laid out top to bottom.
class PAGESPOOL_EXPORT SplDoc
{
public:
    enum { CurrentVersion = 4 };

    SplDoc() = default;
    SplDoc(const SplDoc &) = delete;
    SplDoc &operator=(const SplDoc &) = delete;

    int PageCount() const { return int(m_pages.size()); }
    GdiEmf *Page(int index);
    const GdiEmf *Page(int index) const;
    GdiEmf &AppendPage();
    // Gives page i the position (0, sum of the heights of the pages before it).
    void LayoutPages();
    std::list<GdiEmf> &Pages() { return m_pages; }

    // The symbol translation flag of the document's text.
    bool FirstFontFlag() const { return fonts.FirstFontFlag(); }
    // After a print job or a file was read: collects the characters each font shows and embeds and
    // installs the fonts the way the document's format version asks.
    void PrepareFonts(bool printJob);

    SplFontTable fonts;
    qint32 version = CurrentVersion;
    GMatrix *matrix = nullptr; // not owned: the transform of the current paint or read

private:
    // A list, so that page handles keep pointing at their pages while others come and go.
    std::list<GdiEmf> m_pages;
};
