#include "dbmanager.h"
#include "nodeinfo.h"
#include "nolutestsupport.h"
#include "projectdbtestfile.h"
#include "viewenums.h"

#include <QDataStream>
#include <QTreeWidgetItem>

#include <memory>

namespace {

QList<PointF> square(double origin)
{
    return {PointF(origin, origin), PointF(origin + 1, origin), PointF(origin + 1, origin + 1)};
}

QList<PointF> points(int count)
{
    QList<PointF> list;
    for (int i = 0; i < count; ++i)
        list << PointF(i * 10.0, i * 20.0);
    return list;
}

QByteArray pointBlob(const QList<PointF> &list)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << list;
    return bytes;
}

} // namespace

class TestDBManagerGeo : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void cleanupTestCase();
    void geoImportLogsReadBack();
    void districtsWithTwoOuterBoundariesEach_data();
    void districtsWithTwoOuterBoundariesEach();
    void districtPiecesFromRows();
    void largeDistrictLayerStoredAsStreamed();
    void roadKeepsItsColourAndItsLaterSegments_data();
    void roadKeepsItsColourAndItsLaterSegments();
    void buildingsHeaderRow_data();
    void buildingsHeaderRow();
    void buildingsReadBackWithShortCaptions();
    void shapesNumberedByTopicAndAction();
    void overlongPropertyFails_data();
    void overlongPropertyFails();
    void scalePoints_data();
    void scalePoints();
    void scaleRowsWithNullPoints();
    void lotsNumberedFromOne();
    void projectSavedOpenedAndSavedAgain();
    void failingTableIsNamed_data();
    void failingTableIsNamed();

private:
    // Rows written with a second connection; the manager's connection is reopened afterwards.
    void executeOnFile(const QStringList &statements);

    NoluTest::TestFolder m_folder;
    QString m_error;
    QString m_path;
    std::unique_ptr<DefaultConnection> m_connection;
    int m_count = 0;
};

void TestDBManagerGeo::init()
{
    m_error.clear();
    m_path = m_folder.filePath(QStringLiteral("g%1.dbi").arg(++m_count));
    {
        ProjectDbTestFile file(m_path, 8192, true);
        QVERIFY2(file.isValid(), qPrintable(file.error()));
    }
    m_connection = std::make_unique<DefaultConnection>(m_path);
    QVERIFY2(m_connection->isOpen(), qPrintable(m_connection->error()));
}

void TestDBManagerGeo::cleanup()
{
    m_connection.reset();
}

void TestDBManagerGeo::cleanupTestCase()
{
    shutdownFirebird();
}

void TestDBManagerGeo::executeOnFile(const QStringList &statements)
{
    m_connection.reset();
    {
        ProjectDbTestFile file(m_path);
        QVERIFY2(file.execute(statements), qPrintable(file.error()));
    }
    m_connection = std::make_unique<DefaultConnection>(m_path);
    QVERIFY(m_connection->isOpen());
}

void TestDBManagerGeo::geoImportLogsReadBack()
{
    GeoImportItem item;
    item.Path = QStringLiteral("/import/a.shp");
    item.UserName = QStringLiteral("anna");
    item.ImportAction = 2;
    item.TotalCount = 40;
    item.Theme = 4;
    item.OverwriteDuplicates = true;
    item.Attribs.list = QStringList{"x"};
    QMap<int, GeoImportItem> geo{{3, item}};
    QMap<int, GeoImportItem> districts{{5, item}};
    QMap<int, GeoImportItem> shapes{{7, item}};
    TotalInfo total;
    total.geoImportLog = &geo;
    total.districtImportLog = &districts;
    total.shapeImportLog = &shapes;
    {
        DBManager writer(nullptr, nullptr, &m_error);
        QVERIFY2(writer.SaveGeoImport(total), qPrintable(m_error));
    }
    // A row without a coordinate system keeps the default one; the later of two equal IDs wins.
    executeOnFile({"INSERT INTO GEOIMPORT_ALK (ID, Path, GeoSystem) VALUES (8, 'first', '')",
                   "UPDATE SHAPE_IMPORT_ALK SET Theme = 9 WHERE ID = 7"});

    DBManager manager(nullptr, nullptr, &m_error);
    QVERIFY2(manager.LoadGeoImport(), qPrintable(m_error));
    QCOMPARE(manager.GeoImportLog().keys(), QList<int>({3, 8}));
    const GeoImportItem geoRead = manager.GeoImportLog().value(3);
    QCOMPARE(geoRead.ID, 3);
    QCOMPARE(geoRead.Path, item.Path);
    QCOMPARE(geoRead.UserName, QString("anna"));
    QCOMPARE(geoRead.TotalCount, 40);
    QCOMPARE(geoRead.Theme, 0);
    QCOMPARE(manager.GeoImportLog().value(8).GeoSystem.Serialize(), GeoSystemSettings().Serialize());
    const GeoImportItem districtRead = manager.DistrictImportLog().value(5);
    QCOMPARE(districtRead.ImportAction, 2);
    QCOMPARE(districtRead.TotalCount, -1);
    const GeoImportItem shapeRead = manager.ShapeImportLog().value(7);
    QCOMPARE(shapeRead.Theme, 9);
    QVERIFY(shapeRead.OverwriteDuplicates);
    QCOMPARE(shapeRead.Attribs.list, QStringList{"x"});
}

