#include "geohostfunctions.h"

namespace {

GeoHostFunctions &installed()
{
    static GeoHostFunctions functions;
    return functions;
}

} // namespace

void SetGeoHostFunctions(const GeoHostFunctions &functions)
{
    installed() = functions;
}

const GeoHostFunctions &GetGeoHostFunctions()
{
    return installed();
}
