#pragma once

#include "pagespool_global.h"

// The four corners of one character's frame.
class PAGESPOOL_EXPORT CSplFrame
{
public:
    CSplFrame() = default;
    virtual ~CSplFrame() = default;
    CSplFrame(const CSplFrame &) = default;
    CSplFrame &operator=(const CSplFrame &) = default;

    // Eight values in the order x0, y0, x1, y1, x2, y2, x3, y3.
    void Set(const long *values);

    virtual long get_x0(long *v) { *v = m_v[0]; return 0; }
    virtual long put_x0(long v) { m_v[0] = v; return 0; }
    virtual long get_y0(long *v) { *v = m_v[1]; return 0; }
    virtual long put_y0(long v) { m_v[1] = v; return 0; }
    virtual long get_x1(long *v) { *v = m_v[2]; return 0; }
    virtual long put_x1(long v) { m_v[2] = v; return 0; }
    virtual long get_y1(long *v) { *v = m_v[3]; return 0; }
    virtual long put_y1(long v) { m_v[3] = v; return 0; }
    virtual long get_x2(long *v) { *v = m_v[4]; return 0; }
    virtual long put_x2(long v) { m_v[4] = v; return 0; }
    virtual long get_y2(long *v) { *v = m_v[5]; return 0; }
    virtual long put_y2(long v) { m_v[5] = v; return 0; }
    virtual long get_x3(long *v) { *v = m_v[6]; return 0; }
    virtual long put_x3(long v) { m_v[6] = v; return 0; }
    virtual long get_y3(long *v) { *v = m_v[7]; return 0; }
    virtual long put_y3(long v) { m_v[7] = v; return 0; }

private:
    long m_v[8] = {0, 0, 0, 0, 0, 0, 0, 0};
};
