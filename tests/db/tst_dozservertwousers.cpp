#include "dbtestfixture.h"
#include "dozdatabasedriver.h"
#include "dozdatabasedrivermanager.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QQueue>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// One user in a process of its own (serverclient), so that the two users are two attachments of two
// programs, as on two workstations.
class User
{
public:
    explicit User(const QString &path)
    {
        m_process.setProgram(NOLU_SERVER_CLIENT);
        m_process.setArguments({path});
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    }
    ~User()
    {
        // A user still waiting for a lock is ended with its process; the server rolls its work back.
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    User(const User &) = delete;
    User &operator=(const User &) = delete;

    bool start()
    {
        m_process.start();
        return m_process.waitForStarted(10000) && readAnswer() == "ok";
    }
    void send(const QString &command) { m_process.write(command.toUtf8() + '\n'); }
    // The next answer line; a user that does not answer within the time counts as hung.
    QString readAnswer()
    {
        QElapsedTimer timer;
        timer.start();
        while (!m_process.canReadLine()) {
            const qint64 left = AnswerTimeoutMs - timer.elapsed();
            if (left <= 0 || !m_process.waitForReadyRead(int(left)))
                return "no answer";
        }
        return QString::fromUtf8(m_process.readLine()).trimmed();
    }
    // Answers still owed for commands sent without waiting, with what each must say.
    QQueue<QString> owed;

    static const int AnswerTimeoutMs = 15000;

private:
    QProcess m_process;
};

} // namespace

class TestDozServerTwoUsers : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void interleavings_data();
    void interleavings();

private:
    bool execute(const QString &statement);
    QString rows();
    static bool matches(const QString &answer, const QString &expected)
    {
        if (expected == "ok")
            return answer == "ok";
        return answer.startsWith(expected.section(' ', 0, 0)) && answer.contains(expected.section(' ', 1));
    }

    NoluTest::TestFolder m_folder;
    QString m_path;
    std::unique_ptr<DozDatabaseConnection> m_connection;
};

void TestDozServerTwoUsers::initTestCase()
{
    m_path = m_folder.filePath("records.fdb");
    const DozDatabaseConnectionParameters parameters
        = serverParameters(NoluTest::FirebirdServer::fromEnvironment(), m_path);
    QString error;
    QVERIFY2(DozDatabaseDriverManager::Instance()->DriverById(DozFirebird25DriverId)->CreateDatabase(parameters, error),
             qPrintable(error));
    m_connection = std::make_unique<DozDatabaseConnection>(parameters);
    QVERIFY2(m_connection->OpenDatabase(true), qPrintable(m_connection->LastError()));
    QVERIFY(execute("CREATE TABLE R (ID INTEGER NOT NULL PRIMARY KEY, NAME VARCHAR(20))"));
}

void TestDozServerTwoUsers::cleanupTestCase()
{
    m_connection.reset();
    shutdownFirebird();
}

bool TestDozServerTwoUsers::execute(const QString &statement)
{
    QSqlQuery query(m_connection->Database());
    if (query.exec(statement))
        return true;
    qWarning("%s", qPrintable(query.lastError().text()));
    return false;
}

QString TestDozServerTwoUsers::rows()
{
    QStringList found;
    QSqlQuery query(m_connection->Database());
    if (!query.exec("SELECT ID, NAME FROM R ORDER BY ID, NAME"))
        return query.lastError().text();
    while (query.next())
        found << query.value(0).toString() + ":" + query.value(1).toString();
    return found.join(' ');
}

