#include "zedodifixtures.h"

#include "nolutestsupport.h"

#include <QImage>

#include <tiffio.h>

#include <functional>

#include <sys/resource.h>

using namespace ZedodiTest;

namespace {

struct PageSpec
{
    int width = 64;
    int height = 64;
    int compression = COMPRESSION_NONE;
    int photometric = PHOTOMETRIC_MINISBLACK;
    int bits = 8;
    int samples = 1;
    int fillOrder = FILLORDER_MSB2LSB;
    int tile = 0;              // tile side, 0 for strips
    int rowsPerStrip = 0;      // 0: one strip
    float resolution = 0.0f;   // 0: none written
    int unit = RESUNIT_INCH;
    // Whether the pixel is ink (black, or red for colour pages).
    std::function<bool(int x, int y)> ink = [](int, int) { return false; };
};

// Writes the pages with libtiff, row by row (or tile by tile), so large pages never exist whole.
bool WriteTiff(const QString &path, const QVector<PageSpec> &pages)
{
    TIFF *tiff = TIFFOpen(QFile::encodeName(path).constData(), "w");
    if (!tiff)
        return false;
    bool ok = true;
    for (const PageSpec &p : pages) {
        TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, uint32_t(p.width));
        TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, uint32_t(p.height));
        TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, uint16_t(p.bits));
        TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, uint16_t(p.samples));
        TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, uint16_t(p.photometric));
        TIFFSetField(tiff, TIFFTAG_COMPRESSION, uint16_t(p.compression));
        TIFFSetField(tiff, TIFFTAG_FILLORDER, uint16_t(p.fillOrder));
        TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, uint16_t(PLANARCONFIG_CONTIG));
        if (pages.size() > 1)
            TIFFSetField(tiff, TIFFTAG_SUBFILETYPE, uint32_t(FILETYPE_PAGE));
        if (p.resolution > 0) {
            TIFFSetField(tiff, TIFFTAG_XRESOLUTION, p.resolution);
            TIFFSetField(tiff, TIFFTAG_YRESOLUTION, p.resolution);
            TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, uint16_t(p.unit));
        }
        // One row of samples as the page stores it.
        const auto row = [&p](int y, int x0, int width) {
            QByteArray bytes((width * p.bits * p.samples + 7) / 8, 0);
            for (int x = 0; x < width; ++x) {
                const bool ink = x0 + x < p.width && y < p.height && p.ink(x0 + x, y);
                if (p.bits == 1) {
                    const bool bit = (p.photometric == PHOTOMETRIC_MINISWHITE) == ink;
                    if (bit)
                        bytes[x / 8] = char(bytes[x / 8] | (0x80 >> (x % 8)));
                } else if (p.samples == 1) {
                    const bool dark = ink;
                    bytes[x] = char((p.photometric == PHOTOMETRIC_MINISWHITE) == dark ? 255 : 0);
                } else {
                    bytes[x * 3] = char(255);
                    bytes[x * 3 + 1] = char(ink ? 0 : 255);
                    bytes[x * 3 + 2] = char(ink ? 0 : 255);
                }
            }
            return bytes;
        };
        if (p.tile > 0) {
            TIFFSetField(tiff, TIFFTAG_TILEWIDTH, uint32_t(p.tile));
            TIFFSetField(tiff, TIFFTAG_TILELENGTH, uint32_t(p.tile));
            for (int ty = 0; ok && ty < p.height; ty += p.tile) {
                for (int tx = 0; ok && tx < p.width; tx += p.tile) {
                    QByteArray tile;
                    for (int y = 0; y < p.tile; ++y)
                        tile += row(ty + y, tx, p.tile);
                    ok = TIFFWriteTile(tiff, tile.data(), uint32_t(tx), uint32_t(ty), 0, 0) >= 0;
                }
            }
        } else {
            TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, uint32_t(p.rowsPerStrip > 0 ? p.rowsPerStrip : p.height));
            for (int y = 0; ok && y < p.height; ++y) {
                QByteArray bytes = row(y, 0, p.width);
                ok = TIFFWriteScanline(tiff, bytes.data(), uint32_t(y), 0) >= 0;
            }
        }
        ok = ok && TIFFWriteDirectory(tiff);
    }
    TIFFClose(tiff);
    return ok;
}

long PeakResidentKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

// Multi-page, large and bilevel TIFF pages through the kit.
class TestZedodiTiff : public QObject
{
    Q_OBJECT

private slots:
    void threePagesWithTheirMedia();
    void resolutionUnits_data();
    void resolutionUnits();
    void pagesDrawTheRightWayRound_data();
    void pagesDrawTheRightWayRound();
    void largeScanFitsUnderTheMemoryBound();

private:
    VAD_HANDLE Open(const QString &path);
    QImage Render(VAD_HANDLE inst, int page, double dpi);

    NoluTest::TestFolder m_folder;
    int m_serial = 0;
};

