#include "geoinfo.h"
#include "projectbuildings.h"
#include "nolutestsupport.h"

#include <QDataStream>
#include <QPainterPath>

#include <algorithm>

Q_DECLARE_METATYPE(PointF)

namespace {

BuildingOwner owner(const QString &last, const QString &first)
{
    BuildingOwner result;
    result.lastName = last;
    result.firstName = first;
    result.street = QStringLiteral("Weg");
    result.house = QStringLiteral("3");
    result.zipCode = QStringLiteral("12345");
    result.city = QStringLiteral("Ort");
    return result;
}

BuildingObject sampleBuilding()
{
    BuildingObject building;
    building.points = {PointF(0, 0), PointF(10, 0), PointF(10, 10), PointF(0, 0)};
    building.id = 42;
    building.visible = false;
    building.buildingType = QStringLiteral("Wohnhaus");
    building.position = PointF(5, 5);
    building.districtId = QStringLiteral("0912-4-17");
    building.houseNumber = QStringLiteral("3a");
    building.owner = owner(QStringLiteral("Huber"), QStringLiteral("Anna"));
    building.otherOwners = {owner(QStringLiteral("Maier"), QStringLiteral("Bert"))};
    building.streetHere = QStringLiteral("Hauptstr.");
    building.houseHere = QStringLiteral("3");
    building.zipCodeHere = QStringLiteral("98765");
    building.cityHere = QStringLiteral("Unikat");
    building.districtHere = QStringLiteral("Mitte");
    building.messageHere = QStringLiteral("ok");
    building.messageImport = QStringLiteral("imported");
    building.noMatchHouse = true;
    building.distanceToRoad = 17.25;
    return building;
}

// A text as the stream holds it: UTF-16, big-endian.
QByteArray utf16(const char *text)
{
    QByteArray bytes;
    for (const char *c = text; *c; ++c)
        bytes.append('\0').append(*c);
    return bytes;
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

class TestBuildingObject : public QObject
{
    Q_OBJECT
private slots:
    void title_data();
    void title();
    void tooltip();
    void isClosed_data();
    void isClosed();
    void equalityIgnoresIdentityAndOwners();
    void intersects();
    void fillPoints_data();
    void fillPoints();
    void streamCarriesThePostcodeTwiceAndNoCity();
    void projectBuildingsRoundTrip();
};

void TestBuildingObject::title_data()
{
    QTest::addColumn<QStringList>("here");
    QTest::addColumn<QString>("title");

    QTest::newRow("full") << QStringList{"Hauptstr.", "3", "12345", "Ort"} << "Hauptstr. 3, 12345 Ort";
    QTest::newRow("city only") << QStringList{"", "", "", "Ort"} << " ,  Ort";
    QTest::newRow("nothing") << QStringList{"", "", "", ""} << "<BuildingAddress>";
}

void TestBuildingObject::title()
{
    QFETCH(QStringList, here);
    QFETCH(QString, title);
    BuildingObject building;
    building.streetHere = here.at(0);
    building.houseHere = here.at(1);
    building.zipCodeHere = here.at(2);
    building.cityHere = here.at(3);
    QCOMPARE(building.GetTitle(), title);
}

void TestBuildingObject::tooltip()
{
    BuildingObject building;
    building.districtId = QStringLiteral("D-1");
    QCOMPARE(building.GetTooltip(), QStringLiteral("<BuildingAddress>\nD-1"));

    building.owner = owner(QStringLiteral("Huber"), QStringLiteral("Anna"));
    building.otherOwners = {BuildingOwner(), owner(QStringLiteral("Maier"), QStringLiteral("Bert"))};
    QCOMPARE(building.GetTooltip(), QStringLiteral("<BuildingAddress>\nAnna Huber, , Weg 3, 12345 Ort\nD-1\n"
                                                   "Bert Maier, , Weg 3, 12345 Ort"));
}

void TestBuildingObject::isClosed_data()
{
    QTest::addColumn<QList<PointF>>("points");
    QTest::addColumn<bool>("closed");
    QTest::newRow("two equal corners") << QList<PointF>{PointF(1, 1), PointF(1, 1)} << false;
    QTest::newRow("three, first is last") << QList<PointF>{PointF(1, 1), PointF(2, 2), PointF(1, 1)} << true;
    QTest::newRow("open ring") << QList<PointF>{PointF(1, 1), PointF(2, 2), PointF(3, 1)} << false;
    QTest::newRow("none") << QList<PointF>() << false;
}

void TestBuildingObject::isClosed()
{
    QFETCH(QList<PointF>, points);
    QFETCH(bool, closed);
    BuildingObject building;
    building.points = points;
    QCOMPARE(building.IsClosed(), closed);
}

void TestBuildingObject::equalityIgnoresIdentityAndOwners()
{
    const BuildingObject a = sampleBuilding();
    BuildingObject b = sampleBuilding();
    QVERIFY(a.uuid != b.uuid);
    b.id = 7;
    b.owner = BuildingOwner();
    b.otherOwners.clear();
    b.streetHere.clear();
    QVERIFY(a == b);
    b.distanceToRoad = 1;
    QVERIFY(!(a == b));
    b = sampleBuilding();
    b.points.last() = PointF(0, 1);
    QVERIFY(!(a == b));
}

void TestBuildingObject::intersects()
{
    const BuildingObject building = sampleBuilding();
    QPainterPath inside;
    inside.addRect(8, 8, 5, 5);
    QPainterPath outside;
    outside.addRect(20, 20, 5, 5);
    QVERIFY(building.Intersects(inside));
    QVERIFY(!building.Intersects(outside));
}

void TestBuildingObject::fillPoints_data()
{
    QTest::addColumn<QList<PointF>>("corners");
    QTest::addColumn<QList<PointF>>("placed");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<bool>("listed");
    QTest::addColumn<int>("offPage");

    QTest::newRow("on the page") << QList<PointF>{PointF(1010, 2010), PointF(1020, 2010), PointF(1020, 2020)}
                                 << QList<PointF>{PointF(10, 10), PointF(20, 10), PointF(20, 20)} << true << false << 0;
    QTest::newRow("off the page") << QList<PointF>{PointF(5000, 5000), PointF(5010, 5000)}
                                  << QList<PointF>{PointF(-1, -1)} << false << true << 0;
    QTest::newRow("entering: first corner twice")
        << QList<PointF>{PointF(900, 2010), PointF(1010, 2010), PointF(1020, 2020)}
        << QList<PointF>{PointF(-100, 10), PointF(-100, 10), PointF(10, 10), PointF(20, 20)} << false << false << 2;
    QTest::newRow("leaving and coming back")
        << QList<PointF>{PointF(1010, 2010), PointF(1500, 2010), PointF(1600, 2010), PointF(1020, 2020)}
        << QList<PointF>{PointF(10, 10), PointF(500, 10), PointF(600, 10), PointF(20, 20)} << false << false << 2;
    QTest::newRow("no corners") << QList<PointF>() << QList<PointF>{PointF(-1, -1)} << true << true << 0;
}

void TestBuildingObject::fillPoints()
{
    QFETCH(QList<PointF>, corners);
    QFETCH(QList<PointF>, placed);
    QFETCH(bool, complete);
    QFETCH(bool, listed);
    QFETCH(int, offPage);

    ProjectBuildings buildings;
    BuildingObject building;
    building.id = 5;
    building.points = corners;
    GeoPoint earlier;
    earlier.pagePoint = PointF(-1, -1);
    building.pagePoints = {earlier};
    buildings.buildings = {building};
    QList<int> notOnPage{1};
    buildings.FillPoints(georeference(), notOnPage);

    const BuildingObject &result = buildings.buildings.first();
    QCOMPARE(result.completeOnPage, complete);
    QCOMPARE(result.outsidePage, listed);
    QCOMPARE(notOnPage, listed ? (QList<int>{1, 5}) : QList<int>{1});
    QCOMPARE(result.pagePoints.size(), placed.size());
    for (int i = 0; i < placed.size(); ++i)
        QVERIFY2(result.pagePoints.at(i).pagePoint.Compare(placed.at(i), 1e-6f), qPrintable(QString::number(i)));
    const auto isOffPage = [](const GeoPoint &point) { return point.offPage; };
    QCOMPARE(int(std::count_if(result.pagePoints.begin(), result.pagePoints.end(), isOffPage)), offPage);
}

void TestBuildingObject::streamCarriesThePostcodeTwiceAndNoCity()
{
    const BuildingObject building = sampleBuilding();
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << building;
    }
    QCOMPARE(bytes.count(utf16("98765")), 2);
    QVERIFY(!bytes.contains(utf16("Unikat")));

    BuildingObject back;
    back.cityHere = QStringLiteral("kept");
    QDataStream in(bytes);
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QVERIFY(back == building);
    QCOMPARE(back.uuid, building.uuid);
    QCOMPARE(back.id, 42);
    QVERIFY(!back.visible);
    QCOMPARE(back.houseNumber, building.houseNumber);
    QCOMPARE(back.zipCodeHere, building.zipCodeHere);
    QCOMPARE(back.cityHere, QStringLiteral("kept"));
    QCOMPARE(back.owner.GetTitle(QString()), building.owner.GetTitle(QString()));
    QCOMPARE(back.otherOwners.size(), 1);
    QCOMPARE(back.otherOwners.first().lastName, QStringLiteral("Maier"));
    QCOMPARE(back.messageHere, building.messageHere);
    QCOMPARE(back.messageImport, building.messageImport);
    QCOMPARE(back.districtHere, building.districtHere);
    QVERIFY(back.noMatchHouse);
    QVERIFY(!back.noMatchStreet);
}

void TestBuildingObject::projectBuildingsRoundTrip()
{
    ProjectBuildings buildings;
    buildings.captions = QStringList{QStringLiteral("Typ"), QStringLiteral("Umriss")};
    buildings.buildings = {sampleBuilding(), BuildingObject()};
    buildings.pointsFilled = true;
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << buildings;
    }
    ProjectBuildings back;
    QDataStream in(bytes);
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(back.captions, buildings.captions);
    QCOMPARE(back.buildings.size(), 2);
    QVERIFY(back.buildings.at(0) == buildings.buildings.at(0));
    QCOMPARE(back.buildings.at(1).uuid, buildings.buildings.at(1).uuid);
    QVERIFY(!back.pointsFilled);
}

NOLU_TEST_MAIN(TestBuildingObject)
#include "tst_buildingobject.moc"
