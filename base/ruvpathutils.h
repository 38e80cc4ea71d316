#pragma once

#include "nolu_base_global.h"

#include <QString>

namespace Ruv {

// Stored paths may come from Windows: every "\" becomes "/" (QDir::fromNativeSeparators does
// nothing on Linux, where "\" is an ordinary file-name character).
NOLU_BASE_EXPORT QString FromWindowsSeparators(const QString &path);

} // namespace Ruv
