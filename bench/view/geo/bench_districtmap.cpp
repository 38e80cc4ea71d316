// Placing 20,000 parcel pieces of 100 corners on a page beside the bare affine transform of the
// same corners, and hit tests and tooltips at a mouse point over those pieces.
#include "districtmap.h"
#include "geohostfunctions.h"
#include "geofixtures.h"
#include "geoinfo.h"

#include <QPoint>
#include <QTransform>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

constexpr int PieceCount = 20000;
constexpr int CornerCount = 100;
constexpr int Columns = 200;

void identityHost(GeoPoint *)
{
}

// A 2000 x 1000 page at one geo metre per page unit; the pieces tile it in 10 x 10 cells.
GeoInfo sheet()
{
    GeoInfo info;
    info.AddPoint(ControlPoint(0, 0, 1000, 2000));
    info.AddPoint(ControlPoint(2000, 0, 3000, 2000));
    info.SetAreaString(QStringLiteral("0|0|2000|1000"));
    return info;
}

QList<PointF> ring(int index)
{
    const double cx = 1000 + (index % Columns) * 10 + 5;
    const double cy = 2000 + (index / Columns) * 10 + 5;
    QList<PointF> corners;
    for (int i = 0; i < CornerCount; ++i) {
        const double a = 2 * M_PI * i / CornerCount;
        corners << PointF(cx + 4 * std::cos(a), cy + 4 * std::sin(a));
    }
    return corners;
}

DistrictMap pieces()
{
    DistrictMap map;
    QList<DistrictPiece> &list = map.areas[1].pieces[1];
    for (int i = 0; i < PieceCount; ++i) {
        DistrictPiece piece;
        piece.id = i + 1;
        piece.uuid = QUuid::createUuid();
        piece.identifier = QStringLiteral("01-%1").arg(i);
        piece.outlines << ring(i);
        list << piece;
    }
    return map;
}

const DistrictMap &placedPieces()
{
    static const DistrictMap map = [] {
        DistrictMap placed = pieces();
        QList<int> notOnPage;
        placed.UpdateGeoPlaces(sheet(), notOnPage);
        for (DistrictPiece &piece : placed.areas[1].pieces[1]) {
            for (AreaPagePolygon &polygon : piece.pagePolygons) {
                for (const GeoPoint &corner : polygon.points)
                    polygon.viewPolygon << corner.pagePoint.ToQPointF().toPoint();
            }
        }
        return placed;
    }();
    return map;
}

void BM_UpdateGeoPlaces(benchmark::State &state)
{
    GeoHostFunctions host;
    host.ToNativeGeoSystem = identityHost;
    SetGeoHostFunctions(host);
    const DistrictMap fresh = pieces();
    const GeoInfo info = sheet();
    for (auto _ : state) {
        state.PauseTiming();
        DistrictMap map = fresh;
        state.ResumeTiming();
        QList<int> notOnPage;
        map.UpdateGeoPlaces(info, notOnPage);
        benchmark::DoNotOptimize(notOnPage);
    }
}
BENCHMARK(BM_UpdateGeoPlaces)->Unit(benchmark::kMillisecond);

// The peer: the affine transform of the same corners, nothing else.
void BM_AffineTransform(benchmark::State &state)
{
    const QTransform transform = QTransform::fromTranslate(-1000, -2000);
    QList<QList<PointF>> rings;
    for (int i = 0; i < PieceCount; ++i)
        rings << ring(i);
    for (auto _ : state) {
        QList<QPolygonF> placed;
        placed.reserve(rings.size());
        for (const QList<PointF> &corners : rings) {
            QPolygonF polygon;
            polygon.reserve(corners.size());
            for (const PointF &corner : corners)
                polygon << transform.map(corner.ToQPointF());
            placed << polygon;
        }
        benchmark::DoNotOptimize(placed);
    }
}
BENCHMARK(BM_AffineTransform)->Unit(benchmark::kMillisecond);

void BM_CanSelect(benchmark::State &state)
{
    const DistrictMap &map = placedPieces();
    // A miss lies between the last pieces; a hit lies in the last piece.
    const QPoint point = state.range(0) ? QPoint(1995, 995) : QPoint(1990, 990);
    for (auto _ : state)
        benchmark::DoNotOptimize(map.CanSelect(point, nullptr, nullptr));
}
BENCHMARK(BM_CanSelect)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_GetTooltip(benchmark::State &state)
{
    const DistrictMap &map = placedPieces();
    const QPoint point = state.range(0) ? QPoint(1995, 995) : QPoint(1990, 990);
    for (auto _ : state) {
        QString tooltip;
        benchmark::DoNotOptimize(map.GetTooltip(point, tooltip, nullptr, nullptr));
    }
}
BENCHMARK(BM_GetTooltip)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
