#pragma once

#include "pointf.h"

#include <QList>

// A marked rectangle of a page: normally four points, corners 0 and 2 opposite.
struct Marking
{
    QList<PointF> points;
    bool selected = false;
};
