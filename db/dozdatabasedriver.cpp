#include "dozdatabasedriver.h"

#include "filedatabaseutility.h"

#include <QFileInfo>
#include <QMessageLogger>

namespace {

void warnUnimplemented()
{
    QMessageLogger().warning("Unimplemented code.");
}

} // namespace

DozDatabaseDriver::~DozDatabaseDriver() = default;

QString DozDatabaseDriver::ImageResource() const
{
    return QString();
}

bool DozDatabaseDriver::NeedsDatabaseName() const
{
    return false;
}

bool DozDatabaseDriver::HasFileDatabaseSupport() const
{
    return false;
}

bool DozDatabaseDriver::ConnectionStringMode() const
{
    return false;
}

QString DozDatabaseDriver::DatabaseNameFromParameters(const DozDatabaseConnectionParameters &parameters,
                                                      bool trimmed) const
{
    return TrimmedDatabaseName(parameters.isFileDatabase ? parameters.databaseName : parameters.serverDatabaseName,
                               trimmed);
}

QString DozDatabaseDriver::HostNameFromParameters(const DozDatabaseConnectionParameters &parameters) const
{
    return parameters.hostName;
}

QString DozDatabaseDriver::ConnectOptions() const
{
    return QString();
}

bool DozDatabaseDriver::CreateDatabase(const DozDatabaseConnectionParameters &, QString &)
{
    return false;
}

DozDatabaseBackupSet DozDatabaseDriver::CreateBackup(const DozDatabaseConnectionParameters &parameters,
                                                     const DozDatabaseBackupParameters &backupParameters,
                                                     QString &error)
{
    if (CanCreateServerBackup(parameters))
        return CreateServerBackup(parameters, backupParameters, error);
    DozDatabaseBackupSet set;
    if (CanCreateFileBackup(parameters)) {
        const QString path = FileDatabaseUtility::MakeBackupFilePath(backupParameters.targetFolder,
                                                                     BackupFileNameFromParameters(parameters));
        set.success = CreateFileBackup(parameters, path, error);
        set.kind = DozDatabaseBackupSet::FileBackup;
        set.filePath = path;
        return set;
    }
    set.kind = DozDatabaseBackupSet::NoBackup;
    return set;
}

bool DozDatabaseDriver::RestoreBackup(const DozDatabaseBackupSet &backupSet,
                                      const DozDatabaseConnectionParameters &parameters, QString &error)
{
    switch (backupSet.kind) {
    case DozDatabaseBackupSet::ServerBackup:
        return RestoreServerBackup(backupSet, parameters, error);
    case DozDatabaseBackupSet::FileBackup:
        return RestoreFileBackup(backupSet.filePath, parameters, error);
    default:
        return false;
    }
}

bool DozDatabaseDriver::CanCreateFileBackup(const DozDatabaseConnectionParameters &) const
{
    return false;
}

QString DozDatabaseDriver::BackupFileNameFromParameters(const DozDatabaseConnectionParameters &parameters) const
{
    if (!parameters.isFileDatabase)
        return FileDatabaseUtility::MakeBackupFileName(parameters.serverDatabaseName);
    return FileDatabaseUtility::MakeBackupFileName(QFileInfo(FilePathFromParameters(parameters)).fileName());
}

bool DozDatabaseDriver::CreateFileBackup(const DozDatabaseConnectionParameters &, const QString &, QString &error)
{
    error = tr("Not Supported");
    return false;
}

bool DozDatabaseDriver::RestoreFileBackup(const QString &, const DozDatabaseConnectionParameters &, QString &error)
{
    error = tr("Not Supported");
    return false;
}

bool DozDatabaseDriver::CanCreateServerBackup(const DozDatabaseConnectionParameters &) const
{
    return false;
}

DozDatabaseBackupSet DozDatabaseDriver::CreateServerBackup(const DozDatabaseConnectionParameters &,
                                                           const DozDatabaseBackupParameters &, QString &error)
{
    error = tr("Not Supported");
    DozDatabaseBackupSet set;
    set.kind = DozDatabaseBackupSet::NoBackup;
    return set;
}

bool DozDatabaseDriver::RestoreServerBackup(const DozDatabaseBackupSet &, const DozDatabaseConnectionParameters &,
                                            QString &error)
{
    error = tr("Not Supported");
    return false;
}

void DozDatabaseDriver::SetupParametersForFile(const QString &, DozDatabaseConnectionParameters &)
{
    warnUnimplemented();
}

QString DozDatabaseDriver::FilePathFromParameters(const DozDatabaseConnectionParameters &) const
{
    warnUnimplemented();
    return QString();
}

bool DozDatabaseDriver::FileDatabaseExists(const QString &) const
{
    return false;
}

bool DozDatabaseDriver::CreateFileDatabase(const QString &, QString &)
{
    warnUnimplemented();
    return false;
}

QString DozDatabaseDriver::DefaultFileDatabaseSuffix() const
{
    return QString();
}

QString DozDatabaseDriver::FileDatabaseFilter() const
{
    if (!HasFileDatabaseSupport())
        return QString();
    QStringList patterns;
    for (const QString &extension : FileDatabaseExtensions())
        patterns << QStringLiteral("*.") + extension;
    return Name() + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

QStringList DozDatabaseDriver::FileDatabaseExtensions() const
{
    return QStringList();
}
