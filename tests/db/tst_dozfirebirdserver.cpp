#include "dbtestfixture.h"
#include "dozdatabasebackup.h"
#include "dozdatabasedriver.h"
#include "dozdatabasedrivermanager.h"
#include "dozdatabaseprofilemanager.h"
#include "dozfirebirdadmin.h"
#include "dozinsertmultiplequerybuilder.h"
#include "dozkeytemptable.h"
#include "dozrecordfunctions.h"
#include "dozwritequerybuilder.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTcpServer>

// Databases on the Firebird server of scripts/firebird-server: the server writes them into this test's
// own folder, which it can reach because it runs as the same user on the same machine.
class TestDozFirebirdServer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void createOpenAndDeleteThroughTheServer();
    void creationParameters_data();
    void creationParameters();
    void readOnlySwitchThroughTheServer();
    void profileNamesTheServer_data();
    void profileNamesTheServer();
    void serverDatabasesTakeNoFileLock();
    void serverDatabasesHaveNoFileBackup();
    void keyTempTablesAreOwnedPerAttachment();
    void writeBuildersOnAServerConnection();
    void refusedConnections_data();
    void refusedConnections();

private:
    DozDatabaseConnectionParameters parameters(const QString &name) const
    {
        return serverParameters(m_server, m_folder.filePath(name));
    }
    // A new database on the server with the table R, and a connection to it that is open.
    std::unique_ptr<DozDatabaseConnection> makeDatabase(const QString &name);
    static bool execute(DozDatabaseConnection &connection, const QString &statement);
    static QVariantList column(DozDatabaseConnection &connection, const QString &statement);

    NoluTest::FirebirdServer m_server;
    NoluTest::TestFolder m_folder;
    DozDatabaseDriver *m_driver = nullptr;
};

void TestDozFirebirdServer::initTestCase()
{
    m_server = NoluTest::FirebirdServer::fromEnvironment();
    QVERIFY(m_folder.isValid());
    m_driver = DozDatabaseDriverManager::Instance()->DriverById(DozFirebird25DriverId);
    QVERIFY(m_driver);
}

void TestDozFirebirdServer::cleanupTestCase()
{
    shutdownFirebird();
}

std::unique_ptr<DozDatabaseConnection> TestDozFirebirdServer::makeDatabase(const QString &name)
{
    QString error;
    if (!m_driver->CreateDatabase(parameters(name), error)) {
        qWarning("%s", qPrintable(error));
        return nullptr;
    }
    auto connection = std::make_unique<DozDatabaseConnection>(parameters(name));
    if (!connection->OpenDatabase(true)
        || !execute(*connection, "CREATE TABLE R (UID CHAR(36) CHARACTER SET NONE NOT NULL PRIMARY KEY, "
                                 "NAME VARCHAR(100), N INTEGER)"))
        return nullptr;
    return connection;
}

bool TestDozFirebirdServer::execute(DozDatabaseConnection &connection, const QString &statement)
{
    QSqlQuery query(connection.Database());
    if (!query.exec(statement)) {
        qWarning("%s", qPrintable(Ruv::MakeSqlErrorText(query)));
        return false;
    }
    return true;
}

QVariantList TestDozFirebirdServer::column(DozDatabaseConnection &connection, const QString &statement)
{
    QVariantList values;
    QSqlQuery query(connection.Database());
    if (!query.exec(statement))
        qWarning("%s", qPrintable(Ruv::MakeSqlErrorText(query)));
    while (query.next())
        values << query.value(0);
    return values;
}

