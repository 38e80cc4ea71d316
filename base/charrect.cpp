#include "charrect.h"

#include <QtGlobal>

bool CharRect::IsNull() const
{
    return x1 == x2 && y1 == y2;
}

bool CharRect::Contains(const CharRect &other) const
{
    const double left = qMin(x1, x2);
    const double right = qMax(x1, x2);
    const double top = qMin(y1, y2);
    const double bottom = qMax(y1, y2);
    const double otherLeft = qMin(other.x1, other.x2);
    const double otherRight = qMax(other.x1, other.x2);
    const double otherTop = qMin(other.y1, other.y2);
    const double otherBottom = qMax(other.y1, other.y2);
    if (left == right || top == bottom || otherLeft == otherRight || otherTop == otherBottom)
        return false;
    return left <= otherLeft && otherRight <= right && top <= otherTop && otherBottom <= bottom;
}

void CharRect::EnlargeTo(const CharRect &other)
{
    if (x1 < x2) {
        x1 = qMin(x1, other.x1);
        x2 = qMax(x2, other.x2);
    } else {
        x1 = qMax(x1, other.x1);
        x2 = qMin(x2, other.x2);
    }
    if (y1 < y2) {
        y1 = qMin(y1, other.y1);
        y2 = qMax(y2, other.y2);
    } else {
        y1 = qMax(y1, other.y1);
        y2 = qMin(y2, other.y2);
    }
}
