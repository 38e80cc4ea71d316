#pragma once

#include "nolu_view_global.h"

class QString;

// Natural order: runs of digits compare by their value, everything else by character code; a text
// that is a proper beginning of the other sorts first, and no text is less than itself.
NOLU_VIEW_EXPORT bool NaturalLessThan(const QString &a, const QString &b);
