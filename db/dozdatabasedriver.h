#pragma once

#include "dozdatabasebackup.h"
#include "dozdatabaseconnectionparameters.h"
#include "nolu_db_global.h"

#include <QCoreApplication>
#include <QSet>
#include <QString>
#include <QStringList>

class DozDatabaseConnection;
class DozDatabaseDriverVisitor;
class DozDriverQueryFactory;

// One database engine: its Qt SQL plug-in, its parameters, its server-side operations and its dialect.
// Error texts are written only on failure.
class NOLU_DB_EXPORT DozDatabaseDriver
{
    Q_DECLARE_TR_FUNCTIONS(DozDatabaseDriver)
public:
    // Server roles handed to AddUser.
    enum DozServerRoleId { DataReader = 1, DataWriter = 2, Owner = 3 };

    DozDatabaseDriver() = default;
    DozDatabaseDriver(const DozDatabaseDriver &) = default;
    DozDatabaseDriver &operator=(const DozDatabaseDriver &) = default;
    virtual ~DozDatabaseDriver();

    virtual DozDatabaseDriverId Id() const = 0;
    virtual QString Name() const = 0;
    virtual QString QtDriverName() const = 0;
    virtual QString SqlDriverTag() const = 0;
    virtual QString ImageResource() const;
    virtual bool NeedsDatabaseName() const;
    virtual bool HasFileDatabaseSupport() const;
    virtual bool ConnectionStringMode() const;
    virtual QString DatabaseNameFromParameters(const DozDatabaseConnectionParameters &parameters, bool trimmed) const;
    virtual QString HostNameFromParameters(const DozDatabaseConnectionParameters &parameters) const;
    virtual void SetDefaults(DozDatabaseConnectionParameters &parameters) const = 0;
    virtual QString ConnectOptions() const;
    virtual bool DatabaseExists(const DozDatabaseConnectionParameters &parameters) = 0;
    virtual bool CreateDatabase(const DozDatabaseConnectionParameters &parameters, QString &error);
    virtual bool DeleteDatabase(const DozDatabaseConnectionParameters &parameters, QString &error) = 0;
    virtual bool UseDatabase(DozDatabaseConnection &connection, QString &error) = 0;
    virtual bool LockDatabase(DozDatabaseConnection &connection, QString &error) = 0;
    virtual bool UnlockDatabase(DozDatabaseConnection &connection, QString &error) = 0;
    virtual bool AddUser(DozDatabaseConnection &connection, const QString &userName,
                         const QSet<DozServerRoleId> &roles, QString &error) = 0;
    virtual DozDatabaseBackupSet CreateBackup(const DozDatabaseConnectionParameters &parameters,
                                              const DozDatabaseBackupParameters &backupParameters, QString &error);
    virtual bool RestoreBackup(const DozDatabaseBackupSet &backupSet,
                               const DozDatabaseConnectionParameters &parameters, QString &error);
    virtual bool CanCreateFileBackup(const DozDatabaseConnectionParameters &parameters) const;
    virtual QString BackupFileNameFromParameters(const DozDatabaseConnectionParameters &parameters) const;
    virtual bool CreateFileBackup(const DozDatabaseConnectionParameters &parameters, const QString &backupFilePath,
                                  QString &error);
    virtual bool RestoreFileBackup(const QString &backupFilePath, const DozDatabaseConnectionParameters &parameters,
                                   QString &error);
    virtual bool CanCreateServerBackup(const DozDatabaseConnectionParameters &parameters) const;
    virtual DozDatabaseBackupSet CreateServerBackup(const DozDatabaseConnectionParameters &parameters,
                                                    const DozDatabaseBackupParameters &backupParameters,
                                                    QString &error);
    virtual bool RestoreServerBackup(const DozDatabaseBackupSet &backupSet,
                                     const DozDatabaseConnectionParameters &parameters, QString &error);
    virtual void SetupParametersForFile(const QString &filePath, DozDatabaseConnectionParameters &parameters);
    virtual QString FilePathFromParameters(const DozDatabaseConnectionParameters &parameters) const;
    virtual bool FileDatabaseExists(const QString &filePath) const;
    virtual bool CreateFileDatabase(const QString &filePath, QString &error);
    virtual QString DefaultFileDatabaseSuffix() const;
    virtual QString FileDatabaseFilter() const;
    virtual QStringList FileDatabaseExtensions() const;
    virtual DozDriverQueryFactory *QueryFactory() = 0;
    virtual void AcceptVisitor(DozDatabaseDriverVisitor &visitor) = 0;
};
