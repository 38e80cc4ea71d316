#pragma once

#include "nolu_view_global.h"

// Ids of the companion output windows (magnifier, pan view) towards a rendering thread. The native
// window id would be 64 bits wide and would turn the widget into a native window; these small ids
// lie above every view id (100 + frame, 500 + frame), the print preview's 333 and window 2.
namespace OutputWindowId {

// A new id, distinct from every id handed out before in this process. Main thread only.
NOLU_VIEW_EXPORT int Allocate();

} // namespace OutputWindowId
