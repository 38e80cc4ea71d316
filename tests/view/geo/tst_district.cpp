#include "district.h"
#include "districtpiece.h"
#include "nolutestsupport.h"

#include <QDataStream>

namespace {

District makeDistrict(int number, const QString &name, const QString &community,
                      const QStringList &others = QStringList())
{
    District district;
    district.number = number;
    district.name = name;
    district.community = community;
    district.otherCommunities = others;
    district.section = QStringLiteral("Bayern");
    return district;
}

} // namespace

class TestDistrict : public QObject
{
    Q_OBJECT
private slots:
    void federalStates_data();
    void federalStates();
    void fullNumberFromLandName_data();
    void fullNumberFromLandName();
    void fullNumberFromMap_data();
    void fullNumberFromMap();
    void communities();
    void attributeLines();
    void tooltips_data();
    void tooltips();
    void shortTooltip();
    void clearDistrictInfoKeepsIdentifier();
    void streamRoundTrip();
};

void TestDistrict::federalStates_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");

    QTest::newRow("0 is no land") << 0 << "";
    QTest::newRow("1") << 1 << "Schleswig-Holstein";
    QTest::newRow("8") << 8 << QStringLiteral("Baden-W\u00FCrttemberg");
    QTest::newRow("16") << 16 << QStringLiteral("Th\u00FCringen");
    QTest::newRow("17") << 17 << "";
    QTest::newRow("-1") << -1 << "";
}

void TestDistrict::federalStates()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QCOMPARE(FederalStates().size(), 17);
    QCOMPARE(District::GetLandByNumber(index), name);
}

void TestDistrict::fullNumberFromLandName_data()
{
    QTest::addColumn<QString>("land");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("full");

    QTest::newRow("Bayern") << "Bayern" << 123 << 90123;
    QTest::newRow("DUMMY is index 0") << "DUMMY" << 45 << 45;
    QTest::newRow("unknown") << "Bavaria" << 123 << -1;
    QTest::newRow("case matters") << "bayern" << 123 << -1;
}

void TestDistrict::fullNumberFromLandName()
{
    QFETCH(QString, land);
    QFETCH(int, number);
    QFETCH(int, full);
    QCOMPARE(District::GetFullDistrictNumber(land, number), full);
}

void TestDistrict::fullNumberFromMap_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("community");
    QTest::addColumn<int>("full");
    QTest::addColumn<QString>("land");

    QTest::newRow("already full") << 20045 << "" << 20045 << "Hamburg";
    QTest::newRow("lowest full number wins") << 45 << "" << 30045 << "Niedersachsen";
    QTest::newRow("main community") << 45 << "Nordstadt" << 90045 << "Bayern";
    QTest::newRow("other community") << 45 << "Weiler" << 90045 << "Bayern";
    QTest::newRow("community not found") << 45 << "Nirgends" << 45 << "";
}

void TestDistrict::fullNumberFromMap()
{
    QFETCH(int, number);
    QFETCH(QString, community);
    QFETCH(int, full);
    QFETCH(QString, land);
    QMap<int, District> districts;
    districts.insert(90045, makeDistrict(90045, QStringLiteral("B"), QStringLiteral("Nordstadt"), {QStringLiteral("Weiler")}));
    districts.insert(30045, makeDistrict(30045, QStringLiteral("N"), QStringLiteral("Heide")));
    QCOMPARE(District::GetFullDistrictNumber(&districts, number, community), full);
    QCOMPARE(District::GetLandByDistrictNumber(&districts, number, community), land);
    QCOMPARE(District::GetFullDistrictNumber(nullptr, 45, QString()), 45);
}

void TestDistrict::communities()
{
    District district = makeDistrict(90123, QStringLiteral("Au"), QStringLiteral("Markt"), {QStringLiteral("Dorf")});
    district.communityByIdentifier.insert(QString(), QStringLiteral("Empty key"));
    district.communityByIdentifier.insert(QStringLiteral("0912-1"), QStringLiteral("Dorf"));

    QCOMPARE(district.GetDescription(), QStringLiteral("Au (123)"));
    QCOMPARE(district.GetCommunity(QString()), QStringLiteral("Markt"));
    QCOMPARE(district.GetCommunity(QStringLiteral("0912-1")), QStringLiteral("Dorf"));
    QCOMPARE(district.GetCommunity(QStringLiteral("other")), QStringLiteral("Markt"));
    QVERIFY(district.HasCommunity(QStringLiteral("Dorf")));
    QVERIFY(!district.HasCommunity(QStringLiteral("dorf")));
    QVERIFY(district.HasCommunityCaseIns(QStringLiteral("dorf")));
    QVERIFY(district.HasCommunityCaseIns(QStringLiteral("MARKT")));

    QStringList list{QStringLiteral("first")};
    district.GetCommunities(list);
    QCOMPARE(list, (QStringList{QStringLiteral("first"), QStringLiteral("Markt"), QStringLiteral("Dorf")}));
}

