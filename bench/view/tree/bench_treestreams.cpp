#include "nodefileinfo.h"
#include "nodeinfo.h"
#include "pinobject.h"
#include "recordfields.h"

#include <QByteArray>
#include <QDataStream>

#include <benchmark/benchmark.h>

namespace {

constexpr int NodeCount = 20000;
constexpr int FileCount = 20000;
constexpr int PinFiles = 10;
constexpr int PinPages = 100;
constexpr int PinsPerPage = 100;

QMap<int, NodeInfo> makeNodes()
{
    QMap<int, NodeInfo> nodes;
    for (int id = 1; id <= NodeCount; ++id) {
        NodeInfo node(QStringLiteral("Node %1").arg(id), id, id / 10, itNode);
        node.PartType = 2;
        node.CreateFrame(id * 2, 1);
        node.CreateFrame(id * 2 + 1, 2);
        node.Frames[id * 2].FileName = QStringLiteral("file%1.pdf").arg(id);
        node.Permissions.insert(1, 51);
        nodes.insert(id, node);
    }
    return nodes;
}

QMap<QString, NodeFileInfo> makeFiles()
{
    QMap<QString, NodeFileInfo> files;
    for (int id = 1; id <= FileCount; ++id) {
        NodeFileInfo file;
        file.ID = id;
        file.FilePath = QStringLiteral("/projects/sample/Plans/File%1.pdf").arg(id);
        file.Geo.Point1 = QStringLiteral("999999|1|2|3|4");
        files.insert(QStringLiteral("file%1.pdf").arg(id), file);
    }
    return files;
}

PinsFileMap makePins()
{
    PinsFileMap pins;
    for (int f = 0; f < PinFiles; ++f) {
        PinsMap &pages = pins[QStringLiteral("plan%1.pdf").arg(f)];
        for (int page = 1; page <= PinPages; ++page) {
            QList<PinObject> &list = pages[page];
            for (int i = 0; i < PinsPerPage; ++i) {
                PinObject pin;
                pin.id = (f * PinPages + page) * PinsPerPage + i;
                pin.position = PointF(i, page);
                pin.objections.first().strObjector = QString::number(i);
                list.append(pin);
            }
        }
    }
    return pins;
}

template <typename Map>
QByteArray written(const Map &map)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    RecordFields::writeValue(out, map);
    return bytes;
}

template <typename Map>
void roundTrip(benchmark::State &state, const Map &map, int records)
{
    for (auto _ : state) {
        const QByteArray bytes = written(map);
        Map read;
        QDataStream in(bytes);
        RecordFields::readContainer(in, read);
        benchmark::DoNotOptimize(read);
        state.counters["bytes"] = bytes.size();
    }
    state.SetItemsProcessed(state.iterations() * records);
}

void BM_NodesRoundTrip(benchmark::State &state)
{
    roundTrip(state, makeNodes(), NodeCount);
}

void BM_FilesRoundTrip(benchmark::State &state)
{
    roundTrip(state, makeFiles(), FileCount);
}

void BM_PinsRoundTrip(benchmark::State &state)
{
    roundTrip(state, makePins(), PinFiles * PinPages * PinsPerPage);
}

// What a reader would pay per record if it made a fresh identifier only to overwrite it.
void BM_FileRecordsWithNewIdentifier(benchmark::State &state)
{
    for (auto _ : state) {
        for (int i = 0; i < FileCount; ++i) {
            NodeFileInfo file;
            benchmark::DoNotOptimize(file);
        }
    }
    state.SetItemsProcessed(state.iterations() * FileCount);
}

void BM_FileRecordsForReading(benchmark::State &state)
{
    for (auto _ : state) {
        for (int i = 0; i < FileCount; ++i) {
            NodeFileInfo file(Qt::Uninitialized);
            benchmark::DoNotOptimize(file);
        }
    }
    state.SetItemsProcessed(state.iterations() * FileCount);
}

} // namespace

BENCHMARK(BM_NodesRoundTrip)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilesRoundTrip)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PinsRoundTrip)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FileRecordsWithNewIdentifier)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FileRecordsForReading)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
