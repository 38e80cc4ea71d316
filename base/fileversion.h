#pragma once

#include "nolu_base_global.h"

#include <QString>

namespace Ruv {

struct NOLU_BASE_EXPORT FileVersionData
{
    QString companyName;
    QString productName;
    QString productVersion;
    quint32 productVersionMS = 0;
    int productMajor = 0;
    int productMinor = 0;
    quint32 productVersionLS = 0;
    QString legalCopyright;
    QString legalTrademarks;
    QString internalName;
    QString originalFilename;
    QString fileDescription;
    QString fileVersion;
    quint32 fileVersionMS = 0;
    int fileMajor = 0;
    int fileMinor = 0;
    quint32 fileVersionLS = 0;
    QString comments;
};

// Fills the record for the system's own programs and libraries from the build information;
// other files carry no version record here and leave it unchanged.
NOLU_BASE_EXPORT void GetFileVersion(const QString &path, FileVersionData &data);

} // namespace Ruv
