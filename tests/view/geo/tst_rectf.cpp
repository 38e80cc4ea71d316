#include "rectf.h"
#include "nolutestsupport.h"

#include <QDataStream>

Q_DECLARE_METATYPE(RectF)
Q_DECLARE_METATYPE(PointF)

namespace {

RectF rect(double x1, double y1, double x2, double y2)
{
    return RectF(PointF(x1, y1), PointF(x2, y2));
}

} // namespace

class TestRectF : public QObject
{
    Q_OBJECT
private slots:
    void contains_data();
    void contains();
    void movePoint_data();
    void movePoint();
    void unite_data();
    void unite();
    void customScale();
    void normalizeAndSizes();
    void streamRoundTrip();
};

void TestRectF::contains_data()
{
    QTest::addColumn<RectF>("rectangle");
    QTest::addColumn<PointF>("point");
    QTest::addColumn<bool>("inside");

    QTest::newRow("inside") << rect(0, 0, 10, 10) << PointF(5, 5) << true;
    QTest::newRow("corner") << rect(0, 0, 10, 10) << PointF(10, 10) << true;
    QTest::newRow("reversed corners, own corner") << rect(10, 10, 0, 0) << PointF(0, 10) << true;
    QTest::newRow("outside") << rect(0, 0, 10, 10) << PointF(10.01, 5) << false;
    QTest::newRow("zero width") << rect(5, 0, 5, 10) << PointF(5, 5) << false;
    QTest::newRow("zero height") << rect(0, 5, 10, 5) << PointF(5, 5) << false;
}

void TestRectF::contains()
{
    QFETCH(RectF, rectangle);
    QFETCH(PointF, point);
    QFETCH(bool, inside);
    QCOMPARE(rectangle.contains(point), inside);
}

void TestRectF::movePoint_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<RectF>("expected");

    QTest::newRow("0") << 0 << rect(7, 8, 10, 20);
    QTest::newRow("1") << 1 << rect(1, 8, 7, 20);
    QTest::newRow("2") << 2 << rect(1, 2, 7, 8);
    QTest::newRow("3") << 3 << rect(7, 2, 10, 8);
    QTest::newRow("4 changes nothing") << 4 << rect(1, 2, 10, 20);
    QTest::newRow("-1 changes nothing") << -1 << rect(1, 2, 10, 20);
}

void TestRectF::movePoint()
{
    QFETCH(int, index);
    QFETCH(RectF, expected);
    RectF r = rect(1, 2, 10, 20);
    const QList<PointF> corners = r.GetPoints();
    QCOMPARE(corners, (QList<PointF>{PointF(1, 2), PointF(10, 2), PointF(10, 20), PointF(1, 20)}));
    r.MovePoint(index, PointF(7, 8));
    QVERIFY(r == expected);
    if (index >= 0 && index < 4)
        QVERIFY(r.GetPoints().at(index) == PointF(7, 8));
}

void TestRectF::unite_data()
{
    QTest::addColumn<RectF>("first");
    QTest::addColumn<RectF>("second");
    QTest::addColumn<RectF>("expected");

    QTest::newRow("bounding, normalized") << rect(10, 10, 0, 0) << rect(20, 5, 15, -5) << rect(0, -5, 20, 10);
    QTest::newRow("this has no width") << rect(0, 0, 0, 10) << rect(-5, -5, 50, 50) << rect(0, 0, 0, 10);
    QTest::newRow("other has no width") << rect(0, 0, 2, 2) << rect(5, 0, 5, 10) << rect(0, 0, 2, 2);
    QTest::newRow("zero height takes part") << rect(0, 3, 4, 3) << rect(1, 1, 2, 2) << rect(0, 1, 4, 3);
}

void TestRectF::unite()
{
    QFETCH(RectF, first);
    QFETCH(RectF, second);
    QFETCH(RectF, expected);
    first.Unite(second);
    QVERIFY2(first == expected, qPrintable(QStringLiteral("%1 %2 %3 %4").arg(first.x1).arg(first.y1).arg(first.x2).arg(first.y2)));
}

void TestRectF::customScale()
{
    RectF r;
    QVERIFY(r.isEmpty());
    QVERIFY(r.isNull());
    QVERIFY(!r.IsCustomScale());
    r.MakeCustomScale(2.5, PointF(100, 200));
    QVERIFY(r == rect(2.5, 200, 2.5, 100));
    QVERIFY(r.IsCustomScale());
    QVERIFY(r.isNull());
    QVERIFY(!r.isEmpty());
    QCOMPARE(r.GetCustomScale(), 2.5);
    QCOMPARE(r.GetCustomScaleX(), 100.0);
    QCOMPARE(r.GetCustomScaleY(), 200.0);

    r.MakeCustomScale(0, PointF(100, 200));
    QVERIFY(!r.IsCustomScale());
    QVERIFY(!r.isNull());
}

void TestRectF::normalizeAndSizes()
{
    RectF r = rect(10, 20, 4, 2);
    QCOMPARE(r.width(), 6.0);
    QCOMPARE(r.height(), 18.0);
    QVERIFY(r.center() == PointF(7, 11));
    r.normalize();
    QVERIFY(r == rect(4, 2, 10, 20));
    r.Move(1, -2);
    QVERIFY(r == rect(5, 0, 11, 18));
}

void TestRectF::streamRoundTrip()
{
    const RectF r = rect(1.25, -2, 3e6, 4);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << r;
    }
    QCOMPARE(bytes.size(), 32);
    RectF back;
    QDataStream in(bytes);
    in >> back;
    QVERIFY(back == r);
}

NOLU_TEST_MAIN(TestRectF)
#include "tst_rectf.moc"