void TestDozFirebirdServer::createOpenAndDeleteThroughTheServer()
{
    const DozDatabaseConnectionParameters server = parameters("made.fdb");
    QVERIFY(!m_driver->DatabaseExists(server));
    QString error;
    QVERIFY2(m_driver->CreateDatabase(server, error), qPrintable(error));
    QVERIFY(QFile::exists(server.databaseName));
    QVERIFY(m_driver->DatabaseExists(server));

    {
        DozDatabaseConnection connection(server);
        QVERIFY2(connection.OpenDatabase(true), qPrintable(connection.LastError()));
        QCOMPARE(connection.HostDisplayName(), m_server.host);
        // The attachment came over the network from this machine, not through the embedded engine.
        QCOMPARE(column(connection, "SELECT TRIM(MON$REMOTE_PROTOCOL) FROM MON$ATTACHMENTS "
                                    "WHERE MON$ATTACHMENT_ID = CURRENT_CONNECTION")
                     .value(0)
                     .toString(),
                 QString("TCPv4"));
        QCOMPARE(column(connection, "SELECT TRIM(RDB$CHARACTER_SET_NAME) FROM RDB$DATABASE").value(0).toString(),
                 QString("UTF8"));
    }
    int pageSize = 0;
    QVERIFY2(FB_GetPageSize(server, pageSize, error), qPrintable(error));
    QCOMPARE(pageSize, int(FB_GetDefaultPageSize()));

    QVERIFY2(m_driver->DeleteDatabase(server, error), qPrintable(error));
    QVERIFY(!QFile::exists(server.databaseName));
    QVERIFY(!m_driver->DatabaseExists(server));
}

void TestDozFirebirdServer::creationParameters_data()
{
    QTest::addColumn<int>("pageSize");
    QTest::addColumn<QString>("characterSet");
    QTest::addColumn<QString>("collation");
    QTest::addColumn<int>("caseFoldedMatches");
    QTest::newRow("utf8 case-insensitive") << 8192 << "UTF8" << "UNICODE_CI" << 1;
    QTest::newRow("utf8 case-sensitive") << 16384 << "UTF8" << "UNICODE" << 0;
    QTest::newRow("utf8 without collation") << 4096 << "UTF8" << "" << 0;
    QTest::newRow("latin, from the character-set module") << 4096 << "WIN1252" << "WIN_PTBR" << 1;
}

void TestDozFirebirdServer::creationParameters()
{
    QFETCH(int, pageSize);
    QFETCH(QString, characterSet);
    QFETCH(QString, collation);
    QFETCH(int, caseFoldedMatches);
    const DozDatabaseConnectionParameters server = parameters(QString("p%1.fdb").arg(QTest::currentDataTag()));
    QString error;
    QVERIFY2(FB_CreateNewDatabase(server, characterSet, collation, pageSize, error), qPrintable(error));
    int read = 0;
    QVERIFY2(FB_GetPageSize(server, read, error), qPrintable(error));
    QCOMPARE(read, pageSize);

    DozDatabaseConnection connection(server);
    QVERIFY2(connection.OpenDatabase(true), qPrintable(connection.LastError()));
    QCOMPARE(column(connection, "SELECT TRIM(RDB$CHARACTER_SET_NAME) FROM RDB$DATABASE").value(0).toString(),
             characterSet);
    // The collation comes from the server's character-set module: a case-insensitive one folds umlauts too.
    QVERIFY(execute(connection, "CREATE TABLE T (S VARCHAR(10))"));
    QVERIFY(execute(connection, QString::fromUtf8("INSERT INTO T VALUES ('\xc3\x84rger')")));
    QCOMPARE(column(connection, QString::fromUtf8("SELECT COUNT(*) FROM T WHERE S = '\xc3\xa4RGER'")).value(0).toInt(),
             caseFoldedMatches);
}

void TestDozFirebirdServer::readOnlySwitchThroughTheServer()
{
    std::unique_ptr<DozDatabaseConnection> connection = makeDatabase("readonly.fdb");
    QVERIFY(connection);
    connection.reset();
    const DozDatabaseConnectionParameters server = parameters("readonly.fdb");
    QString error;
    QVERIFY2(FB_SetDatabaseReadOnly(server, true, error), qPrintable(error));
    {
        DozDatabaseConnection reader(server);
        QVERIFY2(reader.OpenDatabase(true), qPrintable(reader.LastError()));
        QCOMPARE(column(reader, "SELECT MON$READ_ONLY FROM MON$DATABASE").value(0).toInt(), 1);
        QSqlQuery insert(reader.Database());
        QVERIFY(!insert.exec("INSERT INTO R (UID, N) VALUES ('X', 1)"));
        QVERIFY2(insert.lastError().text().contains("read-only"), qPrintable(insert.lastError().text()));
    }
    QVERIFY2(FB_SetDatabaseReadOnly(server, false, error), qPrintable(error));
    DozDatabaseConnection writer(server);
    QVERIFY(writer.OpenDatabase(true));
    QVERIFY(execute(writer, "INSERT INTO R (UID, N) VALUES ('X', 1)"));

    error.clear();
    QVERIFY(!FB_SetDatabaseReadOnly(parameters("missing.fdb"), true, error));
    QVERIFY(!error.isEmpty());
}

