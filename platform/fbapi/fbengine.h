#pragma once

#include "fbapi_global.h"

namespace Fb {

// Ends the embedded engine's threads and closes its lock files. Every process that used the engine
// calls it before its lock folder (FIREBIRD_LOCK) goes away; the engine aborts at exit otherwise.
FBAPI_EXPORT void Shutdown();

} // namespace Fb
