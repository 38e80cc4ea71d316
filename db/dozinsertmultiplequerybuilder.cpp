#include "dozinsertmultiplequerybuilder.h"

#include "dozdatabaseconnection.h"
#include "dozdatabasedriver.h"
#include "dozdatabasedrivermanager.h"
#include "dozdriverqueryfactory.h"
#include "dozsqlhelpers.h"

#include <QSet>
#include <QSqlQuery>

DozInsertMultipleQueryBuilder::DozInsertMultipleQueryBuilder(const QSharedPointer<DozDatabaseConnection> &connection)
    : m_connection(connection)
{
}

DozInsertMultipleQueryBuilder::DozInsertMultipleQueryBuilder(const QSharedPointer<DozDatabaseConnection> &connection,
                                                             const QString &table)
    : m_connection(connection)
    , m_tableName(table)
{
}

QString DozInsertMultipleQueryBuilder::LastError() const
{
    return Ruv::MakeSqlErrorText(m_lastSqlError, QString());
}

DozDriverQueryFactory *DozInsertMultipleQueryBuilder::QueryFactory() const
{
    if (!m_connection)
        return nullptr;
    DozDatabaseDriver *driver = DozDatabaseDriverManager::Instance()->DriverByParameters(m_connection->ConnectionParameters());
    return driver ? driver->QueryFactory() : nullptr;
}

bool DozInsertMultipleQueryBuilder::ExecuteInsertQuery()
{
    DozDriverQueryFactory *factory = QueryFactory();
    if (!factory)
        return false;
    return factory->ExecuteInsertMultipleQuery(m_connection->Database(), m_tableName, m_columns, m_lastSqlError);
}

bool WriteRecords(std::unique_ptr<DozInsertMultipleQueryBuilder> builder, const QList<QMap<QString, QVariant>> &records,
                  QString *error)
{
    // Every column gets one value per record, so that no value can slip into another row.
    QSet<QString> fieldSet;
    for (const QMap<QString, QVariant> &record : records) {
        for (auto it = record.cbegin(); it != record.cend(); ++it)
            fieldSet.insert(it.key());
    }
    QMap<QString, QList<QVariant>> columns;
    for (const QString &field : qAsConst(fieldSet)) {
        QList<QVariant> &column = columns[field];
        column.reserve(records.size());
        for (const QMap<QString, QVariant> &record : records)
            column << record.value(field);
    }
    for (auto it = columns.cbegin(); it != columns.cend(); ++it)
        builder->SetFieldValues(it.key(), it.value());
    const bool result = builder->ExecuteInsertQuery();
    if (!result && error)
        *error = Ruv::MakeSqlErrorText(builder->LastSqlError(), QString());
    return result;
}

bool ExecuteInsertMultipleRecordsQuery(DozDatabaseConnection &connection, const QString &table,
                                       const QList<QString> &fields, const QList<QList<QVariant>> &rows,
                                       QStringList &errors)
{
    DozDriverQueryFactory *factory = connection.QueryFactory();
    if (!factory)
        return false;
    if (rows.isEmpty())
        return true;
    // The transaction comes first: a statement prepared outside it commits each row on its own
    // (the Qt Firebird driver), and a failure could not be rolled back.
    connection.BeginTransaction();
    bool batch = false;
    std::unique_ptr<QSqlQuery> query = factory->MakeInsertMultipleQuery(connection.Database(), table,
                                                                        QStringList(fields), rows, batch);
    if (!query || query->lastError().isValid()) {
        errors << (query ? Ruv::MakeSqlErrorText(*query) : factory->LastError());
        query.reset();
        connection.RollbackTransaction();
        return false;
    }
    const bool executed = batch ? query->execBatch(QSqlQuery::ValuesAsRows) : query->exec();
    if (executed) {
        query.reset();
        connection.CommitTransaction();
    } else {
        errors << Ruv::MakeSqlErrorText(*query);
        query.reset();
        connection.RollbackTransaction();
    }
    return executed;
}
