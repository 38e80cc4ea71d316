#pragma once

#include "dozwritequeryhandler.h"
#include "nolu_db_global.h"

#include <QMap>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QVariant>

#include <memory>
#include <vector>

class DozDatabaseConnection;
class DozDriverQueryFactory;
class QSqlQuery;

// Collects the values of one row of one table and writes them as an insert, an update or an upsert
// in the connection's dialect. Strings set as strings are trimmed; identifiers are kept as their
// upper-case text without braces (a null identifier as a null string). It opens no transaction.
class NOLU_DB_EXPORT DozWriteQueryBuilder
{
public:
    explicit DozWriteQueryBuilder(const QSharedPointer<DozDatabaseConnection> &connection);
    DozWriteQueryBuilder(const QSharedPointer<DozDatabaseConnection> &connection, const QString &table);
    ~DozWriteQueryBuilder();
    DozWriteQueryBuilder(const DozWriteQueryBuilder &) = delete;
    DozWriteQueryBuilder &operator=(const DozWriteQueryBuilder &) = delete;

    void SetTableName(const QString &table) { m_tableName = table; }
    void SetLogSqlQueries(bool log) { m_logSql = log; }
    void AddQueryHandler(std::unique_ptr<DozWriteQueryHandler> handler);

    void SetFieldValueString(const QString &field, const QString &value);
    void SetFieldValueUid(const QString &field, const QUuid &value);
    void SetFieldValueVariant(const QString &field, const QVariant &value);
    template <typename T>
    void SetFieldValue(const QString &field, const T &value);
    void SetFieldValues(const QMap<QString, QVariant> &values);
    void ClearFieldValues() { m_fieldValues.clear(); }
    const QMap<QString, QVariant> &FieldValues() const { return m_fieldValues; }

    bool ExecuteInsertQuery();
    bool ExecuteUpdateQuery(const QStringList &keyFields);
    bool ExecuteInsertOrUpdateQuery(const QStringList &keyFields);

    QString LastError() const { return m_lastError; }

private:
    DozDriverQueryFactory *QueryFactory() const;
    std::unique_ptr<QSqlQuery> MakeInsertQuery(DozDriverQueryFactory &factory);
    std::unique_ptr<QSqlQuery> MakeUpdateQuery(DozDriverQueryFactory &factory, const QStringList &keyFields);
    std::unique_ptr<QSqlQuery> MakeInsertOrUpdateQuery(DozDriverQueryFactory &factory, const QStringList &keyFields);
    bool DoExecQuery(std::unique_ptr<QSqlQuery> query);
    void OnBeforeMakeQuery(DozWriteQueryModeId mode);
    void OnBeforeExecuteQuery();
    void OnAfterExecuteQuerySuccess();
    bool execute(DozWriteQueryModeId mode, const QStringList &keyFields);

    QSharedPointer<DozDatabaseConnection> m_connection;
    bool m_logSql = true;
    QString m_tableName;
    std::vector<std::unique_ptr<DozWriteQueryHandler>> m_handlers;
    QMap<QString, QVariant> m_fieldValues;
    QString m_lastError;
};

template <>
inline void DozWriteQueryBuilder::SetFieldValue<QString>(const QString &field, const QString &value)
{
    SetFieldValueString(field, value);
}

template <>
inline void DozWriteQueryBuilder::SetFieldValue<QUuid>(const QString &field, const QUuid &value)
{
    SetFieldValueUid(field, value);
}

template <>
inline void DozWriteQueryBuilder::SetFieldValue<QVariant>(const QString &field, const QVariant &value)
{
    SetFieldValueVariant(field, value);
}

// Each consumes its builder: one write, then the builder is gone. The error text may be null.
NOLU_DB_EXPORT bool InsertRecord(std::unique_ptr<DozWriteQueryBuilder> builder, const QMap<QString, QVariant> &values,
                                 QString *error);
NOLU_DB_EXPORT bool UpdateRecord(std::unique_ptr<DozWriteQueryBuilder> builder, const QMap<QString, QVariant> &values,
                                 const QString &keyField, QString *error);
NOLU_DB_EXPORT bool InsertOrUpdateRecord(std::unique_ptr<DozWriteQueryBuilder> builder,
                                         const QMap<QString, QVariant> &values, const QString &keyField,
                                         QString *error);
