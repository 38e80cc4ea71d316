#include "district.h"
#include "districtmap.h"
#include "externfuncsinfo.h"
#include "geofixtures.h"
#include "geoinfo.h"
#include "geokit.h"
#include "nolutestsupport.h"
#include "pagepolygons.h"
#include "shapemap.h"
#include "targetinfo.h"
#include "viewswitches.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QRect>

#include <cmath>
#include <cstring>

namespace {

int hostCalls = 0;

void identityHost(GeoPoint *)
{
    ++hostCalls;
}

// The host's project lies 500 m further east than every point it is handed.
void shiftingHost(GeoPoint *point)
{
    ++hostCalls;
    point->geoX += 500;
}

// A host over the coordinate kit whose project works in Gauss-Krueger strip 3 on DHDN90.
void gaussKruegerHost(GeoPoint *point)
{
    ++hostCalls;
    if (!point->settings.IsUTM())
        return;
    double x = 0;
    double y = 0;
    if (coordtrans(point->geoX, point->geoY, nullptr, GeoSystemSettings::Utm, point->settings.referenceSystem, &x, &y,
                   nullptr, GeoSystemSettings::GaussKrueger, GeoSystemSettings::Dhdn90, 3)) {
        point->geoX = x;
        point->geoY = y;
        point->settings = GeoSystemSettings();
    }
}

void installHost(void (*convert)(GeoPoint *))
{
    ExternFuncsInfo funcs;
    funcs.ToNativeGeoSystem = convert;
    SetExternFuncs(funcs);
}

// Page (x, y) lies at native geo (1000 + x, 2000 + y); the page is 100 x 100. eastOffset is what
// the host adds to the control points when it converts them.
GeoInfo sheet(double eastOffset = 0)
{
    GeoInfo info;
    info.AddPoint(ControlPoint(0, 0, 1000 - eastOffset, 2000));
    info.AddPoint(ControlPoint(100, 0, 1100 - eastOffset, 2000));
    info.SetAreaString(QStringLiteral("0|0|100|100"));
    return info;
}

QList<PointF> square(double x, double y, double size)
{
    return {PointF(x, y), PointF(x, y + size), PointF(x + size, y + size), PointF(x + size, y)};
}

DistrictPiece piece(int id, const QList<PointF> &outline, const QString &text)
{
    DistrictPiece result;
    result.id = id;
    result.uuid = QUuid::createUuid();
    result.outlines << outline;
    result.text = text;
    result.identifier = QStringLiteral("05-%1").arg(id);
    return result;
}

// Piece 3 lies wholly on the page, piece 5 crosses its right edge, piece 7 lies off it.
DistrictMap threePieces()
{
    DistrictMap map;
    map.areas[50001].pieces[2] << piece(3, square(1010, 2010, 20), QStringLiteral("12"))
                               << piece(5, square(1090, 2010, 20), QStringLiteral("13"))
                               << piece(7, square(1200, 2010, 20), QStringLiteral("14"));
    return map;
}

// The drawing code fills the view rings in the product; here page and view coincide.
void fillViewPolygons(QList<AreaPagePolygon> &polygons)
{
    for (AreaPagePolygon &polygon : polygons) {
        for (const GeoPoint &corner : polygon.points)
            polygon.viewPolygon << corner.pagePoint.ToQPointF().toPoint();
    }
}

void fillViewPolygons(DistrictMap &map)
{
    for (DistrictAreas &district : map.areas) {
        for (QList<DistrictPiece> &pieces : district.pieces) {
            for (DistrictPiece &one : pieces) {
                fillViewPolygons(one.pagePolygons);
                fillViewPolygons(one.holePagePolygons);
            }
        }
    }
}

DistrictMap placedPieces()
{
    DistrictMap map = threePieces();
    QList<int> notOnPage;
    map.UpdateGeoPlaces(sheet(), notOnPage);
    fillViewPolygons(map);
    return map;
}

const DistrictPiece &pieceAt(const DistrictMap &map, int index)
{
    return map.areas.first().pieces.first().at(index);
}

bool near(const RectF &rect, double x1, double y1, double x2, double y2)
{
    return std::abs(rect.x1 - x1) < 1e-6 && std::abs(rect.y1 - y1) < 1e-6 && std::abs(rect.x2 - x2) < 1e-6
           && std::abs(rect.y2 - y2) < 1e-6;
}

bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

class TestDistrictMap : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void placesPiecesOnThePage_data();
    void placesPiecesOnThePage();
    void foreignControlPointsPlaceAsNative();
    void unusableGeoreferencePlacesNothing();
    void batchPlacementEqualsPerPoint();
    void emptyMapNeverConverts();
    void tooltipAndHit();
    void hitInsideHoleOutsideFirstRing();
    void findIdByUuid();
    void selection();
    void visibility();
    void rectById();
    void districtName();
    void shapesInKeyOrder();
};

