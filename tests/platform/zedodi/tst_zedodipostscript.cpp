#include "zedodifixtures.h"

#include "nolutestsupport.h"

#include <QDir>
#include <QImage>
#include <QSettings>

using namespace ZedodiTest;

namespace {

const int kWriter = 3;

QByteArray TwoPages()
{
    return "%!PS-Adobe-3.0\n%%Title: Two pages\n%%Creator: the test\n%%Pages: 2\n%%DocumentMedia: A4 595 842 0 () ()\n%%EndComments\n"
           "%%BeginSetup\n<< /PageSize [595 842] >> setpagedevice\n%%EndSetup\n"
           "%%Page: 1 1\n/Helvetica findfont 24 scalefont setfont\n72 700 moveto (FIRST PAGE) show\nshowpage\n"
           "%%Page: 2 2\n/Helvetica findfont 24 scalefont setfont\n72 500 moveto (SECOND WORDS) show\nshowpage\n"
           "%%EOF\n";
}

// Processes with the cache folder in their command line: the kit's ghostscript children.
int ChildrenUsing(const QString &folder)
{
    int count = 0;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &entry : entries) {
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(entry));
        if (entry.toInt() > 0 && cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().contains(folder.toUtf8()))
            ++count;
    }
    return count;
}

} // namespace

// PostScript and EPS: sizes at open, text after the conversion, stopping it, and what the program may do.
class TestZedodiPostScript : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pagesKnownAtOnceAndTextFound();
    void epsGetsItsBoundingBox();
    void stopKillsTheConversion();
    void programCannotTouchOtherFiles();
    void conversionOutOfTimeLeavesPagesWithoutText();
    void onlyPostScriptOpens_data();
    void onlyPostScriptOpens();

private:
    VAD_HANDLE Open(const QString &path, int type, Recorder *recorder);

    NoluTest::TestFolder m_folder;
    QString m_cache;
};

void TestZedodiPostScript::initTestCase()
{
    m_cache = m_folder.filePath(QStringLiteral("cache"));
    QVERIFY(QDir().mkpath(m_cache));
}

VAD_HANDLE TestZedodiPostScript::Open(const QString &path, int type, Recorder *recorder)
{
    VAD_HANDLE inst = 0;
    if (vgInitCacheW(&inst, type, Wide(m_cache).c_str()) != 0)
        return 0;
    recorder->Install(inst, 0);
    if (vgSetDocumentW(inst, Wide(path).c_str()) != 0) {
        vgCleanup(inst);
        return 0;
    }
    return inst;
}

void TestZedodiPostScript::pagesKnownAtOnceAndTextFound()
{
    const QString path = m_folder.write(QStringLiteral("two.ps"), TwoPages());
    Recorder recorder;
    const VAD_HANDLE inst = Open(path, VAD_DOC_PS, &recorder);
    QVERIFY(inst);
    // Before any page is processed.
    int count = 0;
    QCOMPARE(vgGetPageCount(inst, &count), 0);
    QCOMPARE(count, 2);
    for (int page = 1; page <= 2; ++page) {
        VAD_MEDIA media{};
        QCOMPARE(vgGetMedia(inst, 0, page, &media, 0, 0), 0);
        QVERIFY2(qAbs(media.width - 210.0) < 0.5 && qAbs(media.height - 297.0) < 0.5,
                 qPrintable(QStringLiteral("%1 x %2").arg(media.width).arg(media.height)));
    }
    int len = 0;
    QCOMPARE(vgGetDocumentInfoW(inst, &len, nullptr), 0);
    std::vector<VAD_WCHAR> info(size_t(len) + 1);
    QCOMPARE(vgGetDocumentInfoW(inst, &len, info.data()), 0);
    const QStringList infoLines = QString::fromUtf16(reinterpret_cast<const char16_t *>(info.data()), len).split('\n');
    QVERIFY(infoLines.contains(QStringLiteral("Title: Two pages")));
    QVERIFY(infoLines.contains(QStringLiteral("Creator: the test")));
    QVERIFY(infoLines.contains(QStringLiteral("Pages: 2")));

    QCOMPARE(vgProcessPage(inst, 2, 0), 0);
    QTRY_COMPARE_WITH_TIMEOUT(recorder.pageDone.load(), 1, 60000);
    const QVector<TextLine> lines = NarrowText(inst, 2);
    QString text;
    for (const TextLine &line : lines)
        text += line.ch;
    QCOMPARE(text, QStringLiteral("SECONDWORDS"));
    // "S" starts at 72 points (25.4 mm) on the baseline at 500 points (176.4 mm).
    const QRectF s = lines.first().box;
    QVERIFY2(qAbs(s.left() - 25.4) < 1.0 && qAbs(s.top() - 176.4) < 2.5 && s.bottom() > 180.0,
             qPrintable(QStringLiteral("%1 %2 %3 %4").arg(s.left()).arg(s.top()).arg(s.right()).arg(s.bottom())));
    QVERIFY(recorder.errors.empty());
    QCOMPARE(vgCleanup(inst), 0);
}

