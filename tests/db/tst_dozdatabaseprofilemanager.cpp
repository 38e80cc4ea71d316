#include "dbtestfixture.h"
#include "dozdatabasedrivermanager.h"
#include "dozdatabaseprofilemanager.h"
#include "dozfirebird25driver.h"
#include "dozmssqldriver.h"
#include "dozsetupconnectiondrivervisitor.h"
#include "odbcdrivers.h"
#include "recordingsqldriver.h"

#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTranslator>

namespace {

const QUuid kServerUid(QStringLiteral("{11111111-2222-3333-4444-555555555555}"));

std::unique_ptr<DozDatabaseServerProfile> serverProfile()
{
    auto server = std::make_unique<DozDatabaseServerProfile>(kServerUid, "Main server");
    server->adminUserName = "admin";
    server->adminUserPassword = "adm;pw";
    server->masterUserName = "master";
    server->masterUserPassword = "m4ster";
    server->dataUserName = "user";
    server->dataUserPassword = "us{er}=pw";
    server->backupCompression = false;
    server->backupRetention = 12;
    return server;
}

std::unique_ptr<DozDatabaseConnectionProfile> firebirdServerProfile()
{
    auto profile = std::make_unique<DozDatabaseConnectionProfile>();
    profile->uid = QUuid::createUuid();
    profile->name = "Firebird server";
    profile->serverProfileUid = kServerUid;
    DozFirebird25Driver::SetDefaultsS(profile->parameters);
    profile->parameters.hostName = "db.local";
    profile->parameters.port = 3050;
    profile->parameters.databaseName = "/data/records.fdb";
    profile->parameters.password = "profile-secret";
    profile->parameters.serverDatabaseName = "records";
    profile->parameters.profileUid = profile->uid;
    return profile;
}

std::unique_ptr<DozDatabaseConnectionProfile> sqlServerProfile(const QString &connectionString)
{
    auto profile = std::make_unique<DozDatabaseConnectionProfile>();
    profile->uid = QUuid::createUuid();
    profile->name = "SQL Server";
    profile->serverProfileUid = kServerUid;
    DozMsSqlDriver::SetDefaultsS(profile->parameters);
    profile->parameters.databaseName = connectionString;
    return profile;
}

} // namespace

class TestDozDatabaseProfileManager : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void fileRoundTrip();
    void filesWithoutSomeKeys();
    void credentialsPerSecurityContext_data();
    void credentialsPerSecurityContext();
    void fileDatabasesKeepTheirCredentials();
    void odbcConnectionStrings_data();
    void odbcConnectionStrings();
    void lookupsAndReplacement();
    void newProfileAndContexts();
    void connectionsFromProfiles();
    void odbcDefaultDriver_data();
    void odbcDefaultDriver();
    void odbcDriverFollowsTheProfilesOrigin();
    void missingOdbcDriverIsNamed();

private:
    // This machine's list of ODBC drivers, as unixODBC reads it.
    void setInstalledOdbcDrivers(const QByteArray &odbcinst);
    NoluTest::TestFolder m_odbcFolder;
};

void TestDozDatabaseProfileManager::setInstalledOdbcDrivers(const QByteArray &odbcinst)
{
    m_odbcFolder.write("odbcinst.ini", odbcinst);
}

void TestDozDatabaseProfileManager::initTestCase()
{
    qputenv("ODBCSYSINI", m_odbcFolder.path().toLocal8Bit());
    setInstalledOdbcDrivers("[ODBC]\nTrace=No\n\n[FreeTDS]\nDriver=libtdsodbc.so\n");
}

