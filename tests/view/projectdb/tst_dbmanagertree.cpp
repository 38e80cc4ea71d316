#include "dbmanager.h"
#include "galleryinfo.h"
#include "linktemplate.h"
#include "nodeinfo.h"
#include "nolutestsupport.h"
#include "participantinfo.h"
#include "projectdbtestfile.h"
#include "searchoptions.h"

#include <QDataStream>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <memory>

namespace {

const int ProjectItem = 1001;
const QString Placeholder = QStringLiteral("noluspecialemptyfiletag_31");

NodeFrameInfo frameOf(const QString &file)
{
    NodeFrameInfo frame;
    frame.FileName = file;
    frame.ZoneHeight = frame.ZoneWidth = 50;
    frame.ZoneHeightType = frame.ZoneWidthType = 2;
    return frame;
}

// A small project tree: the title node, a folder and an entry of two frames, the first showing a
// file in a folder path, the second without a file.
struct TreeProject
{
    TreeProject()
    {
        auto *title = new NodeInfo(QStringLiteral("  Project"), 1, -1, itProjectTitle);
        title->CreateFrame(10, 1, frameOf(QString()));
        auto *folder = new NodeInfo(QStringLiteral("Folder"), 2, 1, itNode);
        folder->CreateFrame(20, 1, frameOf(QString()));
        folder->FontInfo.FontTemplate.clear();
        folder->FontInfo.FontColor = QStringLiteral("#123456");
        auto *entry = new NodeInfo(QStringLiteral("Entry"), 3, 2, itEntry);
        entry->PartType = 2;
        entry->CreateFrame(30, 1, frameOf(QStringLiteral("plan a.pdf")));
        entry->CreateFrame(31, 2, frameOf(QString()));
        entry->Permissions = {{3, 1 | 16}};
        entry->NewForUsers = {3, 9};
        entry->FontInfo.FontTemplate = QStringLiteral("Standard Entry");
        title->FontInfo.FontTemplate = QStringLiteral("Project Title");
        nodes = {{1, title}, {2, folder}, {3, entry}};
        // What the layout of each node needs, as the tree sets it before a save.
        for (NodeInfo *node : qAsConst(nodes))
            node->SetHeightWidthStates();

        auto *participant = new ParticipantInfo(QStringLiteral("Agency  "), 7, 1);
        participant->FontInfo.FontTemplate = QStringLiteral("Participant");
        participants = {{7, participant}};
        auto *gallery = new GalleryInfo(QStringLiteral("Photos"), 8, 1);
        gallery->FontInfo.FontTemplate = QStringLiteral("Pictures Gallery");
        galleries = {{8, gallery}};

        NodeFileInfo plan;
        plan.FilePath = QStringLiteral("/data/Sub/Plan A.PDF");
        plan.Keywords = {5, 7};
        plan.Compression = 40;
        files.insert(QStringLiteral("plan a.pdf"), plan);
        NodeFileInfo map;
        map.FilePath = QStringLiteral("/data/b.tif");
        map.Geo.Point1 = QStringLiteral("1;2");
        map.Geo.GeoDepends = QStringList{QStringLiteral("plan a.pdf")};
        files.insert(QStringLiteral("b.tif"), map);
        NodeFileInfo empty;
        empty.FilePath = Placeholder;
        placeholders.insert(Placeholder, empty);

        users = {{3, UsersInfo{3, QStringLiteral("anna"), QStringLiteral("pw")}}};
        keywords = {{5, KeywordInfo(QStringLiteral("five"), false)}, {7, KeywordInfo(QStringLiteral("seven"), true)}};
        for (const char *name : {"Project Title", "Standard Node", "Standard Entry", "Participant",
                                 "Pictures Gallery"}) {
            ItemFontInfo font;
            font.FontTemplate = QLatin1String(name);
            fonts.insert(font.FontTemplate, font);
        }

        total.nodes = &nodes;
        total.participants = &participants;
        total.galleries = &galleries;
        total.files = &files;
        total.placeholders = &placeholders;
        total.users = &users;
        total.keywords = &keywords;
        total.fontTemplates = &fonts;
        LinkTemplate link;
        link.Name = QStringLiteral("Plan link");
        link.QuickTemplate = 2;
        links = {link};
        total.linkTemplates = &links;
        total.password = QStringLiteral("secret");
    }
    ~TreeProject()
    {
        qDeleteAll(nodes);
        qDeleteAll(participants);
        qDeleteAll(galleries);
    }
    TreeProject(const TreeProject &) = delete;
    TreeProject &operator=(const TreeProject &) = delete;

