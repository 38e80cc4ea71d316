#include "dbtestfixture.h"
#include "dozdatabasedriver.h"
#include "dozdatabasedrivermanager.h"
#include "dozdatabasedrivervisitor.h"
#include "dozfirebird25driver.h"

#include <QTranslator>

namespace {

// A second engine without file support, to see lookups skip it.
class ServerOnlyDriver : public DozDatabaseDriver
{
public:
    explicit ServerOnlyDriver(DozDatabaseDriverId id = DozDatabaseDriverId(300))
        : m_id(id)
    {
    }
    DozDatabaseDriverId Id() const override { return m_id; }
    QString Name() const override { return "Server only"; }
    QString QtDriverName() const override { return "QSQLITE"; }
    QString SqlDriverTag() const override { return "so"; }
    void SetDefaults(DozDatabaseConnectionParameters &parameters) const override { parameters.driverId = m_id; }
    bool DatabaseExists(const DozDatabaseConnectionParameters &) override { return false; }
    bool DeleteDatabase(const DozDatabaseConnectionParameters &, QString &) override { return false; }
    bool UseDatabase(DozDatabaseConnection &, QString &) override { return true; }
    bool LockDatabase(DozDatabaseConnection &, QString &) override { return true; }
    bool UnlockDatabase(DozDatabaseConnection &, QString &) override { return true; }
    bool AddUser(DozDatabaseConnection &, const QString &, const QSet<DozServerRoleId> &, QString &) override
    {
        return false;
    }
    DozDriverQueryFactory *QueryFactory() override { return nullptr; }
    void AcceptVisitor(DozDatabaseDriverVisitor &) override {}

private:
    DozDatabaseDriverId m_id;
};

class RecordingVisitor : public DozDatabaseDriverVisitor
{
public:
    void Visit(DozMsSqlDriver *) override { visited << "mssql"; }
    void Visit(DozFirebird25Driver *) override { visited << "firebird"; }
    QStringList visited;
};

} // namespace

class TestDozDatabaseDriverManager : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void standardDriver();
    void driverByFileName_data();
    void driverByFileName();
    void parametersFromFilePath_data();
    void parametersFromFilePath();
    void firstRegisteredDriverOfAnIdAnswers();
    void filters();
    void destroyMakesAFreshManager();
    void baseDriverOperations();
    void germanCatalogue();
};

void TestDozDatabaseDriverManager::cleanup()
{
    DozDatabaseDriverManager::Destroy();
}

void TestDozDatabaseDriverManager::standardDriver()
{
    DozDatabaseDriverManager *manager = DozDatabaseDriverManager::Instance();
    QCOMPARE(manager->DriverNames(), (QStringList{"Firebird 2.5", "Microsoft SQL"}));
    QCOMPARE(manager->DefaultDriverId(), DozFirebird25DriverId);
    QCOMPARE(manager->DefaultFileDatabaseDriver(), manager->DriverById(DozFirebird25DriverId));
    QVERIFY(manager->HasAnyFileDatabaseDrivers());
    QVERIFY(!manager->HasDriverById(DozNoDatabaseDriver));
    DozDatabaseDriver *driver = manager->DefaultDriver();
    QCOMPARE(driver->QtDriverName(), QString("QIBASE"));
    QCOMPARE(driver->SqlDriverTag(), QString("fb25"));
    RecordingVisitor visitor;
    for (DozDatabaseDriver *each : manager->Drivers())
        each->AcceptVisitor(visitor);
    QCOMPARE(visitor.visited, (QStringList{"firebird", "mssql"}));
}

void TestDozDatabaseDriverManager::driverByFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("firebird");
    QTest::newRow("fdb") << "/a/b.fdb" << true;
    QTest::newRow("FDB in capitals") << "/a/B.FDB" << true;
    QTest::newRow("dbe is no default suffix") << "/a/b.dbe" << false;
    QTest::newRow("no suffix") << "/a/b" << false;
    QTest::newRow("other") << "/a/b.txt" << false;
}

void TestDozDatabaseDriverManager::driverByFileName()
{
    QFETCH(QString, name);
    QFETCH(bool, firebird);
    DozDatabaseDriverManager *manager = DozDatabaseDriverManager::Instance();
    // A driver without a file suffix must never be picked for a name without one.
    manager->RegisterDriver(std::make_unique<ServerOnlyDriver>());
    DozDatabaseDriver *found = manager->DriverByFileName(name);
    QCOMPARE(found, firebird ? manager->DriverById(DozFirebird25DriverId) : nullptr);
    QVERIFY(!manager->DriverByFileExtension(""));
}

void TestDozDatabaseDriverManager::parametersFromFilePath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("driverId");
    QTest::newRow("dbi") << "/p/Treedata.dbi" << 100;
    QTest::newRow("DBE in capitals") << "/p/_arg.DBE" << 100;
    QTest::newRow("unknown suffix") << "/p/x.db" << -1;
}

