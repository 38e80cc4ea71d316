#include "fulltext.h"
#include "nolutestsupport.h"

#include <fbengine.h>

#include <QDir>
#include <QFile>
#include <QTranslator>

#include <cstring>

namespace {

struct Report
{
    std::string message;
    int percent;
};
std::vector<Report> s_reports;

void record(int, const char *message, int percent)
{
    s_reports.push_back({message, percent});
}

QByteArray bytes(const QString &path)
{
    return QFile::encodeName(path);
}

} // namespace

class TestFullText : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void cleanupTestCase();
    void pagesAndPhrases_data();
    void pagesAndPhrases();
    void buildReportsProgressInOrder();
    void progressTextsInGerman_data();
    void progressTextsInGerman();
    void getMatchBounds();
    void fileFilter_data();
    void fileFilter();
    void updateParsesOnlyNewFiles();
    void failedBuildKeepsOldIndex();
    void foreignFilesAreNoIndex();
    void invalidHandles();

private:
    int buildIndex(int update = 0);
    NoluTest::TestFolder *m_folder = nullptr;
    FTHANDLE m_handle = 0;
    QByteArray m_index;
};

void TestFullText::init()
{
    m_folder = new NoluTest::TestFolder();
    m_folder->write("docs/plan.txt", "nolu_mark_pdf_page_2\nL\xc3\xa4rmschutz Wand\nnolu_mark_pdf_page_5\nl\xc3\xa4rmschutz\n");
    m_folder->write("docs/other.txt", "Nichts zu L\xc3\xa4rm hier? Doch: Wand.\n");
    m_folder->write("docs/skip.bin", "L\xc3\xa4rm");
    m_index = bytes(m_folder->filePath("INDEX_V3.dbi"));
    m_handle = CreateHnd();
    QVERIFY(m_handle > 0);
    QCOMPARE(AddDirectory(m_handle, bytes(m_folder->filePath("docs")).constData()), 0);
    s_reports.clear();
}

void TestFullText::cleanup()
{
    DestroyHnd(m_handle);
    delete m_folder;
    m_folder = nullptr;
}

void TestFullText::cleanupTestCase()
{
    Fb::Shutdown();
}

int TestFullText::buildIndex(int update)
{
    return CreateIndex(m_handle, m_index.constData(), 0, "*.TXT;*.pt", record, update);
}

void TestFullText::pagesAndPhrases_data()
{
    QTest::addColumn<QByteArray>("query");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QList<QVector<int>>>("pages");
    QTest::newRow("substring") << QByteArray("*l\xc3\xa4rm*") << QStringList{"other.txt", "plan.txt"}
                               << QList<QVector<int>>{{1}, {2, 5}};
    QTest::newRow("upper case query") << QByteArray("*L\xc3\x84RMSCHUTZ*") << QStringList{"plan.txt"}
                                      << QList<QVector<int>>{{2, 5}};
    QTest::newRow("phrase") << QByteArray("*schutz wand*") << QStringList{"plan.txt"} << QList<QVector<int>>{{2}};
    QTest::newRow("phrase across pages") << QByteArray("wand l\xc3\xa4rmschutz") << QStringList{}
                                         << QList<QVector<int>>{};
    QTest::newRow("exact word") << QByteArray("wand") << QStringList{"other.txt", "plan.txt"}
                                << QList<QVector<int>>{{1}, {2}};
    QTest::newRow("no such word") << QByteArray("stra\xc3\x9f" "e") << QStringList{} << QList<QVector<int>>{};
    QTest::newRow("cp1252 query") << QByteArray("l\xe4rm") << QStringList{"other.txt"} << QList<QVector<int>>{{1}};
}

void TestFullText::pagesAndPhrases()
{
    QFETCH(QByteArray, query);
    QFETCH(QStringList, files);
    QFETCH(QList<QVector<int>>, pages);
    QCOMPARE(buildIndex(), 0);
    QCOMPARE(OpenIndex(m_handle, m_index.constData(), m_index.size()), 0);
    int count = -1;
    QCOMPARE(Search(m_handle, query.constData(), 0, 0, &count, nullptr, nullptr), 0);
    QCOMPARE(count, files.size());
    for (int i = 0; i < count; ++i) {
        char name[256];
        std::vector<int> found;
        QCOMPARE(GetMatch(m_handle, i, name, 255, &found), 0);
        QCOMPARE(QFile::decodeName(name), m_folder->filePath("docs/" + files.at(i)));
        QCOMPARE(QVector<int>(found.begin(), found.end()), pages.at(i));
    }
}

