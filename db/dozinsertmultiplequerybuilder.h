#pragma once

#include "nolu_db_global.h"

#include <QList>
#include <QMap>
#include <QSharedPointer>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class DozDatabaseConnection;
class DozDriverQueryFactory;

// Collects whole columns and inserts all their rows at once through the dialect's multi-row insert,
// in a transaction of its own. Row i is the i-th value of every column.
class NOLU_DB_EXPORT DozInsertMultipleQueryBuilder
{
public:
    explicit DozInsertMultipleQueryBuilder(const QSharedPointer<DozDatabaseConnection> &connection);
    DozInsertMultipleQueryBuilder(const QSharedPointer<DozDatabaseConnection> &connection, const QString &table);

    void SetTableName(const QString &table) { m_tableName = table; }
    void SetFieldValues(const QString &field, const QList<QVariant> &column) { m_columns.insert(field, column); }
    bool ExecuteInsertQuery();

    // The error of the last failed run; a later success does not clear it.
    QSqlError LastSqlError() const { return m_lastSqlError; }
    QString LastError() const;

private:
    DozDriverQueryFactory *QueryFactory() const;

    QSharedPointer<DozDatabaseConnection> m_connection;
    QString m_tableName;
    QMap<QString, QList<QVariant>> m_columns;
    QSqlError m_lastSqlError;
};

// Inserts the records as rows; a record without a value for a field gets NULL in that column.
NOLU_DB_EXPORT bool WriteRecords(std::unique_ptr<DozInsertMultipleQueryBuilder> builder,
                                 const QList<QMap<QString, QVariant>> &records, QString *error);
// Inserts the rows in one transaction; true without running anything when there are no rows.
NOLU_DB_EXPORT bool ExecuteInsertMultipleRecordsQuery(DozDatabaseConnection &connection, const QString &table,
                                                      const QList<QString> &fields,
                                                      const QList<QList<QVariant>> &rows, QStringList &errors);
