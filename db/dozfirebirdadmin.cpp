#include "dozfirebirdadmin.h"

#include "dozdatabaseconnectionparameters.h"
#include "dozdatabasedrivermanager.h"
#include "dozfirebirdlocation.h"
#include "dozsqlhelpers.h"
#include "fbattachment.h"
#include "fbservice.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <functional>

namespace {

const int kSqlDialect = 3;

QPair<bool, QString> readNames(QSqlDatabase &database, const QString &statement,
                               const std::function<void(const QSqlQuery &)> &takeRow)
{
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.prepare(statement) || !query.exec())
        return qMakePair(false, Ruv::MakeSqlErrorText(query));
    while (query.next())
        takeRow(query);
    // The Qt driver reports a failed fetch only here.
    if (query.lastError().isValid())
        return qMakePair(false, Ruv::MakeSqlErrorText(query));
    return qMakePair(true, QString());
}

} // namespace

QString FirebirdServerAddress(const DozDatabaseConnectionParameters &parameters)
{
    if (parameters.hostName.isEmpty() || parameters.port <= 0)
        return parameters.hostName;
    return parameters.hostName + QLatin1Char('/') + QString::number(parameters.port);
}

Fb::DatabaseLocation FirebirdLocation(const DozDatabaseConnectionParameters &parameters)
{
    return Fb::DatabaseLocation{FirebirdServerAddress(parameters), parameters.databaseName, parameters.userName,
                                parameters.password, QString()};
}

unsigned int FB_GetDefaultPageSize()
{
    return 16384;
}

const QString &FB_GetDefaultCharacterSet()
{
    static const QString characterSet = QStringLiteral("UTF8");
    return characterSet;
}

QString FB_GetDefaultCollation(Qt::CaseSensitivity sensitivity)
{
    switch (sensitivity) {
    case Qt::CaseInsensitive:
        return QStringLiteral("UNICODE_CI");
    case Qt::CaseSensitive:
        return QStringLiteral("UNICODE");
    }
    return QString();
}

bool FB_CreateNewDatabase(const DozDatabaseConnectionParameters &parameters, const QString &characterSet,
                          const QString &collation, unsigned int pageSize, QString &error)
{
    Fb::DatabaseLocation location = FirebirdLocation(parameters);
    location.characterSet = characterSet;
    Fb::Attachment attachment;
    if (!attachment.Create(location, pageSize, characterSet, collation, kSqlDialect)) {
        error = attachment.LastError();
        return false;
    }
    return true;
}

bool FB_CreateNewDatabase(const DozDatabaseConnectionParameters &parameters, QString &error)
{
    return FB_CreateNewDatabase(parameters, FB_GetDefaultCharacterSet(), FB_GetDefaultCollation(Qt::CaseInsensitive),
                                FB_GetDefaultPageSize(), error);
}

bool FB_CreateNewDatabaseFile(const QString &filePath, const QString &characterSet, const QString &collation,
                              unsigned int pageSize, QString &error)
{
    const DozDatabaseConnectionParameters parameters
        = DozDatabaseDriverManager::Instance()->ConnectionParametersFromFilePath(filePath, DozFirebird25DriverId);
    const bool existed = QFileInfo::exists(filePath);
    if (FB_CreateNewDatabase(parameters, characterSet, collation, pageSize, error))
        return true;
    // The engine leaves the pages it wrote before a failure (a full disk); nobody can open them.
    if (!existed && parameters.hostName.isEmpty())
        QFile::remove(filePath);
    return false;
}

bool FB_CreateNewDatabaseFile(const QString &filePath, QString &error)
{
    return FB_CreateNewDatabaseFile(filePath, FB_GetDefaultCharacterSet(), FB_GetDefaultCollation(Qt::CaseInsensitive),
                                    FB_GetDefaultPageSize(), error);
}

bool FB_GetPageSize(const DozDatabaseConnectionParameters &parameters, int &pageSize, QString &error)
{
    Fb::Attachment attachment;
    int size = 0;
    if (!attachment.Connect(FirebirdLocation(parameters)) || !attachment.PageSize(size)) {
        error = attachment.LastError();
        return false;
    }
    pageSize = size;
    return true;
}

