#include "rectf.h"

#include <QDataStream>

#include <algorithm>
#include <cmath>
#include <utility>

RectF::RectF() = default;

RectF::RectF(const PointF &a, const PointF &b)
    : x1(a.x)
    , y1(a.y)
    , x2(b.x)
    , y2(b.y)
{
}

RectF::~RectF() = default;

bool RectF::operator==(const RectF &other) const
{
    return x1 == other.x1 && y1 == other.y1 && x2 == other.x2 && y2 == other.y2;
}

bool RectF::operator!=(const RectF &other) const
{
    return !(*this == other);
}

QList<PointF> RectF::GetPoints() const
{
    return {PointF(x1, y1), PointF(x2, y1), PointF(x2, y2), PointF(x1, y2)};
}

void RectF::MovePoint(int index, const PointF &p)
{
    switch (index) {
    case 0:
        x1 = p.x;
        y1 = p.y;
        break;
    case 1:
        x2 = p.x;
        y1 = p.y;
        break;
    case 2:
        x2 = p.x;
        y2 = p.y;
        break;
    case 3:
        x1 = p.x;
        y2 = p.y;
        break;
    default:
        break;
    }
}

void RectF::Move(double dx, double dy)
{
    x1 += dx;
    x2 += dx;
    y1 += dy;
    y2 += dy;
}

void RectF::normalize()
{
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
}

bool RectF::contains(const PointF &p) const
{
    if (x1 == x2 || y1 == y2)
        return false;
    return p.x >= std::min(x1, x2) && p.x <= std::max(x1, x2) && p.y >= std::min(y1, y2) && p.y <= std::max(y1, y2);
}

// Only the x extent decides whether a rectangle takes part: one of zero height still counts.
void RectF::Unite(const RectF &other)
{
    if (std::abs(x2 - x1) == 0 || std::abs(other.x2 - other.x1) == 0)
        return;
    const double left = std::min({x1, x2, other.x1, other.x2});
    const double right = std::max({x1, x2, other.x1, other.x2});
    const double top = std::min({y1, y2, other.y1, other.y2});
    const double bottom = std::max({y1, y2, other.y1, other.y2});
    x1 = left;
    x2 = right;
    y1 = top;
    y2 = bottom;
}

PointF RectF::center() const
{
    return PointF((x1 + x2) * 0.5, (y1 + y2) * 0.5);
}

double RectF::width() const
{
    return std::abs(x2 - x1);
}

double RectF::height() const
{
    return std::abs(y2 - y1);
}

bool RectF::isEmpty() const
{
    return x1 == 0 && y1 == 0 && x2 == 0 && y2 == 0;
}

bool RectF::isNull() const
{
    return isEmpty() || IsCustomScale();
}

bool RectF::IsCustomScale() const
{
    return x1 == x2 && x1 != 0;
}

void RectF::MakeCustomScale(double scale, const PointF &p)
{
    x1 = scale;
    x2 = scale;
    y1 = p.y;
    y2 = p.x;
}

double RectF::GetCustomScale() const
{
    return x1;
}

double RectF::GetCustomScaleX() const
{
    return y2;
}

double RectF::GetCustomScaleY() const
{
    return y1;
}

QDataStream &operator<<(QDataStream &stream, const RectF &rect)
{
    return stream << rect.x1 << rect.y1 << rect.x2 << rect.y2;
}

QDataStream &operator>>(QDataStream &stream, RectF &rect)
{
    return stream >> rect.x1 >> rect.y1 >> rect.x2 >> rect.y2;
}
