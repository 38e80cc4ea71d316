// Printing an A0 plan page at 600 dpi into a PDF printer through the kit's banded printing: seconds per
// page and the peak resident memory of the print, against the 2 GB a whole-page image would take.
#include "benchmemory.h"
#include "benchplan.h"
#include "zedodi.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace {

const int kPrinter = 1;

// An A0 plan of lines and labels, drawn in 0.1 mm units.
QString WritePlan(const QString &file)
{
    QPdfWriter writer(file);
    writer.setResolution(254);
    writer.setPageSize(QPageSize(QPageSize::A0));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    QRandomGenerator random(42);
    DrawPlanLinesAndLabels(painter, random, QSize(8410, 11890), 40000, 4000, 600);
    painter.end();
    return file;
}

void BM_PrintA0At600Dpi(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString plan = WritePlan(dir.filePath(QStringLiteral("a0.pdf")));
    VAD_HANDLE inst = 0;
    vgInit(&inst, VAD_DOC_PDF);
    vgSetDocumentW(inst, reinterpret_cast<const VAD_WCHAR *>(plan.utf16()));
    vgCreatePrinter(inst, kPrinter);
    double startMiB = 0;
    double peakMiB = 0;
    double seconds = 0;
    int failed = 0;
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("printed.pdf")));
        printer.setResolution(600);
        printer.setPageSize(QPageSize(QPageSize::A0));
        printer.setFullPage(true);
        startMiB = BenchMemory::ResetPeakMemory();
        QElapsedTimer timer;
        timer.start();
        {
            QPainter painter(&printer);
            failed += vgPrintRect(inst, kPrinter, intptr_t(&painter), 0, 0, 841, 1189, 0, 0, 841, 1189, 2, 0, -1, 2,
                                  1, 0x2000000)
                      != 0;
        }
        seconds += timer.nsecsElapsed() / 1e9;
        peakMiB = qMax(peakMiB, BenchMemory::PeakMemoryMiB() - startMiB);
    }
    vgRemovePrinter(inst, kPrinter);
    vgCleanup(inst);
    state.counters["s_per_page"] = seconds / double(state.iterations());
    state.counters["peak_MiB"] = peakMiB;
    state.counters["failed"] = failed;
}
BENCHMARK(BM_PrintA0At600Dpi)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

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
