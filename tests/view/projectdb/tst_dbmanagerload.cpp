#include "dbmanager.h"
#include "geokitsetup.h"
#include "ktdbconn.h"
#include "modaldialoganswerer.h"
#include "nolutestsupport.h"
#include "projectdbconstants.h"
#include "projectdbtestfile.h"
#include "searchoptions.h"
#include "timelogger.h"

#include <QApplication>
#include <QBuffer>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QPushButton>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <QScopeGuard>

#include <memory>

#include <sys/mount.h>

namespace {

const QByteArray CurrentUpdates = "v79.1::UPDATE PROJECT_DATA SET project_version = 79, project_version_minor = 1 "
                                  "WHERE ID = 1\n";

bool writeCurrentUpdates()
{
    QFile file(QCoreApplication::applicationDirPath() + QStringLiteral("/updates.cfg"));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(CurrentUpdates) == CurrentUpdates.size();
}

ProjectInfo sampleProject()
{
    ProjectInfo info;
    info.projectId = QStringLiteral("P-17");
    info.emblem = QStringLiteral("logo.png");
    info.projectNumber = QStringLiteral("4711");
    info.rootDir = QStringLiteral("/data//projects///a");
    info.ntv2 = QStringLiteral("grid.gsb");
    info.zoning = QStringLiteral("Zone A");
    info.searchOptions.text = QStringLiteral("Stra\u00dfe");
    info.searchOptions.lastText = QStringLiteral("Weg");
    info.searchOptions.districtsByIdText = QStringLiteral("12;13");
    info.searchOptions.kind = 2;
    info.searchOptions.districtInProject = false;
    info.makeInfo.destination = QStringLiteral("/out/make");
    info.makeInfo.o1 = true;
    info.makeInfo.editFlags.f6 = true;
    info.publishInfo.destination = QStringLiteral("/out/publish");
    info.activeItem1 = 7;
    info.districtsOn = true;
    info.districtsStatusOn = true;
    info.treeOptions.hasMaxZoom = true;
    info.treeOptions.maxZoom = 4.5;
    info.projectUid = Ruv::ObjectId(Ruv::ObjectIdNew);
    return info;
}

bool isReadOnly(const QString &path)
{
    ProjectDbTestFile file(path);
    return file.column(QStringLiteral("SELECT MON$READ_ONLY FROM MON$DATABASE")).value(0).toInt() == 1;
}

void setReadOnly(const QString &path, bool readOnly)
{
    DBAD address(KT_DB_FIREBIRD, std::string(), QFile::encodeName(path).toStdString(), PROJECT_DB_USER,
                 ProjectDbAdminPassword().toStdString());
    KTSetDBReadOnly(address, readOnly ? 1 : 0);
}

} // namespace

class TestDBManagerLoad : public QObject
{
    Q_OBJECT
private slots:
    void cleanupTestCase();
    void intLists_data();
    void intLists();
    void searchOptionsParts_data();
    void searchOptionsParts();
    void projectDataIsReadBeforeTheNodeCheck();
    void protectedProject_data();
    void protectedProject();
    void unusableProjectData_data();
    void unusableProjectData();
    void blankProjectUidGivesNewIdentifiers();
    void keyValuesAreMergedAndChecked();
    void missingMakeRecord();
    void currentReadOnlyProjectIsLeftAlone();
    void outdatedProjectOnACopy();
    void outdatedProjectInPlace();
    void failedUpdateInPlaceLeavesTheFile();
    void rebuildOnAFullDiskLeavesTheFile();
    void unreadableFile();
    void errorWithoutTargetOpensABox_data();
    void errorWithoutTargetOpensABox();
    void milestonesInLoadOrder();
    void newMarkers();
    void geoSystemHeader_data();
    void geoSystemHeader();
    void pinSideFiles();
    void fileTime();

private:
    // A current project file whose tables hold the sample's PROJECT_DATA and MAKE_PROJECT rows.
    QString makeProject(const QString &name, const QStringList &statements = QStringList());
    static QDateTime pastTime() { return QDateTime(QDate(2020, 5, 4), QTime(3, 2, 1, 250), Qt::UTC); }

