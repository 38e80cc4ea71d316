#include "districtsettings.h"

bool DistrictSettings::operator==(const DistrictSettings &other) const
{
    return community == other.community && districtNumber == other.districtNumber && corridor == other.corridor
           && sector == other.sector;
}

bool DistrictSettings::operator!=(const DistrictSettings &other) const
{
    return !(*this == other);
}
