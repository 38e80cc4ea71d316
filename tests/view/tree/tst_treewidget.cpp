#include "nodeinfo.h"
#include "participantinfo.h"
#include "treewidget.h"
#include "variabledecoder.h"
#include "variabledecodermanager.h"

#include "nolutestsupport.h"

#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QElapsedTimer>
#include <QTransform>

#include <memory>
#include <vector>

namespace {

// A project with two levels of nodes below the project item, entries and a participant:
//   1 project
//     2 node      3 node      4 entry
//                 5 entry
//     6 node      7 node      8 entry
//     10 participant
class Project
{
public:
    Project()
        : parent(new QWidget)
    {
        addNode(1, -1, itProjectTitle);
        addNode(2, 1, itNode);
        addNode(3, 2, itNode);
        addNode(4, 3, itEntry);
        addNode(5, 2, itEntry);
        addNode(6, 1, itNode);
        addNode(7, 6, itNode);
        addNode(8, 7, itEntry);
        participant = std::make_unique<ParticipantInfo>(QStringLiteral("Agency"), 10, 1);
        participants.insert(10, participant.get());
        tree = new TreeWidget(parent.get(), &nodes, &participants, nullptr, nullptr);
        QTreeWidgetItem *project = tree->CreateProjectItem(nodes.value(1), true);
        items.insert(1, project);
        for (int id : {2, 3, 4, 5, 6, 7, 8})
            attach(tree->CreateItem(nodes.value(id)), nodes.value(id)->ParentID);
        attach(tree->CreateItem(participant.get()), 1);
    }

    QTreeWidgetItem *item(int id) const { return items.value(id); }

    QMap<int, NodeInfo *> nodes;
    QMap<int, ParticipantInfo *> participants;
    std::unique_ptr<QWidget> parent;
    TreeWidget *tree = nullptr;

private:
    void addNode(int id, int parentId, ItemType type)
    {
        records.push_back(std::make_unique<NodeInfo>(QStringLiteral("Item %1").arg(id), id, parentId, type));
        nodes.insert(id, records.back().get());
    }

    void attach(QTreeWidgetItem *item, int parentId)
    {
        items.value(parentId)->addChild(item);
        items.insert(item->data(0, Qt::UserRole).toInt(), item);
    }

    std::vector<std::unique_ptr<NodeInfo>> records;
    std::unique_ptr<ParticipantInfo> participant;
    QMap<int, QTreeWidgetItem *> items;
};

// Gives the tests the protected icon strip operation.
class StripTree : public TreeWidget
{
public:
    StripTree()
        : TreeWidget(nullptr, nullptr, nullptr, nullptr, nullptr)
    {
    }
    using TreeWidget::AddIcon;
};

// Counts the texts it is asked to decode.
class CountingDecoder : public VariableDecoder
{
public:
    void DecodeAndReplaceVariablesInplace(QString &, QVariant) override { ++calls; }
    QString DecodeAndReplaceVariables(QString text, QVariant) override
    {
        ++calls;
        return text;
    }
    QString DecodeAndGetVariables(QString text, QStringList *) override { return text; }
    int calls = 0;
};

QImage shownIcon(const QTreeWidgetItem *item)
{
    const QIcon icon = item->icon(0);
    return icon.pixmap(icon.availableSizes().value(0)).toImage().convertToFormat(QImage::Format_ARGB32);
}

QImage expectedIcon(const NodeInfo &record, const QMap<int, QPixmap> &icons, bool open)
{
    QPixmap icon = record.FontInfo.GenerateIcon(icons);
    if (open)
        icon = icon.transformed(QTransform().rotate(90), Qt::FastTransformation);
    return icon.toImage().convertToFormat(QImage::Format_ARGB32);
}

QMap<int, QPixmap> standardIcons()
{
    QMap<int, QPixmap> icons;
    for (int key = 1; key <= 4; ++key)
        icons.insert(key, QPixmap(QStringLiteral(":/nolu_view/images/item_icon%1.xpm").arg(key)));
    return icons;
}

} // namespace

