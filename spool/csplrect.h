#pragma once

#include "pagespool_global.h"

class GPoint;
struct EmfRectL;

// A rectangle handed in and out of the document interface.
class PAGESPOOL_EXPORT CSplRect
{
public:
    CSplRect() = default;
    CSplRect(long l, long t, long r, long b) : m_left(l), m_top(t), m_right(r), m_bottom(b) {}
    virtual ~CSplRect() = default;
    CSplRect(const CSplRect &) = default;
    CSplRect &operator=(const CSplRect &) = default;

    long GetLeft() const { return m_left; }
    long GetTop() const { return m_top; }
    long GetRight() const { return m_right; }
    long GetBottom() const { return m_bottom; }
    void GetLeftTop(GPoint *point) const;
    void GetRightBottom(GPoint *point) const;
    // Corners from doubles, truncated toward zero.
    void SetLeftTop(const GPoint *point);
    void SetRightBottom(const GPoint *point);
    void SetRect(const EmfRectL *rect);

    virtual long get_Bottom(long *v) { *v = m_bottom; return 0; }
    virtual long put_Bottom(long v) { m_bottom = v; return 0; }
    virtual long get_Right(long *v) { *v = m_right; return 0; }
    virtual long put_Right(long v) { m_right = v; return 0; }
    virtual long get_Top(long *v) { *v = m_top; return 0; }
    virtual long put_Top(long v) { m_top = v; return 0; }
    virtual long get_Left(long *v) { *v = m_left; return 0; }
    virtual long put_Left(long v) { m_left = v; return 0; }

private:
    long m_left = 0;
    long m_top = 0;
    long m_right = 0;
    long m_bottom = 0;
};
