#include "nolutestsupport.h"

#include "checkboxtreemodel.h"
#include "doztreemodel.h"
#include "doztreenode.h"
#include "doztreeview.h"

#include <QMimeData>
#include <QSignalSpy>

namespace {
DozTreeNode *makeNode(const QString &name)
{
    auto *node = new DozTreeNode;
    node->SetColumnCount(2);
    node->SetColumnData(QList<QVariant>{name, QString()});
    return node;
}

// Names of the children of a node, depth first, as "a(b,c)" lists.
QString describe(const DozTreeNode *node)
{
    QStringList parts;
    for (int i = 0; i < node->ChildCount(); ++i) {
        const DozTreeNode *child = node->Child(i);
        QString text = child->Data(0).toString();
        if (child->ChildCount() > 0)
            text += QLatin1Char('(') + describe(child) + QLatin1Char(')');
        parts << text;
    }
    return parts.join(QLatin1Char(','));
}

// Top level a, b, c; b has children b1 and b2.
struct Fixture
{
    DozTreeModel model;
    DozTreeNode *a = makeNode("a");
    DozTreeNode *b = makeNode("b");
    DozTreeNode *c = makeNode("c");
    DozTreeNode *b1 = makeNode("b1");
    DozTreeNode *b2 = makeNode("b2");
    Fixture()
    {
        model.SetHeader({"Name", "Value"});
        model.AppendChildNode(model.RootNode(), a);
        model.AppendChildNode(model.RootNode(), b);
        model.AppendChildNode(model.RootNode(), c);
        model.AppendChildNode(b, b1);
        model.AppendChildNode(b, b2);
    }
    QModelIndex indexOf(DozTreeNode *node, int column = 0)
    {
        const QModelIndex parent = node->ParentNode() == model.RootNode()
            ? QModelIndex()
            : model.index(node->ParentNode()->Row(), 0);
        return model.index(node->Row(), column, parent);
    }
    QMimeData *drag(const QList<DozTreeNode *> &nodes)
    {
        QModelIndexList indexes;
        for (DozTreeNode *node : nodes)
            indexes << indexOf(node, 0) << indexOf(node, 1);
        return model.mimeData(indexes);
    }
};
} // namespace

class TestDozTreeModel : public QObject
{
    Q_OBJECT
private slots:
    void headerAndClear();
    void nodeRows();
    void moveByRemoveAndInsert();
    void dataRoles();
    void drops_data();
    void drops();
    void refusesForeignPayloads();
    void refusesDropIntoOwnSubtree();
    void checkBoxModel();
    void viewSetUp();
};

void TestDozTreeModel::headerAndClear()
{
    DozTreeModel model;
    QCOMPARE(model.columnCount(), 0);
    QCOMPARE(model.rowCount(), 0);
    model.SetHeader({"A", "B", "C"});
    QCOMPARE(model.columnCount(), 3);
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("B"));
    QVERIFY(!model.headerData(1, Qt::Vertical).isValid());
    QVERIFY(!model.HasChanged());

    QSignalSpy changed(&model, &DozTreeModel::onHasChangedStateChanged);
    model.Clear();
    QCOMPARE(model.columnCount(), 0);
    QVERIFY(model.HasChanged());
    model.Clear();
    QCOMPARE(changed.count(), 1);
    model.SetHasChanged(false);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.last().at(0).toBool(), false);
}

void TestDozTreeModel::nodeRows()
{
    DozTreeNode root;
    auto *first = new DozTreeNode;
    auto *second = new DozTreeNode;
    root.AppendChild(first);
    root.InsertChild(-3, second);
    QCOMPARE(root.IndexOfChild(second), 0);
    QCOMPARE(first->Row(), 1);
    root.RemoveChild(5);
    QCOMPARE(root.ChildCount(), 2);
    root.RemoveChild(0);
    QCOMPARE(second->Row(), -1);
    QCOMPARE(second->ParentNode(), &root);
    QCOMPARE(first->Row(), 0);
    QCOMPARE(root.Child(1), nullptr);
    delete second;
    QVERIFY(!first->Data(0).isValid());
    QVERIFY(!first->Extra(-1).isValid());
}

void TestDozTreeModel::moveByRemoveAndInsert()
{
    Fixture f;
    const int row = f.a->Row();
    f.model.RemoveNode(f.a);
    QCOMPARE(f.a->Row(), -1);
    f.model.InsertChildNode(f.a->ParentNode(), row + 1, f.a);
    QCOMPARE(describe(f.model.RootNode()), QStringLiteral("b(b1,b2),a,c"));
    QVERIFY(!f.model.HasChanged());
    f.model.RemoveNode(f.model.RootNode());
    QCOMPARE(f.model.rowCount(), 3);
}

void TestDozTreeModel::dataRoles()
{
    Fixture f;
    const QModelIndex index = f.indexOf(f.b1, 1);
    QVERIFY(f.model.setData(index, 42, Qt::EditRole));
    QVERIFY(f.model.HasChanged());
    QVERIFY(f.model.setData(index, "extra", Qt::ToolTipRole));
    QCOMPARE(f.model.data(index, Qt::DisplayRole).toInt(), 42);
    QCOMPARE(f.model.data(index, Qt::UserRole).toString(), QStringLiteral("extra"));
    QVERIFY(!f.model.data(index, Qt::ToolTipRole).isValid());
    QVERIFY(!f.model.setData(QModelIndex(), 1));
    QCOMPARE(f.model.flags(QModelIndex()), Qt::ItemIsDropEnabled);
    QVERIFY(f.model.flags(index) & Qt::ItemIsDragEnabled);
}

