// The document view's text search through a long document whose pages load as the search goes,
// beside poppler's own search of the same pages.
#include "benchdocuments.h"
#include "docviewbase.h"
#include "scrollarea.h"
#include "vadthread.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QProgressDialog>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <poppler-qt5.h>

#include <memory>

namespace {

const QString kMissingWord = QStringLiteral("zebra");

class SearchView : public DocViewBase
{
public:
    explicit SearchView(ScrollArea *area) : DocViewBase(nullptr, area, false, false, false) {}
    int LoadedPage() const { return m_iLoadedPage; }
    bool Searching() const { return !m_bPaintEnabled || m_pSearchProgress; }
};

// Answers "No" to the question at the end of the document, which ends the search.
void AnswerNo()
{
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget *widget : widgets) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        if (box && box->isVisible())
            box->button(QMessageBox::No)->click();
    }
}

// From page 1 to the end of the document: every page is loaded by the search itself, since the
// document is opened anew for each round.
void BM_SearchMissingWord(benchmark::State &state)
{
    const QString &file = BenchDocuments::FiveHundredPages();
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, &AnswerNo);
    answerer.start(10);
    int64_t pages = 0;
    std::unique_ptr<ScrollArea> area;
    for (auto _ : state) {
        state.PauseTiming();
        area = std::make_unique<ScrollArea>();
        auto *view = new SearchView(area.get());
        area->setWidget(view);
        area->resize(1000, 800);
        area->show();
        view->OpenFile(file, false);
        if (!BenchDocuments::Until([view] { return view->LoadedPage() > 0 && !view->GetVadThread()->IsBusy(); })) {
            state.SkipWithError("open failed");
            return;
        }
        state.ResumeTiming();
        view->StartFindText(true, kMissingWord);
        if (!BenchDocuments::Until([view] { return !view->Searching(); }, 300000)) {
            state.SkipWithError("search did not end");
            return;
        }
        pages += view->PagesCount();
    }
    state.counters["pages_per_s"] = benchmark::Counter(double(pages), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SearchMissingWord)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The peer: poppler's text search over the same pages, page objects made as it goes.
void BM_PopplerSearchMissingWord(benchmark::State &state)
{
    int64_t pages = 0;
    for (auto _ : state) {
        std::unique_ptr<Poppler::Document> doc(Poppler::Document::load(BenchDocuments::FiveHundredPages()));
        if (!doc) {
            state.SkipWithError("poppler cannot open the document");
            return;
        }
        for (int i = 0; i < doc->numPages(); ++i) {
            std::unique_ptr<Poppler::Page> page(doc->page(i));
            benchmark::DoNotOptimize(page->search(kMissingWord, Poppler::Page::IgnoreCase).size());
        }
        pages += doc->numPages();
    }
    state.counters["pages_per_s"] = benchmark::Counter(double(pages), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PopplerSearchMissingWord)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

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
