#include "dbmanager.h"
#include "nodeinfo.h"
#include "nolutestsupport.h"
#include "projectdbfunctions.h"
#include "projectdbtestfile.h"
#include "projectstate.h"
#include "searchoptions.h"

#include <QDataStream>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <memory>

namespace {

ProjectInfo sampleProject()
{
    ProjectInfo info;
    info.projectId = QStringLiteral("P-17");
    info.emblem = QStringLiteral("logo.png");
    info.projectNumber = QStringLiteral("4711");
    info.rootDir = QStringLiteral("/data/projects/a");
    info.geoSystem = GeoSystemSettings();
    info.searchOptions.text = QStringLiteral("Stra\u00dfe");
    info.searchOptions.lastText = QStringLiteral("Weg");
    info.searchOptions.districtsByIdText = QStringLiteral("12;13");
    info.searchOptions.address.Load(QStringLiteral("Hauptstr."), QStringLiteral("12345"), QStringLiteral("Ort"));
    info.searchOptions.districtSettings.community = QStringLiteral("Gemeinde");
    info.searchOptions.districtSettings.districtNumber = 5;
    info.searchOptions.districtSettings.corridor = 3;
    info.searchOptions.districtSettings.sector = QStringLiteral("17/2");
    info.searchOptions.coordinateX = 3500000.12346;
    info.searchOptions.coordinateY = 5500000.5;
    info.searchOptions.searchForward = false;
    info.searchOptions.kind = 2;
    info.makeInfo.destination = QStringLiteral("/out/make");
    info.makeInfo.o1 = true;
    info.makeInfo.editFlags.f6 = false;
    info.publishInfo.destination = QStringLiteral("/out/publish");
    info.publishInfo.editFlags.f6 = true;
    info.projectUid = Ruv::ObjectId(Ruv::ObjectIdNew);
    return info;
}

} // namespace

class TestProjectDbWriters : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void cleanupTestCase();
    void projectTableWithMakeRecords();
    void projectTableKeepsStoredVersionAndFactors();
    void projectWithoutPasswordStoresTheMarker();
    void searchOptionsAreCutToTheirColumn_data();
    void searchOptionsAreCutToTheirColumn();
    void searchTextsShareTheColumn_data();
    void searchTextsShareTheColumn();
    void searchResults();
    void usersStatesFavouritesKeywordsCategories();
    void overlongTextFailsInsteadOfBeingCut();
    void geoImportLogs();
    void makeProjectMask_data();
    void makeProjectMask();
    void filePermissionsFromNodes();

private:
    NoluTest::TestFolder m_folder;
    QString m_error;
    QString m_path;
    std::unique_ptr<DefaultConnection> m_connection;
    int m_count = 0;
};

void TestProjectDbWriters::init()
{
    m_error.clear();
    m_path = m_folder.filePath(QStringLiteral("w%1.dbi").arg(++m_count));
    {
        ProjectDbTestFile file(m_path, 8192, true);
        QVERIFY2(file.isValid(), qPrintable(file.error()));
    }
    m_connection = std::make_unique<DefaultConnection>(m_path);
    QVERIFY2(m_connection->isOpen(), qPrintable(m_connection->error()));
}

void TestProjectDbWriters::cleanup()
{
    m_connection.reset();
}

void TestProjectDbWriters::cleanupTestCase()
{
    shutdownFirebird();
}