    QMap<int, NodeInfo *> nodes;
    QMap<int, ParticipantInfo *> participants;
    QMap<int, GalleryInfo *> galleries;
    QMap<QString, NodeFileInfo> files;
    QMap<QString, NodeFileInfo> placeholders;
    QMap<int, UsersInfo> users;
    QMap<int, KeywordInfo> keywords;
    QMap<QString, ItemFontInfo> fonts;
    QList<LinkTemplate> links;
    TotalInfo total;
};

} // namespace

class TestDBManagerTree : public QObject
{
    Q_OBJECT
private slots:
    void cleanupTestCase();
    void treeRoundTrip();
    void storedColumnsLoad_data();
    void storedColumnsLoad();
    void damagedTreeStopsTheLoad_data();
    void damagedTreeStopsTheLoad();
    void saveWithoutFiles();
    void participantPageFiles();
    void storedRowsOfOlderVersions();
    void filesStoredApart();
    void madeProjectPaths_data();
    void madeProjectPaths();
    void damagedPagesBlob_data();
    void damagedPagesBlob();
    void fileTypes_data();
    void fileTypes();
    void localFontTemplates_data();
    void localFontTemplates();
    void treeWidgetGivesOrderAndExpansion();
    void framesWithoutFlagsStayLoadable();
    void keywordsKeepTheirOrder();

private:
    // Saves the project and opens it again in the manager; false with m_error on failure.
    bool saveAndOpen(TreeProject &project, QTreeWidgetItem *root, const QString &name, DBManager &manager);

    // A project saved from the tree above; empty on failure.
    QString savedProject(const QString &name);

    NoluTest::TestFolder m_folder;
    QString m_error;
};

void TestDBManagerTree::cleanupTestCase()
{
    shutdownFirebird();
}

QString TestDBManagerTree::savedProject(const QString &name)
{
    const QString path = m_folder.filePath(name);
    {
        ProjectDbTestFile file(path, 8192, true);
        if (!file.isValid())
            return QString();
    }
    TreeProject project;
    QTreeWidgetItem root(ProjectItem);
    DBManager manager(nullptr, nullptr, &m_error);
    return manager.SaveProject("Saving", project.total, &root, path, false, false) ? path : QString();
}

