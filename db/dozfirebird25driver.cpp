#include "dozfirebird25driver.h"

#include "dozdatabaseconnection.h"
#include "dozdatabasedrivervisitor.h"
#include "dozfirebirdadmin.h"
#include "dozfirebirdlocation.h"
#include "dozdatabaseprofilemanager.h"
#include "dozfirebirdqueryfactory.h"
#include "fbattachment.h"
#include "filedatabaseutility.h"
#include "simplecrypt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QTemporaryFile>

namespace {

// Kept scrambled in the application's settings, never in clear.
const QString kAdministratorPasswordSetting = QStringLiteral("Database/DefaultAdministratorPassword");

} // namespace

DozFirebird25Driver::DozFirebird25Driver()
    : m_queryFactory(std::make_unique<DozFirebirdQueryFactory>())
{
}

DozFirebird25Driver::~DozFirebird25Driver() = default;

QString DozFirebird25Driver::defaultAdministratorPassword()
{
    const QString stored = QSettings().value(kAdministratorPasswordSetting).toString();
    if (stored.isEmpty())
        return QStringLiteral("bluepanel");
    SimpleCrypt crypt(DozDatabaseProfileManager::ScramblingKey());
    const QString password = crypt.decryptToString(stored);
    return crypt.lastError() == SimpleCrypt::ErrorNoError ? password : QStringLiteral("bluepanel");
}

void DozFirebird25Driver::setDefaultAdministratorPassword(const QString &password)
{
    SimpleCrypt crypt(DozDatabaseProfileManager::ScramblingKey());
    QSettings().setValue(kAdministratorPasswordSetting, crypt.encryptToString(password));
}

void DozFirebird25Driver::SetDefaultsS(DozDatabaseConnectionParameters &parameters)
{
    parameters.driverId = DozFirebird25DriverId;
    parameters.qtDriverName = QStringLiteral("QIBASE");
    parameters.hostName.clear();
    parameters.port = -1;
    parameters.databaseName.clear();
    parameters.userName = QStringLiteral("SYSDBA");
    parameters.password = defaultAdministratorPassword();
}

DozDatabaseDriverId DozFirebird25Driver::Id() const
{
    return DozFirebird25DriverId;
}

QString DozFirebird25Driver::Name() const
{
    return tr("Firebird 2.5");
}

QString DozFirebird25Driver::QtDriverName() const
{
    return QStringLiteral("QIBASE");
}

QString DozFirebird25Driver::SqlDriverTag() const
{
    return QStringLiteral("fb25");
}

QString DozFirebird25Driver::ImageResource() const
{
    return QStringLiteral(":/Nolu_images/Office 2013/Applications/Firebird_logo.svg-16x16.png");
}

bool DozFirebird25Driver::HasFileDatabaseSupport() const
{
    return true;
}

QString DozFirebird25Driver::DatabaseNameFromParameters(const DozDatabaseConnectionParameters &parameters,
                                                        bool trimmed) const
{
    return TrimmedDatabaseName(parameters.DisplayName(), trimmed);
}

QString DozFirebird25Driver::HostNameFromParameters(const DozDatabaseConnectionParameters &parameters) const
{
    return parameters.isFileDatabase ? tr("Local") : parameters.hostName;
}

void DozFirebird25Driver::SetDefaults(DozDatabaseConnectionParameters &parameters) const
{
    SetDefaultsS(parameters);
}

bool DozFirebird25Driver::DatabaseExists(const DozDatabaseConnectionParameters &parameters)
{
    DozDatabaseConnection connection(parameters);
    return connection.OpenDatabase(true);
}

bool DozFirebird25Driver::CreateDatabase(const DozDatabaseConnectionParameters &parameters, QString &error)
{
    return FB_CreateNewDatabase(parameters, FB_GetDefaultCharacterSet(), FB_GetDefaultCollation(Qt::CaseInsensitive),
                                FB_GetDefaultPageSize(), error);
}

bool DozFirebird25Driver::DeleteDatabase(const DozDatabaseConnectionParameters &parameters, QString &error)
{
    {
        DozDatabaseConnection connection(parameters);
        if (!connection.OpenDatabase(false))
            return false;
    }
    // Dropping is a call of the client library, not an SQL statement; it needs the only attachment.
    Fb::Attachment attachment;
    if (!attachment.Connect(FirebirdLocation(parameters)) || !attachment.Drop()) {
        error = attachment.LastError();
        return false;
    }
    return true;
}

bool DozFirebird25Driver::UseDatabase(DozDatabaseConnection &, QString &)
{
    return true;
}

bool DozFirebird25Driver::LockDatabase(DozDatabaseConnection &, QString &)
{
    qWarning("Unimplemented code.");
    return true;
}

bool DozFirebird25Driver::UnlockDatabase(DozDatabaseConnection &, QString &)
{
    qWarning("Unimplemented code.");
    return true;
}

