// Opening and saving a large project: 20k nodes, 20k files and 100k pins. The file is generated
// once per run. Peak memory is the process's high-water mark after the measured opens or saves;
// "peak_mb" is the high-water mark of the measured runs alone, above what they start from.
// The peer is a raw fetch of the rows the open reads, through the engine's client interface in one
// read-only transaction, values left in the row buffer; "vs_raw_fetch" is the open's time over a raw
// fetch made right before each open, so that both meet the same load of the machine.
#include "benchmemory.h"
#include "dbmanager.h"
#include "dbmanagerthread.h"
#include "fbattachment.h"
#include "fbengine.h"
#include "fbreader.h"
#include "pinobject.h"
#include "totalinfo.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTreeWidgetItem>

#include <sys/resource.h>

namespace {

const int NodeCount = 20000;
const int FileCount = 20000;
const int PinCount = 100000;

QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

bool insertBatch(const QString &statement, const QList<QVariantList> &columns)
{
    QSqlQuery query(QSqlDatabase::database());
    if (!query.prepare(statement))
        return false;
    for (const QVariantList &column : columns)
        query.addBindValue(column);
    return query.execBatch();
}

bool fillProject(int version, int minor)
{
    QString error;
    QString target;
    DBManager manager(nullptr, nullptr, &target);
    TotalInfo total;
    total.info.projectId = QStringLiteral("BENCH");
    total.info.projectNumber = QStringLiteral("4711");
    QSqlDatabase database = QSqlDatabase::database();
    database.transaction();
    if (!manager.FillProjectTable(total, error))
        return false;
    // Every node has one frame of its own; every third one is an entry showing a file.
    QList<QVariantList> nodes{{}, {}, {}, {}, {}};
    QList<QVariantList> frames{{}, {}, {}};
    for (int id = 1; id <= NodeCount; ++id) {
        const int kind = id == 1 ? 1 : (id % 3 == 0 ? 3 : 2);
        nodes[0] << id;
        nodes[1] << (id == 1 ? QVariant(QVariant::Int) : QVariant(1 + (id - 2) / 20));
        nodes[2] << QStringLiteral("Node %1").arg(id);
        nodes[3] << kind;
        nodes[4] << id;
        frames[0] << id;
        frames[1] << 1;
        frames[2] << (kind == 3 ? QVariant(1 + id % FileCount) : QVariant(QVariant::Int));
    }
    QList<QVariantList> files{{}, {}, {}};
    for (int id = 1; id <= FileCount; ++id) {
        files[0] << id;
        files[1] << QStringLiteral("plans/sheet-%1.pdf").arg(id);
        files[2] << 1;
    }
    QList<QVariantList> pins{{}, {}, {}, {}, {}, {}};
    for (int id = 1; id <= PinCount; ++id) {
        pins[0] << id;
        pins[1] << QStringLiteral("plans/sheet-%1.pdf").arg(1 + id % FileCount);
        pins[2] << id % 7;
        pins[3] << double(id % 1000);
        pins[4] << double(id % 777);
        pins[5] << QStringLiteral("Objection text of pin %1").arg(id);
    }
    const bool filled =
        insertBatch(QStringLiteral("INSERT INTO NODE (ID, ParentID, description, node_type, frame_zone_1, "
                                   "part_type, template_type) VALUES (?, ?, ?, ?, ?, 1, 4)"),
                    nodes)
        && insertBatch(QStringLiteral("INSERT INTO NODE_FRAME (ID, frame_nr, file_ID) VALUES (?, ?, ?)"), frames)
        && insertBatch(QStringLiteral("INSERT INTO NODE_FILE (ID, name, file_type) VALUES (?, ?, ?)"), files)
        && insertBatch(QStringLiteral("INSERT INTO PINS (ID, file_name, file_page, pointX, pointY, comment) "
                                      "VALUES (?, ?, ?, ?, ?, ?)"),
                       pins);
    if (!filled)
        return false;
    QSqlQuery stamp(database);
    if (!stamp.prepare(QStringLiteral("UPDATE PROJECT_DATA SET project_version = ?, project_version_minor = ?")))
        return false;
    stamp.addBindValue(version);
    stamp.addBindValue(minor);
    return stamp.exec() && database.commit();
}

// The generated project at the given version; empty when it cannot be made.
QString project(int version, int minor)
{
    const QString path = folder().filePath(QStringLiteral("p%1_%2.dbi").arg(version).arg(minor));
    if (QFile::exists(path))
        return path;
    QString target;
    DBManager creator(nullptr, nullptr, &target);
    if (!creator.CreateProjectDatabase(path))
        return QString();
    QString error;
    bool filled = false;
    {
        QSqlDatabase database;
        filled = DBManagerThread::OpenConnection(QString(), path, database, error) && fillProject(version, minor);
    }
    DBManagerThread::CloseConnection(QString());
    return filled ? path : QString();
}

void peakMemory(benchmark::State &state)
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_mb"] = double(usage.ru_maxrss) / 1024.0;
}

