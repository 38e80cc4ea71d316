#pragma once

#include "nolu_view_global.h"

#include <QString>

// Link targets that name no file: a command for the shell, or a message for another program.
namespace LinkTargetPrefix {
NOLU_VIEW_EXPORT extern const QLatin1String Shell;
NOLU_VIEW_EXPORT extern const QLatin1String IPC;
} // namespace LinkTargetPrefix

// Both compare the prefix without regard to case.
NOLU_VIEW_EXPORT bool IsShellTargetLink(const QString &name);
NOLU_VIEW_EXPORT bool IsIPCTargetLink(const QString &name);
