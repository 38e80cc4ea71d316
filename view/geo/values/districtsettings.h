#pragma once

#include "nolu_view_global.h"

#include <QString>

// The key of one land-register place. The display text travels with the key but is no part of it.
class NOLU_VIEW_EXPORT DistrictSettings
{
public:
    bool operator==(const DistrictSettings &other) const;
    bool operator!=(const DistrictSettings &other) const;

    QString community;
    // Federal state index x 10000 + the district's number within its state.
    qint32 districtNumber = 0;
    // 0 for none.
    qint32 corridor = 0;
    QString sector;
    QString text;
};
