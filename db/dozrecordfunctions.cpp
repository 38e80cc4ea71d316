#include "dozrecordfunctions.h"

#include "dozdatabaseconnection.h"
#include "dozmessagelogger.h"
#include "dozsqlhelpers.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// Prepares and logs the statement; false (reported) when it cannot be prepared.
bool prepareLogged(QSqlQuery &query, const QString &statement)
{
    query.setForwardOnly(true);
    if (!query.prepare(statement)) {
        DozAddSqlError(Ruv::MakeSqlErrorText(query.lastError(), statement));
        return false;
    }
    DozMessageLoggerI::Instance().AddMessage(statement, SqlMonitor);
    return true;
}

bool executeReported(QSqlQuery &query, const QString &statement)
{
    if (query.exec())
        return true;
    DozAddSqlError(Ruv::MakeSqlErrorText(query.lastError(), statement));
    return false;
}

bool readRows(DozDatabaseConnection &connection, const QString &statement, QList<QList<QVariant>> &rows,
              QStringList *fieldNames)
{
    QSqlQuery query(connection.Database());
    if (!prepareLogged(query, statement) || !executeReported(query, statement))
        return false;
    QList<QList<QVariant>> read;
    QStringList names;
    while (query.next()) {
        const QSqlRecord record = query.record();
        if (read.isEmpty() && fieldNames) {
            for (int i = 0; i < record.count(); ++i)
                names << record.fieldName(i);
        }
        QList<QVariant> row;
        row.reserve(record.count());
        for (int i = 0; i < record.count(); ++i)
            row << record.value(i);
        read << row;
    }
    // A fetch can fail after the statement ran; the rows read so far are not handed out then.
    if (query.lastError().isValid()) {
        DozAddSqlError(Ruv::MakeSqlErrorText(query.lastError(), statement));
        return false;
    }
    rows << read;
    if (fieldNames)
        *fieldNames << names;
    return true;
}

// Firebird checks the dependencies of a definition change only when its transaction commits, and the
// Qt driver loses a transaction whose commit failed: the statement reports success, and the leaked
// transaction keeps its locks. On Firebird the change therefore runs and commits in an autonomous
// transaction inside the statement, so that a refusal fails the statement itself.
bool executeDefinition(QSqlDatabase &database, const QString &statement, QString &error)
{
    QString text = statement;
    if (database.driverName() == QLatin1String("QIBASE"))
        text = QStringLiteral("EXECUTE BLOCK AS BEGIN IN AUTONOMOUS TRANSACTION DO EXECUTE STATEMENT ")
            + Ruv::EncloseInQuotes(statement) + QStringLiteral("; END");
    QSqlQuery query(database);
    if (!query.exec(text)) {
        error = query.lastError().text();
        return false;
    }
    return true;
}

} // namespace

bool ReadRecord(DozDatabaseConnection &connection, const QString &table, const QString &uidField, const QUuid &uid,
                const QStringList &fields, QMap<QString, QVariant> &record)
{
    const QString statement = Ruv::MakeSelectQueryString(table, fields.join(QStringLiteral(", ")),
                                                         Ruv::MakeWhereFilterStringForUid(uidField, uid, true));
    QSqlQuery query(connection.Database());
    if (!prepareLogged(query, statement) || !executeReported(query, statement))
        return false;
    if (query.next())
        QueryToVariantMap(query, record);
    else if (query.lastError().isValid()) {
        DozAddSqlError(Ruv::MakeSqlErrorText(query.lastError(), statement));
        return false;
    }
    return true;
}

bool ReadRecords(DozDatabaseConnection &connection, const QString &table, const QString &where,
                 QList<QList<QVariant>> &rows, QStringList &fieldNames)
{
    return readRows(connection, Ruv::MakeSelectQueryString(table, QStringLiteral("*"), where), rows, &fieldNames);
}

bool ReadRecords(DozDatabaseConnection &connection, const QString &table, const QString &where,
                 const QStringList &fields, QList<QList<QVariant>> &rows)
{
    return readRows(connection, Ruv::MakeSelectQueryString(table, fields, where), rows, nullptr);
}

QMap<QString, QVariant> QueryToVariantMap(const QSqlQuery &query)
{
    return RecordToVariantMap(query.record());
}

void QueryToVariantMap(const QSqlQuery &query, QMap<QString, QVariant> &map)
{
    RecordToVariantMap(query.record(), map);
}

QMap<QString, QVariant> RecordToVariantMap(const QSqlRecord &record)
{
    QMap<QString, QVariant> map;
    RecordToVariantMap(record, map);
    return map;
}

void RecordToVariantMap(const QSqlRecord &record, QMap<QString, QVariant> &map)
{
    for (int i = 0; i < record.count(); ++i)
        map.insert(record.fieldName(i), record.value(i));
}

namespace Ruv {

QList<QVariant> VariantListFromVariantMap(const QStringList &keys, const QMap<QString, QVariant> &values)
{
    QList<QVariant> list;
    list.reserve(keys.size());
    for (const QString &key : keys)
        list << values.value(key);
    return list;
}

QMap<QString, QVariant> VariantMapFromVariantList(const QStringList &keys, const QList<QVariant> &values)
{
    QMap<QString, QVariant> map;
    const int count = qMin(keys.size(), values.size());
    for (int i = 0; i < count; ++i)
        map.insert(keys.at(i), values.at(i));
    return map;
}

} // namespace Ruv

bool DeleteRecords(QSqlDatabase &database, const QString &table, const QString &where, bool deleteAll)
{
    const QString statement = Ruv::MakeDeleteQueryString(table, where, deleteAll);
    DozMessageLoggerI::Instance().AddMessage(statement, SqlMonitor);
    if (statement.isEmpty()) {
        // Neither a condition nor the wish to delete everything: nothing may run.
        DozAddSqlError(QStringLiteral("DeleteRecords: no condition for table %1").arg(table));
        return false;
    }
    QSqlQuery query(database);
    if (!query.prepare(statement) || !query.exec()) {
        DozAddSqlError(Ruv::MakeSqlErrorText(query));
        return false;
    }
    return true;
}

bool ClearTable(QSqlDatabase &database, const QString &table)
{
    return DeleteRecords(database, table, QString(), true);
}

bool ExecuteDropViewQuery(QSqlDatabase &database, const QString &view, QString &error)
{
    const QString statement = MakeDropViewQueryString(view);
    DozAddSqlMessage(statement);
    return executeDefinition(database, statement, error);
}

bool ExecuteDeleteConstraintQuery(QSqlDatabase &database, const QString &table, const QString &constraint,
                                  QString &error)
{
    return executeDefinition(database, MakeAlterTableDropConstraintQueryString(table, constraint), error);
}
