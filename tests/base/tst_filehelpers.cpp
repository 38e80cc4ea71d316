#include "nolutestsupport.h"

#include "filecopy.h"
#include "filehelpers.h"
#include "helpurl.h"
#include "naturalorder.h"
#include "numerichelpers.h"
#include "processhelpers.h"
#include "qgsstringutils.h"

#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QPolygonF>
#include <QProgressDialog>
#include <QtConcurrent/QtConcurrentRun>

#include <pthread.h>

namespace {
// source: a.txt, b.txt, c.txt and sub/d.txt, sub/e.txt
void MakeTree(const NoluTest::TestFolder &folder)
{
    for (const char *name : {"src/a.txt", "src/b.txt", "src/c.txt", "src/sub/d.txt", "src/sub/e.txt"})
        folder.write(name, QByteArray("content of ") + name);
}

QStringList Listing(const QString &root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(root).relativeFilePath(it.next());
    files.sort();
    return files;
}

class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls << url; }
};
} // namespace

class TestFileHelpers : public QObject
{
    Q_OBJECT
private slots:
    void copyPath_data();
    void copyPath();
    void copyWithProgress();
    void smartCopy();
    void countAndDelete();
    void textFilesAndTimes();
    void processingLog();
    void helpUrl();
    void processesAndWindows();
    void naturalOrder_data();
    void naturalOrder();
    void naturalOrderFromThreads();
    void nearlyEqual_data();
    void nearlyEqual();
    void polygonArea();
    void levenshtein_data();
    void levenshtein();
};

void TestFileHelpers::copyPath_data()
{
    QTest::addColumn<bool>("recursive");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("top level only") << false << QStringList{"a.txt", "b.txt", "c.txt"};
    QTest::newRow("recursive") << true << QStringList{"a.txt", "b.txt", "c.txt", "sub/d.txt", "sub/e.txt"};
}

void TestFileHelpers::copyPath()
{
    QFETCH(bool, recursive);
    QFETCH(QStringList, expected);
    NoluTest::TestFolder folder;
    MakeTree(folder);
    // The target does not exist yet: the copy creates it.
    Ruv::CopyPath(folder.filePath("src"), folder.filePath("new/target"), recursive, false);
    QCOMPARE(Listing(folder.filePath("new/target")), expected);
    QCOMPARE(folder.read("new/target/a.txt"), QByteArray("content of src/a.txt"));
}

void TestFileHelpers::copyWithProgress()
{
    NoluTest::TestFolder folder;
    MakeTree(folder);
    folder.write("dst/a.txt", "older");
    QProgressDialog dialog;
    Ruv::CopyPathWithProgress(folder.filePath("src"), folder.filePath("dst"), false, false, dialog);
    QCOMPARE(dialog.maximum(), 5);
    QCOMPARE(dialog.value(), 3);
    // A plain copy leaves an existing target alone; a smart copy replaces a different one.
    QCOMPARE(folder.read("dst/a.txt"), QByteArray("older"));
    Ruv::CopyPath(folder.filePath("src"), folder.filePath("dst"), false, true);
    QCOMPARE(folder.read("dst/a.txt"), QByteArray("content of src/a.txt"));
}

