#include "dbtestfixture.h"
#include "dozdatabasedriver.h"
#include "dozdatabasedrivermanager.h"
#include "dozwritequerybuilder.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QSqlError>
#include <QSqlQuery>

#include <csignal>
#include <sys/types.h>

namespace {

// A Firebird server of this test alone, in a folder of its own, so that stopping it disturbs no other
// test that uses the shared one. Started and stopped through scripts/firebird-server.
class OwnServer
{
public:
    explicit OwnServer(const QString &folder)
        : m_folder(folder)
    {
    }

    ~OwnServer()
    {
        // A test that failed half-way leaves no server behind.
        if (m_running)
            stop();
    }
    OwnServer(const OwnServer &) = delete;
    OwnServer &operator=(const OwnServer &) = delete;

    bool start()
    {
        m_running = run("start") && readState();
        return m_running;
    }
    bool stop()
    {
        m_running = !run("stop");
        return !m_running;
    }
    // Ends the server without letting it shut down, as a crash or a power cut would; the script then
    // finds its process gone and only clears the state.
    bool kill()
    {
        if (m_pid <= 0 || ::kill(m_pid, SIGKILL) != 0) {
            m_error = "no server process to kill";
            return false;
        }
        return stop();
    }

    NoluTest::FirebirdServer server() const
    {
        NoluTest::FirebirdServer own = NoluTest::FirebirdServer::fromEnvironment();
        own.port = m_port;
        own.password = m_password;
        return own;
    }
    QString error() const { return m_error; }

private:
    bool run(const QString &command)
    {
        QProcess script;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("NOLU_FB_SERVER_DIR", m_folder);
        script.setProcessEnvironment(environment);
        script.start(NOLU_FIREBIRD_SERVER_SCRIPT, {command});
        if (!script.waitForFinished(60000) || script.exitStatus() != QProcess::NormalExit || script.exitCode() != 0) {
            script.kill();
            script.waitForFinished(5000);
            m_error = command + ": " + script.readAllStandardError() + script.readAllStandardOutput();
            return false;
        }
        return true;
    }

    bool readState()
    {
        QFile file(m_folder + "/state");
        if (!file.open(QIODevice::ReadOnly)) {
            m_error = "no state file";
            return false;
        }
        for (const QByteArray &line : file.readAll().split('\n')) {
            const int equals = line.indexOf('=');
            const QByteArray key = line.left(equals);
            const QByteArray value = line.mid(equals + 1);
            if (key == "pid")
                m_pid = value.toInt();
            else if (key == "port")
                m_port = value.toInt();
            else if (key == "password")
                m_password = QString::fromUtf8(value);
        }
        return m_pid > 0 && m_port > 0;
    }

    QString m_folder;
    bool m_running = false;
    pid_t m_pid = 0;
    int m_port = 0;
    QString m_password;
    QString m_error;
};

QVariantList ids(DozDatabaseConnection &connection)
{
    QVariantList values;
    QSqlQuery query(connection.Database());
    if (!query.exec("SELECT ID FROM T ORDER BY ID"))
        qWarning("%s", qPrintable(query.lastError().text()));
    while (query.next())
        values << query.value(0).toInt();
    return values;
}

} // namespace

class TestDozServerStop : public QObject
{
    Q_OBJECT
private slots:
    void cleanupTestCase();
    void serverGoneInTheMiddleOfATransaction_data();
    void serverGoneInTheMiddleOfATransaction();

private:
    // One server folder for all cases: its security database is made once.
    NoluTest::TestFolder m_folder;
    OwnServer m_own{m_folder.filePath("server")};
};

void TestDozServerStop::cleanupTestCase()
{
    shutdownFirebird();
}

void TestDozServerStop::serverGoneInTheMiddleOfATransaction_data()
{
    QTest::addColumn<bool>("hard");
    QTest::newRow("stopped") << false;
    QTest::newRow("killed") << true;
}

void TestDozServerStop::serverGoneInTheMiddleOfATransaction()
{
    QFETCH(bool, hard);
    OwnServer &own = m_own;
    QVERIFY2(own.start(), qPrintable(own.error()));
    const QString path = m_folder.filePath(QString("%1.fdb").arg(QTest::currentDataTag()));
    QString error;
    DozDatabaseDriver *driver = DozDatabaseDriverManager::Instance()->DriverById(DozFirebird25DriverId);
    QVERIFY2(driver->CreateDatabase(serverParameters(own.server(), path), error), qPrintable(error));

    auto connection = QSharedPointer<DozDatabaseConnection>::create(serverParameters(own.server(), path));
    QVERIFY2(connection->OpenDatabase(true), qPrintable(connection->LastError()));
    QSqlQuery ddl(connection->Database());
    QVERIFY(ddl.exec("CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, NAME VARCHAR(20))"));
    QVERIFY(ddl.exec("INSERT INTO T (ID, NAME) VALUES (1, 'committed')"));
    ddl.clear();

    QVERIFY(connection->BeginTransaction());
    DozWriteQueryBuilder builder(connection, "T");
    for (int id = 2; id <= 4; ++id) {
        builder.SetFieldValueVariant("ID", id);
        builder.SetFieldValueVariant("NAME", "open");
        QVERIFY2(builder.ExecuteInsertQuery(), qPrintable(builder.LastError()));
    }
    QVERIFY2(hard ? own.kill() : own.stop(), qPrintable(own.error()));

    QVERIFY(!connection->CommitTransaction());
    const QString commitError = connection->Database().lastError().text();
    QVERIFY2(commitError.contains("connection", Qt::CaseInsensitive), qPrintable(commitError));
    builder.SetFieldValueVariant("ID", 5);
    QVERIFY(!builder.ExecuteInsertQuery());
    QVERIFY(!builder.LastError().isEmpty());
    DozDatabaseConnection whileDown(serverParameters(own.server(), path));
    QVERIFY(!whileDown.OpenDatabase(true));
    QVERIFY2(whileDown.LastError().contains("Failed to establish a connection"), qPrintable(whileDown.LastError()));
    connection.reset();

    QVERIFY2(own.start(), qPrintable(own.error()));
    DozDatabaseConnection back(serverParameters(own.server(), path));
    QVERIFY2(back.OpenDatabase(true), qPrintable(back.LastError()));
    // What was committed stays; of the open transaction nothing arrived, not even part of it.
    QCOMPARE(ids(back), QVariantList{1});
    QSqlQuery insert(back.Database());
    QVERIFY2(insert.exec("INSERT INTO T (ID, NAME) VALUES (2, 'again')"), qPrintable(insert.lastError().text()));
    insert.clear();
    QCOMPARE(ids(back), (QVariantList{1, 2}));
    back.CloseDatabase();
    QVERIFY2(own.stop(), qPrintable(own.error()));
}

NOLU_SERVER_TEST_MAIN(TestDozServerStop)
#include "tst_dozserverstop.moc"