void TestDozDatabaseProfileManager::fileRoundTrip()
{
    NoluTest::TestFolder folder;
    const QString path = folder.filePath("config/profiles.ini");
    DozDatabaseProfileManager writer;
    writer.SetProfilesFilePath(path);
    QVERIFY(!writer.HasValidFile());
    auto profile = firebirdServerProfile();
    profile->isActive = false;
    profile->parameters.canChangeDatabase = true;
    profile->parameters.serverCreateDatabase = true;
    profile->parameters.isFileDatabase = true;
    const DozDatabaseConnectionProfile original = *profile;
    writer.AddConnectionProfile(std::move(profile));
    writer.AddServerProfile(serverProfile());
    QVERIFY(writer.SaveToFile());
    QVERIFY(writer.HasValidFile());

    // Owner-only, and no credential in clear text.
    QCOMPARE(QFile::permissions(path) & 0x0077, QFileDevice::Permissions());
    QCOMPARE(QFile::permissions(path) & (QFileDevice::ReadOwner | QFileDevice::WriteOwner),
             QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray stored = folder.read("config/profiles.ini");
    for (const char *secret : {"profile-secret", "adm;pw", "m4ster", "us{er}=pw", "master"})
        QVERIFY2(!stored.contains(secret), secret);
    QCOMPARE(QDir(folder.filePath("config")).entryList(QDir::Files), QStringList{"profiles.ini"});

    DozDatabaseProfileManager reader;
    reader.SetProfilesFilePath(path);
    QVERIFY(reader.LoadFromFile());
    QCOMPARE(reader.ConnectionProfiles().size(), 1);
    const DozDatabaseConnectionProfile &read = *reader.ConnectionProfileByUid(original.uid);
    QCOMPARE(read.name, original.name);
    QCOMPARE(read.isActive, false);
    QCOMPARE(read.serverProfileUid, kServerUid);
    QCOMPARE(read.parameters.driverId, original.parameters.driverId);
    QCOMPARE(read.parameters.qtDriverName, original.parameters.qtDriverName);
    QCOMPARE(read.parameters.hostName, original.parameters.hostName);
    QCOMPARE(read.parameters.port, 3050);
    QCOMPARE(read.parameters.databaseName, original.parameters.databaseName);
    QCOMPARE(read.parameters.userName, QString("SYSDBA"));
    QCOMPARE(read.parameters.password, QString("profile-secret"));
    QCOMPARE(read.parameters.serverDatabaseName, QString("records"));
    QVERIFY(read.parameters.canChangeDatabase);
    QVERIFY(read.parameters.serverCreateDatabase);
    QVERIFY(read.parameters.serverUseDatabase);
    QVERIFY(!read.parameters.isFileDatabase);
    QCOMPARE(read.parameters.profileUid, original.uid);
    const DozDatabaseServerProfile &server = *reader.ServerProfileByUid(kServerUid);
    QCOMPARE(server.name, QString("Main server"));
    QCOMPARE(server.adminUserPassword, QString("adm;pw"));
    QCOMPARE(server.masterUserName, QString("master"));
    QCOMPARE(server.dataUserPassword, QString("us{er}=pw"));
    QVERIFY(!server.backupCompression);
    QVERIFY(server.backupCopyOnly);
    QCOMPARE(server.backupRetention, 12);

    // Saving again replaces the file and keeps other groups in it.
    {
        QSettings extra(path, QSettings::IniFormat);
        extra.setValue("Other/Key", 7);
    }
    QVERIFY(reader.SaveToFile());
    QCOMPARE(QSettings(path, QSettings::IniFormat).value("Other/Key").toInt(), 7);
    QCOMPARE(QFile::permissions(path) & 0x0077, QFileDevice::Permissions());

    // The scrambling key is a setting: with another key the stored credentials do not come back.
    DozDatabaseProfileManager::SetScramblingKey(0x0123456789ABCDEFull);
    QCOMPARE(DozDatabaseProfileManager::ScramblingKey(), 0x0123456789ABCDEFull);
    DozDatabaseProfileManager otherKey;
    otherKey.SetProfilesFilePath(path);
    otherKey.LoadFromFile();
    QVERIFY(otherKey.ServerProfileByUid(kServerUid));
    QVERIFY(otherKey.ServerProfileByUid(kServerUid)->adminUserPassword != QString("adm;pw"));
    QSettings().remove("Database/ProfileScramblingKey");
    QVERIFY(DozDatabaseProfileManager::ScramblingKey() != 0x0123456789ABCDEFull);
}

void TestDozDatabaseProfileManager::filesWithoutSomeKeys()
{
    NoluTest::TestFolder folder;
    const QString path = folder.write("p.ini", "[ServerProfiles]\nsize=1\n1\\ProfileUid=" + kServerUid.toString(QUuid::WithoutBraces).toLatin1()
                                                   + "\n1\\AdminUserName=plain\n"
                                                     "[DatabaseProfiles]\nsize=1\n1\\ProfileName=old\n1\\ServerDatabaseName=db\n"
                                                     "1\\DatabasePassword=clear\n");
    DozDatabaseProfileManager manager;
    manager.SetProfilesFilePath(path);
    manager.AddConnectionProfile(firebirdServerProfile());
    QVERIFY(manager.LoadFromFile());
    QCOMPARE(manager.ConnectionProfiles().size(), 1);
    const DozDatabaseConnectionProfile &profile = *manager.ConnectionProfiles().first();
    QCOMPARE(profile.name, QString("old"));
    QVERIFY(profile.parameters.canChangeDatabase);
    QCOMPARE(int(profile.parameters.driverId), 0);
    QCOMPARE(profile.parameters.password, QString("clear"));
    QVERIFY(!profile.parameters.serverUseDatabase);
    const DozDatabaseServerProfile &server = *manager.ServerProfileByUid(kServerUid);
    QCOMPARE(server.adminUserName, QString("plain"));
    QCOMPARE(server.backupRetention, 0);
    QCOMPARE(DozDatabaseServerProfile().backupRetention, 30);

    // A file without server profiles loads its connections and reports the missing servers.
    const QString noServers = folder.write("n.ini", "[DatabaseProfiles]\nsize=1\n1\\ProfileName=x\n");
    manager.SetProfilesFilePath(noServers);
    QVERIFY(!manager.LoadFromFile());
    QCOMPARE(manager.ConnectionProfiles().size(), 1);
    QVERIFY(manager.ServerProfileByUid(kServerUid));
    manager.SetProfilesFilePath(folder.filePath("missing.ini"));
    QVERIFY(!manager.LoadFromFile());
    QVERIFY(manager.ConnectionProfiles().isEmpty());
}

void TestDozDatabaseProfileManager::credentialsPerSecurityContext_data()
{
    QTest::addColumn<int>("context");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::newRow("admin") << 1 << "admin" << "adm;pw";
    QTest::newRow("master") << 2 << "master" << "m4ster";
    QTest::newRow("user") << 3 << "user" << "us{er}=pw";
    QTest::newRow("unknown context keeps the profile's own") << 7 << "SYSDBA" << "profile-secret";
}

void TestDozDatabaseProfileManager::credentialsPerSecurityContext()
{
    QFETCH(int, context);
    QFETCH(QString, user);
    QFETCH(QString, password);
    DozDatabaseProfileManager manager;
    manager.AddServerProfile(serverProfile());
    manager.SetCurrentSecurityContextId(static_cast<DozSecurityContextId>(context));
    DozDatabaseConnectionParameters parameters;
    QVERIFY(manager.SetupParametersWithCredentialsFromProfile(*firebirdServerProfile(), parameters));
    QCOMPARE(parameters.userName, user);
    QCOMPARE(parameters.password, password);
    QCOMPARE(parameters.hostName, QString("db.local"));
}

void TestDozDatabaseProfileManager::fileDatabasesKeepTheirCredentials()
{
    DozDatabaseProfileManager manager;
    manager.AddServerProfile(serverProfile());
    manager.SetCurrentSecurityContextId(DozSecurityContextAdmin);
    auto profile = firebirdServerProfile();
    profile->parameters.isFileDatabase = true;
    DozDatabaseConnectionParameters parameters;
    QVERIFY(manager.SetupParametersWithCredentialsFromProfile(*profile, parameters));
    QCOMPARE(parameters.userName, QString("SYSDBA"));
    QCOMPARE(parameters.password, QString("profile-secret"));

    // No driver for the profile: nothing applied, the record untouched.
    profile->parameters.driverId = DozDatabaseDriverId(0);
    DozDatabaseConnectionParameters untouched;
    untouched.databaseName = "kept";
    QVERIFY(!manager.SetupParametersWithCredentialsFromProfile(*profile, untouched));
    QCOMPARE(untouched.databaseName, QString("kept"));
    QCOMPARE(int(manager.MakeConnectionFromProfile(*profile)->ConnectionParameters().driverId), -1);
}

void TestDozDatabaseProfileManager::odbcConnectionStrings_data()
{
    QTest::addColumn<QString>("connectionString");
    QTest::addColumn<QString>("expected");
    const QString driver = "Driver={ODBC Driver 17 for SQL Server}";
    QTest::newRow("credentials added, quoted where needed")
        << driver + ";Server=s;Database=d" << driver + ";Server=s;Database=d;UID=user;PWD={us{er}}=pw}";
    QTest::newRow("trailing separator") << "Server=s;" << "Server=s;UID=user;PWD={us{er}}=pw};Driver={FreeTDS}";
    QTest::newRow("own user in lower case wins") << "Server=s;uid=sa" << "Server=s;uid=sa;PWD={us{er}}=pw};Driver={FreeTDS}";
    QTest::newRow("own password with a separator")
        << "Server=s;Pwd={a;b}};c};UID=me" << "Server=s;Pwd={a;b}};c};UID=me;Driver={FreeTDS}";
    QTest::newRow("empty parts dropped") << ";;Server=s;;" << "Server=s;UID=user;PWD={us{er}}=pw};Driver={FreeTDS}";
    QTest::newRow("own driver in lower case kept") << "driver=Other;Server=s;UID=u;PWD=p" << "driver=Other;Server=s;UID=u;PWD=p";
}

void TestDozDatabaseProfileManager::odbcConnectionStrings()
{
    QFETCH(QString, connectionString);
    QFETCH(QString, expected);
    DozDatabaseProfileManager manager;
    manager.AddServerProfile(serverProfile());
    DozDatabaseConnectionParameters parameters;
    QVERIFY(manager.SetupParametersWithCredentialsFromProfile(*sqlServerProfile(connectionString), parameters));
    QCOMPARE(parameters.databaseName, expected);
    QCOMPARE(Odbc::AddMissingKey("A=1", "PWD", "x;y"), QString("A=1;PWD={x;y}"));
}

void TestDozDatabaseProfileManager::lookupsAndReplacement()
{
    DozDatabaseProfileManager manager;
    QSignalSpy changed(&manager, &DozDatabaseProfileManager::onProfilesChanged);
    auto first = firebirdServerProfile();
    first->name = "Records";
    const QUuid uid = first->uid;
    manager.AddConnectionProfile(std::move(first));
    manager.AddConnectionProfile(nullptr);
    QVERIFY(manager.ConnectionProfileByName("Records"));
    QVERIFY(!manager.ConnectionProfileByName("records"));
    QVERIFY(!manager.ConnectionProfileByUid(QUuid::createUuid()));
    QCOMPARE(changed.count(), 0);

    auto *replacement = new DozDatabaseConnectionProfile(*manager.ConnectionProfileByUid(uid));
    replacement->name = "Renamed";
    auto *added = firebirdServerProfile().release();
    manager.SetConnectionProfiles({replacement, added});
    QCOMPARE(changed.count(), 1);
    QCOMPARE(manager.ConnectionProfiles().size(), 2);
    QCOMPARE(manager.ConnectionProfileByUid(uid)->name, QString("Renamed"));
    // Giving back the very object that is stored keeps it.
    manager.SetConnectionProfiles({replacement});
    QCOMPARE(manager.ConnectionProfileByUid(uid), replacement);
    manager.SetConnectionProfiles({});
    QCOMPARE(changed.count(), 3);
    QCOMPARE(manager.ConnectionProfiles().size(), 2);
    // Lists follow uid order.
    const QList<DozDatabaseConnectionProfile *> list = manager.ConnectionProfiles();
    QVERIFY(list.at(0)->uid < list.at(1)->uid);

    manager.SetServerProfiles({serverProfile().release()});
    QCOMPARE(changed.count(), 4);
    manager.ClearServerProfiles();
    manager.ClearConnectionProfiles();
    QVERIFY(manager.ServerProfiles().isEmpty() && manager.ConnectionProfiles().isEmpty());
}

void TestDozDatabaseProfileManager::newProfileAndContexts()
{
    std::unique_ptr<DozDatabaseConnectionProfile> profile = DozDatabaseProfileManager::MakeNewConnectionProfile();
    QVERIFY(profile);
    QVERIFY(!profile->uid.isNull());
    QCOMPARE(profile->parameters.profileUid, profile->uid);
    QCOMPARE(profile->name, QString("Firebird 2.5-Profile"));
    QCOMPARE(int(profile->parameters.driverId), 100);
    QCOMPARE(profile->parameters.userName, QString("SYSDBA"));
    QCOMPARE(SecurityContextTextById(DozSecurityContextMaster), QString("Master"));
    QCOMPARE(SecurityContextTextById(DozSecurityContextId(0)), QString());
    QCOMPARE(SecurityContextTextById(DozSecurityContextId(4)), QString());
    QTranslator translator;
    QVERIFY(translator.load(":/nolu_db/nolu_db_de.qm"));
    QCoreApplication::installTranslator(&translator);
    QCOMPARE(SecurityContextTextById(DozSecurityContextUser), QString("Anwender"));
    QCOMPARE(DozDatabaseProfileManager::MakeNewConnectionProfile()->name, QString("Firebird 2.5-Profil"));
    QCoreApplication::removeTranslator(&translator);
    DozDatabaseProfileManager manager;
    QVERIFY(manager.Initialize());
    QCOMPARE(manager.CurrentSecurityContextId(), DozSecurityContextUser);
}

void TestDozDatabaseProfileManager::connectionsFromProfiles()
{
    RecordingSqlDriver::Register();
    RecordingSqlDriver::script().clear();
    DozDatabaseProfileManager manager;
    manager.AddServerProfile(serverProfile());
    auto profile = sqlServerProfile("Server=s;Database=d");
    profile->parameters.qtDriverName = RecordingSqlDriver::Name;
    profile->parameters.serverDatabaseName = "Main";
    const QUuid uid = profile->uid;
    manager.AddConnectionProfile(std::move(profile));
    QSharedPointer<DozDatabaseConnection> connection = manager.MakeConnectionFromProfile(uid);
    QVERIFY(connection && !connection->IsDatabaseOpen());
    QVERIFY(connection->ConnectionParameters().databaseName.endsWith(";UID=user;PWD={us{er}}=pw};Driver={FreeTDS}"));
    QVERIFY(!manager.MakeConnectionFromProfile(QUuid::createUuid()));

    QString error;
    QVERIFY(manager.TestConnection(*manager.ConnectionProfileByUid(uid), error));
    // The test opens without switching databases.
    QVERIFY(RecordingSqlDriver::script().statements.isEmpty());
    RecordingSqlDriver::script().failures << qMakePair(QString("<open>"), QString("login failed"));
    QVERIFY(!manager.TestConnection(*manager.ConnectionProfileByUid(uid), error));
    QVERIFY(error.contains("login failed"));
}

void TestDozDatabaseProfileManager::odbcDefaultDriver_data()
{
    QTest::addColumn<QByteArray>("odbcinst");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("expected");
    const QByteArray both = "[ODBC Driver 18 for SQL Server]\nDriver=/opt/x.so\n[FreeTDS]\nDriver=t.so\n";
    QTest::newRow("new, FreeTDS installed") << both << false << QString() << "FreeTDS";
    QTest::newRow("new, another driver only") << QByteArray("[ODBC]\n[My Driver]\n") << false << QString() << "My Driver";
    QTest::newRow("new, nothing installed") << QByteArray() << false << QString() << "FreeTDS";
    QTest::newRow("new, setting") << both << false << "ODBC Driver 18 for SQL Server" << "ODBC Driver 18 for SQL Server";
    QTest::newRow("stored, Windows name") << both << true << QString() << "SQL Server";
    QTest::newRow("stored, setting") << both << true << "FreeTDS" << "FreeTDS";
}

void TestDozDatabaseProfileManager::odbcDefaultDriver()
{
    QFETCH(QByteArray, odbcinst);
    QFETCH(bool, stored);
    QFETCH(QString, setting);
    QFETCH(QString, expected);
    setInstalledOdbcDrivers(odbcinst);
    const QString key = stored ? Odbc::StoredProfileDriverSetting() : Odbc::NewProfileDriverSetting();
    QSettings settings;
    if (setting.isEmpty())
        settings.remove(key);
    else
        settings.setValue(key, setting);
    settings.sync();
    const QString name = Odbc::DefaultDriverName(stored ? Odbc::ProfileOrigin::Stored : Odbc::ProfileOrigin::New);
    settings.remove(key);
    setInstalledOdbcDrivers("[FreeTDS]\n");
    QCOMPARE(name, expected);
}

void TestDozDatabaseProfileManager::odbcDriverFollowsTheProfilesOrigin()
{
    NoluTest::TestFolder folder;
    const QString path = folder.filePath("profiles.ini");
    QUuid madeHere;
    {
        DozDatabaseProfileManager manager;
        manager.SetProfilesFilePath(path);
        auto profile = sqlServerProfile("Server=s;Database=d");
        madeHere = profile->uid;
        QVERIFY(!profile->stored);
        manager.AddConnectionProfile(std::move(profile));
        QVERIFY(manager.SaveToFile());
    }
    QSettings file(path, QSettings::IniFormat);
    QCOMPARE(file.value("DatabaseProfiles/1/DatabaseName").toString(), QString("Server=s;Database=d;Driver={FreeTDS}"));
    // A profile written elsewhere, naming no driver, is taken for a Windows one.
    file.setValue("DatabaseProfiles/1/DatabaseName", "Server=w;Database=d");
    file.sync();

    DozDatabaseProfileManager manager;
    manager.SetProfilesFilePath(path);
    QVERIFY(manager.LoadFromFile() || !manager.ConnectionProfiles().isEmpty());
    const DozDatabaseConnectionProfile *stored = manager.ConnectionProfileByUid(madeHere);
    QVERIFY(stored && stored->stored);
    DozDatabaseConnectionParameters parameters;
    QVERIFY(manager.SetupParametersWithCredentialsFromProfile(*stored, parameters));
    QCOMPARE(parameters.databaseName, QString("Server=w;Database=d;UID=;PWD=;Driver={SQL Server}"));
}

void TestDozDatabaseProfileManager::missingOdbcDriverIsNamed()
{
    RecordingSqlDriver::Register();
    RecordingSqlDriver::script().clear();
    setInstalledOdbcDrivers("[ODBC]\n[FreeTDS]\n[ODBC Driver 18 for SQL Server]\n");
    DozDatabaseConnectionParameters parameters;
    DozMsSqlDriver::SetDefaultsS(parameters);
    parameters.qtDriverName = RecordingSqlDriver::Name;
    parameters.databaseName = "Driver={SQL Server};Server=s";
    DozDatabaseConnection connection(parameters);
    QVERIFY(!connection.OpenDatabase(false));
    QCOMPARE(connection.LastError(),
             QString("The ODBC driver \"SQL Server\" is not installed on this computer. "
                     "Installed ODBC drivers: FreeTDS, ODBC Driver 18 for SQL Server."));
    QVERIFY(!connection.IsDatabaseOpen());

    parameters.databaseName = "DRIVER={freetds};Server=s";
    DozDatabaseConnection installed(parameters);
    QVERIFY(installed.OpenDatabase(false));

    setInstalledOdbcDrivers(QByteArray());
    DozDatabaseConnection none(parameters);
    QVERIFY(!none.OpenDatabase(false));
    QVERIFY(none.LastError().endsWith("Installed ODBC drivers: none."));
    setInstalledOdbcDrivers("[FreeTDS]\n");
}

NOLU_TEST_MAIN(TestDozDatabaseProfileManager)
#include "tst_dozdatabaseprofilemanager.moc"
