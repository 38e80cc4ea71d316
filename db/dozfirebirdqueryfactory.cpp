#include "dozfirebirdqueryfactory.h"

#include "dozfirebirdadmin.h"
#include "dozrecordfunctions.h"

#include <QRandomGenerator64>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>

namespace {

const int kMaxUidsInClause = 64;

QString literalOf(const QSqlDriver &driver, const QString &field, const QVariant &value)
{
    // Identifiers are written the way they are stored, never in QUuid's braced lower-case form.
    const QVariant stored = Ruv::SqlBindValue(value);
    QSqlField sqlField(field, stored.type());
    sqlField.setValue(stored);
    return driver.formatValue(sqlField, false);
}

} // namespace

namespace Firebird {

QString MakeValueRowString(const QSqlDriver &driver, const QStringList &fields, const QList<QVariant> &values)
{
    QStringList literals;
    literals.reserve(fields.size());
    for (int i = 0; i < fields.size(); ++i)
        literals << literalOf(driver, fields.at(i), values.value(i));
    return QStringLiteral(" (") + literals.join(QStringLiteral(", ")) + QStringLiteral(" )");
}

} // namespace Firebird

QString DozFirebirdQueryFactory::MakeTableName(const QString &table) const
{
    return Ruv::EncloseInDblQuotes(table);
}

QString DozFirebirdQueryFactory::MakeFieldNameList(const QStringList &fields) const
{
    if (fields.isEmpty())
        return QStringLiteral("\"\"");
    QStringList quoted;
    quoted.reserve(fields.size());
    for (const QString &field : fields)
        quoted << Ruv::EncloseInDblQuotes(field);
    return quoted.join(QStringLiteral(", "));
}

QString DozFirebirdQueryFactory::MakeLimitRecordString(int count) const
{
    return QStringLiteral(" FIRST ") + QString::number(count) + QLatin1Char(' ');
}

QString DozFirebirdQueryFactory::MakePlaceholderInsertQueryString(const QString &table,
                                                                  const QStringList &fields) const
{
    return QStringLiteral("INSERT INTO ") + QLatin1Char(' ') + Ruv::EncloseInDblQuotes(table) + QLatin1Char(' ')
        + Ruv::MakeFieldListValuePositionalPlaceholderString(fields);
}

QString DozFirebirdQueryFactory::MakeInsertMultipleQueryString(const QSqlDriver &driver, const QString &table,
                                                               const QStringList &fields,
                                                               const QList<QList<QVariant>> &rows) const
{
    const QStringList statements
        = MakeInsertMultipleStatements(this, table, fields, makeValueRows(driver, fields, rows), 1);
    QString block = QStringLiteral("EXECUTE BLOCK AS\n") + QStringLiteral("BEGIN\n");
    block += statements.join(QLatin1Char('\n'));
    return block + QStringLiteral("END\n");
}

QString DozFirebirdQueryFactory::MakeValueRowString(const QSqlDriver &driver, const QStringList &fields,
                                                    const QList<QVariant> &values) const
{
    return Firebird::MakeValueRowString(driver, fields, values);
}

QString DozFirebirdQueryFactory::MakeGetServerTimeStampQuery() const
{
    return QStringLiteral("SELECT CURRENT_TIMESTAMP FROM rdb$database");
}

QString DozFirebirdQueryFactory::MakeIsDistinctFromString(const QSqlDriver &driver, const QString &field,
                                                          const QVariant &value) const
{
    return field + QStringLiteral(" IS DISTINCT FROM ") + literalOf(driver, field, value);
}

std::unique_ptr<QSqlQuery> DozFirebirdQueryFactory::MakeInsertQuery(QSqlDatabase &database, const QString &table,
                                                                    const QMap<QString, QVariant> &values)
{
    return MakeInsertOrUpdateQuery(database, table, values, QStringList(), Insert);
}

std::unique_ptr<QSqlQuery> DozFirebirdQueryFactory::MakeInsertOrUpdateQuery(QSqlDatabase &database,
                                                                            const QString &table,
                                                                            const QMap<QString, QVariant> &values,
                                                                            const QStringList &keyFields)
{
    return MakeInsertOrUpdateQuery(database, table, values, keyFields, UpdateOrInsert);
}

