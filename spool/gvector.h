#pragma once

#include "pagespool_global.h"

class GPoint;

// Vector tests of the page geometry; every tolerance is 1e-10.
namespace GVector {

enum SideResult { SideNone = 0, SideLeft = 1, SideRight = 4 };

PAGESPOOL_EXPORT bool IsNearZero(double d);
PAGESPOOL_EXPORT double Length(const GPoint &v);
PAGESPOOL_EXPORT void Normalize(GPoint &v);
PAGESPOOL_EXPORT bool IsZero(const GPoint &v);
PAGESPOOL_EXPORT double Cross(const GPoint &a, const GPoint &b);
PAGESPOOL_EXPORT int Side(GPoint e, GPoint w);
// True when the point lies strictly inside the convex polygon (corners in turning order).
PAGESPOOL_EXPORT bool InsideConvex(const GPoint &point, const GPoint *corners, int count);

} // namespace GVector
