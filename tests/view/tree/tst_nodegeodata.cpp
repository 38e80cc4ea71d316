#include "districtpiece.h"
#include "founddistrictpiece.h"
#include "geodata.h"
#include "geohostfunctions.h"
#include "geoinfo.h"
#include "nodefileinfo.h"
#include "nodeinfo.h"
#include "targetinfo.h"
#include "targetzoom.h"
#include "variabledecodermanager.h"

#include "nolutestsupport.h"
#include "treefixtures.h"

Q_DECLARE_METATYPE(PointF)

namespace {

GeoPointEx control(double pageX, double pageY, double geoX, double geoY)
{
    GeoPointEx point;
    point.pagePoint = PointF(pageX, pageY);
    point.geoX = geoX;
    point.geoY = geoY;
    return point;
}

// Page (x, y) of the sheet lies at geo (1000 + x, 2000 + y); the area covers page 0 to 100 both ways.
GeoData referenced()
{
    GeoInfo info;
    info.AddPoint(control(0, 0, 1000, 2000));
    info.AddPoint(control(100, 0, 1100, 2000));
    info.SetAreaString(QStringLiteral("0|0|100|100"));
    GeoData data;
    data.FromGeoInfo(info);
    return data;
}

GeoPoint geoPoint(double x, double y)
{
    GeoPoint point;
    point.geoX = x;
    point.geoY = y;
    point.pagePoint = PointF(-7, -7);
    return point;
}

NodeFileInfo fileWith(const GeoData &geo, const QString &path = QString())
{
    NodeFileInfo file;
    file.FilePath = path;
    file.Geo = geo;
    return file;
}

GeoData borrowing(const QString &source)
{
    GeoData geo;
    geo.GeoSource = source;
    return geo;
}

QList<PointF> square(double left, double top, double size)
{
    return {PointF(left, top), PointF(left + size, top), PointF(left + size, top + size), PointF(left, top + size)};
}

void comparePoint(const PointF &actual, const PointF &expected)
{
    QVERIFY2(actual.Compare(expected, 1e-6f),
             qPrintable(QStringLiteral("(%1, %2) instead of (%3, %4)")
                            .arg(actual.x)
                            .arg(actual.y)
                            .arg(expected.x)
                            .arg(expected.y)));
}

// A host whose native points have strip 3; points given in strip 4 lie 500 further east.
void toStripThree(GeoPoint *point)
{
    if (point->settings.strip == 4) {
        point->geoX -= 500;
        point->settings.strip = 3;
    }
}

const QList<PointF> PointsA{PointF(1, 1), PointF(2, 2)};
const QList<PointF> PointsB{PointF(3, 3)};
const QList<PointF> PointsC{PointF(4, 4)};

} // namespace

