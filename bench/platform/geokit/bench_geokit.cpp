#include "geokit.h"
#include "geokitframe.h"
#include "geokitpipeline.h"

#include <QString>

#include <benchmark/benchmark.h>

#include <proj.h>

#include <vector>

namespace {

const int PointCount = 1000000;

// UTM zone 32 points spread over a 100 km square in the middle of Germany, inside the grid.
std::vector<PJ_COORD> makePoints()
{
    std::vector<PJ_COORD> points;
    points.reserve(PointCount);
    for (int i = 0; i < PointCount; ++i) {
        const double east = 32450000.0 + (i % 1000) * 100.0;
        const double north = 5500000.0 + (i / 1000) * 100.0;
        points.push_back(proj_coord(east, north, 0, 0));
    }
    return points;
}

bool loadGrid()
{
    return setntvbinaryfile("BETA2007.GSB") != 0;
}

// One call of the kit per point, as the viewer converts its geo records.
void BM_CoordTransUtm32ToGk3(benchmark::State &state)
{
    if (!loadGrid()) {
        state.SkipWithError("the NTv2 grid of proj-data is not installed");
        return;
    }
    const std::vector<PJ_COORD> points = makePoints();
    for (auto _ : state) {
        int failures = 0;
        for (const PJ_COORD &point : points) {
            double x = 0;
            double y = 0;
            if (!coordtrans(point.xy.x, point.xy.y, nullptr, 3, 163, &x, &y, nullptr, 2, 162, 3))
                ++failures;
            benchmark::DoNotOptimize(x);
            benchmark::DoNotOptimize(y);
        }
        if (failures)
            state.SkipWithError("conversions failed");
    }
    state.SetItemsProcessed(state.iterations() * PointCount);
}

// Peer: the same pipeline handed all points at once, without the kit's per-call lock and lookup.
void BM_ProjBatchUtm32ToGk3(benchmark::State &state)
{
    if (!loadGrid()) {
        state.SkipWithError("the NTv2 grid of proj-data is not installed");
        return;
    }
    QString text;
    GeoKitFrame from;
    from.coordinateSystem = 3;
    from.referenceSystem = 163;
    from.strip = 32;
    GeoKitFrame to;
    to.coordinateSystem = 2;
    to.referenceSystem = 162;
    to.strip = 3;
    GeoKitPipeline::Build(from, to, GeoKit::GridFile(), &text);
    PJ_CONTEXT *context = proj_context_create();
    PJ *pipeline = proj_create(context, text.toUtf8().constData());
    const std::vector<PJ_COORD> points = makePoints();
    for (auto _ : state) {
        std::vector<PJ_COORD> work = points;
        proj_trans_array(pipeline, PJ_FWD, work.size(), work.data());
        benchmark::DoNotOptimize(work.data());
    }
    state.SetItemsProcessed(state.iterations() * PointCount);
    proj_destroy(pipeline);
    proj_context_destroy(context);
}

} // namespace

BENCHMARK(BM_CoordTransUtm32ToGk3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProjBatchUtm32ToGk3)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
