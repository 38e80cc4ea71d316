#pragma once

#include "dozdriverqueryfactory.h"
#include "nolu_db_global.h"

// The Microsoft SQL Server dialect (T-SQL through ODBC): bracketed names, TOP, an update-then-insert
// upsert under key-range locks, multi-row inserts of up to 1000 rows, "##" temporary tables.
class NOLU_DB_EXPORT DozMsSqlQueryFactory : public DozDriverQueryFactory
{
public:
    static const int RowsPerInsertStatement = 1000;

    QString MakeTableName(const QString &table) const override;
    QString MakeFieldNameList(const QStringList &fields) const override;
    QString MakeLimitRecordString(int count) const override;
    QString MakePlaceholderInsertQueryString(const QString &table, const QStringList &fields) const override;
    QString MakeInsertMultipleQueryString(const QSqlDriver &driver, const QString &table, const QStringList &fields,
                                          const QList<QList<QVariant>> &rows) const override;
    QString MakeValueRowString(const QSqlDriver &driver, const QStringList &fields,
                               const QList<QVariant> &values) const override;
    QString MakeGetServerTimeStampQuery() const override;
    QString MakeIsDistinctFromString(const QSqlDriver &driver, const QString &field,
                                     const QVariant &value) const override;
    std::unique_ptr<QSqlQuery> MakeInsertQuery(QSqlDatabase &database, const QString &table,
                                               const QMap<QString, QVariant> &values) override;
    std::unique_ptr<QSqlQuery> MakeInsertOrUpdateQuery(QSqlDatabase &database, const QString &table,
                                                       const QMap<QString, QVariant> &values,
                                                       const QStringList &keyFields) override;
    std::unique_ptr<QSqlQuery> MakeInsertMultipleQuery(QSqlDatabase &database, const QString &table,
                                                       const QStringList &fields, const QList<QList<QVariant>> &rows,
                                                       bool &batch) override;
    std::unique_ptr<QSqlQuery> MakeInsertMultipleQuery(QSqlDatabase &database, const QString &table,
                                                       const QMap<QString, QList<QVariant>> &columns,
                                                       bool &batch) override;
    bool ExecuteDropAllViewsQuery(QSqlDatabase &database, QStringList &errors) override;
    bool CanInsertMultiple() const override;
    bool NeedsNamedSubQueries() const override;
    bool UseSelectUidInClause(int count) const override;
    QString MakeSchemaFieldTypeString(DozFieldTypeId type) const override;
    QString MakeRandomTempTableName() const override;
    QString MakeUidTempTableCreationQueryString(const QString &table, const QString &field) const override;
    QString MakeSingleFieldTempTableCreationQueryString(const QString &table, const QString &field,
                                                        DozFieldTypeId type, int size) const override;
};

namespace MsSql {

// A delimited identifier: the name in square brackets, every "]" inside it doubled.
NOLU_DB_EXPORT QString EncloseInBrackets(const QString &name);
// " (" + one literal per field + " )": date-times with milliseconds, texts and identifiers as N'...'.
NOLU_DB_EXPORT QString MakeValueRowString(const QSqlDriver &driver, const QStringList &fields,
                                          const QList<QVariant> &values);

} // namespace MsSql
