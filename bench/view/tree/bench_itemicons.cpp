#include "itemfontinfo.h"

#include <QApplication>
#include <QHash>
#include <QPair>
#include <QPixmap>
#include <QVector>

#include <benchmark/benchmark.h>

// The project tree colours every item's icon again after each expand and collapse. One pass over
// 20,000 items of mixed icon types and colours, recoloured every time, against a cache of the
// coloured pictures keyed by icon type and colour.

namespace {

constexpr int ItemCount = 20000;

QMap<int, QPixmap> loadIcons()
{
    QMap<int, QPixmap> icons;
    for (int type = 1; type <= 4; ++type)
        icons.insert(type, QPixmap(QStringLiteral(":/nolu_view/images/item_icon%1.xpm").arg(type)));
    return icons;
}

// The colours of old projects' icons and two of users' choice; red is the stored colour.
QVector<ItemFontInfo> makeItems()
{
    const QStringList colours{QStringLiteral("#FF0000"), QStringLiteral("#FFFFFF"), QStringLiteral("#C0C0C0"),
                              QStringLiteral("#9F9F9F"), QStringLiteral("#6C6C6C"), QStringLiteral("#929292"),
                              QStringLiteral("#00A000"), QStringLiteral("#0000C0")};
    QVector<ItemFontInfo> items(ItemCount);
    for (int i = 0; i < ItemCount; ++i) {
        items[i].FontIcon = i % 4 + 1;
        items[i].FontIconColor = colours.at((i / 4) % colours.size());
    }
    return items;
}

using IconCache = QHash<QPair<int, QString>, QPixmap>;

QPixmap cachedIcon(IconCache &cache, const ItemFontInfo &font, const QMap<int, QPixmap> &icons)
{
    const QPair<int, QString> key(font.FontIcon, font.FontIconColor);
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.insert(key, font.GenerateIcon(icons));
    return it.value();
}

void BM_RecolourEveryPass(benchmark::State &state)
{
    const QMap<int, QPixmap> icons = loadIcons();
    const QVector<ItemFontInfo> items = makeItems();
    for (auto _ : state) {
        for (const ItemFontInfo &font : items) {
            QPixmap icon = font.GenerateIcon(icons);
            benchmark::DoNotOptimize(icon);
        }
    }
    state.SetItemsProcessed(state.iterations() * ItemCount);
}

// The cache lives as long as the tree: after the first pass every icon is found.
void BM_RecolourCachedWarm(benchmark::State &state)
{
    const QMap<int, QPixmap> icons = loadIcons();
    const QVector<ItemFontInfo> items = makeItems();
    IconCache cache;
    for (auto _ : state) {
        for (const ItemFontInfo &font : items) {
            QPixmap icon = cachedIcon(cache, font, icons);
            benchmark::DoNotOptimize(icon);
        }
    }
    state.SetItemsProcessed(state.iterations() * ItemCount);
}

// The first pass after a project is opened fills the cache.
void BM_RecolourCachedCold(benchmark::State &state)
{
    const QMap<int, QPixmap> icons = loadIcons();
    const QVector<ItemFontInfo> items = makeItems();
    for (auto _ : state) {
        IconCache cache;
        for (const ItemFontInfo &font : items) {
            QPixmap icon = cachedIcon(cache, font, icons);
            benchmark::DoNotOptimize(icon);
        }
    }
    state.SetItemsProcessed(state.iterations() * ItemCount);
}

} // namespace

BENCHMARK(BM_RecolourEveryPass)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecolourCachedWarm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecolourCachedCold)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
