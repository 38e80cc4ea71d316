#include "dbtestfixture.h"
#include "dozdatabasedrivermanager.h"
#include "dozfirebird25driver.h"
#include "filedatabaseutility.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QSqlQuery>

class TestDozFirebird25Driver : public QObject
{
    Q_OBJECT
private slots:
    void cleanupTestCase();
    void parametersForFileKeepProfileFields();
    void defaultPasswordSetting();
    void backupFileNames();
    void copyKeepsOwnerAccessOnly();
    void copyOntoExistingTargetFails();
    void backupBesideDatabase();
    void removeAndSmartCopy();
    void backupAndRestoreRoundTrip();
    void restoreRefusedWhileLocked();
    void restoreWithFailedCopyKeepsDatabase();
    void restoreTwiceKeepsLatestRescueFile();
    void serverParametersHaveNoFileBackup();
    void existsCreateAndDelete();
};

void TestDozFirebird25Driver::cleanupTestCase()
{
    shutdownFirebird();
}

void TestDozFirebird25Driver::parametersForFileKeepProfileFields()
{
    DozFirebird25Driver driver;
    DozDatabaseConnectionParameters parameters;
    parameters.hostName = "server";
    parameters.port = 3050;
    parameters.serverDatabaseName = "Main";
    parameters.profileUid = QUuid::createUuid();
    const QUuid profile = parameters.profileUid;
    driver.SetupParametersForFile("/data/x.fdb", parameters);
    QVERIFY(parameters.hostName.isEmpty());
    QCOMPARE(parameters.port, -1);
    QCOMPARE(parameters.databaseName, QString("/data/x.fdb"));
    QVERIFY(parameters.isFileDatabase);
    QCOMPARE(parameters.serverDatabaseName, QString("Main"));
    QCOMPARE(parameters.profileUid, profile);
    QCOMPARE(parameters.qtDriverName, QString("QIBASE"));
    QCOMPARE(driver.FilePathFromParameters(parameters), QString("/data/x.fdb"));
    QCOMPARE(driver.HostNameFromParameters(parameters), QString("Local"));
    QCOMPARE(driver.DatabaseNameFromParameters(parameters, false), QString("Main"));

    parameters.isFileDatabase = false;
    parameters.hostName.clear();
    QCOMPARE(driver.HostNameFromParameters(parameters), QString());
    QVERIFY(driver.FilePathFromParameters(parameters).isEmpty());
}

void TestDozFirebird25Driver::defaultPasswordSetting()
{
    QCOMPARE(DozFirebird25Driver::defaultAdministratorPassword(), QString("bluepanel"));
    DozFirebird25Driver::setDefaultAdministratorPassword("changed");
    DozDatabaseConnectionParameters parameters;
    DozFirebird25Driver::SetDefaultsS(parameters);
    QCOMPARE(parameters.password, QString("changed"));
    // The setting holds the password scrambled, never in clear.
    const QString stored = QSettings().value("Database/DefaultAdministratorPassword").toString();
    QVERIFY(!stored.isEmpty());
    QVERIFY(!stored.contains("changed"));
    QSettings().setValue("Database/DefaultAdministratorPassword", "damaged");
    QCOMPARE(DozFirebird25Driver::defaultAdministratorPassword(), QString("bluepanel"));
    QSettings().remove("Database/DefaultAdministratorPassword");
    QCOMPARE(DozFirebird25Driver::defaultAdministratorPassword(), QString("bluepanel"));
}

void TestDozFirebird25Driver::backupFileNames()
{
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    const QString name = FileDatabaseUtility::MakeBackupFileName("project.fdb");
    const QRegularExpressionMatch match = QRegularExpression("^(\\d{6}-\\d{6})_project\\.fdb\\.bak$").match(name);
    QVERIFY2(match.hasMatch(), qPrintable(name));
    const QDateTime stamp = QDateTime::fromString("20" + match.captured(1), "yyyyMMdd-hhmmss");
    QVERIFY(stamp >= before.addMSecs(-before.time().msec()) && stamp <= QDateTime::currentDateTime());
    QCOMPARE(FileDatabaseUtility::MakeBackupFilePath("/b", name), "/b/" + name);

    DozFirebird25Driver driver;
    DozDatabaseConnectionParameters server;
    QVERIFY(QRegularExpression("^\\d{6}-\\d{6}_\\.bak$").match(driver.BackupFileNameFromParameters(server)).hasMatch());
}

