#include "dozdriverqueryfactory.h"

#include "dozmessagelogger.h"
#include "dozsqlhelpers.h"

#include <QRandomGenerator64>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

QVariantList sqlBindList(const QList<QVariant> &values)
{
    QVariantList converted;
    converted.reserve(values.size());
    for (const QVariant &value : values)
        converted << Ruv::SqlBindValue(value);
    return converted;
}

} // namespace

DozDriverQueryFactory::DozDriverQueryFactory()
    : m_randomGenerator(QRandomGenerator64::system())
{
}

DozDriverQueryFactory::~DozDriverQueryFactory() = default;

void DozDriverQueryFactory::SetLastError(const QString &text)
{
    m_lastError = text;
    DozAddSqlError(text);
}

QString DozDriverQueryFactory::MakeSelectQueryString(const QString &source, const QString &fieldList,
                                                     const QString &join, const QString &where, int limit) const
{
    QString statement = QStringLiteral("SELECT ");
    if (limit != -1)
        statement += MakeLimitRecordString(limit);
    statement += fieldList + QStringLiteral(" FROM ") + source;
    if (!join.isEmpty())
        statement += join;
    if (!where.isEmpty()) {
        if (!Ruv::StartsWithWhereKeyword(where))
            statement += QStringLiteral(" WHERE ");
        statement += QLatin1Char(' ') + where;
    }
    return statement;
}

std::unique_ptr<QSqlQuery> DozDriverQueryFactory::MakeUpdateQuery(QSqlDatabase &database, const QString &table,
                                                                  const QMap<QString, QVariant> &values,
                                                                  const QStringList &keyFields)
{
    const QString where = Ruv::MakeWhereFilterNamedPlaceholderString(values, keyFields);
    if (where.isEmpty() && !values.isEmpty()) {
        // Without a key condition the statement would rewrite every row of the table.
        DozAddSqlError(QStringLiteral("MakeUpdateQuery: Empty key condition for table %1").arg(table));
        return std::make_unique<QSqlQuery>(database);
    }
    return makeUpdateQuery(database, table, values, where);
}

std::unique_ptr<QSqlQuery> DozDriverQueryFactory::MakeUpdateMultipleQuery(QSqlDatabase &database,
                                                                          const QString &table,
                                                                          const QMap<QString, QVariant> &values,
                                                                          const QString &where)
{
    return makeUpdateQuery(database, table, values, where);
}

std::unique_ptr<QSqlQuery> DozDriverQueryFactory::makeUpdateQuery(QSqlDatabase &database, const QString &table,
                                                                  const QMap<QString, QVariant> &values,
                                                                  const QString &where)
{
    auto query = std::make_unique<QSqlQuery>(database);
    if (values.isEmpty()) {
        DozAddSqlError(QStringLiteral("MakeUpdateQuery: Empty value list"));
        return query;
    }
    const QString statement = QStringLiteral("UPDATE ") + Ruv::EncloseInDblQuotes(table) + QStringLiteral(" SET ")
        + Ruv::MakeSetValuesNamedPlaceholderString(values) + where;
    if (!query->prepare(statement)) {
        DozAddSqlError(Ruv::MakeSqlErrorText(query->lastError(), statement));
        return query;
    }
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        query->bindValue(Ruv::MakeNamedFieldPlaceholder(it.key()), Ruv::SqlBindValue(it.value()), QSql::In);
    return query;
}

std::unique_ptr<QSqlQuery> DozDriverQueryFactory::MakeInsertMultipleQuery(QSqlDatabase &database,
                                                                          const QString &table,
                                                                          const QStringList &fields,
                                                                          const QList<QList<QVariant>> &rows,
                                                                          bool &batch)
{
    if (fields.isEmpty() || rows.isEmpty()) {
        SetLastError(QStringLiteral("MakeInsertMultipleQuery: empty field/values list"));
        return nullptr;
    }
    auto query = std::make_unique<QSqlQuery>(database);
    const QString statement = Ruv::MakeInsertStatement() + QLatin1Char(' ') + Ruv::EncloseInDblQuotes(table)
        + QLatin1Char(' ') + Ruv::MakeFieldListValuePositionalPlaceholderString(fields);
    if (!query->prepare(statement)) {
        // Kept as the last error too, so that a caller holding no query can still say why.
        SetLastError(Ruv::MakeSqlErrorText(query->lastError(), statement));
        return nullptr;
    }
    QVector<QVariantList> columns(fields.size());
    for (QVariantList &column : columns)
        column.reserve(rows.size());
    for (const QList<QVariant> &row : rows) {
        for (int i = 0; i < fields.size(); ++i)
            columns[i] << Ruv::SqlBindValue(row.value(i));
    }
    for (const QVariantList &column : qAsConst(columns))
        query->addBindValue(column, QSql::In);
    batch = true;
    return query;
}

