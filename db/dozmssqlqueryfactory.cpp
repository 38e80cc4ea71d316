#include "dozmssqlqueryfactory.h"


#include <QDateTime>
#include <QRandomGenerator64>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>

namespace {

const int kMaxUidsInClause = 256;

QString driverLiteral(const QSqlDriver &driver, const QString &field, const QVariant &value)
{
    QSqlField sqlField(field, value.type());
    sqlField.setValue(value);
    return driver.formatValue(sqlField, false);
}

QString unicodeLiteral(const QString &text)
{
    QString doubled = text;
    doubled.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QStringLiteral("N'") + doubled + QLatin1Char('\'');
}

} // namespace

namespace MsSql {

QString EncloseInBrackets(const QString &name)
{
    QString doubled = name;
    doubled.replace(QLatin1Char(']'), QStringLiteral("]]"));
    return QLatin1Char('[') + doubled + QLatin1Char(']');
}

QString MakeValueRowString(const QSqlDriver &driver, const QStringList &fields, const QList<QVariant> &values)
{
    QStringList literals;
    literals.reserve(fields.size());
    for (int i = 0; i < fields.size(); ++i) {
        const QVariant value = values.value(i);
        switch (value.userType()) {
        case QMetaType::QDateTime:
            // Style 121 keeps the milliseconds that style 120 would drop.
            literals << QStringLiteral("CONVERT(datetime, '")
                    + value.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"))
                    + QStringLiteral("', 121)");
            break;
        case QMetaType::QString:
            literals << unicodeLiteral(value.toString());
            break;
        case QMetaType::QUuid:
            literals << unicodeLiteral(Ruv::UidToSqlText(value.toUuid()));
            break;
        default:
            literals << driverLiteral(driver, fields.at(i), value);
            break;
        }
    }
    return QStringLiteral(" (") + literals.join(QStringLiteral(", ")) + QStringLiteral(" )");
}

} // namespace MsSql

QString DozMsSqlQueryFactory::MakeTableName(const QString &table) const
{
    return MsSql::EncloseInBrackets(table);
}

QString DozMsSqlQueryFactory::MakeFieldNameList(const QStringList &fields) const
{
    if (fields.isEmpty())
        return QStringLiteral("[]");
    QStringList quoted;
    quoted.reserve(fields.size());
    for (const QString &field : fields)
        quoted << MsSql::EncloseInBrackets(field);
    return quoted.join(QStringLiteral(", "));
}

QString DozMsSqlQueryFactory::MakeLimitRecordString(int count) const
{
    return QStringLiteral(" TOP(") + QString::number(count) + QStringLiteral(") ");
}

QString DozMsSqlQueryFactory::MakePlaceholderInsertQueryString(const QString &table, const QStringList &fields) const
{
    return Ruv::MakeInsertStatement() + QLatin1Char(' ') + Ruv::EncloseInDblQuotes(table) + QLatin1Char(' ')
        + Ruv::MakeFieldListValuePositionalPlaceholderString(fields);
}

QString DozMsSqlQueryFactory::MakeInsertMultipleQueryString(const QSqlDriver &driver, const QString &table,
                                                            const QStringList &fields,
                                                            const QList<QList<QVariant>> &rows) const
{
    const QStringList statements = MakeInsertMultipleStatements(this, table, fields, makeValueRows(driver, fields, rows),
                                                                RowsPerInsertStatement);
    return statements.join(QLatin1Char('\n')) + QStringLiteral(";\n");
}

QString DozMsSqlQueryFactory::MakeValueRowString(const QSqlDriver &driver, const QStringList &fields,
                                                 const QList<QVariant> &values) const
{
    return MsSql::MakeValueRowString(driver, fields, values);
}

QString DozMsSqlQueryFactory::MakeGetServerTimeStampQuery() const
{
    return QStringLiteral("SELECT CURRENT_TIMESTAMP");
}

QString DozMsSqlQueryFactory::MakeIsDistinctFromString(const QSqlDriver &driver, const QString &field,
                                                       const QVariant &value) const
{
    // Compared with NULL, "<>" is never true; a field differs from NULL exactly when it holds a value.
    if (value.isNull())
        return QLatin1Char('(') + field + QStringLiteral(" IS NOT NULL)");
    return QLatin1Char('(') + field + QStringLiteral(" IS NULL OR ") + field + QStringLiteral(" <> ")
        + driverLiteral(driver, field, value) + QLatin1Char(')');
}