    NoluTest::TestFolder m_folder;
    QString m_error;
    int m_count = 0;
};

QString TestDBManagerLoad::makeProject(const QString &name, const QStringList &statements)
{
    const QString path = m_folder.filePath(name);
    {
        ProjectDbTestFile file(path, 8192, true);
        if (!file.isValid())
            return QString();
    }
    {
        DefaultConnection connection(path);
        DBManager manager(nullptr, nullptr, &m_error);
        TotalInfo total;
        total.info = sampleProject();
        QString error;
        if (!connection.isOpen() || !manager.FillProjectTable(total, error))
            return QString();
    }
    if (!statements.isEmpty()) {
        ProjectDbTestFile file(path);
        if (!file.execute(statements))
            return QString();
    }
    return path;
}

void TestDBManagerLoad::cleanupTestCase()
{
    shutdownFirebird();
}

void TestDBManagerLoad::intLists_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<QString>("written");
    QTest::newRow("empty part reads as 0") << QString("3,,5") << QList<int>{9, 3, 0, 5} << QString("9,3,0,5");
    QTest::newRow("empty text appends nothing") << QString() << QList<int>{9} << QString("9");
    QTest::newRow("invalid part reads as 0") << QString("x,-2") << QList<int>{9, 0, -2} << QString("9,0,-2");
}

void TestDBManagerLoad::intLists()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, numbers);
    QFETCH(QString, written);
    QList<int> list{9};
    DBManager::ToIntList(text, list);
    QCOMPARE(list, numbers);
    QString result;
    DBManager::ToStrData(list, result);
    QCOMPARE(result, written);
}

void TestDBManagerLoad::searchOptionsParts_data()
{
    QTest::addColumn<int>("parts");
    QTest::addColumn<QString>("marker");
    QTest::addColumn<bool>("read");
    QTest::addColumn<bool>("tailRead");
    QTest::newRow("all 23 parts") << 23 << QString("SEARCH_OPTS_V6") << true << true;
    QTest::newRow("21 parts: the last two stay") << 21 << QString("SEARCH_OPTS_V6") << true << false;
    QTest::newRow("20 parts: nothing is read") << 20 << QString("SEARCH_OPTS_V6") << false << false;
    QTest::newRow("another marker: nothing is read") << 23 << QString("SEARCH_OPTS_V5") << false << false;
}

void TestDBManagerLoad::searchOptionsParts()
{
    QFETCH(int, parts);
    QFETCH(QString, marker);
    QFETCH(bool, read);
    QFETCH(bool, tailRead);
    SearchOptions written = sampleProject().searchOptions;
    written.address.Load(QStringLiteral("Hauptstr."), QStringLiteral("12345"), QStringLiteral("Ort"));
    written.districtSettings.community = QStringLiteral("Gemeinde");
    written.districtSettings.districtNumber = 5;
    written.districtSettings.corridor = 3;
    written.districtSettings.sector = QStringLiteral("17/2");
    written.coordinateY = 5500000.5;
    written.textInProject = false;
    written.conditionsExpanded = false;
    QString packed;
    QVERIFY(DBManager::PackSearchOptions(written, 512, packed));
    QStringList list = packed.split("_|_");
    QCOMPARE(list.size(), 23);
    list[0] = marker;
    packed = list.mid(0, parts).join("_|_");

    SearchOptions options;
    DBManager::LoadSearchOptions(QStringLiteral("  ") + packed + QStringLiteral("   "), options);
    const SearchOptions untouched;
    QCOMPARE(options.text, read ? written.text : untouched.text);
    QCOMPARE(options.lastText, read ? written.lastText : untouched.lastText);
    QCOMPARE(options.kind, read ? 2 : 0);
    QCOMPARE(options.textInProject, !read);
    QCOMPARE(options.conditionsExpanded, !read);
    QCOMPARE(options.address.Label("|"), read ? QString("Hauptstr.|12345|Ort") : untouched.address.Label("|"));
    QCOMPARE(options.districtSettings.sector, read ? QString("17/2") : QString());
    QCOMPARE(options.districtSettings.corridor, read ? 3 : 0);
    QCOMPARE(options.coordinateY, read ? 5500000.5 : 0.0);
    // The sixth flag is written for others to read; the project keeps its own.
    QCOMPARE(options.searchForward, untouched.searchForward);
    QCOMPARE(options.districtInProject, !tailRead);
    QCOMPARE(options.districtsByIdText, tailRead ? QString("12;13") : QString());
}