void TestDozFirebirdServer::profileNamesTheServer_data()
{
    QTest::addColumn<int>("context");
    QTest::addColumn<bool>("opens");
    // The server profile holds the real administrator, a master user with a wrong password and no data user.
    QTest::newRow("administrator") << int(DozSecurityContextAdmin) << true;
    QTest::newRow("master with a wrong password") << int(DozSecurityContextMaster) << false;
    QTest::newRow("data user left empty keeps the profile's own") << int(DozSecurityContextUser) << true;
}

void TestDozFirebirdServer::profileNamesTheServer()
{
    QFETCH(int, context);
    QFETCH(bool, opens);
    QVERIFY(makeDatabase(QString("profile%1.fdb").arg(context)));
    const QString profilesFile = m_folder.filePath(QString("profiles%1.ini").arg(context));
    const QString wrongPassword = m_server.password + "x";
    {
        DozDatabaseProfileManager writer;
        writer.SetProfilesFilePath(profilesFile);
        auto serverProfile = std::make_unique<DozDatabaseServerProfile>(QUuid::createUuid(), "Team server");
        serverProfile->adminUserName = m_server.user;
        serverProfile->adminUserPassword = m_server.password;
        serverProfile->masterUserName = m_server.user;
        serverProfile->masterUserPassword = wrongPassword;
        auto profile = DozDatabaseProfileManager::MakeNewConnectionProfile();
        QVERIFY(profile);
        profile->name = "Shared records";
        profile->serverProfileUid = serverProfile->uid;
        profile->parameters = parameters(QString("profile%1.fdb").arg(context));
        writer.AddServerProfile(std::move(serverProfile));
        writer.AddConnectionProfile(std::move(profile));
        QVERIFY(writer.SaveToFile());
    }
    const QByteArray stored = m_folder.read(QString("profiles%1.ini").arg(context));
    QVERIFY(stored.contains(QString::number(m_server.port).toUtf8()));
    QVERIFY2(!stored.contains(m_server.password.toUtf8()), "credentials are kept scrambled");

    DozDatabaseProfileManager reader;
    reader.SetProfilesFilePath(profilesFile);
    reader.LoadFromFile();
    reader.SetCurrentSecurityContextId(static_cast<DozSecurityContextId>(context));
    const DozDatabaseConnectionProfile *profile = reader.ConnectionProfileByName("Shared records");
    QVERIFY(profile);
    QCOMPARE(profile->parameters.hostName, m_server.host);
    QCOMPARE(profile->parameters.port, m_server.port);
    QString error;
    QCOMPARE(reader.TestConnection(*profile, error), opens);
    if (opens) {
        QSharedPointer<DozDatabaseConnection> connection = reader.MakeConnectionFromProfile(profile->uid);
        QVERIFY2(connection->OpenDatabase(true), qPrintable(connection->LastError()));
        QVERIFY(execute(*connection, "INSERT INTO R (UID, N) VALUES ('P', 1)"));
    } else {
        QVERIFY2(error.contains("password"), qPrintable(error));
    }
}

void TestDozFirebirdServer::serverDatabasesTakeNoFileLock()
{
    std::unique_ptr<DozDatabaseConnection> first = makeDatabase("shared.fdb");
    QVERIFY(first);
    DozDatabaseConnection second(parameters("shared.fdb"));
    QVERIFY2(second.OpenDatabase(true), qPrintable(second.LastError()));
    // The server arbitrates between its attachments; the driver is asked and no lock file is made.
    QTest::ignoreMessage(QtWarningMsg, "Unimplemented code.");
    QVERIFY(first->LockDatabase());
    QTest::ignoreMessage(QtWarningMsg, "Unimplemented code.");
    QVERIFY(second.LockDatabase());
    QVERIFY(!QFile::exists(m_folder.filePath("shared.fdb.lock")));
    QCOMPARE(column(second, "SELECT COUNT(*) FROM MON$ATTACHMENTS WHERE MON$SYSTEM_FLAG = 0").value(0).toInt(), 2);
    QTest::ignoreMessage(QtWarningMsg, "Unimplemented code.");
    QVERIFY(first->UnlockDatabase());
    QTest::ignoreMessage(QtWarningMsg, "Unimplemented code.");
    QVERIFY(second.UnlockDatabase());
}

