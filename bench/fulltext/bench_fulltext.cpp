#include "fulltext.h"

#include <fbengine.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

constexpr int FileCount = 2000;
constexpr int PagesPerFile = 20;
constexpr int WordsPerPage = 300;

// A corpus of generated German-like text with page markers, as the viewer's converters write it.
class Corpus
{
public:
    Corpus()
    {
        const char *syllables[] = {"lärm", "schutz", "wand", "stra", "ße", "bau", "plan", "feld", "weg", "anla",
                                   "ge", "bahn", "ein", "wen", "dung", "grund", "stück", "flur", "ver", "kehr",
                                   "hö", "he", "wald", "bo", "den", "was", "ser", "brü", "cke", "tun"};
        QRandomGenerator random(20261217);
        QStringList vocabulary;
        for (int i = 0; i < 20000; ++i) {
            QString word;
            const int parts = 2 + int(random.bounded(3));
            for (int p = 0; p < parts; ++p)
                word += QString::fromUtf8(syllables[random.bounded(30)]);
            vocabulary << word;
        }
        QDir().mkpath(folder.filePath(QStringLiteral("docs")));
        for (int f = 0; f < FileCount; ++f) {
            QByteArray text;
            for (int p = 1; p <= PagesPerFile; ++p) {
                text += "nolu_mark_pdf_page_" + QByteArray::number(p) + "\n";
                for (int w = 0; w < WordsPerPage; ++w) {
                    // Zipf-like choice: a few words are very common, most are rare.
                    const double u = random.generateDouble();
                    const int index = int(std::pow(u, 3.0) * vocabulary.size());
                    text += vocabulary.at(index).toUtf8();
                    text += (w % 12 == 11) ? "\n" : " ";
                }
                text += "\n";
            }
            QFile file(folder.filePath(QStringLiteral("docs/file%1.txt").arg(f, 4, 10, QLatin1Char('0'))));
            if (file.open(QIODevice::WriteOnly))
                file.write(text);
        }
        indexPath = QFile::encodeName(folder.filePath(QStringLiteral("INDEX_V3.dbi")));
    }

    QTemporaryDir folder;
    QByteArray indexPath;
};

Corpus &corpus()
{
    static Corpus instance;
    return instance;
}

void BM_BuildIndex(benchmark::State &state)
{
    Corpus &c = corpus();
    for (auto _ : state) {
        const FTHANDLE h = CreateHnd();
        AddDirectory(h, QFile::encodeName(c.folder.filePath(QStringLiteral("docs"))).constData());
        QFile::remove(QFile::decodeName(c.indexPath));
        if (CreateIndex(h, c.indexPath.constData(), 0, "*.txt", nullptr, 0) != FT_OK)
            state.SkipWithError("CreateIndex failed");
        DestroyHnd(h);
    }
    const double words = double(FileCount) * PagesPerFile * WordsPerPage;
    state.counters["words_per_second"] = benchmark::Counter(words * double(state.iterations()),
                                                            benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BuildIndex)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

void BM_Search(benchmark::State &state, const char *query)
{
    Corpus &c = corpus();
    const FTHANDLE h = CreateHnd();
    if (OpenIndex(h, c.indexPath.constData(), 0) != FT_OK) {
        state.SkipWithError("no index: run BM_BuildIndex first");
        DestroyHnd(h);
        return;
    }
    int matches = 0;
    for (auto _ : state)
        Search(h, query, 0, 0, &matches, nullptr, nullptr);
    state.counters["matching_files"] = matches;
    DestroyHnd(h);
}
BENCHMARK_CAPTURE(BM_Search, any_e, "*e*")->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK_CAPTURE(BM_Search, laerm, "*l\xc3\xa4rm*")->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK_CAPTURE(BM_Search, phrase, "*schutz wand* bau*")->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString lockFolder = QDir::tempPath() + QStringLiteral("/nolu-bench-fblock");
    QDir().mkpath(lockFolder);
    qputenv("FIREBIRD_LOCK", QFile::encodeName(lockFolder));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The peer: the same corpus in SQLite FTS5, measured by Debian's Python in the same run.
    QProcess peer;
    peer.setProcessChannelMode(QProcess::ForwardedChannels);
    peer.start(QStringLiteral("/usr/bin/python3"),
               {QStringLiteral(FTS5_PEER_SCRIPT), corpus().folder.filePath(QStringLiteral("docs"))});
    peer.waitForFinished(-1);
    Fb::Shutdown();
    return 0;
}
