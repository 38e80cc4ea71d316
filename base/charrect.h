#pragma once

#include "nolu_base_global.h"

// A rectangle by two corners on a page (y grows downwards); the corners are not normalised.
struct NOLU_BASE_EXPORT CharRect
{
    CharRect() = default;
    CharRect(double left, double top, double right, double bottom) : x1(left), y1(top), x2(right), y2(bottom) {}

    // A point: both corners coincide (a box of zero width but some height is not null).
    bool IsNull() const;
    bool Contains(const CharRect &other) const;
    // Grows along each axis in the direction the rectangle already extends; a zero extent stays.
    void EnlargeTo(const CharRect &other);

    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
};
