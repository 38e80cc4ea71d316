#pragma once

#include "nolu_view_global.h"

class QString;

// The name stamped on records a user changes: "USERNAME", else "USER", else the home folder's name.
NOLU_VIEW_EXPORT QString CurrentUserName();
