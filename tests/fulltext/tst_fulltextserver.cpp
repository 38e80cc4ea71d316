#include "fulltext.h"
#include "nolutestsupport.h"

#include <fbengine.h>

#include <QFile>

namespace {

QByteArray bytes(const QString &path)
{
    return QFile::encodeName(path);
}

} // namespace

// A full-text index shared through the Firebird server of scripts/firebird-server: built where the
// files are, then searched by several users at once through the server, which the embedded engine
// (one process per file) cannot serve.
class TestFullTextServer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void searchesThroughTheServer_data();
    void searchesThroughTheServer();

private:
    // The matches of a query on an open handle: file name and pages.
    static QStringList matches(FTHANDLE handle, const QByteArray &query);

    NoluTest::FirebirdServer m_server;
    NoluTest::TestFolder m_folder;
    QByteArray m_index;
};

void TestFullTextServer::initTestCase()
{
    m_server = NoluTest::FirebirdServer::fromEnvironment();
    m_folder.write("docs/plan.txt",
                   "nolu_mark_pdf_page_2\nL\xc3\xa4rmschutz Wand\nnolu_mark_pdf_page_5\nl\xc3\xa4rmschutz\n");
    m_folder.write("docs/other.txt", "Nichts zu L\xc3\xa4rm hier? Doch: Wand.\n");
    m_index = bytes(m_folder.filePath("INDEX_V3.dbi"));
    const FTHANDLE builder = CreateHnd();
    QCOMPARE(AddDirectory(builder, bytes(m_folder.filePath("docs")).constData()), 0);
    QCOMPARE(CreateIndex(builder, m_index.constData(), 0, "*.txt", nullptr, 0), 0);
    DestroyHnd(builder);
    // The handle interface takes no credentials: the client library reads them from the environment.
    qputenv("ISC_USER", m_server.user.toUtf8());
    qputenv("ISC_PASSWORD", m_server.password.toUtf8());
}

void TestFullTextServer::cleanupTestCase()
{
    Fb::Shutdown();
}

QStringList TestFullTextServer::matches(FTHANDLE handle, const QByteArray &query)
{
    QStringList found;
    int count = 0;
    if (Search(handle, query.constData(), 0, 0, &count, nullptr, nullptr) != FT_OK)
        return {"search failed"};
    for (int i = 0; i < count; ++i) {
        char name[1024];
        std::vector<int> pages;
        if (GetMatch(handle, i, name, 1023, &pages) != FT_OK)
            return {"no match " + QString::number(i)};
        QStringList numbers;
        for (int page : pages)
            numbers << QString::number(page);
        found << QFile::decodeName(name).section('/', -1) + ":" + numbers.join(',');
    }
    return found;
}

void TestFullTextServer::searchesThroughTheServer_data()
{
    QTest::addColumn<QByteArray>("query");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("word") << QByteArray("wand") << QStringList{"other.txt:1", "plan.txt:2"};
    QTest::newRow("substring") << QByteArray("*l\xc3\xa4rm*") << QStringList{"other.txt:1", "plan.txt:2,5"};
    QTest::newRow("phrase") << QByteArray("*schutz wand*") << QStringList{"plan.txt:2"};
    QTest::newRow("nothing") << QByteArray("mauer") << QStringList{};
}

void TestFullTextServer::searchesThroughTheServer()
{
    QFETCH(QByteArray, query);
    QFETCH(QStringList, expected);
    const QByteArray onServer = m_server.address().toUtf8() + ':' + m_index;
    const FTHANDLE first = CreateHnd();
    const FTHANDLE second = CreateHnd();
    QCOMPARE(OpenIndex(first, onServer.constData(), 0), int(FT_OK));
    QCOMPARE(OpenIndex(second, onServer.constData(), 0), int(FT_OK));
    QCOMPARE(matches(first, query), expected);
    QCOMPARE(matches(second, query), expected);
    DestroyHnd(first);
    DestroyHnd(second);
}

NOLU_SERVER_TEST_MAIN(TestFullTextServer)
#include "tst_fulltextserver.moc"