void TestDBManagerGeo::districtsWithTwoOuterBoundariesEach_data()
{
    QTest::addColumn<bool>("oldLayout");
    QTest::newRow("current layout") << false;
    QTest::newRow("old layout") << true;
}

void TestDBManagerGeo::districtsWithTwoOuterBoundariesEach()
{
    QFETCH(bool, oldLayout);
    QMap<int, District> districts;
    QMap<int, DistrictAreas> areas;
    for (int number : {30007, 30009}) {
        District district;
        district.number = number;
        district.name = QStringLiteral("Feld %1").arg(number);
        district.geoImportIds = {3, 0, 5};
        district.otherCommunities = QStringList{"Nord", "S\u00fcd"};
        district.communityByIdentifier = {{"12/1", "Nord"}, {"12/2", "S\u00fcd"}};
        districts.insert(number, district);
        DistrictPiece piece;
        piece.text = QStringLiteral("17/%1").arg(number);
        piece.area = 120.5;
        piece.visible = number == 30007;
        piece.identifier = QStringLiteral("V%1").arg(number);
        piece.geoImportIds = {4};
        piece.outlines = {square(number), square(number + 5)};
        areas[number].fullNumberText = QString::number(number);
        areas[number].pieces[2] << piece;
    }

    DBManager manager(nullptr, nullptr, &m_error);
    QVERIFY2(manager.SaveDistricts(&districts, &areas, oldLayout), qPrintable(m_error));
    m_connection.reset();
    {
        ProjectDbTestFile file(m_path);
        QCOMPARE(file.column("SELECT ID || ':' || Piece_ID || ':' || isHole FROM DISTRICT_AREAS ORDER BY ID"),
                 QVariantList({"0:0:0", "1:0:0", "2:1:0", "3:1:0"}));
        QCOMPARE(file.column("SELECT ID || ':' || DNumber FROM DISTRICTS ORDER BY ID"),
                 QVariantList({"0:30007", "1:30009"}));
        QCOMPARE(file.column("SELECT TRIM(GeoImportIDs) FROM DISTRICTS ORDER BY ID").value(0), QVariant("3,0,5"));
    }
    m_connection = std::make_unique<DefaultConnection>(m_path);

    QMap<int, District> readDistricts;
    QMap<int, DistrictAreas> readAreas;
    QVERIFY2(manager.LoadDistricts(readDistricts, readAreas, oldLayout), qPrintable(m_error));
    QCOMPARE(readDistricts.keys(), districts.keys());
    const District &district = readDistricts[30009];
    QCOMPARE(district.name, QString("Feld 30009"));
    QCOMPARE(district.geoImportIds, QList<int>({3, 0, 5}));
    QCOMPARE(district.otherCommunities, QStringList({"Nord", "S\u00fcd"}));
    QCOMPARE(district.communityByIdentifier.isEmpty(), oldLayout);
    if (!oldLayout)
        QCOMPARE(district.communityByIdentifier, districts[30009].communityByIdentifier);

    QCOMPARE(readAreas.keys(), areas.keys());
    for (int number : areas.keys()) {
        QCOMPARE(readAreas[number].fullNumberText, QString::number(number));
        QCOMPARE(readAreas[number].pieces.keys(), QList<int>{2});
        const DistrictPiece &expected = areas[number].pieces[2].first();
        const DistrictPiece &read = readAreas[number].pieces[2].first();
        QCOMPARE(read.text, expected.text);
        QCOMPARE(read.area, 120.5);
        QCOMPARE(read.visible, expected.visible);
        QCOMPARE(read.identifier, expected.identifier);
        QCOMPARE(read.geoImportIds, QList<int>{4});
        QCOMPARE(read.outlines, expected.outlines);
        QVERIFY(read.holes.isEmpty());
        QCOMPARE(read.uuid == expected.uuid, !oldLayout);
    }
    GenerateDistrictIDs(readAreas);
    QCOMPARE(readAreas[30007].pieces[2].first().id, 1);
    QCOMPARE(readAreas[30009].pieces[2].first().id, 2);
}

