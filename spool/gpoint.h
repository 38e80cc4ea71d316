#pragma once

#include "pagespool_global.h"

// A point or a vector of the page geometry, in doubles.
class PAGESPOOL_EXPORT GPoint
{
public:
    GPoint() = default;
    GPoint(double px, double py) : x(px), y(py) {}

    GPoint operator+(const GPoint &o) const { return GPoint(x + o.x, y + o.y); }
    GPoint operator-(const GPoint &o) const { return GPoint(x - o.x, y - o.y); }
    GPoint operator-() const { return GPoint(-x, -y); }
    bool operator==(const GPoint &o) const { return x == o.x && y == o.y; }
    bool operator!=(const GPoint &o) const { return !(*this == o); }

    double x = 0.0;
    double y = 0.0;
};
