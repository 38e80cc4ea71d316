#include "dozkeytemptable.h"

#include "dozdatabaseconnection.h"
#include "dozdriverqueryfactory.h"
#include "dozfirebirdqueryfactory.h"
#include "dozmessagelogger.h"

#include <QHash>
#include <QMutex>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>

namespace {

const QString kRunColumn = QStringLiteral("RUN_KEY");
const QString kKeyColumn = QStringLiteral("KEY_VALUE");

struct SharedRun
{
    QString table;
    qint64 runKey;
};

// The runs of the shared Firebird tables, by the name that callers hand to the fill functions.
class SharedRuns
{
public:
    static SharedRuns &instance()
    {
        static SharedRuns runs;
        return runs;
    }
    void insert(const QString &name, const SharedRun &run)
    {
        QMutexLocker locker(&m_mutex);
        m_runs.insert(name, run);
    }
    void remove(const QString &name)
    {
        QMutexLocker locker(&m_mutex);
        m_runs.remove(name);
    }
    bool find(const QString &name, SharedRun &run) const
    {
        QMutexLocker locker(&m_mutex);
        const auto it = m_runs.constFind(name);
        if (it == m_runs.cend())
            return false;
        run = it.value();
        return true;
    }

private:
    mutable QMutex m_mutex; // guards m_runs: key tables may live on connections of several threads
    QHash<QString, SharedRun> m_runs;
};

// Text keys up to this length share one table, so that it can be made before any transaction needs it.
const int kSharedTextSize = 255;

bool isText(DozFieldTypeId type)
{
    return type == DozFieldTypeId::Char || type == DozFieldTypeId::VarChar;
}

// The key types whose tables every writable database gets when it is opened.
const DozFieldTypeId kPreparedTypes[] = {DozFieldTypeId::Bool,    DozFieldTypeId::SmallInteger, DozFieldTypeId::Integer,
                                         DozFieldTypeId::BigInteger, DozFieldTypeId::Float,    DozFieldTypeId::Date,
                                         DozFieldTypeId::DateTime, DozFieldTypeId::Time,       DozFieldTypeId::Uid,
                                         DozFieldTypeId::VarChar};

// Text keys of any declared length up to the shared one compare alike in the shared table; longer
// ones keep a table of their length.
void sharedKeyType(DozFieldTypeId &type, int &size)
{
    if (isText(type) && size <= kSharedTextSize) {
        type = DozFieldTypeId::VarChar;
        size = kSharedTextSize;
    } else if (!isText(type)) {
        size = -1;
    }
}

QString sharedTableName(DozFieldTypeId type, int size)
{
    QString name = QStringLiteral("NOLU_KEYS_") + QString::number(int(type));
    if (size != -1)
        name += QLatin1Char('_') + QString::number(size);
    return name;
}

bool sharedTableExists(QSqlDatabase &database, const QString &table)
{
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.prepare(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = ?")))
        return false;
    query.addBindValue(table);
    return query.exec() && query.next() && query.value(0).toInt() > 0;
}

// Made in an autonomous transaction, so that the definition is committed and usable at once even
// inside the caller's open transaction.
bool createSharedTable(QSqlDatabase &database, DozDriverQueryFactory &dialect, const QString &table,
                       DozFieldTypeId type, int size)
{
    if (sharedTableExists(database, table))
        return true;
    QString typeText = dialect.MakeSchemaFieldTypeString(type);
    if (size != -1)
        typeText += QStringLiteral("(%1)").arg(size);
    const QString create = QStringLiteral("create global temporary table %1 ( %2 BIGINT NOT NULL, %3 %4 NOT NULL, "
                                          "primary key(%2, %3)) on commit preserve rows")
                               .arg(table, kRunColumn, kKeyColumn, typeText);
    QSqlQuery query(database);
    const bool created = query.exec(
        QStringLiteral("EXECUTE BLOCK AS BEGIN IN AUTONOMOUS TRANSACTION DO EXECUTE STATEMENT ")
        + Ruv::EncloseInQuotes(create) + QStringLiteral("; END"));
    // Another connection may have made it in the meantime.
    if (!created && !sharedTableExists(database, table)) {
        DozAddSqlError(Ruv::MakeSqlErrorText(query.lastError(), create));
        return false;
    }
    // A transaction that was open before the table existed cannot see it; the key table is then
    // unusable until that transaction ends, and says so now rather than at the first fill.
    QSqlQuery probe(database);
    if (!probe.prepare(QStringLiteral("SELECT %1 FROM %2").arg(kKeyColumn, table))) {
        DozAddSqlError(Ruv::MakeSqlErrorText(probe.lastError(), probe.lastQuery()));
        return false;
    }
    return true;
}

bool runInsert(DozDatabaseConnection &connection, DozDriverQueryFactory *dialect, const QString &table,
               const QStringList &fields, const QList<QList<QVariant>> &rows)
{
    if (!dialect)
        return false;
    if (rows.isEmpty())
        return true;
    // Without a transaction of the caller's, the rows go in one of their own: otherwise the Qt
    // Firebird driver commits every row by itself, a thousand times slower.
    QSqlDatabase &database = connection.Database();
    const bool ownTransaction = database.transaction();
    bool batch = false;
    std::unique_ptr<QSqlQuery> query = dialect->MakeInsertMultipleQuery(database, table, fields, rows, batch);
    bool executed = false;
    if (query) {
        executed = batch ? query->execBatch(QSqlQuery::ValuesAsRows) : query->exec();
        if (!executed)
            DozAddSqlError(Ruv::MakeSqlErrorText(*query));
        query.reset();
    }
    if (ownTransaction) {
        if (executed)
            executed = database.commit();
        else
            database.rollback();
    }
    return executed;
}

bool fill(DozDatabaseConnection &connection, DozDriverQueryFactory *dialect, const QString &table,
          const QString &field, const QList<QVariant> &keys)
{
    SharedRun run;
    const bool shared = SharedRuns::instance().find(table, run);
    QList<QList<QVariant>> rows;
    rows.reserve(keys.size());
    for (const QVariant &key : keys) {
        if (shared)
            rows << QList<QVariant>{run.runKey, key};
        else
            rows << QList<QVariant>{key};
    }
    if (shared)
        return runInsert(connection, dialect, run.table, {kRunColumn, kKeyColumn}, rows);
    return runInsert(connection, dialect, table, {field}, rows);
}

} // namespace

DozKeyTempTable::DozKeyTempTable(QSqlDatabase &database, DozDriverQueryFactory &dialect, const QString &field,
                                 DozFieldTypeId type, int size)
    : m_database(database)
    , m_dialect(dialect)
    , m_fieldName(field)
    , m_fieldType(type)
    , m_fieldSize(size)
{
    if (dynamic_cast<DozFirebirdQueryFactory *>(&m_dialect)) {
        m_valid = createSharedRun();
        return;
    }
    m_tableName = m_dialect.MakeRandomTempTableName();
    m_valid = CreateKeyTempTable(m_database, m_dialect, m_tableName, m_fieldName, m_fieldType, m_fieldSize);
}

DozKeyTempTable::~DozKeyTempTable()
{
    if (!m_valid)
        return;
    QSqlQuery query(m_database);
    if (!m_sharedTable.isEmpty()) {
        SharedRuns::instance().remove(m_tableName);
        const QString statement = QStringLiteral("DELETE FROM %1 WHERE %2 = %3")
                                      .arg(m_sharedTable, kRunColumn, QString::number(m_runKey));
        if (!query.exec(statement))
            DozAddSqlError(Ruv::MakeSqlErrorText(query));
        return;
    }
    if (!query.exec(Ruv::MakeDropTableString(m_tableName)))
        DozAddSqlError(Ruv::MakeSqlErrorText(query));
}

bool DozKeyTempTable::createSharedRun()
{
    DozFieldTypeId type = m_fieldType;
    int size = m_fieldSize;
    sharedKeyType(type, size);
    m_sharedTable = sharedTableName(type, size);
    m_runKey = qint64(QRandomGenerator::global()->generate64() & Q_UINT64_C(0x7FFFFFFFFFFFFFFF));
    m_tableName = QStringLiteral("(SELECT %1 AS %2 FROM %3 WHERE %4 = %5)")
                      .arg(kKeyColumn, m_fieldName, m_sharedTable, kRunColumn, QString::number(m_runKey));
    if (!createSharedTable(m_database, m_dialect, m_sharedTable, type, size)) {
        m_sharedTable.clear();
        return false;
    }
    SharedRuns::instance().insert(m_tableName, SharedRun{m_sharedTable, m_runKey});
    return true;
}

bool PrepareKeyTempTables(QSqlDatabase &database, DozDriverQueryFactory &dialect)
{
    if (!dynamic_cast<DozFirebirdQueryFactory *>(&dialect))
        return true;
    QStringList present;
    {
        QSqlQuery query(database);
        query.setForwardOnly(true);
        if (query.exec(QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS "
                                      "WHERE RDB$RELATION_NAME STARTING WITH 'NOLU_KEYS_'"))) {
            while (query.next())
                present << query.value(0).toString();
        }
    }
    QStringList missing;
    QList<QPair<DozFieldTypeId, int>> missingTypes;
    for (DozFieldTypeId type : kPreparedTypes) {
        int size = -1;
        sharedKeyType(type, size);
        const QString table = sharedTableName(type, size);
        if (!present.contains(table)) {
            missing << table;
            missingTypes << qMakePair(type, size);
        }
    }
    if (missing.isEmpty())
        return true;
    // The definitions are made on an attachment of their own, which leaves the caller's connection
    // exactly as it was opened: no statement, transaction or metadata of its session is touched.
    const QString name = QStringLiteral("nolu-keytables-") + QString::number(QRandomGenerator::global()->generate64());
    bool prepared = true;
    {
        QSqlDatabase own = QSqlDatabase::cloneDatabase(database, name);
        if (!own.open()) {
            DozAddSqlError(Ruv::MakeSqlErrorText(own.lastError(), QStringLiteral("attach")));
            prepared = false;
        } else {
            bool readOnly = false;
            {
                QSqlQuery query(own);
                query.setForwardOnly(true);
                readOnly = query.exec(QStringLiteral("SELECT MON$READ_ONLY FROM MON$DATABASE")) && query.next()
                           && query.value(0).toInt() != 0;
            }
            for (int i = 0; !readOnly && i < missing.size(); ++i)
                prepared = createSharedTable(own, dialect, missing.at(i), missingTypes.at(i).first,
                                             missingTypes.at(i).second)
                           && prepared;
            own.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return prepared;
}

bool CreateKeyTempTable(QSqlDatabase &database, DozDriverQueryFactory &dialect, const QString &table,
                        const QString &field, DozFieldTypeId type, int size)
{
    QSqlQuery query(database);
    if (query.exec(dialect.MakeSingleFieldTempTableCreationQueryString(table, field, type, size)))
        return true;
    DozAddSqlError(Ruv::MakeSqlErrorText(query));
    return false;
}

bool CreateUidTempTable(QSqlDatabase &database, DozDriverQueryFactory &dialect, const QString &table,
                        const QString &field)
{
    return CreateKeyTempTable(database, dialect, table, field, DozFieldTypeId::Uid, -1);
}

bool FillTemporaryTableWithKeys(DozDatabaseConnection &connection, DozDriverQueryFactory *dialect,
                                const QString &table, const QString &field, const QList<QVariant> &keys)
{
    return fill(connection, dialect, table, field, keys);
}

bool FillTemporaryTableWithUids(DozDatabaseConnection &connection, DozDriverQueryFactory *dialect,
                                const QString &table, const QString &field, const QList<QUuid> &uids)
{
    QList<QVariant> keys;
    keys.reserve(uids.size());
    for (const QUuid &uid : uids)
        keys << Ruv::UidToSqlText(uid);
    return fill(connection, dialect, table, field, keys);
}
