// Selecting rows by many identifiers: through a key table against IN lists (split at 1500 values).
#include "benchdatabase.h"
#include "dozdatabaseconnection.h"
#include "dozkeytemptable.h"
#include "dozsqlhelpers.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace {

const int kTableRows = 200000;

// A table of identifiers, filled once per run; every benchmark picks its keys from it.
const QList<QUuid> &keyedTable()
{
    static QList<QUuid> uids;
    if (!uids.isEmpty())
        return uids;
    QSqlDatabase &database = BenchConnection().Database();
    QSqlQuery query(database);
    if (!query.exec("CREATE TABLE K (UID CHAR(36) CHARACTER SET NONE NOT NULL PRIMARY KEY, N INTEGER)"))
        qFatal("%s", qPrintable(query.lastError().text()));
    database.transaction();
    QSqlQuery insert(database);
    insert.prepare("INSERT INTO K (UID, N) VALUES (?, ?)");
    for (int i = 0; i < kTableRows; ++i) {
        uids << QUuid::createUuid();
        insert.bindValue(0, Ruv::UidToSqlText(uids.last()));
        insert.bindValue(1, i);
        insert.exec();
    }
    insert.clear();
    database.commit();
    return uids;
}

int countRows(benchmark::State &state, const QString &statement)
{
    QSqlQuery query(BenchConnection().Database());
    if (!query.exec(statement) || !query.next()) {
        state.SkipWithError(qPrintable(query.lastError().text()));
        return -1;
    }
    return query.value(0).toInt();
}

void BM_KeyTable(benchmark::State &state)
{
    const QList<QUuid> keys = keyedTable().mid(0, int(state.range(0)));
    DozDatabaseConnection &connection = BenchConnection();
    for (auto _ : state) {
        DozKeyTempTable table(connection.Database(), *connection.QueryFactory(), "UID", DozFieldTypeId::Uid, -1);
        if (!FillTemporaryTableWithUids(connection, connection.QueryFactory(), table.TableName(), "UID", keys))
            state.SkipWithError("fill failed");
        const int found = countRows(state, "SELECT COUNT(*) FROM K WHERE " + Ruv::MakeSqlInSelectFromString(table.TableName(), "UID"));
        if (found != keys.size())
            state.SkipWithError("wrong count");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_InList(benchmark::State &state)
{
    const QList<QUuid> keys = keyedTable().mid(0, int(state.range(0)));
    for (auto _ : state) {
        const int found = countRows(state, "SELECT COUNT(*) FROM K" + Ruv::MakeWhereFilterInListString("UID", keys, true));
        if (found != keys.size())
            state.SkipWithError("wrong count");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_KeyTable)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_InList)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
