#include "area.h"
#include "geoinfo.h"
#include "shape.h"
#include "nolutestsupport.h"

#include <QPainterPath>
#include <QPolygonF>

Q_DECLARE_METATYPE(PointF)

namespace {

QList<PointF> ring(std::initializer_list<PointF> points)
{
    return QList<PointF>(points);
}

QList<PointF> square(double x, double y, double size)
{
    return ring({PointF(x, y), PointF(x + size, y), PointF(x + size, y + size), PointF(x, y + size)});
}

QPolygon viewSquare(int x, int y, int size)
{
    return QPolygon(QRect(x, y, size, size));
}

AreaPagePolygon pagePolygon(const QPolygon &view, const QList<PointF> &pagePoints, bool complete = true)
{
    AreaPagePolygon polygon;
    polygon.viewPolygon = view;
    polygon.complete = complete;
    for (const PointF &point : pagePoints) {
        GeoPoint corner;
        corner.pagePoint = point;
        polygon.points.append(corner);
    }
    return polygon;
}

} // namespace

class TestArea : public QObject
{
    Q_OBJECT
private slots:
    void newAreaDefaults();
    void geoPathLeavesHolesOut();
    void intersectsPathNeedsThreeCornersOfOneOutline_data();
    void intersectsPathNeedsThreeCornersOfOneOutline();
    void intersectsArea();
    void intersectsGeoreferencedArea();
    void intersectsViewRect();
    void canSelect_data();
    void canSelect();
    void canSelectFillsOutParameters();
    void rectOfPageCorners();
    void anyOutline();
};

void TestArea::newAreaDefaults()
{
    const Area a;
    const Area b;
    QVERIFY(!a.uuid.isNull());
    QVERIFY(a.uuid != b.uuid);
    QCOMPARE(a.id, 1);
    QVERIFY(a.visible);
    QVERIFY(!a.selected);
}

void TestArea::geoPathLeavesHolesOut()
{
    Area area;
    area.outlines = {square(0, 0, 10), square(20, 0, 10)};
    area.holes = {square(2, 2, 6)};
    const QPainterPath path = area.GetGeoPath();
    QVERIFY(path.contains(QPointF(5, 5)));
    QVERIFY(path.contains(QPointF(25, 5)));
    QVERIFY(!path.contains(QPointF(15, 5)));
}

void TestArea::intersectsPathNeedsThreeCornersOfOneOutline_data()
{
    QTest::addColumn<QList<QList<PointF>>>("outlines");
    QTest::addColumn<bool>("intersects");

    // The path is the square (0, 0)-(100, 100).
    QTest::newRow("three corners inside") << QList<QList<PointF>>{ring({PointF(10, 10), PointF(20, 10), PointF(20, 20), PointF(500, 500)})}
                                          << true;
    QTest::newRow("two corners inside") << QList<QList<PointF>>{ring({PointF(10, 10), PointF(20, 10), PointF(500, 20), PointF(500, 500)})}
                                        << false;
    QTest::newRow("two and two in separate outlines")
        << QList<QList<PointF>>{ring({PointF(10, 10), PointF(20, 10), PointF(500, 500)}),
                                ring({PointF(30, 30), PointF(40, 40), PointF(500, 500)})}
        << false;
    QTest::newRow("second outline") << QList<QList<PointF>>{square(200, 200, 5), square(50, 50, 5)} << true;
    QTest::newRow("no outlines") << QList<QList<PointF>>() << false;
}

void TestArea::intersectsPathNeedsThreeCornersOfOneOutline()
{
    QFETCH(QList<QList<PointF>>, outlines);
    QFETCH(bool, intersects);
    QPainterPath path;
    path.addRect(0, 0, 100, 100);
    Area area;
    area.outlines = outlines;
    QCOMPARE(area.Intersects(path), intersects);
}

void TestArea::intersectsArea()
{
    Area a;
    a.outlines = {square(0, 0, 10)};
    Area b;
    b.outlines = {square(5, 5, 10)};
    Area c;
    c.outlines = {square(50, 50, 10)};
    QVERIFY(a.Intersects(b));
    QVERIFY(!a.Intersects(c));
}

