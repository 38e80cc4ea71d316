#pragma once

#include "nolu_db_global.h"

#include <QString>

// Copies of database files and the names of their backups.
namespace FileDatabaseUtility {

// The copy keeps owner read/write and is never writable by others.
NOLU_DB_EXPORT bool CopyFileDatabaseFile(const QString &sourcePath, const QString &targetPath, QString &error);
// "yyMMdd-hhmmss_" + the file name + ".bak", in local time.
NOLU_DB_EXPORT QString MakeBackupFileName(const QString &fileName);
NOLU_DB_EXPORT QString MakeBackupFilePath(const QString &folder, const QString &fileName);
NOLU_DB_EXPORT bool CreateFileDatabaseBackup(const QString &databaseFilePath, const QString &backupFolder,
                                             QString &error);
NOLU_DB_EXPORT bool RemoveFileDatabaseFile(const QString &path, QString &error);
// Copies unless a file already stands at the target, which counts as success.
NOLU_DB_EXPORT bool SmartCopyFileDatabaseFile(const QString &sourcePath, const QString &targetPath, QString &error);

} // namespace FileDatabaseUtility