void TestZedodiPostScript::epsGetsItsBoundingBox()
{
    const QString path = m_folder.write(QStringLiteral("mark.eps"),
                                        "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 100 100 244 172\n%%EndComments\n"
                                        "0 0 1 setrgbcolor 110 110 100 40 rectfill\n%%EOF\n");
    Recorder recorder;
    const VAD_HANDLE inst = Open(path, VAD_DOC_PS, &recorder);
    QVERIFY(inst);
    VAD_MEDIA media{};
    QCOMPARE(vgGetMedia(inst, 0, 1, &media, 0, 0), 0);
    QVERIFY2(qAbs(media.width - 50.8) < 0.5 && qAbs(media.height - 25.4) < 0.5,
             qPrintable(QStringLiteral("%1 x %2").arg(media.width).arg(media.height)));
    // The box is drawn where the bounding box puts it: blue 10 points in from the lower-left corner.
    const QString out = m_folder.filePath(QStringLiteral("eps.png"));
    QCOMPARE(vgCreateWriterW(inst, kWriter, Wide(out).c_str(), VAD_DOC_PNG), 0);
    QCOMPARE(vgWritePageRaster(inst, kWriter, 1, 0, 0, 0, 0, 0, 72, 0, 0, 0, 0, 0, 1, 0), 0);
    const QImage image(out);
    QVERIFY(!image.isNull());
    QCOMPARE(QColor(image.pixel(30, image.height() - 30)), QColor(Qt::blue));
    QCOMPARE(QColor(image.pixel(5, 5)), QColor(Qt::white));
    vgCleanup(inst);
}

