#include "shapetopic.h"
#include "nolutestsupport.h"

#include <QDataStream>

namespace {

Shape shapeWithOutline(bool withOutline)
{
    Shape shape;
    if (withOutline)
        shape.outlines = {{PointF(0, 0), PointF(4, 0), PointF(4, 4)}};
    return shape;
}

ShapeImportAction action(const QList<Shape> &shapes)
{
    ShapeImportAction result;
    result.shapes = shapes;
    return result;
}

} // namespace

class TestShapeTopic : public QObject
{
    Q_OBJECT
private slots:
    void topicNames_data();
    void topicNames();
    void hasPolygons();
    void generateIdsByTopicActionAndList();
    void shapeStreamKeepsGeometryAndProperties();
    void topicStreamRoundTrip();
};

void TestShapeTopic::topicNames_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::newRow("0") << 0 << "";
    QTest::newRow("1") << 1 << QStringLiteral("Flurst\u00FCcke");
    QTest::newRow("2") << 2 << QStringLiteral("Arch\u00E4ologie");
    QTest::newRow("3") << 3 << "Kampfmittel";
    QTest::newRow("4") << 4 << "Holzeinschlag";
    QTest::newRow("5") << 5 << "Bodenuntersuchung";
    QTest::newRow("6") << 6 << "";
}

void TestShapeTopic::topicNames()
{
    QFETCH(int, kind);
    QFETCH(QString, name);
    QCOMPARE(ShapeTopic::GetTopicName(kind), name);
}

void TestShapeTopic::hasPolygons()
{
    ShapeTopic topic;
    topic.actions.insert(QStringLiteral("a"), action({shapeWithOutline(false)}));
    topic.actions.insert(QStringLiteral("b"), action({}));
    QVERIFY(!topic.HasPolygons());
    topic.actions[QStringLiteral("b")].shapes.append(shapeWithOutline(true));
    QVERIFY(topic.HasPolygons());
    QVERIFY(topic.actions.value(QStringLiteral("b")).HasPolygons());
}

void TestShapeTopic::generateIdsByTopicActionAndList()
{
    QMap<QString, ShapeTopic> topics;
    Shape b1 = shapeWithOutline(true);
    b1.text = QStringLiteral("B1");
    Shape a1 = shapeWithOutline(true);
    a1.text = QStringLiteral("A-y1");
    Shape a2 = a1;
    a2.text = QStringLiteral("A-y2");
    Shape ax = a1;
    ax.text = QStringLiteral("A-x");
    topics[QStringLiteral("B")].actions.insert(QStringLiteral("k"), action({b1}));
    topics[QStringLiteral("A")].actions.insert(QStringLiteral("y"), action({a1, a2}));
    topics[QStringLiteral("A")].actions.insert(QStringLiteral("x"), action({ax}));
    GenerateShapeIDs(topics);

    QStringList order;
    QList<int> ids;
    for (const ShapeTopic &topic : topics)
        for (const ShapeImportAction &importAction : topic.actions)
            for (const Shape &shape : importAction.shapes) {
                order.append(shape.text);
                ids.append(shape.id);
            }
    QCOMPARE(order, (QStringList{"A-x", "A-y1", "A-y2", "B1"}));
    QCOMPARE(ids, (QList<int>{1, 2, 3, 4}));
}

void TestShapeTopic::shapeStreamKeepsGeometryAndProperties()
{
    Shape shape = shapeWithOutline(true);
    shape.holes = {{PointF(1, 1), PointF(2, 1), PointF(2, 2)}};
    shape.properties.insert(QStringLiteral("Name"), QStringLiteral("Fund 3"));
    shape.properties.insert(QStringLiteral("Tiefe"), 1.75);
    shape.properties.insert(QStringLiteral("Datum"), QDate(2020, 5, 17));
    shape.text = QStringLiteral("not carried");
    shape.id = 9;
    shape.visible = false;

    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << shape;
    }
    Shape back;
    QDataStream in(bytes);
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(back.uuid, shape.uuid);
    QCOMPARE(back.outlines, shape.outlines);
    QCOMPARE(back.holes, shape.holes);
    QCOMPARE(back.properties, shape.properties);
    QCOMPARE(back.id, 1);
    QVERIFY(back.visible);
    QCOMPARE(back.text, QString());
}

void TestShapeTopic::topicStreamRoundTrip()
{
    ShapeTopic topic;
    ShapeImportAction first = action({shapeWithOutline(true), shapeWithOutline(false)});
    first.filePath = QStringLiteral("/data/funde.shp");
    first.userName = QStringLiteral("mueller");
    first.importTime = QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7));
    first.importId = 77;
    topic.actions.insert(QStringLiteral("Import 1"), first);
    topic.actions.insert(QStringLiteral("Import 2"), action({}));

    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << topic;
    }
    ShapeTopic back;
    QDataStream in(bytes);
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(back.uuid, topic.uuid);
    QCOMPARE(back.actions.keys(), topic.actions.keys());
    const ShapeImportAction read = back.actions.value(QStringLiteral("Import 1"));
    QCOMPARE(read.uuid, first.uuid);
    QCOMPARE(read.filePath, first.filePath);
    QCOMPARE(read.userName, first.userName);
    QCOMPARE(read.importTime, first.importTime);
    QCOMPARE(read.importId, -1);
    QCOMPARE(read.shapes.size(), 2);
    QCOMPARE(read.shapes.at(0).uuid, first.shapes.at(0).uuid);
    QVERIFY(read.HasPolygons());
}

NOLU_TEST_MAIN(TestShapeTopic)
#include "tst_shapetopic.moc"
