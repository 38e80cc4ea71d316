// Rows per second of the dialect's multi-row inserts on embedded Firebird, beside the floor: the same
// rows through one prepared statement, executed row by row in one transaction.
#include "dozdatabaseconnection.h"
#include "dozdatabasedrivermanager.h"
#include "dozfirebirdadmin.h"
#include "dozfirebirdqueryfactory.h"
#include "fbengine.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const QStringList kFields{"UID", "NAME", "CODE", "N", "AMOUNT", "CREATED", "FLAG", "NOTE"};

struct Database
{
    QTemporaryDir folder;
    std::unique_ptr<DozDatabaseConnection> connection;

    static Database &instance()
    {
        static Database database;
        return database;
    }

private:
    Database()
    {
        const QString path = folder.filePath("bench.fdb");
        QString error;
        if (!FB_CreateNewDatabaseFile(path, error))
            qFatal("%s", qPrintable(error));
        connection = std::make_unique<DozDatabaseConnection>(
            DozDatabaseDriverManager::Instance()->ConnectionParametersFromFilePath(path));
        if (!connection->OpenDatabase(true))
            qFatal("%s", qPrintable(connection->LastError()));
        QSqlQuery query(connection->Database());
        if (!query.exec("CREATE TABLE R (UID CHAR(36) CHARACTER SET NONE NOT NULL PRIMARY KEY, NAME VARCHAR(60), "
                        "CODE VARCHAR(20), N INTEGER, AMOUNT DOUBLE PRECISION, CREATED TIMESTAMP, FLAG SMALLINT, "
                        "NOTE VARCHAR(200))"))
            qFatal("%s", qPrintable(query.lastError().text()));
    }
};

QList<QList<QVariant>> makeRows(int count)
{
    QList<QList<QVariant>> rows;
    rows.reserve(count);
    const QDateTime base(QDate(2024, 1, 1), QTime(8, 0));
    for (int i = 0; i < count; ++i) {
        rows << QList<QVariant>{QVariant::fromValue(QUuid::createUuid()),
                                QStringLiteral("Objector %1").arg(i),
                                QStringLiteral("K-%1").arg(i % 977),
                                i,
                                i * 1.25,
                                base.addSecs(i),
                                i % 2,
                                QStringLiteral("Argument text of row %1 with a few more words").arg(i)};
    }
    return rows;
}

void clearTable(benchmark::State &state)
{
    state.PauseTiming();
    QSqlQuery query(Database::instance().connection->Database());
    if (!query.exec("DELETE FROM R"))
        state.SkipWithError(qPrintable(query.lastError().text()));
    state.ResumeTiming();
}

void BM_PreparedStatementFloor(benchmark::State &state)
{
    const QList<QList<QVariant>> rows = makeRows(int(state.range(0)));
    QSqlDatabase &database = Database::instance().connection->Database();
    for (auto _ : state) {
        clearTable(state);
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
    const QList<QList<QVariant>> rows = makeRows(int(state.range(0)));
    QMap<QString, QList<QVariant>> columns;
    for (int f = 0; f < kFields.size(); ++f) {
        QList<QVariant> &column = columns[kFields.at(f)];
        for (const QList<QVariant> &row : rows)
            column << row.at(f);
    }
    DozDatabaseConnection &connection = *Database::instance().connection;
    DozDriverQueryFactory *factory = connection.QueryFactory();
    for (auto _ : state) {
        clearTable(state);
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
    const QList<QList<QVariant>> rows = makeRows(int(state.range(0)));
    DozDatabaseConnection &connection = *Database::instance().connection;
    DozDriverQueryFactory *factory = connection.QueryFactory();
    QSqlDatabase &database = connection.Database();
    for (auto _ : state) {
        clearTable(state);
        database.transaction();
        for (int start = 0; start < rows.size(); start += perBlock) {
            const QString block
                = factory->MakeInsertMultipleQueryString(*database.driver(), "R", kFields, rows.mid(start, perBlock));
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

int main(int argc, char **argv)
{
    QTemporaryDir lockFolder;
    if (qEnvironmentVariableIsEmpty("FIREBIRD_LOCK"))
        qputenv("FIREBIRD_LOCK", lockFolder.path().toUtf8());
    int result = 0;
    {
        QCoreApplication app(argc, argv);
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv))
            return 1;
        benchmark::RunSpecifiedBenchmarks();
        Database::instance().connection.reset();
    }
    Fb::Shutdown();
    return result;
}