void TestDBManagerTree::treeRoundTrip()
{
    m_error.clear();
    const QString path = savedProject("tree.dbi");
    QVERIFY2(!path.isEmpty(), qPrintable(m_error));

    DBManager manager(nullptr, nullptr, &m_error);
    ProjectInfo info;
    QVERIFY2(manager.OpenProject(eumSilent, info, path, "Title", false, false, nullptr, false, nullptr),
             qPrintable(m_error));

    const QMap<int, NodeInfo *> &nodes = manager.NodeMap();
    QCOMPARE(nodes.keys(), QList<int>({1, 2, 3}));
    QCOMPARE(nodes[1]->ParentID, -1);
    QCOMPARE(nodes[1]->NodeType(), itProjectTitle);
    QCOMPARE(nodes[1]->Description, QString("  Project"));
    QCOMPARE(manager.ParentMap().values(-1), QList<ItemInfo *>{nodes[1]});
    QCOMPARE(manager.ParentMap().values(1).size(), 3); // folder, participant, gallery
    // The folder's own font came back as a custom font, the entry's from its template.
    QCOMPARE(nodes[2]->FontInfo.FontColor, QString("#123456"));
    QCOMPARE(nodes[3]->FontInfo.FontTemplate, QString("Standard Entry"));
    const NodeInfo *entry = nodes[3];
    QCOMPARE(entry->NodeType(), itEntry);
    QCOMPARE(entry->Frames.value(30).FileName, QString("plan a.pdf"));
    QCOMPARE(entry->Frames.value(31).FileName, QString());
    QCOMPARE(entry->FrameZone2, 31);
    QCOMPARE(entry->Permissions.value(3), 1 | 16);
    // User 9 is unknown, so it was dropped when the list was written.
    QCOMPARE(entry->NewForUsers, QList<int>{3});

    const QMap<QString, NodeFileInfo> &files = manager.FileMap();
    QCOMPARE(files.keys(), QStringList({"b.tif", "plan a.pdf"}));
    const NodeFileInfo plan = files.value("plan a.pdf");
    QCOMPARE(plan.FilePath, QString("/data/Sub/Plan A.PDF"));
    QCOMPARE(plan.Compression, 40);
    QCOMPARE(plan.Keywords, QList<int>({5, 7}));
    QCOMPARE(plan.Geo.GeoSource, QString("b.tif"));
    QCOMPARE(plan.PermittedUsers, QList<int>{3});
    QCOMPARE(files.value("b.tif").Geo.Point1, QString("1;2"));
    QCOMPARE(files.value("b.tif").Compression, -1);
    QVERIFY(manager.PlaceholderMap().contains(Placeholder));
    QCOMPARE(manager.KeywordMap().value(7).text, QString("seven"));
    QCOMPARE(manager.HighestUserId(), 3);
    QCOMPARE(manager.ProjectLinkTemplates().size(), 1);
    QCOMPARE(manager.ProjectLinkTemplates().first().Name, QString("Plan link"));
    QCOMPARE(manager.ProjectLinkTemplates().first().QuickTemplate, 2);

    // A second save numbers the files in key order again, and the frames follow by name.
    TotalInfo total;
    manager.FillTotalInfo(total);
    QMap<QString, NodeFileInfo> &fileMap = *total.files;
    NodeFileInfo first;
    first.FilePath = QStringLiteral("/data/a first.pdf");
    fileMap.insert(QStringLiteral("a first.pdf"), first);
    QTreeWidgetItem root(ProjectItem);
    QVERIFY2(manager.SaveProject("Saving", total, &root, path, false, false), qPrintable(m_error));
    ProjectDbTestFile file(path);
    const QStringList names{"%a first.pdf", "%b.tif", "%Plan A.PDF", Placeholder};
    for (int index = 0; index < names.size(); ++index)
        QCOMPARE(file.column(QString("select ID from NODE_FILE where trim(name) like '%1'").arg(names.at(index))),
                 QVariantList{index + 1});
    QCOMPARE(file.column("select file_ID from NODE_FRAME where ID = 30"), QVariantList{3});
    QCOMPARE(file.column("select file_ID from NODE_FRAME where ID = 31"), QVariantList{QVariant()});
    QCOMPARE(file.column("select ParentID from NODE where ID = 1"), QVariantList{QVariant()});
    QCOMPARE(file.column("select trim(HTM_FILE) from PARTICIPANT"), QVariantList{"PrjBet1.htm"});
    QCOMPARE(file.column("select count(*) from USERS_PERMS"), QVariantList{1});
}

void TestDBManagerTree::storedColumnsLoad_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<int>("openType");
    QTest::addColumn<int>("zoomType");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<bool>("hasFactor");
    QTest::addColumn<int>("compression");

    const QString frame = QStringLiteral("UPDATE NODE_FRAME SET horz_depend = NULL, vert_depend = NULL, "
                                         "ObjectZoomType = NULL, ZoomObject = NULL, %1 "
                                         "WHERE ID = 30");
    const QString file = QStringLiteral("UPDATE NODE_FILE SET zone_file_compression = %1 WHERE name LIKE '%Plan%'");
    QTest::newRow("nothing null") << QString("UPDATE NODE_FRAME SET zone_open_type = 4 WHERE ID = 30") << 4 << 3
                                  << 0.0 << true << 40;
    QTest::newRow("enlarged bookmark") << frame.arg("zone_open_type = 4, environment_factor = 1.25") << 4 << 3
                                       << -1.0 << false << 40;
    QTest::newRow("bookmark without factor") << frame.arg("zone_open_type = 4, environment_factor = NULL") << 4 << 3
                                             << 0.0 << false << 40;
    QTest::newRow("natural size bookmark") << frame.arg("zone_open_type = 5, environment_factor = 2.0") << 4 << 2
                                           << 2.0 << false << 40;
    QTest::newRow("compression over range") << file.arg(250) << 0 << 3 << 0.0 << true << 100;
    QTest::newRow("compression null") << file.arg("NULL") << 0 << 3 << 0.0 << true << -1;
}