void TestDozDatabaseDriverManager::parametersFromFilePath()
{
    QFETCH(QString, path);
    QFETCH(int, driverId);
    DozDatabaseDriverManager *manager = DozDatabaseDriverManager::Instance();
    manager->RegisterDriver(std::make_unique<ServerOnlyDriver>());
    const DozDatabaseConnectionParameters parameters = manager->ConnectionParametersFromFilePath(path);
    QCOMPARE(int(parameters.driverId), driverId);
    if (driverId == 100) {
        QCOMPARE(parameters.databaseName, path);
        QVERIFY(parameters.isFileDatabase);
        QCOMPARE(parameters.userName, QString("SYSDBA"));
        QCOMPARE(parameters.password, DozFirebird25Driver::defaultAdministratorPassword());
        QCOMPARE(manager->HostNameFromParameters(parameters), QString("Local"));
    } else {
        QVERIFY(parameters.databaseName.isEmpty());
    }
    const DozDatabaseConnectionParameters byId = manager->ConnectionParametersFromFilePath(path, DozFirebird25DriverId);
    QCOMPARE(byId.databaseName, path);
    QCOMPARE(int(manager->ConnectionParametersFromFilePath(path, DozNoDatabaseDriver).driverId), -1);
}

void TestDozDatabaseDriverManager::firstRegisteredDriverOfAnIdAnswers()
{
    DozDatabaseDriverManager *manager = DozDatabaseDriverManager::Instance();
    DozDatabaseDriver *first = manager->DriverById(DozFirebird25DriverId);
    manager->RegisterDriver(std::make_unique<ServerOnlyDriver>(DozFirebird25DriverId));
    QCOMPARE(manager->Drivers().size(), 3);
    QCOMPARE(manager->DriverById(DozFirebird25DriverId), first);
}

void TestDozDatabaseDriverManager::filters()
{
    DozDatabaseDriverManager *manager = DozDatabaseDriverManager::Instance();
    manager->RegisterDriver(std::make_unique<ServerOnlyDriver>());
    QCOMPARE(manager->FilterForFiles(), QString("Database Files (*.fdb *.dbi *.dbe)"));
    QCOMPARE(manager->DefaultDriver()->FileDatabaseFilter(), QString("Firebird 2.5 (*.fdb *.dbi *.dbe)"));
    QCOMPARE(manager->DriverById(DozMsSqlDriverId)->FileDatabaseFilter(), QString());
    QCOMPARE(manager->DriverById(DozDatabaseDriverId(300))->FileDatabaseFilter(), QString());
}

void TestDozDatabaseDriverManager::destroyMakesAFreshManager()
{
    DozDatabaseDriverManager *manager = DozDatabaseDriverManager::Instance();
    manager->RegisterDriver(std::make_unique<ServerOnlyDriver>());
    QCOMPARE(manager->Drivers().size(), 3);
    DozDatabaseDriverManager::Destroy();
    QVERIFY(!DozDatabaseDriverManager::instance__);
    QCOMPARE(DozDatabaseDriverManager::Instance()->DriverNames(), (QStringList{"Firebird 2.5", "Microsoft SQL"}));
}

void TestDozDatabaseDriverManager::baseDriverOperations()
{
    ServerOnlyDriver driver;
    DozDatabaseConnectionParameters parameters;
    parameters.serverDatabaseName = "Main";
    parameters.hostName = "h";
    QString error;
    QVERIFY(!driver.CreateDatabase(parameters, error));
    QVERIFY(error.isEmpty());
    QVERIFY(!driver.CreateFileBackup(parameters, "/x", error));
    QCOMPARE(error, QString("Not Supported"));

    error.clear();
    DozDatabaseBackupSet noBackup;
    noBackup.kind = DozDatabaseBackupSet::NoBackup;
    QVERIFY(!driver.RestoreBackup(noBackup, parameters, error));
    QVERIFY(error.isEmpty());

    const DozDatabaseBackupSet set = driver.CreateBackup(parameters, DozDatabaseBackupParameters(), error);
    QVERIFY(!set.success);
    QCOMPARE(set.kind, int(DozDatabaseBackupSet::NoBackup));

    const DozDatabaseBackupSet server = driver.CreateServerBackup(parameters, DozDatabaseBackupParameters(), error);
    QCOMPARE(server.kind, int(DozDatabaseBackupSet::NoBackup));
    QVERIFY(driver.BackupFileNameFromParameters(parameters).endsWith("_Main.bak"));
    QCOMPARE(driver.DatabaseNameFromParameters(parameters, false), QString("Main"));
    QCOMPARE(driver.HostNameFromParameters(parameters), QString("h"));

    QTest::ignoreMessage(QtWarningMsg, "Unimplemented code.");
    QVERIFY(driver.FilePathFromParameters(parameters).isEmpty());
    QTest::ignoreMessage(QtWarningMsg, "Unimplemented code.");
    QVERIFY(!driver.CreateFileDatabase("/x", error));
}

void TestDozDatabaseDriverManager::germanCatalogue()
{
    QTranslator translator;
    QVERIFY(translator.load(":/nolu_db/nolu_db_de.qm"));
    QCoreApplication::installTranslator(&translator);
    DozDatabaseDriverManager *manager = DozDatabaseDriverManager::Instance();
    DozDatabaseConnectionParameters file = manager->ConnectionParametersFromFilePath("/p/a.fdb");
    QCOMPARE(manager->HostNameFromParameters(file), QString("Lokal"));
    QVERIFY(manager->FilterForFiles().startsWith("Datenbank-Dateien (*.fdb"));
    ServerOnlyDriver driver;
    QString error;
    QVERIFY(!driver.RestoreFileBackup("/x", file, error));
    QCOMPARE(error, QString::fromUtf8("Nicht unterstützt"));
    QCoreApplication::removeTranslator(&translator);
}

NOLU_TEST_MAIN(TestDozDatabaseDriverManager)
#include "tst_dozdatabasedrivermanager.moc"