class TestTreeWidget : public QObject
{
    Q_OBJECT

private slots:
    void itemsCarryTypeFlagsAndId()
    {
        Project project;
        QTreeWidgetItem *top = project.item(1);
        QCOMPARE(top->type(), int(itProjectTitle));
        QCOMPARE(int(top->flags()), 41);
        QCOMPARE(top->data(0, Qt::UserRole).toInt(), 1);
        QCOMPARE(project.item(2)->type(), int(itNode));
        QCOMPARE(project.item(2)->flags(), QTreeWidgetItem().flags());
        QCOMPARE(project.item(4)->type(), int(itEntry));
        QCOMPARE(int(project.item(4)->flags()), 37);
        QCOMPARE(project.item(10)->type(), int(itParticipant));
        QCOMPARE(int(project.item(10)->flags()), 37);
        QCOMPARE(project.item(10)->data(0, Qt::UserRole).toInt(), 10);

        QCOMPARE(project.tree->GetItemInfo(project.item(4)), project.nodes.value(4));
        QCOMPARE(project.tree->GetItemInfo(project.item(10)), project.participants.value(10));
        // A participant's id looked up as a node, an unknown type and an id its map lacks.
        QTreeWidgetItem wrongMap(itNode);
        wrongMap.setData(0, Qt::UserRole, 10);
        QTreeWidgetItem unknownType(QTreeWidgetItem::UserType);
        unknownType.setData(0, Qt::UserRole, 2);
        QTreeWidgetItem noMap(itGallery);
        noMap.setData(0, Qt::UserRole, 2);
        QVERIFY(!project.tree->GetItemInfo(&wrongMap));
        QVERIFY(!project.tree->GetItemInfo(&unknownType));
        QVERIFY(!project.tree->GetItemInfo(&noMap));
    }

    void openingANodeClosesItsOpenedChildren()
    {
        Project project;
        const QMap<int, QPixmap> icons = standardIcons();
        QTreeWidgetItem *node = project.item(2);
        QTreeWidgetItem *child = project.item(3);
        project.tree->ExpandSimple(node);
        project.tree->ExpandSimple(child);
        node->setExpanded(false);
        QCOMPARE(shownIcon(node), expectedIcon(*project.nodes.value(2), icons, false));

        node->setExpanded(true);
        QVERIFY(!child->isExpanded());
        QCOMPARE(shownIcon(node), expectedIcon(*project.nodes.value(2), icons, true));
        QCOMPARE(shownIcon(child), expectedIcon(*project.nodes.value(3), icons, false));
        QVERIFY(shownIcon(node) != shownIcon(child));

        child->setExpanded(true);
        node->setExpanded(false);
        project.tree->ExpandSimple(node);
        QVERIFY(child->isExpanded());
        QCOMPARE(shownIcon(child), expectedIcon(*project.nodes.value(3), icons, true));
    }

    void currentItemKeepsTheLastSingleSelection()
    {
        Project project;
        TreeWidget &tree = *project.tree;
        tree.setSelectionMode(QAbstractItemView::MultiSelection);
        QVERIFY(!tree.CurrentItem());
        project.item(2)->setSelected(true);
        project.item(1)->setSelected(true);
        // Item 2 was never seen alone by CurrentItem: the first selected item counts.
        QCOMPARE(tree.CurrentItem(), tree.selectedItems().first());

        tree.clearSelection();
        project.item(6)->setSelected(true);
        QCOMPARE(tree.CurrentItem(), project.item(6));
        project.item(1)->setSelected(true);
        project.item(2)->setSelected(true);
        QCOMPARE(tree.CurrentItem(), project.item(6));
        QCOMPARE(tree.CurrentID(), 6);

        project.item(6)->setSelected(false);
        QCOMPARE(tree.CurrentItem(), tree.selectedItems().first());
        QVERIFY(tree.CurrentItem() != project.item(6));
    }

