#pragma once

#include "gpoint.h"
#include "pagespool_global.h"

// Axis-parallel bounding box; the empty box has its smallest corner above its largest.
class PAGESPOOL_EXPORT GBox
{
public:
    GBox();

    bool IsUnset() const;
    void Extend(double x, double y);
    void Extend(long x, long y) { Extend(double(x), double(y)); }
    void Extend(const GBox &other);
    // Touching boxes overlap.
    bool Overlaps(const GBox &other) const;

    GPoint smallest;
    GPoint largest;
};
