#pragma once

#include <QString>

namespace Zedodi {

// Gives a finished temporary file its final name without ever replacing a file of that name: false
// with *error when the name is taken or cannot be made. The temporary file stays where it is.
bool PublishNewFile(const QString &temporary, const QString &target, QString *error);

} // namespace Zedodi