std::unique_ptr<QSqlQuery> DozMsSqlQueryFactory::MakeInsertQuery(QSqlDatabase &database, const QString &table,
                                                                 const QMap<QString, QVariant> &values)
{
    auto query = std::make_unique<QSqlQuery>(database);
    if (values.isEmpty())
        return query;
    const QString statement = QStringLiteral("INSERT INTO ") + Ruv::EncloseInDblQuotes(table) + QLatin1Char(' ')
        + Ruv::MakeFieldListValuePositionalPlaceholderString(values.keys());
    if (!query->prepare(statement)) {
        SetLastError(Ruv::MakeSqlErrorText(query->lastError(), statement));
        return query;
    }
    int position = 0;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        query->bindValue(position++, Ruv::SqlBindValue(it.value()), QSql::In);
    return query;
}

std::unique_ptr<QSqlQuery> DozMsSqlQueryFactory::MakeInsertOrUpdateQuery(QSqlDatabase &database, const QString &table,
                                                                         const QMap<QString, QVariant> &values,
                                                                         const QStringList &keyFields)
{
    auto query = std::make_unique<QSqlQuery>(database);
    if (values.isEmpty()) {
        SetLastError(QStringLiteral("DozMsSqlQueryFactory::MakeInsertOrUpdateQuery: Empty value list"));
        return query;
    }
    const QString where = Ruv::MakeWhereFilterNamedPlaceholderString(values, keyFields);
    if (where.isEmpty()) {
        // Without a key condition the update would rewrite every row and the insert never run.
        SetLastError(QStringLiteral("DozMsSqlQueryFactory::MakeInsertOrUpdateQuery: Empty key condition"));
        return query;
    }
    const QString quoted = Ruv::EncloseInDblQuotes(table);
    // XACT_ABORT makes any error end the batch and roll its transaction back, so that a failed
    // insert never leaves the transaction open on the connection.
    const QString statement = QStringLiteral("SET XACT_ABORT ON;\n") + QStringLiteral("BEGIN TRANSACTION \n\n")
        + QStringLiteral("UPDATE ") + quoted + QStringLiteral(" WITH (UPDLOCK, SERIALIZABLE)\n")
        + QStringLiteral(" SET ") + Ruv::MakeSetValuesNamedPlaceholderString(values) + QLatin1Char('\n') + where
        + QStringLiteral("\n\n") + QStringLiteral("IF @@ROWCOUNT = 0\n") + QStringLiteral("BEGIN \n")
        + QStringLiteral("   INSERT INTO ") + quoted + QLatin1Char('\n') + QStringLiteral("   ")
        + Ruv::MakeFieldListValueNamedPlaceholderString(values.keys()) + QLatin1Char('\n')
        + QStringLiteral("END\n\n") + QStringLiteral("COMMIT TRANSACTION;\n");
    if (!query->prepare(statement)) {
        SetLastError(Ruv::MakeSqlErrorText(query->lastError(), statement));
        return query;
    }
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        query->bindValue(Ruv::MakeNamedFieldPlaceholder(it.key()), Ruv::SqlBindValue(it.value()), QSql::In);
    return query;
}

std::unique_ptr<QSqlQuery> DozMsSqlQueryFactory::MakeInsertMultipleQuery(QSqlDatabase &database, const QString &table,
                                                                         const QStringList &fields,
                                                                         const QList<QList<QVariant>> &rows,
                                                                         bool &batch)
{
    auto query = std::make_unique<QSqlQuery>(database);
    const QString text = MakeInsertMultipleQueryString(*database.driver(), table, fields, rows);
    if (!query->prepare(text))
        SetLastError(Ruv::MakeSqlErrorText(*query));
    batch = false;
    return query;
}

