#pragma once

#include <QString>

// What a backup is asked for; the SQL Server driver reads all of it, the file backup only the folder.
struct DozDatabaseBackupParameters
{
    QString targetFolder;
    bool copyOnly = false;
    bool compression = false;
    int retainDays = 30;
};

// The result of a backup and the input of its restore.
struct DozDatabaseBackupSet
{
    enum Kind { FileBackup = 0, ServerBackup = 1, NoBackup = 2 };

    bool success = false;
    int kind = NoBackup;
    QString filePath;
    QString note;
};
