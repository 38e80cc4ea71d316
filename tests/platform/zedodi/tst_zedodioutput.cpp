#include "zedodifixtures.h"

#include "nolutestsupport.h"

#include <poppler-qt5.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QStandardPaths>

#include <sys/stat.h>

#include <future>
#include <memory>

using namespace ZedodiTest;

namespace {

const int kPrinter = 50;
const int kWriter = 60;

// Each page n has a black square of 20 mm whose left edge lies at 20 + 50 * (n - 1) mm and whose top
// edge lies 30 mm below the page's upper edge.
QRectF SquareMm(int page)
{
    return QRectF(20.0 + 50.0 * (page - 1), 30.0, 20.0, 20.0);
}

QString WriteSquaresPdf(const QString &path, int pages, const QPageSize &size)
{
    QPdfWriter writer(path);
    writer.setResolution(254);
    writer.setPageSize(size);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    for (int page = 1; page <= pages; ++page) {
        if (page > 1)
            writer.newPage();
        const QRectF mm = SquareMm(page);
        painter.fillRect(QRectF(mm.x() * 10, mm.y() * 10, mm.width() * 10, mm.height() * 10), Qt::black);
    }
    painter.end();
    return path;
}

bool WaitForPageDone(Recorder &recorder, int count)
{
    return QTest::qWaitFor([&] { return recorder.pageDone.load() >= count; }, 20000);
}

// The share of dark pixels in a rectangle (millimetres from the top-left) of a rendering at 36 dpi.
double DarkShare(const QImage &image, const QRectF &mm)
{
    const double px = 36.0 / 25.4;
    const QRect r = QRectF(mm.x() * px, mm.y() * px, mm.width() * px, mm.height() * px).toAlignedRect().adjusted(2, 2, -2, -2);
    int dark = 0;
    int all = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            ++all;
            dark += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
        }
    }
    return all ? double(dark) / all : 0.0;
}

} // namespace

// Printers and raster writers of the kit, and the calls of the scan review.
class TestZedodiOutput : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void printsAPageAreaIntoItsTarget();
    void printerIdsAreWindowIds();
    void cancelEndsAnA0PrintQuickly();
    void rasterWritersRecordSizeAndResolution_data();
    void rasterWritersRecordSizeAndResolution();
    void writerNeverReplacesAFile();
    void cancelledWriteLeavesNothing();
    void scanReviewOpensAndCrops();
    void cacheFolderIsPrivateAndRemoved();

private:
    NoluTest::TestFolder m_folder;
    QString m_pdf;
};

void TestZedodiOutput::initTestCase()
{
    m_pdf = WriteSquaresPdf(m_folder.filePath(QStringLiteral("three.pdf")), 3, QPageSize(QPageSize::A4));
}

void TestZedodiOutput::printsAPageAreaIntoItsTarget()
{
    VAD_HANDLE inst = 0;
    QCOMPARE(vgInit(&inst, VAD_DOC_PDF), 0);
    Recorder recorder;
    recorder.Install(inst, 0);
    QCOMPARE(vgSetDocumentW(inst, Wide(m_pdf).c_str()), 0);
    QCOMPARE(vgProcessPage(inst, 2, 0), 0);
    QVERIFY(WaitForPageDone(recorder, 1));
    QCOMPARE(vgCreatePrinter(inst, kPrinter), 0);

    const QString out = m_folder.filePath(QStringLiteral("printed.pdf"));
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(out);
        printer.setResolution(150);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setFullPage(true);
        QPainter painter(&printer);
        // The upper half of page 2 at half size, its lower-left corner 10 mm from the paper's left and
        // 100 mm from its lower edge.
        QCOMPARE(vgPrintRect(inst, kPrinter, intptr_t(&painter), 0, 148.5, 210, 297, 10, 100, 115, 174.25, 2, 0, -1,
                             2, 1, 0x2000000),
                 0);
    }
    QCOMPARE(vgRemovePrinter(inst, kPrinter), 0);
    QCOMPARE(vgCleanup(inst), 0);

    std::unique_ptr<Poppler::Document> doc(Poppler::Document::load(out));
    QVERIFY(doc);
    QCOMPARE(doc->numPages(), 1);
    std::unique_ptr<Poppler::Page> page(doc->page(0));
    const QImage image = page->renderToImage(36, 36);
    // Page 2's square: 30 mm below the page top, at half size below the target's top edge, which lies
    // 297 - 174.25 mm below the paper's top.
    const double targetTop = 297.0 - 174.25;
    const auto placed = [&](int n) {
        const QRectF s = SquareMm(n);
        return QRectF(10.0 + s.x() / 2, targetTop + s.y() / 2, s.width() / 2, s.height() / 2);
    };
    QVERIFY2(DarkShare(image, placed(2)) > 0.9, qPrintable(QString::number(DarkShare(image, placed(2)))));
    QVERIFY(DarkShare(image, placed(1)) < 0.05);
    QVERIFY(DarkShare(image, placed(3)) < 0.05);
    // Nothing outside the target.
    QVERIFY(DarkShare(image, QRectF(0, 0, 210, targetTop - 1)) < 0.001);
    QVERIFY(DarkShare(image, QRectF(0, 297 - 99, 210, 99)) < 0.001);
}