// The columns the open reads of its large tables, as they are stored.
const char *const RawSelects[] = {
    "select file_name, file_page, pointX, pointY, editor, objector, argument, topic, tooltip, comment, can_show, "
    "can_edit, id_int, source_tableid, preparer, PolygonData, MultiPinData from PINS",
    "select ID, ParentID, description, node_type, part_type, template_type, extern, frame_zone_1, frame_zone_2, "
    "frame_zone_3, frame_zone_4, user1, user2, deleted, list_order, new, expanded1, expanded2, new_for_users, "
    "has_new_for_users, Template, qUuid, BIMViewer, BIMModel from NODE",
    "select * from NODE_FRAME",
    "select * from NODE_FILE",
    "select File_ID, Keyword_Nr from KEYWORD_ZUORD order by Keyword_Zuord_ID",
};

// Fetches every row of the open's large tables in the character set the project connection uses;
// the number of rows, or -1 when a statement fails.
int rawFetch(const Fb::Attachment &attachment, QString &error)
{
    Fb::Reader reader(attachment.Handle());
    int rows = 0;
    for (const char *select : RawSelects) {
        if (!reader.Execute(QLatin1String(select))) {
            error = reader.LastError();
            return -1;
        }
        while (reader.Next())
            ++rows;
        if (!reader.LastError().isEmpty()) {
            error = reader.LastError();
            return -1;
        }
    }
    return rows;
}

bool attach(const QString &path, Fb::Attachment &attachment)
{
    return attachment.Connect(
        Fb::DatabaseLocation{QString(), path, QStringLiteral("SYSDBA"), QString(), QStringLiteral("UNICODE_FSS")});
}

