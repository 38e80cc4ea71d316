#include "geohostfunctions.h"
#include "geofixtures.h"
#include "geoinfo.h"
#include "nolutestsupport.h"

#include <QDataStream>
#include <QLineF>
#include <QPainterPath>

#include <cmath>

Q_DECLARE_METATYPE(PointF)

namespace {

// Page (x, y) lies at geo (1000 + x * scale, 2000 + y * scale).
GeoInfo georeference(double scale = 1)
{
    GeoInfo info;
    info.AddPoint(ControlPoint(0, 0, 1000, 2000));
    info.AddPoint(ControlPoint(100, 0, 1000 + 100 * scale, 2000));
    info.SetAreaString(QStringLiteral("0|0|100|100"));
    return info;
}

// A host whose project lies 500 m further east than the points it is handed.
void shiftEast(GeoPoint *point)
{
    if (point->settings.strip == 4) {
        point->geoX += 500;
        point->settings.strip = 3;
    }
}

} // namespace

class TestGeoInfo : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void pageToGeo_data();
    void pageToGeo();
    void geoToPage();
    void geoToPageConvertsThroughTheHost();
    void incompleteAreas_data();
    void incompleteAreas();
    void controlLineAndAngle();
    void unusableGeoreference_data();
    void unusableGeoreference();
    void addAndRemovePoints();
    void selection();
    void areaText();
    void equalityAndStream();
};

void TestGeoInfo::cleanup()
{
    SetGeoHostFunctions(GeoHostFunctions());
}

void TestGeoInfo::pageToGeo_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<PointF>("page");
    QTest::addColumn<PointF>("geo");

    QTest::newRow("along the control line") << 1.0 << PointF(50, 0) << PointF(1050, 2000);
    QTest::newRow("across it") << 1.0 << PointF(0, 50) << PointF(1000, 2050);
    QTest::newRow("scale 2") << 2.0 << PointF(50, 0) << PointF(1100, 2000);
    QTest::newRow("diagonal, scale 2") << 2.0 << PointF(30, 40) << PointF(1060, 2080);
}

void TestGeoInfo::pageToGeo()
{
    QFETCH(double, scale);
    QFETCH(PointF, page);
    QFETCH(PointF, geo);
    const GeoInfo info = georeference(scale);
    GeoPoint place;
    info.CalculateGeoPlace(page, place);
    QVERIFY2(PointF(place.geoX, place.geoY).Compare(geo, 1e-6f),
             qPrintable(QStringLiteral("%1 %2").arg(place.geoX).arg(place.geoY)));
    // The result carries point1's frame and page point.
    QVERIFY(place.pagePoint == info.point1.pagePoint);
}

void TestGeoInfo::geoToPage()
{
    const GeoInfo info = georeference();
    GeoPoint geo;
    geo.geoX = 1050;
    geo.geoY = 2000;
    PointF page;
    info.CalculateGeoPlace(geo, page);
    QVERIFY(page.Compare(PointF(50, 0), 1e-6f));
    geo.geoX = 1020;
    geo.geoY = 2070;
    info.CalculateGeoPlace(geo, page);
    QVERIFY(page.Compare(PointF(20, 70), 1e-6f));
}

void TestGeoInfo::geoToPageConvertsThroughTheHost()
{
    GeoHostFunctions host;
    host.ToNativeGeoSystem = shiftEast;
    SetGeoHostFunctions(host);

    const GeoInfo info = georeference();
    GeoPoint geo;
    geo.settings.strip = 4;
    geo.geoX = 550;
    geo.geoY = 2010;
    PointF page;
    info.CalculateGeoPlace(geo, page);
    QVERIFY2(page.Compare(PointF(50, 10), 1e-6f), qPrintable(page.GetTitle()));

    GeoInfo converted = info;
    converted.point1.settings.strip = 4;
    converted.ToNativeGeoSystem();
    QCOMPARE(converted.point1.geoX, 1500.0);
    QCOMPARE(converted.point2.geoX, 1100.0);
}

void TestGeoInfo::incompleteAreas_data()
{
    QTest::addColumn<int>("corners");
    QTest::newRow("3") << 3;
    QTest::newRow("5") << 5;
}

void TestGeoInfo::incompleteAreas()
{
    QFETCH(int, corners);
    GeoInfo info = georeference();
    while (info.area.size() > corners)
        info.area.removeLast();
    while (info.area.size() < corners)
        info.area.append(PointF(50, 50));
    QVERIFY(!info.IsValid());
    QLineF line(1, 1, 2, 2);
    info.GetControlLine(line);
    QVERIFY(line.isNull());
    QCOMPARE(info.GetAngle(QLineF(0, 0, 1, 0)), 0.0);
    QVERIFY(!info.Contains(PointF(1050, 2050)));
}

