#include "dbtestfixture.h"
#include "dozdatabaseconnectionconfigurator.h"
#include "dozdatabasedrivermanager.h"
#include "dozmessagelogger.h"
#include "dozpathmanager.h"
#include "lockfilekeeper.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHostInfo>
#include <QSqlQuery>

#include <atomic>
#include <chrono>
#include <thread>

class TestDozDatabaseConnection : public QObject
{
    Q_OBJECT
private slots:
    void cleanupTestCase();
    void connectionIdsCount();
    void displayNames_data();
    void displayNames();
    void trimmedNames_data();
    void trimmedNames();
    void openOpenConnectionChangesNothing();
    void failedOpenKeepsError();
    void connectionNameRemovedWhenDestroyed();
    void fileLockTakenRefusedReleased();
    void heldLockIsRefreshed();
    void lockHeldByWorkerWithoutEventLoopStaysFresh();
    void abandonedLockIsTakenOver();
    void unknownDriverFallsBack();
    void configuratorCreatesOpensLocksAndQueries();
    void configuratorKeepsExistingFile();
};

void TestDozDatabaseConnection::cleanupTestCase()
{
    shutdownFirebird();
}

void TestDozDatabaseConnection::connectionIdsCount()
{
    DozDatabaseConnection first;
    DozDatabaseConnection second;
    const quint32 n = first.ConnectionId().mid(9).toUInt();
    QVERIFY(first.ConnectionId().startsWith("NOLU_DB_C"));
    QCOMPARE(second.ConnectionId(), QString("NOLU_DB_C%1").arg(n + 1));
    QCOMPARE(first.Clone()->ConnectionId(), QString("NOLU_DB_C%1").arg(n + 2));
    QCOMPARE(DozDatabaseConnection::lastConnectionId_, n + 2);
}

void TestDozDatabaseConnection::displayNames_data()
{
    QTest::addColumn<QString>("serverName");
    QTest::addColumn<bool>("isFile");
    QTest::addColumn<QString>("expected");
    QTest::newRow("server name wins") << "Main" << true << "Main";
    QTest::newRow("file name without folder") << "" << true << "x.fdb";
    QTest::newRow("database name as it is") << "" << false << "/data/x.fdb";
}

void TestDozDatabaseConnection::displayNames()
{
    QFETCH(QString, serverName);
    QFETCH(bool, isFile);
    QFETCH(QString, expected);
    DozDatabaseConnectionParameters parameters;
    parameters.databaseName = "/data/x.fdb";
    parameters.serverDatabaseName = serverName;
    parameters.isFileDatabase = isFile;
    QCOMPARE(parameters.DisplayName(), expected);
}

void TestDozDatabaseConnection::trimmedNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("trimmed");
    QTest::addColumn<QString>("expected");
    const QString n32 = QString(32, 'a');
    QTest::newRow("32 kept") << n32 << true << n32;
    QTest::newRow("33 trimmed") << "b" + n32 << true << "... " + n32;
    QTest::newRow("no trimming asked") << "b" + n32 << false << "b" + n32;
}

void TestDozDatabaseConnection::trimmedNames()
{
    QFETCH(QString, name);
    QFETCH(bool, trimmed);
    QFETCH(QString, expected);
    QCOMPARE(TrimmedDatabaseName(name, trimmed), expected);
}

void TestDozDatabaseConnection::openOpenConnectionChangesNothing()
{
    FirebirdTestDatabase db;
    QVERIFY2(db.isValid(), qPrintable(db.error()));
    DozDatabaseConnectionParameters changed = db.connection().ConnectionParameters();
    changed.databaseName = db.folder().filePath("other.fdb");
    changed.port = 3050;
    db.connection().SetConnectionParameters(changed);
    QVERIFY(db.connection().OpenDatabase(true));
    QCOMPARE(db.database().databaseName(), db.filePath());
    QCOMPARE(db.database().port(), -1);
}

void TestDozDatabaseConnection::failedOpenKeepsError()
{
    NoluTest::TestFolder folder;
    takeLoggedMessages(DebugOutput);
    DozDatabaseConnection connection(
        DozDatabaseDriverManager::Instance()->ConnectionParametersFromFilePath(folder.filePath("none.fdb")));
    QVERIFY(!connection.OpenDatabase(true));
    QVERIFY(!connection.IsDatabaseOpen());
    QVERIFY(connection.LastError().contains("none.fdb"));
    const QStringList debug = takeLoggedMessages(DebugOutput);
    QCOMPARE(debug.size(), 1);
    QVERIFY(debug.first().startsWith("DozDatabaseConnection::OpenDatabase"));
    QVERIFY(!DozDatabaseConnection::TestConnection(connection.ConnectionParameters()));
}