void TestDBManagerLoad::projectDataIsReadBeforeTheNodeCheck()
{
    const QString path = makeProject("data.dbi", {"INSERT INTO PROJECT_DATA_KV (\"KEY\", \"DATA\") VALUES ('k', 'v')"});
    QVERIFY(!path.isEmpty());
    m_error.clear();
    DBManager manager(nullptr, nullptr, &m_error);
    ProjectInfo info;
    QVERIFY(!manager.OpenProject(eumSilent, info, path, "Title", true, false, nullptr, false, nullptr));
    QCOMPARE(m_error, QString("Invalid \"NODE\" table - absent record"));
    QVERIFY(!manager.IsActive());

    const ProjectInfo sample = sampleProject();
    ProjectDbTestFile file(path);
    QCOMPARE(QString(info.projectUid.c_str()), file.column("SELECT TRIM(project_uid) FROM PROJECT_DATA").value(0).toString());
    QCOMPARE(info.projectId, sample.projectId);
    QCOMPARE(info.emblem, sample.emblem);
    QCOMPARE(info.projectNumber, sample.projectNumber);
    QCOMPARE(info.rootDir, QString("/data/projects/a"));
    QCOMPARE(info.ntv2, sample.ntv2);
    QCOMPARE(info.zoning, sample.zoning);
    QCOMPARE(info.activeItem1, 7);
    QCOMPARE(info.searchOptions.text, sample.searchOptions.text);
    QCOMPARE(info.searchOptions.districtsByIdText, QString("12;13"));
    QCOMPARE(info.treeOptions.hasMaxZoom, true);
    QCOMPARE(info.treeOptions.maxZoom, 4.5);
    QVERIFY(info.districtsOn);
    QVERIFY(!info.districtsStatusOn);
    QCOMPARE(info.makeInfo.destination, QString("/out/make"));
    QVERIFY(info.makeInfo.o1);
    QVERIFY(info.makeInfo.editFlags.f6);
    QCOMPARE(info.publishInfo.destination, QString("/out/publish"));
    QCOMPARE(info.keyValues.value("k").toString(), QString("v"));
    QCOMPARE(info.version, 79);
    QCOMPARE(info.versionMinor, 1);
}

void TestDBManagerLoad::protectedProject_data()
{
    QTest::addColumn<bool>("checkPassword");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QString>("message");
    // Past the password, the load goes on to the node row, which has no kind.
    const QString nodeMessage("Cannot load NODE table.\nInvalid table - invalid value for 'node_type'");
    QTest::newRow("right password") << true << QString("secret") << true << nodeMessage;
    QTest::newRow("cancelled: no message of its own") << true << QString() << true << QString();
    QTest::newRow("not asked when the caller does not check") << false << QString() << false << nodeMessage;
}

