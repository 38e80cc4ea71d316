#pragma once

#include "nolu_view_global.h"

class QString;

// The value in 'f' format with the given decimals, without trailing zeros or a trailing point:
// the number form of the geo and annotation text formats, always with "." whatever the locale.
NOLU_VIEW_EXPORT QString DoubleToTrimmedString(double value, int decimals);