void TestDBManagerGeo::largeDistrictLayerStoredAsStreamed()
{
    // Outlines of more than thirteen megabytes reach the database in several batches; every row keeps its
    // number, its owner and the bytes a QDataStream writes for the outline.
    QMap<int, District> districts;
    QMap<int, DistrictAreas> areas;
    QList<QByteArray> expectedBlobs;
    QVariantList expectedRows;
    int areaNumber = 0;
    for (int number = 1; number <= 5; ++number) {
        District district;
        district.number = number;
        district.name = QStringLiteral("Gemarkung \u00d6sch %1").arg(number);
        districts.insert(number, district);
        DistrictPiece piece;
        piece.text = QStringLiteral("%1/\u00df").arg(number);
        // The third district has a piece without any outline.
        if (number != 3) {
            piece.outlines = {points(200000 + number), {}};
            piece.holes = {square(number)};
        }
        areas[number].fullNumberText = QString::number(number);
        areas[number].pieces[1] << piece;
        for (int hole = 0; hole < 2; ++hole) {
            for (const QList<PointF> &polygon : hole ? piece.holes : piece.outlines) {
                expectedRows << QStringLiteral("%1:%2:%3").arg(areaNumber++).arg(number - 1).arg(hole);
                expectedBlobs << pointBlob(polygon);
            }
        }
    }

    DBManager manager(nullptr, nullptr, &m_error);
    QVERIFY2(manager.SaveDistricts(&districts, &areas, false), qPrintable(m_error));
    m_connection.reset();
    {
        ProjectDbTestFile file(m_path);
        QCOMPARE(file.column("SELECT ID || ':' || Piece_ID || ':' || isHole FROM DISTRICT_AREAS ORDER BY ID"),
                 expectedRows);
        const QVariantList blobs = file.column("SELECT Polygon FROM DISTRICT_AREAS ORDER BY ID");
        QCOMPARE(blobs.size(), expectedBlobs.size());
        for (int row = 0; row < blobs.size(); ++row)
            QVERIFY2(blobs.at(row).toByteArray() == expectedBlobs.at(row), qPrintable(QString::number(row)));
        QCOMPARE(file.column("SELECT COUNT(*) FROM DISTRICT_PIECES").value(0).toInt(), 5);
    }
    m_connection = std::make_unique<DefaultConnection>(m_path);

    QMap<int, District> readDistricts;
    QMap<int, DistrictAreas> readAreas;
    QVERIFY2(manager.LoadDistricts(readDistricts, readAreas, false), qPrintable(m_error));
    QCOMPARE(readDistricts.keys(), districts.keys());
    QCOMPARE(readDistricts[4].name, districts[4].name);
    for (int number : areas.keys()) {
        const DistrictPiece &expected = areas[number].pieces[1].first();
        const DistrictPiece &read = readAreas[number].pieces[1].first();
        QCOMPARE(read.text, expected.text);
        QVERIFY(read.outlines == expected.outlines);
        QCOMPARE(read.holes, expected.holes);
    }
}

