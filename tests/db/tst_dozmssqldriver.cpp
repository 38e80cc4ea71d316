#include "dbtestfixture.h"
#include "dozdatabasedrivermanager.h"
#include "dozmssqldriver.h"
#include "recordingsqldriver.h"

#include <QRegularExpression>

Q_DECLARE_METATYPE(DozDatabaseBackupParameters)

class TestDozMsSqlDriver : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void constants();
    void defaultsKeepProfileFields();
    void namesFromTheConnectionString_data();
    void namesFromTheConnectionString();
    void openSwitchesToTheServerDatabase();
    void createAndDropQuoteTheName();
    void failedOpenLeavesErrorUntouched();
    void addUser_data();
    void addUser();
    void serverBackup_data();
    void serverBackup();
    void backupWithoutDatabaseNameOpensNothing();
    void restore();

private:
    static DozDatabaseConnectionParameters parameters(const QString &database = QStringLiteral("Main"))
    {
        DozDatabaseConnectionParameters p;
        DozMsSqlDriver::SetDefaultsS(p);
        p.qtDriverName = RecordingSqlDriver::Name;
        p.databaseName = "Driver={ODBC Driver 17 for SQL Server};Server=db.local;Database=Default";
        p.serverDatabaseName = database;
        return p;
    }
    DozMsSqlDriver m_driver;
    NoluTest::TestFolder m_odbcFolder;
};

void TestDozMsSqlDriver::initTestCase()
{
    RecordingSqlDriver::Register();
    // Connections refuse a driver that this machine's unixODBC does not list.
    m_odbcFolder.write("odbcinst.ini", "[ODBC Driver 17 for SQL Server]\n");
    qputenv("ODBCSYSINI", m_odbcFolder.path().toLocal8Bit());
}

void TestDozMsSqlDriver::init()
{
    RecordingSqlDriver::script().clear();
}

void TestDozMsSqlDriver::constants()
{
    QCOMPARE(int(m_driver.Id()), 200);
    QCOMPARE(m_driver.Name(), QString("Microsoft SQL"));
    QCOMPARE(m_driver.QtDriverName(), QString("QODBC3"));
    QCOMPARE(m_driver.SqlDriverTag(), QString("mssql"));
    QVERIFY(m_driver.NeedsDatabaseName());
    QVERIFY(m_driver.ConnectionStringMode());
    QVERIFY(!m_driver.HasFileDatabaseSupport());
    QVERIFY(m_driver.ConnectOptions().isEmpty());
    QVERIFY(m_driver.CanCreateServerBackup(parameters()));
    DozDatabaseConnectionParameters file = parameters();
    file.isFileDatabase = true;
    QVERIFY(!m_driver.CanCreateServerBackup(file));
    QVERIFY(DozDatabaseDriverManager::Instance()->DriverById(DozMsSqlDriverId));
}

void TestDozMsSqlDriver::defaultsKeepProfileFields()
{
    DozDatabaseConnectionParameters p;
    p.userName = "u";
    p.password = "p";
    p.hostName = "h";
    p.port = 1433;
    p.serverDatabaseName = "Main";
    p.serverUseDatabase = false;
    p.profileUid = QUuid::createUuid();
    const QUuid profile = p.profileUid;
    m_driver.SetDefaults(p);
    QCOMPARE(int(p.driverId), 200);
    QCOMPARE(p.qtDriverName, QString("QODBC3"));
    QVERIFY(p.userName.isEmpty() && p.password.isEmpty() && p.hostName.isEmpty());
    QCOMPARE(p.port, -1);
    QCOMPARE(p.serverDatabaseName, QString("Main"));
    QVERIFY(!p.serverUseDatabase);
    QCOMPARE(p.profileUid, profile);
}

void TestDozMsSqlDriver::namesFromTheConnectionString_data()
{
    QTest::addColumn<QString>("connectionString");
    QTest::addColumn<bool>("canChange");
    QTest::addColumn<QString>("serverName");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("database");
    QTest::newRow("fixed database") << "Driver=x;Server=s1;Database=d1" << false << "Main" << "s1" << "d1";
    QTest::newRow("changeable") << "Driver=x;Server=s1;Database=d1" << true << "Main" << "s1" << "Main";
    QTest::newRow("changeable without name") << "Server=s1;Database=d1" << true << "" << "s1" << "d1";
    QTest::newRow("no keys") << "Driver=x" << false << "Main" << "" << "";
}

