#include "textsearch.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

// A page with the given number of bounds lines (one per letter), in words of 2 to 9 letters, 80 columns to a line, with
// its bounds text; every 37th word is "und".
struct Page
{
    QString text;
    QString bounds;
};

Page MakePage(int lines)
{
    Page page;
    int boxes = 0;
    int column = 0;
    int row = 0;
    int word = 0;
    while (boxes < lines) {
        const QString w = (word % 37 == 0) ? QStringLiteral("und")
                                           : QString(2 + word % 8, QChar('a' + word % 26));
        ++word;
        for (const QChar ch : w) {
            page.text += ch;
            page.bounds += QStringLiteral("%1 %2 %3 %4 %5 F1 10\n")
                               .arg(ch)
                               .arg(column * 6)
                               .arg(row * 12)
                               .arg(column * 6 + 5)
                               .arg(row * 12 + 10);
            ++column;
            ++boxes;
        }
        if (column > 80) {
            page.text += QLatin1Char('\n');
            column = 0;
            ++row;
        } else {
            page.text += QLatin1Char(' ');
            ++column;
        }
    }
    return page;
}

void BM_ParseBounds(benchmark::State &state)
{
    const Page page = MakePage(int(state.range(0)));
    for (auto _ : state) {
        TextSearch search(page.bounds, page.text);
        benchmark::DoNotOptimize(search.CharRects().size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_FindAllHitsTolerant(benchmark::State &state)
{
    const Page page = MakePage(int(state.range(0)));
    TextSearch search(page.bounds, page.text);
    search.CharRects();
    int hits = 0;
    for (auto _ : state) {
        CharRect rect;
        QList<CharRect> all;
        search.FindDocText(QStringLiteral("und"), true, rect, true, true, 0, all);
        hits = all.size();
    }
    state.counters["hits"] = hits;
}

} // namespace

BENCHMARK(BM_ParseBounds)->Arg(30000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindAllHitsTolerant)->Arg(30000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
