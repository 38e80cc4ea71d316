#include "geoinfo.h"
#include "roadobjects.h"
#include "nolutestsupport.h"

#include <QDataStream>
#include <QPainterPath>

Q_DECLARE_METATYPE(PointF)

namespace {

QList<PointF> corners(int count, double offset = 0)
{
    QList<PointF> result;
    for (int i = 0; i < count; ++i)
        result.append(PointF(offset + i, offset + 2 * i));
    return result;
}

// Route polygon bytes written by hand: per list a count and the corners.
QByteArray routeBytes(const QList<int> &counts)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    for (int count : counts)
        out << corners(count, count * 100);
    return bytes;
}

RoadObject roadWithPlacedPoints(const QList<int> &counts)
{
    RoadObject road;
    for (int count : counts) {
        RoadObjectSegment segment(corners(count));
        for (int i = 0; i < count; ++i) {
            GeoPointEx point;
            point.label = QString::number(i);
            segment.geoPolygon.append(point);
        }
        road.AppendSegment(segment);
    }
    return road;
}


// Page (x, y) lies at geo (1000 + x, 2000 + y); the page area is (0, 0) to (100, 100).
GeoInfo georeference()
{
    GeoInfo info;
    GeoPointEx a;
    a.pagePoint = PointF(0, 0);
    a.geoX = 1000;
    a.geoY = 2000;
    a.settings.InitFromOldSystem(eGeoSystemUTM32);
    GeoPointEx b = a;
    b.pagePoint = PointF(100, 0);
    b.geoX = 1100;
    info.AddPoint(a);
    info.AddPoint(b);
    info.SetAreaString(QStringLiteral("0|0|100|100"));
    return info;
}

} // namespace

class TestRoadObject : public QObject
{
    Q_OBJECT
private slots:
    void routePolygonsFromBytes_data();
    void routePolygonsFromBytes();
    void routePolygonsRoundTrip();
    void appendSegmentNumbersAndColours();
    void totalIndexMapsToSegments_data();
    void totalIndexMapsToSegments();
    void pointsByTotalIndex();
    void writableGeoPointOutOfRangeDoesNotLeak();
    void copyBuildsItsOwnIndex();
    void findRoads();
    void intersects();
    void fillPointsPlacesCornersAndAppends();
    void streamRoundTrip();
    void damagedColourIsCorruptData();
};

void TestRoadObject::routePolygonsFromBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("existing");
    QTest::addColumn<QList<int>>("segmentSizes");
    QTest::addColumn<bool>("result");

    QTest::newRow("empty array") << QByteArray() << 0 << QList<int>() << false;
    QTest::newRow("3, 1 and 2 corners") << routeBytes({3, 1, 2}) << 0 << QList<int>{3, 2} << true;
    QTest::newRow("appended after existing") << routeBytes({3, 1, 2}) << 1 << QList<int>{4, 3, 2} << true;
    QTest::newRow("an empty list is passed over") << routeBytes({2, 0, 3}) << 0 << QList<int>{2, 3} << true;
    QTest::newRow("short lists first") << routeBytes({0, 1, 0, 2}) << 0 << QList<int>{2} << true;
    QTest::newRow("only single corners") << routeBytes({1, 1}) << 0 << QList<int>() << false;
    QTest::newRow("damaged count") << QByteArray::fromHex("7fffffff00") << 0 << QList<int>() << false;
    QTest::newRow("truncated second list") << routeBytes({2, 3}).chopped(5) << 0 << QList<int>{2} << true;
}

void TestRoadObject::routePolygonsFromBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, existing);
    QFETCH(QList<int>, segmentSizes);
    QFETCH(bool, result);

    RoadObject road;
    road.color = QColor(Qt::red);
    if (existing)
        road.AppendSegment(RoadObjectSegment(corners(4)));
    QCOMPARE(road.RoutePolygonsFromByteArray(bytes), result);
    QCOMPARE(road.segments.size(), segmentSizes.size());
    for (int i = 0; i < segmentSizes.size(); ++i) {
        QCOMPARE(road.segments.at(i).RoadPointCount(), segmentSizes.at(i));
        QCOMPARE(road.segments.at(i).id, i + 1);
        QCOMPARE(road.segments.at(i).color, QColor(Qt::red));
    }
}

