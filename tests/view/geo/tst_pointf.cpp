#include "pointf.h"
#include "nolutestsupport.h"

#include <QDataStream>

#include <algorithm>
#include <cmath>

Q_DECLARE_METATYPE(PointF)

class TestPointF : public QObject
{
    Q_OBJECT
private slots:
    void nullness_data();
    void nullness();
    void equalityIgnoresTheTag();
    void compareIsStrict_data();
    void compareIsStrict();
    void titleHasFourDecimals();
    void vertexOrder_data();
    void vertexOrder();
    void streamForm();
    void listBytesMatchTheStream_data();
    void listBytesMatchTheStream();
};

void TestPointF::nullness_data()
{
    QTest::addColumn<PointF>("point");
    QTest::addColumn<bool>("isNull");

    QTest::newRow("default") << PointF() << false;
    QTest::newRow("y only") << PointF(5, 2147483647.0) << true;
    QTest::newRow("x only") << PointF(2147483647.0, 5) << true;
    QTest::newRow("just below") << PointF(2147483646.0, 2147483646.0) << false;
    QTest::newRow("from int") << PointF(7) << false;
}

void TestPointF::nullness()
{
    QFETCH(PointF, point);
    QFETCH(bool, isNull);
    QCOMPARE(point.IsNull(), isNull);
}

void TestPointF::equalityIgnoresTheTag()
{
    PointF a(1, 2);
    PointF b(1, 2);
    b.tag = true;
    QVERIFY(a == b);
    QVERIFY(!(a != b));
    b.SetNull();
    QVERIFY(b.IsNull());
    QVERIFY(!b.tag);
    QVERIFY(a != b);
}

void TestPointF::compareIsStrict_data()
{
    QTest::addColumn<PointF>("other");
    QTest::addColumn<bool>("close");

    QTest::newRow("same") << PointF(10, 20) << true;
    QTest::newRow("x off by the tolerance") << PointF(10.5, 20) << false;
    QTest::newRow("y off by the tolerance") << PointF(10, 19.5) << false;
    QTest::newRow("both just inside") << PointF(10.49, 20.49) << true;
}

void TestPointF::compareIsStrict()
{
    QFETCH(PointF, other);
    QFETCH(bool, close);
    QCOMPARE(PointF(10, 20).Compare(other, 0.5f), close);
}

void TestPointF::titleHasFourDecimals()
{
    QCOMPARE(PointF(1.5, 2).GetTitle(), QStringLiteral("1.5000; 2.0000"));
    QCOMPARE(PointF(QPoint(3, -4)).GetTitle(), QStringLiteral("3.0000; -4.0000"));
}

void TestPointF::vertexOrder_data()
{
    QTest::addColumn<QList<PointF>>("points");
    QTest::addColumn<int>("order");

    const QList<PointF> square{PointF(0, 0), PointF(10, 0), PointF(10, 10), PointF(0, 10)};
    QList<PointF> reversed = square;
    std::reverse(reversed.begin(), reversed.end());
    QTest::newRow("clockwise on screen") << square << int(VertexOrderClockwise);
    QTest::newRow("reversed") << reversed << int(VertexOrderCounterClockwise);
    QTest::newRow("single point") << QList<PointF>{PointF(3, 3)} << int(VertexOrderCounterClockwise);
    QTest::newRow("collinear") << QList<PointF>{PointF(0, 0), PointF(1, 1), PointF(2, 2)}
                               << int(VertexOrderCounterClockwise);
}

void TestPointF::vertexOrder()
{
    QFETCH(QList<PointF>, points);
    QFETCH(int, order);
    QCOMPARE(int(DetermineVertexOrder(points)), order);
}

void TestPointF::streamForm()
{
    PointF point(1.0, -2.0);
    point.tag = true;
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << point;
    }
    QCOMPARE(bytes.toHex(), QByteArray("3ff0000000000000c00000000000000001"));
    PointF back;
    QDataStream in(bytes);
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(back == point);
    QVERIFY(back.tag);
}

void TestPointF::listBytesMatchTheStream_data()
{
    QTest::addColumn<QList<PointF>>("points");
    PointF tagged(-0.0, 1e300);
    tagged.tag = true;
    PointF unset;
    unset.SetNull();
    QTest::newRow("empty") << QList<PointF>();
    QTest::newRow("one") << QList<PointF>{PointF(3500000.125, 5600000.5)};
    QTest::newRow("tag, signs, extremes")
        << QList<PointF>{tagged, unset, PointF(-1.5, 4.9e-324), PointF(std::nan(""), -HUGE_VAL)};
    QList<PointF> ring;
    for (int i = 0; i < 2000; ++i)
        ring << PointF(std::cos(i / 100.0) * 40 + 3500000, std::sin(i / 100.0) * 40 + 5600000);
    QTest::newRow("long outline") << ring;
}

void TestPointF::listBytesMatchTheStream()
{
    QFETCH(QList<PointF>, points);
    QByteArray streamed;
    {
        QDataStream stream(&streamed, QIODevice::WriteOnly);
        stream << points;
    }
    QCOMPARE(PointListBytes(points), streamed);
}

NOLU_TEST_MAIN(TestPointF)
#include "tst_pointf.moc"