void TestFullText::buildReportsProgressInOrder()
{
    QCOMPARE(buildIndex(), 0);
    const std::string docs = bytes(m_folder->filePath("docs/")).toStdString();
    const std::vector<std::pair<std::string, int>> expected{
        {"Preparing index database file", 0}, {"Searching for files in directories", 5}, {"Parsing files...", 10},
        {"Parsing file " + docs + "other.txt", 10}, {"Parsing file " + docs + "plan.txt", 55},
        {"Search index created successfully", 100}};
    QCOMPARE(s_reports.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        QCOMPARE(s_reports[i].message, expected[i].first);
        QCOMPARE(s_reports[i].percent, expected[i].second);
    }
    QVERIFY2(QDir(m_folder->path()).entryList({"*.tmp"}).isEmpty(), "no build file is left behind");

    s_reports.clear();
    QCOMPARE(OpenIndex(m_handle, m_index.constData(), 0), 0);
    int count = 0;
    QCOMPARE(Search(m_handle, "wand", 0, 0, &count, record, nullptr), 0);
    QCOMPARE(s_reports.size(), size_t(3));
    QCOMPARE(s_reports[0].message, std::string("Searching string in index..."));
    QCOMPARE(s_reports[0].percent, 0);
    QCOMPARE(s_reports[1].percent, 50);
    QCOMPARE(s_reports[2].message, std::string("Search is complete."));
    QCOMPARE(s_reports[2].percent, 100);
}

void TestFullText::progressTextsInGerman_data()
{
    QTest::addColumn<bool>("search");
    QTest::addColumn<int>("report");
    QTest::addColumn<QString>("german");
    QTest::newRow("preparing") << false << 0 << QStringLiteral("Indexdatenbankdatei wird vorbereitet");
    QTest::newRow("scanning") << false << 1 << QStringLiteral("Dateien in den Verzeichnissen werden gesucht");
    QTest::newRow("parsing") << false << 2 << QStringLiteral("Dateien werden gelesen...");
    QTest::newRow("one file") << false << 3 << QStringLiteral("Datei wird gelesen: <docs>other.txt");
    QTest::newRow("built") << false << 5 << QStringLiteral("Suchindex erfolgreich erstellt");
    QTest::newRow("searching") << true << 0 << QStringLiteral("Text wird im Index gesucht...");
    QTest::newRow("searched") << true << 2 << QStringLiteral("Die Suche ist abgeschlossen.");
}

void TestFullText::progressTextsInGerman()
{
    QFETCH(bool, search);
    QFETCH(int, report);
    QFETCH(QString, german);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/fulltext/fulltext_de.qm")));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    QCOMPARE(buildIndex(), 0);
    if (search) {
        s_reports.clear();
        QCOMPARE(OpenIndex(m_handle, m_index.constData(), 0), 0);
        int count = 0;
        QCOMPARE(Search(m_handle, "wand", 0, 0, &count, record, nullptr), 0);
    }
    QCoreApplication::removeTranslator(&translator);
    QVERIFY(size_t(report) < s_reports.size());
    german.replace(QStringLiteral("<docs>"), m_folder->filePath(QStringLiteral("docs/")));
    QCOMPARE(QFile::decodeName(s_reports[size_t(report)].message.c_str()), german);
}

void TestFullText::getMatchBounds()
{
    QCOMPARE(buildIndex(), 0);
    QCOMPARE(OpenIndex(m_handle, m_index.constData(), 0), 0);
    int count = 0;
    QCOMPARE(Search(m_handle, "wand", 0, 0, &count, nullptr, nullptr), 0);
    QCOMPARE(count, 2);
    const QByteArray name = bytes(m_folder->filePath("docs/other.txt"));
    char buffer[512];
    std::memset(buffer, 'x', sizeof buffer);
    std::vector<int> pages{99};
    QVERIFY(GetMatch(m_handle, 0, buffer, name.size() - 1, &pages) != 0);
    QCOMPARE(buffer[0], 'x');
    QCOMPARE(pages, std::vector<int>{99});
    QVERIFY(GetMatch(m_handle, count, buffer, 511, &pages) != 0);
    QVERIFY(GetMatch(m_handle, -1, buffer, 511, &pages) != 0);
    QCOMPARE(LastOpStatus(m_handle), int(FT_NO_SUCH_MATCH));
    QCOMPARE(GetMatch(m_handle, 0, buffer, name.size(), &pages), 0);
    QCOMPARE(QByteArray(buffer), name);
    QCOMPARE(pages, (std::vector<int>{99, 1}));
}

void TestFullText::fileFilter_data()
{
    QTest::addColumn<QList<QByteArray>>("filter");
    QTest::addColumn<int>("matches");
    QTest::newRow("one file") << QList<QByteArray>{"PLAN.TXT"} << 1;
    QTest::newRow("full path") << QList<QByteArray>{bytes("/elsewhere/other.txt")} << 1;
    QTest::newRow("short names ignored") << QList<QByteArray>{"a.pt"} << 0;
    QTest::newRow("empty filter") << QList<QByteArray>{} << 0;
}