    void selectingById()
    {
        Project project;
        TreeWidget &tree = *project.tree;
        // Enough entries below node 7 to need scrolling.
        std::vector<std::unique_ptr<NodeInfo>> extra;
        for (int id = 100; id < 160; ++id) {
            extra.push_back(std::make_unique<NodeInfo>(QStringLiteral("Entry %1").arg(id), id, 7, itEntry));
            project.nodes.insert(id, extra.back().get());
            project.item(7)->addChild(tree.CreateItem(extra.back().get()));
        }
        // A second top-level item, with items without records after it.
        NodeInfo lastTop(QStringLiteral("Second top"), 20, -1, itNode);
        project.nodes.insert(20, &lastTop);
        QTreeWidgetItem *second = tree.CreateItem(&lastTop);
        tree.addTopLevelItem(second);
        for (int filler = 0; filler < 20; ++filler)
            tree.addTopLevelItem(new QTreeWidgetItem(QStringList(QStringLiteral("filler"))));
        project.parent->resize(200, 150);
        project.parent->show();
        QVERIFY(QTest::qWaitForWindowExposed(project.parent.get()));

        QVERIFY(tree.SelectItem(150, false, true));
        QTreeWidgetItem *target = tree.GetItemFromID(150);
        QCOMPARE(tree.currentItem(), target);
        QCOMPARE(tree.visualItemRect(target).top(), 0);
        QVERIFY(tree.verticalScrollBar()->value() > 0);

        // A top-level item in view becomes current without being scrolled to the top.
        tree.scrollToItem(second, QAbstractItemView::PositionAtBottom);
        const int shown = tree.verticalScrollBar()->value();
        QVERIFY(shown < tree.verticalScrollBar()->maximum());
        QVERIFY(tree.SelectItem(20, false, true));
        QCOMPARE(tree.currentItem(), second);
        QCOMPARE(tree.verticalScrollBar()->value(), shown);

        QVERIFY(!tree.SelectItem(999, true, true));
        QCOMPARE(tree.currentItem(), second);
        QCOMPARE(tree.verticalScrollBar()->value(), shown);

        // Toggling opens node 6 one level, as a click does, and closes it again.
        project.item(6)->setExpanded(false);
        project.item(7)->setExpanded(true);
        QVERIFY(tree.SelectItem(6, true, false));
        QVERIFY(project.item(6)->isExpanded());
        QVERIFY(!project.item(7)->isExpanded());
        QVERIFY(tree.SelectItem(6, true, false));
        QVERIFY(!project.item(6)->isExpanded());
    }

    void orderAndNamesFollowPreOrder()
    {
        Project project;
        TreeWidget &tree = *project.tree;
        QCOMPARE(tree.GetItemOrder(1), 1);
        QCOMPARE(tree.GetItemOrder(5), 5);
        QCOMPARE(tree.GetItemOrder(10), 9);
        QCOMPARE(tree.GetItemOrder(999), 0);
        int position = 42;
        tree.GetItemOrder(position, 999);
        QCOMPARE(position, 42);
        tree.GetItemOrder(position, 8);
        QCOMPARE(position, 8);

        QMap<int, int> order;
        tree.GetItemsOrder(order);
        QCOMPARE(order.value(4), 4);
        QCOMPARE(order.value(6), 6);
        QList<QPair<QString, int>> names;
        tree.GetItemNames(names);
        QCOMPARE(names.size(), 9);
        QCOMPARE(names.at(2), qMakePair(QStringLiteral("Item 3"), 3));

        // Removing node 6 with its subtree shows entry 5, the last item before it.
        QCOMPARE(tree.GetFirstItemNotInList({project.item(6), project.item(10)}), project.item(5));
        QVERIFY(!tree.GetFirstItemNotInList({}));
    }

