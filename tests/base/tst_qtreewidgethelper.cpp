#include "nolutestsupport.h"

#include "qtreewidgethelper.h"

#include <QMenu>
#include <QSignalSpy>
#include <QTreeWidget>

namespace {
// a (a1 (a11), a2), b
struct Tree
{
    QTreeWidget widget;
    QTreeWidgetItem *a = new QTreeWidgetItem(&widget, {"a"});
    QTreeWidgetItem *b = new QTreeWidgetItem(&widget, {"b"});
    QTreeWidgetItem *a1 = new QTreeWidgetItem(a, {"a1"});
    QTreeWidgetItem *a2 = new QTreeWidgetItem(a, {"a2"});
    QTreeWidgetItem *a11 = new QTreeWidgetItem(a1, {"a11"});
};

QStringList entries(const QMenu &menu)
{
    QStringList texts;
    for (QAction *action : menu.actions()) {
        if (action->menu()) {
            QStringList inner;
            for (QAction *entry : action->menu()->actions())
                inner << entry->text();
            texts << action->text() + ": " + inner.join(", ");
        }
    }
    return texts;
}
} // namespace

class TestQTreeWidgetHelper : public QObject
{
    Q_OBJECT
private slots:
    void menuEntries_data();
    void menuEntries();
    void menuWithoutTreeWidget();
    void expandChildrenIsSilent();
    void collapseAll();
    void menuEntriesAct();
    void directSlotCallDoesNothing();
};

void TestQTreeWidgetHelper::menuEntries_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("leaf under a parent") << "a2"
                                         << QStringList{"Expand...: All nodes", "Collapse...: Parent node, All nodes"};
    QTest::newRow("top-level leaf") << "b" << QStringList{"Expand...: All nodes", "Collapse...: All nodes"};
    QTest::newRow("item with children")
        << "a1" << QStringList{"Expand...: All nodes, All child nodes", "Collapse...: Current Node, All nodes"};
    QTest::newRow("no item") << "" << QStringList{"Expand...: All nodes"};
}

void TestQTreeWidgetHelper::menuEntries()
{
    QFETCH(QString, item);
    QFETCH(QStringList, expected);
    Tree tree;
    const QMap<QString, QTreeWidgetItem *> items{{"a2", tree.a2}, {"b", tree.b}, {"a1", tree.a1}};
    QTreeWidgetHelper helper;
    helper.SetTreeWidget(&tree.widget);
    QMenu menu;
    QVERIFY(helper.BuildContextMenu(menu, items.value(item)));
    QCOMPARE(entries(menu), expected);
}

void TestQTreeWidgetHelper::menuWithoutTreeWidget()
{
    Tree tree;
    QTreeWidgetHelper helper;
    QMenu menu;
    QTest::ignoreMessage(QtWarningMsg, "No tree widget has been assigned");
    QVERIFY(!helper.BuildContextMenu(menu, tree.a));
    QVERIFY(menu.actions().isEmpty());
}

void TestQTreeWidgetHelper::expandChildrenIsSilent()
{
    Tree tree;
    QSignalSpy expanded(&tree.widget, &QTreeWidget::itemExpanded);
    QTreeWidgetHelper::DoExpandChildren(tree.widget, tree.a);
    QVERIFY(tree.a->isExpanded() && tree.a1->isExpanded() && tree.a11->isExpanded());
    QCOMPARE(expanded.count(), 0);
    QVERIFY(!tree.widget.signalsBlocked());
}

void TestQTreeWidgetHelper::collapseAll()
{
    QTreeWidget empty;
    QTreeWidgetHelper::DoCollapseAll(empty);
    QCOMPARE(empty.currentItem(), nullptr);

    Tree tree;
    ExpandTreeWidgetItem(tree.a);
    tree.widget.setCurrentItem(tree.a11);
    QTreeWidgetHelper::DoCollapseAll(tree.widget);
    QVERIFY(!tree.a->isExpanded());
    QCOMPARE(tree.widget.currentItem(), tree.a);
    // Collapsing one item leaves the state of its descendants alone.
    ExpandTreeWidgetItem(tree.a);
    QTreeWidgetHelper::DoCollapseChildren(tree.widget, tree.a);
    QVERIFY(!tree.a->isExpanded());
    QVERIFY(tree.a1->isExpanded());
}

void TestQTreeWidgetHelper::menuEntriesAct()
{
    Tree tree;
    ExpandTreeWidgetItem(tree.a);
    QTreeWidgetHelper helper;
    helper.SetTreeWidget(&tree.widget);
    QMenu menu;
    helper.BuildContextMenu(menu, tree.a11);
    QAction *collapseParent = menu.actions().at(1)->menu()->actions().at(0);
    collapseParent->trigger();
    QVERIFY(!tree.a1->isExpanded());
    QCOMPARE(tree.widget.currentItem(), tree.a1);
}

void TestQTreeWidgetHelper::directSlotCallDoesNothing()
{
    Tree tree;
    QTreeWidgetHelper helper;
    helper.SetTreeWidget(&tree.widget);
    QVERIFY(QMetaObject::invokeMethod(&helper, "OnExpandChildren", Q_ARG(QTreeWidgetItem *, tree.a)));
    QVERIFY(!tree.a->isExpanded());
}

NOLU_TEST_MAIN(TestQTreeWidgetHelper)
#include "tst_qtreewidgethelper.moc"