void TestDistrictMap::cleanup()
{
    installHost(nullptr);
    hostCalls = 0;
}

void TestDistrictMap::placesPiecesOnThePage_data()
{
    QTest::addColumn<bool>("shifting");
    QTest::newRow("identity host") << false;
    QTest::newRow("shifting host") << true;
}

void TestDistrictMap::placesPiecesOnThePage()
{
    QFETCH(bool, shifting);
    installHost(shifting ? shiftingHost : identityHost);
    DistrictMap map = threePieces();
    QList<int> notOnPage;
    map.UpdateGeoPlaces(sheet(shifting ? 500 : 0), notOnPage);
    QCOMPARE(notOnPage, QList<int>{7});
    // The control points are converted once per page, never per corner.
    QCOMPARE(hostCalls, 2);

    const DistrictPiece &inside = pieceAt(map, 0);
    QCOMPARE(inside.pagePolygons.size(), 1);
    QVERIFY(inside.pagePolygons.first().complete);
    QVERIFY(inside.pagePolygons.first().points.at(2).pagePoint.Compare(PointF(30, 30), 1e-6f));

    const AreaPagePolygon &crossing = pieceAt(map, 1).pagePolygons.first();
    QVERIFY(!crossing.complete);
    QList<bool> offPage;
    for (const GeoPoint &corner : crossing.points)
        offPage << corner.offPage;
    QCOMPARE(offPage, (QList<bool>{false, false, true, true}));
    QVERIFY(crossing.points.at(3).pagePoint.Compare(PointF(110, 10), 1e-6f));
    QVERIFY(pieceAt(map, 2).pagePolygons.isEmpty());
}

void TestDistrictMap::foreignControlPointsPlaceAsNative()
{
    installHost(gaussKruegerHost);
    GeoInfo native;
    native.AddPoint(ControlPoint(0, 0, 3500000, 5400000));
    native.AddPoint(ControlPoint(100, 0, 3500100, 5400000));
    native.SetAreaString(QStringLiteral("0|0|100|100"));
    GeoInfo utm = native;
    for (GeoPointEx *point : {&utm.point1, &utm.point2}) {
        double x = 0;
        double y = 0;
        QVERIFY(coordtrans(point->geoX, point->geoY, nullptr, GeoSystemSettings::GaussKrueger,
                           GeoSystemSettings::Dhdn90, &x, &y, nullptr, GeoSystemSettings::Utm,
                           GeoSystemSettings::Etrs89, 32));
        QVERIFY(std::abs(x - point->geoX) > 1000);
        point->geoX = x;
        point->geoY = y;
        point->settings.coordinateSystem = GeoSystemSettings::Utm;
        point->settings.referenceSystem = GeoSystemSettings::Etrs89;
        point->settings.strip = 32;
    }

    QList<QList<PointF>> placed;
    for (const GeoInfo &info : {native, utm}) {
        DistrictMap map;
        map.areas[1].pieces[1] << piece(1, square(3500010, 5400010, 20), QStringLiteral("1"));
        QList<int> notOnPage;
        map.UpdateGeoPlaces(info, notOnPage);
        QVERIFY(notOnPage.isEmpty());
        QList<PointF> corners;
        for (const GeoPoint &corner : pieceAt(map, 0).pagePolygons.first().points)
            corners << corner.pagePoint;
        placed << corners;
    }
    QVERIFY(placed.at(0).at(0).Compare(PointF(10, 10), 1e-6f));
    for (int i = 0; i < 4; ++i)
        QVERIFY2(placed.at(1).at(i).Compare(placed.at(0).at(i), 1e-3f), qPrintable(placed.at(1).at(i).GetTitle()));
}

void TestDistrictMap::unusableGeoreferencePlacesNothing()
{
    DistrictMap map = threePieces();
    GeoInfo info = sheet();
    info.point2.pagePoint = info.point1.pagePoint;
    QList<int> notOnPage;
    map.UpdateGeoPlaces(info, notOnPage);
    QCOMPARE(notOnPage, (QList<int>{3, 5, 7}));
    for (int i = 0; i < 3; ++i)
        QVERIFY(pieceAt(map, i).pagePolygons.isEmpty());
}

void TestDistrictMap::batchPlacementEqualsPerPoint()
{
    installHost(identityHost);
    GeoInfo info;
    info.AddPoint(ControlPoint(12, 17, 3456789.25, 5678901.5));
    info.AddPoint(ControlPoint(340, 95, 3456912.75, 5678777.125));
    const GeoPagePlacement placement(info);
    for (int i = 0; i < 50; ++i) {
        GeoPoint geo;
        geo.geoX = 3456700 + i * 7.3;
        geo.geoY = 5678850 - i * 3.1;
        PointF perPoint;
        PointF batch;
        info.CalculateGeoPlace(geo, perPoint);
        placement.Place(geo, batch);
        QVERIFY2(sameBits(perPoint.x, batch.x) && sameBits(perPoint.y, batch.y), qPrintable(batch.GetTitle()));
        GeoPoint back;
        info.CalculateGeoPlace(batch, back);
        QVERIFY(std::abs(back.geoX - geo.geoX) < 1e-6 && std::abs(back.geoY - geo.geoY) < 1e-6);
    }
}

