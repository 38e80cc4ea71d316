#pragma once

#include "nolu_view_global.h"

class QString;

// The name stamped on records a user changes: the account name of the process, as Ruv::GetCurrentUserName.
NOLU_VIEW_EXPORT QString CurrentUserName();