void TestFullText::fileFilter()
{
    QFETCH(QList<QByteArray>, filter);
    QFETCH(int, matches);
    QCOMPARE(buildIndex(), 0);
    QCOMPARE(OpenIndex(m_handle, m_index.constData(), 0), 0);
    std::vector<std::string> names;
    for (const QByteArray &f : filter)
        names.push_back(f.toStdString());
    int count = -1;
    QCOMPARE(Search(m_handle, "wand", 0, 0, &count, nullptr, &names), 0);
    QCOMPARE(count, matches);
}

void TestFullText::updateParsesOnlyNewFiles()
{
    QCOMPARE(buildIndex(), 0);
    m_folder->write("docs/new.pt", "Wand und Mauer");
    s_reports.clear();
    QCOMPARE(buildIndex(1), 0);
    int parsed = 0;
    for (const Report &r : s_reports)
        if (r.message.rfind("Parsing file ", 0) == 0) {
            ++parsed;
            QVERIFY(r.message.find("new.pt") != std::string::npos);
        }
    QCOMPARE(parsed, 1);
    QCOMPARE(OpenIndex(m_handle, m_index.constData(), 0), 0);
    int count = 0;
    QCOMPARE(Search(m_handle, "wand", 0, 0, &count, nullptr, nullptr), 0);
    QCOMPARE(count, 3);
    QCOMPARE(Search(m_handle, "*auer", 0, 0, &count, nullptr, nullptr), 0);
    QCOMPARE(count, 1);
    QCOMPARE(Search(m_handle, "l*rm*", 0, 0, &count, nullptr, nullptr), 0);
    QCOMPARE(count, 2);
}

void TestFullText::failedBuildKeepsOldIndex()
{
    const QByteArray missing = bytes(m_folder->filePath("no/such/folder/INDEX_V3.dbi"));
    QVERIFY(CreateIndex(m_handle, missing.constData(), 0, "*.txt", nullptr, 0) != 0);
    QVERIFY(!QFile::exists(QFile::decodeName(missing)));

    // An index that cannot be extended stays as it was.
    const QString broken = m_folder->write("INDEX_V3.dbi", "not a database");
    QVERIFY(buildIndex(1) != 0);
    QCOMPARE(m_folder->read("INDEX_V3.dbi"), QByteArray("not a database"));
    QVERIFY(QDir(m_folder->path()).entryList({"*.tmp"}).isEmpty());
    QVERIFY(!broken.isEmpty());
}

void TestFullText::foreignFilesAreNoIndex()
{
    m_folder->write("junk.dbi", QByteArray(4096, 'j'));
    const QByteArray junk = bytes(m_folder->filePath("junk.dbi"));
    QCOMPARE(OpenIndex(m_handle, junk.constData(), 0), int(FT_CANNOT_OPEN));
    int count = 5;
    QCOMPARE(Search(m_handle, "wand", 0, 0, &count, nullptr, nullptr), int(FT_NOT_OPEN));
    QCOMPARE(count, 0);
    QCOMPARE(OpenIndex(m_handle, "/no/such/index.dbi", 0), int(FT_CANNOT_OPEN));
}

void TestFullText::invalidHandles()
{
    for (FTHANDLE h : {0, 987654}) {
        int count = 0;
        char buffer[16];
        QCOMPARE(AddDirectory(h, "/tmp"), int(FT_INVALID_HANDLE));
        QCOMPARE(CreateIndex(h, "/tmp/x.dbi", 0, "*.txt", nullptr, 0), int(FT_INVALID_HANDLE));
        QCOMPARE(OpenIndex(h, "/tmp/x.dbi", 0), int(FT_INVALID_HANDLE));
        QCOMPARE(Search(h, "x", 0, 0, &count, nullptr, nullptr), int(FT_INVALID_HANDLE));
        QCOMPARE(GetMatch(h, 0, buffer, 15, nullptr), int(FT_INVALID_HANDLE));
        QCOMPARE(CloseIndex(h), int(FT_INVALID_HANDLE));
        QCOMPARE(LastOpStatus(h), int(FT_INVALID_HANDLE));
        QCOMPARE(DestroyHnd(h), int(FT_INVALID_HANDLE));
    }
    const FTHANDLE h = CreateHnd();
    QCOMPARE(DestroyHnd(h), 0);
    QCOMPARE(LastOpStatus(h), int(FT_INVALID_HANDLE));
}

NOLU_TEST_MAIN(TestFullText)
#include "tst_fulltext.moc"