void TestDBManagerTree::storedColumnsLoad()
{
    QFETCH(QString, statement);
    QFETCH(int, openType);
    QFETCH(int, zoomType);
    QFETCH(double, zoom);
    QFETCH(bool, hasFactor);
    QFETCH(int, compression);

    m_error.clear();
    const QString path = savedProject(QStringLiteral("columns_%1.dbi").arg(QTest::currentDataTag()).replace(' ', '_'));
    QVERIFY2(!path.isEmpty(), qPrintable(m_error));
    {
        ProjectDbTestFile file(path);
        QVERIFY2(file.execute({statement}), qPrintable(file.error()));
    }
    DBManager manager(nullptr, nullptr, &m_error);
    ProjectInfo info;
    QVERIFY2(manager.OpenProject(eumSilent, info, path, "Title", false, false, nullptr, false, nullptr),
             qPrintable(m_error));
    const NodeFrameInfo frame = manager.NodeMap().value(3)->Frames.value(30);
    QCOMPARE(frame.StartPosition, openType);
    QCOMPARE(frame.ObjectZoomType, zoomType);
    QCOMPARE(frame.ZoomObject, zoom);
    QCOMPARE(frame.HasPeripheralFactor, hasFactor);
    QCOMPARE(manager.FileMap().value("plan a.pdf").Compression, compression);
}

void TestDBManagerTree::damagedTreeStopsTheLoad_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("nodesLoaded");

    QTest::newRow("node type") << "UPDATE NODE SET node_type = 5 WHERE ID = 3"
                               << "Cannot load NODE table.\nInvalid table - invalid value for 'node_type'" << 2;
    QTest::newRow("layout") << "UPDATE NODE SET frame_zone_2 = NULL WHERE ID = 3"
                            << "Cannot load NODE table.\nInvalid frame info for 3 \"Entry\"." << 2;
    QTest::newRow("absent frame") << "UPDATE NODE SET frame_zone_1 = 77 WHERE ID = 2"
                                  << "Invalid \"NODE_FRAME\" table - absent record" << 1;
    QTest::newRow("unknown file") << "UPDATE NODE_FRAME SET file_ID = 999 WHERE ID = 30"
                                  << "Invalid \"NODE_FRAME\" table - invalid FILE_ID" << 0;
}

void TestDBManagerTree::damagedTreeStopsTheLoad()
{
    QFETCH(QString, statement);
    QFETCH(QString, message);
    QFETCH(int, nodesLoaded);

    m_error.clear();
    const QString path = savedProject(QStringLiteral("damaged_%1.dbi").arg(QTest::currentDataTag()).replace(' ', '_'));
    QVERIFY2(!path.isEmpty(), qPrintable(m_error));
    {
        ProjectDbTestFile file(path);
        QVERIFY2(file.execute({statement}), qPrintable(file.error()));
    }
    DBManager manager(nullptr, nullptr, &m_error);
    ProjectInfo info;
    QVERIFY(!manager.OpenProject(eumSilent, info, path, "Title", false, false, nullptr, false, nullptr));
    QCOMPARE(m_error, message);
    QCOMPARE(manager.NodeMap().size(), nodesLoaded);
}

void TestDBManagerTree::saveWithoutFiles()
{
    const QString path = m_folder.filePath("without.dbi");
    {
        ProjectDbTestFile file(path, 8192, true);
        QVERIFY(file.isValid());
    }
    TreeProject project;
    project.total.withoutFiles = true;
    project.galleries[8]->Gallery = QStringLiteral("/pictures");
    project.participants[7]->Logo = QStringLiteral("/logo.png");
    QTreeWidgetItem root(ProjectItem);
    m_error.clear();
    DBManager manager(nullptr, nullptr, &m_error);
    QVERIFY2(manager.SaveProject("Saving", project.total, &root, path, false, false), qPrintable(m_error));
    QCOMPARE(project.galleries[8]->Gallery, QString("/pictures"));
    QCOMPARE(project.participants[7]->Logo, QString("/logo.png"));
    ProjectDbTestFile file(path);
    QCOMPARE(file.rowCount("NODE_FILE"), 0);
    QCOMPARE(file.column("select count(*) from NODE_FRAME where file_ID is not null"), QVariantList{0});
    QCOMPARE(file.column("select trim(gallery_path) from GALLERY"), QVariantList{""});
    QCOMPARE(file.column("select trim(logo) from PARTICIPANT"), QVariantList{""});
}

void TestDBManagerTree::participantPageFiles()
{
    const QString path = m_folder.filePath("participants.dbi");
    {
        ProjectDbTestFile file(path, 8192, true);
        QVERIFY(file.isValid());
    }
    TreeProject project;
    for (int id : {12, 3})
        project.participants.insert(id, new ParticipantInfo(QStringLiteral("P%1").arg(id), id, 1));
    QTreeWidgetItem root(ProjectItem);
    m_error.clear();
    DBManager manager(nullptr, nullptr, &m_error);
    // Each save numbers the pages and the rights' rows from 1 again.
    for (int save = 0; save < 2; ++save)
        QVERIFY2(manager.SaveProject("Saving", project.total, &root, path, false, false), qPrintable(m_error));
    QCOMPARE(project.participants[7]->HtmFile, QString("PrjBet2.htm"));
    ProjectDbTestFile file(path);
    QCOMPARE(file.column("select trim(HTM_FILE) from PARTICIPANT order by ID"),
             QVariantList({"PrjBet1.htm", "PrjBet2.htm", "PrjBet3.htm"}));
    QCOMPARE(file.column("select ID from USERS_PERMS"), QVariantList{1});
}

