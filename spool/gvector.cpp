#include "gvector.h"

#include "gpoint.h"

#include <cmath>

namespace GVector {
namespace {
const double kTolerance = 1e-10;
}

bool IsNearZero(double d)
{
    return std::fabs(d) < kTolerance;
}

double Length(const GPoint &v)
{
    return std::sqrt(v.x * v.x + v.y * v.y);
}

void Normalize(GPoint &v)
{
    const double len = Length(v);
    if (len < kTolerance)
        return;
    v.x /= len;
    v.y /= len;
}

bool IsZero(const GPoint &v)
{
    return std::fabs(v.x) <= kTolerance && std::fabs(v.y) <= kTolerance;
}

double Cross(const GPoint &a, const GPoint &b)
{
    return a.x * b.y - a.y * b.x;
}

int Side(GPoint e, GPoint w)
{
    if (IsZero(e) || IsZero(w))
        return SideNone;
    Normalize(e);
    Normalize(w);
    const double k = Cross(e, w);
    if (IsNearZero(k))
        return SideNone;
    return k > 0 ? SideLeft : SideRight;
}

bool InsideConvex(const GPoint &point, const GPoint *corners, int count)
{
    if (!corners || count < 1)
        return false;
    for (int k = 0; k < count; ++k) {
        const GPoint &from = corners[k];
        const GPoint &to = corners[(k + 1) % count];
        if (Side(to - from, point - from) != SideRight)
            return false;
    }
    return true;
}
} // namespace GVector