class TestNodeGeoData : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        SetGeoHostFunctions(GeoHostFunctions());
    }

    void pointInsideTheArea()
    {
        const QMap<QString, NodeFileInfo> files;
        GeoPoint point = geoPoint(1050, 2030);
        QList<GeoPoint> further{geoPoint(1010, 2010), geoPoint(5000, 5000)};
        QVERIFY(referenced().ContainsGeoPoint(point, files, &further));
        comparePoint(point.pagePoint, PointF(50, 30));
        // Further points get their places whether or not they lie in the area.
        comparePoint(further.at(0).pagePoint, PointF(10, 10));
        comparePoint(further.at(1).pagePoint, PointF(4000, 3000));
        GeoPoint alone = geoPoint(1001, 2099);
        QVERIFY(referenced().ContainsGeoPoint(alone, files, nullptr));
        comparePoint(alone.pagePoint, PointF(1, 99));
    }

    void pointOutsideTheArea()
    {
        GeoPoint point = geoPoint(5000, 5000);
        QList<GeoPoint> further{geoPoint(1010, 2010)};
        QVERIFY(!referenced().ContainsGeoPoint(point, {}, &further));
        comparePoint(further.at(0).pagePoint, PointF(-7, -7));
        comparePoint(point.pagePoint, PointF(-7, -7));
    }

    void pointIsConvertedInPlace()
    {
        GeoHostFunctions host;
        host.ToNativeGeoSystem = toStripThree;
        SetGeoHostFunctions(host);
        GeoPoint point = geoPoint(1550, 2030);
        point.settings.strip = 4;
        QList<GeoPoint> further{geoPoint(1510, 2010)};
        further[0].settings.strip = 4;
        QVERIFY(referenced().ContainsGeoPoint(point, {}, &further));
        QCOMPARE(point.geoX, 1050.0);
        QCOMPARE(point.settings.strip, quint16(3));
        comparePoint(point.pagePoint, PointF(50, 30));
        QCOMPARE(further.at(0).geoX, 1010.0);
        comparePoint(further.at(0).pagePoint, PointF(10, 10));
    }

    void sourceChains_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("contains");
        QTest::newRow("borrows its source's reference") << "borrower.pdf" << true;
        QTest::newRow("follows a chain of sources") << "chain.pdf" << true;
        QTest::newRow("source missing from the files") << "orphan.pdf" << false;
        QTest::newRow("no source") << "plain.pdf" << false;
        QTest::newRow("loop of two sheets") << "loop a.pdf" << false;
        QTest::newRow("sheet that is its own source") << "self.pdf" << false;
        QTest::newRow("chain that ends in a loop") << "into loop.pdf" << false;
    }

    void sourceChains()
    {
        QFETCH(QString, start);
        QFETCH(bool, contains);
        const QMap<QString, NodeFileInfo> files{
            {QStringLiteral("source.pdf"), fileWith(referenced())},
            {QStringLiteral("borrower.pdf"), fileWith(borrowing(QStringLiteral("source.pdf")))},
            {QStringLiteral("chain.pdf"), fileWith(borrowing(QStringLiteral("borrower.pdf")))},
            {QStringLiteral("orphan.pdf"), fileWith(borrowing(QStringLiteral("missing.pdf")))},
            {QStringLiteral("plain.pdf"), fileWith(GeoData())},
            {QStringLiteral("loop a.pdf"), fileWith(borrowing(QStringLiteral("loop b.pdf")))},
            {QStringLiteral("loop b.pdf"), fileWith(borrowing(QStringLiteral("loop a.pdf")))},
            {QStringLiteral("self.pdf"), fileWith(borrowing(QStringLiteral("self.pdf")))},
            {QStringLiteral("into loop.pdf"), fileWith(borrowing(QStringLiteral("loop b.pdf")))}};
        GeoPoint point = geoPoint(1050, 2030);
        QCOMPARE(files[start].Geo.ContainsGeoPoint(point, files, nullptr), contains);
        if (contains)
            comparePoint(point.pagePoint, PointF(50, 30));
    }

    void districtPiece_data()
    {
        QTest::addColumn<QList<PointF>>("outline");
        QTest::addColumn<QList<PointF>>("hole");
        QTest::addColumn<bool>("meets");
        QTest::newRow("wholly inside") << square(1010, 2010, 20) << square(1015, 2015, 5) << true;
        QTest::newRow("overlapping an edge") << square(1090, 2090, 20) << QList<PointF>() << true;
        QTest::newRow("around the whole area") << square(900, 1900, 400) << QList<PointF>() << true;
        QTest::newRow("outside") << square(3000, 3000, 20) << QList<PointF>() << false;
        QTest::newRow("only a hole meets the area") << square(3000, 3000, 20) << square(1010, 2010, 20) << false;
    }

    void districtPiece()
    {
        QFETCH(QList<PointF>, outline);
        QFETCH(QList<PointF>, hole);
        QFETCH(bool, meets);
        DistrictPiece piece;
        piece.outlines = {outline};
        if (!hole.isEmpty())
            piece.holes = {hole};
        FoundDistrictPiece found;
        found.text = QStringLiteral("untouched");
        QCOMPARE(referenced().ContainsDistrictPiece(&piece, found), meets);
        if (!meets) {
            QVERIFY(found.polygons.isEmpty());
            QVERIFY(found.holes.isEmpty());
            return;
        }
        QCOMPARE(found.polygons.size(), 1);
        QCOMPARE(found.polygons.at(0).size(), outline.size());
        QCOMPARE(found.polygons.at(0).at(0).geoX, outline.at(0).x);
        QCOMPARE(found.polygons.at(0).at(0).geoY, outline.at(0).y);
        comparePoint(found.polygons.at(0).at(0).pagePoint, PointF(outline.at(0).x - 1000, outline.at(0).y - 2000));
        QCOMPARE(found.holes.size(), hole.isEmpty() ? 0 : 1);
        if (!hole.isEmpty())
            comparePoint(found.holes.at(0).at(2).pagePoint, PointF(hole.at(2).x - 1000, hole.at(2).y - 2000));
    }

    void districtPieceNeedsAnArea()
    {
        DistrictPiece piece;
        piece.outlines = {square(1010, 2010, 20)};
        FoundDistrictPiece found;
        GeoData withoutArea = referenced();
        withoutArea.Area.clear();
        QVERIFY(!withoutArea.ContainsDistrictPiece(&piece, found));
        QVERIFY(!referenced().ContainsDistrictPiece(nullptr, found));
        QVERIFY(found.polygons.isEmpty());
    }

    void recalculateDistrictPiece()
    {
        FoundDistrictPiece found;
        GeoPointEx corner = control(0, 0, 1020, 2040);
        GeoPointEx holeCorner = control(0, 0, 1030, 2035);
        found.polygons = {{corner}};
        found.holes = {{holeCorner}};
        QVERIFY(referenced().RecalculateDistrictPiece(found));
        comparePoint(found.polygons.at(0).at(0).pagePoint, PointF(20, 40));
        comparePoint(found.holes.at(0).at(0).pagePoint, PointF(30, 35));

        found.polygons = {{corner}};
        QVERIFY(!GeoData().RecalculateDistrictPiece(found));
        comparePoint(found.polygons.at(0).at(0).pagePoint, PointF(0, 0));
    }

    void emptyPolygonsAreSkipped()
    {
        GeoInfo geo;
        referenced().ToGeoInfo(geo);
        QList<QList<GeoPointEx>> result{{control(1, 1, 1, 1)}, {}, {}};
        GeoData::PolygonListToGeoPolygonList(geo, {square(1000, 2000, 10), {}, {PointF(1050, 2050)}}, result);
        QCOMPARE(result.size(), 2);
        QCOMPARE(result.at(0).size(), 4);
        QCOMPARE(result.at(1).size(), 1);
        comparePoint(result.at(1).at(0).pagePoint, PointF(50, 50));
    }

    void fillGeoInfo()
    {
        const QMap<QString, NodeFileInfo> files{{QStringLiteral("source.pdf"), fileWith(referenced())}};
        GeoInfo geo;
        geo.ownGeo = false;
        geo.dependsOn = QStringLiteral("earlier.pdf");

        fileWith(referenced()).FillGeoInfo(&geo, files);
        QCOMPARE(geo.area.size(), 4);
        QCOMPARE(geo.point1.geoX, 1000.0);
        // The sheet's own reference leaves the borrowing marks as they were.
        QVERIFY(!geo.ownGeo);
        QCOMPARE(geo.dependsOn, QStringLiteral("earlier.pdf"));

        geo.ownGeo = true;
        fileWith(borrowing(QStringLiteral("source.pdf"))).FillGeoInfo(&geo, files);
        QCOMPARE(geo.area.size(), 4);
        QCOMPARE(geo.point2.geoX, 1100.0);
        QVERIFY(!geo.ownGeo);
        QCOMPARE(geo.dependsOn, QStringLiteral("source.pdf"));

        // Without a reference the record is emptied, not left with the previous sheet's.
        fileWith(borrowing(QStringLiteral("missing.pdf"))).FillGeoInfo(&geo, files);
        QVERIFY(geo.area.isEmpty());
        QVERIFY(geo.point1.IsNull());
        QVERIFY(geo.point2.IsNull());
        QCOMPARE(geo.dependsOn, QStringLiteral("source.pdf"));

        fileWith(referenced()).FillGeoInfo(nullptr, files);
    }

    void isGeoInfoAvailable_data()
    {
        QTest::addColumn<QString>("depends");
        QTest::addColumn<bool>("sourceReferenced");
        QTest::addColumn<bool>("available");
        QTest::newRow("listed by a referenced sheet") << "plan.pdf" << true << true;
        QTest::newRow("listed in other letter case") << "Plan.PDF" << true << false;
        QTest::newRow("listed by a sheet without reference") << "plan.pdf" << false << false;
        QTest::newRow("not listed") << "other.pdf" << true << false;
    }

    void isGeoInfoAvailable()
    {
        QFETCH(QString, depends);
        QFETCH(bool, sourceReferenced);
        QFETCH(bool, available);
        GeoData source = sourceReferenced ? referenced() : GeoData();
        source.GeoDepends = QStringList{QStringLiteral("a.pdf"), depends};
        const QMap<QString, NodeFileInfo> files{{QStringLiteral("source.pdf"), fileWith(source)}};
        const NodeFileInfo sheet = fileWith(GeoData(), QStringLiteral("C:\\Plans\\Plan.PDF"));
        QCOMPARE(sheet.IsGeoInfoAvailable(files), available);
    }

    void ownReferenceIsAvailable_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("Point1") << "Point1";
        QTest::newRow("Point2") << "Point2";
        QTest::newRow("Area") << "Area";
    }

    void ownReferenceIsAvailable()
    {
        QFETCH(QString, field);
        GeoData geo;
        (field == QLatin1String("Point1") ? geo.Point1 : field == QLatin1String("Point2") ? geo.Point2 : geo.Area) =
            QStringLiteral("x");
        QVERIFY(fileWith(geo, QStringLiteral("plan.pdf")).IsGeoInfoAvailable({}));
        QVERIFY(!fileWith(GeoData(), QStringLiteral("plan.pdf")).IsGeoInfoAvailable({}));
    }

    void scaleCoordinates_data()
    {
        QTest::addColumn<QString>("scaleKey");
        QTest::addColumn<QString>("description");
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("usedScale");
        QTest::addColumn<QString>("usedKey");
        // The sheet's ScaleLength is 1000.
        QTest::newRow("page and scale from the key") << "Sheet A | 500" << "" << 1 << 500 << "Sheet A | 500";
        QTest::newRow("page from the description") << "" << "Plan $$Sheet B$ north" << 2 << 1000 << "Sheet B | 1000";
        QTest::newRow("page from the decoded description")
            << "" << "Plan $$Sheet $ID$" << 3 << 1000 << "Sheet 5 | 1000";
        QTest::newRow("key of three parts falls back to the description")
            << "a | b | 500" << "$$Sheet B$" << 2 << 1000 << "Sheet B | 1000";
        QTest::newRow("separator without its blanks") << "Sheet A|500" << "$$Sheet B$" << 2 << 1000 << "Sheet B | 1000";
        QTest::newRow("scale without calibration") << "Sheet A | 250" << "" << 0 << -1 << "none";
        QTest::newRow("unknown page") << "Sheet C | 500" << "" << 0 << -1 << "none";
        QTest::newRow("no page name") << "" << "Plan" << 0 << -1 << "none";
        QTest::newRow("no closing $") << "" << "Plan $$Sheet B" << 0 << -1 << "none";
    }

    void scaleCoordinates()
    {
        QFETCH(QString, scaleKey);
        QFETCH(QString, description);
        QFETCH(int, points);
        QFETCH(int, usedScale);
        QFETCH(QString, usedKey);
        const QMap<int, QMap<QString, QList<PointF>>> scales{
            {500, {{QStringLiteral("Sheet A"), PointsA}}},
            {1000, {{QStringLiteral("Sheet B"), PointsB}, {QStringLiteral("Sheet 5"), PointsC}}}};
        NodeFileInfo file;
        file.ScaleLength = 1000;
        const QMap<QString, NodeFileInfo> files{{QStringLiteral("plan.pdf"), file}};
        NodeInfo node(description, 5, 1, itEntry);
        NodeFrameInfo frame;
        frame.FileName = QStringLiteral("plan.pdf");
        node.CreateFrame(10, 1, frame);

        auto *decoder = new TreeFixtures::IdDecoder;
        MVDM().RegisterDecoder(decoder);
        int scale = -1;
        QString key = QStringLiteral("none");
        const QList<PointF> result = node.GetScaleCoordinates(scaleKey, 1, files, scales, &scale, &key);
        MVDM().UnregisterDecoder(decoder);
        delete decoder;

        const QList<QList<PointF>> expected{{}, PointsA, PointsB, PointsC};
        QCOMPARE(result, expected.at(points));
        QCOMPARE(scale, usedScale);
        QCOMPARE(key, usedKey);
        QCOMPARE(node.Description, description);
    }

    void scaleCoordinatesNeedTheZonesFile()
    {
        const QMap<int, QMap<QString, QList<PointF>>> scales{{0, {{QStringLiteral("Sheet A"), PointsA}}}};
        NodeInfo node(QStringLiteral("$$Sheet A$"), 5, 1, itEntry);
        NodeFrameInfo frame;
        frame.FileName = QStringLiteral("plan.pdf");
        node.CreateFrame(10, 1, frame);
        QVERIFY(node.GetScaleCoordinates(QString(), 1, {}, scales, nullptr, nullptr).isEmpty());
        const QMap<QString, NodeFileInfo> files{{QStringLiteral("plan.pdf"), NodeFileInfo()}};
        QCOMPARE(node.GetScaleCoordinates(QString(), 1, files, scales, nullptr, nullptr), PointsA);
        QVERIFY(node.GetScaleCoordinates(QString(), 2, files, scales, nullptr, nullptr).isEmpty());
    }

    void targetZoom_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("zoomType");
        QTest::addColumn<double>("zoomValue");
        QTest::newRow("zoom of the sheet's scale") << "C:\\Plans\\Plan.PDF" << int(eozOriginal) << 2.5;
        QTest::newRow("scale without a zoom") << "Plans/other.pdf" << int(eozObject) << 7.0;
        QTest::newRow("sheet not in the files") << "missing.pdf" << int(eozObject) << 7.0;
    }

    void targetZoom()
    {
        QFETCH(QString, file);
        QFETCH(int, zoomType);
        QFETCH(double, zoomValue);
        NodeFileInfo plan;
        plan.ScaleLength = 500;
        NodeFileInfo other;
        other.ScaleLength = 1000;
        const QMap<QString, NodeFileInfo> files{{QStringLiteral("plan.pdf"), plan},
                                                {QStringLiteral("other.pdf"), other}};
        const QMap<QString, QPair<eObjectZoomType, double>> zooms{{QStringLiteral("500"), {eozOriginal, 2.5}},
                                                                  {QStringLiteral("1000 "), {eozFull, 1.0}}};
        TargetInfo target;
        target.zones[0].file = file;
        target.zones[0].zoomMode = eozNone;
        target.zones[0].zoomValue = 7.0;
        SetTargetZoom(target, zooms, files);
        QCOMPARE(target.zones[0].zoomMode, zoomType);
        QCOMPARE(target.zones[0].zoomValue, zoomValue);
    }
};

NOLU_TEST_MAIN(TestNodeGeoData)
#include "tst_nodegeodata.moc"
