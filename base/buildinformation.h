#pragma once

#include "nolu_base_global.h"

class QDateTime;
class QString;

// Build information from the version-control system, fixed when the library is configured.
NOLU_BASE_EXPORT QString GetScmBranchName();
NOLU_BASE_EXPORT QString GetScmRevisionHash();
NOLU_BASE_EXPORT QString GetScmRevisionNumber();
// "yyyy-MM-dd hh:mm:ss +hhmm"
NOLU_BASE_EXPORT QString GetScmRevisionDateTimeString();
NOLU_BASE_EXPORT QDateTime GetScmRevisionDateTime();
// "Tue Jan  9 13:34:43 2024"
NOLU_BASE_EXPORT QString GetBuildTimeString();
