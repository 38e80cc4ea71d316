// The document view's zoom, its way back to a covered viewport and its repaint without change.
#include "benchdocuments.h"
#include "docfixtures.h"
#include "docviewbase.h"
#include "kitstub.h"
#include "scrollarea.h"
#include "tileinfo.h"
#include "tilemanager.h"
#include "vadthread.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMutexLocker>
#include <QRegion>

#include <benchmark/benchmark.h>
#include <poppler-qt5.h>

#include <memory>

namespace {

using BenchDocuments::Folder;
using BenchDocuments::ThousandPages;

const QString &A3Plan()
{
    static const QString path = DocTest::WritePdf(Folder().filePath(QStringLiteral("plan.pdf")), {QSizeF(420, 297)});
    return path;
}

const QString &Document(int index)
{
    return index == 0 ? ThousandPages() : A3Plan();
}

class BenchView : public DocViewBase
{
public:
    explicit BenchView(ScrollArea *area) : DocViewBase(nullptr, area, false, false, false) {}

    bool Covered()
    {
        const QRect visible = VisibleRect().translated(-XShift(), -YShift());
        QRegion covered;
        QMutexLocker locker(m_pStandardTiles->Mutex());
        QMap<int, TileInfo *> tiles;
        m_pStandardTiles->CopyTilesTo(tiles);
        for (const TileInfo *tile : qAsConst(tiles))
            covered += tile->rect;
        return !visible.isEmpty() && QRegion(visible).subtracted(covered).isEmpty();
    }
    int LoadedPage() const { return m_iLoadedPage; }
    QMap<int, QRect> StandardRects()
    {
        QMutexLocker locker(m_pStandardTiles->Mutex());
        QMap<int, TileInfo *> tiles;
        m_pStandardTiles->CopyTilesTo(tiles);
        QMap<int, QRect> rects;
        for (auto it = tiles.cbegin(); it != tiles.cend(); ++it)
            rects.insert(it.key(), it.value()->rect);
        return rects;
    }
    QSize FirstPage() const { return m_lstPageSizes.value(0); }
};

// A shown view of 1000 x 800 with the document open and its first page covered.
struct Fixture
{
    explicit Fixture(const QString &file) : view(new BenchView(&area))
    {
        area.setWidget(view);
        area.resize(1000, 800);
        area.show();
        view->OpenFile(file, false);
        ok = Until([this] { return view->LoadedPage() > 0 && view->Covered(); });
    }

    template <class Condition> static bool Until(Condition condition) { return BenchDocuments::Until(condition); }

    bool Idle()
    {
        return Until([this] { return !view->GetVadThread()->IsBusy() && view->Covered(); });
    }

    ScrollArea area;
    BenchView *view;
    bool ok = false;
};

// Zoom steps in and out, alternately; with timeRendering the time runs on until the viewport is
// covered again, else it covers the geometry only: sizes, layout and the scroll engine.
void ZoomSteps(benchmark::State &state, bool timeRendering)
{
    Fixture fixture(Document(int(state.range(0))));
    if (!fixture.ok) {
        state.SkipWithError("open failed");
        return;
    }
    bool in = true;
    for (auto _ : state) {
        if (in)
            fixture.view->ZoomIn();
        else
            fixture.view->ZoomOut();
        in = !in;
        if (!timeRendering)
            state.PauseTiming();
        if (!fixture.Idle()) {
            state.SkipWithError("not covered");
            return;
        }
        if (!timeRendering)
            state.ResumeTiming();
    }
    state.SetLabel(state.range(0) == 0 ? "1000 pages" : "A3 plan");
}

void BM_ZoomStepGeometry(benchmark::State &state)
{
    ZoomSteps(state, false);
}
BENCHMARK(BM_ZoomStepGeometry)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ZoomToCovered(benchmark::State &state)
{
    ZoomSteps(state, true);
}
BENCHMARK(BM_ZoomToCovered)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Poppler's own render of a viewport-sized area of the first page at the zoomed-in scale, for comparison.
void BM_PopplerViewport(benchmark::State &state)
{
    Fixture fixture(Document(int(state.range(0))));
    if (!fixture.ok) {
        state.SkipWithError("open failed");
        return;
    }
    fixture.view->ZoomIn();
    fixture.Idle();
    const QSize page = fixture.view->FirstPage();
    const QSize viewport = fixture.area.viewport()->size();
    std::unique_ptr<Poppler::Document> doc(Poppler::Document::load(Document(int(state.range(0)))));
    doc->setRenderBackend(Poppler::Document::SplashBackend);
    doc->setRenderHint(Poppler::Document::Antialiasing, true);
    doc->setRenderHint(Poppler::Document::TextAntialiasing, true);
    std::unique_ptr<Poppler::Page> first(doc->page(0));
    const double dpi = page.width() / first->pageSizeF().width() * 72.0;
    for (auto _ : state) {
        const QImage image =
            first->renderToImage(dpi, dpi, 0, 0, qMin(page.width(), viewport.width()),
                                 qMin(page.height(), viewport.height()));
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetLabel(state.range(0) == 0 ? "1000 pages" : "A3 plan");
}
BENCHMARK(BM_PopplerViewport)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// A repaint without change while the thread reports 500 tiles: the main thread parses the tile list
// and draws what it has.
void BM_RepaintWith500Tiles(benchmark::State &state)
{
    KitStub::Reset();
    ScrollArea area;
    auto *view = new BenchView(&area);
    area.setWidget(view);
    area.resize(1000, 800);
    area.show();
    view->GetVadThread()->SetKit(KitStub::Table());
    view->OpenFile(A3Plan(), false);
    if (!Fixture::Until([view] { return view->LoadedPage() > 0 && view->Covered(); })) {
        state.SkipWithError("open failed");
        return;
    }
    // The tiles the view holds, and more beside them up to 500, so that none is weeded out.
    QMap<int, QRect> rects = view->StandardRects();
    for (int id = 100000; rects.size() < 500; ++id)
        rects.insert(id, QRect((id % 25) * 40, (id / 25 % 20) * 40, 40, 40));
    QByteArray list = QByteArray::number(rects.size()) + '\n';
    for (auto it = rects.cbegin(); it != rects.cend(); ++it)
        list += "0 " + QByteArray::number(it.key()) + " 0 0 0 0 " + QByteArray::number(it->x()) + ' '
                + QByteArray::number(it->y()) + ' ' + QByteArray::number(it->width()) + ' '
                + QByteArray::number(it->height()) + '\n';
    KitStub::SetTileList(list);
    for (auto _ : state) {
        view->repaint();
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["tiles_kept"] = view->StandardRects().size();
}
BENCHMARK(BM_RepaintWith500Tiles)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
