#include "dozsqlhelpers.h"

#include "dozstringutility.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

namespace Ruv {

const QString Q_CURRENT_TIME_STAMP = QStringLiteral("CURRENT_TIMESTAMP");

namespace {

const QString kWhere = QStringLiteral(" WHERE ");

QString makeInListBody(const QStringList &items)
{
    return QStringLiteral(" IN (") + items.join(QLatin1Char(',')) + QLatin1Char(')');
}

// Firebird refuses IN lists of more than 1500 values; a longer list becomes IN lists of at most that
// many, joined by OR inside parentheses.
QString makeFieldInList(const QString &fieldText, const QString &gap, const QStringList &items)
{
    if (items.size() <= kMaxInListItems)
        return fieldText + gap + makeInListBody(items);
    QStringList parts;
    for (int start = 0; start < items.size(); start += kMaxInListItems)
        parts << fieldText + gap + makeInListBody(items.mid(start, kMaxInListItems));
    return QLatin1Char('(') + parts.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

QStringList quotedUidItems(const QSet<QUuid> &uids)
{
    QStringList items;
    items.reserve(uids.size());
    for (const QUuid &uid : uids)
        items << QLatin1Char('\'') + UidToSqlText(uid) + QLatin1Char('\'');
    return items;
}

QStringList literalItems(const QList<QString> &strings)
{
    QStringList items;
    items.reserve(strings.size());
    for (const QString &text : strings)
        items << EncloseInQuotes(text);
    return items;
}

QString &appendWhereCondition(QString &where, const QString &condition, const QString &joint)
{
    if (condition.isEmpty())
        return where;
    if (where.isEmpty())
        where = QLatin1Char('(') + condition + QLatin1Char(')');
    else
        where += joint + condition + QLatin1Char(')');
    return where;
}

QString namedPlaceholderCondition(const QString &key)
{
    return QLatin1Char(' ') + EncloseInDblQuotes(key) + QStringLiteral(" = ") + MakeNamedFieldPlaceholder(key);
}

} // namespace

QString UidToSqlText(const QUuid &uid)
{
    return UidToListString(uid);
}

QVariant SqlBindValue(const QVariant &value)
{
    if (value.userType() == QMetaType::QUuid)
        return UidToSqlText(value.toUuid());
    return value;
}

QString EncloseInQuotes(const QString &text)
{
    QString doubled = text;
    doubled.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + doubled + QLatin1Char('\'');
}

QString EncloseInDblQuotes(const QString &text)
{
    // An embedded quote is doubled so that a name can never end the quoted identifier early.
    QString doubled = text;
    doubled.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + doubled + QLatin1Char('"');
}

QString MakeFullFieldName(const QString &table, const QString &field)
{
    return table.isEmpty() ? field : table + QLatin1Char('.') + field;
}

QString MakeFieldNameListString(const QStringList &fields)
{
    return fields.join(QStringLiteral(", "));
}

QString MakeFieldNameListString(const QString &table, const QStringList &fields)
{
    QStringList names;
    names.reserve(fields.size());
    for (const QString &field : fields)
        names << MakeFullFieldName(table, field);
    return names.join(QStringLiteral(", "));
}

QString MakeNamedFieldPlaceholder(const QString &field)
{
    return QLatin1Char(':') + field;
}

bool IsNamedFieldPlaceHolder(const QString &text)
{
    return text.startsWith(QLatin1Char(':'));
}

QString MakeNamedFieldPlaceholderString(const QStringList &fields)
{
    QStringList placeholders;
    placeholders.reserve(fields.size());
    for (const QString &field : fields)
        placeholders << MakeNamedFieldPlaceholder(field);
    return placeholders.join(QStringLiteral(", "));
}

QString MakeFieldListValueNamedPlaceholderString(const QStringList &fields)
{
    return QLatin1Char('(') + fields.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (")
        + MakeNamedFieldPlaceholderString(fields) + QLatin1Char(')');
}

QString MakeFieldListValuePositionalPlaceholderString(const QStringList &fields)
{
    QStringList marks;
    marks.reserve(fields.size());
    for (int i = 0; i < fields.size(); ++i)
        marks << QStringLiteral("?");
    return QLatin1Char('(') + fields.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (")
        + marks.join(QStringLiteral(", ")) + QLatin1Char(')');
}

QString MakeSetValuesNamedPlaceholderString(const QMap<QString, QVariant> &values)
{
    QStringList parts;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        parts << EncloseInDblQuotes(it.key()) + QStringLiteral(" = ") + MakeNamedFieldPlaceholder(it.key());
    return parts.join(QStringLiteral(", "));
}

QString MakeInsertStatement()
{
    return QStringLiteral("INSERT INTO ");
}

bool StartsWithWhereKeyword(const QString &condition)
{
    static const QRegularExpression keyword(QStringLiteral("^\\s*WHERE(\\s|\\(|$)"),
                                            QRegularExpression::CaseInsensitiveOption);
    return keyword.match(condition).hasMatch();
}

QString MakeWhereFilterString(const QString &condition)
{
    if (condition.isEmpty())
        return QString();
    return StartsWithWhereKeyword(condition) ? condition : kWhere + condition;
}

QString MakeWhereFilterStringForUid(const QString &field, const QUuid &uid, bool withWhere)
{
    return (withWhere ? kWhere : QString()) + QLatin1Char('(') + field + QStringLiteral(" = ") + QLatin1Char('\'')
        + UidToSqlText(uid) + QLatin1Char('\'') + QLatin1Char(')');
}

QString MakeWhereFilterInListString(const QString &field, const QList<QUuid> &uids, bool withWhere)
{
    return (withWhere ? kWhere : QString())
        + makeFieldInList(field, QString(), quotedUidItems(QSet<QUuid>(uids.cbegin(), uids.cend())));
}

QString MakeWhereFilterNamedPlaceholderString(const QMap<QString, QVariant> &values)
{
    QString where;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (!it.value().isNull())
            AppendAndWhereCondition(where, namedPlaceholderCondition(it.key()));
    }
    return MakeWhereFilterString(where);
}

QString MakeWhereFilterNamedPlaceholderString(const QMap<QString, QVariant> &values, const QStringList &keyFields)
{
    QString where;
    for (const QString &key : keyFields) {
        const auto it = values.constFind(key);
        if (it != values.cend() && !it.value().isNull())
            AppendAndWhereCondition(where, namedPlaceholderCondition(key));
    }
    return MakeWhereFilterString(where);
}

QString &AppendAndWhereCondition(QString &where, const QString &condition)
{
    return appendWhereCondition(where, condition, QStringLiteral(" AND ("));
}

QString &AppendOrWhereCondition(QString &where, const QString &condition)
{
    return appendWhereCondition(where, condition, QStringLiteral(" OR ("));
}

QString MakeIncludeIsNullWhereCondition(const QString &field)
{
    return field + QStringLiteral(" IS NULL");
}

QString MakeSqlInListString(const QList<QString> &strings)
{
    return makeInListBody(literalItems(strings));
}

QString MakeSqlInSetString(const QSet<QUuid> &uids)
{
    return makeInListBody(quotedUidItems(uids));
}

QString MakeSqlInListString(const QList<QUuid> &uids)
{
    return MakeSqlInSetString(QSet<QUuid>(uids.cbegin(), uids.cend()));
}

QString MakeSqlInListString(const QString &field, const QList<QString> &strings)
{
    return makeFieldInList(EncloseInDblQuotes(field), QStringLiteral(" "), literalItems(strings));
}

QString MakeSqlInListString(const QString &field, const QList<QUuid> &uids)
{
    return MakeSqlInSetString(field, QSet<QUuid>(uids.cbegin(), uids.cend()));
}

QString MakeSqlInSetString(const QString &field, const QSet<QUuid> &uids)
{
    return makeFieldInList(EncloseInDblQuotes(field), QStringLiteral(" "), quotedUidItems(uids));
}

QString MakeSqlInSelectFromString(const QString &table, const QString &field)
{
    return EncloseInDblQuotes(field) + QStringLiteral(" IN (") + MakeSelectQueryString(table, field, QString(), QString())
        + QLatin1Char(')');
}

QString MakeSelectQueryString(const QString &table, const QString &fields, const QString &extra, const QString &where)
{
    QString statement = QStringLiteral("SELECT ") + fields + QStringLiteral(" FROM ") + table;
    if (!extra.isEmpty())
        statement += extra;
    if (!where.isEmpty()) {
        if (!StartsWithWhereKeyword(where))
            statement += kWhere;
        statement += QLatin1Char(' ') + where;
    }
    return statement;
}

QString MakeSelectQueryString(const QString &table, const QString &fields, const QString &where)
{
    return MakeSelectQueryString(table, fields, QString(), where);
}

QString MakeSelectQueryString(const QString &table, const QStringList &fields, const QString &where)
{
    return MakeSelectQueryString(table, fields.join(QStringLiteral(", ")), QString(), where);
}

QString MakeSelectWithJoinQueryString(const QString &firstTable, const QString &secondTable,
                                      const QString &firstField, const QString &secondField, JoinTypeId joinType)
{
    QString joinWord;
    switch (joinType) {
    case Inner:
        joinWord = QStringLiteral("INNER");
        break;
    case Left:
        joinWord = QStringLiteral("LEFT");
        break;
    case Right:
        joinWord = QStringLiteral("RIGHT");
        break;
    case Outer:
        joinWord = QStringLiteral("OUTER");
        break;
    }
    return QStringLiteral("SELECT ") + secondTable + QStringLiteral(".*") + QStringLiteral(" FROM ") + firstTable
        + QLatin1Char(' ') + joinWord + QStringLiteral(" JOIN ") + secondTable + QStringLiteral(" ON ")
        + QStringLiteral(" (") + firstTable + QLatin1Char('.') + firstField + QStringLiteral(" = ") + secondTable
        + QLatin1Char('.') + secondField + QLatin1Char(')');
}

QString MakeDeleteQueryString(const QString &table, QString where, bool deleteAll)
{
    if (where.isEmpty() && !deleteAll)
        return QString();
    return QStringLiteral("DELETE FROM ") + EncloseInDblQuotes(table) + MakeWhereFilterString(where);
}

QString MakeDeleteQueryString(const QString &table, const QString &field, const QUuid &uid)
{
    return MakeDeleteQueryString(table, MakeWhereFilterStringForUid(field, uid, true), false);
}

QString MakeDropTableString(const QString &table)
{
    return QStringLiteral("DROP TABLE %1").arg(table);
}

QString MakeSqlErrorText(const QSqlError &error, const QString &statement)
{
    if (!error.isValid())
        return QString();
    const QString text = error.databaseText() == error.driverText() ? error.databaseText() : error.text();
    QString result = QStringLiteral("QSqlError [%1]: %2 (%3)")
                         .arg(QString::number(int(error.type())), text, error.nativeErrorCode());
    if (error.type() == QSqlError::StatementError && !statement.isEmpty())
        result += QStringLiteral("\r\n {") + statement + QLatin1Char('}');
    return result;
}

QString MakeSqlErrorText(const QSqlDatabase &database)
{
    return MakeSqlErrorText(database.lastError(), QString());
}

QString MakeSqlErrorText(const QSqlQuery &query)
{
    return MakeSqlErrorText(query.lastError(), query.lastQuery());
}

QString GetLastExecutedQuery(const QSqlQuery &query)
{
    QString text = query.lastQuery();
    const QMap<QString, QVariant> bound = query.boundValues();
    // Longer names first, so that ":A" never eats the start of ":AB".
    for (auto it = bound.cend(); it != bound.cbegin();) {
        --it;
        text.replace(it.key(), it.value().toString());
    }
    return text;
}

} // namespace Ruv

QString MakeDropViewQueryString(const QString &view)
{
    return QStringLiteral("DROP VIEW ") + view;
}

QString MakeAlterTableDropConstraintQueryString(const QString &table, const QString &constraint)
{
    return QStringLiteral("ALTER TABLE ") + Ruv::EncloseInDblQuotes(table) + QStringLiteral(" DROP CONSTRAINT ")
        + Ruv::EncloseInDblQuotes(constraint);
}

QString MakeCreateViewStatement(const QString &view, const QString &table, const QStringList &fields,
                                const QString &where)
{
    QStringList qualified;
    qualified.reserve(fields.size());
    for (const QString &field : fields)
        qualified << Ruv::MakeFullFieldName(table, field);
    QString statement = QStringLiteral("CREATE VIEW ") + view + QStringLiteral("\n(\n")
        + fields.join(QStringLiteral(",\n")) + QStringLiteral("\n)\n") + QStringLiteral("AS\n")
        + QStringLiteral("SELECT\n") + qualified.join(QStringLiteral(",\n")) + QStringLiteral("\nFROM\n") + table;
    if (!where.isEmpty())
        statement += QLatin1Char('\n') + Ruv::MakeWhereFilterString(where) + QLatin1Char('\n');
    return statement + QLatin1Char(';');
}

QString FieldTypeToString(DozFieldTypeId type)
{
    const char *text = nullptr;
    switch (type) {
    case DozFieldTypeId::Invalid:
        return QString();
    case DozFieldTypeId::Bool:
        text = QT_TRANSLATE_NOOP("DozField", "Bool");
        break;
    case DozFieldTypeId::SmallInteger:
        text = QT_TRANSLATE_NOOP("DozField", "Small Integer");
        break;
    case DozFieldTypeId::Integer:
        text = QT_TRANSLATE_NOOP("DozField", "Integer");
        break;
    case DozFieldTypeId::BigInteger:
        text = QT_TRANSLATE_NOOP("DozField", "Big Integer");
        break;
    case DozFieldTypeId::Float:
        text = QT_TRANSLATE_NOOP("DozField", "Float");
        break;
    case DozFieldTypeId::Date:
        text = QT_TRANSLATE_NOOP("DozField", "Date");
        break;
    case DozFieldTypeId::DateTime:
        text = QT_TRANSLATE_NOOP("DozField", "Date Time");
        break;
    case DozFieldTypeId::Time:
        text = QT_TRANSLATE_NOOP("DozField", "Time");
        break;
    case DozFieldTypeId::Uid:
        text = QT_TRANSLATE_NOOP("DozField", "UID");
        break;
    case DozFieldTypeId::UidList:
        text = QT_TRANSLATE_NOOP("DozField", "UID List");
        break;
    case DozFieldTypeId::Char:
        text = QT_TRANSLATE_NOOP("DozField", "Char");
        break;
    case DozFieldTypeId::VarChar:
        text = QT_TRANSLATE_NOOP("DozField", "VarChar");
        break;
    case DozFieldTypeId::Memo:
        text = QT_TRANSLATE_NOOP("DozField", "Memo");
        break;
    case DozFieldTypeId::Blob:
        text = QT_TRANSLATE_NOOP("DozField", "Blob");
        break;
    }
    return text ? QCoreApplication::translate("DozField", text) : QString();
}

DozFieldTypeId VariantTypeToDozFieldType(QVariant::Type type)
{
    switch (type) {
    case QVariant::Bool:
        return DozFieldTypeId::Bool;
    case QVariant::Int:
    case QVariant::UInt:
        return DozFieldTypeId::Integer;
    case QVariant::LongLong:
    case QVariant::ULongLong:
        return DozFieldTypeId::BigInteger;
    case QVariant::Double:
        return DozFieldTypeId::Float;
    case QVariant::Char:
    case QVariant::String:
    case QVariant::Url:
        return DozFieldTypeId::VarChar;
    case QVariant::ByteArray:
    case QVariant::BitArray:
        return DozFieldTypeId::Blob;
    case QVariant::Date:
        return DozFieldTypeId::Date;
    case QVariant::Time:
        return DozFieldTypeId::Time;
    case QVariant::DateTime:
        return DozFieldTypeId::DateTime;
    case QVariant::Uuid:
        return DozFieldTypeId::Uid;
    default:
        return DozFieldTypeId::Invalid;
    }
}