std::unique_ptr<QSqlQuery> DozMsSqlQueryFactory::MakeInsertMultipleQuery(QSqlDatabase &database, const QString &table,
                                                                         const QMap<QString, QList<QVariant>> &columns,
                                                                         bool &batch)
{
    if (columns.isEmpty()) {
        SetLastError(QStringLiteral("DozMsSqlQueryFactory::MakeInsertMultipleQuery: Empty value list"));
        return nullptr;
    }
    const QString statement = QStringLiteral("INSERT INTO ") + Ruv::EncloseInDblQuotes(table) + QLatin1Char(' ')
        + Ruv::MakeFieldListValuePositionalPlaceholderString(columns.keys());
    auto query = std::make_unique<QSqlQuery>(database);
    if (!query->prepare(statement)) {
        SetLastError(Ruv::MakeSqlErrorText(query->lastError(), statement));
        return nullptr;
    }
    bindValuesToQuery(*query, columns);
    batch = true;
    return query;
}

bool DozMsSqlQueryFactory::ExecuteDropAllViewsQuery(QSqlDatabase &database, QStringList &errors)
{
    QStringList views;
    {
        QSqlQuery query(database);
        query.setForwardOnly(true);
        if (query.exec(QStringLiteral("SELECT TABLE_SCHEMA, TABLE_NAME FROM INFORMATION_SCHEMA.VIEWS;"))) {
            while (query.next())
                views << query.value(1).toString();
        }
    }
    bool allDropped = true;
    for (const QString &view : qAsConst(views)) {
        QSqlQuery query(database);
        if (!query.exec(MakeDropViewQueryString(view))) {
            errors << Ruv::MakeSqlErrorText(query);
            allDropped = false;
        }
    }
    return allDropped;
}

bool DozMsSqlQueryFactory::CanInsertMultiple() const
{
    return true;
}

bool DozMsSqlQueryFactory::NeedsNamedSubQueries() const
{
    return true;
}

bool DozMsSqlQueryFactory::UseSelectUidInClause(int count) const
{
    return count <= kMaxUidsInClause;
}

QString DozMsSqlQueryFactory::MakeSchemaFieldTypeString(DozFieldTypeId type) const
{
    switch (type) {
    case DozFieldTypeId::Bool:
    case DozFieldTypeId::SmallInteger:
        return QStringLiteral("smallint");
    case DozFieldTypeId::Integer:
        return QStringLiteral("int");
    case DozFieldTypeId::BigInteger:
        return QStringLiteral("bigint");
    case DozFieldTypeId::Float:
        return QStringLiteral("float");
    case DozFieldTypeId::Date:
        return QStringLiteral("date");
    case DozFieldTypeId::DateTime:
        return QStringLiteral("datetime");
    case DozFieldTypeId::Time:
        return QStringLiteral("time");
    case DozFieldTypeId::Uid:
        return QStringLiteral("char(36)");
    case DozFieldTypeId::UidList:
        return QStringLiteral("varchar(2048)");
    case DozFieldTypeId::Char:
        return QStringLiteral("char");
    case DozFieldTypeId::VarChar:
        return QStringLiteral("varchar");
    case DozFieldTypeId::Memo:
        return QStringLiteral("nvarchar(max)");
    case DozFieldTypeId::Blob:
        return QStringLiteral("varbinary(max)");
    case DozFieldTypeId::Invalid:
        break;
    }
    return QString();
}

QString DozMsSqlQueryFactory::MakeRandomTempTableName() const
{
    const quint64 value = randomGenerator()->generate() & 0xFFFFFFFFu;
    return QStringLiteral("##TT") + QString::number((value * 1048576u) >> 32);
}

QString DozMsSqlQueryFactory::MakeUidTempTableCreationQueryString(const QString &table, const QString &field) const
{
    return MakeSingleFieldTempTableCreationQueryString(table, field, DozFieldTypeId::Uid, -1);
}

QString DozMsSqlQueryFactory::MakeSingleFieldTempTableCreationQueryString(const QString &table, const QString &field,
                                                                          DozFieldTypeId type, int size) const
{
    QString typeText = MakeSchemaFieldTypeString(type);
    if (size != -1)
        typeText += QStringLiteral("(%1)").arg(size);
    return QStringLiteral("create table %1 ( %2 %3, primary key(%2))").arg(table, field, typeText);
}
