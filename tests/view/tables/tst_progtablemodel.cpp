#include "naturallessthan.h"
#include "progtablemodel.h"
#include "progtablewidgetitem.h"

#include "nolutestsupport.h"

#include <QBrush>
#include <QDataStream>
#include <QPersistentModelIndex>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTableWidget>

#include <algorithm>
#include <memory>
#include <tuple>

namespace {

const char kOwnedWarning[] = "ProgTableWidget: cannot insert an item that is already owned by another ProgTableWidget";

ProgTableWidgetItem *keyItem(int key, int parentKey = -1)
{
    auto *item = new ProgTableWidgetItem(QString::number(key));
    item->m_iKey = key;
    item->m_iParentKey = parentKey;
    return item;
}

QStringList columnTexts(const ProgTableModel &model, int column)
{
    QStringList texts;
    for (int r = 0; r < model.rowCount(); ++r) {
        const ProgTableWidgetItem *item = model.item(r, column);
        texts << (item ? item->text() : QStringLiteral("-"));
    }
    return texts;
}

} // namespace

class TestProgTableModel : public QObject
{
    Q_OBJECT

private slots:
    void comparison_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("aLess");
        QTest::addColumn<bool>("bLess");
        QTest::newRow("umlaut a folded") << QStringLiteral("äpfel") << QStringLiteral("AEPFEL") << false << false;
        QTest::newRow("umlaut o folded") << QStringLiteral("Öl") << QStringLiteral("oel") << false << false;
        QTest::newRow("umlaut u folded") << QStringLiteral("über") << QStringLiteral("UEBER") << false << false;
        QTest::newRow("sharp s upper-cased only") << QStringLiteral("straße") << QStringLiteral("STRASSE") << false << false;
        QTest::newRow("digit runs by value") << QStringLiteral("a9") << QStringLiteral("a10") << true << false;
        QTest::newRow("long digit runs") << QStringLiteral("x99999999999") << QStringLiteral("x100000000000")
                                         << true << false;
        QTest::newRow("proper prefix first") << QStringLiteral("abc") << QStringLiteral("abcd") << true << false;
        QTest::newRow("equal texts") << QStringLiteral("Abc 12") << QStringLiteral("abc 12") << false << false;
        QTest::newRow("leading zero longer") << QStringLiteral("a1") << QStringLiteral("a01") << true << false;
        QTest::newRow("case folded") << QStringLiteral("b") << QStringLiteral("A") << false << true;
        QTest::newRow("empty first") << QString() << QStringLiteral("a") << true << false;
    }

    void comparison()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, aLess);
        QFETCH(bool, bLess);
        const ProgTableWidgetItem itemA(a);
        const ProgTableWidgetItem itemB(b);
        QCOMPARE(itemA < itemB, aLess);
        QCOMPARE(itemB < itemA, bLess);
    }

    void naturalLessThanNeverLessThanItself()
    {
        for (const QString &text : {QString(), QStringLiteral("a10b"), QStringLiteral("007"), QStringLiteral("z")})
            QVERIFY(!NaturalLessThan(text, text));
    }

    void markItemsCompareByNumber()
    {
        ProgTableWidgetItem two(QStringLiteral("a"), ProgTableWidgetItem::MarkType);
        two.setData(Qt::UserRole, 2);
        ProgTableWidgetItem ten(QStringLiteral("b"), ProgTableWidgetItem::MarkType);
        ten.setData(Qt::UserRole, 10);
        QVERIFY(two < ten);
        QVERIFY(!(ten < two));
        ProgTableWidgetItem plainTen(QStringLiteral("b"));
        plainTen.setData(Qt::UserRole, 10);
        QVERIFY(!(plainTen < two));
    }

    void itemMatchesQtItem()
    {
        const ProgTableWidgetItem item(QStringLiteral("text"), 7);
        const QTableWidgetItem peer(QStringLiteral("text"), 7);
        QCOMPARE(int(item.flags()), int(peer.flags()));
        QCOMPARE(int(item.flags()), 63);
        QCOMPARE(item.type(), peer.type());
        QCOMPARE(item.data(Qt::EditRole), peer.data(Qt::EditRole));
        QCOMPARE(item.row(), -1);
        QCOMPARE(item.m_iIndex, -1);
        QCOMPARE(item.m_iKey, -1);
        QCOMPARE(item.m_iParentKey, -1);
        QVERIFY(!item.m_bLink);
        QVERIFY(!item.m_bFiltered);
    }

    void copyKeepsFieldsButNotPlace()
    {
        ProgTableModel model(2, 2);
        auto *item = new ProgTableWidgetItem(QStringLiteral("x"), 5);
        item->m_iIndex = 3;
        item->m_iKey = 40000003;
        item->m_iParentKey = 40000001;
        item->m_bLink = true;
        item->m_bFiltered = true;
        item->setFlags(Qt::ItemIsEnabled);
        item->setData(Qt::UserRole, 9);
        model.setItem(1, 1, item);
        std::unique_ptr<ProgTableWidgetItem> copy(item->clone());
        QCOMPARE(copy->text(), QStringLiteral("x"));
        QCOMPARE(copy->type(), 5);
        QCOMPARE(copy->data(Qt::UserRole).toInt(), 9);
        QCOMPARE(copy->m_iIndex, 3);
        QCOMPARE(copy->m_iKey, 40000003);
        QCOMPARE(copy->m_iParentKey, 40000001);
        QVERIFY(copy->m_bLink && copy->m_bFiltered);
        QCOMPARE(int(copy->flags()), int(Qt::ItemIsEnabled));
        QCOMPARE(copy->row(), -1);
        QVERIFY(copy->tableModel() == nullptr);
        model.setItem(0, 0, copy.release());
        QCOMPARE(model.item(0, 0)->text(), QStringLiteral("x"));
        QCOMPARE(item->row(), 1);
    }

    void streamRoundTrip()
    {
        ProgTableWidgetItem item(QStringLiteral("a"));
        item.setData(Qt::UserRole, 5);
        item.m_iKey = 7;
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out << item;
        }
        QTableWidgetItem peer;
        {
            QDataStream in(bytes);
            in >> peer;
        }
        QCOMPARE(peer.text(), QStringLiteral("a"));
        QCOMPARE(peer.data(Qt::UserRole).toInt(), 5);
        ProgTableWidgetItem back;
        QDataStream in(bytes);
        in >> back;
        QCOMPARE(back.text(), QStringLiteral("a"));
        QCOMPARE(back.m_iKey, -1);
        ProgTableWidgetItem truncated;
        QDataStream cut(bytes.left(bytes.size() - 2));
        cut >> truncated;
        QCOMPARE(truncated.text(), QStringLiteral("a"));
        QVERIFY(!truncated.data(Qt::UserRole).isValid());
    }

    // The same script of calls on our model and on Qt's table widget must leave the same cells.
    void scriptAgainstQtTable()
    {
        ProgTableModel model(3, 3);
        QTableWidget peer(3, 3);
        auto fill = [&](int r, int c, const QString &text) {
            model.setItem(r, c, new ProgTableWidgetItem(text));
            peer.setItem(r, c, new QTableWidgetItem(text));
        };
        fill(0, 0, QStringLiteral("a"));
        fill(1, 1, QStringLiteral("b"));
        fill(2, 2, QStringLiteral("c"));
        model.insertRows(1, 2);
        peer.insertRow(1);
        peer.insertRow(1);
        model.insertColumns(1, 1);
        peer.insertColumn(1);
        model.removeRows(0, 1);
        peer.removeRow(0);
        model.removeColumns(3, 1);
        peer.removeColumn(3);
        model.setRowCount(5);
        peer.setRowCount(5);
        QCOMPARE(model.rowCount(), peer.rowCount());
        QCOMPARE(model.columnCount(), peer.columnCount());
        for (int r = 0; r < peer.rowCount(); ++r) {
            for (int c = 0; c < peer.columnCount(); ++c) {
                const QString expected = peer.item(r, c) ? peer.item(r, c)->text() : QString();
                const QString actual = model.item(r, c) ? model.item(r, c)->text() : QString();
                QCOMPARE(actual, expected);
                if (model.item(r, c)) {
                    QCOMPARE(model.item(r, c)->row(), r);
                    QCOMPARE(model.item(r, c)->column(), c);
                }
            }
        }
        QVERIFY(model.item(-1, 0) == nullptr);
        QVERIFY(model.item(0, 9) == nullptr);
        QVERIFY(model.takeItem(9, 0) == nullptr);
        QVERIFY(model.horizontalHeaderItem(3) == nullptr);
        QVERIFY(model.takeVerticalHeaderItem(-1) == nullptr);
    }

    void ownedItemRefused()
    {
        ProgTableModel model(1, 2);
        ProgTableModel other(1, 1);
        auto *item = new ProgTableWidgetItem(QStringLiteral("a"));
        other.setItem(0, 0, item);
        QTest::ignoreMessage(QtWarningMsg, kOwnedWarning);
        model.setItem(0, 1, item);
        QVERIFY(model.item(0, 1) == nullptr);
        QCOMPARE(other.item(0, 0), item);
    }

    void takeAndDeleteFromOutside()
    {
        ProgTableModel model(2, 2);
        auto *taken = new ProgTableWidgetItem(QStringLiteral("t"));
        auto *held = new ProgTableWidgetItem(QStringLiteral("h"));
        auto *gone = new ProgTableWidgetItem(QStringLiteral("g"));
        model.setItem(0, 1, taken);
        model.setItem(1, 0, held);
        model.setItem(1, 1, gone);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.TakeItem(held);
        QVERIFY(model.item(1, 0) == nullptr);
        QCOMPARE(held->row(), -1);
        model.setItem(0, 0, held);
        QCOMPARE(model.item(0, 0), held);
        std::unique_ptr<ProgTableWidgetItem> out(model.takeItem(0, 1));
        QCOMPARE(out.get(), taken);
        QVERIFY(model.item(0, 1) == nullptr);
        delete gone;
        QVERIFY(model.item(1, 1) == nullptr);
        QCOMPARE(changed.count(), 4);
        auto *header = new ProgTableWidgetItem(QStringLiteral("H"));
        model.setHorizontalHeaderItem(1, header);
        QVERIFY(header->flags() & Qt::ItemFlag(128));
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("H"));
        std::unique_ptr<ProgTableWidgetItem> back(model.takeHorizontalHeaderItem(1));
        QVERIFY(!(back->flags() & Qt::ItemFlag(128)));
        QCOMPARE(model.headerData(1, Qt::Horizontal).toInt(), 2);
    }

    void rowColours_data()
    {
        QTest::addColumn<int>("marker");
        QTest::addColumn<QVariant>("keyBackground");
        QTest::addColumn<bool>("colouring");
        QTest::addColumn<QVariant>("expected");
        const QBrush own(Qt::green);
        const QBrush keyBrush(Qt::blue);
        QTest::newRow("key brush") << 0 << QVariant(keyBrush) << true << QVariant(keyBrush);
        QTest::newRow("key without background") << 0 << QVariant() << true << QVariant(QBrush());
        QTest::newRow("key non-brush value") << 0 << QVariant(QStringLiteral("x")) << true << QVariant(QBrush());
        QTest::newRow("red marker") << int(MarkerRed) << QVariant(keyBrush) << true << QVariant(QColor(Qt::red));
        QTest::newRow("own marker") << int(MarkerOwnBackground) << QVariant(keyBrush) << true << QVariant(own);
        QTest::newRow("colouring off") << int(MarkerRed) << QVariant(keyBrush) << false << QVariant(own);
    }

    void rowColours()
    {
        QFETCH(int, marker);
        QFETCH(QVariant, keyBackground);
        QFETCH(bool, colouring);
        QFETCH(QVariant, expected);
        ProgTableModel model(1, 2);
        model.m_iKeyColumn = 0;
        model.m_bRowColours = colouring;
        auto *key = new ProgTableWidgetItem(QStringLiteral("1"));
        if (keyBackground.isValid())
            key->setData(Qt::BackgroundRole, keyBackground);
        model.setItem(0, 0, key);
        auto *cell = new ProgTableWidgetItem(QStringLiteral("c"));
        cell->setData(Qt::BackgroundRole, QBrush(Qt::green));
        if (marker)
            cell->setData(MarkerRole, marker);
        model.setItem(0, 1, cell);
        QCOMPARE(model.data(model.index(0, 1), Qt::BackgroundRole), expected);
    }

    void sortGroupsRecordsAndAttachedRows_data()
    {
        QTest::addColumn<int>("order");
        QTest::newRow("ascending") << int(Qt::AscendingOrder);
        QTest::newRow("descending") << int(Qt::DescendingOrder);
    }

    // Generated tables: heads with a sort text, further rows of the same record without a sort cell,
    // attached rows naming the head above as parent, and rows with neither key nor sort cell. The
    // reference order is built from the generated record structure, not from the table walk.
    void sortGroupsRecordsAndAttachedRows()
    {
        QFETCH(int, order);
        const auto sortOrder = Qt::SortOrder(order);
        QRandomGenerator random(4711);
        for (int round = 0; round < 30; ++round) {
            struct Block
            {
                int letter;
                int number;
                QVector<int> rows;
                QVector<int> attachedRows;
            };
            QVector<Block> blocks;
            QVector<int> loose;
            const int blockCount = 1 + random.bounded(8);
            int nextRow = 0;
            ProgTableModel model(0, 2);
            model.m_iKeyColumn = 0;
            for (int b = 0; b < blockCount; ++b) {
                Block block{random.bounded(3), random.bounded(12), {}, {}};
                const int key = 1000 + b;
                model.insertRows(nextRow, 1);
                model.setItem(nextRow, 0, keyItem(key));
                model.setItem(nextRow, 1, new ProgTableWidgetItem(
                    QString(QChar('a' + block.letter)) + QString::number(block.number)));
                block.rows.append(nextRow++);
                const int attachedCount = random.bounded(3);
                for (int i = 0; i < attachedCount; ++i) {
                    model.insertRows(nextRow, 1);
                    model.setItem(nextRow, 0, keyItem(5000 + nextRow, key));
                    model.setItem(nextRow, 1, new ProgTableWidgetItem(QStringLiteral("zz")));
                    block.attachedRows.append(nextRow++);
                }
                const int moreRecordRows = random.bounded(3);
                for (int i = 0; i < moreRecordRows; ++i) {
                    model.insertRows(nextRow, 1);
                    model.setItem(nextRow, 0, keyItem(key));
                    block.rows.append(nextRow++);
                }
                blocks.append(block);
                if (random.bounded(3) == 0) {
                    model.insertRows(nextRow, 1);
                    loose.append(nextRow++);
                }
            }
            for (int r = 0; r < model.rowCount(); ++r) {
                auto *tag = new ProgTableWidgetItem(QString::number(r));
                model.setVerticalHeaderItem(r, tag);
            }
            QVector<QPersistentModelIndex> persistent;
            for (int r = 0; r < model.rowCount(); ++r)
                persistent.append(QPersistentModelIndex(model.index(r, 1)));
            const QStringList beforeTexts = columnTexts(model, 1);

            // Every row of a record sorts with the record's text; attached rows follow their head.
            QVector<int> expected;
            QVector<QPair<int, int>> pairs;
            for (int b = 0; b < blocks.size(); ++b) {
                for (int row : blocks[b].rows)
                    pairs.append(qMakePair(b, row));
            }
            std::stable_sort(pairs.begin(), pairs.end(), [&](const QPair<int, int> &x, const QPair<int, int> &y) {
                const auto keyX = std::make_tuple(blocks[x.first].letter, blocks[x.first].number);
                const auto keyY = std::make_tuple(blocks[y.first].letter, blocks[y.first].number);
                return sortOrder == Qt::AscendingOrder ? keyX < keyY : keyY < keyX;
            });
            for (const auto &pair : pairs) {
                expected.append(pair.second);
                if (pair.second == blocks[pair.first].rows.first())
                    expected += blocks[pair.first].attachedRows;
            }
            expected += loose;

            QSignalSpy aboutToSort(&model, &ProgTableModel::AboutToSort);
            model.sort(1, sortOrder);
            QCOMPARE(aboutToSort.count(), 1);
            QCOMPARE(aboutToSort.first().first().toInt(), 1);
            QVector<int> actual;
            for (int r = 0; r < model.rowCount(); ++r) {
                const ProgTableWidgetItem *text = model.item(r, 1);
                QCOMPARE(model.verticalHeaderItem(r)->text(), QString::number(r));
                int original = -1;
                for (int p = 0; p < persistent.size(); ++p) {
                    if (persistent[p].row() == r)
                        original = p;
                }
                QVERIFY(original >= 0);
                QCOMPARE(text ? text->text() : QStringLiteral("-"), beforeTexts.at(original));
                actual.append(original);
            }
            QCOMPARE(actual, expected);
        }
    }

    void editsDoNotMoveRows()
    {
        ProgTableModel model(3, 1);
        for (int r = 0; r < 3; ++r)
            model.setItem(r, 0, new ProgTableWidgetItem(QString(QChar('a' + r))));
        model.sort(0, Qt::AscendingOrder);
        model.item(0, 0)->setText(QStringLiteral("z"));
        model.setData(model.index(1, 0), QStringLiteral("0"));
        model.setItem(2, 0, new ProgTableWidgetItem(QStringLiteral("0")));
        QCOMPARE(columnTexts(model, 0), (QStringList{"z", "0", "0"}));
    }
};

NOLU_TEST_MAIN(TestProgTableModel)
#include "tst_progtablemodel.moc"
