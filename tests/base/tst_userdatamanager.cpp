#include "dozpathmanager.h"
#include "userdatamanager.h"
#include "nolutestsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>

class TestUserDataManager : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void singleton();
    void filesAndFoldersPerScope();
    void projectSubDirectorySwitch_data();
    void projectSubDirectorySwitch();
    void unavailableScopes();
    void openingSecondProjectSavesTheFirst();
    void closeSavesWithSignalFirst();
    void prepareCreatesFolders();
    void storageBaseFallsBackToHome();
    void storageBaseWithPlaceholder();
    void initializeUsesDocumentsFolder();
    void ownershipOfPathManager();

private:
    NoluTest::TestFolder *m_folder = nullptr;
};

void TestUserDataManager::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Ruv"));
    QCoreApplication::setApplicationName(QStringLiteral("Viewer"));
}

void TestUserDataManager::init()
{
    m_folder = new NoluTest::TestFolder();
    UserDataManager().SetStorageBaseDirectory(m_folder->path());
}

void TestUserDataManager::cleanup()
{
    UserDataManagerI::Destroy();
    delete m_folder;
    m_folder = nullptr;
}

void TestUserDataManager::singleton()
{
    UserDataManagerI *first = &UserDataManager();
    QCOMPARE(&UserDataManagerI::Instance(), first);
    UserDataManagerI::Destroy();
    QVERIFY(!UserDataManager().UserConfigFilesOpen());
    QCOMPARE(UserDataManager().GetStorageBaseDirectory(), QString());
}

void TestUserDataManager::filesAndFoldersPerScope()
{
    UserDataManagerI &m = UserDataManager();
    const QString base = m_folder->path();
    const Ruv::ObjectId project("ABC");
    QCOMPARE(m.MakeSettingsConfigFilename(), base + "/config/settings.ini");
    QCOMPARE(m.MakeSettingsConfigFilename(project), base + "/ABC/config/settings.ini");
    QCOMPARE(m.GetPathForUserSpecificFile("f.txt"), base + "/f.txt");
    QCOMPARE(m.GetPathForModuleSpecificFile("mod", "f.txt"), base + "/modules/mod/f.txt");
    QCOMPARE(m.GetPathForProjectSpecificFile(project, "f.txt"), base + "/ABC/f.txt");
    QCOMPARE(m.GetPathForProjectModuleSpecificFile(project, "mod", "f.txt"), base + "/ABC/modules/mod/f.txt");
    QCOMPARE(m.GetStorageDirectoryForModule("mod"), base + "/modules/mod");
    QCOMPARE(m.GetStorageDirectoryForProjectModule(project, "mod"), base + "/ABC/modules/mod");
    QCOMPARE(m.GetStorageDirectoryForProject(Ruv::ObjectId()), base + "/0");
    QVERIFY2(!QFileInfo::exists(base + "/modules"), "getters without prepare create no folder");

    m.OpenUserConfigFiles();
    QVERIFY(m.UserConfigFilesOpen());
    QCOMPARE(m.GetSettingsConfigFile(DataScopeId::User).fileName(), base + "/config/settings.ini");
    QCOMPARE(m.GetLayoutConfigFile(DataScopeId::User).fileName(), base + "/config/layout.ini");
    QCOMPARE(m.GetSettingsConfigFile(DataScopeId::User).format(), QSettings::IniFormat);
    QCOMPARE(QSettings::defaultFormat(), QSettings::IniFormat);

    m.OpenProjectConfigFiles(project);
    QVERIFY(m.HasOpenProject());
    QCOMPARE(QByteArray(m.CurrentProjectUid().c_str()), QByteArray("ABC"));
    QCOMPARE(m.GetSettingsConfigFileH(DataScopeId::Project)->fileName(), base + "/ABC/config/settings.ini");
    QCOMPARE(m.GetLayoutConfigFileH(DataScopeId::Project)->fileName(), base + "/ABC/config/layout.ini");

    m.GetSettingsConfigFile(DataScopeId::Project).setValue("k", 7);
    m.GetLayoutConfigFile(DataScopeId::User).setValue("w/Geometry", "g");
    m.SaveProjectConfigFiles();
    m.SaveUserConfigFiles();
    QCOMPARE(QSettings(base + "/ABC/config/settings.ini", QSettings::IniFormat).value("k").toInt(), 7);
    QCOMPARE(QSettings(base + "/config/layout.ini", QSettings::IniFormat).value("w/Geometry").toString(),
             QStringLiteral("g"));

    m.CloseProjectConfigFiles();
    QVERIFY(!m.HasOpenProject());
    QVERIFY(m.CurrentProjectUid().IsEmpty());
    QVERIFY(!m.GetSettingsConfigFileH(DataScopeId::Project));
    m.CloseUserConfigFiles();
    QVERIFY(!m.UserConfigFilesOpen());
}

