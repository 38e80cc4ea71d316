#include "dozmessagelogger.h"

#include <QCoreApplication>
#include <QObject>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <string>

namespace {

// Resident set size in KiB, read from /proc; 0 where it is not available.
long residentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

// One million SQL statements, as the database layer logs them, with one messages dock listening.
void BM_AddSqlMessage(benchmark::State &state)
{
    const int count = int(state.range(0));
    const QString statement = QStringLiteral("SELECT \"ID\", \"NAME\", \"STATE\" FROM \"OBJECTION\" WHERE \"ID\" = '%1'");
    long growth = 0;
    for (auto _ : state) {
        state.PauseTiming();
        DozMessageLoggerI::Destroy();
        qint64 received = 0;
        QObject receiver;
        QObject::connect(&DozMessageLoggerI::Instance(), &DozMessageLoggerI::onMessageAdded, &receiver,
                         [&received](DozMessageCategoryId, const QString &) { ++received; });
        const long before = residentKiB();
        state.ResumeTiming();
        for (int i = 0; i < count; ++i)
            DozAddSqlMessage(statement.arg(i));
        state.PauseTiming();
        growth = std::max(growth, residentKiB() - before);
        benchmark::DoNotOptimize(received);
        DozMessageLoggerI::Destroy();
        state.ResumeTiming();
    }
    state.counters["rss_growth_MiB"] = double(growth) / 1024.0;
    state.counters["bytes_per_message"] = double(growth) * 1024.0 / count;
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_AddSqlMessage)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