    void rightClickReportsTheItemAndRestoresTheSelection()
    {
        Project project;
        TreeWidget &tree = *project.tree;
        project.parent->resize(300, 300);
        project.parent->show();
        QVERIFY(QTest::qWaitForWindowExposed(project.parent.get()));
        tree.expandAll();
        tree.setCurrentItem(project.item(2));
        QCOMPARE(tree.CurrentItem(), project.item(2));

        QSignalSpy changes(&tree, &QTreeWidget::itemSelectionChanged);
        QTreeWidgetItem *reported = nullptr;
        ItemInfo *reportedInfo = nullptr;
        QList<QTreeWidgetItem *> selectedDuringCall;
        connect(&tree, &TreeWidget::ItemRightClicked, this,
                [&](const QPoint &, QTreeWidgetItem *item, ItemInfo *info, TreeWidget *) {
                    reported = item;
                    reportedInfo = info;
                    selectedDuringCall = tree.selectedItems();
                });
        const QPoint at = tree.visualItemRect(project.item(10)).center();
        QTest::mouseClick(tree.viewport(), Qt::RightButton, Qt::NoModifier, at);

        QCOMPARE(reported, project.item(10));
        QCOMPARE(reportedInfo, project.participants.value(10));
        QCOMPARE(selectedDuringCall, QList<QTreeWidgetItem *>({project.item(10)}));
        QCOMPARE(tree.selectedItems(), QList<QTreeWidgetItem *>({project.item(2)}));
        QCOMPARE(changes.count(), 0);
    }

    void copyingHidesItemsTheUserMayNotView()
    {
        Project project;
        const int user = 7;
        project.nodes.value(2)->SetAllViewPermission(user);
        project.nodes.value(3)->SetAllViewPermission(user);
        project.participants.value(10)->SetAllViewPermission(user);
        project.item(2)->setExpanded(true);

        TreeWidget copy(nullptr, &project.nodes, &project.participants, nullptr, nullptr);
        QTreeWidgetItem *top = copy.CreateProjectItem(project.nodes.value(1), true);
        copy.CopyItems(project.item(1), top, true, user, false);

        QCOMPARE(top->childCount(), 3);
        QTreeWidgetItem *node2 = copy.GetItemFromID(2);
        QVERIFY(node2 && !node2->isHidden() && node2->isExpanded());
        QVERIFY(!copy.GetItemFromID(3)->isHidden());
        QVERIFY(copy.GetItemFromID(4)->isHidden());
        QVERIFY(copy.GetItemFromID(6)->isHidden());
        QVERIFY(copy.GetItemFromID(8)->isHidden());
        QVERIFY(!copy.GetItemFromID(10)->isHidden());
        QVERIFY(!copy.GetItemFromID(6)->isExpanded());

        // Hidden items are not copied again, and nodesOnly leaves entries and the participant out.
        TreeWidget nodesOnly(nullptr, &project.nodes, &project.participants, nullptr, nullptr);
        QTreeWidgetItem *root = nodesOnly.CreateProjectItem(project.nodes.value(1), true);
        nodesOnly.CopyItems(top, root, false, -1, true);
        QVERIFY(nodesOnly.GetItemFromID(2) && nodesOnly.GetItemFromID(3));
        QVERIFY(!nodesOnly.GetItemFromID(4) && !nodesOnly.GetItemFromID(6) && !nodesOnly.GetItemFromID(10));
    }

    void addIconStaysInsideTheStrip_data()
    {
        QTest::addColumn<QImage>("icon");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("copied");
        QImage full(22, 22, QImage::Format_ARGB32);
        full.fill(0xFF112233);
        QImage small(16, 16, QImage::Format_ARGB32);
        small.fill(0xFF112233);
        QImage rgb(22, 22, QImage::Format_RGB888);
        rgb.fill(QColor(0x11, 0x22, 0x33));
        QTest::newRow("22 x 22") << full << 1 << true;
        QTest::newRow("16 x 16") << small << 2 << true;
        QTest::newRow("24-bit") << rgb << 0 << true;
        QTest::newRow("index past the strip") << full << 3 << false;
        QTest::newRow("negative index") << full << -1 << false;
    }

