#include "dozmssqldriver.h"

#include "dozdatabaseconnection.h"
#include "dozdatabasedrivervisitor.h"
#include "dozmssqlqueryfactory.h"
#include "dozsqlhelpers.h"
#include "dozstringutility.h"
#include "filedatabaseutility.h"

#include <QSqlQuery>

namespace {

const QString kServerKey = QStringLiteral("Server");
const QString kDatabaseKey = QStringLiteral("Database");
const QChar kSeparator(QLatin1Char(';'));

// Runs on the connection; false with the error text only when the statement fails.
bool runOn(QSqlDatabase &database, const QString &statement, QString &error)
{
    QSqlQuery query(database);
    if (query.exec(statement))
        return true;
    error = Ruv::MakeSqlErrorText(query);
    return false;
}

} // namespace

DozMsSqlDriver::DozMsSqlDriver()
    : m_queryFactory(std::make_unique<DozMsSqlQueryFactory>())
{
}

DozMsSqlDriver::~DozMsSqlDriver() = default;

void DozMsSqlDriver::SetDefaultsS(DozDatabaseConnectionParameters &parameters)
{
    parameters.driverId = DozMsSqlDriverId;
    parameters.qtDriverName = QStringLiteral("QODBC3");
    parameters.hostName.clear();
    parameters.databaseName.clear();
    parameters.userName.clear();
    parameters.password.clear();
    parameters.port = -1;
}

DozDatabaseDriverId DozMsSqlDriver::Id() const
{
    return DozMsSqlDriverId;
}

QString DozMsSqlDriver::Name() const
{
    return tr("Microsoft SQL");
}

QString DozMsSqlDriver::QtDriverName() const
{
    return QStringLiteral("QODBC3");
}

QString DozMsSqlDriver::SqlDriverTag() const
{
    return QStringLiteral("mssql");
}

QString DozMsSqlDriver::ImageResource() const
{
    return QStringLiteral(":/Nolu_images/Office 2013/Applications/microsoft-sql-server-16x16.png");
}

bool DozMsSqlDriver::NeedsDatabaseName() const
{
    return true;
}

bool DozMsSqlDriver::ConnectionStringMode() const
{
    return true;
}

QString DozMsSqlDriver::DatabaseNameFromParameters(const DozDatabaseConnectionParameters &parameters,
                                                   bool trimmed) const
{
    if (parameters.canChangeDatabase) {
        const QString name = TrimmedDatabaseName(parameters.serverDatabaseName, trimmed);
        if (!name.isEmpty())
            return name;
    }
    return TrimmedDatabaseName(ExtractValueFromJoinedString(parameters.databaseName, kDatabaseKey, kSeparator),
                               trimmed);
}

QString DozMsSqlDriver::HostNameFromParameters(const DozDatabaseConnectionParameters &parameters) const
{
    return ExtractValueFromJoinedString(parameters.databaseName, kServerKey, kSeparator);
}

void DozMsSqlDriver::SetDefaults(DozDatabaseConnectionParameters &parameters) const
{
    SetDefaultsS(parameters);
}

QString DozMsSqlDriver::ConnectOptions() const
{
    return QString();
}

bool DozMsSqlDriver::DatabaseExists(const DozDatabaseConnectionParameters &parameters)
{
    DozDatabaseConnection connection(parameters);
    return connection.OpenDatabase(parameters.serverUseDatabase);
}

bool DozMsSqlDriver::runOnServer(const DozDatabaseConnectionParameters &parameters, const QString &statement,
                                 QString &error)
{
    DozDatabaseConnection connection(parameters);
    if (!connection.OpenDatabase(false))
        return false;
    return runOn(connection.Database(), statement, error);
}

bool DozMsSqlDriver::CreateDatabase(const DozDatabaseConnectionParameters &parameters, QString &error)
{
    return runOnServer(parameters,
                       QStringLiteral("CREATE DATABASE ") + MsSql::EncloseInBrackets(parameters.serverDatabaseName),
                       error);
}

bool DozMsSqlDriver::DeleteDatabase(const DozDatabaseConnectionParameters &parameters, QString &error)
{
    return runOnServer(parameters,
                       QStringLiteral("DROP DATABASE ") + MsSql::EncloseInBrackets(parameters.serverDatabaseName),
                       error);
}

