#pragma once

#include "nolu_base_global.h"

#include <QString>

namespace Ruv {

// Stored paths may come from Windows: every "\" becomes "/" (QDir::fromNativeSeparators does
// nothing on Linux, where "\" is an ordinary file-name character).
NOLU_BASE_EXPORT QString FromWindowsSeparators(const QString &path);

// Windows finds a file whatever the case of its name; Linux does not. Gives the path of the existing
// file, trying the exact name first and then the folder's entries whose name differs only in case;
// an empty text when there is none. Only the last path element is matched without regard to case.
NOLU_BASE_EXPORT QString FindFileCaseInsensitive(const QString &path);

} // namespace Ruv