void TestDBManagerGeo::districtPiecesFromRows()
{
    const QByteArray outline = pointBlob(square(1)).toHex();
    const QByteArray hole = pointBlob(square(2)).toHex();
    executeOnFile({"INSERT INTO DISTRICTS (ID, DNumber, DName) VALUES (0, 7, 'early')",
                   "INSERT INTO DISTRICTS (ID, DNumber, DName) VALUES (1, 7, 'late')",
                   // A piece of a district without a row of its own; can_show NULL shows it.
                   "INSERT INTO DISTRICT_PIECES (ID, DNumber, DFullNumber, Corridor, can_show) "
                   "VALUES (0, 9, 'F9', 1, NULL)",
                   "INSERT INTO DISTRICT_PIECES (ID, DNumber, DFullNumber, Corridor, PieceNumber, can_show) "
                   "VALUES (1, 9, 'F9', 1, 'second', 0)",
                   "INSERT INTO DISTRICT_AREAS (ID, Piece_ID, isHole, Polygon) VALUES (0, 1, 0, x'" + outline + "')",
                   "INSERT INTO DISTRICT_AREAS (ID, Piece_ID, isHole, Polygon) VALUES (1, 1, 2, x'" + hole + "')",
                   "INSERT INTO DISTRICT_AREAS (ID, Piece_ID, isHole, Polygon) VALUES (2, 1, 0, x'0000')",
                   "INSERT INTO DISTRICT_AREAS (ID, Piece_ID, isHole, Polygon) VALUES (3, 44, 0, x'" + outline + "')"});

    DBManager manager(nullptr, nullptr, &m_error);
    QMap<int, District> districts;
    QMap<int, DistrictAreas> areas;
    QVERIFY2(manager.LoadDistricts(districts, areas, false), qPrintable(m_error));
    QCOMPARE(districts.size(), 1);
    QCOMPARE(districts[7].name, QString("late"));
    QCOMPARE(areas.keys(), QList<int>{9});
    const QList<DistrictPiece> pieces = areas[9].pieces.value(1);
    QCOMPARE(pieces.size(), 2);
    QVERIFY(pieces[0].visible);
    QVERIFY(pieces[0].outlines.isEmpty());
    QCOMPARE(pieces[1].text, QString("second"));
    QVERIFY(!pieces[1].visible);
    // A damaged polygon stays as an empty one; isHole 2 is a hole.
    QCOMPARE(pieces[1].outlines, QList<QList<PointF>>({square(1), {}}));
    QCOMPARE(pieces[1].holes, QList<QList<PointF>>{square(2)});
}

void TestDBManagerGeo::roadKeepsItsColourAndItsLaterSegments_data()
{
    QTest::addColumn<QList<int>>("stored");
    QTest::addColumn<QList<int>>("read");
    QTest::newRow("3, 1 and 2 points") << QList<int>{3, 1, 2} << QList<int>{3, 2};
    QTest::newRow("an empty segment in the middle") << QList<int>{2, 0, 4} << QList<int>{2, 4};
    QTest::newRow("single points only") << QList<int>{1, 1} << QList<int>{};
}

void TestDBManagerGeo::roadKeepsItsColourAndItsLaterSegments()
{
    QFETCH(QList<int>, stored);
    QFETCH(QList<int>, read);
    RoadObject road;
    road.id = 4;
    road.name = QStringLiteral("B 27");
    road.variant = QStringLiteral("V2");
    road.color = QColor(QStringLiteral("#12ab34"));
    road.visible = false;
    for (int count : stored) {
        RoadObjectSegment segment;
        segment.polygon = points(count);
        road.segments << segment;
    }
    RoadObjects store;
    store.roads << road << RoadObject();

    DBManager manager(nullptr, nullptr, &m_error);
    QVERIFY2(manager.SaveRoadData(&store), qPrintable(m_error));
    QVERIFY2(manager.LoadRoadData(), qPrintable(m_error));
    QCOMPARE(manager.Roads().roads.size(), 2);
    const RoadObject &loaded = manager.Roads().roads.first();
    QCOMPARE(loaded.id, 4);
    QCOMPARE(loaded.name, QString("B 27"));
    QCOMPARE(loaded.variant, QString("V2"));
    QVERIFY(!loaded.visible);
    QCOMPARE(loaded.uuid, road.uuid);
    QCOMPARE(loaded.color.name(), QString("#12ab34"));
    QCOMPARE(loaded.segments.size(), read.size());
    for (int i = 0; i < read.size(); ++i) {
        QCOMPARE(loaded.segments[i].id, i + 1);
        QCOMPARE(loaded.segments[i].polygon, points(read[i]));
        QCOMPARE(loaded.segments[i].color.name(), QString("#12ab34"));
    }
    QCOMPARE(manager.Roads().roads.last().color, QColor(Qt::blue));
}

void TestDBManagerGeo::buildingsHeaderRow_data()
{
    QTest::addColumn<QString>("polygonData");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("two parts") << "Owner_|_|_Type" << "Owner" << "Type";
    QTest::newRow("no separator") << "Owner Type" << "" << "";
    QTest::newRow("separator twice") << "a_|_|_b_|_|_c" << "" << "";
}

void TestDBManagerGeo::buildingsHeaderRow()
{
    QFETCH(QString, polygonData);
    QFETCH(QString, first);
    QFETCH(QString, second);
    executeOnFile({"INSERT INTO BUILDINGS (ID, can_show, PolygonData, building_type, DistrictID, LastName, "
                   "City, HouseNummer) VALUES (0, 0, '"
                   + polygonData + "', 'Kind', 'District', 'Last', 'City', 'No.')"});
    DBManager manager(nullptr, nullptr, &m_error);
    QVERIFY2(manager.LoadBuildingData(), qPrintable(m_error));
    QVERIFY(manager.Buildings().buildings.isEmpty());
    QCOMPARE(manager.Buildings().captions,
             QStringList({"Kind", first, second, "District", "Last", "", "", "", "", "", "City", "No."}));

    // Captions alone are not written.
    const ProjectBuildings store = manager.Buildings();
    executeOnFile({"DELETE FROM BUILDINGS"});
    QVERIFY2(manager.SaveBuildingData(&store), qPrintable(m_error));
    m_connection.reset();
    ProjectDbTestFile file(m_path);
    QCOMPARE(file.rowCount("BUILDINGS"), 0);
}

