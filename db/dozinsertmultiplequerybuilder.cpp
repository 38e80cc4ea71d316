#include "dozinsertmultiplequerybuilder.h"

#include "dozdatabaseconnection.h"
#include "dozdatabasedriver.h"
#include "dozdatabasedrivermanager.h"
#include "dozdriverqueryfactory.h"
#include "dozsqlhelpers.h"

#include <QSqlQuery>
#include <QVector>

#include <algorithm>
#include <iterator>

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

namespace {

// True when every key of the record is one of the sorted fields. A map's keys come sorted in the
// same order, so one walk over both answers.
bool keysWithin(const QMap<QString, QVariant> &record, const QStringList &fields)
{
    int field = 0;
    for (auto it = record.cbegin(); it != record.cend(); ++it) {
        while (field < fields.size() && fields.at(field) < it.key())
            ++field;
        if (field == fields.size() || fields.at(field) != it.key())
            return false;
        ++field;
    }
    return true;
}

// The sorted union of the records' keys. Records usually share one set of keys, which the first
// record gives; only a record with a further key costs a merge.
QStringList recordFields(const QList<QMap<QString, QVariant>> &records)
{
    QStringList fields;
    for (const QMap<QString, QVariant> &record : records) {
        if (keysWithin(record, fields))
            continue;
        QStringList merged;
        std::set_union(fields.cbegin(), fields.cend(), record.keyBegin(), record.keyEnd(),
                       std::back_inserter(merged));
        fields = merged;
    }
    return fields;
}

} // namespace

bool WriteRecords(std::unique_ptr<DozInsertMultipleQueryBuilder> builder, const QList<QMap<QString, QVariant>> &records,
                  QString *error)
{
    // Every column gets one value per record, so that no value can slip into another row.
    const QStringList fields = recordFields(records);
    QVector<QList<QVariant>> columns(fields.size());
    for (QList<QVariant> &column : columns)
        column.reserve(records.size());
    for (const QMap<QString, QVariant> &record : records) {
        // The record's keys are a sorted subset of the fields: one walk fills every column.
        auto it = record.cbegin();
        for (int field = 0; field < fields.size(); ++field) {
            if (it != record.cend() && it.key() == fields.at(field)) {
                columns[field] << it.value();
                ++it;
            } else {
                columns[field] << QVariant();
            }
        }
    }
    for (int field = 0; field < fields.size(); ++field)
        builder->SetFieldValues(fields.at(field), columns.at(field));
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
