#include "prcamerainfo.h"

PRCameraInfo::PRCameraInfo() = default;

PRCameraInfo::PRCameraInfo(const GeoPointEx &cameraPosition, double cameraHeight, double cameraHeading,
                           double cameraInclination)
    : position(cameraPosition)
    , height(cameraHeight)
    , heading(cameraHeading)
    , inclination(cameraInclination)
{
    const double normalisedHeading = cameraHeading < 0 ? cameraHeading + 360.0 : cameraHeading;
    valid = position.geoX > 0 && position.geoY > 0 && height > 0 && normalisedHeading >= 0
        && normalisedHeading < 360.0 && inclination >= -90.0 && inclination <= 90.0;
}
