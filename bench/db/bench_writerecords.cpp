// WriteRecords (records as maps, turned into columns) against the same rows given as columns to the
// multi-row insert builder, and as rows to the dialect's multi-row insert.
#include "benchdatabase.h"
#include "dozdatabaseconnection.h"
#include "dozinsertmultiplequerybuilder.h"

#include <QSharedPointer>

namespace {

void BM_WriteRecords(benchmark::State &state)
{
    const QList<QList<QVariant>> rows = MakeBenchRows(int(state.range(0)));
    QList<QMap<QString, QVariant>> records;
    records.reserve(rows.size());
    for (const QList<QVariant> &row : rows) {
        QMap<QString, QVariant> record;
        for (int i = 0; i < BenchRowFields().size(); ++i)
            record.insert(BenchRowFields().at(i), row.at(i));
        records << record;
    }
    // The builder shares the benchmark's connection without owning it.
    const QSharedPointer<DozDatabaseConnection> connection(&BenchConnection(), [](DozDatabaseConnection *) {});
    for (auto _ : state) {
        ClearBenchRows(state);
        QString error;
        if (!WriteRecords(std::make_unique<DozInsertMultipleQueryBuilder>(connection, "R"), records, &error))
            state.SkipWithError(qPrintable(error));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_InsertMultipleQueryBuilder(benchmark::State &state)
{
    const QList<QList<QVariant>> rows = MakeBenchRows(int(state.range(0)));
    QMap<QString, QList<QVariant>> columns;
    for (int f = 0; f < BenchRowFields().size(); ++f) {
        QList<QVariant> &column = columns[BenchRowFields().at(f)];
        for (const QList<QVariant> &row : rows)
            column << row.at(f);
    }
    const QSharedPointer<DozDatabaseConnection> connection(&BenchConnection(), [](DozDatabaseConnection *) {});
    for (auto _ : state) {
        ClearBenchRows(state);
        DozInsertMultipleQueryBuilder builder(connection, "R");
        for (auto it = columns.cbegin(); it != columns.cend(); ++it)
            builder.SetFieldValues(it.key(), it.value());
        if (!builder.ExecuteInsertQuery())
            state.SkipWithError(qPrintable(builder.LastError()));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ExecuteInsertMultipleRecordsQuery(benchmark::State &state)
{
    const QList<QList<QVariant>> rows = MakeBenchRows(int(state.range(0)));
    for (auto _ : state) {
        ClearBenchRows(state);
        QStringList errors;
        if (!ExecuteInsertMultipleRecordsQuery(BenchConnection(), "R", BenchRowFields(), rows, errors))
            state.SkipWithError(qPrintable(errors.join('\n')));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_WriteRecords)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(BM_InsertMultipleQueryBuilder)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(BM_ExecuteInsertMultipleRecordsQuery)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
