// Several users at once on one record database of the Firebird server: N client processes (1, 4, 16)
// each run the same fixed mix of reads and writes of the record table, all started together. Reported:
// operations per second of all clients together, and their ratio to one client on an embedded database
// file measured in the same run. Afterwards every row a client wrote must be there exactly once.
//
// The server is the one of scripts/firebird-server (NOLU_FB_SERVER_HOST, _PORT, _USER, _PASSWORD, as
// scripts/bench hands them over); only a server on 127.0.0.1 is used.
//
// The same program is the client: "bench_serverload --client PATH HOST PORT CLIENT OPERATIONS" (HOST "-"
// for the embedded engine) opens the database, says "ready", waits for "go", works, and says
// "done INSERTED" or "error TEXT".
#include "dozdatabaseconnection.h"
#include "dozdatabasedriver.h"
#include "dozdatabasedrivermanager.h"
#include "dozfirebirdadmin.h"
#include "dozrecordfunctions.h"
#include "dozwritequerybuilder.h"
#include "fbengine.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

#include <benchmark/benchmark.h>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int OperationsPerClient = 400;
constexpr int ClientTimeoutMs = 120000;
const QString LoopbackHost = QStringLiteral("127.0.0.1");

DozDatabaseConnectionParameters parametersFor(const QString &host, int port, const QString &path)
{
    DozDatabaseConnectionParameters parameters;
    if (host.isEmpty())
        return DozDatabaseDriverManager::Instance()->ConnectionParametersFromFilePath(path);
    DozDatabaseDriverManager::Instance()->DriverById(DozFirebird25DriverId)->SetDefaults(parameters);
    parameters.hostName = host;
    parameters.port = port;
    parameters.databaseName = path;
    parameters.userName = qEnvironmentVariable("NOLU_FB_SERVER_USER");
    parameters.password = qEnvironmentVariable("NOLU_FB_SERVER_PASSWORD");
    return parameters;
}

// One user's work: of every ten operations three inserts, one update of its latest row, six reads of
// its own rows by key.
int runClient(const QString &path, const QString &host, int port, int client, int operations)
{
    auto connection = QSharedPointer<DozDatabaseConnection>::create(parametersFor(host, port, path));
    if (!connection->OpenDatabase(true)) {
        std::cout << "error " << connection->LastError().toStdString() << std::endl;
        return 1;
    }
    std::cout << "ready" << std::endl;
    std::string line;
    if (!std::getline(std::cin, line) || line != "go")
        return 1;

    QRandomGenerator random(quint32(client) + 1);
    QList<QUuid> written;
    const QDateTime base(QDate(2024, 1, 1), QTime(8, 0));
    QString error;
    for (int i = 0; i < operations && error.isEmpty(); ++i) {
        const int kind = i % 10;
        if (kind < 3) {
            const int seq = written.size();
            written << QUuid::createUuid();
            DozWriteQueryBuilder insert(connection, "R");
            insert.SetFieldValueUid("UID", written.last());
            insert.SetFieldValueVariant("CLIENT", client);
            insert.SetFieldValueVariant("SEQ", seq);
            insert.SetFieldValueString("NAME", QStringLiteral("Objector %1-%2").arg(client).arg(seq));
            insert.SetFieldValueString("CODE", QStringLiteral("K-%1").arg(seq % 977));
            insert.SetFieldValueVariant("AMOUNT", seq * 1.25);
            insert.SetFieldValueVariant("CREATED", base.addSecs(seq));
            insert.SetFieldValueVariant("FLAG", seq % 2);
            insert.SetFieldValueString("NOTE",
                                       QStringLiteral("Argument text of row %1 with a few more words").arg(seq));
            if (!insert.ExecuteInsertQuery())
                error = insert.LastError();
        } else if (kind == 3) {
            DozWriteQueryBuilder update(connection, "R");
            update.SetFieldValueUid("UID", written.last());
            update.SetFieldValueString("NAME", QStringLiteral("Changed %1").arg(i));
            if (!update.ExecuteUpdateQuery({"UID"}))
                error = update.LastError();
        } else {
            QMap<QString, QVariant> record;
            const QUuid uid = written.at(int(random.bounded(written.size())));
            if (!ReadRecord(*connection, "R", "UID", uid, {"NAME", "SEQ", "NOTE"}, record) || record.isEmpty())
                error = QStringLiteral("row %1 not read").arg(uid.toString());
        }
    }
    if (!error.isEmpty()) {
        std::cout << "error " << error.replace('\n', ' ').toStdString() << std::endl;
        return 1;
    }
    std::cout << "done " << written.size() << std::endl;
    return 0;
}