void TestProjectDbWriters::projectTableWithMakeRecords()
{
    DBManager manager(nullptr, nullptr, &m_error);
    TotalInfo total;
    total.info = sampleProject();
    total.password = QStringLiteral("geheim");
    QString error;
    QVERIFY2(manager.FillProjectTable(total, error), qPrintable(error));
    m_connection.reset();

    ProjectDbTestFile file(m_path);
    QCOMPARE(file.rowCount("PROJECT_DATA"), 1);
    QCOMPARE(file.column("SELECT project_version || '.' || project_version_minor FROM PROJECT_DATA"),
             QVariantList{"79.1"});
    const QString packed = file.column("SELECT search_options FROM PROJECT_DATA").value(0).toString().trimmed();
    QVERIFY(packed.startsWith("SEARCH_OPTS_V6_|_Stra\u00dfe_|_Weg_|_0_|_1_|_"));
    const QStringList parts = packed.split("_|_");
    QCOMPARE(parts.size(), 23);
    QCOMPARE(parts.mid(10, 10).join(" "), QStringList({"2", "Hauptstr.", "12345", "Ort", "Gemeinde", "5", "3", "17/2",
                                             "3500000.1235", "5500000.5000"}).join(" "));
    QCOMPARE(parts.at(22), QString("12;13"));
    QString password = file.column("SELECT pass FROM PROJECT_DATA").value(0).toString().trimmed();
    QVERIFY(password != "geheim");
    UnscrambleText(password);
    QCOMPARE(password, QString("geheim"));
    QCOMPARE(file.column("SELECT TRIM(project_uid) FROM PROJECT_DATA").value(0).toString(),
             QString::fromLatin1(total.info.projectUid.c_str()));
    QCOMPARE(file.column("SELECT max_zoom FROM PROJECT_DATA").value(0), QVariant());

    unsigned makeMask = 0;
    total.info.makeInfo.GetValues(makeMask, false);
    QCOMPARE(file.column("SELECT ID || ':' || TRIM(destination) || ':' || COALESCE(PROPS, -1) || ':' || "
                         "COALESCE(pins_excluded, -1) || ':' || COALESCE(pins_excluded_publish, -1) "
                         "FROM MAKE_PROJECT ORDER BY ID"),
             QVariantList({QString("1:/out/make:%1:0:1").arg(makeMask), "2:/out/publish:-1:-1:-1"}));
}

void TestProjectDbWriters::projectTableKeepsStoredVersionAndFactors()
{
    {
        QSqlQuery query(QSqlDatabase::database());
        QVERIFY(query.exec("INSERT INTO PROJECT_DATA (ID, project_version, project_version_minor, lot_factor) "
                           "VALUES (1, 78, 0, 2.5)"));
        QVERIFY(query.exec("INSERT INTO MAKE_PROJECT (ID, destination) VALUES (1, 'old')"));
    }
    DBManager manager(nullptr, nullptr, &m_error);
    TotalInfo total;
    total.info = sampleProject();
    QString error;
    QVERIFY2(manager.FillProjectTable(total, error), qPrintable(error));
    // Writing twice replaces the records instead of failing on their keys.
    QVERIFY2(manager.FillProjectTable(total, error), qPrintable(error));
    m_connection.reset();
    ProjectDbTestFile file(m_path);
    QCOMPARE(file.column("SELECT project_version || '.' || project_version_minor || ':' || building_factor || ':' "
                         "|| lot_factor FROM PROJECT_DATA"),
             QVariantList{"78.0:1.000000000000000:2.500000000000000"});
    QCOMPARE(file.rowCount("MAKE_PROJECT"), 2);
}

void TestProjectDbWriters::projectWithoutPasswordStoresTheMarker()
{
    DBManager manager(nullptr, nullptr, &m_error);
    TotalInfo total;
    total.info = sampleProject();
    QString error;
    QVERIFY2(manager.FillProjectTable(total, error), qPrintable(error));
    m_connection.reset();
    ProjectDbTestFile file(m_path);
    QString password = file.column("SELECT pass FROM PROJECT_DATA").value(0).toString().trimmed();
    UnscrambleText(password);
    QVERIFY(!password.isEmpty());
    QVERIFY(IsEmptyPassword("P-17", password));
}

void TestProjectDbWriters::searchOptionsAreCutToTheirColumn_data()
{
    QTest::addColumn<int>("textLength");
    QTest::addColumn<int>("streetLength");
    QTest::addColumn<bool>("fits");
    QTest::newRow("short") << 10 << 10 << true;
    QTest::newRow("long search text") << 2000 << 10 << true;
    QTest::newRow("long address") << 10 << 600 << false;
}

void TestProjectDbWriters::searchOptionsAreCutToTheirColumn()
{
    QFETCH(int, textLength);
    QFETCH(int, streetLength);
    QFETCH(bool, fits);
    SearchOptions options = sampleProject().searchOptions;
    options.text = QString(textLength, QChar('t'));
    options.lastText = QString(textLength / 2, QChar('l'));
    options.address.street = QString(streetLength, QChar('s'));
    QString packed;
    QCOMPARE(DBManager::PackSearchOptions(options, 512, packed), fits);
    if (!fits)
        return;
    QVERIFY(packed.size() <= 512);
    const QStringList parts = packed.split("_|_");
    QCOMPARE(parts.size(), 23);
    QVERIFY(options.text.startsWith(parts.at(1)));
    QCOMPARE(parts.at(22), options.districtsByIdText);

    if (textLength < 1000)
        return;
    // The cut text goes into the column; the full one would fail.
    DBManager manager(nullptr, nullptr, &m_error);
    TotalInfo total;
    total.info.searchOptions = options;
    QString error;
    QVERIFY2(manager.FillProjectTable(total, error), qPrintable(error));
}