// The georeference puts page (x, y) at geo (1000 + x, 2000 + y) over the page (0, 0)-(100, 100).
void TestArea::intersectsGeoreferencedArea()
{
    GeoInfo info;
    GeoPointEx a;
    a.pagePoint = PointF(0, 0);
    a.geoX = 1000;
    a.geoY = 2000;
    GeoPointEx b = a;
    b.pagePoint = PointF(100, 0);
    b.geoX = 1100;
    info.AddPoint(a);
    info.AddPoint(b);
    info.SetAreaString(QStringLiteral("0|0|100|100"));

    Area area;
    area.outlines = {ring({PointF(1010, 2010), PointF(1020, 2010), PointF(5000, 5000), PointF(5000, 5001)}),
                     ring({PointF(1030, 2030), PointF(6000, 6000)})};
    QVERIFY(!area.Intersects(info));
    area.outlines[1].append(PointF(1040, 2040));
    QVERIFY(!area.Intersects(info));
    area.outlines[0].append(PointF(1050, 2050));
    QVERIFY(area.Intersects(info));
    info.area.removeLast();
    QVERIFY(!area.Intersects(info));
}

void TestArea::intersectsViewRect()
{
    Area area;
    area.pagePolygons = {pagePolygon(viewSquare(0, 0, 10), {}), pagePolygon(viewSquare(100, 100, 10), {})};
    QVERIFY(area.Intersects(QRect(105, 105, 2, 2)));
    QVERIFY(area.Intersects(QRect(-5, -5, 6, 6)));
    QVERIFY(!area.Intersects(QRect(50, 50, 10, 10)));
}

void TestArea::canSelect_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("hit");

    QTest::newRow("inside first") << QPoint(2, 2) << true;
    QTest::newRow("in the hole of the first") << QPoint(50, 50) << false;
    QTest::newRow("hole outside the first, inside none") << QPoint(305, 305) << true;
    QTest::newRow("inside second, no holes there") << QPoint(205, 205) << true;
    QTest::newRow("outside all") << QPoint(150, 150) << false;
}

void TestArea::canSelect()
{
    QFETCH(QPoint, point);
    QFETCH(bool, hit);
    Area area;
    area.pagePolygons = {pagePolygon(viewSquare(0, 0, 100), {}), pagePolygon(viewSquare(200, 200, 20), {})};
    // One hole inside the first polygon, one far outside it: both join the first polygon's path.
    AreaPagePolygon innerHole = pagePolygon(viewSquare(40, 40, 20), {});
    AreaPagePolygon outerHole = pagePolygon(viewSquare(300, 300, 10), {});
    area.holePagePolygons = {innerHole, outerHole};
    QCOMPARE(area.CanSelect(point, nullptr, nullptr, nullptr), hit);
}

void TestArea::canSelectFillsOutParameters()
{
    Area area;
    area.pagePolygons = {pagePolygon(viewSquare(0, 0, 10), {PointF(1, 1)}),
                         pagePolygon(viewSquare(100, 100, 20), {PointF(7, 8), PointF(9, 10)}, false)};
    QRect bounds;
    bool complete = true;
    QList<PointF> points{PointF(-1, -1)};
    QVERIFY(area.CanSelect(QPoint(110, 110), &bounds, &complete, &points));
    QCOMPARE(bounds, QRect(100, 100, 20, 20));
    QVERIFY(!complete);
    QCOMPARE(points, (QList<PointF>{PointF(-1, -1), PointF(7, 8), PointF(9, 10)}));

    points.clear();
    QVERIFY(!area.CanSelect(QPoint(50, 50), &bounds, &complete, &points));
    QVERIFY(points.isEmpty());
}

void TestArea::rectOfPageCorners()
{
    Area area;
    area.pagePolygons = {pagePolygon({}, {PointF(10, 20), PointF(50, 5), PointF(30, 60)}),
                         pagePolygon({}, {PointF(-5, 30)})};
    area.holePagePolygons = {pagePolygon({}, {PointF(-100, -100)})};
    const RectF all = area.GetRect(QPolygonF());
    QVERIFY(all == RectF(PointF(-5, 5), PointF(50, 60)));

    const QPolygonF clip(QRectF(0, 0, 20, 100));
    const RectF clipped = area.GetRect(clip);
    QVERIFY(clipped.x1 >= 0 && clipped.x2 <= 20);
    QVERIFY(clipped.width() > 0);
}

void TestArea::anyOutline()
{
    QList<Shape> shapes{Shape(), Shape()};
    QVERIFY(!HasAnyOutline(shapes));
    shapes[1].outlines.append(square(0, 0, 1));
    QVERIFY(HasAnyOutline(shapes));
}

NOLU_TEST_MAIN(TestArea)
#include "tst_area.moc"
