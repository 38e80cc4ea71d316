#include "pincolumns.h"

#include "nolutestsupport.h"

#include <QDataStream>

namespace {

struct StateColumns
{
    QStringList topic1{"t1a", "t1b"};
    QStringList topic2{"t2a", "t2b"};
    QStringList topic3{"t3a", "t3b"};
    QStringList arg1{"a1", "a2"};
    QStringList arg2{"b1", "b2"};
    QStringList editorTopic{"e1", "e2"};
    QStringList response1{"r1"};
    QStringList response2{"r2"};
    QStringList response3{"r3"};

    // A state with two argument columns only.
    PinColumns record(int tableId)
    {
        PinColumns c;
        c.iTableID = tableId;
        c.iStateID = 2;
        c.strTableName = QStringLiteral("Table");
        c.strStateTitle = QStringLiteral("State");
        c.mapEditorTopics.insert(QStringLiteral("Smith"), QStringList{"t1a"});
        c.mapTooltips.insert(QStringLiteral("Topic"), QStringLiteral("The topic"));
        c.lTopicColumns = {&topic1, &topic2, &topic3};
        c.lArgColumns = {&arg1, &arg2};
        c.pEditorTopicColumn = &editorTopic;
        c.lResponseColumns = {&response1, &response2, &response3};
        return c;
    }
};

QList<QStringList> pointed(const PinColumns &c)
{
    QList<QStringList> lists;
    for (const QStringList *column : c.lTopicColumns + c.lArgColumns)
        lists << *column;
    lists << *c.pEditorTopicColumn;
    for (const QStringList *column : c.lResponseColumns)
        lists << *column;
    return lists;
}

} // namespace

class TestPinColumns : public QObject
{
    Q_OBJECT

private slots:
    void appendFillsMissingThirdArgument()
    {
        StateColumns state;
        PinColumns all;
        all.Append(state.record(5));
        all.Append(state.record(6));
        QCOMPARE(all.iTableID, 6);
        QCOMPARE(all.lOwnColumns.size(), 10);
        QCOMPARE(all.lOwnColumns.at(0), (QStringList{"t1a", "t1b", "t1a", "t1b"}));
        QCOMPARE(all.lOwnColumns.at(3), (QStringList{"a1", "a2", "a1", "a2"}));
        QCOMPARE(all.lOwnColumns.at(5), (QStringList{"", "", "", ""}));
        QCOMPARE(all.lOwnColumns.at(6), (QStringList{"e1", "e2", "e1", "e2"}));
        QCOMPARE(all.lOwnColumns.at(9), (QStringList{"r3", "r3"}));
        // Both sources keep their entry for the same editor.
        QCOMPARE(all.mapEditorTopics.values(QStringLiteral("Smith")).size(), 2);
        QCOMPARE(all.mapTooltips.size(), 2);
    }

    void appendSkipsIncompleteColumnSets()
    {
        StateColumns state;
        PinColumns source = state.record(1);
        source.lTopicColumns.removeLast();
        source.lArgColumns.removeLast();
        source.pEditorTopicColumn = nullptr;
        source.lResponseColumns.removeLast();
        PinColumns all;
        all.Append(source);
        QCOMPARE(all.lOwnColumns.size(), 10);
        for (const QStringList &list : all.lOwnColumns)
            QVERIFY(list.isEmpty());
    }

    void appendFromOwnAndPointers()
    {
        StateColumns state;
        PinColumns first;
        first.Append(state.record(1));
        PinColumns combined;
        combined.AppendFromOwn(first);
        combined.AppendFromOwn(first);
        combined.SetPointersFromOwn();
        QCOMPARE(combined.lTopicColumns.size(), 3);
        QCOMPARE(combined.lArgColumns.size(), 3);
        QCOMPARE(combined.lResponseColumns.size(), 3);
        QVERIFY(combined.pEditorTopicColumn == &combined.lOwnColumns.at(6));
        QCOMPARE(*combined.lArgColumns.at(1), (QStringList{"b1", "b2", "b1", "b2"}));

        PinColumns partial;
        partial.lOwnColumns = {QStringList{"x"}, QStringList{"y"}, QStringList{"z"}, QStringList{"w"}};
        PinColumns fromPartial;
        fromPartial.AppendFromOwn(partial);
        QCOMPARE(fromPartial.lOwnColumns.at(0), QStringList{"x"});
        QVERIFY(fromPartial.lOwnColumns.at(3).isEmpty());
    }

    void externInfoRoundTrip()
    {
        StateColumns state;
        const PinColumns original = state.record(8);
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        original.SaveExternInfo(out);

        PinColumns read;
        read.mapTooltips.insert(QStringLiteral("stale"), QStringLiteral("gone"));
        QDataStream in(bytes);
        read.LoadExternInfo(in);
        QCOMPARE(in.status(), QDataStream::Ok);
        QVERIFY(in.atEnd());
        QCOMPARE(read.iTableID, 8);
        QCOMPARE(read.iStateID, 2);
        QCOMPARE(read.strTableName, QStringLiteral("Table"));
        QCOMPARE(read.strStateTitle, QStringLiteral("State"));
        QCOMPARE(read.mapTooltips, original.mapTooltips);
        QCOMPARE(read.mapEditorTopics, original.mapEditorTopics);
        QCOMPARE(read.lTopicColumns.size(), 3);
        QCOMPARE(read.lArgColumns.size(), 3);
        QCOMPARE(read.lResponseColumns.size(), 3);
        QVERIFY(read.pEditorTopicColumn == &read.lOwnColumns.at(6));
        QList<QStringList> expected = pointed(original);
        expected.insert(5, QStringList{"", ""});
        QCOMPARE(pointed(read), expected);
    }

    void externInfoOfEmptyRecordHasTenLists()
    {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        PinColumns().SaveExternInfo(out);
        // Two ints, two null texts, two empty maps, ten empty lists.
        QCOMPARE(bytes.size(), 4 * 2 + 4 * 2 + 4 * 2 + 4 * 10);
    }

    void damagedExternInfoKeepsTenLists()
    {
        StateColumns state;
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        state.record(1).SaveExternInfo(out);
        bytes.chop(6);
        PinColumns read;
        QDataStream in(bytes);
        read.LoadExternInfo(in);
        QVERIFY(in.status() != QDataStream::Ok);
        QCOMPARE(read.lOwnColumns.size(), 10);
        QCOMPARE(read.lOwnColumns.at(0), state.topic1);
        QVERIFY(read.lOwnColumns.at(9).isEmpty());
    }
};

NOLU_TEST_MAIN(TestPinColumns)
#include "tst_pincolumns.moc"
