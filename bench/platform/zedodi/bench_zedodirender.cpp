// Rendering an A3 plan sheet at 150 dpi through the kit's paint path, beside poppler's own single
// render of the whole page in the same run. The counter "vs_poppler" is the ratio of the two.
#include "benchpaintwaiter.h"
#include "benchplan.h"
#include "zedodi.h"

#include <benchmark/benchmark.h>

#include <poppler-qt5.h>

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <condition_variable>
#include <memory>
#include <mutex>

namespace {

const double kDpi = 150.0;
const int kWindow = 1;

QString PlanPath()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString file = dir.filePath(QStringLiteral("plan.pdf"));
        QPdfWriter writer(file);
        writer.setResolution(254);   // 0.1 mm units
        writer.setPageSize(QPageSize(QPageSize::A3));
        writer.setPageOrientation(QPageLayout::Landscape);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        QRandomGenerator random(42);
        DrawPlanLinesAndLabels(painter, random, QSize(4200, 2970), 20000, 2000, 300);
        QImage photo(1600, 1200, QImage::Format_RGB32);
        for (int y = 0; y < photo.height(); ++y) {
            QRgb *row = reinterpret_cast<QRgb *>(photo.scanLine(y));
            for (int x = 0; x < photo.width(); ++x)
                row[x] = qRgb((x * 7 + y) & 0xff, (y * 3) & 0xff, int(random.bounded(256)));
        }
        painter.drawImage(QRect(2800, 200, 1200, 900), photo);
        painter.end();
        return file;
    }();
    return path;
}

double PopplerReferenceMs()
{
    static const double ms = [] {
        std::unique_ptr<Poppler::Document> doc(Poppler::Document::load(PlanPath()));
        doc->setRenderHint(Poppler::Document::Antialiasing);
        doc->setRenderHint(Poppler::Document::TextAntialiasing);
        std::unique_ptr<Poppler::Page> page(doc->page(0));
        double best = 1e12;
        for (int i = 0; i < 3; ++i) {
            QElapsedTimer timer;
            timer.start();
            const QImage image = page->renderToImage(kDpi, kDpi);
            benchmark::DoNotOptimize(image.constBits());
            best = qMin(best, timer.nsecsElapsed() / 1e6);
        }
        return best;
    }();
    return ms;
}

struct KitPage
{
    VAD_HANDLE inst = 0;
    PaintWaiter waiter;
    int width = 0;
    int height = 0;

    KitPage()
    {
        const QString path = PlanPath();
        vgInit(&inst, VAD_DOC_PDF);
        vgAddWindow(inst, kWindow, 100, 100, 0);
        vgSetDocumentW(inst, reinterpret_cast<const VAD_WCHAR *>(path.utf16()));
        vgSetResolution(inst, kWindow, kDpi, kDpi);
        vgSetTileSize(inst, kWindow, 512, 512);
        vgSetPaintHandler(inst, kWindow, &waiter, PaintWaiter::Handler);
        int l, t, r, b;
        vgGetDeviceMediaSize(inst, kWindow, 1, VAD_SCALE_CURRENT, &width, &height, &l, &t, &r, &b);
        vgSetViewport(inst, kWindow, 1, 0, 0, width - 1, height - 1, 0);
    }
    ~KitPage() { vgCleanup(inst); }

    void Paint()
    {
        const int next = waiter.done + 1;
        vgPaint(inst, kWindow, 0, 0, width - 1, height - 1, 1, 6, 1);
        waiter.WaitFor(next);
    }
};

void BM_PopplerWholePage(benchmark::State &state)
{
    std::unique_ptr<Poppler::Document> doc(Poppler::Document::load(PlanPath()));
    doc->setRenderHint(Poppler::Document::Antialiasing);
    doc->setRenderHint(Poppler::Document::TextAntialiasing);
    std::unique_ptr<Poppler::Page> page(doc->page(0));
    for (auto _ : state) {
        const QImage image = page->renderToImage(kDpi, kDpi);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PopplerWholePage)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_KitPaintWholePage(benchmark::State &state)
{
    const double reference = PopplerReferenceMs();
    KitPage kit;
    QElapsedTimer timer;
    qint64 total = 0;
    for (auto _ : state) {
        vgInvalidate(kit.inst, kWindow);
        timer.start();
        kit.Paint();
        total += timer.nsecsElapsed();
    }
    state.counters["vs_poppler"] = total / 1e6 / double(state.iterations()) / reference;
    state.counters["tiles"] = double(kit.waiter.tiles) / double(state.iterations());
}
BENCHMARK(BM_KitPaintWholePage)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_KitRepaintUnchanged(benchmark::State &state)
{
    const double reference = PopplerReferenceMs();
    KitPage kit;
    kit.Paint();
    QElapsedTimer timer;
    qint64 total = 0;
    for (auto _ : state) {
        timer.start();
        kit.Paint();
        total += timer.nsecsElapsed();
    }
    state.counters["vs_poppler"] = total / 1e6 / double(state.iterations()) / reference;
}
BENCHMARK(BM_KitRepaintUnchanged)->Unit(benchmark::kMillisecond)->UseRealTime();

// With the paint marks forgotten every tile comes again, cut from the regions kept from the first paint.
void BM_KitRepaintFromKeptRegions(benchmark::State &state)
{
    const double reference = PopplerReferenceMs();
    KitPage kit;
    vgSetPaintmarkCount(kit.inst, kWindow, 1);
    kit.Paint();
    QElapsedTimer timer;
    qint64 total = 0;
    for (auto _ : state) {
        timer.start();
        kit.Paint();
        total += timer.nsecsElapsed();
    }
    state.counters["vs_poppler"] = total / 1e6 / double(state.iterations()) / reference;
}
BENCHMARK(BM_KitRepaintFromKeptRegions)->Unit(benchmark::kMillisecond)->UseRealTime();

// A scroll by a tenth of the page height: the newly exposed rows were rendered ahead and kept.
void BM_KitSmallScroll(benchmark::State &state)
{
    const double reference = PopplerReferenceMs();
    KitPage kit;
    QElapsedTimer timer;
    qint64 total = 0;
    const int view = kit.height / 2;
    const int step = kit.height / 10;
    for (auto _ : state) {
        state.PauseTiming();
        vgInvalidate(kit.inst, kWindow);
        vgSetViewport(kit.inst, kWindow, 1, 0, 0, kit.width - 1, view - 1, 0);
        const int next = kit.waiter.done + 1;
        vgPaint(kit.inst, kWindow, 0, 0, kit.width - 1, view - 1, 1, 6, 1);
        kit.waiter.WaitFor(next);
        vgSetViewport(kit.inst, kWindow, 1, 0, step, kit.width - 1, step + view - 1, 0);
        state.ResumeTiming();
        timer.start();
        const int after = kit.waiter.done + 1;
        vgPaint(kit.inst, kWindow, 0, 0, kit.width - 1, view - 1, 1, 6, 1);
        kit.waiter.WaitFor(after);
        total += timer.nsecsElapsed();
    }
    state.counters["vs_poppler"] = total / 1e6 / double(state.iterations()) / reference;
}
BENCHMARK(BM_KitSmallScroll)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