void TestDistrictMap::emptyMapNeverConverts()
{
    installHost(identityHost);
    QList<int> notOnPage;
    DistrictMap districts;
    districts.UpdateGeoPlaces(sheet(), notOnPage);
    ShapeMap shapes;
    shapes.UpdateGeoPlaces(sheet(), notOnPage);
    QCOMPARE(hostCalls, 0);
    QVERIFY(notOnPage.isEmpty());
    QVERIFY(!districts.loaded && !districts.statusMatched && !shapes.loaded);
}

void TestDistrictMap::tooltipAndHit()
{
    const DistrictMap map = placedPieces();
    const QString note = QStringLiteral("\n\nNote: The sector is not fully reflected in this document!");
    QString tooltip = QStringLiteral("unchanged");
    QVERIFY(!map.GetTooltip(QPoint(50, 50), tooltip, nullptr, nullptr));
    QCOMPARE(tooltip, QStringLiteral("unchanged"));

    QRect bounds;
    QVERIFY(map.GetTooltip(QPoint(95, 20), tooltip, &bounds, nullptr));
    QVERIFY(tooltip.endsWith(note));
    QVERIFY(tooltip.contains(pieceAt(map, 1).identifier));
    QVERIFY(bounds.contains(QPoint(95, 20)));
    QVERIFY(map.GetTooltip(QPoint(20, 20), tooltip, nullptr, nullptr));
    QVERIFY(!tooltip.endsWith(note));

    TargetInfo target;
    QList<PointF> pagePoints;
    QVERIFY(map.CanSelect(QPoint(20, 20), &pagePoints, &target));
    QCOMPARE(pagePoints.size(), 4);
    QCOMPARE(target.partType, 1);
    QVERIFY(target.district);
    QVERIFY(target.zones.first().geoPoint.present);
    QCOMPARE(int(target.zones.first().geoPoint.kind), 1);
    QCOMPARE(target.zones.first().viewKind, 4);
    QCOMPARE(target.zones.first().geoObjectKind, 2048);
    QCOMPARE(target.zones.first().geoObjectUuid, pieceAt(map, 0).uuid);
    QVERIFY(!map.CanSelect(QPoint(50, 50), nullptr, nullptr));
}

void TestDistrictMap::hitInsideHoleOutsideFirstRing()
{
    DistrictMap map;
    DistrictPiece holed = piece(1, square(1010, 2010, 20), QStringLiteral("1"));
    holed.holes << square(1050, 2050, 10);
    map.areas[1].pieces[1] << holed;
    QList<int> notOnPage;
    map.UpdateGeoPlaces(sheet(), notOnPage);
    fillViewPolygons(map);
    QVERIFY(map.CanSelect(QPoint(55, 55), nullptr, nullptr));
    QVERIFY(!map.CanSelect(QPoint(45, 45), nullptr, nullptr));
}

void TestDistrictMap::findIdByUuid()
{
    const DistrictMap map = placedPieces();
    QCOMPARE(map.FindIdByUuid(pieceAt(map, 2).uuid, true), -1);
    QCOMPARE(map.FindIdByUuid(pieceAt(map, 2).uuid, false), 7);
    QCOMPARE(map.FindIdByUuid(pieceAt(map, 1).uuid, true), 5);
    QCOMPARE(map.FindIdByUuid(QUuid::createUuid(), false), -1);

    QList<DistrictPiece> onPage;
    map.GetPiecesOnPage(onPage);
    QCOMPARE(onPage.size(), 2);
    QCOMPARE(onPage.at(1).id, 5);

    QList<QUuid> uuids{QUuid()};
    map.GetAllUids(uuids);
    QCOMPARE(uuids, (QList<QUuid>{QUuid(), pieceAt(map, 0).uuid, pieceAt(map, 1).uuid, pieceAt(map, 2).uuid}));
}