void TestGeoInfo::controlLineAndAngle()
{
    const GeoInfo info = georeference();
    QVERIFY(info.IsValid());
    QLineF line;
    info.GetControlLine(line);
    QVERIFY(std::abs(line.x1() - 1000) < 1e-6 && std::abs(line.y1() - 2000) < 1e-6);
    QVERIFY(std::abs(line.x2() - 1000) < 1e-6 && std::abs(line.y2() - 2100) < 1e-6);
    QVERIFY(std::abs(info.GetAngle(QLineF(0, 0, 1, 0)) - 90.0) < 1e-9);
    QCOMPARE(info.GetAngle(QLineF()), 0.0);

    QVERIFY(info.Contains(PointF(1050, 2050)));
    QVERIFY(!info.Contains(PointF(1150, 2050)));
    QVERIFY(info.ConstructPainterPath().contains(QPointF(99, 99)));
}

void TestGeoInfo::unusableGeoreference_data()
{
    QTest::addColumn<PointF>("bPage");
    QTest::addColumn<PointF>("bGeo");
    QTest::newRow("one page position") << PointF(0, 0) << PointF(1100, 2000);
    QTest::newRow("one geo position") << PointF(100, 0) << PointF(1000, 2000);
}

void TestGeoInfo::unusableGeoreference()
{
    QFETCH(PointF, bPage);
    QFETCH(PointF, bGeo);
    GeoInfo info;
    info.AddPoint(ControlPoint(0, 0, 1000, 2000));
    info.AddPoint(ControlPoint(bPage.x, bPage.y, bGeo.x, bGeo.y));
    info.SetAreaString(QStringLiteral("0|0|100|100"));
    QVERIFY(!info.IsUsable());
    QVERIFY(georeference().IsUsable());

    GeoPoint place;
    place.geoX = -1;
    info.CalculateGeoPlace(PointF(50, 30), place);
    QCOMPARE(place.geoX, 1000.0);
    QCOMPARE(place.geoY, 2000.0);

    GeoPoint geo;
    geo.geoX = 1050;
    geo.geoY = 2030;
    PointF page(-1, -1);
    info.CalculateGeoPlace(geo, page);
    QVERIFY(std::isfinite(page.x) && std::isfinite(page.y));
    QVERIFY(page == PointF(0, 0));

    QLineF line(1, 1, 2, 2);
    info.GetControlLine(line);
    QVERIFY(line.isNull());
    QCOMPARE(info.GetAngle(QLineF(0, 0, 1, 0)), 0.0);
}

void TestGeoInfo::addAndRemovePoints()
{
    GeoInfo info;
    QVERIFY(info.CanAddPoint());
    QVERIFY(info.AddPoint(ControlPoint(1, 1, 1, 1)));
    QVERIFY(!info.AddPoint(ControlPoint(2, 2, 2, 2)));
    QVERIFY(!info.CanAddPoint());
    QVERIFY(!info.AddPoint(ControlPoint(3, 3, 3, 3)));
    QCOMPARE(info.point1.geoX, 1.0);
    QCOMPARE(info.point2.geoX, 3.0);
    info.RemovePoint(true);
    QVERIFY(info.point1.IsNull());
    QVERIFY(info.CanAddPoint());
}

void TestGeoInfo::selection()
{
    GeoInfo info = georeference();
    info.Select(true);
    QCOMPARE(info.SelectedObjectsCount(), 1);
    info.Select(false);
    QCOMPARE(info.SelectedObjectsCount(), 3);
    info.RemoveSelected();
    QVERIFY(info.area.isEmpty());
    QVERIFY(info.point1.IsNull());
    QVERIFY(info.point2.IsNull());
    QVERIFY(!info.HasSelectedObject());

    info = georeference();
    info.point2.selected = true;
    info.RemoveSelected();
    QVERIFY(!info.point1.IsNull());
    QVERIFY(info.point2.IsNull());
    QCOMPARE(info.area.size(), 4);
}

void TestGeoInfo::areaText()
{
    GeoInfo info;
    info.SetAreaString(QStringLiteral("10|20|110|220"));
    QCOMPARE(info.area, (QList<PointF>{PointF(10, 20), PointF(10, 220), PointF(110, 220), PointF(110, 20)}));
    QCOMPARE(info.GetAreaString(), QStringLiteral("10|20|110|220"));
    info.SetAreaString(QStringLiteral("1|2|3"));
    QCOMPARE(info.area.size(), 4);
    info.SetAreaString(QStringLiteral("0.5|1|2|3"));
    QCOMPARE(info.area.size(), 8);
    QCOMPARE(info.GetAreaString(), QString());
    info.Reset();
    QVERIFY(info.area.isEmpty());
    QVERIFY(info.ownGeo);
}

void TestGeoInfo::equalityAndStream()
{
    GeoInfo info = georeference();
    info.type = 3;
    info.ownGeo = false;
    info.dependsOn = QStringLiteral("other.pdf");
    info.offsetX = QStringLiteral("12");
    GeoInfo other = info;
    other.dependsOn.clear();
    other.offsetX.clear();
    other.areaSelected = true;
    QVERIFY(info == other);
    other.type = 4;
    QVERIFY(info != other);

    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << info;
    }
    GeoInfo back;
    QDataStream in(bytes);
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(back.type, 3);
    QCOMPARE(back.area, info.area);
    QVERIFY(back.point1 == info.point1);
    QVERIFY(back.point2 == info.point2);
    // ownGeo is not streamed.
    QVERIFY(back.ownGeo);
}

NOLU_TEST_MAIN(TestGeoInfo)
#include "tst_geoinfo.moc"