void TestZedodiOutput::printerIdsAreWindowIds()
{
    VAD_HANDLE inst = 0;
    QCOMPARE(vgInit(&inst, VAD_DOC_PDF), 0);
    QCOMPARE(vgSetDocumentW(inst, Wide(m_pdf).c_str()), 0);
    QCOMPARE(vgAddWindow(inst, 3, 100, 100, 0), 0);
    QCOMPARE(vgCreatePrinter(inst, 3), -1);
    QCOMPARE(vgCreatePrinter(inst, 4), 0);
    QCOMPARE(vgAddWindow(inst, 4, 100, 100, 0), -1);
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter painter(&image);
    QCOMPARE(vgPrintRect(inst, 5, intptr_t(&painter), 0, 0, 10, 10, 0, 0, 10, 10, 2, 0, -1, 2, 1, 0), -1);
    QCOMPARE(vgPrintRect(inst, 4, 0, 0, 0, 10, 10, 0, 0, 10, 10, 2, 0, -1, 2, 1, 0), -1);
    QCOMPARE(vgRemovePrinter(inst, 4), 0);
    QCOMPARE(vgRemovePrinter(inst, 4), -1);
    QCOMPARE(vgCleanup(inst), 0);
}

void TestZedodiOutput::cancelEndsAnA0PrintQuickly()
{
    const QString a0 = WriteSquaresPdf(m_folder.filePath(QStringLiteral("a0.pdf")), 1, QPageSize(QPageSize::A0));
    VAD_HANDLE inst = 0;
    QCOMPARE(vgInit(&inst, VAD_DOC_PDF), 0);
    QCOMPARE(vgSetDocumentW(inst, Wide(a0).c_str()), 0);
    QCOMPARE(vgCreatePrinter(inst, kPrinter), 0);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(m_folder.filePath(QStringLiteral("a0-printed.pdf")));
    printer.setResolution(600);
    printer.setPageSize(QPageSize(QPageSize::A0));
    printer.setFullPage(true);
    QPainter painter(&printer);
    std::future<int> printed = std::async(std::launch::async, [&] {
        return vgPrintRect(inst, kPrinter, intptr_t(&painter), 0, 0, 841, 1189, 0, 0, 841, 1189, 2, 0, -1, 2, 1,
                           0x2000000);
    });
    QTest::qWait(300);
    QVERIFY2(printed.wait_for(std::chrono::seconds(0)) != std::future_status::ready, "the A0 page takes a while");
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(vgCancelPrinting(inst, kPrinter), 0);
    QVERIFY(printed.wait_for(std::chrono::seconds(5)) == std::future_status::ready);
    QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(printed.get(), -1);
    painter.end();
    QCOMPARE(vgCleanup(inst), 0);
}

void TestZedodiOutput::rasterWritersRecordSizeAndResolution_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::newRow("TIFF") << int(VAD_DOC_TIF) << "area.tif";
    QTest::newRow("PNG") << int(VAD_DOC_PNG) << "area.png";
    QTest::newRow("JPEG") << int(VAD_DOC_JPG) << "area.jpg";
}

void TestZedodiOutput::rasterWritersRecordSizeAndResolution()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    VAD_HANDLE inst = 0;
    QCOMPARE(vgInit(&inst, VAD_DOC_PDF), 0);
    QCOMPARE(vgSetDocumentW(inst, Wide(m_pdf).c_str()), 0);
    const QString path = m_folder.filePath(name);
    QCOMPARE(vgCreateWriterW(inst, kWriter, Wide(path).c_str(), type), 0);
    // The upper 127 x 50.8 mm of page 1 at 100 dpi: 500 x 200 pixels.
    QCOMPARE(vgWritePageRaster(inst, kWriter, 1, 0, 0, 0, 0, 0, 100, 0, 297 - 50.8, 127, 297, 0, 1, 0x2000000), 0);
    QCOMPARE(vgRemoveWriter(inst, kWriter), 0);
    QCOMPARE(vgCleanup(inst), 0);

    QImageReader reader(path);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), QSize(500, 200));
    QVERIFY(qAbs(image.dotsPerMeterX() - 3937) <= 2);
    QVERIFY(qAbs(image.dotsPerMeterY() - 3937) <= 2);
    // The square of page 1 lies 20 to 40 mm from the left, 30 to 50 mm from the top.
    const double px = 100.0 / 25.4;
    QVERIFY(qGray(image.pixel(int(30 * px), int(40 * px))) < 60);
    QVERIFY(qGray(image.pixel(int(60 * px), int(40 * px))) > 200);
    QCOMPARE(QDir(m_folder.path()).entryList(QStringList(QStringLiteral(".raster-*")), QDir::Hidden | QDir::Files),
             QStringList());
}