void TestDozMsSqlDriver::namesFromTheConnectionString()
{
    QFETCH(QString, connectionString);
    QFETCH(bool, canChange);
    QFETCH(QString, serverName);
    QFETCH(QString, host);
    QFETCH(QString, database);
    DozDatabaseConnectionParameters p = parameters(serverName);
    p.databaseName = connectionString;
    p.canChangeDatabase = canChange;
    QCOMPARE(m_driver.HostNameFromParameters(p), host);
    QCOMPARE(m_driver.DatabaseNameFromParameters(p, false), database);
}

void TestDozMsSqlDriver::openSwitchesToTheServerDatabase()
{
    DozDatabaseConnection connection(parameters("My]Db"));
    QVERIFY(connection.OpenDatabase(true));
    QCOMPARE(RecordingSqlDriver::script().statements, QStringList{"USE [My]]Db]"});
    QVERIFY(m_driver.DatabaseExists(parameters()));

    RecordingSqlDriver::script().clear();
    RecordingSqlDriver::script().failures << qMakePair(QString("USE "), QString("no such database"));
    DozDatabaseConnection failing(parameters());
    QVERIFY(!failing.OpenDatabase(true));
    QVERIFY(failing.IsDatabaseOpen());
    QVERIFY(failing.LastError().contains("no such database"));
    QVERIFY(!m_driver.DatabaseExists(parameters()));
    DozDatabaseConnectionParameters noSwitch = parameters();
    noSwitch.serverUseDatabase = false;
    QVERIFY(m_driver.DatabaseExists(noSwitch));
}

void TestDozMsSqlDriver::createAndDropQuoteTheName()
{
    QString error;
    QVERIFY(m_driver.CreateDatabase(parameters("a]; DROP DATABASE x; --"), error));
    QVERIFY(m_driver.DeleteDatabase(parameters("Old"), error));
    QCOMPARE(RecordingSqlDriver::script().statements,
             (QStringList{"CREATE DATABASE [a]]; DROP DATABASE x; --]", "DROP DATABASE [Old]"}));
    RecordingSqlDriver::script().failures << qMakePair(QString("CREATE"), QString("exists"));
    QVERIFY(!m_driver.CreateDatabase(parameters(), error));
    QVERIFY(error.startsWith("QSqlError [2]: ") && error.contains("{CREATE DATABASE [Main]}"));
}

void TestDozMsSqlDriver::failedOpenLeavesErrorUntouched()
{
    RecordingSqlDriver::script().failures << qMakePair(QString("<open>"), QString("login failed"));
    QString error = "untouched";
    QVERIFY(!m_driver.CreateDatabase(parameters(), error));
    QVERIFY(!m_driver.DeleteDatabase(parameters(), error));
    DozDatabaseBackupSet set = m_driver.CreateServerBackup(parameters(), DozDatabaseBackupParameters(), error);
    QVERIFY(!set.success);
    QCOMPARE(error, QString("untouched"));
    QVERIFY(RecordingSqlDriver::script().statements.isEmpty());
}

void TestDozMsSqlDriver::addUser_data()
{
    QTest::addColumn<QList<int>>("roles");
    QTest::addColumn<QString>("batch");
    QTest::newRow("no roles") << QList<int>() << "CREATE USER [u]]x] FOR LOGIN [u]]x];\n";
    QTest::newRow("reader and owner") << QList<int>{3, 1}
                                      << "CREATE USER [u]]x] FOR LOGIN [u]]x];\n"
                                         "ALTER ROLE db_datareader ADD MEMBER [u]]x];\n"
                                         "ALTER ROLE db_owner ADD MEMBER [u]]x];\n";
    QTest::newRow("writer") << QList<int>{2}
                            << "CREATE USER [u]]x] FOR LOGIN [u]]x];\n"
                               "ALTER ROLE db_datawriter ADD MEMBER [u]]x];\n";
}

