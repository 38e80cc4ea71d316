#pragma once

#include "dozsqlhelpers.h"
#include "nolu_db_global.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class QRandomGenerator64;
class QSqlDatabase;
class QSqlDriver;
class QSqlError;
class QSqlQuery;

// The SQL dialect of one driver: quoted names, select texts, limit clauses, literal rows, temporary
// tables, column types, and ready queries with their values bound. Identifier values are always bound
// as their 36-character SQL text. Queries are owned by the caller.
class NOLU_DB_EXPORT DozDriverQueryFactory
{
public:
    DozDriverQueryFactory();
    DozDriverQueryFactory(const DozDriverQueryFactory &) = default;
    DozDriverQueryFactory &operator=(const DozDriverQueryFactory &) = default;
    virtual ~DozDriverQueryFactory();

    virtual QString MakeTableName(const QString &table) const = 0;
    virtual QString MakeFieldNameList(const QStringList &fields) const = 0;
    // The same in every dialect but for the limit clause, which MakeLimitRecordString gives.
    virtual QString MakeSelectQueryString(const QString &source, const QString &fieldList, const QString &join,
                                          const QString &where, int limit) const;
    virtual QString MakeLimitRecordString(int count) const = 0;
    virtual QString MakePlaceholderInsertQueryString(const QString &table, const QStringList &fields) const = 0;
    virtual QString MakeInsertMultipleQueryString(const QSqlDriver &driver, const QString &table,
                                                  const QStringList &fields,
                                                  const QList<QList<QVariant>> &rows) const = 0;
    virtual QString MakeValueRowString(const QSqlDriver &driver, const QStringList &fields,
                                       const QList<QVariant> &values) const = 0;
    virtual QString MakeGetServerTimeStampQuery() const = 0;
    virtual QString MakeIsDistinctFromString(const QSqlDriver &driver, const QString &field,
                                             const QVariant &value) const = 0;
    virtual std::unique_ptr<QSqlQuery> MakeInsertQuery(QSqlDatabase &database, const QString &table,
                                                       const QMap<QString, QVariant> &values) = 0;
    virtual std::unique_ptr<QSqlQuery> MakeUpdateQuery(QSqlDatabase &database, const QString &table,
                                                       const QMap<QString, QVariant> &values,
                                                       const QStringList &keyFields);
    virtual std::unique_ptr<QSqlQuery> MakeInsertOrUpdateQuery(QSqlDatabase &database, const QString &table,
                                                               const QMap<QString, QVariant> &values,
                                                               const QStringList &keyFields) = 0;
    virtual std::unique_ptr<QSqlQuery> MakeInsertMultipleQuery(QSqlDatabase &database, const QString &table,
                                                               const QStringList &fields,
                                                               const QList<QList<QVariant>> &rows, bool &batch);
    virtual std::unique_ptr<QSqlQuery> MakeInsertMultipleQuery(QSqlDatabase &database, const QString &table,
                                                               const QMap<QString, QList<QVariant>> &columns,
                                                               bool &batch) = 0;
    virtual std::unique_ptr<QSqlQuery> MakeUpdateMultipleQuery(QSqlDatabase &database, const QString &table,
                                                               const QMap<QString, QVariant> &values,
                                                               const QString &where);
    virtual bool ExecuteInsertMultipleQuery(QSqlDatabase &database, const QString &table,
                                            const QMap<QString, QList<QVariant>> &columns, QSqlError &error);
    virtual bool ExecuteDropAllViewsQuery(QSqlDatabase &database, QStringList &errors) = 0;
    virtual bool CanInsertMultiple() const = 0;
    virtual bool NeedsNamedSubQueries() const = 0;
    virtual bool UseSelectUidInClause(int count) const = 0;
    virtual QString MakeSchemaFieldTypeString(DozFieldTypeId type) const;
    virtual QString MakeRandomTempTableName() const = 0;
    virtual QString MakeUidTempTableCreationQueryString(const QString &table, const QString &field) const = 0;
    virtual QString MakeSingleFieldTempTableCreationQueryString(const QString &table, const QString &field,
                                                                DozFieldTypeId type, int size) const = 0;

    QString LastError() const { return m_lastError; }

protected:
    void SetLastError(const QString &text);
    void bindValuesToQuery(QSqlQuery &query, const QMap<QString, QList<QVariant>> &columns);
    std::unique_ptr<QSqlQuery> makeUpdateQuery(QSqlDatabase &database, const QString &table,
                                               const QMap<QString, QVariant> &values, const QString &where);
    QStringList makeValueRows(const QSqlDriver &driver, const QStringList &fields,
                              const QList<QList<QVariant>> &rows) const;

    QRandomGenerator64 *randomGenerator() const { return m_randomGenerator; }

private:
    bool m_logSql = true;
    QRandomGenerator64 *m_randomGenerator;
    QString m_lastError;
};

// Insert statements of up to rowsPerStatement literal rows each.
NOLU_DB_EXPORT QStringList MakeInsertMultipleStatements(const DozDriverQueryFactory *factory, const QString &table,
                                                        const QStringList &fields, const QStringList &valueRows,
                                                        int rowsPerStatement);