void TestDBManagerLoad::protectedProject()
{
    QFETCH(bool, checkPassword);
    QFETCH(QString, answer);
    QFETCH(bool, asked);
    QFETCH(QString, message);
    const QString path = makeProject(QStringLiteral("protected%1.dbi").arg(++m_count),
                                     {"INSERT INTO NODE (ID, description) VALUES (1, '  Mein Projekt ')"});
    QVERIFY(!path.isEmpty());
    {
        // The project's password as the full save stores it.
        DefaultConnection connection(path);
        DBManager writer(nullptr, nullptr, &m_error);
        TotalInfo total;
        total.info = sampleProject();
        total.password = QStringLiteral("secret");
        QString error;
        QVERIFY2(writer.FillProjectTable(total, error), qPrintable(error));
    }
    // The progress window is modal too; only the password dialog is answered.
    QString label;
    bool answered = false;
    QTimer poll;
    connect(&poll, &QTimer::timeout, [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        QLabel *prompt = dialog ? dialog->findChild<QLabel *>(QStringLiteral("labelPassword")) : nullptr;
        if (!prompt || answered)
            return;
        answered = true;
        label = prompt->text();
        if (answer.isEmpty()) {
            static_cast<QDialog *>(dialog)->reject();
            return;
        }
        dialog->findChild<QLineEdit *>(QStringLiteral("lineEditPassword"))->setText(answer);
        dialog->findChild<QPushButton *>(QStringLiteral("pushButtonOk"))->click();
    });
    poll.start(20);
    m_error.clear();
    DBManager manager(nullptr, nullptr, &m_error);
    ProjectInfo info;
    QVERIFY(!manager.OpenProject(eumSilent, info, path, "Title", checkPassword, false, nullptr, false, nullptr));
    QCOMPARE(answered, asked);
    QCOMPARE(m_error, message);
    if (asked)
        QVERIFY2(label.contains("  Mein Projekt") && !label.contains("Mein Projekt "), qPrintable(label));
}

void TestDBManagerLoad::unusableProjectData_data()
{
    QTest::addColumn<QStringList>("statements");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty password, even without a password check")
        << QStringList{"UPDATE PROJECT_DATA SET pass = ''"}
        << QString("Cannot load PROJECT_DATA table - empty \"PASS\" record.");
    QTest::newRow("no record 1") << QStringList{"UPDATE PROJECT_DATA SET ID = 2"}
                                 << QString("Cannot load PROJECT_DATA table.\n\nFirebird info:\n\n");
    QTest::newRow("no make-project record 1") << QStringList{"DELETE FROM MAKE_PROJECT WHERE ID = 1"}
                                               << QString("Cannot load MAKE_PROJECT table.\n\nFirebird info:\n\n");
}

void TestDBManagerLoad::unusableProjectData()
{
    QFETCH(QStringList, statements);
    QFETCH(QString, message);
    // Without record 1 the stored version reads as 0, so the file is brought up to date first.
    QVERIFY(writeCurrentUpdates());
    const QString path = makeProject(QStringLiteral("unusable%1.dbi").arg(++m_count), statements);
    QVERIFY(!path.isEmpty());
    m_error.clear();
    DBManager manager(nullptr, nullptr, &m_error);
    ProjectInfo info;
    QVERIFY(!manager.OpenProject(eumSilent, info, path, "Title", false, false, nullptr, false, nullptr));
    QCOMPARE(m_error, message);
}

void TestDBManagerLoad::blankProjectUidGivesNewIdentifiers()
{
    const QString path = makeProject("uid.dbi", {"UPDATE PROJECT_DATA SET project_uid = '   '"});
    QVERIFY(!path.isEmpty());
    DBManager manager(nullptr, nullptr, &m_error);
    ProjectInfo first;
    ProjectInfo second;
    manager.OpenProject(eumSilent, first, path, "Title", false, false, nullptr, false, nullptr);
    manager.OpenProject(eumSilent, second, path, "Title", false, false, nullptr, false, nullptr);
    QVERIFY(!first.projectUid.IsEmpty());
    QVERIFY(QString(first.projectUid.c_str()) != QString(second.projectUid.c_str()));
}

void TestDBManagerLoad::keyValuesAreMergedAndChecked()
{
    const QString path = makeProject("kv.dbi", {"INSERT INTO PROJECT_DATA_KV (\"KEY\", \"DATA\") VALUES ('old', 'x')"});
    QVERIFY(!path.isEmpty());
    DefaultConnection connection(path);
    QVERIFY(connection.isOpen());
    m_error.clear();
    DBManager manager(nullptr, nullptr, &m_error);
    QVERIFY(manager.SaveProjectDataKV({{"old", "y"}, {NOLU_DBK_PROJECT_CREATOR, "anna"}}));
    QVERIFY(manager.SaveProjectDataKV({{"third", 3}}));
    QMap<QString, QVariant> values{{"kept", "from before"}};
    QVERIFY(manager.LoadProjectDataKV(values));
    QCOMPARE(values.keys(), QStringList({"ProjectCreator", "kept", "old", "third"}));
    QCOMPARE(values.value("old").toString(), QString("y"));
    QCOMPARE(values.value("third").toString(), QString("3"));

    QVERIFY(!manager.SaveProjectDataKV({{QString(65, QChar('k')), "v"}}));
    QVERIFY2(m_error.startsWith("Cannot fill PROJECT_DATA_KV table.") && m_error.contains("KEY"), qPrintable(m_error));
    m_error.clear();
    QVERIFY(!manager.SaveProjectDataKV({{"long", QString(4097, QChar('d'))}}));
    QVERIFY2(m_error.contains("DATA"), qPrintable(m_error));
}