void TestDBManagerTree::storedRowsOfOlderVersions()
{
    m_error.clear();
    const QString path = savedProject("older.dbi");
    QVERIFY2(!path.isEmpty(), qPrintable(m_error));
    {
        ProjectDbTestFile file(path);
        QVERIFY2(file.execute({"UPDATE FONT_TEMPLATES SET Icon_Color = NULL, Icon = 1, IsUnderline = NULL, "
                               "Font_Family = 'No Such Family' WHERE Template = 'Standard Entry'",
                               // A user the project does not know, and a right of nothing.
                               "INSERT INTO USERS_PERMS (ID, user_id, node_id, user_perms) VALUES (50, 42, 2, 17)",
                               "INSERT INTO USERS_PERMS (ID, user_id, node_id, user_perms) VALUES (51, 3, 1, 0)",
                               "UPDATE GALLERY SET file_filters = NULL, ParentID = NULL"}),
                 qPrintable(file.error()));
    }
    DBManager manager(nullptr, nullptr, &m_error);
    ProjectInfo info;
    QVERIFY2(manager.OpenProject(eumSilent, info, path, "Title", false, false, nullptr, false, nullptr),
             qPrintable(m_error));
    const ItemFontInfo font = manager.ProjectFontTemplates().value("Standard Entry");
    QCOMPARE(font.FontIcon, 4);
    QCOMPARE(font.FontIconColor, QString("#FF0000"));
    QCOMPARE(font.FontFamily, QString("Arial Narrow"));
    QVERIFY(!font.FontUnderline);
    QVERIFY(manager.NodeMap().value(2)->Permissions.isEmpty());
    QVERIFY(manager.NodeMap().value(1)->Permissions.isEmpty());
    const QList<ItemInfo *> topItems = manager.ParentMap().values(0);
    QCOMPARE(topItems.size(), 1);
    QCOMPARE(static_cast<GalleryInfo *>(topItems.first())->GalleryFilter, GalleryInfo::DefaultFilter);
}

void TestDBManagerTree::filesStoredApart()
{
    m_error.clear();
    const QString path = savedProject("apart.dbi");
    QVERIFY2(!path.isEmpty(), qPrintable(m_error));
    QMap<QString, NodeFileInfo> files;
    NodeFileInfo later;
    later.FilePath = QStringLiteral("/x/b.pdf");
    later.Keywords = {4};
    later.Geo.Area = QStringLiteral("area");
    files.insert("b.pdf", later);
    NodeFileInfo earlier;
    earlier.FilePath = QStringLiteral("/x/a.pdf");
    files.insert("a.pdf", earlier);

    DBManager manager(nullptr, nullptr, &m_error);
    manager.SaveNodeFiles(&files, path, false);
    QVERIFY2(m_error.isEmpty(), qPrintable(m_error));
    QCOMPARE(files.value("a.pdf").ID, 1);
    QCOMPARE(files.value("b.pdf").ID, 2);
    {
        ProjectDbTestFile file(path);
        QCOMPARE(file.rowCount("NODE_FILE"), 2);
        QCOMPARE(file.column("select File_ID from KEYWORD_ZUORD"), QVariantList{2});
        QCOMPARE(file.column("select ID from GEO_DATA"), QVariantList{2});
    }

    // The geo data alone: its rows are replaced, the files stay.
    files["a.pdf"].Geo.Point1 = QStringLiteral("p");
    manager.SaveGeoData(&files, path, false);
    QVERIFY2(m_error.isEmpty(), qPrintable(m_error));
    ProjectDbTestFile file(path);
    QCOMPARE(file.column("select ID from GEO_DATA order by ID"), QVariantList({1, 2}));
    QCOMPARE(file.rowCount("NODE_FILE"), 2);
}

