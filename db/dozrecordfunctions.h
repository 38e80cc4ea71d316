#pragma once

#include "nolu_db_global.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QVariant>

class DozDatabaseConnection;
class QSqlDatabase;
class QSqlQuery;
class QSqlRecord;

// Reading rows without a model and small maintenance statements. Statements are logged as SQL
// monitor messages before they run; failures go to the SQL error log. No transaction is opened.

// Fills the record from the row with the identifier. False when the statement fails; a missing row
// leaves the record as it was and still returns true.
NOLU_DB_EXPORT bool ReadRecord(DozDatabaseConnection &connection, const QString &table, const QString &uidField,
                               const QUuid &uid, const QStringList &fields, QMap<QString, QVariant> &record);
NOLU_DB_EXPORT bool ReadRecords(DozDatabaseConnection &connection, const QString &table, const QString &where,
                                QList<QList<QVariant>> &rows, QStringList &fieldNames);
NOLU_DB_EXPORT bool ReadRecords(DozDatabaseConnection &connection, const QString &table, const QString &where,
                                const QStringList &fields, QList<QList<QVariant>> &rows);

NOLU_DB_EXPORT QMap<QString, QVariant> QueryToVariantMap(const QSqlQuery &query);
NOLU_DB_EXPORT void QueryToVariantMap(const QSqlQuery &query, QMap<QString, QVariant> &map);
NOLU_DB_EXPORT QMap<QString, QVariant> RecordToVariantMap(const QSqlRecord &record);
NOLU_DB_EXPORT void RecordToVariantMap(const QSqlRecord &record, QMap<QString, QVariant> &map);

namespace Ruv {

NOLU_DB_EXPORT QList<QVariant> VariantListFromVariantMap(const QStringList &keys,
                                                         const QMap<QString, QVariant> &values);
// Keys without a value (a shorter value list) are left out.
NOLU_DB_EXPORT QMap<QString, QVariant> VariantMapFromVariantList(const QStringList &keys,
                                                                 const QList<QVariant> &values);

} // namespace Ruv

NOLU_DB_EXPORT bool DeleteRecords(QSqlDatabase &database, const QString &table, const QString &where,
                                  bool deleteAll);
NOLU_DB_EXPORT bool ClearTable(QSqlDatabase &database, const QString &table);
NOLU_DB_EXPORT bool ExecuteDropViewQuery(QSqlDatabase &database, const QString &view, QString &error);
NOLU_DB_EXPORT bool ExecuteDeleteConstraintQuery(QSqlDatabase &database, const QString &table,
                                                 const QString &constraint, QString &error);