// A fresh database with the record table, closed again so that the clients are its only users.
bool makeDatabase(const QString &host, int port, const QString &path, QString &error)
{
    const DozDatabaseConnectionParameters parameters = parametersFor(host, port, path);
    if (!DozDatabaseDriverManager::Instance()->DriverById(DozFirebird25DriverId)->CreateDatabase(parameters, error))
        return false;
    DozDatabaseConnection connection(parameters);
    if (!connection.OpenDatabase(true)) {
        error = connection.LastError();
        return false;
    }
    QSqlQuery query(connection.Database());
    if (!query.exec("CREATE TABLE R (UID CHAR(36) CHARACTER SET NONE NOT NULL PRIMARY KEY, CLIENT INTEGER NOT NULL, "
                    "SEQ INTEGER NOT NULL, NAME VARCHAR(60), CODE VARCHAR(20), AMOUNT DOUBLE PRECISION, "
                    "CREATED TIMESTAMP, FLAG SMALLINT, NOTE VARCHAR(200))")) {
        error = query.lastError().text();
        return false;
    }
    return true;
}

// Every client's rows are there exactly once: SEQ runs from 0 without a gap or a repeat.
bool checkRows(const QString &host, int port, const QString &path, const std::vector<int> &inserted, QString &error)
{
    DozDatabaseConnection connection(parametersFor(host, port, path));
    if (!connection.OpenDatabase(true)) {
        error = connection.LastError();
        return false;
    }
    QSqlQuery query(connection.Database());
    if (!query.exec("SELECT CLIENT, COUNT(*), COUNT(DISTINCT SEQ), MIN(SEQ), MAX(SEQ) FROM R GROUP BY CLIENT "
                    "ORDER BY CLIENT")) {
        error = query.lastError().text();
        return false;
    }
    size_t client = 0;
    for (; query.next(); ++client) {
        const int expected = client < inserted.size() ? inserted[client] : -1;
        if (query.value(0).toInt() != int(client) || query.value(1).toInt() != expected
            || query.value(2).toInt() != expected || query.value(3).toInt() != 0
            || query.value(4).toInt() != expected - 1) {
            error = QStringLiteral("client %1: %2 rows, %3 distinct, expected %4")
                        .arg(query.value(0).toInt())
                        .arg(query.value(1).toInt())
                        .arg(query.value(2).toInt())
                        .arg(expected);
            return false;
        }
    }
    if (client != inserted.size()) {
        error = QStringLiteral("rows of %1 clients, expected %2").arg(client).arg(inserted.size());
        return false;
    }
    return true;
}

QString readLine(QProcess &process)
{
    QElapsedTimer timer;
    timer.start();
    while (!process.canReadLine()) {
        const qint64 left = ClientTimeoutMs - timer.elapsed();
        if (left <= 0 || !process.waitForReadyRead(int(left)))
            return QStringLiteral("error no answer");
    }
    return QString::fromUtf8(process.readLine()).trimmed();
}