VAD_HANDLE TestZedodiTiff::Open(const QString &path)
{
    VAD_HANDLE inst = 0;
    if (vgInit(&inst, VAD_DOC_TIF) != 0)
        return 0;
    if (vgSetDocumentW(inst, Wide(path).c_str()) != 0) {
        vgCleanup(inst);
        return 0;
    }
    return inst;
}

QImage TestZedodiTiff::Render(VAD_HANDLE inst, int page, double dpi)
{
    return RenderPage(inst, page, dpi, m_folder.filePath(QStringLiteral("render-%1.png").arg(++m_serial)));
}

void TestZedodiTiff::threePagesWithTheirMedia()
{
    PageSpec a4;
    a4.width = 210;
    a4.height = 297;
    a4.resolution = 25.4f;   // a pixel a millimetre
    PageSpec wide = a4;
    wide.width = 420;
    PageSpec bilevel = a4;
    bilevel.bits = 1;
    bilevel.photometric = PHOTOMETRIC_MINISWHITE;
    bilevel.compression = COMPRESSION_CCITTFAX4;
    bilevel.resolution = 50.8f;
    const QString path = m_folder.filePath(QStringLiteral("three.tif"));
    QVERIFY(WriteTiff(path, {a4, wide, bilevel}));
    const VAD_HANDLE inst = Open(path);
    QVERIFY(inst);
    int count = 0;
    QCOMPARE(vgGetPageCount(inst, &count), 0);
    QCOMPARE(count, 3);
    const QSizeF expected[] = {QSizeF(210, 297), QSizeF(420, 297), QSizeF(105, 148.5)};
    for (int page = 1; page <= 3; ++page) {
        VAD_MEDIA media{};
        QCOMPARE(vgGetMedia(inst, 0, page, &media, 0, 0), 0);
        QVERIFY2(qAbs(media.width - expected[page - 1].width()) < 0.01 &&
                     qAbs(media.height - expected[page - 1].height()) < 0.01,
                 qPrintable(QStringLiteral("page %1: %2 x %3").arg(page).arg(media.width).arg(media.height)));
    }
    QVERIFY(!Render(inst, 3, 50).isNull());
    vgCleanup(inst);
}

void TestZedodiTiff::resolutionUnits_data()
{
    QTest::addColumn<float>("resolution");
    QTest::addColumn<int>("unit");
    QTest::addColumn<double>("widthMm");
    // 200 pixels wide.
    QTest::newRow("100 per centimetre") << 100.0f << int(RESUNIT_CENTIMETER) << 20.0;
    QTest::newRow("200 per inch") << 200.0f << int(RESUNIT_INCH) << 25.4;
    QTest::newRow("none") << 0.0f << int(RESUNIT_INCH) << 200 * 25.4 / 96;
}

void TestZedodiTiff::resolutionUnits()
{
    QFETCH(float, resolution);
    QFETCH(int, unit);
    QFETCH(double, widthMm);
    PageSpec page;
    page.width = 200;
    page.height = 10;
    page.resolution = resolution;
    page.unit = unit;
    const QString path = m_folder.filePath(QStringLiteral("res-%1.tif").arg(++m_serial));
    QVERIFY(WriteTiff(path, {page}));
    const VAD_HANDLE inst = Open(path);
    QVERIFY(inst);
    VAD_MEDIA media{};
    QCOMPARE(vgGetMedia(inst, 0, 1, &media, 0, 0), 0);
    QVERIFY2(qAbs(media.width - widthMm) < 0.01, qPrintable(QString::number(media.width)));
    vgCleanup(inst);
}

void TestZedodiTiff::pagesDrawTheRightWayRound_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("compression");
    QTest::addColumn<int>("photometric");
    QTest::addColumn<int>("fillOrder");
    QTest::addColumn<int>("tile");
    QTest::addColumn<int>("rowsPerStrip");
    QTest::addColumn<bool>("colour");
    // Small pages are decoded whole; pages above four million pixels row by row (sides of 2100).
    for (const int side : {400, 2100}) {
        const QByteArray size = side > 1000 ? " large" : " small";
        QTest::newRow(("G4 white is zero" + size).constData()) << side << int(COMPRESSION_CCITTFAX4) << int(PHOTOMETRIC_MINISWHITE)
                                                 << int(FILLORDER_MSB2LSB) << 0 << 0 << false;
        QTest::newRow(("G4 black is zero" + size).constData()) << side << int(COMPRESSION_CCITTFAX4) << int(PHOTOMETRIC_MINISBLACK)
                                                 << int(FILLORDER_MSB2LSB) << 0 << 0 << false;
        QTest::newRow(("G3 low bit first" + size).constData()) << side << int(COMPRESSION_CCITTFAX3) << int(PHOTOMETRIC_MINISWHITE)
                                                 << int(FILLORDER_LSB2MSB) << 0 << 0 << false;
        QTest::newRow(("PackBits strips" + size).constData()) << side << int(COMPRESSION_PACKBITS) << int(PHOTOMETRIC_MINISWHITE)
                                                << int(FILLORDER_MSB2LSB) << 0 << 64 << false;
        QTest::newRow(("Deflate tiles" + size).constData()) << side << int(COMPRESSION_ADOBE_DEFLATE) << int(PHOTOMETRIC_MINISWHITE)
                                              << int(FILLORDER_MSB2LSB) << 256 << 0 << false;
        QTest::newRow(("LZW colour" + size).constData()) << side << int(COMPRESSION_LZW) << int(PHOTOMETRIC_RGB)
                                           << int(FILLORDER_MSB2LSB) << 0 << 0 << true;
        QTest::newRow(("JPEG colour tiles" + size).constData()) << side << int(COMPRESSION_JPEG) << int(PHOTOMETRIC_RGB)
                                                  << int(FILLORDER_MSB2LSB) << 256 << 0 << true;
    }
}