void TestZedodiOutput::writerNeverReplacesAFile()
{
    VAD_HANDLE inst = 0;
    QCOMPARE(vgInit(&inst, VAD_DOC_PDF), 0);
    QCOMPARE(vgSetDocumentW(inst, Wide(m_pdf).c_str()), 0);
    const QString path = m_folder.write(QStringLiteral("taken.png"), "mine");
    QCOMPARE(vgCreateWriterW(inst, kWriter, Wide(path).c_str(), VAD_DOC_PNG), 0);
    QCOMPARE(vgWritePageRaster(inst, kWriter, 1, 0, 0, 0, 0, 0, 20, 0, 0, 0, 0, 0, 1, 0x2000000), -1);
    QFile kept(path);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("mine"));
    // Unknown types and a missing folder are refused at once.
    QCOMPARE(vgCreateWriterW(inst, kWriter + 1, Wide(m_folder.filePath(QStringLiteral("x.bmp"))).c_str(), VAD_DOC_BMP),
             -1);
    QCOMPARE(vgCreateWriterW(inst, kWriter + 2, Wide(m_folder.filePath(QStringLiteral("no/x.tif"))).c_str(),
                             VAD_DOC_TIF),
             -1);
    QCOMPARE(vgCleanup(inst), 0);
}

void TestZedodiOutput::cancelledWriteLeavesNothing()
{
    const QString a0 = WriteSquaresPdf(m_folder.filePath(QStringLiteral("a0-write.pdf")), 1, QPageSize(QPageSize::A0));
    NoluTest::TestFolder out;
    VAD_HANDLE inst = 0;
    QCOMPARE(vgInit(&inst, VAD_DOC_PDF), 0);
    QCOMPARE(vgSetDocumentW(inst, Wide(a0).c_str()), 0);
    QCOMPARE(vgCreateWriterW(inst, kWriter, Wide(out.filePath(QStringLiteral("a0.tif"))).c_str(), VAD_DOC_TIF), 0);
    std::future<int> written = std::async(std::launch::async, [&] {
        return vgWritePageRaster(inst, kWriter, 1, 0, 0, 0, 0, 0, 600, 0, 0, 0, 0, 0, 1, 0x2000000);
    });
    QTest::qWait(300);
    QVERIFY2(written.wait_for(std::chrono::seconds(0)) != std::future_status::ready, "the A0 page takes a while");
    QCOMPARE(vgCancelWriting(inst, kWriter), 0);
    QVERIFY(written.wait_for(std::chrono::seconds(5)) == std::future_status::ready);
    QCOMPARE(written.get(), -1);
    QCOMPARE(vgRemoveWriter(inst, kWriter), 0);
    QCOMPARE(vgCleanup(inst), 0);
    QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestZedodiOutput::scanReviewOpensAndCrops()
{
    // The order in which the scan review opens a document and crops a page to its content.
    const int window = 2;
    VAD_HANDLE inst = 0;
    QCOMPARE(vgInitCacheW(&inst, VAD_DOC_PDF, Wide(m_pdf).c_str()), 0);
    Recorder recorder;
    recorder.Install(inst, window);
    QCOMPARE(vgAddWindow(inst, window, 400, 300, 0), 0);
    QCOMPARE(vgSetBorder(inst, window, 4, 4, 4, 8), 0);
    QCOMPARE(vgSetAntialiasing(inst, window, 4, 1, 10), 0);
    QCOMPARE(vgSetTilingMargin(inst, window, 1, 1), 0);
    QCOMPARE(vgSetTileSize(inst, window, 256, 256), 0);
    QCOMPARE(vgSetPaintmarkCount(inst, window, 500), 0);
    QCOMPARE(vgSetTileCache(inst, window, 16), 0);
    QCOMPARE(vgSetRenderingHint(inst, window, 1), 0);
    recorder.Install(inst, window);
    QCOMPARE(vgSetDocumentW(inst, Wide(m_pdf).c_str()), 0);
    int count = 0;
    QCOMPARE(vgGetPageCount(inst, &count), 0);
    QCOMPARE(count, 3);
    QCOMPARE(vgStopInterpreter(inst), 0);
    QCOMPARE(vgSetPageManage(inst, 7, 5), 0);
    QCOMPARE(vgInvalidate(inst, window), 0);
    QCOMPARE(vgProcessPage(inst, 1, 1), 0);
    QVERIFY(WaitForPageDone(recorder, 1));

    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    QCOMPARE(vgGetContentBox(inst, 1, &x1, &y1, &x2, &y2), 0);
    const QRectF square = SquareMm(1);
    QVERIFY(qAbs(x1 - square.left()) < 1.0 && qAbs(x2 - square.right()) < 1.0);
    QVERIFY(qAbs(y2 - (297 - square.top())) < 1.0 && qAbs(y1 - (297 - square.bottom())) < 1.0);
    VAD_MEDIA media{};
    QCOMPARE(vgGetMedia(inst, window, 1, &media, 0, 0), 0);
    int rotated = 0, angle = 0;
    QCOMPARE(vgPclMediaRotation(inst, &rotated, &angle), -1);
    // The document-wide media and shift reach every window, also one added before.
    media.width = x2 - x1;
    media.height = y2 - y1;
    QCOMPARE(vgSetMediaEx(inst, 1, &media, 0, 0), 0);
    QCOMPARE(vgShiftPageContent(inst, 1, -x1, -y1), 0);
    VAD_MEDIA cropped{};
    QCOMPARE(vgGetMedia(inst, window, 1, &cropped, 0, 0), 0);
    QCOMPARE(cropped.width, x2 - x1);
    QCOMPARE(cropped.height, y2 - y1);
    // The cropped page is the square alone: dark in its middle.
    QCOMPARE(vgSetBorder(inst, window, 0, 0, 0, 0), 0);
    QCOMPARE(vgSetViewport(inst, window, 0, 0, 0, 255, 255, 0), 0);
    recorder.Clear();
    QCOMPARE(vgPaint(inst, window, 0, 0, 255, 255, 1, 6, 1), 0);
    QVERIFY(QTest::qWaitFor([&] { return recorder.done.load() == 1; }, 20000));
    int w = 0, h = 0;
    QCOMPARE(vgGetDeviceMediaSize(inst, window, 1, VAD_SCALE_CURRENT, &w, &h, nullptr, nullptr, nullptr, nullptr), 0);
    bool middleDark = false;
    for (const Recorder::Tile &tile : recorder.Tiles()) {
        if (tile.left == 0 && tile.top == 0 && tile.state == VAD_PAINT_TILE) {
            const QImage image(reinterpret_cast<const uchar *>(tile.bits.constData()), tile.right + 1, tile.bottom + 1,
                               QImage::Format_ARGB32);
            middleDark = qGray(image.pixel(w / 2, h / 2)) < 60 && qGray(image.pixel(2, 2)) < 60;
        }
    }
    QVERIFY(middleDark);
    QCOMPARE(vgStopPainting(inst, window), 0);
    QCOMPARE(vgStopInterpreter(inst), 0);
    QCOMPARE(vgCleanup(inst), 0);
}

void TestZedodiOutput::cacheFolderIsPrivateAndRemoved()
{
    const QString base = m_folder.filePath(QStringLiteral("cache"));
    QVERIFY(QDir().mkpath(base));
    VAD_HANDLE inst = 0;
    QCOMPARE(vgInitCacheW(&inst, VAD_DOC_PDF, Wide(base).c_str()), 0);
    const QStringList made = QDir(base).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCOMPARE(made.size(), 1);
    struct stat info;
    QCOMPARE(::stat(QFile::encodeName(base + QLatin1Char('/') + made.first()).constData(), &info), 0);
    QCOMPARE(int(info.st_mode & 0777), 0700);
    QCOMPARE(vgSetDocumentW(inst, Wide(m_pdf).c_str()), 0);
    QCOMPARE(vgCleanup(inst), 0);
    QCOMPARE(QDir(base).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList());

    // Without a folder the instance's folder lies in the user's cache location.
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    const QStringList before = QDir(cache).entryList(QStringList(QStringLiteral("zedodi-*")), QDir::Dirs);
    QCOMPARE(vgInitCacheW(&inst, VAD_DOC_PDF, nullptr), 0);
    QCOMPARE(QDir(cache).entryList(QStringList(QStringLiteral("zedodi-*")), QDir::Dirs).size(), before.size() + 1);
    QCOMPARE(vgCleanup(inst), 0);
    QCOMPARE(QDir(cache).entryList(QStringList(QStringLiteral("zedodi-*")), QDir::Dirs), before);
}

NOLU_TEST_MAIN(TestZedodiOutput)
#include "tst_zedodioutput.moc"