void TestDozTreeModel::drops_data()
{
    QTest::addColumn<QStringList>("dragged");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("expected");
    QTest::newRow("onto an item") << QStringList{"c", "a"} << "b" << -1 << "b(c,a,b1,b2)";
    QTest::newRow("onto empty space") << QStringList{"b1"} << "" << -1 << "a,b(b2),c,b1";
    QTest::newRow("down within a parent") << QStringList{"a"} << "" << 2 << "b(b1,b2),a,c";
    QTest::newRow("up within a parent") << QStringList{"c"} << "" << 0 << "c,a,b(b1,b2)";
    QTest::newRow("into another parent") << QStringList{"a"} << "b" << 1 << "b(b1,a,b2),c";
}

void TestDozTreeModel::drops()
{
    QFETCH(QStringList, dragged);
    QFETCH(QString, target);
    QFETCH(int, row);
    QFETCH(QString, expected);
    Fixture f;
    const QMap<QString, DozTreeNode *> nodes{{"a", f.a}, {"b", f.b}, {"c", f.c}, {"b1", f.b1}, {"b2", f.b2}};
    QList<DozTreeNode *> draggedNodes;
    for (const QString &name : dragged)
        draggedNodes << nodes.value(name);
    std::unique_ptr<QMimeData> payload(f.drag(draggedNodes));
    const QModelIndex parent = target.isEmpty() ? QModelIndex() : f.indexOf(nodes.value(target));
    QVERIFY(f.model.dropMimeData(payload.get(), Qt::MoveAction, row, 0, parent));
    QCOMPARE(describe(f.model.RootNode()), expected);
    QVERIFY(!f.model.HasChanged());
}

void TestDozTreeModel::refusesForeignPayloads()
{
    Fixture f;
    Fixture other;
    const QString before = describe(f.model.RootNode());
    std::unique_ptr<QMimeData> foreign(other.drag({other.a}));
    QVERIFY(!f.model.dropMimeData(foreign.get(), Qt::MoveAction, -1, 0, QModelIndex()));

    // Another process: same layout, different process id.
    QByteArray payload;
    QDataStream stream(&payload, QIODevice::WriteOnly);
    stream << qint64(QCoreApplication::applicationPid() + 1) << qint64(1) << qint32(1)
           << qint64(reinterpret_cast<intptr_t>(f.a));
    QMimeData otherProcess;
    otherProcess.setData("application/x-treenode", payload);
    QVERIFY(!f.model.dropMimeData(&otherProcess, Qt::MoveAction, -1, 0, QModelIndex()));

    QMimeData wrongType;
    wrongType.setText("a");
    QVERIFY(!f.model.dropMimeData(&wrongType, Qt::MoveAction, -1, 0, QModelIndex()));
    QCOMPARE(describe(f.model.RootNode()), before);
    QCOMPARE(describe(other.model.RootNode()), before);
}

void TestDozTreeModel::refusesDropIntoOwnSubtree()
{
    Fixture f;
    const QString before = describe(f.model.RootNode());
    std::unique_ptr<QMimeData> payload(f.drag({f.b}));
    QVERIFY(!f.model.dropMimeData(payload.get(), Qt::MoveAction, -1, 0, f.indexOf(f.b)));
    QVERIFY(!f.model.dropMimeData(payload.get(), Qt::MoveAction, -1, 0, f.indexOf(f.b2)));
    QCOMPARE(describe(f.model.RootNode()), before);
}

void TestDozTreeModel::checkBoxModel()
{
    CheckBoxTreeModel model(1);
    model.SetHeader({"Name", "Checked"});
    DozTreeNode *parent = makeNode("p");
    DozTreeNode *child = makeNode("c");
    model.AppendChildNode(model.RootNode(), parent);
    model.AppendChildNode(parent, child);
    QSignalSpy checks(&model, &DozTreeModel::onCheckStateChanged);
    QSignalSpy changed(&model, &DozTreeModel::onHasChangedStateChanged);
    // The overrides are protected: views reach them through the item-model interface.
    QAbstractItemModel &items = model;

    const QModelIndex parentCheck = model.index(0, 1);
    const QModelIndex childCheck = model.index(0, 1, model.index(0, 0));
    QVERIFY(items.flags(parentCheck) & Qt::ItemIsUserCheckable);
    QVERIFY(!(items.flags(model.index(0, 0)) & Qt::ItemIsUserCheckable));
    QVERIFY(items.setData(parentCheck, Qt::PartiallyChecked, Qt::CheckStateRole));
    QCOMPARE(items.data(parentCheck, Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QCOMPARE(items.data(childCheck, Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QVERIFY(!items.data(parentCheck, Qt::DisplayRole).isValid());
    QCOMPARE(items.data(model.index(0, 0), Qt::DisplayRole).toString(), QStringLiteral("p"));
    QCOMPARE(checks.count(), 1);
    QVERIFY(model.HasChanged());
    QCOMPARE(changed.count(), 0);
}

void TestDozTreeModel::viewSetUp()
{
    DozTreeView view;
    QVERIFY(view.dragEnabled());
    QVERIFY(view.acceptDrops());
    QCOMPARE(view.selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(view.selectionBehavior(), QAbstractItemView::SelectRows);
}

NOLU_TEST_MAIN(TestDozTreeModel)
#include "tst_doztreemodel.moc"
