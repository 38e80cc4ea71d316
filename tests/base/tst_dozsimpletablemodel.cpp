#include "nolutestsupport.h"

#include "checkstatehelpers.h"
#include "dozsimpletablemodel.h"

#include <QAbstractItemModelTester>
#include <QStandardItemModel>

namespace {
// Three checkable entries with identifiers; the first has a checked child that helpers must ignore.
struct CheckList
{
    QStandardItemModel model;
    QList<QUuid> ids{QUuid::createUuid(), QUuid::createUuid(), QUuid::createUuid()};
    CheckList(Qt::CheckState first, Qt::CheckState second, Qt::CheckState third)
    {
        const Qt::CheckState states[] = {first, second, third};
        const char *texts[] = {"Alpha", "Beta", "Gamma"};
        for (int i = 0; i < 3; ++i) {
            auto *item = new QStandardItem(QString::fromLatin1(texts[i]));
            item->setCheckable(true);
            item->setCheckState(states[i]);
            item->setData(ids.at(i), Qt::UserRole);
            model.appendRow(item);
        }
        auto *child = new QStandardItem(QStringLiteral("Child"));
        child->setCheckable(true);
        child->setCheckState(Qt::Checked);
        model.item(0)->appendRow(child);
    }
    Qt::CheckState state(int row) const { return model.item(row)->checkState(); }
};
} // namespace

class TestDozSimpleTableModel : public QObject
{
    Q_OBJECT
private slots:
    void shapeAndHeaders();
    void threeValuesPerCell();
    void refusesBadInsertions_data();
    void refusesBadInsertions();
    void checkedStates();
    void setCheckedStates_data();
    void setCheckedStates();
};

void TestDozSimpleTableModel::shapeAndHeaders()
{
    DozSimpleTableModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.columnCount(), 0);
    model.SetHeader({"Plot", "Owner"});
    QVERIFY(model.insertRows(0, 3));
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.columnCount(), 2);
    QVERIFY(!model.data(model.index(2, 1)).isValid());
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Owner"));
    QCOMPARE(model.headerData(2, Qt::Vertical).toInt(), 3);
    QVERIFY(model.insertRows(1, 1));
    QVERIFY(model.setData(model.index(3, 0), "last"));
    model.Clear();
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.columnCount(), 2);
}

void TestDozSimpleTableModel::threeValuesPerCell()
{
    DozSimpleTableModel model;
    model.SetHeader({"A"});
    model.insertRows(0, 1);
    const QModelIndex cell = model.index(0, 0);
    QVERIFY(model.setData(cell, "shown", Qt::EditRole));
    QVERIFY(model.setData(cell, 7, Qt::UserRole));
    QVERIFY(model.setData(cell, "more", DozSimpleTableModel::ExtraRole));
    QVERIFY(!model.setData(cell, "tip", Qt::ToolTipRole));
    QCOMPARE(model.data(cell).toString(), QStringLiteral("shown"));
    QVERIFY(!model.data(cell, Qt::EditRole).isValid());
    QCOMPARE(model.data(cell, Qt::UserRole).toInt(), 7);
    QCOMPARE(model.data(cell, 356).toString(), QStringLiteral("more"));
    // A header grown later does not grow the rows already present.
    model.SetHeader({"A", "B"});
    QVERIFY(!model.setData(model.index(0, 1), "x"));
}

void TestDozSimpleTableModel::refusesBadInsertions_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("count");
    QTest::newRow("no rows") << 0 << 0;
    QTest::newRow("negative row") << -1 << 1;
    QTest::newRow("beyond the end") << 3 << 1;
}

void TestDozSimpleTableModel::refusesBadInsertions()
{
    QFETCH(int, row);
    QFETCH(int, count);
    DozSimpleTableModel model;
    model.SetHeader({"A"});
    model.insertRows(0, 2);
    QVERIFY(!model.insertRows(row, count));
    QCOMPARE(model.rowCount(), 2);
}

void TestDozSimpleTableModel::checkedStates()
{
    CheckList list(Qt::Checked, Qt::Unchecked, Qt::PartiallyChecked);
    QCOMPARE(CheckedStateTexts(list.model, 0), QStringList({"Alpha", "Gamma"}));
    QCOMPARE(CheckedStateUids(list.model, 0), QList<QUuid>({list.ids.at(0), list.ids.at(2)}));
}

void TestDozSimpleTableModel::setCheckedStates_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<int>>("uidRows");
    QTest::addColumn<QList<int>>("expectedChecked");
    QTest::newRow("empty list unchecks all") << QStringList() << QList<int>() << QList<int>();
    QTest::newRow("by text") << QStringList{"Beta"} << QList<int>() << QList<int>{1};
    QTest::newRow("case differs") << QStringList{"beta"} << QList<int>() << QList<int>();
    QTest::newRow("by identifier") << QStringList() << QList<int>{0, 2} << QList<int>{0, 2};
}

void TestDozSimpleTableModel::setCheckedStates()
{
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, uidRows);
    QFETCH(QList<int>, expectedChecked);
    CheckList list(Qt::Checked, Qt::PartiallyChecked, Qt::Checked);
    if (uidRows.isEmpty()) {
        SetCheckedStateByText(list.model, texts, 0);
    } else {
        QList<QUuid> uids;
        for (int row : uidRows)
            uids << list.ids.at(row);
        SetCheckedStateByUid(list.model, uids, 0);
    }
    for (int row = 0; row < 3; ++row)
        QCOMPARE(list.state(row), expectedChecked.contains(row) ? Qt::Checked : Qt::Unchecked);
    QCOMPARE(list.model.item(0)->child(0)->checkState(), Qt::Checked);
}

NOLU_TEST_MAIN(TestDozSimpleTableModel)
#include "tst_dozsimpletablemodel.moc"