void TestDozDatabaseConnection::connectionNameRemovedWhenDestroyed()
{
    QString id;
    {
        FirebirdTestDatabase db;
        QVERIFY(db.isValid());
        id = db.connection().ConnectionId();
        QVERIFY(QSqlDatabase::contains(id));
        db.connection().CloseDatabase();
        QVERIFY(!db.connection().IsDatabaseOpen());
        QVERIFY(db.connection().OpenDatabase(true));
    }
    QVERIFY(!QSqlDatabase::contains(id));
    FirebirdTestDatabase db;
    QVERIFY(DozDatabaseConnection::TestConnection(db.connection().ConnectionParameters()));
    // TestConnection's temporary connection leaves no name behind either.
    QCOMPARE(QSqlDatabase::connectionNames(), QStringList{db.connection().ConnectionId()});
}

void TestDozDatabaseConnection::fileLockTakenRefusedReleased()
{
    FirebirdTestDatabase db;
    QVERIFY(db.isValid());
    const QString lockPath = db.filePath() + ".lock";
    QVERIFY(db.connection().LockDatabase());
    QVERIFY(QFileInfo::exists(lockPath));
    // Locking again from the same object re-takes its own lock.
    QVERIFY(db.connection().LockDatabase());

    DozDatabaseConnection second(db.connection().ConnectionParameters());
    QVERIFY(!second.LockDatabase());
    QVERIFY(second.LastError().isEmpty());

    // Closing releases the lock together with the database.
    db.connection().CloseDatabase();
    QVERIFY(!QFileInfo::exists(lockPath));
    QVERIFY(second.LockDatabase());
    QVERIFY(second.UnlockDatabase());
    QVERIFY(!QFileInfo::exists(lockPath));
    QVERIFY(second.UnlockDatabase());
}

