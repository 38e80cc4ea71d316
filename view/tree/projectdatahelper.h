#pragma once

#include "geosystemsettings.h"
#include "nolu_view_global.h"

#include <QString>

// What identifies a project, read from its database file without opening the project.
struct QuickPeekProjectInfo
{
    QString projectUid;
    QString projectId;
    QString projectNumber;
    QString rootDir;
    QString projectVersion;
    int pageSize = 0;
    GeoSystemSettings geoSystem;
    QString originalDatabase;
    QString revision;
    QString creator;
    QString modifier;
    QString description;
};

// Looks into a project database file through a connection of its own.
class NOLU_VIEW_EXPORT ProjectDataHelper
{
public:
    // Fields whose source is missing keep their values; the file keeps its modification time.
    static void FillProjectInfoFromDatabase(const QString &path, QuickPeekProjectInfo &info);
    // True when the update ran. The file's modification time changes with it.
    static bool UpdateRootDirPathInDatabase(const QString &path, const QString &rootDir);
};