void TestFileHelpers::smartCopy()
{
    NoluTest::TestFolder folder;
    const QString source = folder.write("source.bin", "12345");
    const QString target = folder.write("target.bin", "abcde");
    const QDateTime time = QDateTime(QDate(2024, 1, 9), QTime(14, 15, 27));
    QVERIFY(Ruv::SetFileModifiedTime(source, time));
    QVERIFY(Ruv::SetFileModifiedTime(target, time));
    QCOMPARE(Ruv::SmartFileCopy(source, target, true), QFileDevice::NoError);
    QCOMPARE(folder.read("target.bin"), QByteArray("abcde"));
    QCOMPARE(Ruv::SmartFileCopy(source, target, false), QFileDevice::NoError);
    QCOMPARE(folder.read("target.bin"), QByteArray("12345"));
    // A failed copy keeps the old target.
    QVERIFY(Ruv::SmartFileCopy(folder.filePath("missing.bin"), target, false) != QFileDevice::NoError);
    QCOMPARE(folder.read("target.bin"), QByteArray("12345"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 2);
}

void TestFileHelpers::countAndDelete()
{
    NoluTest::TestFolder folder;
    MakeTree(folder);
    QCOMPARE(Ruv::NumberOfFilesInPath(folder.filePath("src"), true), 5u);
    QCOMPARE(Ruv::NumberOfFilesInPath(folder.filePath("src"), false), 3u);
    QCOMPARE(Ruv::NumberOfFilesInPath(folder.filePath("missing"), true), 0u);
    unsigned count = 10;
    Ruv::NumberOfFilesInPath(folder.filePath("src/sub"), count, false);
    QCOMPARE(count, 12u);

    QVERIFY(QDir().mkpath(folder.filePath("only/folders/inside")));
    QVERIFY(Ruv::DeleteFilesInDir(folder.filePath("only")));
    QVERIFY(QFileInfo(folder.filePath("only/folders/inside")).isDir());
    QVERIFY(Ruv::DeleteFilesInDir(folder.filePath("src")));
    QCOMPARE(Listing(folder.filePath("src")), QStringList({"sub/d.txt", "sub/e.txt"}));
    QVERIFY(!Ruv::DeleteFilesInDir(QString()));
    QVERIFY(!Ruv::DeleteFilesInDir(folder.filePath("missing")));
}

void TestFileHelpers::textFilesAndTimes()
{
    NoluTest::TestFolder folder;
    const QString path = folder.filePath("note.txt");
    QVERIFY(Ruv::WriteTextToFile(path, QString::fromUtf8("Grüße\nzwei")));
    QString text = "unchanged";
    QVERIFY(Ruv::ReadTextFromFile(path, text));
    QCOMPARE(text, QString::fromUtf8("Grüße\nzwei"));
    QVERIFY(!Ruv::ReadTextFromFile(folder.filePath("missing.txt"), text));
    QCOMPARE(text, QString::fromUtf8("Grüße\nzwei"));
    QVERIFY(!Ruv::WriteTextToFile(folder.filePath("no/such/folder/x.txt"), text));

    const QDateTime time(QDate(2020, 5, 17), QTime(8, 30));
    QVERIFY(Ruv::SetFileModifiedTime(path, time));
    QCOMPARE(QFileInfo(path).lastModified(), time);
    QVERIFY(!Ruv::SetFileModifiedTime(folder.filePath("missing.txt"), time));
    QVERIFY(!QFile::exists(folder.filePath("missing.txt")));
    QVERIFY(!Ruv::SetFileCreationTime(path, time));
}

void TestFileHelpers::processingLog()
{
    NoluTest::TestFolder folder;
    const QString log = folder.filePath("processing.log");
    Ruv::AppendLogEntry(log, "first page");
    Ruv::AppendLogEntry(log, "second page");
    const QStringList lines = QString::fromUtf8(folder.read("processing.log")).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    for (const QString &line : lines)
        QCOMPARE(line.count(';'), 2);
    QVERIFY(lines.at(1).endsWith(";second page"));
    QVERIFY(!lines.at(0).section(';', 1, 1).isEmpty());
}

void TestFileHelpers::helpUrl()
{
    const QByteArray today = QDate::currentDate().toString("yyyy-MM-dd").toUtf8();
    const QString digest = QString::fromLatin1(QCryptographicHash::hash(today, QCryptographicHash::Sha256).toHex());
    QCOMPARE(MakeHelpUrl("https://help.example/viewer"), "https://help.example/viewer?h=" + digest);
    QCOMPARE(digest.size(), 64);
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler("https", &catcher, "open");
    OpenHelpUrl("https://help.example/viewer");
    QDesktopServices::unsetUrlHandler("https");
    QCOMPARE(catcher.urls.size(), 1);
    QCOMPARE(catcher.urls.at(0).query(), "h=" + digest);
}

void TestFileHelpers::processesAndWindows()
{
    const QString self = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    QVERIFY(Ruv::IsProcessRunning(self.mid(4, 6).toUpper()));
    QVERIFY(!Ruv::IsProcessRunning("no-such-program-b7e1"));
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        QVERIFY(!Ruv::wHasWindow("Viewer"));
    Ruv::wActivateWindow("no-such-window-class-b7e1");
    Ruv::wAllowSetForegroundWindow();

    Ruv::SetThreadName("a-rather-long-thread-name");
    char name[32] = {};
    pthread_getname_np(pthread_self(), name, sizeof(name));
    QCOMPARE(QByteArray(name), QByteArray("a-rather-long-t"));
}

void TestFileHelpers::naturalOrder_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("insensitive");
    QTest::addColumn<bool>("sensitive");
    QTest::newRow("2 before 10") << "Plan 2" << "Plan 10" << true << true;
    QTest::newRow("10 after 2") << "Plan 10" << "Plan 2" << false << false;
    QTest::newRow("mixed case numbers") << "plan 2" << "Plan 10" << true << true;
    QTest::newRow("same but case") << "plan" << "PLAN" << false << true;
    QTest::newRow("same but case, reversed") << "PLAN" << "plan" << false << false;
}

