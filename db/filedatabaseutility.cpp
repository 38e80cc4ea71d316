#include "filedatabaseutility.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace FileDatabaseUtility {

bool CopyFileDatabaseFile(const QString &sourcePath, const QString &targetPath, QString &error)
{
    QFile source(sourcePath);
    if (!source.copy(targetPath)) {
        error = source.errorString();
        return false;
    }
    // The source may be read-only (a restored or archived database); the copy must be writable by its
    // owner, and other users never get write access to a database file.
    QFile target(targetPath);
    const QFileDevice::Permissions permissions = (target.permissions() | QFileDevice::ReadOwner
                                                  | QFileDevice::WriteOwner | QFileDevice::ReadUser
                                                  | QFileDevice::WriteUser)
        & ~(QFileDevice::WriteGroup | QFileDevice::WriteOther);
    if (!target.setPermissions(permissions)) {
        error = target.errorString();
        return false;
    }
    return true;
}

QString MakeBackupFileName(const QString &fileName)
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyMMdd-hhmmss")) + QLatin1Char('_') + fileName
        + QStringLiteral(".bak");
}

QString MakeBackupFilePath(const QString &folder, const QString &fileName)
{
    return folder + QLatin1Char('/') + fileName;
}

bool CreateFileDatabaseBackup(const QString &databaseFilePath, const QString &backupFolder, QString &error)
{
    const QFileInfo database(databaseFilePath);
    const QString name = MakeBackupFileName(database.fileName());
    const QString folder = backupFolder.isEmpty() ? database.absolutePath() : backupFolder;
    QDir dir(folder);
    if (!dir.exists() && !dir.mkpath(QStringLiteral("."))) {
        error = QStringLiteral("Cannot create the folder %1").arg(folder);
        return false;
    }
    return CopyFileDatabaseFile(databaseFilePath, MakeBackupFilePath(folder, name), error);
}

bool RemoveFileDatabaseFile(const QString &path, QString &error)
{
    QFile file(path);
    if (!file.exists())
        return true;
    if (!file.remove()) {
        error = file.errorString();
        return false;
    }
    return true;
}

bool SmartCopyFileDatabaseFile(const QString &sourcePath, const QString &targetPath, QString &error)
{
    if (QFileInfo::exists(targetPath))
        return true;
    return CopyFileDatabaseFile(sourcePath, targetPath, error);
}

} // namespace FileDatabaseUtility
