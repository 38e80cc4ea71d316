#include "nodeinfo.h"
#include "nodevariabledecoder.h"
#include "treewidget.h"
#include "variabledecodermanager.h"

#include <QApplication>
#include <QMap>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

// The project tree of a large project: 10,000 nodes and entries under the project item, three
// levels of ten folders with eight entries below each folder of the last level. Filling the
// widget, refreshing every text through the variable decoder, selecting the deepest item by id
// and copying the whole tree as the tree item selection dialog does.

namespace {

constexpr int Branching = 10;
constexpr int Levels = 3;
constexpr int EntriesPerFolder = 8;
constexpr int ViewingUser = 3;

class GeneratedProject
{
public:
    GeneratedProject()
    {
        add(1, -1, itProjectTitle);
        QList<int> level{1};
        int next = 2;
        for (int depth = 0; depth < Levels; ++depth) {
            QList<int> folders;
            for (int parent : qAsConst(level)) {
                for (int i = 0; i < Branching; ++i) {
                    add(next, parent, itNode);
                    folders.append(next++);
                }
            }
            level = folders;
        }
        for (int parent : qAsConst(level)) {
            for (int i = 0; i < EntriesPerFolder; ++i)
                add(next++, parent, itEntry);
        }
        deepestId = next - 1;
    }

    // The records in creation order, so that every parent comes before its children.
    std::vector<std::unique_ptr<NodeInfo>> records;
    QMap<int, NodeInfo *> nodes;
    int deepestId = 0;

private:
    void add(int id, int parent, ItemType type)
    {
        records.push_back(std::make_unique<NodeInfo>(QStringLiteral("Plan $$NodeId$"), id, parent, type));
        if (id % 3 != 0)
            records.back()->SetAllViewPermission(ViewingUser);
        nodes.insert(id, records.back().get());
    }
};

GeneratedProject &project()
{
    static GeneratedProject generated;
    return generated;
}

QTreeWidgetItem *fill(TreeWidget &tree, GeneratedProject &generated)
{
    QMap<int, QTreeWidgetItem *> items;
    QTreeWidgetItem *top = tree.CreateProjectItem(generated.nodes.value(1), true);
    items.insert(1, top);
    for (std::size_t i = 1; i < generated.records.size(); ++i) {
        NodeInfo *record = generated.records[i].get();
        QTreeWidgetItem *item = tree.CreateItem(record);
        items.value(record->ParentID)->addChild(item);
        items.insert(record->ID, item);
    }
    return top;
}

void BM_FillTree(benchmark::State &state)
{
    GeneratedProject &generated = project();
    for (auto _ : state) {
        QWidget parent;
        TreeWidget tree(&parent, &generated.nodes, nullptr, nullptr, nullptr);
        benchmark::DoNotOptimize(fill(tree, generated));
        state.PauseTiming();
        tree.clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * qint64(generated.records.size()));
}

void BM_UpdateItemTexts(benchmark::State &state)
{
    GeneratedProject &generated = project();
    QWidget parent;
    TreeWidget tree(&parent, &generated.nodes, nullptr, nullptr, nullptr);
    fill(tree, generated);
    for (auto _ : state)
        tree.UpdateItemTextsImmediate();
    state.SetItemsProcessed(state.iterations() * qint64(generated.records.size()));
}

void BM_SelectDeepestItem(benchmark::State &state)
{
    GeneratedProject &generated = project();
    QWidget parent;
    TreeWidget tree(&parent, &generated.nodes, nullptr, nullptr, nullptr);
    fill(tree, generated);
    for (auto _ : state) {
        const bool found = tree.SelectItem(generated.deepestId, false, true);
        benchmark::DoNotOptimize(found);
    }
}

void BM_CopyWholeTree(benchmark::State &state)
{
    GeneratedProject &generated = project();
    QWidget parent;
    TreeWidget tree(&parent, &generated.nodes, nullptr, nullptr, nullptr);
    QTreeWidgetItem *source = fill(tree, generated);
    for (auto _ : state) {
        QWidget dialog;
        TreeWidget copy(&dialog, &generated.nodes, nullptr, nullptr, nullptr);
        QTreeWidgetItem *top = copy.CreateProjectItem(generated.nodes.value(1), true);
        copy.CopyItems(source, top, true, ViewingUser, false);
        benchmark::DoNotOptimize(top->childCount());
        state.PauseTiming();
        copy.clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * qint64(generated.records.size()));
}

} // namespace

BENCHMARK(BM_FillTree)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UpdateItemTexts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectDeepestItem)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyWholeTree)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    MVDM().RegisterDecoder(new NodeVariableDecoder(&project().nodes, nullptr, nullptr));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
