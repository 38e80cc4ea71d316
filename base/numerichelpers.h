#pragma once

#include "nolu_base_global.h"

class QPolygonF;

namespace Ruv {

// a > b, or a and b differ by at most a relative 1e-12 of the smaller magnitude.
NOLU_BASE_EXPORT bool GreaterOrNearlyEqual(double a, double b);
NOLU_BASE_EXPORT bool LessOrNearlyEqual(double a, double b);
// The shoelace area of the closed ring through the points, whatever its orientation.
NOLU_BASE_EXPORT double AreaOfPolygon(const QPolygonF &polygon);

} // namespace Ruv