void TestDBManagerGeo::buildingsReadBackWithShortCaptions()
{
    BuildingObject building;
    building.id = 12;
    building.points = square(3);
    building.buildingType = QStringLiteral("Hall");
    building.position = PointF(3500000.25, 5600000.5);
    building.owner.lastName = QStringLiteral("M\u00fcller");
    building.owner.city = QStringLiteral("Ulm");
    BuildingOwner other;
    other.firstName = QStringLiteral("Eva");
    building.otherOwners = {other, BuildingOwner()};
    building.noMatchHouse = true;
    building.messageImport = QStringLiteral("imported");
    building.houseNumber = QStringLiteral("4a");
    building.distanceToRoad = 12.5;
    ProjectBuildings store;
    store.captions = QStringList{"Kind", "One", "Two", "Three"};
    store.buildings << building << BuildingObject();
    store.buildings.last().id = 13;

    DBManager manager(nullptr, nullptr, &m_error);
    QVERIFY2(manager.SaveBuildingData(&store), qPrintable(m_error));
    // NULLs in the optional columns leave the values of a new building.
    executeOnFile({"UPDATE BUILDINGS SET Message_import = NULL, other_owners = NULL, DistanceToRoad = NULL "
                   "WHERE ID = 13"});
    QVERIFY2(manager.LoadBuildingData(), qPrintable(m_error));
    const ProjectBuildings &loaded = manager.Buildings();
    QCOMPARE(loaded.captions, QStringList({"Kind", "One", "Two", "Three", "", "", "", "", "", "", "", ""}));
    QCOMPARE(loaded.buildings.size(), 2);
    const BuildingObject &read = loaded.buildings.first();
    QCOMPARE(read.id, 12);
    QCOMPARE(read.points, building.points);
    QCOMPARE(read.buildingType, QString("Hall"));
    QCOMPARE(read.position.x, 3500000.25);
    QCOMPARE(read.position.y, 5600000.5);
    QCOMPARE(read.owner.lastName, QString("M\u00fcller"));
    QCOMPARE(read.owner.city, QString("Ulm"));
    QCOMPARE(read.otherOwners.size(), 2);
    QCOMPARE(read.otherOwners.first().firstName, QString("Eva"));
    QVERIFY(read.noMatchHouse);
    QVERIFY(!read.noMatchStreet);
    QCOMPARE(read.messageImport, QString("imported"));
    QCOMPARE(read.houseNumber, QString("4a"));
    QCOMPARE(read.distanceToRoad, 12.5);
    QCOMPARE(read.uuid, building.uuid);
    const BuildingObject &bare = loaded.buildings.last();
    QVERIFY(bare.messageImport.isEmpty());
    QVERIFY(bare.otherOwners.isEmpty());
    QCOMPARE(bare.distanceToRoad, -1.0);
}