void TestDozFirebirdServer::serverDatabasesHaveNoFileBackup()
{
    QVERIFY(makeDatabase("backup.fdb"));
    const DozDatabaseConnectionParameters server = parameters("backup.fdb");
    QVERIFY(!m_driver->CanCreateFileBackup(server));
    QVERIFY(!m_driver->CanCreateServerBackup(server));
    DozDatabaseBackupParameters backup;
    backup.targetFolder = m_folder.filePath("backups");
    QVERIFY(QDir().mkpath(backup.targetFolder));
    QString error = "untouched";
    const DozDatabaseBackupSet set = m_driver->CreateBackup(server, backup, error);
    QVERIFY(!set.success);
    QCOMPARE(set.kind, int(DozDatabaseBackupSet::NoBackup));
    QVERIFY(set.filePath.isEmpty());
    QCOMPARE(error, QString("untouched"));
    QVERIFY(!m_driver->CreateFileBackup(server, backup.targetFolder + "/copy.fdb", error));
    QCOMPARE(error, QString("untouched"));
    QVERIFY(QDir(backup.targetFolder).isEmpty());
    QVERIFY(!m_driver->RestoreBackup(set, server, error));
    QVERIFY(QFile::exists(server.databaseName));
}

void TestDozFirebirdServer::keyTempTablesAreOwnedPerAttachment()
{
    std::unique_ptr<DozDatabaseConnection> first = makeDatabase("keys.fdb");
    QVERIFY(first);
    QList<QUuid> uids;
    QVERIFY(first->BeginTransaction());
    QSqlQuery insert(first->Database());
    QVERIFY(insert.prepare("INSERT INTO R (UID, N) VALUES (?, ?)"));
    for (int i = 0; i < 2000; ++i) {
        uids << QUuid::createUuid();
        insert.addBindValue(Ruv::UidToSqlText(uids.last()));
        insert.addBindValue(i);
        QVERIFY(insert.exec());
    }
    insert.clear();
    QVERIFY(first->CommitTransaction());

    DozDatabaseConnection second(parameters("keys.fdb"));
    QVERIFY(second.OpenDatabase(true));
    DozDriverQueryFactory *dialect = first->QueryFactory();
    DozKeyTempTable firstKeys(first->Database(), *dialect, "UID", DozFieldTypeId::Uid, -1);
    DozKeyTempTable secondKeys(second.Database(), *dialect, "UID", DozFieldTypeId::Uid, -1);
    QVERIFY(firstKeys.IsValid());
    QVERIFY(secondKeys.IsValid());
    QVERIFY(FillTemporaryTableWithUids(*first, dialect, firstKeys.TableName(), "UID", uids.mid(0, 1600)));
    QVERIFY(FillTemporaryTableWithUids(second, dialect, secondKeys.TableName(), "UID", uids.mid(1900, 50)));

    const QString count = "SELECT COUNT(*), MIN(N), MAX(N) FROM R WHERE ";
    QCOMPARE(column(*first, count + Ruv::MakeSqlInSelectFromString(firstKeys.TableName(), "UID")).value(0).toInt(),
             1600);
    // Each attachment sees only the keys it filled, though both use the one temporary table on the server.
    QCOMPARE(column(second, count + Ruv::MakeSqlInSelectFromString(secondKeys.TableName(), "UID")).value(0).toInt(),
             50);
    QCOMPARE(column(second, "SELECT COUNT(*) FROM R WHERE UID IN (SELECT UID FROM " + firstKeys.TableName() + ")")
                 .value(0)
                 .toInt(),
             0);
}

