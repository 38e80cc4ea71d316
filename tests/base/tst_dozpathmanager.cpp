#include "dozpathmanager.h"
#include "userdatamanager.h"
#include "nolutestsupport.h"

#include <QCoreApplication>
#include <QDir>

class TestDozPathManager : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void staticPlaceholders_data();
    void staticPlaceholders();
    void managerPlaceholders_data();
    void managerPlaceholders();
    void storageProjectPath();
    void insertedFoldersAreNotDecodedAgain();
    void initializeRunsOnce();
    void storageBasePathIsDecodedWhenSet();
    void copiesCarryEveryField();
    void userName();
};

void TestDozPathManager::init()
{
    UserDataManagerI::Destroy();
}

void TestDozPathManager::cleanup()
{
    UserDataManagerI::Destroy();
}

static QString writable(QStandardPaths::StandardLocation location)
{
    return QStandardPaths::writableLocation(location);
}

static QString appConfigFolder()
{
    const QStringList all = QStandardPaths::standardLocations(QStandardPaths::AppConfigLocation);
    if (all.size() > 1)
        return all.at(1);
    return all.isEmpty() ? writable(QStandardPaths::DocumentsLocation) : all.first();
}

void TestDozPathManager::staticPlaceholders_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    const QString appDir = QCoreApplication::applicationDirPath();
    QTest::newRow("true root") << "@APP_TRUE_ROOT@/bin" << appDir + "/bin";
    QTest::newRow("app config") << "{AppConfigLocation}/x.ini" << appConfigFolder() + "/x.ini";
    QTest::newRow("generic config") << "{GenericConfigLocation}/g"
                                    << writable(QStandardPaths::GenericConfigLocation) + "/g";
    QTest::newRow("desktop") << "{DesktopLocation}/d" << writable(QStandardPaths::DesktopLocation) + "/d";
    QTest::newRow("documents") << "{DocumentsLocation}/d" << writable(QStandardPaths::DocumentsLocation) + "/d";
    QTest::newRow("app data is the local folder")
        << "{AppDataLocation}/sub" << writable(QStandardPaths::AppLocalDataLocation) + "/sub";
    QTest::newRow("app local data") << "{AppLocalDataLocation}/sub"
                                    << writable(QStandardPaths::AppLocalDataLocation) + "/sub";
    QTest::newRow("every occurrence") << "@APP_TRUE_ROOT@|@APP_TRUE_ROOT@" << appDir + "|" + appDir;
    QTest::newRow("no placeholder, no cleaning") << "C:\\a\\..\\b//c" << "C:\\a\\..\\b//c";
    QTest::newRow("unknown placeholder") << "@UNKNOWN@/{Nowhere}" << "@UNKNOWN@/{Nowhere}";
    QTest::newRow("lower case is not a placeholder") << "@app_true_root@" << "@app_true_root@";
    QTest::newRow("manager placeholders stay") << "@APP_ROOT@" << "@APP_ROOT@";
}

void TestDozPathManager::staticPlaceholders()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(DozPathManager::DecodePathS(path), expected);
}

void TestDozPathManager::managerPlaceholders_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    QTest::newRow("root") << "C:/Prog" << "@APP_ROOT@/maps" << "C:/Prog/maps";
    QTest::newRow("empty root") << "" << "@APP_ROOT@/maps" << "/maps";
    QTest::newRow("lower case root") << "C:/Prog" << "@app_root@/maps" << "@app_root@/maps";
    QTest::newRow("user data and base") << "R" << "@APP_USER_DATA_PATH@;@STORAGE_BASE_PATH@" << "/ud;/sb";
    QTest::newRow("static ones too") << "R" << "@APP_TRUE_ROOT@"
                                     << QCoreApplication::applicationDirPath();
}

void TestDozPathManager::managerPlaceholders()
{
    QFETCH(QString, root);
    QFETCH(QString, path);
    QFETCH(QString, expected);
    DozPathManager manager;
    manager.SetApplicationRootPath(root);
    manager.SetApplicationUserDataPath(QStringLiteral("/ud"));
    manager.SetStorageBasePath(QStringLiteral("/sb"));
    QCOMPARE(manager.DecodePath(path), expected);
}