void TestDBManagerLoad::missingMakeRecord()
{
    // A failing first read is tried once more; a missing publish record is no error.
    const QString path = makeProject("make.dbi", {"DELETE FROM MAKE_PROJECT WHERE ID = 2"});
    QVERIFY(!path.isEmpty());
    DefaultConnection connection(path);
    m_error.clear();
    DBManager manager(nullptr, nullptr, &m_error);
    MakeProjectInfo make;
    MakeProjectInfo publish;
    publish.destination = QStringLiteral("unchanged");
    QVERIFY(manager.LoadMadeProject(make, &publish));
    QCOMPARE(make.destination, QString("/out/make"));
    QCOMPARE(publish.destination, QString("unchanged"));
    QVERIFY(m_error.isEmpty());
}

void TestDBManagerLoad::currentReadOnlyProjectIsLeftAlone()
{
    const QString path = makeProject("readonly.dbi");
    QVERIFY(!path.isEmpty());
    setReadOnly(path, true);
    QVERIFY(isReadOnly(path));
    DBManager::SetProjectFileTime(path, pastTime(), false);

    DBManager manager(nullptr, nullptr, &m_error);
    ProjectInfo info;
    QVERIFY(!manager.OpenProject(eumSilent, info, path, "Title", false, true, nullptr, false, nullptr));
    QCOMPARE(m_error, QString("Invalid \"NODE\" table - absent record"));
    QCOMPARE(info.projectId, QString("P-17"));
    QCOMPARE(QFileInfo(path).lastModified().toUTC(), pastTime());
    QVERIFY(isReadOnly(path));
}

