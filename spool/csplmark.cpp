#include "csplmark.h"

CSplMark::CSplMark() : m_range(std::make_unique<EmfTxtInside>()) {}

CSplMark::CSplMark(const CSplMark &other) : m_range(std::make_unique<EmfTxtInside>(*other.m_range)) {}

CSplMark &CSplMark::operator=(const CSplMark &other)
{
    *m_range = *other.m_range;
    return *this;
}

CSplMark::~CSplMark() = default;

void CSplMark::Set(const EmfTxtInside *range)
{
    *m_range = range ? *range : EmfTxtInside();
}

long CSplMark::getFlag(int bit, int *v) const
{
    if (v)
        *v = (m_range->flags & bit) ? 1 : 0;
    return 0;
}

long CSplMark::putFlag(int bit, int v)
{
    if (v)
        m_range->flags |= bit;
    else
        m_range->flags &= ~bit;
    return 0;
}

long CSplMark::get_TextColor(long *v)
{
    if (v)
        *v = long(m_range->textColor);
    return 0;
}

long CSplMark::put_TextColor(long v)
{
    m_range->textColor = quint32(v);
    return 0;
}

long CSplMark::get_BackgroundColor(long *v)
{
    if (v)
        *v = long(m_range->backColor);
    return 0;
}

long CSplMark::put_BackgroundColor(long v)
{
    m_range->backColor = quint32(v);
    return 0;
}

long CSplMark::get_Count(long *v)
{
    if (v)
        *v = GetLength();
    return 0;
}

long CSplMark::put_Count(long v)
{
    m_range->end = qint32(m_range->start + v - 1);
    return 0;
}

long CSplMark::get_Start(long *v)
{
    if (v)
        *v = m_range->start;
    return 0;
}

long CSplMark::put_Start(long v)
{
    m_range->start = qint32(v);
    return 0;
}
