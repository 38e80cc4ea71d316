#pragma once

#include "dozdatabasedriver.h"
#include "nolu_db_global.h"

#include <memory>

class DozMsSqlQueryFactory;

// Databases on Microsoft SQL Server through Qt's ODBC driver. The parameters' databaseName holds the
// whole ODBC connection string; the database on the server is chosen after the login.
class NOLU_DB_EXPORT DozMsSqlDriver : public DozDatabaseDriver
{
    Q_DECLARE_TR_FUNCTIONS(DozMsSqlDriver)
public:
    DozMsSqlDriver();
    ~DozMsSqlDriver() override;
    DozMsSqlDriver(const DozMsSqlDriver &) = delete;
    DozMsSqlDriver &operator=(const DozMsSqlDriver &) = delete;

    static void SetDefaultsS(DozDatabaseConnectionParameters &parameters);

    DozDatabaseDriverId Id() const override;
    QString Name() const override;
    QString QtDriverName() const override;
    QString SqlDriverTag() const override;
    QString ImageResource() const override;
    bool NeedsDatabaseName() const override;
    bool ConnectionStringMode() const override;
    QString DatabaseNameFromParameters(const DozDatabaseConnectionParameters &parameters, bool trimmed) const override;
    QString HostNameFromParameters(const DozDatabaseConnectionParameters &parameters) const override;
    void SetDefaults(DozDatabaseConnectionParameters &parameters) const override;
    QString ConnectOptions() const override;
    bool DatabaseExists(const DozDatabaseConnectionParameters &parameters) override;
    bool CreateDatabase(const DozDatabaseConnectionParameters &parameters, QString &error) override;
    bool DeleteDatabase(const DozDatabaseConnectionParameters &parameters, QString &error) override;
    bool UseDatabase(DozDatabaseConnection &connection, QString &error) override;
    bool LockDatabase(DozDatabaseConnection &connection, QString &error) override;
    bool UnlockDatabase(DozDatabaseConnection &connection, QString &error) override;
    bool AddUser(DozDatabaseConnection &connection, const QString &userName, const QSet<DozServerRoleId> &roles,
                 QString &error) override;
    QString BackupFileNameFromParameters(const DozDatabaseConnectionParameters &parameters) const override;
    bool CanCreateServerBackup(const DozDatabaseConnectionParameters &parameters) const override;
    DozDatabaseBackupSet CreateServerBackup(const DozDatabaseConnectionParameters &parameters,
                                            const DozDatabaseBackupParameters &backupParameters,
                                            QString &error) override;
    bool RestoreServerBackup(const DozDatabaseBackupSet &backupSet, const DozDatabaseConnectionParameters &parameters,
                             QString &error) override;
    DozDriverQueryFactory *QueryFactory() override;
    void AcceptVisitor(DozDatabaseDriverVisitor &visitor) override;

private:
    bool runOnServer(const DozDatabaseConnectionParameters &parameters, const QString &statement, QString &error);

    std::unique_ptr<DozMsSqlQueryFactory> m_queryFactory;
};
