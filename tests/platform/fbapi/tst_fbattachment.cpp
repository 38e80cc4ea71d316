#include "fbattachment.h"
#include "fbengine.h"
#include "fbservice.h"
#include "nolutestsupport.h"

#include <QFileInfo>

class TestFbAttachment : public QObject
{
    Q_OBJECT
private slots:
    void cleanupTestCase();
    void createReadsBackPageSize_data();
    void createReadsBackPageSize();
    void createRefusesExistingFile();
    void connectToMissingFileFails();
    void readOnlySwitchRoundTrip();
    void serviceOnMissingFileFails();
    void literalDoublesQuotes();
    void dropRemovesFile();

private:
    static Fb::DatabaseLocation location(const QString &path)
    {
        return Fb::DatabaseLocation{QString(), path, QStringLiteral("SYSDBA"), QString(), QString()};
    }
};

void TestFbAttachment::cleanupTestCase()
{
    Fb::Shutdown();
}

void TestFbAttachment::createReadsBackPageSize_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<uint>("pageSize");
    QTest::addColumn<QString>("collation");
    QTest::newRow("default size") << "plain.fdb" << 16384u << "UNICODE_CI";
    QTest::newRow("small pages, no collation") << "small.fdb" << 4096u << "";
    QTest::newRow("quote and blank in path") << "it's here.fdb" << 8192u << "UNICODE";
    QTest::newRow("non-ASCII path") << QString::fromUtf8("Grüße.fdb") << 16384u << "UNICODE_CI";
}

void TestFbAttachment::createReadsBackPageSize()
{
    QFETCH(QString, fileName);
    QFETCH(uint, pageSize);
    QFETCH(QString, collation);
    NoluTest::TestFolder folder;
    const QString path = folder.filePath(fileName);
    {
        Fb::Attachment created;
        QVERIFY2(created.Create(location(path), pageSize, "UTF8", collation, 3), qPrintable(created.LastError()));
        QVERIFY(created.IsConnected());
    }
    QVERIFY(QFileInfo::exists(path));
    Fb::Attachment attachment;
    QVERIFY2(attachment.Connect(location(path)), qPrintable(attachment.LastError()));
    int readBack = 0;
    QVERIFY2(attachment.PageSize(readBack), qPrintable(attachment.LastError()));
    QCOMPARE(readBack, int(pageSize));
    QVERIFY(attachment.Disconnect());
    QVERIFY(!attachment.IsConnected());
}

void TestFbAttachment::createRefusesExistingFile()
{
    NoluTest::TestFolder folder;
    const QString path = folder.filePath("twice.fdb");
    Fb::Attachment first;
    QVERIFY(first.Create(location(path), 16384, "UTF8", "UNICODE_CI", 3));
    QVERIFY(first.Disconnect());
    Fb::Attachment second;
    QVERIFY(!second.Create(location(path), 16384, "UTF8", "UNICODE_CI", 3));
    QVERIFY(!second.LastError().isEmpty());
}

void TestFbAttachment::connectToMissingFileFails()
{
    NoluTest::TestFolder folder;
    Fb::Attachment attachment;
    QVERIFY(!attachment.Connect(location(folder.filePath("missing.fdb"))));
    QVERIFY2(attachment.LastError().contains("missing.fdb"), qPrintable(attachment.LastError()));
    int pageSize = -7;
    QVERIFY(!attachment.PageSize(pageSize));
    QCOMPARE(pageSize, -7);
}

void TestFbAttachment::readOnlySwitchRoundTrip()
{
    NoluTest::TestFolder folder;
    const QString path = folder.filePath("switch.fdb");
    {
        Fb::Attachment created;
        QVERIFY(created.Create(location(path), 16384, "UTF8", "UNICODE_CI", 3));
    }
    Fb::Service service;
    QVERIFY2(service.Connect(QString(), "SYSDBA", QString()), qPrintable(service.LastError()));
    QVERIFY2(service.SetReadOnly(path, true), qPrintable(service.LastError()));
    // A read-only database still accepts readers.
    Fb::Attachment reader;
    QVERIFY2(reader.Connect(location(path)), qPrintable(reader.LastError()));
    QVERIFY(reader.Disconnect());
    QVERIFY2(service.SetReadOnly(path, false), qPrintable(service.LastError()));
}

void TestFbAttachment::serviceOnMissingFileFails()
{
    NoluTest::TestFolder folder;
    Fb::Service service;
    QVERIFY(service.Connect(QString(), "SYSDBA", QString()));
    QVERIFY(!service.SetReadOnly(folder.filePath("none.fdb"), true));
    QVERIFY2(service.LastError().contains("none.fdb"), qPrintable(service.LastError()));
}

void TestFbAttachment::literalDoublesQuotes()
{
    QCOMPARE(Fb::SqlStringLiteral("a'b''c"), QString("'a''b''''c'"));
    QCOMPARE(Fb::ConnectionString("", "/x.fdb"), QString("/x.fdb"));
    QCOMPARE(Fb::ConnectionString("127.0.0.1", "/x.fdb"), QString("127.0.0.1:/x.fdb"));
}

void TestFbAttachment::dropRemovesFile()
{
    NoluTest::TestFolder folder;
    const QString path = folder.filePath("drop.fdb");
    Fb::Attachment attachment;
    QVERIFY(!attachment.Drop());
    QVERIFY(attachment.Create(location(path), 16384, "UTF8", "UNICODE_CI", 3));
    // Another attachment keeps the database in use.
    Fb::Attachment other;
    QVERIFY(other.Connect(location(path)));
    QVERIFY(!attachment.Drop());
    QVERIFY(!attachment.IsConnected());
    QVERIFY(QFileInfo::exists(path));
    QVERIFY(other.Drop());
    QVERIFY(!other.IsConnected());
    QVERIFY(!QFileInfo::exists(path));
}

NOLU_TEST_MAIN(TestFbAttachment)
#include "tst_fbattachment.moc"