bool DozDriverQueryFactory::ExecuteInsertMultipleQuery(QSqlDatabase &database, const QString &table,
                                                       const QMap<QString, QList<QVariant>> &columns,
                                                       QSqlError &error)
{
    if (columns.isEmpty())
        return false;
    if (!database.transaction())
        return false;
    bool batch = false;
    std::unique_ptr<QSqlQuery> query = MakeInsertMultipleQuery(database, table, columns, batch);
    if (!query) {
        error = QSqlError(QString(), m_lastError, QSqlError::StatementError);
        database.rollback();
        return false;
    }
    if (m_logSql)
        DozMessageLoggerI::Instance().AddMessage(query->lastQuery(), SqlMonitor);
    const bool executed = batch ? query->execBatch(QSqlQuery::ValuesAsRows) : query->exec();
    if (executed) {
        query.reset();
        return database.commit();
    }
    error = query->lastError();
    DozAddSqlError(Ruv::MakeSqlErrorText(error, QString()));
    query.reset();
    database.rollback();
    return false;
}

QString DozDriverQueryFactory::MakeSchemaFieldTypeString(DozFieldTypeId type) const
{
    switch (type) {
    case DozFieldTypeId::Bool:
    case DozFieldTypeId::SmallInteger:
        return QStringLiteral("SMALLINT");
    case DozFieldTypeId::Integer:
        return QStringLiteral("INTEGER");
    case DozFieldTypeId::BigInteger:
        return QStringLiteral("BIGINT");
    case DozFieldTypeId::Float:
        return QStringLiteral("FLOAT");
    case DozFieldTypeId::Date:
        return QStringLiteral("DATE");
    case DozFieldTypeId::DateTime:
        return QStringLiteral("TIMESTAMP");
    case DozFieldTypeId::Time:
        return QStringLiteral("TIME");
    case DozFieldTypeId::Uid:
        return QStringLiteral("NCHAR(36)");
    case DozFieldTypeId::UidList:
        return QStringLiteral("VARCHAR(2048)");
    case DozFieldTypeId::Char:
        return QStringLiteral("CHAR");
    case DozFieldTypeId::VarChar:
        return QStringLiteral("VARCHAR");
    case DozFieldTypeId::Memo:
        return QStringLiteral("BINARY");
    case DozFieldTypeId::Blob:
        return QStringLiteral("BINARY VARYING");
    case DozFieldTypeId::Invalid:
        break;
    }
    return QString();
}

void DozDriverQueryFactory::bindValuesToQuery(QSqlQuery &query, const QMap<QString, QList<QVariant>> &columns)
{
    for (auto it = columns.cbegin(); it != columns.cend(); ++it) {
        const QList<QVariant> &values = it.value();
        // A column is taken as a column of identifiers by its first value.
        const bool uids = !values.isEmpty() && values.first().userType() == QMetaType::QUuid;
        query.addBindValue(uids ? sqlBindList(values) : QVariantList(values), QSql::In);
    }
}

QStringList DozDriverQueryFactory::makeValueRows(const QSqlDriver &driver, const QStringList &fields,
                                                 const QList<QList<QVariant>> &rows) const
{
    QStringList valueRows;
    valueRows.reserve(rows.size());
    for (const QList<QVariant> &row : rows)
        valueRows << MakeValueRowString(driver, fields, row);
    return valueRows;
}

QStringList MakeInsertMultipleStatements(const DozDriverQueryFactory *factory, const QString &table,
                                         const QStringList &fields, const QStringList &valueRows,
                                         int rowsPerStatement)
{
    QStringList statements;
    if (valueRows.isEmpty())
        return statements;
    const QString header = QStringLiteral("INSERT INTO ") + factory->MakeTableName(table) + QStringLiteral(" (")
        + factory->MakeFieldNameList(fields) + QStringLiteral(" ) VALUES \n");
    QString current;
    int rowsInCurrent = 0;
    for (const QString &row : valueRows) {
        if (rowsInCurrent == 0)
            current = header;
        else
            current += QStringLiteral(",\n");
        current += row;
        ++rowsInCurrent;
        if (rowsInCurrent == rowsPerStatement) {
            current += QStringLiteral(";\n");
            statements << current;
            rowsInCurrent = 0;
        }
    }
    if (rowsInCurrent > 0)
        statements << current;
    return statements;
}
