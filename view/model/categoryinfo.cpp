#include "categoryinfo.h"

bool CategoryInfo::HasFlag(int mask) const
{
    return (flags & mask) != 0;
}

void CategoryInfo::SetFlag(int mask, bool on)
{
    if (on)
        flags |= mask;
    else
        flags &= ~mask;
}
