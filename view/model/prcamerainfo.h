#pragma once

#include "geopointex.h"
#include "nolu_view_global.h"

// A camera of the partner program.
class NOLU_VIEW_EXPORT PRCameraInfo
{
public:
    PRCameraInfo();
    // Valid only with a position above 0 in both coordinates, a height above 0, a heading in
    // [0, 360) after adding 360 to a negative one, and an inclination within [-90, 90].
    PRCameraInfo(const GeoPointEx &cameraPosition, double cameraHeight, double cameraHeading,
                  double cameraInclination);

    GeoPointEx position;
    double height = 0;
    // Degrees.
    double heading = -1.0;
    double inclination = 0;
    bool valid = false;
    // Counted up by the view.
    int blinkCounter = 0;
};