void TestDBManagerLoad::outdatedProjectOnACopy()
{
    QVERIFY(writeCurrentUpdates());
    const QString path = makeProject("outdated.dbi", {"UPDATE PROJECT_DATA SET project_version = 78, "
                                                      "project_version_minor = 0, project_number = 'OLD'"});
    QVERIFY(!path.isEmpty());
    setReadOnly(path, true);
    DBManager::SetProjectFileTime(path, pastTime(), false);
    const QStringList tempBefore = QDir(QDir::tempPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    DBManager manager(nullptr, nullptr, &m_error);
    ProjectInfo info;
    QVERIFY(!manager.OpenProject(eumSilent, info, path, "Title", false, true, nullptr, false, nullptr));
    QCOMPARE(m_error, QString("Invalid \"NODE\" table - absent record"));
    // The copy was updated and loaded.
    QCOMPARE(info.projectNumber, QString("OLD"));
    QCOMPARE(info.version, 79);
    QCOMPARE(info.versionMinor, 1);

    QCOMPARE(QDir(QDir::tempPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), tempBefore);
    QCOMPARE(QFileInfo(path).lastModified().toUTC(), pastTime());
    QVERIFY(isReadOnly(path));
    ProjectDbTestFile file(path);
    QCOMPARE(file.column("SELECT project_version || '.' || project_version_minor FROM PROJECT_DATA"),
             QVariantList{"78.0"});
}

void TestDBManagerLoad::outdatedProjectInPlace()
{
    QVERIFY(writeCurrentUpdates());
    const QString path =
        makeProject("inplace.dbi", {"UPDATE PROJECT_DATA SET project_version = 78, project_version_minor = 0"});
    QVERIFY(!path.isEmpty());
    setReadOnly(path, true);
    DBManager::SetProjectFileTime(path, pastTime(), false);

    DBManager manager(nullptr, nullptr, &m_error);
    ProjectInfo info;
    QVERIFY(!manager.OpenProject(eumSilent, info, path, "Title", false, true, nullptr, true, nullptr));
    QCOMPARE(m_error, QString("Invalid \"NODE\" table - absent record"));
    QVERIFY(QFileInfo(path).lastModified().toUTC() != pastTime());
    QVERIFY(isReadOnly(path));
    ProjectDbTestFile file(path);
    QCOMPARE(file.column("SELECT project_version || '.' || project_version_minor FROM PROJECT_DATA"),
             QVariantList{"79.1"});
}

void TestDBManagerLoad::failedUpdateInPlaceLeavesTheFile()
{
    const QByteArray failing = "v79.1::ALTER TABLE NO_SUCH_TABLE ADD X INTEGER\n";
    {
        QFile file(QCoreApplication::applicationDirPath() + QStringLiteral("/updates.cfg"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(failing) == failing.size());
    }
    const QString path =
        makeProject("failing update.dbi", {"UPDATE PROJECT_DATA SET project_version = 78, project_version_minor = 0"});
    QVERIFY(!path.isEmpty());
    setReadOnly(path, true);
    DBManager::SetProjectFileTime(path, pastTime(), false);
    const FileState before = fileState(path);
    QVERIFY(before.readOnly);

    DBManager manager(nullptr, nullptr, &m_error);
    ProjectInfo info;
    const bool opened = manager.OpenProject(eumSilent, info, path, "Title", false, true, nullptr, true, nullptr);
    QVERIFY(writeCurrentUpdates());
    QVERIFY(!opened);
    QVERIFY2(m_error.contains("NO_SUCH_TABLE"), qPrintable(m_error));
    const QString difference = stateDifference(before, fileState(path));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestDBManagerLoad::rebuildOnAFullDiskLeavesTheFile()
{
    // A file system too small for the rebuilt file, mounted where the test may.
    const QString mountPoint = m_folder.filePath("small disk");
    QVERIFY(QDir().mkpath(mountPoint));
    const QString source = m_folder.filePath("small pages.dbi");
    {
        ProjectDbTestFile file(source, 4096, true);
        QVERIFY2(file.isValid(), qPrintable(file.error()));
        QVERIFY(file.execute({"INSERT INTO PROJECT_DATA (ID, project_version, project_version_minor) VALUES (1, 79, 1)",
                              "INSERT INTO NODE (ID, description) VALUES (1, 'Projekt')"}));
    }
    const qint64 size = QFileInfo(source).size();
    // Room for the file, its working copy and the backup, not for the rebuilt file.
    const QByteArray options = "size=" + QByteArray::number((3 * size + 256 * 1024) / 1024) + "k";
    if (::mount("tmpfs", QFile::encodeName(mountPoint).constData(), "tmpfs", 0, options.constData()) != 0)
        QSKIP("No small file system can be mounted here.");
    const auto unmount = qScopeGuard([&] { ::umount2(QFile::encodeName(mountPoint).constData(), MNT_DETACH); });
    const QString path = mountPoint + QStringLiteral("/Treedata.dbi");
    QVERIFY(QFile::copy(source, path));
    DBManager::SetProjectFileTime(path, pastTime(), false);
    const FileState before = fileState(path);

    DBManager manager(nullptr, nullptr, &m_error);
    ProjectInfo info;
    QVERIFY(!manager.OpenProject(eumSilent, info, path, "Title", false, true, nullptr, true, nullptr));
    QVERIFY2(m_error.contains("No space left on device"), qPrintable(m_error));
    const QString difference = stateDifference(before, fileState(path));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    ProjectDbTestFile file(path);
    QCOMPARE(file.pageSize(), 4096);
}

void TestDBManagerLoad::unreadableFile()
{
    const QString path = m_folder.write("garbage.dbi", QByteArray(20000, 'g'));
    m_error.clear();
    DBManager manager(nullptr, nullptr, &m_error);
    QVERIFY(!manager.IsValidDatabase(path));
    QVERIFY(m_error.isEmpty());
    ProjectInfo info;
    QVERIFY(!manager.OpenProject(eumSilent, info, path, "Title", false, false, nullptr, false, nullptr));
    QVERIFY2(m_error.startsWith("Cannot open created database.\n\nFirebird info:\n"), qPrintable(m_error));
    QVERIFY(!manager.IsActive());

    const QString valid = makeProject("valid.dbi");
    DBManager::SetProjectFileTime(valid, pastTime(), false);
    QVERIFY(manager.IsValidDatabase(valid));
    QCOMPARE(QFileInfo(valid).lastModified().toUTC(), pastTime());
}

void TestDBManagerLoad::errorWithoutTargetOpensABox_data()
{
    QTest::addColumn<bool>("retranslate");
    QTest::addColumn<QString>("title");
    QTest::newRow("own title") << false << QString("Custom");
    QTest::newRow("retranslated default") << true << QString("FireBird error");
}

void TestDBManagerLoad::errorWithoutTargetOpensABox()
{
    QFETCH(bool, retranslate);
    QFETCH(QString, title);
    const QString path = m_folder.write("nodb.dbi", QByteArray(100, 'x'));
    DBManager manager(nullptr, nullptr, nullptr);
    manager.SetErrorTitle("Custom");
    if (retranslate)
        manager.Retranslate();
    std::unique_ptr<NoluTest::ModalDialogAnswerer> answerer(
        NoluTest::ModalDialogAnswerer::pressButton(QMessageBox::Ok));
    ProjectInfo info;
    QVERIFY(!manager.OpenProject(eumSilent, info, path, "Title", false, false, nullptr, false, nullptr));
    QVERIFY(answerer->answered());
    QCOMPARE(answerer->dialogTitle(), title);
    QVERIFY(answerer->dialogText().startsWith("Cannot open created database."));
}

void TestDBManagerLoad::milestonesInLoadOrder()
{
    const QString path = makeProject("milestones.dbi");
    QVERIFY(!path.isEmpty());
    NoluTest::TestFolder logFolder;
    TimeLogger logger;
    logger.SetOutputDirPath(logFolder.path());
    logger.SetOutputToFile(true);
    QVERIFY(logger.Initialize());
    DBManager manager(nullptr, nullptr, &m_error);
    manager.SetLogger(&logger);
    ProjectInfo info;
    manager.OpenProject(eumSilent, info, path, "Title", false, false, nullptr, false, nullptr);
    manager.SetLogger(nullptr);

    QDir folder(logFolder.path());
    const QStringList logs = folder.entryList(QDir::Files);
    QCOMPARE(logs.size(), 1);
    QFile log(folder.filePath(logs.first()));
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    const QStringList expected{"DBOpenDone",     "DBCheckVersion", "DBCheckTables", "DBProjectPass", "DBProjectData",
                               "DBCategories",   "DBFilesData",    "DBMadeStart",   "DBMadeDone",    "DBFontsData",
                               "DBUsersPerms",   "DBProgTables",   "DBDistricts",   "DBShapes",      "DBNodesData"};
    int position = 0;
    for (const QString &label : expected) {
        const int found = text.indexOf(label, position);
        QVERIFY2(found >= 0, qPrintable(label + " missing or out of order in:\n" + text));
        position = found + label.size();
    }
}

void TestDBManagerLoad::newMarkers()
{
    const QString path = makeProject("new.dbi", {"INSERT INTO NODE (ID, new) VALUES (1, 1)",
                                                 "INSERT INTO NODE (ID, new) VALUES (2, 0)",
                                                 "INSERT INTO PARTICIPANT (ID, new) VALUES (5, 2)"});
    QVERIFY(!path.isEmpty());
    DBManager::SetProjectFileTime(path, pastTime(), false);
    m_error.clear();
    DBManager manager(nullptr, nullptr, &m_error);
    QMap<int, bool> nodes{{9, true}};
    QMap<int, bool> participants;
    QVERIFY(manager.ReadNewValues(path, nodes, participants));
    QCOMPARE(nodes, (QMap<int, bool>{{1, true}, {2, false}, {9, true}}));
    QCOMPARE(participants, (QMap<int, bool>{{5, true}}));
    QCOMPARE(QFileInfo(path).lastModified().toUTC(), pastTime());

    {
        ProjectDbTestFile file(path);
        QVERIFY(file.execute({"DROP TABLE NODE"}));
    }
    nodes.clear();
    participants.clear();
    QVERIFY(!manager.ReadNewValues(path, nodes, participants));
    QVERIFY2(m_error.startsWith("Cannot load NODE table."), qPrintable(m_error));
    QVERIFY(!manager.IsActive());

    nodes = {{3, true}};
    participants.clear();
    QVERIFY(!manager.ReadNewValues(m_folder.filePath("missing.dbi"), nodes, participants));
    QCOMPARE(nodes, (QMap<int, bool>{{3, true}}));
    QVERIFY(participants.isEmpty());
}

void TestDBManagerLoad::geoSystemHeader_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<bool>("added");
    const QByteArray complete = "# description\n"
                                "NOLU_GEO_ID: 3 # id\n"
                                "Coordinate_System_ID: 12 #\n"
                                "Geodetic_Reference_System_ID:  7 # ref\n"
                                "Meridian_strip: 32 #\n";
    QTest::newRow("complete, keys in either case") << complete << true;
    QTest::newRow("an empty line after all values ends the header")
        << complete + "\nNolu_Geo_ID: 1 #\n" << true;
    QTest::newRow("a value without comment mark counts as missing")
        << QByteArray(complete).replace("Meridian_strip: 32 #", "Meridian_strip: 32") << false;
    QTest::newRow("geo id out of range") << QByteArray(complete).replace("ID: 3 #", "ID: 5 #") << false;
    QTest::newRow("value that is no number") << QByteArray(complete).replace("12 #", "x12 #") << false;
}

void TestDBManagerLoad::geoSystemHeader()
{
    QFETCH(QByteArray, header);
    QFETCH(bool, added);
    PredefinedGeoSystems().clear();
    QBuffer buffer(&header);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    DBManager::ReadGeoSystemHeader(buffer);
    QCOMPARE(PredefinedGeoSystems().size(), added ? 1 : 0);
    if (added) {
        const PredefinedGeoSystem system = PredefinedGeoSystems().value(3);
        QCOMPARE(int(system.coordinateSystem), 12);
        QCOMPARE(int(system.referenceSystem), 7);
        QCOMPARE(int(system.strip), 32);
    }
}

void TestDBManagerLoad::pinSideFiles()
{
    NoluTest::TestFolder folder;
    QString argumentFile;
    QString pinFile;
    DBManager::FindPinSideFiles(folder.path(), "4711", argumentFile, pinFile);
    QVERIFY(argumentFile.isEmpty());
    QVERIFY(pinFile.isEmpty());

    folder.write("4711_arg.dbe", "a");
    folder.write("4711_pin_a.dbe", "p");
    folder.write("4711_pin_b.dbe", "p");
    folder.write("4712_pin_c.dbe", "p");
    QDir(folder.path()).mkdir("4711_pin_dir.dbe");
    DBManager::FindPinSideFiles(folder.path(), "4711", argumentFile, pinFile);
    QCOMPARE(argumentFile, folder.filePath("4711_arg.dbe"));
    QVERIFY2(pinFile == folder.filePath("4711_pin_a.dbe") || pinFile == folder.filePath("4711_pin_b.dbe"),
             qPrintable(pinFile));
}

void TestDBManagerLoad::fileTime()
{
    const QString path = m_folder.write("time.txt", "content");
    DBManager::SetProjectFileTime(path, pastTime(), false);
    QCOMPARE(QFileInfo(path).lastModified().toUTC(), pastTime());
    QCOMPARE(QFile(path).size(), qint64(7));
    DBManager::SetProjectFileTime(path, QDateTime::currentDateTimeUtc(), true);
    QCOMPARE(QFileInfo(path).lastModified().toUTC(), pastTime());
    const QString missing = m_folder.filePath("none.txt");
    DBManager::SetProjectFileTime(missing, pastTime(), false);
    QVERIFY(!QFile::exists(missing));
}

NOLU_TEST_MAIN(TestDBManagerLoad)
#include "tst_dbmanagerload.moc"