void TestDozPathManager::storageProjectPath()
{
    NoluTest::TestFolder folder;
    UserDataManager().SetStorageBaseDirectory(folder.path());
    DozPathManager manager;
    QCOMPARE(manager.DecodePath(QStringLiteral("@STORAGE_PROJECT_PATH@/a.ini")), folder.path() + "/0/a.ini");
    manager.SetCurrentProjectId(Ruv::ObjectId("PRJ1"));
    QCOMPARE(manager.DecodePath(QStringLiteral("@STORAGE_PROJECT_PATH@")), folder.path() + "/PRJ1");
    UserDataManager().SetUseProjectSubDirectory(true);
    QCOMPARE(manager.DecodePath(QStringLiteral("@STORAGE_PROJECT_PATH@")), folder.path() + "/projects/PRJ1");
}

void TestDozPathManager::insertedFoldersAreNotDecodedAgain()
{
    DozPathManager manager;
    manager.SetApplicationRootPath(QStringLiteral("/r/@STORAGE_BASE_PATH@/{DesktopLocation}"));
    manager.SetStorageBasePath(QStringLiteral("/base"));
    manager.SetApplicationUserDataPath(QStringLiteral("@APP_ROOT@"));
    QCOMPARE(manager.DecodePath(QStringLiteral("@APP_ROOT@|@APP_USER_DATA_PATH@|@STORAGE_BASE_PATH@")),
             QStringLiteral("/r/@STORAGE_BASE_PATH@/{DesktopLocation}|@APP_ROOT@|/base"));
}

void TestDozPathManager::initializeRunsOnce()
{
    DozPathManager manager;
    manager.Initialize();
    QCOMPARE(manager.ApplicationRootPath(), QCoreApplication::applicationDirPath());
    manager.SetApplicationRootPath(QStringLiteral("/kept"));
    manager.Initialize();
    QCOMPARE(manager.ApplicationRootPath(), QStringLiteral("/kept"));

    DozPathManager preset;
    preset.SetApplicationRootPath(QStringLiteral("/preset"));
    preset.Initialize();
    QCOMPARE(preset.ApplicationRootPath(), QStringLiteral("/preset"));
}

void TestDozPathManager::storageBasePathIsDecodedWhenSet()
{
    DozPathManager manager;
    manager.SetApplicationRootPath(QStringLiteral("/first"));
    manager.SetStorageBasePath(QStringLiteral("@APP_ROOT@/data"));
    manager.SetApplicationRootPath(QStringLiteral("/second"));
    QCOMPARE(manager.StorageBasePath(), QStringLiteral("/first/data"));
    QCOMPARE(manager.DecodePath(QStringLiteral("@STORAGE_BASE_PATH@")), QStringLiteral("/first/data"));
}

void TestDozPathManager::copiesCarryEveryField()
{
    DozPathManager manager;
    manager.SetApplicationRootPath(QStringLiteral("/r"));
    manager.SetApplicationUserDataPath(QStringLiteral("/u"));
    manager.SetStorageBasePath(QStringLiteral("/s"));
    manager.SetCurrentProjectId(Ruv::ObjectId("P"));
    DozPathManager copy;
    copy = manager;
    const DozPathManager constructed(manager);
    for (const DozPathManager *m : {static_cast<const DozPathManager *>(&copy), &constructed}) {
        QCOMPARE(m->DecodePath(QStringLiteral("@APP_ROOT@@APP_USER_DATA_PATH@@STORAGE_BASE_PATH@")),
                 QStringLiteral("/r/u/s"));
        QCOMPARE(QByteArray(m->CurrentProjectId().c_str()), QByteArray("P"));
    }
}

void TestDozPathManager::userName()
{
    const QString name = Ruv::GetCurrentUserName();
    QVERIFY(!name.isEmpty());
    QCOMPARE(name, name.trimmed());
    qputenv("APPDATA", "C:\\Users\\x\\AppData");
    QCOMPARE(Ruv::GetAppDataPath(), QStringLiteral("C:/Users/x/AppData"));
    qunsetenv("APPDATA");
    QCOMPARE(Ruv::GetAppDataPath(), QString());
}

NOLU_TEST_MAIN(TestDozPathManager)
#include "tst_dozpathmanager.moc"