void TestDBManagerTree::madeProjectPaths_data()
{
    QTest::addColumn<bool>("makeMode");
    QTest::addColumn<bool>("convert");
    QTest::addColumn<bool>("encrypt");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("encryptWritten");
    QTest::addColumn<QString>("galleryPath");

    QTest::newRow("relative to the root") << false << false << false << "/sub/Plan.pdf" << 0 << "sub/pics";
    QTest::newRow("converted and encrypted") << false << true << true << "Plan.pdf" << 0 << "sub/pics";
    QTest::newRow("encrypted") << false << false << true << "/sub/Plan.pdf" << 0 << "sub/pics";
    QTest::newRow("make mode keeps encryption") << true << true << true << "Plan.pdf" << 1 << "made";
}

void TestDBManagerTree::madeProjectPaths()
{
    QFETCH(bool, makeMode);
    QFETCH(bool, convert);
    QFETCH(bool, encrypt);
    QFETCH(QString, fileName);
    QFETCH(int, encryptWritten);
    QFETCH(QString, galleryPath);

    const QString path =
        m_folder.filePath(QStringLiteral("made_%1.dbi").arg(QTest::currentDataTag()).replace(' ', '_'));
    {
        ProjectDbTestFile file(path, 8192, true);
        QVERIFY(file.isValid());
    }
    QMap<QString, NodeFileInfo> files;
    NodeFileInfo plan;
    plan.ID = 1;
    plan.FilePath = QStringLiteral("C:\\root\\sub\\Plan.pdf");
    plan.Convert = convert;
    plan.Encrypt = encrypt;
    plan.Keywords = {3};
    files.insert("plan.pdf", plan);
    QMap<int, GalleryInfo *> galleries{{8, new GalleryInfo(QStringLiteral("Photos"), 8, 1)}};
    galleries[8]->Gallery = QStringLiteral("C:/root/sub/pics");
    const std::unique_ptr<GalleryInfo> owner(galleries[8]);
    const QMap<QString, QString> replaced{{"C:/root/sub/pics", "C:/made/made"}};
    TotalInfo total;
    total.galleries = &galleries;
    const QString root = QStringLiteral("C:/root/");
    {
        DefaultConnection connection(path);
        QVERIFY2(connection.isOpen(), qPrintable(connection.error()));
        m_error.clear();
        DBManager manager(nullptr, nullptr, &m_error);
        manager.SetMakeProjectMode(makeMode);
        QVERIFY2(manager.SaveNodeFiles(&files, &root), qPrintable(m_error));
        QVERIFY2(manager.SaveGallery(total, &replaced, &root), qPrintable(m_error));
    }
    ProjectDbTestFile file(path);
    QCOMPARE(file.column("select trim(name) from NODE_FILE"), QVariantList{fileName});
    QCOMPARE(file.column("select zone_encrypt from NODE_FILE"), QVariantList{encryptWritten});
    QCOMPARE(file.column("select trim(gallery_path) from GALLERY"), QVariantList{galleryPath});
    // The copied project keeps its own keyword rows.
    QCOMPARE(file.rowCount("KEYWORD_ZUORD"), 0);
}

void TestDBManagerTree::damagedPagesBlob_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("pages");

    const auto pack = [](quint32 count, const QList<qint32> &numbers, int cut) {
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream << count;
        for (qint32 number : numbers)
            stream << number;
        return bytes.left(bytes.size() - cut);
    };
    QTest::newRow("whole") << pack(2, {3, 1, 1, 4}, 0) << "1:4 3:1";
    QTest::newRow("cut inside the second pair") << pack(2, {3, 1, 1, 4}, 2) << "";
    QTest::newRow("count beyond the bytes") << pack(0x7fffffff, {3, 1}, 0) << "";
    QTest::newRow("no bytes") << QByteArray() << "";
}

void TestDBManagerTree::damagedPagesBlob()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, pages);

    m_error.clear();
    const QString path = savedProject(QStringLiteral("pages_%1.dbi").arg(QTest::currentDataTag()).replace(' ', '_'));
    QVERIFY2(!path.isEmpty(), qPrintable(m_error));
    {
        ProjectDbTestFile file(path);
        QSqlQuery insert(file.database());
        QVERIFY(insert.prepare("INSERT INTO SEARCH_OPTIONS (ID, iMapKey, strLabel, search_address, pages) "
                               "VALUES (0, 5, 'hit', 'Main Street_|__|_Town', ?)"));
        insert.addBindValue(bytes);
        QVERIFY2(insert.exec(), qPrintable(insert.lastError().text()));
    }
    DBManager manager(nullptr, nullptr, &m_error);
    ProjectInfo info;
    QVERIFY2(manager.OpenProject(eumSilent, info, path, "Title", false, false, nullptr, false, nullptr),
             qPrintable(m_error));
    const SearchResult result = info.searchOptions.results.value(5);
    QCOMPARE(result.text, QString("hit"));
    QCOMPARE(result.address.street, QString("Main Street"));
    QCOMPARE(result.address.zip, QString());
    QCOMPARE(result.address.city, QString("Town"));
    QStringList read;
    for (auto it = result.pageHits.cbegin(); it != result.pageHits.cend(); ++it)
        read << QString("%1:%2").arg(it.key()).arg(it.value());
    QCOMPARE(read.join(' '), pages);
}