void TestDozMsSqlDriver::addUser()
{
    QFETCH(QList<int>, roles);
    QFETCH(QString, batch);
    DozDatabaseConnection connection(parameters());
    QVERIFY(connection.OpenDatabase(false));
    QSet<DozDatabaseDriver::DozServerRoleId> set;
    for (int role : roles)
        set.insert(static_cast<DozDatabaseDriver::DozServerRoleId>(role));
    QString error;
    QVERIFY(m_driver.AddUser(connection, "u]x", set, error));
    QCOMPARE(RecordingSqlDriver::script().statements, QStringList{batch});
}

void TestDozMsSqlDriver::serverBackup_data()
{
    QTest::addColumn<DozDatabaseBackupParameters>("options");
    QTest::addColumn<QString>("with");
    DozDatabaseBackupParameters none;
    none.retainDays = 0;
    DozDatabaseBackupParameters all;
    all.copyOnly = true;
    all.compression = true;
    all.retainDays = 30;
    DozDatabaseBackupParameters days;
    days.retainDays = 7;
    QTest::newRow("no options") << none << "";
    QTest::newRow("all options") << all << " WITH COPY_ONLY, COMPRESSION, RETAINDAYS = 30";
    QTest::newRow("days only") << days << " WITH RETAINDAYS = 7";
}

void TestDozMsSqlDriver::serverBackup()
{
    QFETCH(DozDatabaseBackupParameters, options);
    QFETCH(QString, with);
    QString error;
    // The base class goes to the server backup for server parameters.
    const DozDatabaseBackupSet set = m_driver.CreateBackup(parameters("O'Db"), options, error);
    QVERIFY(set.success);
    QCOMPARE(set.kind, int(DozDatabaseBackupSet::ServerBackup));
    QVERIFY(QRegularExpression("^\\d{6}-\\d{6}_O'Db\\.bak$").match(set.filePath).hasMatch());
    QString literal = set.filePath;
    literal.replace("'", "''");
    QCOMPARE(RecordingSqlDriver::script().statements,
             QStringList{"BACKUP DATABASE [O'Db] TO DISK = '" + literal + "'" + with});
}

void TestDozMsSqlDriver::backupWithoutDatabaseNameOpensNothing()
{
    QString error = "untouched";
    const DozDatabaseBackupSet set = m_driver.CreateServerBackup(parameters(""), DozDatabaseBackupParameters(), error);
    QVERIFY(!set.success);
    QCOMPARE(set.kind, int(DozDatabaseBackupSet::NoBackup));
    QCOMPARE(error, QString("untouched"));
    QVERIFY(RecordingSqlDriver::script().statements.isEmpty());
}

void TestDozMsSqlDriver::restore()
{
    DozDatabaseBackupSet set;
    set.success = true;
    set.kind = DozDatabaseBackupSet::ServerBackup;
    set.filePath = "240301-140509_Main.bak";
    QString error;
    QVERIFY(m_driver.RestoreBackup(set, parameters(), error));
    QCOMPARE(RecordingSqlDriver::script().statements,
             QStringList{"RESTORE DATABASE [Main] FROM DISK = '240301-140509_Main.bak'\nWITH REPLACE"});

    RecordingSqlDriver::script().clear();
    set.kind = DozDatabaseBackupSet::FileBackup;
    QVERIFY(!m_driver.RestoreServerBackup(set, parameters(), error));
    set.kind = DozDatabaseBackupSet::ServerBackup;
    set.success = false;
    QVERIFY(!m_driver.RestoreServerBackup(set, parameters(), error));
    set.success = true;
    QVERIFY(!m_driver.RestoreServerBackup(set, parameters(""), error));
    QVERIFY(RecordingSqlDriver::script().statements.isEmpty());
    // File backups do not exist on this engine.
    QVERIFY(!m_driver.CreateFileBackup(parameters(), "/x.bak", error));
    QCOMPARE(error, QString("Not Supported"));
}

NOLU_TEST_MAIN(TestDozMsSqlDriver)
#include "tst_dozmssqldriver.moc"
