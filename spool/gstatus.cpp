#include "gstatus.h"

void GStatus::SetCurrentColor(const GColor &c)
{
    color.value = c.value;
    color.pen = c.pen;
    color.brush = c.brush;
}
