#include "csplframe.h"

void CSplFrame::Set(const long *values)
{
    if (!values)
        return;
    for (int i = 0; i < 8; ++i)
        m_v[i] = values[i];
}