void TestDBManagerTree::fileTypes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    QTest::newRow("page") << "Index.HTM" << 0;
    QTest::newRow("shell link to a document") << "shell:report.pdf" << 5;
    QTest::newRow("shell link") << "SHELL:open" << 7;
    QTest::newRow("ipc link") << "ipc:viewer" << 8;
    QTest::newRow("plot") << "a.hgl" << 2;
    QTest::newRow("picture") << "a.PNG" << 3;
    QTest::newRow("other") << "letter.doc" << 1;
}

void TestDBManagerTree::fileTypes()
{
    QFETCH(QString, name);
    QFETCH(int, type);
    QCOMPARE(DBManager::FileType(name), type);
}

void TestDBManagerTree::localFontTemplates_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("array");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("size");

    const QStringList builtIn{"Gray Entry",  "Gray Node",     "Participant",   "Pictures Gallery",
                              "Project Title", "Standard Entry", "Standard Node"};
    QTest::newRow("no version") << 0 << "ItemFontTemplatesV4" << builtIn << "Arial Narrow" << 10;
    QTest::newRow("older key") << 5 << "ItemFontTemplatesV4" << QStringList{"Old"} << "Arial Narrow" << 10;
    QTest::newRow("current key") << 5 << "ItemFontTemplatesV6" << QStringList{"Old"} << "MS Sans Serif" << 8;
}

void TestDBManagerTree::localFontTemplates()
{
    QFETCH(int, version);
    QFETCH(QString, array);
    QFETCH(QStringList, names);
    QFETCH(QString, family);
    QFETCH(int, size);

    const QString path = m_folder.filePath(QStringLiteral("fonts_%1.ini").arg(QTest::currentDataTag()).replace(' ', '_'));
    {
        QSettings settings(path, QSettings::IniFormat);
        if (version)
            settings.setValue("Version", version);
        settings.beginWriteArray(array);
        settings.setArrayIndex(0);
        settings.setValue("TemplateName", "Old");
        settings.setValue("FontFamily", "MS Sans Serif");
        settings.setValue("FontSize", 8);
        settings.setValue("IconType", 1);
        settings.setValue("Determine", true);
        settings.endArray();
    }
    QSettings settings(path, QSettings::IniFormat);
    {
        DBManager manager(nullptr, &settings, &m_error);
        QCOMPARE(manager.LocalFontTemplates().keys(), names);
        const ItemFontInfo font = manager.LocalFontTemplates().first();
        QCOMPARE(font.FontFamily, family);
        QCOMPARE(font.FontSize, size);
    }
    // The manager leaves its templates under the current key only.
    QVERIFY(!settings.childGroups().contains("ItemFontTemplatesV4"));
    QCOMPARE(settings.beginReadArray("ItemFontTemplatesV6"), names.size());
    settings.endArray();
}


bool TestDBManagerTree::saveAndOpen(TreeProject &project, QTreeWidgetItem *root, const QString &name,
                                    DBManager &manager)
{
    m_error.clear();
    const QString path = m_folder.filePath(name);
    {
        ProjectDbTestFile file(path, 8192, true);
        if (!file.isValid())
            return false;
    }
    {
        DBManager saver(nullptr, nullptr, &m_error);
        if (!saver.SaveProject("Saving", project.total, root, path, false, false))
            return false;
    }
    ProjectInfo info;
    return manager.OpenProject(eumSilent, info, path, "Title", false, false, nullptr, false, nullptr);
}

