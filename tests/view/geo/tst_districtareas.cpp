#include "district.h"
#include "districtareas.h"
#include "districtsettings.h"
#include "nolutestsupport.h"

#include <QDataStream>

namespace {

DistrictPiece piece(const QString &sector, const QString &identifier, bool withOutline = true)
{
    DistrictPiece result;
    result.text = sector;
    result.identifier = identifier;
    if (withOutline)
        result.outlines = {{PointF(0, 0), PointF(1, 0), PointF(1, 1)}};
    return result;
}

QList<int> idsInVisitingOrder(const QMap<int, DistrictAreas> &areas, QStringList *sectors)
{
    QList<int> ids;
    for (const DistrictAreas &district : areas)
        for (const QList<DistrictPiece> &corridor : district.pieces)
            for (const DistrictPiece &p : corridor) {
                ids.append(p.id);
                sectors->append(p.text);
            }
    return ids;
}

} // namespace

class TestDistrictAreas : public QObject
{
    Q_OBJECT
private slots:
    void generateIdsByDistrictCorridorAndList();
    void findPieceByIdentifier();
    void pieceIdentifiers();
    void communityTests();
    void withoutPolygonsNothingIsFound();
    void clearDistrictInfo();
    void streamRoundTripInDescendingKeyOrder();
};

void TestDistrictAreas::generateIdsByDistrictCorridorAndList()
{
    QMap<int, DistrictAreas> areas;
    areas[1002].pieces[3] = {piece(QStringLiteral("c3a"), QString()), piece(QStringLiteral("c3b"), QString())};
    areas[1002].pieces[1] = {piece(QStringLiteral("c1"), QString(), false)};
    areas[1001].pieces[7] = {piece(QStringLiteral("first"), QString())};
    GenerateDistrictIDs(areas);

    QStringList sectors;
    QCOMPARE(idsInVisitingOrder(areas, &sectors), (QList<int>{1, 2, 3, 4}));
    QCOMPARE(sectors, (QStringList{"first", "c1", "c3a", "c3b"}));
}

void TestDistrictAreas::findPieceByIdentifier()
{
    District district;
    district.number = 90123;
    district.community = QStringLiteral("Markt");
    district.communityByIdentifier.insert(QStringLiteral("ID-2"), QStringLiteral("Dorf"));
    DistrictAreas areas;
    areas.pieces[5] = {piece(QStringLiteral("5/1"), QString()), piece(QStringLiteral("5/2"), QStringLiteral("ID-2"))};
    areas.pieces[9] = {piece(QStringLiteral("9/1"), QStringLiteral("ID-2"))};

    DistrictSettings place;
    place.text = QStringLiteral("kept");
    QVERIFY(areas.FindPieceByIdentifier(QStringLiteral("ID-2"), district, place));
    QCOMPARE(place.community, QStringLiteral("Dorf"));
    QCOMPARE(place.districtNumber, 90123);
    QCOMPARE(place.corridor, 5);
    QCOMPARE(place.sector, QStringLiteral("5/2"));
    QCOMPARE(place.text, QStringLiteral("kept"));

    DistrictSettings untouched;
    QVERIFY(!areas.FindPieceByIdentifier(QString(), district, untouched));
    QVERIFY(!areas.FindPieceByIdentifier(QStringLiteral("none"), district, untouched));
    QVERIFY(untouched == DistrictSettings());
}

void TestDistrictAreas::pieceIdentifiers()
{
    DistrictAreas areas;
    areas.pieces[1] = {piece(QStringLiteral("1"), QStringLiteral("A")), piece(QStringLiteral("2"), QString()),
                       piece(QStringLiteral("2"), QStringLiteral("B"))};
    areas.pieces[2] = {piece(QStringLiteral("1"), QStringLiteral("A")), piece(QStringLiteral("3"), QStringLiteral("C"))};

    QCOMPARE(areas.GetPieceIdentifier(1, QStringLiteral("2")), QString());
    QCOMPARE(areas.GetPieceIdentifier(2, QStringLiteral("3")), QStringLiteral("C"));
    QCOMPARE(areas.GetPieceIdentifier(4, QStringLiteral("3")), QString());

    QStringList list{QStringLiteral("C")};
    areas.CollectPieceIdentifiers(list);
    QCOMPARE(list, (QStringList{"C", "A", "B"}));
}

