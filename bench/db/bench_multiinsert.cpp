// Rows per second of the dialect's multi-row inserts on embedded Firebird, beside the floor: the same
// rows through one prepared statement, executed row by row in one transaction.
#include "benchdatabase.h"
#include "dozdatabaseconnection.h"
#include "dozdriverqueryfactory.h"
#include "dozsqlhelpers.h"

#include <QSqlError>
#include <QSqlQuery>
namespace {

void BM_PreparedStatementFloor(benchmark::State &state)
{
    const QList<QList<QVariant>> rows = MakeBenchRows(int(state.range(0)));
    QSqlDatabase &database = BenchConnection().Database();
    for (auto _ : state) {
        ClearBenchRows(state);
        database.transaction();
        QSqlQuery query(database);
        query.prepare("INSERT INTO R (UID, NAME, CODE, N, AMOUNT, CREATED, FLAG, NOTE) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
        for (const QList<QVariant> &row : rows) {
            for (int i = 0; i < row.size(); ++i)
                query.bindValue(i, Ruv::SqlBindValue(row.at(i)));
            if (!query.exec()) {
                state.SkipWithError(qPrintable(query.lastError().text()));
                break;
            }
        }
        query.clear();
        database.commit();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ExecuteInsertMultipleQuery(benchmark::State &state)
{
    const QList<QList<QVariant>> rows = MakeBenchRows(int(state.range(0)));
    QMap<QString, QList<QVariant>> columns;
    for (int f = 0; f < BenchRowFields().size(); ++f) {
        QList<QVariant> &column = columns[BenchRowFields().at(f)];
        for (const QList<QVariant> &row : rows)
            column << row.at(f);
    }
    DozDatabaseConnection &connection = BenchConnection();
    DozDriverQueryFactory *factory = connection.QueryFactory();
    for (auto _ : state) {
        ClearBenchRows(state);
        QSqlError error;
        if (!factory->ExecuteInsertMultipleQuery(connection.Database(), "R", columns, error))
            state.SkipWithError(qPrintable(error.text()));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The literal text of EXECUTE BLOCK is bounded by the engine's statement size (64 KB), so the rows
// go in blocks of a size that fits.
void BM_ExecuteBlockText(benchmark::State &state)
{
    const int perBlock = 150;
    const QList<QList<QVariant>> rows = MakeBenchRows(int(state.range(0)));
    DozDatabaseConnection &connection = BenchConnection();
    DozDriverQueryFactory *factory = connection.QueryFactory();
    QSqlDatabase &database = connection.Database();
    for (auto _ : state) {
        ClearBenchRows(state);
        database.transaction();
        for (int start = 0; start < rows.size(); start += perBlock) {
            const QString block
                = factory->MakeInsertMultipleQueryString(*database.driver(), "R", BenchRowFields(), rows.mid(start, perBlock));
            QSqlQuery query(database);
            if (!query.exec(block)) {
                state.SkipWithError(qPrintable(query.lastError().text()));
                break;
            }
        }
        database.commit();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_PreparedStatementFloor)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(BM_ExecuteInsertMultipleQuery)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(BM_ExecuteBlockText)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
