#include "csplstring.h"

#include "csplframe.h"
#include "csplmark.h"
#include "csplrect.h"
#include "gdiemf.h"
#include "spldoc.h"
#include "splhelpers.h"
#include "splpageset.h"

#include <cstring>

CSplString::CSplString()
{
    SplPageSet::Instance().InsertString(this);
}

CSplString::CSplString(const CSplString &other) : m_run(other.m_run), m_page(other.m_page)
{
    SplPageSet::Instance().InsertString(this);
}

CSplString &CSplString::operator=(const CSplString &other)
{
    m_run = other.m_run;
    m_page = other.m_page;
    return *this;
}

CSplString::~CSplString()
{
    SplPageSet::Instance().RemoveString(this);
    m_run = nullptr;
}

bool CSplString::Translate() const
{
    const SplDoc *doc = m_page ? m_page->Owner() : nullptr;
    return doc && doc->FirstFontFlag();
}

long CSplString::get_MarkCount(long layer) const
{
    return m_run ? m_run->MarkCount(qint32(layer)) : 0;
}

long CSplString::GetStringSize() const
{
    return m_run && m_page ? m_run->text.size() : 0;
}

QByteArray CSplString::GetString() const
{
    if (!m_run || !m_page)
        return QByteArray();
    return Spl::WideToAnsi(m_run->GetText(Translate()));
}

QString CSplString::GetStringW() const
{
    return m_run && m_page ? m_run->GetText(Translate()) : QString();
}

void CSplString::GetStringW(QString &out) const
{
    if (m_run && m_page)
        out = m_run->GetText(Translate());
}

long CSplString::get_MarkCount(long layer, long *count)
{
    if (!m_run) {
        if (count)
            *count = 0;
        return 1;
    }
    if (count)
        *count = m_run->MarkCount(qint32(layer));
    return 0;
}

long CSplString::GetMark(CSplMark *mark, long layer, long index)
{
    if (!mark || !m_run)
        return 1;
    EmfTxtInside range;
    if (!m_run->GetMark(qint32(layer), int(index), &range))
        range = EmfTxtInside();
    mark->Set(&range);
    return 0;
}

long CSplString::GetFrame(CSplFrame *frame, long index)
{
    qint32 c[8];
    if (!frame || !m_run || !m_run->GetFrame(int(index), c))
        return 1;
    long values[8];
    for (int i = 0; i < 8; ++i)
        values[i] = c[i];
    frame->Set(values);
    return 0;
}

long CSplString::Mark(CSplMark *mark, long layer)
{
    if (!mark || !m_run || !m_page)
        return 1;
    m_run->Mark(*mark->GetI(), qint32(layer));
    if (SplDoc *doc = m_page->Owner())
        doc->AddViewFlags(2);
    return 0;
}

long CSplString::GetRect(CSplRect *rect)
{
    if (!m_run)
        return 1;
    return GetRect(rect, -1, -1);
}

long CSplString::GetRect(CSplRect *rect, int index)
{
    if (!rect || !m_run)
        return 1;
    EmfRectL r{0, 0, 0, 0};
    m_run->GetCharRect(index, &r);
    rect->SetRect(&r);
    return 0;
}

long CSplString::GetRect(CSplRect *rect, int first, int last)
{
    if (!rect || !m_run)
        return 1;
    EmfRectL r{0, 0, 0, 0};
    m_run->GetRangeRect(first, last, &r);
    rect->SetRect(&r);
    return 0;
}

long CSplString::GetString(char *buffer, long *size)
{
    if (!m_run || !m_page)
        return 1;
    const QByteArray text = GetString();
    if (buffer && size && *size > 0) {
        const long n = qMin<long>(*size, text.size());
        std::memcpy(buffer, text.constData(), size_t(n));
        std::memset(buffer + n, 0, size_t(*size - n));
    }
    if (size)
        *size = text.size();
    return 0;
}
