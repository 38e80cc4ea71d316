#pragma once

#include "pagespool_global.h"

#include <QByteArray>
#include <QString>

class CSplFrame;
class CSplMark;
class CSplRect;
class GdiEmf;
class GdiEmfTxt;

// One text run of a page, as the caller holds it. It does not own the run.
class PAGESPOOL_EXPORT CSplString
{
public:
    CSplString();
    CSplString(const CSplString &other);
    CSplString &operator=(const CSplString &other);
    virtual ~CSplString();

    void SetPage(const GdiEmf *page) { m_page = page; }
    void SetTxt(GdiEmfTxt *run) { m_run = run; }
    const GdiEmf *Page() const { return m_page; }
    GdiEmfTxt *Txt() const { return m_run; }

    long get_MarkCount(long layer) const;
    long GetStringSize() const;
    // The text in the document's form (symbol codes folded when the document asks for it).
    QByteArray GetString() const;
    QString GetStringW() const;
    void GetStringW(QString &out) const;

    virtual long get_MarkCount(long layer, long *count);
    virtual long GetMark(CSplMark *mark, long layer, long index);
    virtual long GetFrame(CSplFrame *frame, long index);
    virtual long Mark(CSplMark *mark, long layer);
    virtual long GetRect(CSplRect *rect);
    virtual long GetRect(CSplRect *rect, int index);
    virtual long GetRect(CSplRect *rect, int first, int last);
    // Copies at most *size bytes of the ANSI text; *size becomes the text's full length.
    virtual long GetString(char *buffer, long *size);

private:
    bool Translate() const;

    GdiEmfTxt *m_run = nullptr;
    const GdiEmf *m_page = nullptr;
};