void TestDistrict::attributeLines()
{
    const District district = makeDistrict(90123, QStringLiteral("Au"), QStringLiteral("Markt"));
    QCOMPARE(district.GetSectionAttrib(true), QStringLiteral("Federal state\tBayern"));
    QCOMPARE(district.GetSectionAttrib(false), QStringLiteral("Federal state\t\tBayern"));
    QCOMPARE(district.GetCommunityAttrib(QString(), false), QStringLiteral("Community\t\t\tMarkt"));
    QCOMPARE(district.GetDistrictAttrib(false), QStringLiteral("District\t\tAu (123)"));

    DistrictPiece piece;
    piece.text = QStringLiteral("17/2");
    piece.identifier = QStringLiteral("ID1");
    piece.landArea = QStringLiteral("250");
    QCOMPARE(piece.GetCorridorAttrib(4, true), QStringLiteral("Corridor\t4"));
    QCOMPARE(piece.GetSectorAttrib(false), QStringLiteral("Sector\t\t\t17/2"));
    QCOMPARE(piece.GetIDAttrib(), QStringLiteral("Parcel identifier\tID1"));
    QCOMPARE(piece.GetAreaAttrib(), QStringLiteral("Land area\t\t\t250 m\u00B2"));
}

void TestDistrict::tooltips_data()
{
    QTest::addColumn<bool>("withDistrict");
    QTest::addColumn<QStringList>("owners");
    QTest::addColumn<QString>("tooltip");

    QTest::newRow("nothing known") << false << QStringList() << "";
    QTest::newRow("two owners only") << false << QStringList{"Anna", "Bert"} << "Owner:\t\t\tAnna\n\t\t\tBert";
    QTest::newRow("district and owner")
        << true << QStringList{"Anna"}
        << "Federal state\t\tBayern\nCommunity\t\t\tMarkt\nDistrict\t\tAu (123)\nCorridor\t\t\t4\nSector\t\t\t17/2\n"
           "Owner:\t\t\tAnna";
}

void TestDistrict::tooltips()
{
    QFETCH(bool, withDistrict);
    QFETCH(QStringList, owners);
    QFETCH(QString, tooltip);
    const District district = makeDistrict(90123, QStringLiteral("Au"), QStringLiteral("Markt"));
    DistrictPiece piece;
    piece.text = QStringLiteral("17/2");
    piece.owners = owners;
    QCOMPARE(piece.GetTooltip(withDistrict ? &district : nullptr, 4), tooltip);
}

void TestDistrict::shortTooltip()
{
    const District district = makeDistrict(90123, QStringLiteral("Au"), QStringLiteral("Markt"));
    DistrictPiece piece;
    piece.text = QStringLiteral("17/2");
    QCOMPARE(piece.GetShortTooltip(nullptr, 4), QString());
    QCOMPARE(piece.GetShortTooltip(&district, 4),
             QStringLiteral("Community: Markt, District: Au (123), Corridor: 4, Sector: 17/2"));
}

void TestDistrict::clearDistrictInfoKeepsIdentifier()
{
    DistrictPiece piece;
    piece.identifier = QStringLiteral("ID");
    piece.landArea = QStringLiteral("1");
    piece.protectedArea = QStringLiteral("2");
    piece.workingArea = QStringLiteral("3");
    piece.owners = QStringList{QStringLiteral("x")};
    piece.ClearDistrictInfo();
    QCOMPARE(piece.GetTooltip(nullptr, 1), QStringLiteral("Parcel identifier\tID"));
}

void TestDistrict::streamRoundTrip()
{
    District district = makeDistrict(90123, QStringLiteral("Au"), QStringLiteral("Markt"), {QStringLiteral("Dorf")});
    district.region = QStringLiteral("Oberland");
    district.geoImportIds = {3, 1, 2};
    district.communityByIdentifier.insert(QStringLiteral("a"), QStringLiteral("A"));
    district.communityByIdentifier.insert(QStringLiteral("b"), QStringLiteral("B"));
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << district;
    }
    District back;
    QDataStream in(bytes);
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(back.number, district.number);
    QCOMPARE(back.name, district.name);
    QCOMPARE(back.community, district.community);
    QCOMPARE(back.region, district.region);
    QCOMPARE(back.section, district.section);
    QCOMPARE(back.geoImportIds, district.geoImportIds);
    QCOMPARE(back.otherCommunities, district.otherCommunities);
    QCOMPARE(back.communityByIdentifier, district.communityByIdentifier);
}

NOLU_TEST_MAIN(TestDistrict)
#include "tst_district.moc"
