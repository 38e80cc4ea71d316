// The rendering thread's jobs and page questions on generated PDFs.
#include "benchdocuments.h"
#include "docfixtures.h"
#include "pageinfo.h"
#include "rectf.h"
#include "textsearch.h"
#include "vadthread.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

const int kWindow = 101;

using BenchDocuments::Folder;
using BenchDocuments::ThousandPages;

const QString &FiftyThousandChars()
{
    static const QString path =
        DocTest::WriteTextHeavyPdf(Folder().filePath(QStringLiteral("chars.pdf")), 1, 50000);
    return path;
}

// Runs the owner's event loop until the signal arrives.
template <class Signal> bool WaitFor(VadThread &thread, Signal signal)
{
    QEventLoop loop;
    bool arrived = false;
    QObject::connect(&thread, signal, &loop, [&] {
        arrived = true;
        loop.quit();
    });
    QObject::connect(&thread, &VadThread::OperationFailed, &loop, &QEventLoop::quit);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
    return arrived;
}

// From LoadFileAsync to PageLoaded of page 1, as a view asks: open, then the first page.
void BM_OpenToFirstPage(benchmark::State &state)
{
    const QString pdf = ThousandPages();
    for (auto _ : state) {
        QMap<int, PageInfo> pages;
        VadThread thread(nullptr, &pages, nullptr);
        thread.LoadFileAsync(pdf, kWindow, 1);
        if (!WaitFor(thread, &VadThread::FileLoaded)) {
            state.SkipWithError("open failed");
            return;
        }
        thread.LoadPageAsync(1, kWindow, 0);
        if (!WaitFor(thread, &VadThread::PageLoaded)) {
            state.SkipWithError("page failed");
            return;
        }
        state.PauseTiming();
        thread.CloseFile();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenToFirstPage)->Unit(benchmark::kMillisecond)->UseRealTime();

// The device sizes of all 1000 pages: the work of every zoom step.
void BM_GetPagesSize(benchmark::State &state)
{
    QMap<int, PageInfo> pages;
    VadThread thread(nullptr, &pages, nullptr);
    QString error;
    if (!thread.LoadFileSync(ThousandPages(), kWindow, error)) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    double scale = 0.5;
    for (auto _ : state) {
        thread.SetPageScale(scale, scale, kWindow);
        scale = scale == 0.5 ? 0.75 : 0.5;
        QList<QSize> sizes;
        thread.GetPagesSize(kWindow, sizes, false);
        benchmark::DoNotOptimize(sizes);
    }
    thread.CloseFile();
}
BENCHMARK(BM_GetPagesSize)->Unit(benchmark::kMicrosecond);

// Media, narrow and wide text and layers of one page with 50 000 characters.
void BM_LoadPageInfo50000Chars(benchmark::State &state)
{
    QMap<int, PageInfo> pages;
    VadThread thread(nullptr, &pages, nullptr);
    QString error;
    double bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        thread.CloseFile();
        if (!thread.LoadFileSync(FiftyThousandChars(), kWindow, error)) {
            state.SkipWithError(qPrintable(error));
            return;
        }
        state.ResumeTiming();
        if (!thread.LoadPageSync(1, kWindow, error, 0)) {
            state.SkipWithError(qPrintable(error));
            return;
        }
        state.PauseTiming();
        // What the record keeps: the narrow text (one line per character) and the plain text.
        QString narrow;
        const PageInfo &record = pages[1];
        thread.GetPageText(1, RectF(PointF(0, 0), PointF(record.media.width, record.media.height)), narrow, error,
                           true);
        bytes = double(narrow.size() + record.textSearch->GetTexts().size()) * sizeof(QChar)
            + record.layerText.size() * sizeof(QChar) + sizeof(PageInfo);
        state.counters["chars"] = record.textSearch->GetTexts().size();
        state.ResumeTiming();
    }
    state.counters["bytes_per_page"] = bytes;
    thread.CloseFile();
}
BENCHMARK(BM_LoadPageInfo50000Chars)->Unit(benchmark::kMillisecond)->UseRealTime();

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
