#pragma once

#include "nolu_base_global.h"

class QString;

// The help address with "?h=" and the SHA-256 of today's date ("yyyy-MM-dd") in lower-case hex.
NOLU_BASE_EXPORT QString MakeHelpUrl(const QString &address);
// Opens the help address in the system's browser.
NOLU_BASE_EXPORT void OpenHelpUrl(const QString &address);
