#pragma once

#include "gcolor.h"
#include "gmatrix.h"
#include "gpath.h"

#include <list>
#include <memory>

// The drawing state that the object model passes to its objects.
class PAGESPOOL_EXPORT GStatus : public GObject
{
public:
    enum Flag { StopDrawing = 4 };

    GStatus() = default;

    void SetCurrentColor(const GColor &color);

    long flags = 0;
    GMatrix matrix;
    GPoint current;
    GPath path;
    GPath clipPath;
    std::list<std::unique_ptr<GPath>> paths;
    long mode = 2;
    GColor color;
    double scaleX = 1.0;
    double scaleY = 1.0;
    long value1 = 0;
    long value2 = 0;
    double angle = 0.0;
};