bool DozMsSqlDriver::UseDatabase(DozDatabaseConnection &connection, QString &error)
{
    return runOn(connection.Database(),
                 QStringLiteral("USE ")
                     + MsSql::EncloseInBrackets(connection.ConnectionParameters().serverDatabaseName),
                 error);
}

bool DozMsSqlDriver::LockDatabase(DozDatabaseConnection &, QString &)
{
    return true;
}

bool DozMsSqlDriver::UnlockDatabase(DozDatabaseConnection &, QString &)
{
    return true;
}

bool DozMsSqlDriver::AddUser(DozDatabaseConnection &connection, const QString &userName,
                             const QSet<DozServerRoleId> &roles, QString &error)
{
    const QString user = MsSql::EncloseInBrackets(userName);
    QString batch = QStringLiteral("CREATE USER ") + user + QStringLiteral(" FOR LOGIN ") + user + QStringLiteral(";\n");
    const QList<QPair<DozServerRoleId, QString>> roleNames{{DataReader, QStringLiteral("db_datareader")},
                                                           {DataWriter, QStringLiteral("db_datawriter")},
                                                           {Owner, QStringLiteral("db_owner")}};
    for (const auto &role : roleNames) {
        if (roles.contains(role.first))
            batch += QStringLiteral("ALTER ROLE ") + role.second + QStringLiteral(" ADD MEMBER ") + user
                + QStringLiteral(";\n");
    }
    return runOn(connection.Database(), batch, error);
}

QString DozMsSqlDriver::BackupFileNameFromParameters(const DozDatabaseConnectionParameters &parameters) const
{
    return FileDatabaseUtility::MakeBackupFileName(parameters.serverDatabaseName);
}

bool DozMsSqlDriver::CanCreateServerBackup(const DozDatabaseConnectionParameters &parameters) const
{
    return !parameters.isFileDatabase;
}

DozDatabaseBackupSet DozMsSqlDriver::CreateServerBackup(const DozDatabaseConnectionParameters &parameters,
                                                        const DozDatabaseBackupParameters &backupParameters,
                                                        QString &error)
{
    DozDatabaseBackupSet set;
    set.kind = DozDatabaseBackupSet::NoBackup;
    if (parameters.serverDatabaseName.isEmpty())
        return set;
    const QString file = FileDatabaseUtility::MakeBackupFileName(parameters.serverDatabaseName);
    QString statement = QStringLiteral("BACKUP DATABASE ") + MsSql::EncloseInBrackets(parameters.serverDatabaseName)
        + QStringLiteral(" TO DISK = ") + Ruv::EncloseInQuotes(file);
    QStringList options;
    if (backupParameters.copyOnly)
        options << QStringLiteral("COPY_ONLY");
    if (backupParameters.compression)
        options << QStringLiteral("COMPRESSION");
    if (backupParameters.retainDays > 0)
        options << QStringLiteral("RETAINDAYS = ") + QString::number(backupParameters.retainDays);
    if (!options.isEmpty())
        statement += QStringLiteral(" WITH ") + options.join(QStringLiteral(", "));
    if (runOnServer(parameters, statement, error)) {
        set.success = true;
        set.kind = DozDatabaseBackupSet::ServerBackup;
        set.filePath = file;
    }
    return set;
}

bool DozMsSqlDriver::RestoreServerBackup(const DozDatabaseBackupSet &backupSet,
                                         const DozDatabaseConnectionParameters &parameters, QString &error)
{
    if (!backupSet.success || backupSet.kind != DozDatabaseBackupSet::ServerBackup
        || parameters.serverDatabaseName.isEmpty())
        return false;
    const QString statement = QStringLiteral("RESTORE DATABASE ") + MsSql::EncloseInBrackets(parameters.serverDatabaseName)
        + QStringLiteral(" FROM DISK = ") + Ruv::EncloseInQuotes(backupSet.filePath) + QStringLiteral("\nWITH REPLACE");
    return runOnServer(parameters, statement, error);
}

DozDriverQueryFactory *DozMsSqlDriver::QueryFactory()
{
    return m_queryFactory.get();
}

void DozMsSqlDriver::AcceptVisitor(DozDatabaseDriverVisitor &visitor)
{
    visitor.Visit(this);
}
