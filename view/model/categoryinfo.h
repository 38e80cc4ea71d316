#pragma once

#include "nolu_view_global.h"

// What the objects of one category may do. A category missing from a map counts as all flags set.
class NOLU_VIEW_EXPORT CategoryInfo
{
public:
    // Any bit of the mask is set.
    bool HasFlag(int mask) const;
    void SetFlag(int mask, bool on);

    int flags = 255;
};
