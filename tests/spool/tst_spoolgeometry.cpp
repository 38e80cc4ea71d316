#include "gbox.h"
#include "gmatrix.h"
#include "gvector.h"
#include "nolutestsupport.h"

#include <cmath>
#include <limits>

Q_DECLARE_METATYPE(GPoint)

class TestSpoolGeometry : public QObject
{
    Q_OBJECT
private slots:
    void composition_data();
    void composition();
    void inversionUndoesTheMapping_data();
    void inversionUndoesTheMapping();
    void nearSingularInvertsToIdentity();
    void multiplyAppliesTheOtherMatrixLast();
    void fitRectUsesTheSmallerScale();
    void boxes();
    void insideConvex_data();
    void insideConvex();
};

namespace {
bool near(const GPoint &a, const GPoint &b)
{
    return std::fabs(a.x - b.x) < 1e-9 && std::fabs(a.y - b.y) < 1e-9;
}
} // namespace

void TestSpoolGeometry::composition_data()
{
    QTest::addColumn<QString>("ops");
    QTest::addColumn<GPoint>("in");
    QTest::addColumn<GPoint>("out");
    // Operations are applied in the listed order; the one called last acts first on the point.
    QTest::newRow("translate then scale") << "T5,0 S2" << GPoint(1, 0) << GPoint(7, 0);
    QTest::newRow("scale then translate") << "S2 T5,0" << GPoint(1, 0) << GPoint(12, 0);
    QTest::newRow("rotate 90") << "R90" << GPoint(1, 0) << GPoint(0, 1);
    QTest::newRow("rotate then translate") << "R90 T10,0" << GPoint(1, 0) << GPoint(0, 11);
    QTest::newRow("mirror") << "M" << GPoint(3, 4) << GPoint(3, -4);
    QTest::newRow("offset after scale is not scaled") << "S2 O1,1" << GPoint(1, 1) << GPoint(3, 3);
    QTest::newRow("non-uniform scale") << "X2,3" << GPoint(1, 1) << GPoint(2, 3);
}

void TestSpoolGeometry::composition()
{
    QFETCH(QString, ops);
    QFETCH(GPoint, in);
    QFETCH(GPoint, out);
    GMatrix m;
    for (const QString &op : ops.split(QLatin1Char(' '))) {
        const QStringList v = op.mid(1).split(QLatin1Char(','));
        switch (op.at(0).toLatin1()) {
        case 'T': m.Translate(v[0].toDouble(), v[1].toDouble()); break;
        case 'S': m.Scale(v[0].toDouble()); break;
        case 'X': m.Scale(GPoint(v[0].toDouble(), v[1].toDouble())); break;
        case 'R': m.Rotate(v[0].toDouble()); break;
        case 'M': m.MirrorY(); break;
        case 'O': m.AddOffset(GPoint(v[0].toDouble(), v[1].toDouble())); break;
        }
    }
    const GPoint got = m.TransformPoint(in);
    QVERIFY2(near(got, out), qPrintable(QStringLiteral("(%1, %2)").arg(got.x).arg(got.y)));
}

void TestSpoolGeometry::inversionUndoesTheMapping_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("scale");
    QTest::addColumn<GPoint>("shift");
    QTest::newRow("plain") << 0.0 << 1.0 << GPoint(0, 0);
    QTest::newRow("turned and moved") << 33.0 << 2.5 << GPoint(-120, 40);
    QTest::newRow("small scale") << 270.0 << 0.001 << GPoint(5, 5);
}

void TestSpoolGeometry::inversionUndoesTheMapping()
{
    QFETCH(double, angle);
    QFETCH(double, scale);
    QFETCH(GPoint, shift);
    GMatrix m;
    m.Translate(shift);
    m.Rotate(angle);
    m.Scale(scale);
    m.MirrorY();
    const GPoint p(17.25, -3.5);
    QVERIFY(near(m.InverseTransformPoint(m.TransformPoint(p)), p));
    GMatrix inverse(m);
    inverse.Invert();
    GMatrix product(m);
    product.Multiply(inverse);
    QVERIFY(product.Equals(GMatrix()));
}

void TestSpoolGeometry::nearSingularInvertsToIdentity()
{
    GMatrix m(1e-6, 0, 0, 1e-6, 4, 5);
    QVERIFY(std::fabs(m.Determinant() - 1e-12) < 1e-20);
    m.Invert();
    QVERIFY(m.Equals(GMatrix()));
}

void TestSpoolGeometry::multiplyAppliesTheOtherMatrixLast()
{
    GMatrix a;
    a.Scale(2);
    GMatrix b;
    b.Translate(5, 0);
    a.Multiply(b);
    QVERIFY(near(a.TransformPoint(GPoint(1, 0)), GPoint(7, 0)));
}

void TestSpoolGeometry::fitRectUsesTheSmallerScale()
{
    GMatrix m;
    m.Translate(99, 99);
    QCOMPARE(m.FitRect(GPoint(10, 20), GPoint(110, 70), GPoint(200, 200)), 1);
    QVERIFY(near(m.TransformPoint(GPoint(10, 20)), GPoint(0, 0)));
    QVERIFY(near(m.TransformPoint(GPoint(110, 70)), GPoint(200, 100)));

    GMatrix flat;
    flat.Translate(3, 4);
    QCOMPARE(flat.FitRect(GPoint(0, 0), GPoint(100, 0), GPoint(200, 200)), 0);
    QVERIFY(near(flat.TransformPoint(GPoint(0, 0)), GPoint(3, 4)));
}

void TestSpoolGeometry::boxes()
{
    GBox box;
    QVERIFY(box.IsUnset());
    box.Extend(1.0, 1.0);
    QVERIFY(!box.IsUnset());
    box.Extend(0.0, 0.0);
    GBox other;
    other.Extend(1.0, 1.0);
    other.Extend(2.0, 2.0);
    QVERIFY(box.Overlaps(other));
    GBox above;
    above.Extend(0.5, 1.5);
    above.Extend(0.8, 3.0);
    QVERIFY(!above.Overlaps(box));
    QVERIFY(!box.Overlaps(above));
    GBox far;
    far.Extend(5.0, 5.0);
    QVERIFY(!far.Overlaps(box));
    GBox nan;
    nan.smallest = GPoint(std::numeric_limits<double>::quiet_NaN(), 0);
    nan.largest = GPoint(1, 1);
    QVERIFY(!nan.IsUnset());
}

void TestSpoolGeometry::insideConvex_data()
{
    QTest::addColumn<GPoint>("point");
    QTest::addColumn<bool>("reversed");
    QTest::addColumn<bool>("inside");
    QTest::newRow("inside") << GPoint(5, 5) << false << true;
    QTest::newRow("on an edge") << GPoint(0, 5) << false << false;
    QTest::newRow("on a corner") << GPoint(10, 10) << false << false;
    QTest::newRow("outside") << GPoint(11, 5) << false << false;
    QTest::newRow("other turning order") << GPoint(5, 5) << true << false;
}

void TestSpoolGeometry::insideConvex()
{
    QFETCH(GPoint, point);
    QFETCH(bool, reversed);
    QFETCH(bool, inside);
    GPoint corners[4] = {GPoint(0, 0), GPoint(0, 10), GPoint(10, 10), GPoint(10, 0)};
    if (reversed)
        std::reverse(corners, corners + 4);
    QCOMPARE(GVector::InsideConvex(point, corners, 4), inside);
}

NOLU_TEST_MAIN(TestSpoolGeometry)
#include "tst_spoolgeometry.moc"
