#pragma once

#include "geopointex.h"

// A control point of a georeference: a page position tied to geo coordinates.
inline GeoPointEx ControlPoint(double pageX, double pageY, double geoX, double geoY)
{
    GeoPointEx point;
    point.pagePoint = PointF(pageX, pageY);
    point.geoX = geoX;
    point.geoY = geoY;
    return point;
}