void TestFileHelpers::naturalOrder()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, insensitive);
    QFETCH(bool, sensitive);
    QCOMPARE(caseInsensitiveNaturalOrderLessThen(a, b), insensitive);
    QCOMPARE(caseSensitiveNaturalOrderLessThen(a, b), sensitive);

    QStringList names{"Flur 10", "flur 9", "Flur 1", "FLUR 2"};
    std::sort(names.begin(), names.end(), caseInsensitiveNaturalOrderLessThen);
    QCOMPARE(names, QStringList({"Flur 1", "FLUR 2", "flur 9", "Flur 10"}));
}

void TestFileHelpers::naturalOrderFromThreads()
{
    QStringList base;
    for (int i = 0; i < 400; ++i)
        base << QStringLiteral("Item %1").arg((i * 37) % 400);
    QList<QFuture<QStringList>> futures;
    for (int t = 0; t < 4; ++t) {
        futures << QtConcurrent::run([base]() {
            QStringList copy = base;
            std::sort(copy.begin(), copy.end(), caseInsensitiveNaturalOrderLessThen);
            return copy;
        });
    }
    for (auto &future : futures) {
        const QStringList sorted = future.result();
        QCOMPARE(sorted.first(), QStringLiteral("Item 0"));
        QCOMPARE(sorted.at(10), QStringLiteral("Item 10"));
        QCOMPARE(sorted.last(), QStringLiteral("Item 399"));
    }
}

void TestFileHelpers::nearlyEqual_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<bool>("greater");
    QTest::addColumn<bool>("less");
    QTest::newRow("tiny difference") << 1.0 << 1.0 + 1e-13 << true << true;
    QTest::newRow("real difference") << 1.0 << 1.0001 << false << true;
    QTest::newRow("zeros") << 0.0 << 0.0 << true << true;
    QTest::newRow("zero and tiny") << 0.0 << 1e-300 << false << true;
    QTest::newRow("greater") << 2.0 << 1.0 << true << false;
}

void TestFileHelpers::nearlyEqual()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(bool, greater);
    QFETCH(bool, less);
    QCOMPARE(Ruv::GreaterOrNearlyEqual(a, b), greater);
    QCOMPARE(Ruv::LessOrNearlyEqual(a, b), less);
}

void TestFileHelpers::polygonArea()
{
    QCOMPARE(Ruv::AreaOfPolygon(QPolygonF()), 0.0);
    const QPolygonF square({QPointF(0, 0), QPointF(1, 0), QPointF(1, 1), QPointF(0, 1)});
    QCOMPARE(Ruv::AreaOfPolygon(square), 1.0);
    QPolygonF reversed = square;
    std::reverse(reversed.begin(), reversed.end());
    QCOMPARE(Ruv::AreaOfPolygon(reversed), 1.0);
    QCOMPARE(Ruv::AreaOfPolygon(QPolygonF({QPointF(0, 0), QPointF(4, 0), QPointF(0, 3)})), 6.0);
}

void TestFileHelpers::levenshtein_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<int>("distance");
    QTest::newRow("equal") << "Flurstück" << "Flurstück" << false << 0;
    QTest::newRow("kitten") << "kitten" << "sitting" << false << 3;
    QTest::newRow("case ignored") << "Bayern" << "BAYERN" << false << 0;
    QTest::newRow("case counted") << "Bayern" << "BAYERN" << true << 5;
    QTest::newRow("empty") << "" << "abc" << false << 3;
    QTest::newRow("ocr slip") << "Gemarkung" << "Gemarkunq" << false << 1;
}

void TestFileHelpers::levenshtein()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, caseSensitive);
    QFETCH(int, distance);
    QCOMPARE(QgsStringUtils::levenshteinDistance(a, b, caseSensitive), distance);
    QCOMPARE(QgsStringUtils::levenshteinDistance(b, a, caseSensitive), distance);
}

NOLU_TEST_MAIN(TestFileHelpers)
#include "tst_filehelpers.moc"