void TestProjectDbWriters::searchTextsShareTheColumn_data()
{
    QTest::addColumn<int>("textLength");
    QTest::addColumn<int>("lastTextLength");
    QTest::addColumn<int>("districtCount");
    QTest::newRow("two long texts") << 3000 << 900 << 2;
    QTest::newRow("one long text") << 10 << 3000 << 2;
    QTest::newRow("long district list") << 20 << 20 << 400;
    QTest::newRow("everything long") << 800 << 800 << 400;
}

void TestProjectDbWriters::searchTextsShareTheColumn()
{
    QFETCH(int, textLength);
    QFETCH(int, lastTextLength);
    QFETCH(int, districtCount);
    SearchOptions options = sampleProject().searchOptions;
    options.text = QString(textLength, QChar('t'));
    options.lastText = QString(lastTextLength, QChar('l'));
    QStringList ids;
    for (int id = 0; id < districtCount; ++id)
        ids << QString::number(100000 + id * 7);
    options.districtsByIdText = ids.join(QLatin1Char(';'));
    QString packed;
    QVERIFY(DBManager::PackSearchOptions(options, 512, packed));
    QVERIFY(packed.size() <= 512);
    const QStringList parts = packed.split("_|_");
    QCOMPARE(parts.size(), 23);
    const QString text = parts.at(1);
    const QString lastText = parts.at(2);
    const QString byId = parts.at(22);
    QVERIFY(options.text.startsWith(text) && options.lastText.startsWith(lastText));
    // The column is used up; a text is cut only to what the others leave, fairly.
    const int room = 512 - (packed.size() - text.size() - lastText.size() - byId.size());
    QVERIFY2(packed.size() >= 512 - 7, qPrintable(QString::number(packed.size())));
    const int fair = room / 3 - 7;
    for (const QString &part : {text, lastText}) {
        const int full = part == text ? textLength : lastTextLength;
        QVERIFY2(part.size() == full || part.size() >= fair, qPrintable(QString("%1 of %2").arg(part.size()).arg(full)));
    }
    // Only whole identifiers are kept.
    QVERIFY(byId.size() == options.districtsByIdText.size() || byId.size() >= fair);
    if (!byId.isEmpty()) {
        for (const QString &id : byId.split(QLatin1Char(';')))
            QVERIFY2(ids.contains(id), qPrintable(id));
    }
}

void TestProjectDbWriters::searchResults()
{
    SearchOptions options;
    SearchResult first(4, QStringLiteral("Hit A"));
    first.zone = 2;
    first.isLink = true;
    first.geoPoint.pagePoint = PointF(1.5, 2.5);
    first.geoPoint.label = QStringLiteral("point");
    first.geoPoint.geoX = 3500000;
    first.geoPoint.geoY = 5500000;
    first.address.Load(QStringLiteral("A-Str."), QStringLiteral("1"), QStringLiteral("B"));
    first.pageHits.insert(1, 10);
    first.pageHits.insert(7, 70);
    options.results.insert(5, first);
    options.results.insert(9, SearchResult(6, QStringLiteral("Hit B")));
    DBManager manager(nullptr, nullptr, &m_error);
    QVERIFY2(manager.FillSearchData(options), qPrintable(m_error));
    m_connection.reset();

    ProjectDbTestFile file(m_path);
    QCOMPARE(file.column("SELECT ID || ':' || iMapKey || ':' || TRIM(strLabel) || ':' || iZone || ':' || iNodeID || ':' "
                         "|| bLink FROM SEARCH_OPTIONS ORDER BY ID"),
             QVariantList({"0:5:Hit A:2:4:1", "1:9:Hit B:-1:6:0"}));
    QCOMPARE(file.column("SELECT TRIM(search_address) FROM SEARCH_OPTIONS WHERE ID = 0"),
             QVariantList{"A-Str._|_1_|_B"});
    QCOMPARE(file.column("SELECT pointX || ':' || TRIM(pointLabel) FROM SEARCH_OPTIONS WHERE ID = 0"),
             QVariantList{"1.500000000000000:point"});
    QByteArray expectedPages;
    {
        QDataStream stream(&expectedPages, QIODevice::WriteOnly);
        stream << quint32(2) << qint32(7) << qint32(70) << qint32(1) << qint32(10);
    }
    QCOMPARE(file.column("SELECT pages FROM SEARCH_OPTIONS WHERE ID = 0").value(0).toByteArray(), expectedPages);
    const QByteArray piece = file.column("SELECT district_piece FROM SEARCH_OPTIONS WHERE ID = 0").value(0).toByteArray();
    QDataStream stream(piece);
    FoundDistrictPiece read;
    stream >> read;
    QCOMPARE(stream.status(), QDataStream::Ok);
}

