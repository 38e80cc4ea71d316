#pragma once

#include "nolu_db_global.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QVariant>

class QSqlDatabase;
class QSqlError;
class QSqlQuery;

// Column types of the system's schema; the dialects map them to their own type names. Scoped, as
// names such as Bool and Date are taken elsewhere (Xlib defines Bool as a macro).
enum class DozFieldTypeId {
    Invalid = -1,
    Bool = 0,
    SmallInteger = 1,
    Integer = 2,
    BigInteger = 3,
    Float = 4,
    Date = 5,
    DateTime = 6,
    Time = 7,
    Uid = 8,
    UidList = 9,
    Char = 10,
    VarChar = 11,
    Memo = 12,
    Blob = 13
};

// Pieces of SQL text. Callers concatenate them without separators of their own, so every blank
// in the results is part of the interface.
namespace Ruv {

// A fixed type, so that any number a caller passes is a value the functions can refuse.
enum JoinTypeId : int { Inner = 0, Left = 1, Right = 2, Outer = 3 };

NOLU_DB_EXPORT extern const QString Q_CURRENT_TIME_STAMP;

// An identifier as stored and compared in SQL: 36 upper-case characters without braces; empty for null.
NOLU_DB_EXPORT QString UidToSqlText(const QUuid &uid);
// The value as it is bound: identifiers become their SQL text, everything else stays as it is.
NOLU_DB_EXPORT QVariant SqlBindValue(const QVariant &value);

NOLU_DB_EXPORT QString EncloseInQuotes(const QString &text);
NOLU_DB_EXPORT QString EncloseInDblQuotes(const QString &text);
NOLU_DB_EXPORT QString MakeFullFieldName(const QString &table, const QString &field);
NOLU_DB_EXPORT QString MakeFieldNameListString(const QStringList &fields);
NOLU_DB_EXPORT QString MakeFieldNameListString(const QString &table, const QStringList &fields);
NOLU_DB_EXPORT QString MakeNamedFieldPlaceholder(const QString &field);
NOLU_DB_EXPORT bool IsNamedFieldPlaceHolder(const QString &text);
NOLU_DB_EXPORT QString MakeNamedFieldPlaceholderString(const QStringList &fields);
NOLU_DB_EXPORT QString MakeFieldListValueNamedPlaceholderString(const QStringList &fields);
NOLU_DB_EXPORT QString MakeFieldListValuePositionalPlaceholderString(const QStringList &fields);
NOLU_DB_EXPORT QString MakeSetValuesNamedPlaceholderString(const QMap<QString, QVariant> &values);
NOLU_DB_EXPORT QString MakeInsertStatement();

// True when the trimmed condition begins with the keyword WHERE in any letter case.
NOLU_DB_EXPORT bool StartsWithWhereKeyword(const QString &condition);
NOLU_DB_EXPORT QString MakeWhereFilterString(const QString &condition);
NOLU_DB_EXPORT QString MakeWhereFilterStringForUid(const QString &field, const QUuid &uid, bool withWhere);
NOLU_DB_EXPORT QString MakeWhereFilterInListString(const QString &field, const QList<QUuid> &uids, bool withWhere);
NOLU_DB_EXPORT QString MakeWhereFilterNamedPlaceholderString(const QMap<QString, QVariant> &values);
NOLU_DB_EXPORT QString MakeWhereFilterNamedPlaceholderString(const QMap<QString, QVariant> &values,
                                                             const QStringList &keyFields);
NOLU_DB_EXPORT QString &AppendAndWhereCondition(QString &where, const QString &condition);
NOLU_DB_EXPORT QString &AppendOrWhereCondition(QString &where, const QString &condition);
NOLU_DB_EXPORT QString MakeIncludeIsNullWhereCondition(const QString &field);

// The longest IN list the forms with a field write; longer lists are split into OR-joined lists.
constexpr int kMaxInListItems = 1500;

NOLU_DB_EXPORT QString MakeSqlInListString(const QList<QString> &strings);
NOLU_DB_EXPORT QString MakeSqlInSetString(const QSet<QUuid> &uids);
NOLU_DB_EXPORT QString MakeSqlInListString(const QList<QUuid> &uids);
NOLU_DB_EXPORT QString MakeSqlInListString(const QString &field, const QList<QString> &strings);
NOLU_DB_EXPORT QString MakeSqlInListString(const QString &field, const QList<QUuid> &uids);
NOLU_DB_EXPORT QString MakeSqlInSetString(const QString &field, const QSet<QUuid> &uids);
NOLU_DB_EXPORT QString MakeSqlInSelectFromString(const QString &table, const QString &field);

NOLU_DB_EXPORT QString MakeSelectQueryString(const QString &table, const QString &fields, const QString &extra,
                                             const QString &where);
NOLU_DB_EXPORT QString MakeSelectQueryString(const QString &table, const QString &fields, const QString &where);
NOLU_DB_EXPORT QString MakeSelectQueryString(const QString &table, const QStringList &fields, const QString &where);
NOLU_DB_EXPORT QString MakeSelectWithJoinQueryString(const QString &firstTable, const QString &secondTable,
                                                     const QString &firstField, const QString &secondField,
                                                     JoinTypeId joinType);
NOLU_DB_EXPORT QString MakeDeleteQueryString(const QString &table, QString where, bool deleteAll);
NOLU_DB_EXPORT QString MakeDeleteQueryString(const QString &table, const QString &field, const QUuid &uid);
NOLU_DB_EXPORT QString MakeDropTableString(const QString &table);

NOLU_DB_EXPORT QString MakeSqlErrorText(const QSqlError &error, const QString &statement);
NOLU_DB_EXPORT QString MakeSqlErrorText(const QSqlDatabase &database);
NOLU_DB_EXPORT QString MakeSqlErrorText(const QSqlQuery &query);
NOLU_DB_EXPORT QString GetLastExecutedQuery(const QSqlQuery &query);

} // namespace Ruv

NOLU_DB_EXPORT QString MakeDropViewQueryString(const QString &view);
NOLU_DB_EXPORT QString MakeAlterTableDropConstraintQueryString(const QString &table, const QString &constraint);
NOLU_DB_EXPORT QString MakeCreateViewStatement(const QString &view, const QString &table, const QStringList &fields,
                                               const QString &where);

NOLU_DB_EXPORT QString FieldTypeToString(DozFieldTypeId type);
NOLU_DB_EXPORT DozFieldTypeId VariantTypeToDozFieldType(QVariant::Type type);