void TestDistrictMap::selection()
{
    DistrictMap map = placedPieces();
    const QUuid before = QUuid::createUuid();
    QUuid single = before;
    map.SetSelection({3, 5}, single);
    QCOMPARE(single, before);
    QList<int> ids;
    map.GetSelectedIds(ids);
    QCOMPARE(ids, (QList<int>{3, 5}));

    map.SetSelection({3}, single);
    QCOMPARE(single, pieceAt(map, 0).uuid);
    QList<QUuid> uuids;
    map.GetSelectedUids(uuids);
    QCOMPARE(uuids, QList<QUuid>{pieceAt(map, 0).uuid});

    // A rubber band over both pieces adds the visible one and keeps the earlier selection.
    map.SetVisibility({3});
    map.SelectInRect(QRect(0, 0, 100, 100));
    QList<DistrictPiece> selected;
    map.GetSelectedPieces(selected);
    QCOMPARE(selected.size(), 1);
    map.SetVisibility({3, 5});
    map.SelectInRect(QRect(80, 0, 20, 50));
    ids.clear();
    map.GetSelectedIds(ids);
    QCOMPARE(ids, (QList<int>{3, 5}));

    map.DeselectAll();
    ids.clear();
    map.GetSelectedIds(ids);
    QVERIFY(ids.isEmpty());
}

void TestDistrictMap::visibility()
{
    DistrictMap map = placedPieces();
    map.SetVisibility({5});
    QList<int> ids;
    GetVisibleDistrictIds(map, ids);
    QCOMPARE(ids, QList<int>{5});
    QVERIFY(!map.CanSelect(QPoint(20, 20), nullptr, nullptr));
    QString tooltip;
    QVERIFY(!map.GetTooltip(QPoint(20, 20), tooltip, nullptr, nullptr));

    map.SetVisibility({});
    ids.clear();
    GetVisibleDistrictIds(map, ids);
    QVERIFY(ids.isEmpty());
}

void TestDistrictMap::rectById()
{
    const DistrictMap map = placedPieces();
    RectF rect(PointF(-1, -1), PointF(-2, -2));
    const RectF untouched = rect;
    QVERIFY(!map.GetRectById(rect, 4, QPolygonF()));
    QVERIFY(rect == untouched);
    QVERIFY(map.GetRectById(rect, 3, QPolygonF()));
    QVERIFY(near(rect, 10, 10, 30, 30));

    RectF byUuid = untouched;
    QVERIFY(GetDistrictRectByUuid(map.areas, byUuid, pieceAt(map, 0).uuid, QPolygonF()));
    QVERIFY(byUuid == rect);
    byUuid = untouched;
    QVERIFY(!GetDistrictRectByUuid(map.areas, byUuid, QUuid::createUuid(), QPolygonF()));
    QVERIFY(byUuid == untouched);
}

void TestDistrictMap::districtName()
{
    const DistrictMap map = threePieces();
    const QUuid uuid = pieceAt(map, 1).uuid;
    QCOMPARE(GetDistrictNameByUuid(map.areas, uuid, nullptr), QStringLiteral("05-5"));
    QMap<int, District> districts;
    District district;
    district.number = 50001;
    district.name = QStringLiteral("Nordfeld");
    district.community = QStringLiteral("Wiesental");
    districts.insert(50001, district);
    QCOMPARE(GetDistrictNameByUuid(map.areas, uuid, &districts),
             QStringLiteral("05-5; Wiesental | Nordfeld (1) | 2 | 13"));
    QVERIFY(GetDistrictNameByUuid(map.areas, QUuid::createUuid(), &districts).isEmpty());
}

void TestDistrictMap::shapesInKeyOrder()
{
    ShapeMap map;
    int id = 1;
    for (const QString &topicName : {QStringLiteral("b"), QStringLiteral("a")}) {
        for (const QString &actionKey : {QStringLiteral("y"), QStringLiteral("x")}) {
            Shape shape;
            shape.id = id++;
            shape.outlines << square(1010, 2010, 20);
            map.topics[topicName].actions[actionKey].shapes << shape;
        }
    }
    QList<int> notOnPage;
    map.UpdateGeoPlaces(sheet(), notOnPage);
    QVERIFY(notOnPage.isEmpty());
    map.SelectInRect(QRect(0, 0, 50, 50));
    QList<int> ids;
    map.GetSelectedIds(ids);
    QVERIFY(ids.isEmpty());

    for (Shape &shape : map.topics[QStringLiteral("a")].actions[QStringLiteral("x")].shapes)
        fillViewPolygons(shape.pagePolygons);
    map.SelectInRect(QRect(0, 0, 50, 50));
    map.GetSelectedIds(ids);
    QCOMPARE(ids, QList<int>{4});
    QVERIFY(map.CanSelect(QPoint(20, 20), nullptr));

    ids.clear();
    GetVisibleShapeIds(map, ids);
    QCOMPARE(ids, (QList<int>{4, 3, 2, 1}));
    RectF rect;
    QVERIFY(map.GetRectById(rect, 2, QPolygonF()));
    QVERIFY(near(rect, 10, 10, 30, 30));
}

NOLU_TEST_MAIN(TestDistrictMap)
#include "tst_districtmap.moc"