void TestProjectDbWriters::usersStatesFavouritesKeywordsCategories()
{
    DBManager manager(nullptr, nullptr, &m_error);
    QMap<int, UsersInfo> users;
    users.insert(3, UsersInfo{3, QStringLiteral("anna"), QStringLiteral("pw1")});
    users.insert(8, UsersInfo{8, QStringLiteral("ben"), QString()});
    ProjectState state;
    state.description = QStringLiteral("Entwurf");
    state.state_uid = QUuid::createUuid();
    FavoritesInfo favorites;
    favorites.groups.insert(2, QStringLiteral("Group"));
    favorites.dirs.insert(4, FavoriteDir{QStringLiteral("Plans"), QStringLiteral("/p"), 2});
    QMap<int, KeywordInfo> keywords;
    KeywordInfo keyword;
    keyword.text = QStringLiteral("Lärm");
    keyword.local = true;
    keywords.insert(11, keyword);
    QVERIFY2(manager.FillUsersTable(users), qPrintable(m_error));
    QVERIFY2(manager.FillProcessStates({state, ProjectState()}), qPrintable(m_error));
    QVERIFY2(manager.FillFavorites(favorites), qPrintable(m_error));
    QVERIFY2(manager.FillKeywordsTable(keywords), qPrintable(m_error));
    QVERIFY2(manager.FillCategories({"Eins", "Zwei"}), qPrintable(m_error));
    // Empty collections write nothing and succeed.
    QVERIFY2(manager.FillCategories({}), qPrintable(m_error));
    m_connection.reset();

    ProjectDbTestFile file(m_path);
    QCOMPARE(file.column("SELECT ID FROM USERS_INFO ORDER BY ID"), QVariantList({3, 8}));
    QString password = file.column("SELECT userpassword FROM USERS_INFO WHERE ID = 3").value(0).toString().trimmed();
    UnscrambleText(password);
    QCOMPARE(password, QString("pw1"));
    QCOMPARE(file.column("SELECT ID || ':' || TRIM(state_uid) FROM PROCESS_STATES ORDER BY ID").value(0).toString(),
             "1:" + state.state_uid.toString(QUuid::WithoutBraces));
    QCOMPARE(file.rowCount("PROCESS_STATES"), 2);
    QCOMPARE(file.column("SELECT ID || ':' || TRIM(Name) || ':' || TRIM(Path) || ':' || GroupID FROM FAV_DIRS"),
             QVariantList{"4:Plans:/p:2"});
    QCOMPARE(file.column("SELECT ID || ':' || TRIM(Text) || ':' || islocal FROM KEYWORDS"), QVariantList{"11:Lärm:1"});
    QCOMPARE(file.column("SELECT ID || ':' || TRIM(Text) FROM CATEGORIES ORDER BY ID"), QVariantList({"1:Eins", "2:Zwei"}));
}

void TestProjectDbWriters::overlongTextFailsInsteadOfBeingCut()
{
    DBManager manager(nullptr, nullptr, &m_error);
    QVERIFY(!manager.FillCategories({"short", QString(256, QChar(0x00e4))}));
    QVERIFY2(m_error.startsWith("Cannot fill CATEGORIES table."), qPrintable(m_error));
    QVERIFY(m_error.contains("Text"));
    m_connection.reset();
    ProjectDbTestFile file(m_path);
    QCOMPARE(file.rowCount("CATEGORIES"), 0);
}