void TestDozServerTwoUsers::interleavings_data()
{
    // Steps: "A: command => answer"; "B&:" sends without waiting, because B will wait for A's lock, and
    // its answer is read before B's next command. An expected "error TEXT" means an error holding TEXT.
    // The transactions are the Qt driver's: snapshot, read-write, waiting for locks.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("after");
    const QString conflict = "error update conflicts with concurrent update";
    QTest::newRow("both insert other rows")
        << "" << QStringList{"A: begin => ok", "B: begin => ok", "A: insert 1 a => ok", "B: insert 2 b => ok",
                             "B: commit => ok", "A: commit => ok"}
        << "1:a 2:b";
    QTest::newRow("both insert the same row")
        << "" << QStringList{"A: begin => ok", "B: begin => ok", "A: insert 1 a => ok",
                             "B&: insert 1 b => error violation of PRIMARY or UNIQUE KEY constraint",
                             "A: commit => ok", "B: rollback => ok"}
        << "1:a";
    QTest::newRow("both update the same row")
        << "1 x"
        << QStringList{"A: begin => ok", "B: begin => ok", "A: update 1 a => ok", "B&: update 1 b => " + conflict,
                       "A: commit => ok", "B: rollback => ok"}
        << "1:a";
    QTest::newRow("the first writer rolls back")
        << "1 x"
        << QStringList{"A: begin => ok", "B: begin => ok", "A: update 1 a => ok", "B&: update 1 b => ok",
                       "A: rollback => ok", "B: commit => ok"}
        << "1:b";
    QTest::newRow("one deletes what the other updates")
        << "1 x"
        << QStringList{"A: begin => ok", "B: begin => ok", "A: delete 1 => ok", "B&: update 1 b => " + conflict,
                       "A: commit => ok", "B: rollback => ok"}
        << "";
    QTest::newRow("one updates what the other deletes")
        << "1 x"
        << QStringList{"A: begin => ok", "B: begin => ok", "A: update 1 a => ok", "B&: delete 1 => " + conflict,
                       "A: commit => ok", "B: rollback => ok"}
        << "1:a";
    QTest::newRow("an older snapshot cannot overwrite a newer write")
        << "1 x" << QStringList{"A: begin => ok", "B: begin => ok", "A: update 1 a => ok", "A: commit => ok",
                                "B: read 1 => ok x", "B: update 1 b => " + conflict, "B: rollback => ok"}
        << "1:a";
    QTest::newRow("a later transaction builds on the committed write")
        << "1 x" << QStringList{"A: begin => ok", "A: update 1 a => ok", "A: commit => ok", "B: begin => ok",
                                "B: read 1 => ok a", "B: update 1 b => ok", "B: commit => ok"}
        << "1:b";
}

void TestDozServerTwoUsers::interleavings()
{
    QFETCH(QString, before);
    QFETCH(QStringList, steps);
    QFETCH(QString, after);
    QVERIFY(execute("DELETE FROM R"));
    if (!before.isEmpty())
        QVERIFY(execute(QString("INSERT INTO R (ID, NAME) VALUES (%1, '%2')").arg(before.section(' ', 0, 0),
                                                                               before.section(' ', 1))));
    User a(m_path);
    User b(m_path);
    QVERIFY(a.start());
    QVERIFY(b.start());
    auto settle = [](User &user) {
        while (!user.owed.isEmpty()) {
            const QString expected = user.owed.dequeue();
            const QString answer = user.readAnswer();
            if (!matches(answer, expected))
                return QString("got \"%1\", expected \"%2\"").arg(answer, expected);
        }
        return QString();
    };
    for (const QString &step : steps) {
        const QString who = step.section(':', 0, 0);
        const QString command = step.section(':', 1).section(" => ", 0, 0).trimmed();
        const QString expected = step.section(" => ", 1);
        User &user = who.startsWith('A') ? a : b;
        const QString unsettled = settle(user);
        QVERIFY2(unsettled.isEmpty(), qPrintable(step + ": an earlier command " + unsettled));
        user.send(command);
        user.owed.enqueue(expected);
        if (!who.endsWith('&')) {
            const QString answer = settle(user);
            QVERIFY2(answer.isEmpty(), qPrintable(step + ": " + answer));
        }
    }
    QVERIFY(settle(a).isEmpty());
    QVERIFY(settle(b).isEmpty());
    // Nothing lost, nothing twice: exactly the rows the interleaving must leave.
    QCOMPARE(rows(), after);
}

NOLU_SERVER_TEST_MAIN(TestDozServerTwoUsers)
#include "tst_dozservertwousers.moc"