void TestDBManagerTree::treeWidgetGivesOrderAndExpansion()
{
    TreeProject project;
    auto *extra = new NodeInfo(QStringLiteral("Second folder"), 4, 1, itNode);
    extra->CreateFrame(40, 1, frameOf(QString()));
    extra->SetHeightWidthStates();
    project.nodes.insert(4, extra);
    for (NodeInfo *node : qAsConst(project.nodes)) {
        node->Order = 99;
        node->Expanded1 = true;
    }
    project.nodes[1]->Expanded1 = false;

    // The user's order: gallery, second folder, participant, folder with its entry; the project
    // item and the second folder open, the first folder closed.
    QTreeWidget tree;
    const auto item = [](QTreeWidgetItem *parent, int type, int id) {
        auto *child = new QTreeWidgetItem(parent, type);
        child->setData(0, Qt::UserRole, id);
        return child;
    };
    auto *root = new QTreeWidgetItem(&tree, ProjectItem);
    root->setData(0, Qt::UserRole, 1);
    item(root, itGallery, 8);
    QTreeWidgetItem *second = item(root, itNode, 4);
    item(second, itEntry, 3);
    item(root, itParticipant, 7);
    QTreeWidgetItem *folder = item(root, itNode, 2);
    // An item whose record is gone takes its place without harm.
    item(root, itTable, 55);
    root->setExpanded(true);
    second->setExpanded(true);
    folder->setExpanded(false);

    DBManager manager(nullptr, nullptr, &m_error);
    QVERIFY2(saveAndOpen(project, root, "order.dbi", manager), qPrintable(m_error));
    const QMap<int, NodeInfo *> &nodes = manager.NodeMap();
    QCOMPARE(nodes.value(4)->Order, 1);
    QCOMPARE(nodes.value(2)->Order, 3);
    QCOMPARE(nodes.value(3)->Order, 0);
    QVERIFY(nodes.value(1)->Expanded1);
    QVERIFY(nodes.value(4)->Expanded1);
    QVERIFY(!nodes.value(2)->Expanded1);
    QVERIFY(!nodes.value(3)->Expanded1);
    QMap<int, int> orders;
    for (const ItemInfo *child : manager.ParentMap().values(1))
        orders.insert(child->ID, child->Order);
    QCOMPARE(orders, (QMap<int, int>{{2, 3}, {4, 1}, {7, 2}, {8, 0}}));
}

void TestDBManagerTree::framesWithoutFlagsStayLoadable()
{
    TreeProject project;
    // Two frames stacked above each other, made without their flags: one with its sizes, one with
    // none at all.
    auto *split = new NodeInfo(QStringLiteral("Split"), 5, 1, itEntry);
    split->PartType = 2;
    split->CreateFrame(50, 1, frameOf(QStringLiteral("plan a.pdf")));
    NodeFrameInfo bare;
    bare.FrameNumber = 2;
    split->CreateFrame(51, 2, bare);
    QVERIFY(!split->Frames.value(50).HasHeight && !split->Frames.value(51).HasHeight);
    project.nodes.insert(5, split);
    QTreeWidgetItem root(ProjectItem);

    DBManager manager(nullptr, nullptr, &m_error);
    QVERIFY2(saveAndOpen(project, &root, "frames.dbi", manager), qPrintable(m_error));
    const NodeInfo *loaded = manager.NodeMap().value(5);
    QVERIFY(loaded);
    QCOMPARE(loaded->Frames.value(50).ZoneHeight, 50);
    QCOMPARE(loaded->Frames.value(50).ZoneHeightType, 2);
    QVERIFY(loaded->Frames.value(50).HasHeight);
    QCOMPARE(loaded->Frames.value(51).ZoneHeightType, 0);
}

void TestDBManagerTree::keywordsKeepTheirOrder()
{
    TreeProject project;
    project.files[QStringLiteral("plan a.pdf")].Keywords = {7, 5};
    QTreeWidgetItem root(ProjectItem);
    DBManager first(nullptr, nullptr, &m_error);
    QVERIFY2(saveAndOpen(project, &root, "keywords.dbi", first), qPrintable(m_error));
    QCOMPARE(first.FileMap().value("plan a.pdf").Keywords, QList<int>({7, 5}));

    TotalInfo total;
    first.FillTotalInfo(total);
    const QString again = m_folder.filePath("keywords again.dbi");
    {
        ProjectDbTestFile file(again, 8192, true);
        QVERIFY(file.isValid());
    }
    QVERIFY2(first.SaveProject("Saving", total, &root, again, false, false), qPrintable(m_error));
    DBManager second(nullptr, nullptr, &m_error);
    ProjectInfo info;
    QVERIFY2(second.OpenProject(eumSilent, info, again, "Title", false, false, nullptr, false, nullptr),
             qPrintable(m_error));
    QCOMPARE(second.FileMap().value("plan a.pdf").Keywords, QList<int>({7, 5}));
}

NOLU_TEST_MAIN(TestDBManagerTree)
#include "tst_dbmanagertree.moc"