void TestUserDataManager::projectSubDirectorySwitch_data()
{
    QTest::addColumn<bool>("subDirectory");
    QTest::addColumn<QByteArray>("id");
    QTest::addColumn<QString>("relative");
    QTest::newRow("flat") << false << QByteArray("ABC") << "/ABC";
    QTest::newRow("sub folder") << true << QByteArray("ABC") << "/projects/ABC";
    QTest::newRow("empty id") << false << QByteArray() << "/0";
    QTest::newRow("empty id in sub folder") << true << QByteArray() << "/projects/0";
}

void TestUserDataManager::projectSubDirectorySwitch()
{
    QFETCH(bool, subDirectory);
    QFETCH(QByteArray, id);
    QFETCH(QString, relative);
    UserDataManager().SetUseProjectSubDirectory(subDirectory);
    QCOMPARE(UserDataManager().GetStorageDirectoryForProject(Ruv::ObjectId(id.constData())),
             m_folder->path() + relative);
}

void TestUserDataManager::unavailableScopes()
{
    UserDataManagerI &m = UserDataManager();
    QVERIFY(!m.GetSettingsConfigFileH(DataScopeId::User));
    QVERIFY(!m.GetLayoutConfigFileH(DataScopeId::Project));
    QVERIFY(!m.GetSettingsConfigFileH(static_cast<DataScopeId>(7)));

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Requested data scope 1 not available"));
    QSettings &fallback = m.GetSettingsConfigFile(DataScopeId::Project);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Requested data scope 0 not available"));
    QSettings &userFallback = m.GetLayoutConfigFile(DataScopeId::User);
    QCOMPARE(&fallback, &userFallback);
    QVERIFY(!fallback.fileName().startsWith(m_folder->path()));
}

void TestUserDataManager::openingSecondProjectSavesTheFirst()
{
    UserDataManagerI &m = UserDataManager();
    m.OpenProjectConfigFiles(Ruv::ObjectId("FIRST"));
    m.GetLayoutConfigFile(DataScopeId::Project).setValue("layout", 1);
    QString savedFile;
    QObject listener;
    connect(&m, &UserDataManagerI::onSavingProjectConfigFiles, &listener, [&savedFile](QSettings &s) {
        savedFile = s.fileName();
        s.setValue("written-on-save", true);
    });
    m.OpenProjectConfigFiles(Ruv::ObjectId("SECOND"));
    QCOMPARE(savedFile, m_folder->path() + "/FIRST/config/settings.ini");
    QVERIFY(QSettings(m_folder->path() + "/FIRST/config/settings.ini", QSettings::IniFormat)
                .value("written-on-save").toBool());
    QCOMPARE(QSettings(m_folder->path() + "/FIRST/config/layout.ini", QSettings::IniFormat).value("layout").toInt(), 1);
    QCOMPARE(QByteArray(m.CurrentProjectUid().c_str()), QByteArray("SECOND"));
}