    void addIconStaysInsideTheStrip()
    {
        QFETCH(QImage, icon);
        QFETCH(int, index);
        QFETCH(bool, copied);
        const int count = 3;
        const int guard = 64;
        const int stripBytes = 22 * count * 88;
        std::vector<unsigned char> memory(stripBytes + 2 * guard, 0xAB);
        unsigned char *strip = memory.data() + guard;
        std::fill(strip, strip + stripBytes, 0);

        StripTree tree;
        QCOMPARE(tree.AddIcon(QPixmap::fromImage(icon), strip, count, index), copied);
        for (int i = 0; i < guard; ++i) {
            QCOMPARE(int(memory[i]), 0xAB);
            QCOMPARE(int(memory[guard + stripBytes + i]), 0xAB);
        }
        int written = 0;
        for (int i = 0; i < stripBytes; ++i)
            written += strip[i] != 0;
        QCOMPARE(written, copied ? 22 * 88 : 0);
        if (copied) {
            // The last pixel of the icon's last row, as 32-bit ARGB.
            const quint32 *last = reinterpret_cast<const quint32 *>(strip + 21 * count * 88 + index * 88 + 84);
            QCOMPARE(*last, quint32(0xFF112233));
        }
    }

    void addIconOfANullPixmapCopiesNothing()
    {
        std::vector<unsigned char> strip(22 * 88, 0);
        StripTree tree;
        QVERIFY(!tree.AddIcon(QPixmap(), strip.data(), 1, 0));
        QVERIFY(std::all_of(strip.begin(), strip.end(), [](unsigned char byte) { return byte == 0; }));
    }

    void textUpdatesWaitForTheLastRequest()
    {
        Project project;
        auto *decoder = new CountingDecoder;
        MVDM().RegisterDecoder(decoder);
        project.nodes.value(4)->Description = QStringLiteral("Renamed");
        QElapsedTimer timer;
        timer.start();
        for (int request = 0; request < 3; ++request) {
            project.tree->UpdateItemTexts();
            QTest::qWait(30);
        }
        const qint64 lastRequest = timer.elapsed();
        QCOMPARE(project.item(4)->text(0), QStringLiteral("Item 4"));
        QTRY_COMPARE(project.item(4)->text(0), QStringLiteral("Renamed"));
        QVERIFY(timer.elapsed() - lastRequest >= 400);
        QCOMPARE(project.item(4)->toolTip(0), QStringLiteral("Renamed"));
        // One pass over the nine items, each decoded once.
        QCOMPARE(decoder->calls, 9);
        QTest::qWait(600);
        QCOMPARE(decoder->calls, 9);
        MVDM().UnregisterDecoder(decoder);
        delete decoder;
    }

    void derivedSelectionColourWraps()
    {
        Project project;
        DocTreeDisplayOpts options;
        options.treeColor = QColor(200, 200, 200).name();
        project.tree->SetTreeColors(options);
        QCOMPARE(project.tree->GetTreeColors().activeSelectionBackground, QStringLiteral("#2c2ca4"));
        QCOMPARE(project.tree->GetTreeColors().inactiveSelectionBackground, QStringLiteral("#2c2ca4"));
        QCOMPARE(project.tree->palette().color(QPalette::Active, QPalette::Highlight), QColor(44, 44, 164));
    }

    void logoKeepsItsAspectWithinTheTree()
    {
        NoluTest::TestFolder folder;
        const QString path = folder.filePath(QStringLiteral("logo.png"));
        QImage logo(400, 300, QImage::Format_ARGB32);
        logo.fill(Qt::blue);
        QVERIFY(logo.save(path));
        Project project;
        project.tree->resize(250, 300);
        project.tree->SetLogo(path);
        project.tree->CheckLogo();
        auto *label = project.parent->findChild<QLabel *>();
        QVERIFY(label);
        QCOMPARE(label->pixmap()->size(), QSize(250, 187));
        QCOMPARE(label->height(), 187);

        project.tree->SetLogo(folder.filePath(QStringLiteral("missing.png")));
        QVERIFY(project.tree->GetLogo().isEmpty());
        project.tree->CheckLogo();
        QCOMPARE(label->height(), int(TreeWidget::m_iEmptyLogoHeight));
    }
};

NOLU_TEST_MAIN(TestTreeWidget)
#include "tst_treewidget.moc"
