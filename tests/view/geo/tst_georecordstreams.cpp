#include "district.h"
#include "districtareas.h"
#include "founddistrictpiece.h"
#include "projectbuildings.h"
#include "roadobjects.h"
#include "shapetopic.h"
#include "nolutestsupport.h"

#include <QDataStream>
#include <QElapsedTimer>

namespace {

QList<PointF> ring(double offset)
{
    return {PointF(offset, 0), PointF(offset + 1, 0), PointF(offset + 1, 1), PointF(offset, 1)};
}

District sampleDistrict()
{
    District district;
    district.number = 90123;
    district.name = QStringLiteral("Au");
    district.geoImportIds = {1, 2, 3};
    district.otherCommunities = QStringList{QStringLiteral("Dorf"), QStringLiteral("Weiler")};
    district.communityByIdentifier.insert(QStringLiteral("a"), QStringLiteral("A"));
    return district;
}

DistrictAreas sampleAreas()
{
    DistrictAreas areas;
    areas.fullNumberText = QStringLiteral("90123");
    DistrictPiece piece;
    piece.outlines = {ring(0), ring(5)};
    piece.holes = {ring(0.25)};
    areas.pieces[1] = {piece, piece};
    areas.pieces[4] = {piece};
    return areas;
}

FoundDistrictPiece sampleFound()
{
    FoundDistrictPiece piece;
    piece.text = QStringLiteral("Flur 1");
    GeoPointEx point;
    point.label = QStringLiteral("corner");
    piece.polygons = {{point, point, point}};
    piece.holes = {{point, point}};
    return piece;
}

ProjectBuildings sampleBuildings()
{
    ProjectBuildings buildings;
    buildings.captions = QStringList{QStringLiteral("Typ")};
    BuildingObject building;
    building.points = ring(3);
    building.otherOwners = {BuildingOwner(), BuildingOwner()};
    buildings.buildings = {building, building};
    return buildings;
}

RoadObjects sampleRoads()
{
    RoadObjects roads;
    RoadObject road;
    road.AppendSegment(RoadObjectSegment(ring(0)));
    road.AppendSegment(RoadObjectSegment(ring(2)));
    roads.roads = {road, road};
    return roads;
}

ShapeTopic sampleTopic()
{
    ShapeTopic topic;
    Shape shape;
    shape.outlines = {ring(0)};
    shape.properties.insert(QStringLiteral("Name"), QStringLiteral("x"));
    shape.properties.insert(QStringLiteral("Wert"), 3);
    ShapeImportAction action;
    action.shapes = {shape, shape};
    topic.actions.insert(QStringLiteral("Import"), action);
    return topic;
}

template <typename T>
QByteArray bytesOf(const T &record)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << record;
    return bytes;
}

template <typename T>
QDataStream::Status readBack(const QByteArray &bytes)
{
    T record;
    QDataStream in(bytes);
    in >> record;
    return in.status();
}

// Every cut and every four bytes overwritten by a huge count must read to an end, without an
// abort and without asking for memory the blob cannot back.
template <typename T>
void damage(const T &sample)
{
    const QByteArray bytes = bytesOf(sample);
    QCOMPARE(readBack<T>(bytes), QDataStream::Ok);

    QElapsedTimer timer;
    timer.start();
    for (int length = 0; length < bytes.size(); ++length)
        readBack<T>(bytes.left(length));
    for (int at = 0; at + 4 <= bytes.size(); ++at) {
        QByteArray broken = bytes;
        broken.replace(at, 4, QByteArray::fromHex("7ffffff0"));
        readBack<T>(broken);
    }
    QVERIFY2(timer.elapsed() < 20000, "damaged blobs must fail quickly");
}

} // namespace

class TestGeoRecordStreams : public QObject
{
    Q_OBJECT
private slots:
    void damagedBlobs_data();
    void damagedBlobs();
    void hugeListCountGivesEmptyListAndError();
};

void TestGeoRecordStreams::damagedBlobs_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("District") << 0;
    QTest::newRow("DistrictAreas") << 1;
    QTest::newRow("FoundDistrictPiece") << 2;
    QTest::newRow("ProjectBuildings") << 3;
    QTest::newRow("RoadObjects") << 4;
    QTest::newRow("ShapeTopic") << 5;
}

void TestGeoRecordStreams::damagedBlobs()
{
    QFETCH(int, kind);
    switch (kind) {
    case 0:
        damage(sampleDistrict());
        break;
    case 1:
        damage(sampleAreas());
        break;
    case 2:
        damage(sampleFound());
        break;
    case 3:
        damage(sampleBuildings());
        break;
    case 4:
        damage(sampleRoads());
        break;
    default:
        damage(sampleTopic());
        break;
    }
}

void TestGeoRecordStreams::hugeListCountGivesEmptyListAndError()
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << QStringList{QStringLiteral("Typ")} << quint32(0x7fffffff) << QByteArray(64, '\0');
    }
    ProjectBuildings buildings;
    buildings.buildings = {BuildingObject()};
    QDataStream in(bytes);
    in >> buildings;
    QVERIFY(in.status() != QDataStream::Ok);
    QVERIFY(buildings.buildings.isEmpty());
    QCOMPARE(buildings.captions, QStringList{QStringLiteral("Typ")});
}

NOLU_TEST_MAIN(TestGeoRecordStreams)
#include "tst_georecordstreams.moc"