void TestDistrictAreas::communityTests()
{
    District district;
    district.community = QStringLiteral("Markt");
    district.communityByIdentifier.insert(QStringLiteral("X"), QStringLiteral("Dorf"));
    DistrictAreas areas;
    areas.pieces[1] = {piece(QStringLiteral("1"), QStringLiteral("X"), false), piece(QStringLiteral("2"), QString())};

    QVERIFY(areas.HasPolygonsInCommunity(QStringLiteral("Markt"), district));
    // The piece of Dorf has no outline.
    QVERIFY(!areas.HasPolygonsInCommunity(QStringLiteral("Dorf"), district));
    areas.pieces[1][0].outlines = {{PointF(0, 0)}};
    QVERIFY(HasPiecesInCommunity(areas.pieces[1], QStringLiteral("Dorf"), district));
}

void TestDistrictAreas::withoutPolygonsNothingIsFound()
{
    District district;
    DistrictAreas areas;
    areas.pieces[1] = {piece(QStringLiteral("1"), QStringLiteral("A"), false)};
    QVERIFY(!areas.HasPolygons());
    DistrictSettings place;
    QVERIFY(!areas.FindPieceByIdentifier(QStringLiteral("A"), district, place));
    QCOMPARE(areas.GetPieceIdentifier(1, QStringLiteral("1")), QString());
    QStringList list;
    areas.CollectPieceIdentifiers(list);
    QVERIFY(list.isEmpty());
}

void TestDistrictAreas::clearDistrictInfo()
{
    QMap<int, DistrictAreas> areas;
    DistrictPiece p = piece(QStringLiteral("1"), QStringLiteral("A"));
    p.owners = QStringList{QStringLiteral("Owner")};
    p.landArea = QStringLiteral("5");
    areas[1].pieces[1] = {p};
    areas[2].pieces[4] = {p, p};
    ClearDistrictInfo(areas);
    for (const DistrictAreas &district : areas)
        for (const QList<DistrictPiece> &corridor : district.pieces)
            for (const DistrictPiece &cleared : corridor) {
                QVERIFY(cleared.owners.isEmpty());
                QVERIFY(cleared.landArea.isEmpty());
                QCOMPARE(cleared.identifier, QStringLiteral("A"));
            }
}

void TestDistrictAreas::streamRoundTripInDescendingKeyOrder()
{
    DistrictAreas areas;
    areas.fullNumberText = QStringLiteral("90123");
    DistrictPiece a = piece(QStringLiteral("1/1"), QStringLiteral("A"));
    a.area = 12.5;
    a.id = 7;
    a.holes = {{PointF(0.2, 0.2), PointF(0.4, 0.2), PointF(0.4, 0.4)}};
    a.owners = QStringList{QStringLiteral("not streamed")};
    a.visible = false;
    areas.pieces[2] = {a, piece(QStringLiteral("1/2"), QString())};
    areas.pieces[10] = {piece(QStringLiteral("10/1"), QString())};

    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << areas;
    }
    // After the text (4 + 10 bytes) and the count, the corridor 10 comes first.
    QCOMPARE(bytes.mid(18, 4).toHex(), QByteArray("0000000a"));

    DistrictAreas back;
    QDataStream in(bytes);
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(back.fullNumberText, areas.fullNumberText);
    QCOMPARE(back.pieces.keys(), (QList<int>{2, 10}));
    const DistrictPiece &first = back.pieces[2].first();
    QCOMPARE(first.area, 12.5);
    QCOMPARE(first.text, a.text);
    QCOMPARE(first.outlines, a.outlines);
    QCOMPARE(first.holes, a.holes);
    QCOMPARE(first.id, 7);
    QCOMPARE(first.uuid, a.uuid);
    QVERIFY(first.owners.isEmpty());
    QVERIFY(first.visible);
    QCOMPARE(first.identifier, QString());
}

NOLU_TEST_MAIN(TestDistrictAreas)
#include "tst_districtareas.moc"