void TestRoadObject::routePolygonsRoundTrip()
{
    RoadObject empty;
    QByteArray bytes = "old";
    QVERIFY(empty.RoutePolygonsToByteArray(bytes));
    RoadObject fromEmpty;
    QVERIFY(!fromEmpty.RoutePolygonsFromByteArray(QByteArray()));

    RoadObject road;
    road.AppendSegment(RoadObjectSegment(corners(3)));
    road.AppendSegment(RoadObjectSegment(corners(1, 50)));
    road.AppendSegment(RoadObjectSegment(corners(2, 70)));
    road.AppendSegment(RoadObjectSegment(QList<PointF>()));
    QVERIFY(road.RoutePolygonsToByteArray(bytes));
    // Only the two drawable segments are written.
    QCOMPARE(bytes.size(), 2 * 4 + 5 * 17);
    RoadObject back;
    QVERIFY(back.RoutePolygonsFromByteArray(bytes));
    QCOMPARE(back.segments.size(), 2);
    QCOMPARE(back.segments.at(0).Polygon(), corners(3));
    QCOMPARE(back.segments.at(1).Polygon(), corners(2, 70));
}

void TestRoadObject::appendSegmentNumbersAndColours()
{
    RoadObject road;
    QCOMPARE(road.color, QColor(Qt::blue));
    RoadObjectSegment segment(corners(2));
    segment.id = 99;
    segment.color = QColor(Qt::green);
    road.AppendSegment(segment);
    road.color = QColor(Qt::yellow);
    road.AppendSegment(segment);
    QCOMPARE(road.segments.at(0).id, 1);
    QCOMPARE(road.segments.at(0).color, QColor(Qt::blue));
    QCOMPARE(road.segments.at(1).id, 2);
    QCOMPARE(road.segments.at(1).color, QColor(Qt::yellow));
}

void TestRoadObject::totalIndexMapsToSegments_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("segmentId");
    QTest::newRow("0") << 0 << 1;
    QTest::newRow("2") << 2 << 1;
    QTest::newRow("3") << 3 << 2;
    QTest::newRow("4") << 4 << 2;
    QTest::newRow("5") << 5 << -1;
    QTest::newRow("huge") << 100000 << -1;
}

void TestRoadObject::totalIndexMapsToSegments()
{
    QFETCH(int, index);
    QFETCH(int, segmentId);
    RoadObject road = roadWithPlacedPoints({3, 2});
    QCOMPARE(road.TotalPointCount(), 5);
    QCOMPARE(road.GetSegmentIdFromTotalPointIndex(unsigned(index)), segmentId);
}

void TestRoadObject::pointsByTotalIndex()
{
    const RoadObject road = roadWithPlacedPoints({3, 2});
    QVERIFY(road.GetPolyPoint(3) == corners(2).at(0));
    QVERIFY(road.GetPolyPoint(4) == corners(2).at(1));
    QVERIFY(road.GetPolyPoint(5) == PointF());
    QCOMPARE(road.GetGeoPoint(2).label, QStringLiteral("2"));
    QCOMPARE(road.GetGeoPoint(3).label, QStringLiteral("0"));
    QVERIFY(road.GetGeoPoint(5).IsNull());
    QCOMPARE(road.GetAllGeoPoints().size(), 5);
    QCOMPARE(road.segments.at(1).GetGeoPoint(2).label, QString());
    QCOMPARE(road.segments.at(1).GetGeoPoint(-1).label, QString());
}

void TestRoadObject::writableGeoPointOutOfRangeDoesNotLeak()
{
    RoadObject road = roadWithPlacedPoints({2});
    road.GetGeoPoint(1).selected = true;
    QVERIFY(road.segments.at(0).geoPolygon.at(1).selected);
    road.GetGeoPoint(9).label = QStringLiteral("scribbled");
    QCOMPARE(road.GetGeoPoint(9).label, QString());
}

void TestRoadObject::copyBuildsItsOwnIndex()
{
    RoadObject road = roadWithPlacedPoints({2, 2});
    QCOMPARE(road.TotalPointCount(), 4);
    RoadObject copy = road;
    copy.segments[1].polygon.append(PointF(9, 9));
    copy.segments[1].geoPolygon.append(GeoPointEx());
    QCOMPARE(copy.TotalPointCount(), 5);
    QCOMPARE(road.TotalPointCount(), 4);
    copy.GetGeoPoint(0).label = QStringLiteral("copy");
    QCOMPARE(road.GetGeoPoint(0).label, QStringLiteral("0"));

    RoadObject assigned;
    assigned = copy;
    QCOMPARE(assigned.TotalPointCount(), 5);
    QCOMPARE(assigned.uuid, copy.uuid);
}

void TestRoadObject::findRoads()
{
    RoadObjects roads;
    RoadObject first;
    first.id = 3;
    first.name = QStringLiteral("first");
    RoadObject second = first;
    second.name = QStringLiteral("second");
    second.uuid = QUuid::createUuid();
    roads.roads = {first, second};
    QCOMPARE(roads.FindRoadObjectById(3)->name, QStringLiteral("first"));
    QCOMPARE(roads.FindRoadObjectById(4), nullptr);
    QCOMPARE(roads.FindRoadObjectByUID(second.uuid)->name, QStringLiteral("second"));
    QCOMPARE(roads.FindRoadObjectByUID(QUuid()), nullptr);
    QVERIFY(!roads.HasAnyPolygons());
    roads.roads[1].AppendSegment(RoadObjectSegment(corners(2)));
    QVERIFY(roads.HasAnyPolygons());
}

