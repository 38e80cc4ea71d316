#pragma once

#include "nolu_base_global.h"

class QString;

namespace Ruv {

// True when a running process's executable name contains the name (case-insensitive).
NOLU_BASE_EXPORT bool IsProcessRunning(const QString &name);
// Top-level X11 windows by window class; without a display there are none.
NOLU_BASE_EXPORT bool wHasWindow(const QString &windowClass);
NOLU_BASE_EXPORT void wActivateWindow(const QString &windowClass);
// Any process may raise its windows here: nothing to allow.
NOLU_BASE_EXPORT void wAllowSetForegroundWindow();
// Names the calling thread for debuggers and process lists; Linux keeps at most 15 bytes.
NOLU_BASE_EXPORT void SetThreadName(const char *const name);

} // namespace Ruv
