#include "linktargetprefixes.h"

const QLatin1String LinkTargetPrefix::Shell("shell:");
const QLatin1String LinkTargetPrefix::IPC("ipc:");

bool IsShellTargetLink(const QString &name)
{
    return name.startsWith(LinkTargetPrefix::Shell, Qt::CaseInsensitive);
}

bool IsIPCTargetLink(const QString &name)
{
    return name.startsWith(LinkTargetPrefix::IPC, Qt::CaseInsensitive);
}
