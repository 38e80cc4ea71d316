#pragma once

#include "nolu_base_global.h"

class QString;

// "$SCM_BRANCH_NAME", "$SCM_REV_HASH", "$SCM_REV_NUMBER", "$SCM_REV_DATE", "$SCM_BUILD_TIME", "$SCM_URL"
NOLU_BASE_EXPORT void ReplaceScmVersionVariables(QString &text);
// "$COMPANY" ... "$SPECIAL_INFO" from the version record of the executable.
NOLU_BASE_EXPORT void ReplaceExeVersionVariables(QString &text, const QString &executablePath);
// "$VAD_VERSION_STRING": the file version of the rendering kit's library.
NOLU_BASE_EXPORT void ReplaceVADDllVersionVariables(QString &text);
NOLU_BASE_EXPORT QString MakeTitleBarVersionString(bool withHash);
// The title, the architecture of the build and the revision.
NOLU_BASE_EXPORT QString MakeTitleBarString(const QString &title, bool withHash);
