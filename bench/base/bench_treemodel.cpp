#include "doztreemodel.h"
#include "doztreenode.h"

#include <QApplication>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTreeView>

#include <benchmark/benchmark.h>

namespace {

DozTreeNode *MakeNode(int i)
{
    auto *node = new DozTreeNode;
    node->SetColumnCount(2);
    node->SetColumnData(QList<QVariant>{QStringLiteral("Plot %1").arg(i), i});
    return node;
}

// Pages a tree view from the top to the bottom of one expanded parent; every page asks the model
// for the parent and row of each visible child.
void ScrollThrough(QTreeView &view)
{
    QScrollBar *bar = view.verticalScrollBar();
    for (int value = 0; value <= bar->maximum(); value += bar->pageStep()) {
        bar->setValue(value);
        view.repaint();
    }
}

void BM_ScrollDozTreeModel(benchmark::State &state)
{
    const int children = int(state.range(0));
    DozTreeModel model;
    model.SetHeader({"Name", "Number"});
    auto *parent = MakeNode(-1);
    model.AppendChildNode(model.RootNode(), parent);
    for (int i = 0; i < children; ++i)
        parent->AppendChild(MakeNode(i));
    QTreeView view;
    view.setUniformRowHeights(true);
    view.resize(400, 600);
    view.setModel(&model);
    view.expandAll();
    view.show();
    for (auto _ : state)
        ScrollThrough(view);
    state.SetItemsProcessed(state.iterations() * children);
}

// The same scroll over Qt's own item model, as a peer.
void BM_ScrollStandardItemModel(benchmark::State &state)
{
    const int children = int(state.range(0));
    QStandardItemModel model;
    model.setHorizontalHeaderLabels({"Name", "Number"});
    auto *parent = new QStandardItem(QStringLiteral("Plot -1"));
    model.appendRow(parent);
    for (int i = 0; i < children; ++i)
        parent->appendRow({new QStandardItem(QStringLiteral("Plot %1").arg(i)), new QStandardItem(QString::number(i))});
    QTreeView view;
    view.setUniformRowHeights(true);
    view.resize(400, 600);
    view.setModel(&model);
    view.expandAll();
    view.show();
    for (auto _ : state)
        ScrollThrough(view);
    state.SetItemsProcessed(state.iterations() * children);
}

} // namespace

BENCHMARK(BM_ScrollDozTreeModel)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrollStandardItemModel)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