void TestDBManagerGeo::shapesNumberedByTopicAndAction()
{
    QMap<QString, ShapeTopic> topics;
    for (const QString &name : {QStringLiteral("B"), QStringLiteral("A")}) {
        Shape shape;
        shape.id = name == QLatin1String("A") ? 5 : 9;
        shape.text = QStringLiteral("piece ") + name;
        shape.visible = name == QLatin1String("A");
        shape.outlines = {square(shape.id)};
        shape.holes = {square(shape.id + 0.25)};
        shape.properties = {{"Area", 12.5}, {"Name", QStringLiteral(" padded ")}};
        ShapeImportAction action;
        action.filePath = QStringLiteral("/shapes/") + name + QStringLiteral(".shp");
        action.userName = QStringLiteral("anna");
        action.importTime = QDateTime(QDate(2024, 3, 1), QTime(10, 30));
        action.importId = 17;
        action.shapes << shape;
        topics[name].actions.insert(QStringLiteral("import ") + name, action);
    }

    DBManager manager(nullptr, nullptr, &m_error);
    QVERIFY2(manager.SaveShapes(&topics), qPrintable(m_error));
    m_connection.reset();
    {
        ProjectDbTestFile file(m_path);
        QCOMPARE(file.column("SELECT ID || ':' || TRIM(Name) FROM SHAPE_TOPICS ORDER BY ID"),
                 QVariantList({"0:A", "1:B"}));
        QCOMPARE(file.column("SELECT ID || ':' || Topic_ID FROM SHAPE_IMPORT_ACTIONS ORDER BY ID"),
                 QVariantList({"0:0", "1:1"}));
        QCOMPARE(file.column("SELECT ID || ':' || ImportAction_ID FROM SHAPES ORDER BY ID"),
                 QVariantList({"5:0", "9:1"}));
        QCOMPARE(file.column("SELECT ID || ':' || Shape_ID || ':' || isHole FROM SHAPE_AREAS ORDER BY ID"),
                 QVariantList({"0:5:0", "1:5:1", "2:9:0", "3:9:1"}));
        QCOMPARE(file.column("SELECT ID || ':' || Shape_ID FROM SHAPE_PROPS ORDER BY ID"),
                 QVariantList({"0:5", "1:5", "2:9", "3:9"}));
    }
    m_connection = std::make_unique<DefaultConnection>(m_path);

    QMap<QString, ShapeTopic> read;
    QVERIFY2(manager.LoadShapes(read), qPrintable(m_error));
    QCOMPARE(read.keys(), QStringList({"A", "B"}));
    for (const QString &name : read.keys()) {
        QCOMPARE(read[name].uuid, topics[name].uuid);
        const ShapeImportAction &expected = topics[name].actions.first();
        QCOMPARE(read[name].actions.keys(), QStringList{"import " + name});
        const ShapeImportAction &action = read[name].actions.first();
        QCOMPARE(action.filePath, expected.filePath);
        QCOMPARE(action.userName, QString("anna"));
        QCOMPARE(action.importTime, expected.importTime);
        QCOMPARE(action.importId, 17);
        QCOMPARE(action.uuid, expected.uuid);
        QCOMPARE(action.shapes.size(), 1);
        const Shape &shape = action.shapes.first();
        QCOMPARE(shape.id, expected.shapes.first().id);
        QCOMPARE(shape.text, expected.shapes.first().text);
        QCOMPARE(shape.visible, expected.shapes.first().visible);
        QCOMPARE(shape.outlines, expected.shapes.first().outlines);
        QCOMPARE(shape.holes, expected.shapes.first().holes);
        QCOMPARE(shape.properties.value("Name").toString(), QString(" padded "));
        QCOMPARE(shape.properties.value("Area").toDouble(), 12.5);
    }
    GenerateShapeIDs(read);
    QCOMPARE(read["A"].actions.first().shapes.first().id, 1);
    QCOMPARE(read["B"].actions.first().shapes.first().id, 2);
}

void TestDBManagerGeo::overlongPropertyFails_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("saved");
    QTest::newRow("fitting") << QString(64, 'k') << QString(1024, 'v') << true;
    QTest::newRow("key too long") << QString(65, 'k') << QString("v") << false;
    QTest::newRow("value too long") << QString("k") << QString(1025, 'v') << false;
}

void TestDBManagerGeo::overlongPropertyFails()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(bool, saved);
    Shape shape;
    shape.properties.insert(key, value);
    QMap<QString, ShapeTopic> topics;
    topics["T"].actions["import"].shapes << shape;
    DBManager manager(nullptr, nullptr, &m_error);
    QCOMPARE(manager.SaveShapes(&topics), saved);
    if (!saved) {
        QVERIFY2(m_error.startsWith("Cannot fill SHAPE_PROPS table."), qPrintable(m_error));
        return;
    }
    QMap<QString, ShapeTopic> read;
    QVERIFY2(manager.LoadShapes(read), qPrintable(m_error));
    QCOMPARE(read["T"].actions["import"].shapes.first().properties.value(key).toString(), value);
}

void TestDBManagerGeo::scalePoints_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("rows");
    QTest::newRow("two points") << 2 << 1;
    QTest::newRow("three points") << 3 << 0;
    QTest::newRow("four points") << 4 << 1;
}

void TestDBManagerGeo::scalePoints()
{
    QFETCH(int, count);
    QFETCH(int, rows);
    QMap<int, QMap<QString, QList<PointF>>> scale;
    scale[2]["page 1"] = points(count);
    DBManager manager(nullptr, nullptr, &m_error);
    QVERIFY2(manager.SaveScaleData(&scale), qPrintable(m_error));
    QVERIFY2(manager.LoadScaleData(), qPrintable(m_error));
    QCOMPARE(manager.ScaleMap().value(2).size(), rows);
    if (rows)
        QCOMPARE(manager.ScaleMap().value(2).value("page 1"), points(count));
}

