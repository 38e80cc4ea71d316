// The magnifier at 3000 % following the cursor across a dense plan: the main thread's time per
// cursor move and how much of the rendering goes to the magnifier's window (by rendered pixels).
#include "benchdocuments.h"
#include "docviewbase.h"
#include "glassdock.h"
#include "glasswidget.h"
#include "scrollarea.h"
#include "tileinfo.h"
#include "vadthread.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QPainter>
#include <QPdfWriter>
#include <QScrollBar>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>

namespace {

using BenchDocuments::Folder;
using BenchDocuments::Until;

// An A1 plan of 20000 short strokes and 2000 labels.
const QString &DensePlan()
{
    static const QString path = [] {
        const QString file = Folder().filePath(QStringLiteral("dense.pdf"));
        QPdfWriter writer(file);
        writer.setPageSize(QPageSize(QPageSize::A1));
        writer.setResolution(300);
        QPainter painter(&writer);
        const QRect page = painter.viewport();
        painter.setPen(QPen(Qt::black, 1));
        for (int i = 0; i < 20000; ++i) {
            const int x = int((i * 7919LL) % page.width());
            const int y = int((i * 104729LL) % page.height());
            painter.drawLine(x, y, x + 40 + i % 60, y + (i % 23) - 11);
        }
        QFont font = painter.font();
        font.setPixelSize(24);
        painter.setFont(font);
        for (int i = 0; i < 2000; ++i)
            painter.drawText(int((i * 6151LL) % page.width()), int((i * 3571LL) % page.height()),
                             QStringLiteral("R%1").arg(i));
        painter.end();
        return file;
    }();
    return path;
}

double ThreadCpuUs(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return now.tv_sec * 1e6 + now.tv_nsec / 1e3;
}

// A magnifier that counts the main thread's time in its painting.
class TimedGlass : public GlassWidget
{
public:
    using GlassWidget::GlassWidget;
    qint64 paintNs = 0;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QElapsedTimer timer;
        timer.start();
        GlassWidget::paintEvent(event);
        paintNs += timer.nsecsElapsed();
    }
};

// A view that hands the tiles of other windows to its magnifier, as the full view does.
class GlassView : public DocViewBase
{
public:
    explicit GlassView(ScrollArea *area) : DocViewBase(nullptr, area, false, false, false) {}

    bool CheckTile(int window, TileInfo *tile, int id, bool deleteObject) override
    {
        const qint64 pixels = tile ? qint64(tile->rect.width()) * tile->rect.height() : 0;
        if (DocViewBase::CheckTile(window, tile, id, false)) {
            viewPixels += pixels;
            return true;
        }
        if (glass && glass->CheckTile(tile, id, window)) {
            glassPixels += pixels;
            ++glassTiles;
            return true;
        }
        if (deleteObject)
            delete tile;
        return false;
    }
    int LoadedPage() const { return m_iLoadedPage; }

    GlassWidget *glass = nullptr;
    qint64 viewPixels = 0;
    qint64 glassPixels = 0;
    int glassTiles = 0;
};

// Argument: the pixels the view scrolls with each cursor move (0: the view stands still).
void BM_GlassCursorMove(benchmark::State &state)
{
    QMainWindow main;
    auto *area = new ScrollArea;
    auto *view = new GlassView(area);
    area->setWidget(view);
    main.setCentralWidget(area);
    main.resize(1200, 900);
    main.show();
    view->OpenFile(DensePlan(), false);
    if (!Until([view] { return view->LoadedPage() > 0 && !view->GetVadThread()->IsBusy(); })) {
        state.SkipWithError("open failed");
        return;
    }
    auto *dock = new GlassDock(&main);
    std::unique_ptr<TimedGlass> glass(new TimedGlass(view));
    view->glass = glass.get();
    dock->SetGlassWidget(glass.get());
    dock->show();
    glass->SetShowObjectsInfo(ShowObjectsInfo(), 3000);
    // Attaching waits for the thread to finish the view's own rendering, as after a page load.
    if (!Until([&glass] {
            glass->OnFileOpened();
            return glass->IsAttached();
        })) {
        state.SkipWithError("magnifier not attached");
        return;
    }
    const int step = int(state.range(0));
    const QSize visible = area->viewport()->size();
    int move = 0;
    double mainCpu = 0.0;
    double processCpu = 0.0;
    qint64 cursorNs = 0;
    glass->paintNs = 0;
    view->viewPixels = view->glassPixels = 0;
    for (auto _ : state) {
        const double mainBefore = ThreadCpuUs(CLOCK_THREAD_CPUTIME_ID);
        const double processBefore = ThreadCpuUs(CLOCK_PROCESS_CPUTIME_ID);
        ++move;
        if (step)
            area->verticalScrollBar()->setValue(area->verticalScrollBar()->value() + step);
        const QPoint cursor(view->XShift() + 100 + (move * 37) % (visible.width() - 200),
                            view->YShift() + 100 + (move * 53) % (visible.height() - 200));
        const int tilesBefore = view->glassTiles;
        QElapsedTimer timer;
        timer.start();
        glass->SetCursorPos(cursor);
        cursorNs += timer.nsecsElapsed();
        if (!Until([&] { return view->glassTiles > tilesBefore && !view->GetVadThread()->IsBusy(); }, 20000)) {
            state.SkipWithError("no tiles for the magnifier");
            return;
        }
        QCoreApplication::processEvents();
        mainCpu += ThreadCpuUs(CLOCK_THREAD_CPUTIME_ID) - mainBefore;
        processCpu += ThreadCpuUs(CLOCK_PROCESS_CPUTIME_ID) - processBefore;
    }
    const double moves = double(state.iterations());
    // The magnifier's own work on the main thread: following the cursor and painting.
    state.counters["main_us_per_move"] = (cursorNs + glass->paintNs) / 1e3 / moves;
    // The whole main thread while it also waits for the tiles.
    state.counters["main_cpu_us_per_move"] = mainCpu / moves;
    state.counters["render_cpu_us_per_move"] = (processCpu - mainCpu) / moves;
    const qint64 all = view->viewPixels + view->glassPixels;
    state.counters["glass_share_of_rendered_pixels"] = all ? double(view->glassPixels) / double(all) : 0.0;
    view->glass = nullptr;
    glass.reset();
}
BENCHMARK(BM_GlassCursorMove)->Arg(0)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