void TestZedodiTiff::pagesDrawTheRightWayRound()
{
    QFETCH(int, side);
    QFETCH(int, compression);
    QFETCH(int, photometric);
    QFETCH(int, fillOrder);
    QFETCH(int, tile);
    QFETCH(int, rowsPerStrip);
    QFETCH(bool, colour);
    // Ink in the upper-left quarter only, at 200 dpi.
    PageSpec page;
    page.width = page.height = side;
    page.compression = compression;
    page.photometric = photometric;
    page.fillOrder = fillOrder;
    page.tile = tile;
    page.rowsPerStrip = rowsPerStrip;
    page.bits = colour ? 8 : 1;
    page.samples = colour ? 3 : 1;
    page.resolution = 200.0f;
    page.ink = [side](int x, int y) { return x < side / 2 && y < side / 2; };
    const QString path = m_folder.filePath(QStringLiteral("page-%1.tif").arg(++m_serial));
    QVERIFY(WriteTiff(path, {page}));
    const VAD_HANDLE inst = Open(path);
    QVERIFY(inst);
    // At full resolution and at a tenth of it (the large page then reads its reduced levels).
    for (const double dpi : {200.0, 20.0}) {
        const QImage image = Render(inst, 1, dpi);
        QVERIFY(!image.isNull());
        const QRgb inked = image.pixel(image.width() / 4, image.height() / 4);
        const QRgb blank = image.pixel(3 * image.width() / 4, 3 * image.height() / 4);
        const QRgb corner = image.pixel(3 * image.width() / 4, image.height() / 4);
        if (colour) {
            QVERIFY2(qRed(inked) > 200 && qGreen(inked) < 60 && qBlue(inked) < 60, qPrintable(QString::number(inked, 16)));
        } else {
            QVERIFY2(qGray(inked) < 60, qPrintable(QString::number(inked, 16)));
        }
        QVERIFY2(qGray(blank) > 200, qPrintable(QString::number(blank, 16)));
        QVERIFY2(qGray(corner) > 200, qPrintable(QString::number(corner, 16)));
    }
    vgCleanup(inst);
}

void TestZedodiTiff::largeScanFitsUnderTheMemoryBound()
{
    // An A0 sheet scanned at 400 dpi, bilevel, G4 in one strip: decoded whole it would take a gigabyte.
    PageSpec page;
    page.width = 13244;
    page.height = 18720;
    page.bits = 1;
    page.photometric = PHOTOMETRIC_MINISWHITE;
    page.compression = COMPRESSION_CCITTFAX4;
    page.resolution = 400.0f;
    page.ink = [](int x, int y) { return (x / 400 + y / 400) % 2 == 0 && x % 400 < 40; };
    const QString path = m_folder.filePath(QStringLiteral("a0.tif"));
    QVERIFY(WriteTiff(path, {page}));
    const long before = PeakResidentKb();
    VAD_HANDLE inst = 0;
    QCOMPARE(vgInitCacheW(&inst, VAD_DOC_TIF, Wide(m_folder.path()).c_str()), 0);
    QCOMPARE(vgSetDocumentW(inst, Wide(path).c_str()), 0);
    VAD_MEDIA media{};
    QCOMPARE(vgGetMedia(inst, 0, 1, &media, 0, 0), 0);
    QVERIFY(qAbs(media.width - 841.0) < 0.1);
    // Fit to a window of 1000 x 1000 pixels, the whole sheet at once.
    QCOMPARE(vgAddWindow(inst, 1, 1000, 1000, 0), 0);
    Recorder recorder;
    recorder.Install(inst, 1);
    QCOMPARE(vgScalePageToWindowSize(inst, 1, 1000, 1000, 1), 0);
    QCOMPARE(vgSetViewport(inst, 1, 0, 0, 0, 1000, 1000, 0), 0);
    QCOMPARE(vgPaint(inst, 1, 0, 0, 1000, 1000, 1, 0, 0), 0);
    QTRY_VERIFY_WITH_TIMEOUT(recorder.done.load() > 0, 120000);
    QVERIFY(!recorder.Tiles().empty());
    const long grownMb = (PeakResidentKb() - before) / 1024;
    QVERIFY2(grownMb < 256, qPrintable(QStringLiteral("%1 MB").arg(grownMb)));
    QCOMPARE(vgCleanup(inst), 0);
}

NOLU_TEST_MAIN(TestZedodiTiff)
#include "tst_zedoditiff.moc"