// Runs the clients together on the database; the time runs from "go" to the last "done".
bool runClients(const QString &host, int port, const QString &path, int clients, double &seconds,
                std::vector<int> &inserted, QString &error)
{
    std::vector<std::unique_ptr<QProcess>> processes;
    for (int client = 0; client < clients; ++client) {
        processes.push_back(std::make_unique<QProcess>());
        QProcess &process = *processes.back();
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QCoreApplication::applicationFilePath(),
                      {"--client", path, host.isEmpty() ? QStringLiteral("-") : host, QString::number(port),
                       QString::number(client), QString::number(OperationsPerClient)});
    }
    auto endAll = [&processes]() {
        for (auto &process : processes) {
            process->kill();
            process->waitForFinished(5000);
        }
    };
    for (auto &process : processes) {
        const QString answer = readLine(*process);
        if (answer != "ready") {
            error = answer;
            endAll();
            return false;
        }
    }
    QElapsedTimer timer;
    timer.start();
    for (auto &process : processes)
        process->write("go\n");
    for (auto &process : processes) {
        const QString answer = readLine(*process);
        if (!answer.startsWith("done ")) {
            error = answer;
            endAll();
            return false;
        }
        inserted.push_back(answer.section(' ', 1).toInt());
    }
    seconds = timer.nsecsElapsed() / 1e9;
    for (auto &process : processes)
        process->waitForFinished(ClientTimeoutMs);
    return true;
}

// One measured round: fresh database, clients, check. Returns operations per second, or 0 on failure.
double measure(benchmark::State &state, const QString &host, int port, int clients)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("records.fdb");
    QString error;
    double seconds = 0;
    std::vector<int> inserted;
    if (!makeDatabase(host, port, path, error) || !runClients(host, port, path, clients, seconds, inserted, error)
        || !checkRows(host, port, path, inserted, error)) {
        state.SkipWithError(qPrintable(error));
        return 0;
    }
    state.SetIterationTime(seconds);
    return clients * OperationsPerClient / seconds;
}

double &embeddedRate()
{
    static double rate = 0;
    return rate;
}

void BM_EmbeddedClient(benchmark::State &state)
{
    for (auto _ : state)
        embeddedRate() = measure(state, QString(), -1, 1);
    state.counters["ops_per_s"] = embeddedRate();
}

void BM_ServerClients(benchmark::State &state)
{
    const QString host = qEnvironmentVariable("NOLU_FB_SERVER_HOST");
    const int port = qEnvironmentVariableIntValue("NOLU_FB_SERVER_PORT");
    if (host != LoopbackHost || port <= 0) {
        state.SkipWithError("no Firebird server on 127.0.0.1 handed over: run scripts/bench, which starts one");
        return;
    }
    double rate = 0;
    for (auto _ : state)
        rate = measure(state, host, port, int(state.range(0)));
    state.counters["ops_per_s"] = rate;
    if (embeddedRate() > 0)
        state.counters["vs_embedded"] = rate / embeddedRate();
}

// The embedded peer runs first, so the server rows can give their ratio to it.
BENCHMARK(BM_EmbeddedClient)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ServerClients)->Arg(1)->Arg(4)->Arg(16)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir lockFolder;
    if (qEnvironmentVariableIsEmpty("FIREBIRD_LOCK"))
        qputenv("FIREBIRD_LOCK", lockFolder.path().toUtf8());
    int status = 0;
    {
        QCoreApplication app(argc, argv);
        const QStringList arguments = app.arguments();
        if (arguments.value(1) == "--client" && arguments.size() == 7) {
            const QString host = arguments.at(3) == "-" ? QString() : arguments.at(3);
            status = runClient(arguments.at(2), host, arguments.at(4).toInt(), arguments.at(5).toInt(),
                               arguments.at(6).toInt());
        } else {
            benchmark::Initialize(&argc, argv);
            if (benchmark::ReportUnrecognizedArguments(argc, argv))
                status = 1;
            else
                benchmark::RunSpecifiedBenchmarks();
        }
    }
    Fb::Shutdown();
    return status;
}
