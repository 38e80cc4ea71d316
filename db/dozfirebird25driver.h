#pragma once

#include "dozdatabasedriver.h"
#include "nolu_db_global.h"

#include <memory>

class DozFirebirdQueryFactory;

// Firebird databases, as local files (embedded engine) or on a server.
class NOLU_DB_EXPORT DozFirebird25Driver : public DozDatabaseDriver
{
    Q_DECLARE_TR_FUNCTIONS(DozFirebird25Driver)
public:
    DozFirebird25Driver();
    ~DozFirebird25Driver() override;
    DozFirebird25Driver(const DozFirebird25Driver &) = delete;
    DozFirebird25Driver &operator=(const DozFirebird25Driver &) = delete;

    // The administrator password put into default parameters: the setting
    // "Database/DefaultAdministratorPassword" (stored scrambled), "bluepanel" when unset. Never logged.
    static QString defaultAdministratorPassword();
    static void setDefaultAdministratorPassword(const QString &password);

    static void SetDefaultsS(DozDatabaseConnectionParameters &parameters);

    DozDatabaseDriverId Id() const override;
    QString Name() const override;
    QString QtDriverName() const override;
    QString SqlDriverTag() const override;
    QString ImageResource() const override;
    bool HasFileDatabaseSupport() const override;
    QString DatabaseNameFromParameters(const DozDatabaseConnectionParameters &parameters, bool trimmed) const override;
    QString HostNameFromParameters(const DozDatabaseConnectionParameters &parameters) const override;
    void SetDefaults(DozDatabaseConnectionParameters &parameters) const override;
    bool DatabaseExists(const DozDatabaseConnectionParameters &parameters) override;
    bool CreateDatabase(const DozDatabaseConnectionParameters &parameters, QString &error) override;
    bool DeleteDatabase(const DozDatabaseConnectionParameters &parameters, QString &error) override;
    bool UseDatabase(DozDatabaseConnection &connection, QString &error) override;
    bool LockDatabase(DozDatabaseConnection &connection, QString &error) override;
    bool UnlockDatabase(DozDatabaseConnection &connection, QString &error) override;
    bool AddUser(DozDatabaseConnection &connection, const QString &userName, const QSet<DozServerRoleId> &roles,
                 QString &error) override;
    bool CanCreateFileBackup(const DozDatabaseConnectionParameters &parameters) const override;
    QString BackupFileNameFromParameters(const DozDatabaseConnectionParameters &parameters) const override;
    bool CreateFileBackup(const DozDatabaseConnectionParameters &parameters, const QString &backupFilePath,
                          QString &error) override;
    bool RestoreFileBackup(const QString &backupFilePath, const DozDatabaseConnectionParameters &parameters,
                           QString &error) override;
    void SetupParametersForFile(const QString &filePath, DozDatabaseConnectionParameters &parameters) override;
    QString FilePathFromParameters(const DozDatabaseConnectionParameters &parameters) const override;
    bool FileDatabaseExists(const QString &filePath) const override;
    bool CreateFileDatabase(const QString &filePath, QString &error) override;
    QString DefaultFileDatabaseSuffix() const override;
    QStringList FileDatabaseExtensions() const override;
    DozDriverQueryFactory *QueryFactory() override;
    void AcceptVisitor(DozDatabaseDriverVisitor &visitor) override;

private:
    std::unique_ptr<DozFirebirdQueryFactory> m_queryFactory;
};