std::unique_ptr<QSqlQuery> DozFirebirdQueryFactory::MakeInsertOrUpdateQuery(QSqlDatabase &database,
                                                                            const QString &table,
                                                                            const QMap<QString, QVariant> &values,
                                                                            const QStringList &,
                                                                            DozInsertQueryTypeId type)
{
    auto query = std::make_unique<QSqlQuery>(database);
    if (values.isEmpty()) {
        SetLastError(QStringLiteral("DozFirebirdQueryFactory::MakeInsertOrUpdateQuery: Empty value list"));
        return query;
    }
    QString head;
    switch (type) {
    case Insert:
        head = QStringLiteral("INSERT INTO ");
        break;
    case Update:
        head = QStringLiteral("UPDATE ");
        break;
    case UpdateOrInsert:
        head = QStringLiteral("UPDATE OR INSERT INTO ");
        break;
    default:
        qWarning("DOZ - Query - Invalid query type id");
        break;
    }
    // Without a MATCHING clause the upsert matches rows by the table's primary key.
    const QString statement = head + QLatin1Char(' ') + Ruv::EncloseInDblQuotes(table) + QLatin1Char(' ')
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

std::unique_ptr<QSqlQuery> DozFirebirdQueryFactory::MakeInsertMultipleQuery(
    QSqlDatabase &database, const QString &table, const QMap<QString, QList<QVariant>> &columns, bool &batch)
{
    auto query = std::make_unique<QSqlQuery>(database);
    if (columns.isEmpty())
        return query;
    const QString statement = QStringLiteral("INSERT INTO ") + QLatin1Char(' ') + Ruv::EncloseInDblQuotes(table)
        + QLatin1Char(' ') + Ruv::MakeFieldListValuePositionalPlaceholderString(columns.keys());
    if (!query->prepare(statement)) {
        SetLastError(Ruv::MakeSqlErrorText(query->lastError(), statement));
        return query;
    }
    bindValuesToQuery(*query, columns);
    batch = true;
    return query;
}

bool DozFirebirdQueryFactory::ExecuteDropAllViewsQuery(QSqlDatabase &database, QStringList &errors)
{
    QStringList views;
    const QPair<bool, QString> listed = FB_GetAllViewNamesForDatabase(database, views);
    if (!listed.first) {
        errors << listed.second;
        return true;
    }
    bool allDropped = true;
    for (const QString &view : qAsConst(views)) {
        QString error;
        if (!ExecuteDropViewQuery(database, view, error)) {
            errors << error;
            allDropped = false;
        }
    }
    return allDropped;
}

bool DozFirebirdQueryFactory::CanInsertMultiple() const
{
    return false;
}

bool DozFirebirdQueryFactory::NeedsNamedSubQueries() const
{
    return false;
}

bool DozFirebirdQueryFactory::UseSelectUidInClause(int count) const
{
    return count <= kMaxUidsInClause;
}

QString DozFirebirdQueryFactory::MakeSchemaFieldTypeString(DozFieldTypeId type) const
{
    switch (type) {
    case DozFieldTypeId::Uid:
        return QStringLiteral("CHAR(36) CHARACTER SET NONE");
    case DozFieldTypeId::UidList:
        return QStringLiteral("VARCHAR(2048) CHARACTER SET NONE");
    case DozFieldTypeId::Memo:
        return QStringLiteral("BLOB SUB_TYPE TEXT");
    case DozFieldTypeId::Blob:
        return QStringLiteral("BLOB");
    default:
        return DozDriverQueryFactory::MakeSchemaFieldTypeString(type);
    }
}

QString DozFirebirdQueryFactory::MakeRandomTempTableName() const
{
    const quint64 value = randomGenerator()->generate() & 0xFFFFFFFFu;
    return QStringLiteral("TT") + QString::number((value * 1048576u) >> 32);
}

QString DozFirebirdQueryFactory::MakeUidTempTableCreationQueryString(const QString &table,
                                                                     const QString &field) const
{
    return MakeSingleFieldTempTableCreationQueryString(table, field, DozFieldTypeId::Uid, -1);
}

QString DozFirebirdQueryFactory::MakeSingleFieldTempTableCreationQueryString(const QString &table,
                                                                             const QString &field,
                                                                             DozFieldTypeId type, int size) const
{
    QString typeText = MakeSchemaFieldTypeString(type);
    if (size != -1)
        typeText += QStringLiteral("(%1)").arg(size);
    return QStringLiteral("create global temporary table %1 ( %2 %3, primary key(%2)) on commit preserve rows")
        .arg(table, field, typeText);
}