void TestDozFirebirdServer::writeBuildersOnAServerConnection()
{
    std::unique_ptr<DozDatabaseConnection> made = makeDatabase("writes.fdb");
    QVERIFY(made);
    QSharedPointer<DozDatabaseConnection> connection(made.release());
    const QUuid uid = QUuid::createUuid();
    DozWriteQueryBuilder builder(connection, "R");
    builder.SetFieldValue("UID", uid);
    builder.SetFieldValue("NAME", QString::fromUtf8("Stra\xc3\x9f" "enplan"));
    builder.SetFieldValueVariant("N", 1);
    QVERIFY2(builder.ExecuteInsertQuery(), qPrintable(builder.LastError()));
    QVERIFY(!builder.ExecuteInsertQuery());
    QVERIFY2(builder.LastError().contains("PRIMARY or UNIQUE KEY"), qPrintable(builder.LastError()));
    builder.SetFieldValueVariant("N", 2);
    QVERIFY2(builder.ExecuteInsertOrUpdateQuery({"UID"}), qPrintable(builder.LastError()));

    QList<QVariant> uids;
    QList<QVariant> numbers;
    for (int i = 0; i < 500; ++i) {
        uids << QUuid::createUuid();
        numbers << 100 + i;
    }
    auto many = std::make_unique<DozInsertMultipleQueryBuilder>(connection, "R");
    many->SetFieldValues("UID", uids);
    many->SetFieldValues("N", numbers);
    QVERIFY2(many->ExecuteInsertQuery(), qPrintable(many->LastError()));

    QMap<QString, QVariant> record;
    QVERIFY(ReadRecord(*connection, "R", "UID", uid, {"NAME", "N"}, record));
    QCOMPARE(record.value("NAME").toString(), QString::fromUtf8("Stra\xc3\x9f" "enplan"));
    QCOMPARE(record.value("N").toInt(), 2);
    QList<QList<QVariant>> rows;
    QVERIFY(ReadRecords(*connection, "R", " WHERE N >= 100", QStringList{"N"}, rows));
    QCOMPARE(rows.size(), 500);
    QVERIFY(DeleteRecords(connection->Database(), "R", " WHERE N >= 100", false));
    QCOMPARE(column(*connection, "SELECT COUNT(*) FROM R").value(0).toInt(), 1);
}

void TestDozFirebirdServer::refusedConnections_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("closedPort");
    QTest::addColumn<bool>("wrongPassword");
    QTest::addColumn<QString>("reason");
    QTest::newRow("wrong password") << QString() << false << true << "password";
    // A port on this machine on which nothing listens: refused at once.
    QTest::newRow("no server on the port") << QString() << true << false << "Failed to establish a connection";
    // A label longer than 63 characters is refused by the resolver itself, so no name query leaves the machine.
    QTest::newRow("unknown host") << QString(70, QLatin1Char('n')) + ".invalid" << false << false
                                  << "Failed to locate host machine";
}

void TestDozFirebirdServer::refusedConnections()
{
    QFETCH(QString, host);
    QFETCH(bool, closedPort);
    QFETCH(bool, wrongPassword);
    QFETCH(QString, reason);
    const QString name = QString("refused-%1.fdb").arg(QTest::currentDataTag()).replace(' ', '-');
    QVERIFY(makeDatabase(name));
    DozDatabaseConnectionParameters server = parameters(name);
    if (!host.isEmpty())
        server.hostName = host;
    if (closedPort) {
        QTcpServer listener;
        QVERIFY(listener.listen(QHostAddress::LocalHost));
        server.port = listener.serverPort();
    }
    if (wrongPassword)
        server.password += "x";

    DozDatabaseConnection connection(server);
    QVERIFY(!connection.OpenDatabase(true));
    QVERIFY2(connection.LastError().contains(reason), qPrintable(connection.LastError()));
    // After four failed logins from one address the server holds every further attempt back for
    // seconds, for all test programs at once; one refused login per case is enough.
    if (wrongPassword)
        return;
    QString error;
    int pageSize = 0;
    QVERIFY(!FB_GetPageSize(server, pageSize, error));
    QVERIFY2(error.contains(reason), qPrintable(error));
    QVERIFY(!FB_CreateNewDatabase(server, error));
    QVERIFY(!m_driver->DatabaseExists(server));
}

NOLU_SERVER_TEST_MAIN(TestDozFirebirdServer)
#include "tst_dozfirebirdserver.moc"
