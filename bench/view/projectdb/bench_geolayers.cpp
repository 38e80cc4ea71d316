// Saving and loading the geo layers of a large project: buildings with small outlines and districts
// whose single piece has a long outline. Peak memory is the process's high-water mark afterwards.
#include "dbmanager.h"
#include "dbmanagerthread.h"
#include "fbengine.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QTemporaryDir>

#include <cmath>

#include <sys/resource.h>

namespace {

const int OutlineVertices = 2000;

QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

QList<PointF> ring(double centreX, double centreY, double radius, int vertices)
{
    QList<PointF> points;
    points.reserve(vertices);
    for (int i = 0; i < vertices; ++i) {
        const double angle = 2 * M_PI * i / vertices;
        points << PointF(centreX + radius * std::cos(angle), centreY + radius * std::sin(angle));
    }
    return points;
}

struct GeoLayers
{
    GeoLayers(int buildingCount, int districtCount)
    {
        for (int i = 0; i < buildingCount; ++i) {
            BuildingObject building;
            building.id = i + 1;
            building.points = ring(3500000 + i, 5600000, 8, 6);
            building.buildingType = QStringLiteral("House");
            building.owner.lastName = QStringLiteral("Owner %1").arg(i);
            building.owner.city = QStringLiteral("Ulm");
            building.houseNumber = QString::number(i % 200);
            store.buildings << building;
        }
        for (int i = 0; i < districtCount; ++i) {
            District district;
            district.number = 30000 + i;
            district.name = QStringLiteral("District %1").arg(i);
            districts.insert(district.number, district);
            DistrictPiece piece;
            piece.text = QStringLiteral("%1/1").arg(i);
            piece.outlines << ring(3500000 + 100 * i, 5600000, 40, OutlineVertices);
            areas[district.number].fullNumberText = QString::number(district.number);
            areas[district.number].pieces[1] << piece;
        }
    }
    ProjectBuildings store;
    QMap<int, District> districts;
    QMap<int, DistrictAreas> areas;
};

bool save(DBManager &manager, const GeoLayers &layers, const QString &path)
{
    QString error;
    bool saved = false;
    {
        QSqlDatabase database;
        if (DBManagerThread::OpenConnection(QString(), path, database, error)) {
            database.transaction();
            saved = manager.SaveBuildingData(&layers.store)
                    && manager.SaveDistricts(&layers.districts, &layers.areas, false) && database.commit();
        }
    }
    DBManagerThread::CloseConnection(QString());
    return saved;
}

void peakMemory(benchmark::State &state)
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_mb"] = double(usage.ru_maxrss) / 1024.0;
}

void BM_SaveGeoLayers(benchmark::State &state)
{
    const GeoLayers layers(int(state.range(0)), int(state.range(1)));
    QString error;
    DBManager manager(nullptr, nullptr, &error);
    int run = 0;
    bool saved = false;
    for (auto _ : state) {
        state.PauseTiming();
        const QString path = folder().filePath(QStringLiteral("save%1.dbi").arg(run++));
        const bool created = manager.CreateProjectDatabase(path);
        state.ResumeTiming();
        saved = created && save(manager, layers, path);
        state.PauseTiming();
        QFile::remove(path);
        state.ResumeTiming();
    }
    state.counters["saved"] = saved ? 1 : 0;
    peakMemory(state);
}
BENCHMARK(BM_SaveGeoLayers)->Args({50000, 5000})->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_LoadGeoLayers(benchmark::State &state)
{
    QString error;
    DBManager manager(nullptr, nullptr, &error);
    const QString path = folder().filePath(QStringLiteral("load.dbi"));
    {
        const GeoLayers layers(int(state.range(0)), int(state.range(1)));
        if (!manager.CreateProjectDatabase(path) || !save(manager, layers, path)) {
            state.SkipWithError("cannot generate the project");
            return;
        }
    }
    bool loaded = false;
    for (auto _ : state) {
        QMap<int, District> districts;
        QMap<int, DistrictAreas> areas;
        {
            QSqlDatabase database;
            loaded = DBManagerThread::OpenConnection(QString(), path, database, error)
                     && manager.LoadBuildingData() && manager.LoadDistricts(districts, areas, false);
        }
        DBManagerThread::CloseConnection(QString());
        benchmark::DoNotOptimize(areas);
    }
    state.counters["loaded"] = loaded && manager.Buildings().buildings.size() == state.range(0) ? 1 : 0;
    peakMemory(state);
}
BENCHMARK(BM_LoadGeoLayers)->Args({50000, 5000})->Unit(benchmark::kMillisecond)->Iterations(2);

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
