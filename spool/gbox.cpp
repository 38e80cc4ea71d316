#include "gbox.h"

namespace {
const double kUnset = 1e10;

bool isUnsetValue(double v)
{
    return v <= -kUnset || v > kUnset;
}
} // namespace

GBox::GBox() : smallest(kUnset, kUnset), largest(-kUnset, -kUnset) {}

bool GBox::IsUnset() const
{
    return isUnsetValue(smallest.x) || isUnsetValue(smallest.y) || isUnsetValue(largest.x)
        || isUnsetValue(largest.y);
}

void GBox::Extend(double x, double y)
{
    if (x < smallest.x)
        smallest.x = x;
    if (y < smallest.y)
        smallest.y = y;
    if (x > largest.x)
        largest.x = x;
    if (y > largest.y)
        largest.y = y;
}

void GBox::Extend(const GBox &other)
{
    Extend(other.smallest.x, other.smallest.y);
    Extend(other.largest.x, other.largest.y);
}

bool GBox::Overlaps(const GBox &other) const
{
    return !(other.largest.x < smallest.x || other.largest.y < smallest.y || largest.x < other.smallest.x
             || largest.y < other.smallest.y);
}