void TestZedodiPostScript::stopKillsTheConversion()
{
    // The page never ends: the conversion runs until it is stopped.
    const QString path = m_folder.write(QStringLiteral("endless.ps"),
                                        "%!PS-Adobe-3.0\n%%Pages: 1\n%%EndComments\n%%Page: 1 1\n{ 1 pop } loop\n%%EOF\n");
    Recorder recorder;
    const VAD_HANDLE inst = Open(path, VAD_DOC_PS, &recorder);
    QVERIFY(inst);
    QTRY_VERIFY_WITH_TIMEOUT(ChildrenUsing(m_cache) > 0, 10000);
    QCOMPARE(vgProcessPage(inst, 1, 0), 0);
    QTest::qWait(200);
    QCOMPARE(recorder.pageDone.load(), 0);
    QCOMPARE(vgStopInterpreter(inst), 0);
    QCOMPARE(recorder.pageDone.load(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(ChildrenUsing(m_cache), 0, 5000);
    QVERIFY(recorder.errors.empty());
    QCOMPARE(vgCleanup(inst), 0);
}

void TestZedodiPostScript::programCannotTouchOtherFiles()
{
    const QString victim = m_folder.write(QStringLiteral("victim.txt"), "keep me");
    const QString written = m_folder.filePath(QStringLiteral("written.txt"));
    const QByteArray program = "%!PS-Adobe-3.0\n%%Pages: 1\n%%EndComments\n%%Page: 1 1\n"
                               "{ (" + victim.toUtf8() + ") deletefile } stopped pop\n"
                               "{ (" + written.toUtf8() + ") (w) file dup (x) writestring closefile } stopped pop\n"
                               "(" + victim.toUtf8() + ") deletefile\n"
                               "/Helvetica findfont 20 scalefont setfont 72 700 moveto (HARMLESS) show showpage\n%%EOF\n";
    const QString path = m_folder.write(QStringLiteral("hostile.ps"), program);
    Recorder recorder;
    const VAD_HANDLE inst = Open(path, VAD_DOC_PS, &recorder);
    QVERIFY(inst);
    QCOMPARE(vgProcessPage(inst, 1, 0), 0);
    QTRY_COMPARE_WITH_TIMEOUT(recorder.pageDone.load(), 1, 60000);
    // The page still draws.
    const QString out = m_folder.filePath(QStringLiteral("hostile.png"));
    QCOMPARE(vgCreateWriterW(inst, kWriter, Wide(out).c_str(), VAD_DOC_PNG), 0);
    QCOMPARE(vgWritePageRaster(inst, kWriter, 1, 0, 0, 0, 0, 0, 30, 0, 0, 0, 0, 0, 1, 0), 0);
    QCOMPARE(vgCleanup(inst), 0);
    QVERIFY(QFile::exists(victim));
    QCOMPARE(m_folder.read(QStringLiteral("victim.txt")), QByteArray("keep me"));
    QVERIFY(!QFile::exists(written));
}

void TestZedodiPostScript::conversionOutOfTimeLeavesPagesWithoutText()
{
    QSettings settings;
    settings.setValue(QStringLiteral("zedodi/postScriptTimeoutSeconds"), 5);
    const QString path = m_folder.write(QStringLiteral("slow.ps"),
                                        "%!PS-Adobe-3.0\n%%Pages: 1\n%%EndComments\n%%Page: 1 1\n{ 1 pop } loop\n%%EOF\n");
    Recorder recorder;
    const VAD_HANDLE inst = Open(path, VAD_DOC_PS, &recorder);
    settings.remove(QStringLiteral("zedodi/postScriptTimeoutSeconds"));
    QVERIFY(inst);
    QCOMPARE(vgProcessPage(inst, 1, 0), 0);
    QTest::qWait(2000);
    QCOMPARE(recorder.pageDone.load(), 0);
    // The child is killed at the time limit; the page ends without text and without an error.
    QTRY_COMPARE_WITH_TIMEOUT(recorder.pageDone.load(), 1, 20000);
    QCOMPARE(ChildrenUsing(m_cache), 0);
    QVERIFY(NarrowText(inst, 1).isEmpty());
    QVERIFY(recorder.errors.empty());
    QCOMPARE(vgCleanup(inst), 0);
}

void TestZedodiPostScript::onlyPostScriptOpens_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QByteArray>("error");
    QTest::newRow("printed to a file") << "print.prn" << TwoPages() << int(VAD_DOC_PLOTTER) << 2 << QByteArray();
    QTest::newRow("behind PJL") << "print.prn"
                                << QByteArray("\x1b%-12345X@PJL JOB\r\n@PJL ENTER LANGUAGE = POSTSCRIPT\r\n") + TwoPages()
                                << int(VAD_DOC_PLOTTER) << 2 << QByteArray();
    QTest::newRow("PNG declared as PostScript") << "picture.ps" << QByteArray("\x89PNG\r\n\x1a\n0000") << int(VAD_DOC_PS)
                                                << 0 << QByteArray("the file is not PostScript");
    QTest::newRow("plot declared as PostScript") << "plan.ps" << QByteArray("IN;PD1,1;") << int(VAD_DOC_PS) << 0
                                                 << QByteArray("the file is not PostScript");
}

void TestZedodiPostScript::onlyPostScriptOpens()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(int, type);
    QFETCH(int, pages);
    QFETCH(QByteArray, error);
    const QString path = m_folder.write(name, bytes);
    VAD_HANDLE inst = 0;
    QCOMPARE(vgInit(&inst, type), 0);
    Recorder recorder;
    recorder.Install(inst, 0);
    QCOMPARE(vgSetDocumentW(inst, Wide(path).c_str()), pages > 0 ? 0 : -1);
    if (pages > 0) {
        int count = 0;
        QCOMPARE(vgGetPageCount(inst, &count), 0);
        QCOMPARE(count, pages);
        QVERIFY(recorder.errors.empty());
    } else {
        QCOMPARE(recorder.errors, std::vector<QByteArray>{error});
    }
    QCOMPARE(vgCleanup(inst), 0);
}

NOLU_TEST_MAIN(TestZedodiPostScript)
#include "tst_zedodipostscript.moc"
