// Reading and writing a 500-page document file: time and the process's peak memory.
#include "emfwriter.h"
#include "spldoc.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {
const int kPages = 500;

// A printed page of text lines and table rules: about 40 lines, 600 records.
QByteArray page(int n)
{
    EmfWriter w;
    w.createFont(1, -14, QStringLiteral("DejaVu Sans"));
    w.selectObject(1);
    w.setTextAlign(24);
    for (int line = 0; line < 40; ++line) {
        w.extTextOutW(QPoint(60, 60 + 25 * line),
                      QStringLiteral("Page %1, line %2: the objection and its answer.").arg(n).arg(line));
        for (int k = 0; k < 12; ++k) {
            w.moveTo(QPoint(60 + 60 * k, 64 + 25 * line));
            w.lineTo(QPoint(110 + 60 * k, 64 + 25 * line));
        }
    }
    return w.finish();
}

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

struct Files
{
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("big.fmf"));

    Files()
    {
        SplDoc doc;
        for (int i = 0; i < kPages; ++i) {
            const QByteArray emf = page(i);
            doc.AppendPage().SetFromBits(emf.constData(), emf.size(), true, &doc);
        }
        doc.PrepareFonts(true);
        doc.SerializeFile(path, SplDoc::WriteFile);
    }
};

Files &files()
{
    static Files f;
    return f;
}

void BM_Read500Pages(benchmark::State &state)
{
    const QString path = files().path;
    for (auto _ : state) {
        SplDoc doc;
        doc.SerializeFile(path, SplDoc::ReadFile);
        benchmark::DoNotOptimize(doc.PageCount());
    }
    state.counters["fileMB"] = QFileInfo(path).size() / 1048576.0;
    state.counters["peakMB"] = peakMegabytes();
}

void BM_Write500Pages(benchmark::State &state)
{
    SplDoc doc;
    doc.SerializeFile(files().path, SplDoc::ReadFile);
    const QString out = files().dir.filePath(QStringLiteral("out.fmf"));
    for (auto _ : state)
        doc.SerializeFile(out, SplDoc::WriteFile);
    state.counters["peakMB"] = peakMegabytes();
}
} // namespace

BENCHMARK(BM_Read500Pages)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Write500Pages)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