void TestDBManagerGeo::scaleRowsWithNullPoints()
{
    executeOnFile({"INSERT INTO SCALE VALUES (0, 1, 'a', 1, 2, 3, 4, NULL, NULL, 7, 8)",
                   "INSERT INTO SCALE VALUES (1, 1, 'b', 1, 2, 3, 4, 5, 6, NULL, NULL)",
                   "INSERT INTO SCALE VALUES (2, 1, 'c', 1, 1, 1, 1, NULL, NULL, NULL, NULL)",
                   "INSERT INTO SCALE VALUES (3, 1, 'c', 9, 9, 9, 9, NULL, NULL, NULL, NULL)"});
    DBManager manager(nullptr, nullptr, &m_error);
    QVERIFY2(manager.LoadScaleData(), qPrintable(m_error));
    const QMap<QString, QList<PointF>> pages = manager.ScaleMap().value(1);
    QCOMPARE(pages.value("a"), QList<PointF>({PointF(1, 2), PointF(3, 4)}));
    QCOMPARE(pages.value("b"), QList<PointF>({PointF(1, 2), PointF(3, 4), PointF(5, 6), PointF(0, 0)}));
    QCOMPARE(pages.value("c"), QList<PointF>({PointF(9, 9), PointF(9, 9)}));
}

void TestDBManagerGeo::lotsNumberedFromOne()
{
    ProjectLots store;
    for (const QString &title : {QStringLiteral("north"), QStringLiteral("middle"), QStringLiteral("south")}) {
        MeasureObject lot(emtRoadDistance);
        lot.title = title;
        store << lot;
    }
    const QString path = m_folder.filePath(QStringLiteral("lots.dbi"));
    m_connection.reset();
    {
        ProjectDbTestFile empty(path, 8192, false);
        QVERIFY2(empty.isValid(), qPrintable(empty.error()));
    }
    DBManager manager(nullptr, nullptr, &m_error);
    QVERIFY2(manager.SaveLots(&store, path, true), qPrintable(m_error));
    QVERIFY(!manager.IsActive());
    // Saving again into the same file replaces the rows.
    QVERIFY2(manager.SaveLots(&store, path, false), qPrintable(m_error));
    {
        ProjectDbTestFile file(path);
        QCOMPARE(file.column("SELECT ID FROM LOTS ORDER BY ID"), QVariantList({1, 2, 3}));
    }
    m_connection = std::make_unique<DefaultConnection>(path);
    ProjectLots read{MeasureObject()};
    QVERIFY2(manager.LoadLotData(read), qPrintable(m_error));
    QCOMPARE(read.size(), 3);
    QCOMPARE(read[0].title, QString("north"));
    QCOMPARE(read[2].title, QString("south"));
}