void TestUserDataManager::closeSavesWithSignalFirst()
{
    UserDataManagerI &m = UserDataManager();
    m.OpenUserConfigFiles();
    QSignalSpy userSpy(&m, &UserDataManagerI::onSavingUserConfigFiles);
    QSignalSpy projectSpy(&m, &UserDataManagerI::onSavingProjectConfigFiles);
    m.OpenProjectConfigFiles(Ruv::ObjectId("P"));
    QCOMPARE(projectSpy.count(), 0);
    QCOMPARE(userSpy.count(), 0);
    m.SaveUserConfigFiles();
    QCOMPARE(userSpy.count(), 1);
    m.CloseAll();
    QCOMPARE(projectSpy.count(), 1);
    QCOMPARE(userSpy.count(), 2);
    m.CloseAll();
    QCOMPARE(userSpy.count(), 2);
}

void TestUserDataManager::prepareCreatesFolders()
{
    UserDataManagerI &m = UserDataManager();
    const Ruv::ObjectId project("P");
    QVERIFY(m.PrepareStorageDirectoryForModule("mod"));
    QVERIFY(QFileInfo(m_folder->path() + "/modules/mod").isDir());
    m.SetUseProjectSubDirectory(true);
    QCOMPARE(m.GetStorageDirectoryForProjectModule(project, "m2", true), m_folder->path() + "/projects/P/modules/m2");
    QVERIFY(QFileInfo(m_folder->path() + "/projects/P/modules/m2").isDir());
    QVERIFY(m.PrepareStorageDirectoryForProject(Ruv::ObjectId("Q")));
    QVERIFY(QFileInfo(m_folder->path() + "/projects/Q").isDir());
}

void TestUserDataManager::storageBaseFallsBackToHome()
{
    const QString blocker = m_folder->write("blocker", "a file, not a folder");
    UserDataManager().SetStorageBaseDirectory(blocker + "/below");
    const QString home = QStandardPaths::writableLocation(QStandardPaths::HomeLocation) + "/Ruv/Viewer";
    QTest::ignoreMessage(QtDebugMsg, qPrintable("StorageBaseDirectory: " + home + " (valid)"));
    UserDataManager().Initialize();
    QCOMPARE(UserDataManager().GetStorageBaseDirectory(), home);
    QVERIFY(QFileInfo(home).isDir());
}

void TestUserDataManager::storageBaseWithPlaceholder()
{
    auto *paths = new DozPathManager();
    paths->SetApplicationRootPath(m_folder->path() + "/app");
    UserDataManager().SetPathManager(paths, true);
    UserDataManager().SetStorageBaseDirectory("@APP_ROOT@/../data");
    QCOMPARE(UserDataManager().GetStorageBaseDirectory(), m_folder->path() + "/data");
}

void TestUserDataManager::initializeUsesDocumentsFolder()
{
    UserDataManagerI::Destroy();
    const QString expected = QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                             + "/Ruv/Viewer");
    QCOMPARE(UserDataManagerI::GetDefaultAppUserDataPath(), expected);
    QCOMPARE(UserDataManagerI::GetDefaultAppUserDataPath("Org", "App"),
             QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/Org/App"));
    QTest::ignoreMessage(QtDebugMsg, qPrintable("StorageBaseDirectory: " + expected + " (valid)"));
    UserDataManager().Initialize();
    QCOMPARE(UserDataManager().GetStorageBaseDirectory(), expected);
    QVERIFY(QFileInfo(expected).isDir());
    QVERIFY(!UserDataManager().PathManager()->ApplicationRootPath().isEmpty());
}

void TestUserDataManager::ownershipOfPathManager()
{
    DozPathManager lent;
    lent.SetApplicationRootPath(m_folder->path());
    UserDataManager().SetPathManager(&lent, false);
    UserDataManager().SetStorageBaseDirectory("@APP_ROOT@/store");
    QCOMPARE(UserDataManager().GetStorageBaseDirectory(), m_folder->path() + "/store");
    // Destroying the manager must leave a lent path manager alone (a double delete would crash here).
    UserDataManagerI::Destroy();
    QCOMPARE(lent.ApplicationRootPath(), m_folder->path());
}

NOLU_TEST_MAIN(TestUserDataManager)
#include "tst_userdatamanager.moc"
