#include "geokit.h"

#include "geokitengine.h"
#include "geokitframe.h"
#include "geokitpipeline.h"

namespace {

const unsigned short GeographicSystem = 6;

} // namespace

int setntvbinaryfile(const char *path)
{
    if (!path)
        return 0;
    return GeoKitEngine::Instance().SetGridFile(QString::fromUtf8(path)) ? 1 : 0;
}

int coordtrans(double xIn, double yIn, const char *textIn, unsigned short coordSysIn, unsigned short refSysIn,
               double *xOut, double *yOut, char *textOut, unsigned short coordSysOut, unsigned short refSysOut,
               unsigned short stripOut)
{
    if (textIn || textOut || !xOut || !yOut)
        return 0;
    GeoKitFrame from;
    from.coordinateSystem = coordSysIn;
    from.referenceSystem = refSysIn;
    if (coordSysIn != GeographicSystem) {
        from.strip = GeoKitPipeline::StripOfEastValue(xIn);
        if (from.strip == 0)
            return 0;
    }
    GeoKitFrame to;
    to.coordinateSystem = coordSysOut;
    to.referenceSystem = refSysOut;
    to.strip = coordSysOut == GeographicSystem ? 0 : stripOut;

    double x = xIn;
    double y = yIn;
    if (!GeoKitEngine::Instance().Transform(from, to, &x, &y))
        return 0;
    *xOut = x;
    *yOut = y;
    return 1;
}

namespace GeoKit {

QString GridFile()
{
    return GeoKitEngine::Instance().GridFile();
}

int GridLoads()
{
    return GeoKitEngine::Instance().GridLoads();
}

} // namespace GeoKit
