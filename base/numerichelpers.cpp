#include "numerichelpers.h"

#include <QPolygonF>

#include <cmath>

namespace Ruv {

namespace {
bool NearlyEqual(double a, double b)
{
    return std::min(std::fabs(a), std::fabs(b)) >= std::fabs(a - b) * 1e12;
}
} // namespace

bool GreaterOrNearlyEqual(double a, double b)
{
    return a > b || NearlyEqual(a, b);
}

bool LessOrNearlyEqual(double a, double b)
{
    return a < b || NearlyEqual(a, b);
}

double AreaOfPolygon(const QPolygonF &polygon)
{
    double sum = 0;
    const int count = polygon.size();
    for (int i = 0; i < count; ++i) {
        const QPointF &p = polygon.at(i);
        const QPointF &q = polygon.at((i + 1) % count);
        sum += p.x() * q.y() - p.y() * q.x();
    }
    return std::fabs(sum) / 2.0;
}

} // namespace Ruv