bool DozFirebird25Driver::AddUser(DozDatabaseConnection &, const QString &, const QSet<DozServerRoleId> &, QString &)
{
    return false;
}

bool DozFirebird25Driver::CanCreateFileBackup(const DozDatabaseConnectionParameters &parameters) const
{
    return parameters.isFileDatabase;
}

QString DozFirebird25Driver::BackupFileNameFromParameters(const DozDatabaseConnectionParameters &parameters) const
{
    return FileDatabaseUtility::MakeBackupFileName(
        parameters.isFileDatabase ? QFileInfo(parameters.databaseName).fileName() : QString());
}

bool DozFirebird25Driver::CreateFileBackup(const DozDatabaseConnectionParameters &parameters,
                                           const QString &backupFilePath, QString &error)
{
    if (!parameters.isFileDatabase)
        return false;
    return FileDatabaseUtility::CopyFileDatabaseFile(parameters.databaseName, backupFilePath, error);
}

bool DozFirebird25Driver::RestoreFileBackup(const QString &backupFilePath,
                                            const DozDatabaseConnectionParameters &parameters, QString &error)
{
    if (!parameters.isFileDatabase)
        return false;
    const QString databasePath = QFileInfo(parameters.databaseName).absoluteFilePath();

    // A database that someone holds open must not be replaced under their feet.
    QLockFile lock(parameters.databaseName + QStringLiteral(".lock"));
    lock.setStaleLockTime(DozDatabaseConnection::LockStaleTimeMs);
    if (!lock.tryLock(0)) {
        error = tr("The database %1 is in use.").arg(databasePath);
        return false;
    }

    // The backup is copied beside the database first, so a failed copy leaves the database untouched.
    QString staging;
    {
        QTemporaryFile placeholder(databasePath + QStringLiteral(".restore-XXXXXX"));
        if (!placeholder.open()) {
            error = placeholder.errorString();
            return false;
        }
        staging = placeholder.fileName();
    }
    if (!FileDatabaseUtility::CopyFileDatabaseFile(backupFilePath, staging, error)) {
        QFile::remove(staging);
        return false;
    }

    // The replaced database becomes the rescue file; an older rescue file is kept until this succeeds.
    const QString rescuePath = databasePath + QStringLiteral(".rst");
    const QString previousRescue = rescuePath + QStringLiteral(".old");
    QFile::remove(previousRescue);
    const bool hadRescue = QFile::exists(rescuePath);
    if (hadRescue && !QFile::rename(rescuePath, previousRescue)) {
        error = tr("Cannot move the rescue file %1 aside.").arg(rescuePath);
        QFile::remove(staging);
        return false;
    }
    const bool hadDatabase = QFile::exists(databasePath);
    if (hadDatabase && !QFile::rename(databasePath, rescuePath)) {
        error = tr("Cannot move the database %1 aside.").arg(databasePath);
        QFile::remove(staging);
        if (hadRescue)
            QFile::rename(previousRescue, rescuePath);
        return false;
    }
    if (!QFile::rename(staging, databasePath)) {
        error = tr("Cannot put the restored database in place of %1.").arg(databasePath);
        QFile::remove(staging);
        if (hadDatabase)
            QFile::rename(rescuePath, databasePath);
        if (hadRescue)
            QFile::rename(previousRescue, rescuePath);
        return false;
    }
    QFile::remove(previousRescue);
    return true;
}

void DozFirebird25Driver::SetupParametersForFile(const QString &filePath, DozDatabaseConnectionParameters &parameters)
{
    SetDefaultsS(parameters);
    parameters.hostName.clear();
    parameters.port = -1;
    parameters.databaseName = filePath;
    parameters.isFileDatabase = true;
}

QString DozFirebird25Driver::FilePathFromParameters(const DozDatabaseConnectionParameters &parameters) const
{
    return parameters.isFileDatabase ? parameters.databaseName : QString();
}

bool DozFirebird25Driver::FileDatabaseExists(const QString &filePath) const
{
    return QFileInfo::exists(filePath);
}

bool DozFirebird25Driver::CreateFileDatabase(const QString &filePath, QString &error)
{
    DozDatabaseConnectionParameters parameters;
    SetupParametersForFile(filePath, parameters);
    return FB_CreateNewDatabase(parameters, error);
}

QString DozFirebird25Driver::DefaultFileDatabaseSuffix() const
{
    return QStringLiteral("fdb");
}

QStringList DozFirebird25Driver::FileDatabaseExtensions() const
{
    return {QStringLiteral("fdb"), QStringLiteral("dbi"), QStringLiteral("dbe")};
}

DozDriverQueryFactory *DozFirebird25Driver::QueryFactory()
{
    return m_queryFactory.get();
}

void DozFirebird25Driver::AcceptVisitor(DozDatabaseDriverVisitor &visitor)
{
    visitor.Visit(this);
}