bool FB_GetPageSize(const QString &filePath, int &pageSize, QString &error)
{
    return FB_GetPageSize(DozDatabaseDriverManager::Instance()->ConnectionParametersFromFilePath(filePath), pageSize,
                          error);
}

bool FB_SetDatabaseReadOnly(const DozDatabaseConnectionParameters &parameters, bool readOnly, QString &error)
{
    Fb::Service service;
    if (!service.Connect(FirebirdServerAddress(parameters), parameters.userName, parameters.password)
        || !service.SetReadOnly(parameters.databaseName, readOnly)) {
        error = service.LastError();
        return false;
    }
    return true;
}

bool FB_SetDatabaseReadOnly(const QString &filePath, bool readOnly, QString &error)
{
    return FB_SetDatabaseReadOnly(
        DozDatabaseDriverManager::Instance()->ConnectionParametersFromFilePath(filePath, DozFirebird25DriverId),
        readOnly, error);
}

QPair<bool, QString> FB_GetAllPrimaryKeysForDatabase(QSqlDatabase &database, QMap<QString, QString> &keys)
{
    QMap<QString, QString> found;
    const QPair<bool, QString> result = readNames(
        database,
        QStringLiteral("SELECT  R.RDB$RELATION_NAME, R.RDB$CONSTRAINT_NAME  FROM RDB$RELATION_CONSTRAINTS R "
                       "WHERE (R.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY')"),
        [&found](const QSqlQuery &query) {
            found.insert(query.value(0).toString().trimmed(), query.value(1).toString().trimmed());
        });
    if (result.first) {
        for (auto it = found.cbegin(); it != found.cend(); ++it)
            keys.insert(it.key(), it.value());
    }
    return result;
}

QPair<bool, QString> FB_GetAllViewNamesForDatabase(QSqlDatabase &database, QStringList &names)
{
    QStringList found;
    const QPair<bool, QString> result = readNames(
        database,
        QStringLiteral("SELECT RDB$RELATION_NAME FROM  RDB$RELATIONS WHERE  RDB$VIEW_BLR IS NOT NULL AND "
                       "(RDB$SYSTEM_FLAG IS NULL OR RDB$SYSTEM_FLAG = 0);"),
        [&found](const QSqlQuery &query) { found << query.value(0).toString().trimmed(); });
    if (result.first)
        names << found;
    return result;
}

int FB_GetCharacterFieldLength(QSqlDatabase &database, const QString &table, const QString &field)
{
    // The names are bound, not pasted, so that a name can never change the statement.
    QSqlQuery query(database);
    query.setForwardOnly(true);
    const QString statement = QStringLiteral(
        "SELECT  F.RDB$CHARACTER_LENGTH AS RESULT FROM  RDB$RELATIONS T "
        " INNER JOIN RDB$RELATION_FIELDS RF on RF.RDB$RELATION_NAME = T.RDB$RELATION_NAME "
        " INNER JOIN RDB$FIELDS F on F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
        " LEFT JOIN RDB$CHARACTER_SETS RCS on RCS.RDB$CHARACTER_SET_ID = F.RDB$CHARACTER_SET_ID "
        " WHERE  T.RDB$VIEW_BLR IS NULL AND (T.RDB$RELATION_NAME = ?) AND (RF.RDB$FIELD_NAME = ?)"
        " AND (T.RDB$SYSTEM_FLAG IS NULL OR T.RDB$SYSTEM_FLAG = 0)"
        " AND (RF.RDB$SYSTEM_FLAG IS NULL OR RF.RDB$SYSTEM_FLAG = 0)");
    if (!query.prepare(statement))
        return -1;
    query.addBindValue(table);
    query.addBindValue(field);
    if (!query.exec() || !query.next())
        return -1;
    const QVariant length = query.value(QStringLiteral("RESULT"));
    return length.isNull() ? -1 : length.toInt();
}