void TestProjectDbWriters::geoImportLogs()
{
    QMap<int, GeoImportItem> geo;
    GeoImportItem item;
    item.Path = QStringLiteral("/import/alk.xml");
    item.ImportAction = 1;
    item.DataCount = 12;
    geo.insert(1, item);
    QMap<int, GeoImportItem> districts;
    item.DataCount2 = 4;
    districts.insert(2, item);
    QMap<int, GeoImportItem> shapes;
    item.Attribs.text = QStringLiteral("layer");
    item.Attribs.list = QStringList{"a", "b"};
    item.Attribs.map.insert("k", "v");
    item.OverwriteDuplicates = true;
    item.Theme = 3;
    shapes.insert(3, item);
    TotalInfo total;
    total.geoImportLog = &geo;
    total.districtImportLog = &districts;
    total.shapeImportLog = &shapes;
    DBManager manager(nullptr, nullptr, &m_error);
    QVERIFY2(manager.SaveGeoImport(total), qPrintable(m_error));
    m_connection.reset();

    ProjectDbTestFile file(m_path);
    QCOMPARE(file.column("SELECT ID || ':' || TRIM(GeoSystem) || ':' || DataCount FROM GEOIMPORT_ALK"),
             QVariantList{"1:" + GeoSystemSettings().Serialize() + ":12"});
    QCOMPARE(file.column("SELECT ID || ':' || DataCount2 FROM DISTRICT_IMPORT_ALK"), QVariantList{"2:4"});
    QCOMPARE(file.column("SELECT ID || ':' || OverwriteDuplicates || ':' || Theme FROM SHAPE_IMPORT_ALK"),
             QVariantList{"3:1:3"});
    GeoImportAttribs read;
    read.Init(file.column("SELECT Attribs FROM SHAPE_IMPORT_ALK").value(0));
    QCOMPARE(read.text, QString("layer"));
    QCOMPARE(read.list, QStringList({"a", "b"}));
    QCOMPARE(read.map.value("k"), QString("v"));
}

void TestProjectDbWriters::makeProjectMask_data()
{
    QTest::addColumn<unsigned>("mask");
    QTest::newRow("none") << 0u;
    QTest::newRow("all twenty-one") << 0x1fffffu;
    QTest::newRow("alternating") << 0x155555u;
    QTest::newRow("bit 0 and 20") << 0x100001u;
}

void TestProjectDbWriters::makeProjectMask()
{
    QFETCH(unsigned, mask);
    MakeProjectInfo info;
    info.FillValues(mask | 0xffe00000u);
    unsigned back = 0;
    info.GetValues(back, false);
    QCOMPARE(back, mask);
    unsigned forced = 0;
    info.GetValues(forced, true);
    QCOMPARE(forced, mask | 0x100u);
    // Bit 0 is the fourth editing flag, bit 20 the last own flag; the pins flag is not in the mask.
    MakeProjectInfo single;
    single.FillValues(1u);
    QVERIFY(single.editFlags.f4 && !single.editFlags.f1 && !single.o4 && !single.editFlags.f6);
}

void TestProjectDbWriters::filePermissionsFromNodes()
{
    QMap<QString, NodeFileInfo> files;
    files.insert("a.pdf", NodeFileInfo());
    files.insert("b.pdf", NodeFileInfo());
    files["b.pdf"].PermittedUsers = {99};
    NodeInfo first(QStringLiteral("one"), 2, 1, ItemType(1));
    NodeFrameInfo frame;
    frame.FileName = "a.pdf";
    first.CreateFrame(10, 1, frame);
    frame.FileName = "b.pdf";
    first.CreateFrame(11, 2, frame);
    first.SetAllViewPermission(5);
    first.Permissions.insert(6, 0);
    NodeInfo second(QStringLiteral("two"), 3, 1, ItemType(1));
    frame.FileName = "a.pdf";
    second.CreateFrame(12, 1, frame);
    second.SetAllViewPermission(2);
    QMap<int, NodeInfo *> nodes{{2, &first}, {3, &second}};
    DBManager::FillFilesPermissions(&files, &nodes, true);
    QCOMPARE(files["a.pdf"].PermittedUsers, QList<int>({2, 5}));
    QCOMPARE(files["b.pdf"].PermittedUsers, QList<int>({5}));
    DBManager::FillFilesPermissions(&files, &nodes, false);
    QVERIFY(files["a.pdf"].PermittedUsers.isEmpty());
}

NOLU_TEST_MAIN(TestProjectDbWriters)
#include "tst_projectdbwriters.moc"