void TestRoadObject::intersects()
{
    const RoadObject road = roadWithPlacedPoints({3});
    QPainterPath path;
    path.addRect(0.5, 1.5, 1, 1);
    QVERIFY(road.Intersects(path));
    QPainterPath away;
    away.addRect(50, 50, 2, 2);
    QVERIFY(!road.Intersects(away));
}

void TestRoadObject::fillPointsPlacesCornersAndAppends()
{
    const GeoInfo info = georeference();
    const GeoPointEx made = RoadObjectSegment::MakeGeoPoint(info, PointF(1030, 2040));
    QVERIFY(made.settings.IsEqual(info.point1.settings));
    QCOMPARE(made.geoX, 1030.0);
    QVERIFY(made.pagePoint.Compare(PointF(30, 40), 1e-6f));

    RoadObjectSegment segment(QList<PointF>{PointF(1010, 2010), PointF(1020, 2020)});
    segment.FillPoints(info);
    segment.FillPoints(info);
    QCOMPARE(segment.GeoPolygon().size(), 4);
    QVERIFY(segment.GetGeoPoint(3).pagePoint.Compare(PointF(20, 20), 1e-6f));

    RoadObjects roads;
    RoadObject road;
    road.AppendSegment(RoadObjectSegment(QList<PointF>{PointF(1010, 2010), PointF(1020, 2020)}));
    road.AppendSegment(RoadObjectSegment(QList<PointF>{PointF(1050, 2050), PointF(1060, 2060)}));
    roads.roads = {road};
    QCOMPARE(roads.roads.first().GetGeoPoint(0u).IsNull(), true);
    roads.FillPoints(info);
    RoadObject &placed = roads.roads.first();
    QCOMPARE(placed.GetAllGeoPoints().size(), 4);
    QVERIFY(placed.GetGeoPoint(3u).pagePoint.Compare(PointF(60, 60), 1e-6f));
}

void TestRoadObject::streamRoundTrip()
{
    RoadObjects roads;
    RoadObject road = roadWithPlacedPoints({3, 2});
    road.id = 12;
    road.name = QStringLiteral("B 12");
    road.number = QStringLiteral("12");
    road.variant = QStringLiteral("V2");
    road.visible = false;
    road.segments[1].color = QColor(10, 20, 30);
    road.segments[1].drawMode = 2;
    road.segments[1].visible = false;
    road.segments[0].selected = true;
    road.segments[0].id = 5;
    roads.roads = {road, RoadObject()};
    roads.colorsLoaded = true;

    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << roads;
    }
    RoadObjects back;
    QDataStream in(bytes);
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QVERIFY(!back.colorsLoaded);
    QCOMPARE(back.roads.size(), 2);
    const RoadObject &first = back.roads.first();
    QCOMPARE(first.id, 12);
    QCOMPARE(first.name, road.name);
    QCOMPARE(first.number, road.number);
    QCOMPARE(first.variant, road.variant);
    QVERIFY(!first.visible);
    QCOMPARE(first.uuid, road.uuid);
    QCOMPARE(first.segments.size(), 2);
    QCOMPARE(first.segments.at(0).id, 1);
    QVERIFY(first.segments.at(0).selected);
    QCOMPARE(first.segments.at(1).id, 2);
    QCOMPARE(first.segments.at(1).color, QColor(10, 20, 30));
    QCOMPARE(first.segments.at(1).drawMode, 2);
    QVERIFY(!first.segments.at(1).visible);
    QCOMPARE(first.segments.at(1).Polygon(), road.segments.at(1).Polygon());
    QVERIFY(first.segments.at(1).GeoPolygon().isEmpty());
    QCOMPARE(back.roads.at(1).uuid, roads.roads.at(1).uuid);
}

void TestRoadObject::damagedColourIsCorruptData()
{
    RoadObjectSegment segment(corners(2));
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << segment;
    }
    // The colour's spec byte follows the corners and the two flags.
    const int specAt = 4 + 2 * 17 + 2;
    QCOMPARE(int(bytes.at(specAt)), int(QColor::Rgb));
    bytes[specAt] = char(0x70);
    RoadObjectSegment back;
    QDataStream in(bytes);
    in >> back;
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
    QCOMPARE(back.color, QColor(Qt::blue));
}

NOLU_TEST_MAIN(TestRoadObject)
#include "tst_roadobject.moc"