void TestDBManagerGeo::projectSavedOpenedAndSavedAgain()
{
    m_connection.reset();
    NodeInfo title(QStringLiteral("Project"), 1, -1, itProjectTitle);
    NodeFrameInfo frame;
    frame.ZoneHeight = frame.ZoneWidth = 50;
    frame.ZoneHeightType = frame.ZoneWidthType = 2;
    title.CreateFrame(10, 1, frame);
    title.SetHeightWidthStates();
    QMap<int, NodeInfo *> nodes{{1, &title}};
    QMap<int, GeoImportItem> imports{{4, GeoImportItem()}};
    QMap<int, District> districts{{7, District()}};
    districts[7].number = 7;
    QMap<int, DistrictAreas> areas;
    DistrictPiece piece;
    piece.outlines = {square(1)};
    areas[7].pieces[1] << piece << piece;
    QMap<QString, ShapeTopic> topics;
    Shape shape;
    shape.outlines = {square(2)};
    shape.id = 3;
    topics["T"].actions["import"].shapes << shape;
    topics["U"].actions["later"];
    QMap<int, QMap<QString, QList<PointF>>> scale;
    scale[1]["page"] = points(2);
    RoadObjects roads;
    roads.roads << RoadObject();
    roads.roads.first().segments << RoadObjectSegment(points(2));
    ProjectBuildings buildings;
    buildings.buildings << BuildingObject();
    ProjectLots lots{MeasureObject(emtRoadDistance)};
    TotalInfo total;
    total.nodes = &nodes;
    total.geoImportLog = &imports;
    total.districts = &districts;
    total.districtAreas = &areas;
    total.shapeTopics = &topics;
    total.scale = &scale;
    total.roads = &roads;
    total.buildings = &buildings;
    total.lots = &lots;
    total.districtsOn = total.shapesOn = true;

    QTreeWidgetItem root(1001);
    DBManager manager(nullptr, nullptr, &m_error);
    QVERIFY2(manager.SaveProject("Saving", total, &root, m_path, false, false), qPrintable(m_error));
    // The save numbers the topics and their actions as their rows.
    QCOMPARE(topics["T"].number, 0);
    QCOMPARE(topics["U"].number, 1);
    QCOMPARE(topics["T"].actions["import"].number, 0);
    QCOMPARE(topics["U"].actions["later"].number, 1);
    ProjectInfo info;
    QVERIFY2(manager.OpenProject(eumSilent, info, m_path, "Title", false, false, nullptr, false, nullptr),
             qPrintable(m_error));
    TotalInfo loaded;
    manager.FillTotalInfo(loaded);
    QCOMPARE(loaded.geoImportLog->keys(), QList<int>{4});
    QCOMPARE(loaded.scale->value(1).value("page"), points(2));
    QCOMPARE(loaded.roads->roads.size(), 1);
    QCOMPARE(loaded.buildings->buildings.size(), 1);
    QCOMPARE(loaded.lots->size(), 1);
    // Pieces and shapes are numbered over the whole project after the load.
    QCOMPARE(loaded.districtAreas->value(7).pieces.value(1).last().id, 2);
    QCOMPARE(loaded.shapeTopics->value("T").actions.value("import").shapes.first().id, 1);
    QCOMPARE(loaded.shapeTopics->value("U").number, 1);
    QCOMPARE(loaded.shapeTopics->value("U").actions.value("later").number, 1);
    QCOMPARE(loaded.shapeTopics->value("T").actions.value("import").number, 0);

    // Saving what was loaded replaces the rows instead of adding to them.
    loaded.districtsOn = loaded.shapesOn = true;
    QVERIFY2(manager.SaveProject("Saving", loaded, &root, m_path, false, false), qPrintable(m_error));
    ProjectDbTestFile file(m_path);
    for (const char *table : {"GEOIMPORT_ALK", "DISTRICTS", "SHAPES", "SCALE", "ROAD", "BUILDINGS", "LOTS"})
        QCOMPARE(file.rowCount(table), 1);
    QCOMPARE(file.rowCount("DISTRICT_PIECES"), 2);
}

void TestDBManagerGeo::failingTableIsNamed_data()
{
    QTest::addColumn<QString>("table");
    for (const char *table : {"GEOIMPORT_ALK", "DISTRICT_IMPORT_ALK", "BUILDINGS", "ROAD", "DISTRICTS",
                              "DISTRICT_AREAS", "DISTRICT_PIECES", "SHAPE_AREAS", "SHAPE_PROPS", "SHAPES",
                              "SHAPE_IMPORT_ACTIONS", "SHAPE_TOPICS", "SCALE", "LOTS"})
        QTest::newRow(table) << QString(table);
}

void TestDBManagerGeo::failingTableIsNamed()
{
    QFETCH(QString, table);
    executeOnFile({"INSERT INTO GEOIMPORT_ALK (ID, Path) VALUES (1, 'kept')",
                   "INSERT INTO SHAPE_TOPICS (ID, Name) VALUES (0, 'T')", "DROP TABLE " + table});
    DBManager manager(nullptr, nullptr, &m_error);
    QMap<int, District> districts;
    QMap<int, DistrictAreas> areas;
    QMap<QString, ShapeTopic> topics;
    ProjectLots lots;
    const bool loaded = manager.LoadGeoImport() && manager.LoadBuildingData() && manager.LoadRoadData()
                        && manager.LoadDistricts(districts, areas, false) && manager.LoadShapes(topics)
                        && manager.LoadScaleData() && manager.LoadLotData(lots);
    QVERIFY(!loaded);
    QVERIFY2(m_error.startsWith("Cannot load " + table + " table.\n\nFirebird info:\n"), qPrintable(m_error));
    // A failing inner shape table leaves the topics untouched.
    if (table.startsWith(QLatin1String("SHAPE")))
        QVERIFY(topics.isEmpty());
    if (table == QLatin1String("DISTRICT_IMPORT_ALK")) {
        QCOMPARE(manager.GeoImportLog().value(1).Path, QString("kept"));
        QVERIFY(manager.ShapeImportLog().isEmpty());
    }
}

NOLU_TEST_MAIN(TestDBManagerGeo)
#include "tst_dbmanagergeo.moc"
