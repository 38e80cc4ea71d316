#include "csplrect.h"

#include "emfrecords.h"
#include "gpoint.h"

void CSplRect::GetLeftTop(GPoint *point) const
{
    if (point)
        *point = GPoint(m_left, m_top);
}

void CSplRect::GetRightBottom(GPoint *point) const
{
    if (point)
        *point = GPoint(m_right, m_bottom);
}

void CSplRect::SetLeftTop(const GPoint *point)
{
    if (!point)
        return;
    m_left = long(point->x);
    m_top = long(point->y);
}

void CSplRect::SetRightBottom(const GPoint *point)
{
    if (!point)
        return;
    m_right = long(point->x);
    m_bottom = long(point->y);
}

void CSplRect::SetRect(const EmfRectL *rect)
{
    if (!rect)
        return;
    m_left = rect->left;
    m_top = rect->top;
    m_right = rect->right;
    m_bottom = rect->bottom;
}