void TestDozDatabaseConnection::heldLockIsRefreshed()
{
    FirebirdTestDatabase db;
    QVERIFY(db.isValid());
    const QString lockPath = db.filePath() + ".lock";
    QCOMPARE(LockFileKeeper::Instance().RefreshInterval(), DozDatabaseConnection::LockRefreshIntervalMs);
    QVERIFY(db.connection().LockDatabase());
    QVERIFY(LockFileKeeper::Instance().Holds(lockPath));

    // Age the lock file past the stale time, as a long session would without refreshing.
    const QDateTime old = QDateTime::currentDateTimeUtc().addSecs(-20 * 60);
    {
        QFile file(lockPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
    }
    LockFileKeeper::Instance().SetRefreshInterval(10);
    QTRY_VERIFY(QFileInfo(lockPath).lastModified().toUTC() > old.addSecs(60));
    LockFileKeeper::Instance().SetRefreshInterval(DozDatabaseConnection::LockRefreshIntervalMs);

    DozDatabaseConnection second(db.connection().ConnectionParameters());
    QVERIFY(!second.LockDatabase());
    db.connection().UnlockDatabase();
    QVERIFY(!LockFileKeeper::Instance().Holds(lockPath));
}

void TestDozDatabaseConnection::lockHeldByWorkerWithoutEventLoopStaysFresh()
{
    FirebirdTestDatabase db;
    QVERIFY(db.isValid());
    const DozDatabaseConnectionParameters parameters = db.connection().ConnectionParameters();
    db.connection().CloseDatabase();
    DozDatabaseConnection::SetLockStaleTime(300);
    LockFileKeeper::Instance().SetRefreshInterval(20);

    // The worker holds the lock three stale periods long and never runs an event loop.
    std::atomic<bool> locked{false};
    std::atomic<bool> release{false};
    std::thread worker([&] {
        DozDatabaseConnection connection(parameters);
        locked = connection.LockDatabase();
        while (!release)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    });
    QTRY_VERIFY(locked);
    std::this_thread::sleep_for(std::chrono::milliseconds(900));
    DozDatabaseConnection other(parameters);
    const bool taken = other.LockDatabase();
    release = true;
    worker.join();
    DozDatabaseConnection::SetLockStaleTime(DozDatabaseConnection::LockStaleTimeMs);
    LockFileKeeper::Instance().SetRefreshInterval(DozDatabaseConnection::LockRefreshIntervalMs);
    QVERIFY(!taken);
    // The worker's connection is gone with its thread, and with it the lock.
    QVERIFY(other.LockDatabase());
}

void TestDozDatabaseConnection::abandonedLockIsTakenOver()
{
    NoluTest::TestFolder folder;
    const QString path = folder.filePath("left.fdb");
    // A lock file whose owner process has ended: a process id that cannot be running.
    QVERIFY(!folder.write("left.fdb.lock", QByteArray("2147483646\nViewer\n") + QHostInfo::localHostName().toUtf8()
                                               + "\n")
                 .isEmpty());
    DozDatabaseConnection connection(DozDatabaseDriverManager::Instance()->ConnectionParametersFromFilePath(path));
    QVERIFY(connection.LockDatabase());
}

void TestDozDatabaseConnection::unknownDriverFallsBack()
{
    DozDatabaseConnectionParameters parameters;
    parameters.hostName = "host";
    parameters.databaseName = "/data/db.fdb";
    parameters.serverDatabaseName = "Main";
    DozDatabaseConnection connection(parameters);
    QVERIFY(!connection.DozDriver());
    QVERIFY(!connection.QueryFactory());
    QCOMPARE(connection.HostDisplayName(), QString("host"));
    QCOMPARE(connection.DatabaseDisplayName(true), QString("Main"));
    QVERIFY(!connection.UseDatabase());
    QVERIFY(!connection.LockDatabase());
    parameters.serverUseDatabase = false;
    connection.SetConnectionParameters(parameters);
    QVERIFY(connection.UseDatabase());
}

void TestDozDatabaseConnection::configuratorCreatesOpensLocksAndQueries()
{
    NoluTest::TestFolder folder;
    DozPathManager pathManager;
    pathManager.SetStorageBasePath(folder.path());
    DozDatabaseConnectionConfigurator configurator;
    configurator.SetPathManager(&pathManager);
    configurator.SetCurrentProjectUid(Ruv::ObjectId("P1"));
    configurator.SetDatabaseDirPath("@STORAGE_PROJECT_PATH@/db/../data");
    configurator.SetDatabaseName("Nolu-userData");

    const QString expected = QDir::cleanPath(pathManager.DecodePath("@STORAGE_PROJECT_PATH@/data"))
        + "/Nolu-userData.fdb";
    QVERIFY(QDir().mkpath(QFileInfo(expected).path()));
    DozDatabaseConnection connection;
    const QString oldId = connection.ConnectionId();
    QVERIFY2(configurator.SetupDatabaseConnection(connection, true), qPrintable(configurator.LastError()));
    QVERIFY(connection.ConnectionId() != oldId);
    QCOMPARE(connection.DatabaseName(), expected);
    QVERIFY(connection.IsFileDatabase());
    QCOMPARE(connection.ConnectionParameters().userName, QString("SYSDBA"));
    QVERIFY(QFileInfo::exists(expected));

    QVERIFY2(connection.OpenDatabase(true), qPrintable(connection.LastError()));
    QVERIFY(connection.LockDatabase());
    QSqlQuery query(connection.Database());
    QVERIFY(query.exec("SELECT MON$PAGE_SIZE, TRIM(RDB$CHARACTER_SET_NAME), MON$SQL_DIALECT "
                       "FROM MON$DATABASE CROSS JOIN RDB$DATABASE"));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toInt(), 16384);
    QCOMPARE(query.value(1).toString(), QString("UTF8"));
    QCOMPARE(query.value(2).toInt(), 3);
    query.clear();
    QVERIFY(query.exec("SELECT TRIM(RDB$DEFAULT_COLLATE_NAME) FROM RDB$CHARACTER_SETS "
                       "WHERE RDB$CHARACTER_SET_NAME = 'UTF8'"));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toString(), QString("UNICODE_CI"));
}

void TestDozDatabaseConnection::configuratorKeepsExistingFile()
{
    NoluTest::TestFolder folder;
    const QString path = folder.filePath("keep.fdb");
    QVERIFY(!folder.write("keep.fdb", "not a database").isEmpty());
    DozDatabaseConnectionConfigurator configurator;
    configurator.SetDatabaseDirPath(folder.path());
    configurator.SetDatabaseName("keep");
    DozDatabaseConnection connection;
    const QString id = connection.ConnectionId();
    QVERIFY(configurator.SetupDatabaseConnection(connection, false));
    QCOMPARE(connection.ConnectionId(), id);
    QCOMPARE(folder.read("keep.fdb"), QByteArray("not a database"));

    // A copy shares the path manager; destroying both must not free it twice.
    DozDatabaseConnectionConfigurator copy(configurator);
    DozDatabaseConnectionConfigurator assigned;
    assigned = copy;
}

NOLU_TEST_MAIN(TestDozDatabaseConnection)
#include "tst_dozdatabaseconnection.moc"
