#pragma once

#include "dozdriverqueryfactory.h"
#include "nolu_db_global.h"

// The Firebird dialect: double-quoted names, FIRST, IS DISTINCT FROM, UPDATE OR INSERT, EXECUTE BLOCK
// and global temporary tables that keep their rows for the connection.
class NOLU_DB_EXPORT DozFirebirdQueryFactory : public DozDriverQueryFactory
{
public:
    DozFirebirdQueryFactory() = default;
    DozFirebirdQueryFactory(const DozFirebirdQueryFactory &) = default;
    DozFirebirdQueryFactory(DozFirebirdQueryFactory &&) = default;
    DozFirebirdQueryFactory &operator=(const DozFirebirdQueryFactory &) = default;
    DozFirebirdQueryFactory &operator=(DozFirebirdQueryFactory &&) = default;
    ~DozFirebirdQueryFactory() override = default;

    enum DozInsertQueryTypeId { Insert = 0, Update = 1, UpdateOrInsert = 2 };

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
    using DozDriverQueryFactory::MakeInsertMultipleQuery;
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

private:
    std::unique_ptr<QSqlQuery> MakeInsertOrUpdateQuery(QSqlDatabase &database, const QString &table,
                                                       const QMap<QString, QVariant> &values,
                                                       const QStringList &keyFields, DozInsertQueryTypeId type);
};

namespace Firebird {

// " (" + the literals of the values, field by field, joined by ", " + " )".
NOLU_DB_EXPORT QString MakeValueRowString(const QSqlDriver &driver, const QStringList &fields,
                                          const QList<QVariant> &values);

} // namespace Firebird