void BM_RawFetch(benchmark::State &state)
{
    const QString path = project(79, 1);
    Fb::Attachment attachment;
    if (path.isEmpty() || !attach(path, attachment)) {
        state.SkipWithError("cannot attach to the generated project");
        return;
    }
    const double baseline = BenchMemory::ResetPeakMemory();
    QString error;
    int rows = 0;
    for (auto _ : state)
        rows = rawFetch(attachment, error);
    if (rows < 0) {
        state.SkipWithError(error.toUtf8().constData());
        return;
    }
    state.counters["rows"] = rows;
    state.counters["peak_mb"] = BenchMemory::PeakMemoryMiB() - baseline;
}
BENCHMARK(BM_RawFetch)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_OpenProject(benchmark::State &state)
{
    const bool outdated = state.range(0) != 0;
    const QString path = outdated ? project(78, 0) : project(79, 1);
    if (path.isEmpty()) {
        state.SkipWithError("cannot generate the project");
        return;
    }
    QString error;
    DBManager manager(nullptr, nullptr, &error);
    bool loaded = false;
    const double baseline = BenchMemory::ResetPeakMemory();
    double openMs = 0;
    double fetchMs = 0;
    QElapsedTimer timer;
    for (auto _ : state) {
        state.PauseTiming();
        {
            // Attached only for the fetch, so that the open does not find the engine's cache warm.
            Fb::Attachment peer;
            QString fetchError;
            if (!attach(project(79, 1), peer)) {
                state.SkipWithError("cannot attach to the generated project");
                return;
            }
            timer.start();
            if (rawFetch(peer, fetchError) < 0) {
                state.SkipWithError(fetchError.toUtf8().constData());
                return;
            }
            fetchMs += double(timer.nsecsElapsed()) / 1e6;
        }
        state.ResumeTiming();
        timer.start();
        ProjectInfo info;
        // An outdated project is updated on a temporary copy, as the viewer does.
        loaded = manager.OpenProject(eumSilent, info, path, QStringLiteral("Bench"), false, outdated, nullptr, false,
                                     nullptr);
        benchmark::DoNotOptimize(info);
        openMs += double(timer.nsecsElapsed()) / 1e6;
    }
    const double peak = BenchMemory::PeakMemoryMiB() - baseline;
    if (!loaded) {
        state.SkipWithError(error.toUtf8().constData());
        return;
    }
    // What the last open really holds, so that a load stopping early cannot pass for a fast one.
    TotalInfo total;
    manager.FillTotalInfo(total);
    int pins = 0;
    for (const PinsMap &pages : qAsConst(*total.pins)) {
        for (const QList<PinObject> &page : pages)
            pins += page.size();
    }
    state.counters["nodes"] = total.nodes->size();
    state.counters["files"] = total.files->size();
    state.counters["pins"] = pins;
    state.counters["peak_mb"] = peak;
    state.counters["raw_fetch_ms"] = fetchMs / double(state.iterations());
    state.counters["vs_raw_fetch"] = openMs / fetchMs;
    peakMemory(state);
}
BENCHMARK(BM_OpenProject)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// The whole save of the opened large project into a file of its own, over and over.
void BM_SaveProject(benchmark::State &state)
{
    const QString source = project(79, 1);
    const QString path = folder().filePath(QStringLiteral("saved.dbi"));
    if (source.isEmpty() || (!QFile::exists(path) && !QFile::copy(source, path))) {
        state.SkipWithError("cannot generate the project");
        return;
    }
    QString error;
    DBManager manager(nullptr, nullptr, &error);
    ProjectInfo info;
    if (!manager.OpenProject(eumSilent, info, path, QStringLiteral("Bench"), false, false, nullptr, false, nullptr)) {
        state.SkipWithError(error.toUtf8().constData());
        return;
    }
    TotalInfo total;
    manager.FillTotalInfo(total);
    total.info = info;
    // The pins go into the project file, so that every save writes all of them.
    total.info.makeInfo.editFlags.f6 = false;
    QTreeWidgetItem root(1001);
    bool saved = false;
    for (auto _ : state)
        saved = manager.SaveProject(QStringLiteral("Bench"), total, &root, path, false, false);
    if (!saved) {
        state.SkipWithError(error.toUtf8().constData());
        return;
    }
    QSqlDatabase database;
    int pins = 0;
    if (DBManagerThread::OpenConnection(QStringLiteral("bench_count"), path, database, error)) {
        QSqlQuery count(database);
        if (count.exec(QStringLiteral("SELECT COUNT(*) FROM PINS")) && count.next())
            pins = count.value(0).toInt();
    }
    database = QSqlDatabase();
    DBManagerThread::CloseConnection(QStringLiteral("bench_count"));
    state.counters["pins"] = pins;
    peakMemory(state);
}
BENCHMARK(BM_SaveProject)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir lockFolder;
    if (qEnvironmentVariableIsEmpty("FIREBIRD_LOCK"))
        qputenv("FIREBIRD_LOCK", lockFolder.path().toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    {
        QApplication app(argc, argv);
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv))
            return 1;
        benchmark::RunSpecifiedBenchmarks();
    }
    Fb::Shutdown();
    return 0;
}
