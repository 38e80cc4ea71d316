#pragma once

#include "dozsqlhelpers.h"
#include "nolu_db_global.h"

#include <QList>
#include <QString>
#include <QUuid>
#include <QVariant>

class DozDatabaseConnection;
class DozDriverQueryFactory;
class QSqlDatabase;

// A one-column set of keys in the database that statements can select from instead of a long IN
// list, for as long as the object lives. TableName is what statements name in FROM or JOIN.
//
// Firebird spends a relation id for good on every CREATE TABLE (about 32,000 in all), so there the
// keys live in one global temporary table per key type, made once per database, and each object
// owns the rows of a run key of its own: TableName is then a derived table over those rows (text keys
// up to 255 characters share one such table whatever their declared length). Other
// engines get a table of their own per object, as their dialect words it.
class NOLU_DB_EXPORT DozKeyTempTable
{
public:
    DozKeyTempTable(QSqlDatabase &database, DozDriverQueryFactory &dialect, const QString &field,
                    DozFieldTypeId type, int size);
    ~DozKeyTempTable();
    DozKeyTempTable(const DozKeyTempTable &) = delete;
    DozKeyTempTable &operator=(const DozKeyTempTable &) = delete;

    bool IsValid() const { return m_valid; }
    QString TableName() const { return m_tableName; }

private:
    bool createSharedRun();

    QSqlDatabase &m_database;
    DozDriverQueryFactory &m_dialect;
    QString m_fieldName;
    DozFieldTypeId m_fieldType;
    int m_fieldSize;
    QString m_tableName;
    bool m_valid = false;
    QString m_sharedTable;
    qint64 m_runKey = 0;
};

// Makes the shared key tables of the usual key types in a writable Firebird database, so that a
// transaction opened later always finds them (one opened before a table existed cannot see it).
// Connections call it when they open; other engines need nothing.
NOLU_DB_EXPORT bool PrepareKeyTempTables(QSqlDatabase &database, DozDriverQueryFactory &dialect);
NOLU_DB_EXPORT bool CreateKeyTempTable(QSqlDatabase &database, DozDriverQueryFactory &dialect, const QString &table,
                                       const QString &field, DozFieldTypeId type, int size);
NOLU_DB_EXPORT bool CreateUidTempTable(QSqlDatabase &database, DozDriverQueryFactory &dialect, const QString &table,
                                       const QString &field);
// One row per key. An empty list inserts nothing and succeeds.
NOLU_DB_EXPORT bool FillTemporaryTableWithKeys(DozDatabaseConnection &connection, DozDriverQueryFactory *dialect,
                                               const QString &table, const QString &field,
                                               const QList<QVariant> &keys);
NOLU_DB_EXPORT bool FillTemporaryTableWithUids(DozDatabaseConnection &connection, DozDriverQueryFactory *dialect,
                                               const QString &table, const QString &field,
                                               const QList<QUuid> &uids);