void TestDozFirebird25Driver::copyKeepsOwnerAccessOnly()
{
    NoluTest::TestFolder folder;
    const QString source = folder.write("a.fdb", "data");
    QVERIFY(QFile::setPermissions(source, QFileDevice::ReadOwner | QFileDevice::ReadUser | QFileDevice::ReadOther
                                              | QFileDevice::WriteOther));
    QString error;
    QVERIFY2(FileDatabaseUtility::CopyFileDatabaseFile(source, folder.filePath("b.fdb"), error), qPrintable(error));
    const QFileDevice::Permissions copied = QFile::permissions(folder.filePath("b.fdb"));
    QVERIFY(copied.testFlag(QFileDevice::ReadOwner));
    QVERIFY(copied.testFlag(QFileDevice::WriteOwner));
    QVERIFY(!copied.testFlag(QFileDevice::WriteOther));
    QVERIFY(!copied.testFlag(QFileDevice::WriteGroup));
    QCOMPARE(folder.read("b.fdb"), QByteArray("data"));
}

void TestDozFirebird25Driver::copyOntoExistingTargetFails()
{
    NoluTest::TestFolder folder;
    const QString source = folder.write("a.fdb", "new");
    const QString target = folder.write("b.fdb", "old");
    QString error;
    QVERIFY(!FileDatabaseUtility::CopyFileDatabaseFile(source, target, error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(folder.read("b.fdb"), QByteArray("old"));
}

void TestDozFirebird25Driver::backupBesideDatabase()
{
    NoluTest::TestFolder folder;
    const QString database = folder.write("db/x.fdb", "content");
    QString error;
    QVERIFY(FileDatabaseUtility::CreateFileDatabaseBackup(database, QString(), error));
    QCOMPARE(QDir(folder.filePath("db")).entryList({"*_x.fdb.bak"}, QDir::Files).size(), 1);
    QVERIFY(FileDatabaseUtility::CreateFileDatabaseBackup(database, folder.filePath("deep/er"), error));
    const QStringList made = QDir(folder.filePath("deep/er")).entryList({"*_x.fdb.bak"}, QDir::Files);
    QCOMPARE(made.size(), 1);
    QCOMPARE(folder.read("deep/er/" + made.first()), QByteArray("content"));
}

void TestDozFirebird25Driver::removeAndSmartCopy()
{
    NoluTest::TestFolder folder;
    QString error;
    QVERIFY(FileDatabaseUtility::RemoveFileDatabaseFile(folder.filePath("none"), error));
    const QString source = folder.write("s", "source");
    QVERIFY(FileDatabaseUtility::SmartCopyFileDatabaseFile(source, folder.filePath("t"), error));
    QCOMPARE(folder.read("t"), QByteArray("source"));
    folder.write("s", "changed");
    // An existing target is kept and counts as done.
    QVERIFY(FileDatabaseUtility::SmartCopyFileDatabaseFile(source, folder.filePath("t"), error));
    QCOMPARE(folder.read("t"), QByteArray("source"));
    QVERIFY(FileDatabaseUtility::RemoveFileDatabaseFile(folder.filePath("t"), error));
    QVERIFY(!QFileInfo::exists(folder.filePath("t")));
}

void TestDozFirebird25Driver::backupAndRestoreRoundTrip()
{
    FirebirdTestDatabase db("round.fdb");
    QVERIFY2(db.isValid(), qPrintable(db.error()));
    QVERIFY(db.execute({"CREATE TABLE T (A INTEGER)", "INSERT INTO T VALUES (1)"}));
    const DozDatabaseConnectionParameters parameters = db.connection().ConnectionParameters();
    db.close();

    DozDatabaseDriver *driver = DozDatabaseDriverManager::Instance()->DriverById(DozFirebird25DriverId);
    DozDatabaseBackupParameters backupParameters;
    backupParameters.targetFolder = db.folder().filePath("backups");
    QVERIFY(QDir().mkpath(backupParameters.targetFolder));
    QString error;
    const DozDatabaseBackupSet set = driver->CreateBackup(parameters, backupParameters, error);
    QVERIFY2(set.success, qPrintable(error));
    QCOMPARE(set.kind, int(DozDatabaseBackupSet::FileBackup));
    QVERIFY(QFileInfo(set.filePath).fileName().endsWith("_round.fdb.bak"));
    QCOMPARE(QFileInfo(set.filePath).path(), backupParameters.targetFolder);

    {
        DozDatabaseConnection connection(parameters);
        QVERIFY(connection.OpenDatabase(true));
        QSqlQuery query(connection.Database());
        QVERIFY(query.exec("INSERT INTO T VALUES (2)"));
    }
    QVERIFY2(driver->RestoreBackup(set, parameters, error), qPrintable(error));
    QVERIFY(QFileInfo::exists(db.filePath() + ".rst"));
    FirebirdTestDatabase check("unused.fdb");
    DozDatabaseConnection restored(parameters);
    QVERIFY(restored.OpenDatabase(true));
    QSqlQuery query(restored.Database());
    QVERIFY(query.exec("SELECT COUNT(*) FROM T"));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toInt(), 1);
}

void TestDozFirebird25Driver::restoreRefusedWhileLocked()
{
    FirebirdTestDatabase db("locked.fdb");
    QVERIFY(db.isValid());
    const QString backup = db.folder().write("b.bak", "not restored");
    QVERIFY(db.connection().LockDatabase());
    DozFirebird25Driver driver;
    QString error;
    QVERIFY(!driver.RestoreFileBackup(backup, db.connection().ConnectionParameters(), error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFileInfo::exists(db.filePath() + ".rst"));
    QVERIFY(db.connection().IsDatabaseOpen());
}

void TestDozFirebird25Driver::restoreWithFailedCopyKeepsDatabase()
{
    NoluTest::TestFolder folder;
    const QString database = folder.write("x.fdb", "current");
    folder.write("x.fdb.rst", "older rescue");
    DozFirebird25Driver driver;
    DozDatabaseConnectionParameters parameters;
    driver.SetupParametersForFile(database, parameters);
    QString error;
    QVERIFY(!driver.RestoreFileBackup(folder.filePath("missing.bak"), parameters, error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(folder.read("x.fdb"), QByteArray("current"));
    QCOMPARE(folder.read("x.fdb.rst"), QByteArray("older rescue"));
    // Nothing but the files that were there before.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), (QStringList{"x.fdb", "x.fdb.rst"}));
}

void TestDozFirebird25Driver::restoreTwiceKeepsLatestRescueFile()
{
    NoluTest::TestFolder folder;
    const QString database = folder.write("x.fdb", "v1");
    const QString backup2 = folder.write("2.bak", "v2");
    const QString backup3 = folder.write("3.bak", "v3");
    DozFirebird25Driver driver;
    DozDatabaseConnectionParameters parameters;
    driver.SetupParametersForFile(database, parameters);
    QString error;
    QVERIFY2(driver.RestoreFileBackup(backup2, parameters, error), qPrintable(error));
    QVERIFY2(driver.RestoreFileBackup(backup3, parameters, error), qPrintable(error));
    QCOMPARE(folder.read("x.fdb"), QByteArray("v3"));
    QCOMPARE(folder.read("x.fdb.rst"), QByteArray("v2"));
    QCOMPARE(QDir(folder.path()).entryList({"x.fdb*"}, QDir::Files), (QStringList{"x.fdb", "x.fdb.rst"}));
    QVERIFY(!QFile::permissions(database).testFlag(QFileDevice::WriteOther));
}

void TestDozFirebird25Driver::serverParametersHaveNoFileBackup()
{
    DozFirebird25Driver driver;
    DozDatabaseConnectionParameters server;
    server.hostName = "h";
    QString error = "untouched";
    QVERIFY(!driver.CanCreateFileBackup(server));
    QVERIFY(!driver.CreateFileBackup(server, "/x.bak", error));
    QVERIFY(!driver.RestoreFileBackup("/x.bak", server, error));
    QCOMPARE(error, QString("untouched"));
    const DozDatabaseBackupSet set = driver.CreateBackup(server, DozDatabaseBackupParameters(), error);
    QCOMPARE(set.kind, int(DozDatabaseBackupSet::NoBackup));
    DozDatabaseConnection connection(server);
    QVERIFY(!driver.AddUser(connection, "u", {DozDatabaseDriver::Owner}, error));
    QCOMPARE(error, QString("untouched"));
}

void TestDozFirebird25Driver::existsCreateAndDelete()
{
    NoluTest::TestFolder folder;
    DozFirebird25Driver driver;
    DozDatabaseConnectionParameters parameters;
    driver.SetupParametersForFile(folder.filePath("made.fdb"), parameters);
    QVERIFY(!driver.DatabaseExists(parameters));
    QVERIFY(!driver.FileDatabaseExists(parameters.databaseName));
    QString error;
    QVERIFY2(driver.CreateDatabase(parameters, error), qPrintable(error));
    QVERIFY(driver.DatabaseExists(parameters));
    QVERIFY(!driver.CreateFileDatabase(parameters.databaseName, error));
    QVERIFY(!error.isEmpty());
    error.clear();
    QVERIFY2(driver.DeleteDatabase(parameters, error), qPrintable(error));
    QVERIFY(!QFileInfo::exists(parameters.databaseName));
    QVERIFY(!driver.DeleteDatabase(parameters, error));
    QVERIFY(error.isEmpty());
}

NOLU_TEST_MAIN(TestDozFirebird25Driver)
#include "tst_dozfirebird25driver.moc"
