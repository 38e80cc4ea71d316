#include "dozmessagelogger.h"
#include "nolutestsupport.h"

#include <QSignalSpy>
#include <QThread>

class TestDozMessageLogger : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void helpersFillTheirCategory_data();
    void helpersFillTheirCategory();
    void messagesKeptInOrderUnchanged();
    void getMessagesOfUnknownCategory();
    void clear();
    void categoryTexts_data();
    void categoryTexts();
    void debugEchoPerCategory();
    void signalOnMainThreadIsDirect();
    void workerThreadMessageReachesMainThread();
    void destroyStartsANewLog();
};

void TestDozMessageLogger::cleanup()
{
    DozMessageLoggerI::Destroy();
}

void TestDozMessageLogger::helpersFillTheirCategory_data()
{
    QTest::addColumn<int>("helper");
    QTest::addColumn<int>("category");
    QTest::newRow("debug") << 0 << 100;
    QTest::newRow("error") << 1 << 110;
    QTest::newRow("trace") << 2 << 200;
    QTest::newRow("sql") << 3 << 1000;
    QTest::newRow("sql error") << 4 << 1100;
}

void TestDozMessageLogger::helpersFillTheirCategory()
{
    QFETCH(int, helper);
    QFETCH(int, category);
    void (*const helpers[])(const QString &) = {DozAddDebugMessage, DozAddErrorMessage, DozAddTraceMessage,
                                                DozAddSqlMessage, DozAddSqlError};
    // The helper creates the log on first use.
    helpers[helper](QStringLiteral("text"));
    for (int other : {100, 110, 200, 1000, 1100}) {
        QStringList messages;
        DozMessageLoggerI::Instance().GetMessages(static_cast<DozMessageCategoryId>(other), messages);
        QCOMPARE(messages, other == category ? QStringList{QStringLiteral("text")} : QStringList());
    }
}

void TestDozMessageLogger::messagesKeptInOrderUnchanged()
{
    DozAddSqlMessage(QStringLiteral("SELECT 1"));
    DozAddSqlMessage(QStringLiteral("  multi\nline  "));
    DozAddSqlMessage(QStringLiteral("SELECT 1"));
    DozMessageLoggerI::Instance().AddMessage(QStringLiteral("custom"), static_cast<DozMessageCategoryId>(4242));
    QStringList messages;
    DozMessageLoggerI::Instance().GetMessages(SqlMonitor, messages);
    QCOMPARE(messages, QStringList({"SELECT 1", "  multi\nline  ", "SELECT 1"}));
    DozMessageLoggerI::Instance().GetMessages(static_cast<DozMessageCategoryId>(4242), messages);
    QCOMPARE(messages, QStringList{"custom"});
}

void TestDozMessageLogger::getMessagesOfUnknownCategory()
{
    QStringList messages{"stale"};
    DozMessageLoggerI::Instance().GetMessages(TraceOutput, messages);
    QVERIFY(messages.isEmpty());
    DozAddTraceMessage("t");
    DozMessageLoggerI::Instance().GetMessages(TraceOutput, messages);
    QCOMPARE(messages.size(), 1);
}

void TestDozMessageLogger::clear()
{
    DozAddErrorMessage("e");
    DozAddSqlError("s");
    DozMessageLoggerI &log = DozMessageLoggerI::Instance();
    log.Clear(ErrorOutput);
    QStringList messages;
    log.GetMessages(ErrorOutput, messages);
    QVERIFY(messages.isEmpty());
    log.GetMessages(SqlError, messages);
    QCOMPARE(messages, QStringList{"s"});
    log.Clear(AllCategories);
    log.GetMessages(SqlError, messages);
    QVERIFY(messages.isEmpty());
}

void TestDozMessageLogger::categoryTexts_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("text");
    QTest::newRow("100") << 100 << "DebugOutput";
    QTest::newRow("110") << 110 << "ErrorOutput";
    QTest::newRow("200") << 200 << "TraceOutput";
    QTest::newRow("1000") << 1000 << "SqlMonitor";
    QTest::newRow("1100") << 1100 << "SqlError";
    QTest::newRow("all") << 9999 << "9999";
    QTest::newRow("other") << 4242 << "4242";
}

void TestDozMessageLogger::categoryTexts()
{
    QFETCH(int, category);
    QFETCH(QString, text);
    QCOMPARE(DozMessageLoggerI::GetTextForCategory(static_cast<DozMessageCategoryId>(category)), text);
}

static QStringList s_debugLines;

static void captureDebug(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtDebugMsg)
        s_debugLines << text;
}

void TestDozMessageLogger::debugEchoPerCategory()
{
    s_debugLines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(captureDebug);
    DozMessageLoggerI::Instance().SetSendMessagesToDebugOutput(SqlError, true);
    DozAddSqlError("echoed error");
    DozAddSqlMessage("silent");
    DozAddErrorMessage("silent too");
    DozMessageLoggerI::Instance().SetSendMessagesToDebugOutput(SqlError, false);
    DozAddSqlError("silent again");
    qInstallMessageHandler(previous);
    QCOMPARE(s_debugLines, QStringList{"echoed error"});
}

void TestDozMessageLogger::signalOnMainThreadIsDirect()
{
    QSignalSpy spy(&DozMessageLoggerI::Instance(), &DozMessageLoggerI::onMessageAdded);
    DozAddErrorMessage("now");
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<DozMessageCategoryId>(), ErrorOutput);
    QCOMPARE(spy.at(0).at(1).toString(), QStringLiteral("now"));
}

void TestDozMessageLogger::workerThreadMessageReachesMainThread()
{
    DozMessageLoggerI &log = DozMessageLoggerI::Instance();
    QThread *receivedIn = nullptr;
    QStringList received;
    connect(&log, &DozMessageLoggerI::onMessageAdded, this,
            [&](DozMessageCategoryId, const QString &message) {
                receivedIn = QThread::currentThread();
                received << message;
            });
    QThread *worker = QThread::create([] {
        for (int i = 0; i < 100; ++i)
            DozAddSqlMessage(QStringLiteral("from worker %1").arg(i));
    });
    worker->start();
    QVERIFY(worker->wait(10000));
    delete worker;
    QTRY_COMPARE(received.size(), 100);
    QCOMPARE(receivedIn, QThread::currentThread());
    QCOMPARE(received.first(), QStringLiteral("from worker 0"));
    QStringList stored;
    log.GetMessages(SqlMonitor, stored);
    QCOMPARE(stored, received);
}

void TestDozMessageLogger::destroyStartsANewLog()
{
    DozAddDebugMessage("old");
    DozMessageLoggerI::Destroy();
    QStringList messages;
    DozMessageLoggerI::Instance().GetMessages(DebugOutput, messages);
    QVERIFY(messages.isEmpty());
}

NOLU_TEST_MAIN(TestDozMessageLogger)
#include "tst_dozmessagelogger.moc"
