#include "zedodifixtures.h"

#include "dozmessagelogger.h"
#include "nolutestsupport.h"

using namespace ZedodiTest;

// Opening documents: page counts, media, type checks, locked files and handle life.
class TestZedodiDocument : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pdfPagesAndMedia();
    void pageInfoTwoCalls();
    void pageInfoListsLayers();
    void lockedPdfReportsInvalidPassword();
    void declaredTypeMustMatchFile_data();
    void declaredTypeMustMatchFile();
    void pictureMediaFollowsResolution_data();
    void pictureMediaFollowsResolution();
    void damagedTiffSizes_data();
    void damagedTiffSizes();
    void staleHandlesFail();
    void laterFormatsFailWithText();
    void plotterTypeOpensByContent_data();
    void plotterTypeOpensByContent();
    void mptHoldingTiffOpensAsTiff();
    void parseMessagesNameTheDocument();

private:
    NoluTest::TestFolder m_folder;
    QString m_pdf;
};

void TestZedodiDocument::initTestCase()
{
    m_pdf = WritePdf(m_folder.filePath("two.pdf"), true);
    QVERIFY(!m_pdf.isEmpty());
}

void TestZedodiDocument::parseMessagesNameTheDocument()
{
    // A file cut off before its cross-reference table: poppler says what it misses.
    QFile good(m_pdf);
    QVERIFY(good.open(QIODevice::ReadOnly));
    QByteArray bytes = good.readAll();
    const int xref = bytes.indexOf("\nxref");
    QVERIFY(xref > 0);
    bytes.truncate(xref);
    const QString path = m_folder.write("damaged.pdf", bytes);
    DozMessageLoggerI::Instance().Clear(ErrorOutput);

    VAD_HANDLE inst = 0;
    QCOMPARE(vgInit(&inst, VAD_DOC_PDF), 0);
    QCOMPARE(vgSetDocumentW(inst, Wide(path).c_str()), -1);
    QCOMPARE(vgCleanup(inst), 0);
    QStringList errors;
    DozMessageLoggerI::Instance().GetMessages(ErrorOutput, errors);
    QVERIFY(!errors.isEmpty());
    for (const QString &error : qAsConst(errors))
        QVERIFY2(error.startsWith(QLatin1String("PDF damaged.pdf: ")), qPrintable(error));
}

void TestZedodiDocument::pdfPagesAndMedia()
{
    VAD_HANDLE inst = 0;
    QCOMPARE(vgInit(&inst, VAD_DOC_PDF), 0);
    QVERIFY(inst > 0);
    QCOMPARE(vgSetDocumentW(inst, Wide(m_pdf).c_str()), 0);
    int count = 0;
    QCOMPARE(vgGetPageCount(inst, &count), 0);
    QCOMPARE(count, 2);

    VAD_MEDIA media{};
    QCOMPARE(vgGetMedia(inst, 0, 1, &media, 0, 0), 0);
    QVERIFY2(qAbs(media.width - 210.0) < 0.2 && qAbs(media.height - 297.0) < 0.2,
             qPrintable(QStringLiteral("%1 x %2").arg(media.width).arg(media.height)));
    QCOMPARE(vgGetMedia(inst, 0, 2, &media, 0, 0), 0);
    QVERIFY2(qAbs(media.width - 420.0) < 0.2 && qAbs(media.height - 297.0) < 0.2,
             qPrintable(QStringLiteral("%1 x %2").arg(media.width).arg(media.height)));
    QCOMPARE(vgGetMedia(inst, 0, 3, &media, 0, 0), -1);
    QCOMPARE(vgCleanup(inst), 0);
}

void TestZedodiDocument::pageInfoTwoCalls()
{
    VAD_HANDLE inst = 0;
    QCOMPARE(vgInit(&inst, VAD_DOC_PDF), 0);
    QCOMPARE(vgSetDocumentW(inst, Wide(m_pdf).c_str()), 0);
    int len = 0;
    QCOMPARE(vgGetPageInfoW(inst, 2, &len, nullptr), 0);
    QVERIFY(len > 0);

    std::vector<VAD_WCHAR> small(size_t(len + 4), 0xabcd);
    int capacity = len - 1;
    QCOMPARE(vgGetPageInfoW(inst, 2, &capacity, small.data()), -1);
    QCOMPARE(capacity, len);
    QCOMPARE(small[size_t(len - 1)], VAD_WCHAR(0xabcd));

    std::vector<VAD_WCHAR> buffer(size_t(len + 1), 0xabcd);
    int full = len + 1;
    QCOMPARE(vgGetPageInfoW(inst, 2, &full, buffer.data()), 0);
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t *>(buffer.data()));
    const QStringList fields = text.split('\n').first().split(' ');
    QCOMPARE(fields.size(), 3);
    QCOMPARE(fields.at(0), QStringLiteral("Media:"));
    QVERIFY(qAbs(fields.at(1).toDouble() - 420.0) < 0.2);
    QVERIFY(qAbs(fields.at(2).toDouble() - 297.0) < 0.2);
    QCOMPARE(vgCleanup(inst), 0);
}

void TestZedodiDocument::pageInfoListsLayers()
{
    const QString path = WriteLayeredPdf(m_folder.filePath("layers.pdf"));
    VAD_HANDLE inst = 0;
    QCOMPARE(vgInit(&inst, VAD_DOC_PDF), 0);
    QCOMPARE(vgSetDocumentW(inst, Wide(path).c_str()), 0);
    int len = 0;
    QCOMPARE(vgGetPageInfoW(inst, 1, &len, nullptr), 0);
    std::vector<VAD_WCHAR> buffer(static_cast<size_t>(len));
    QCOMPARE(vgGetPageInfoW(inst, 1, &len, buffer.data()), 0);
    const QStringList lines = QString::fromUtf16(reinterpret_cast<const char16_t *>(buffer.data()), len).split('\n');
    QCOMPARE(lines, QStringList() << QStringLiteral("Media: 209.903 297.039") << QStringLiteral("Layer: 1 1 0 Walls")
                                  << QStringLiteral("Layer: 2 0 1 Doors"));
    QCOMPARE(vgCleanup(inst), 0);
}

namespace {

void recordError(VAD_HANDLE, int, void *user, int, int, int, int, const char *text)
{
    auto *r = static_cast<Recorder *>(user);
    std::lock_guard<std::mutex> lock(r->mutex);
    r->errors.push_back(QByteArray(text));
}

} // namespace

void TestZedodiDocument::lockedPdfReportsInvalidPassword()
{
    const QString path = WriteLockedPdf(m_folder.filePath("locked.pdf"));
    QVERIFY(!path.isEmpty());
    VAD_HANDLE inst = 0;
    QCOMPARE(vgInit(&inst, VAD_DOC_PDF), 0);
    Recorder recorder;
    vgSetErrorHandler(inst, 0, &recorder, recordError);
    QCOMPARE(vgSetDocumentW(inst, Wide(path).c_str()), -1);
    // Reported before the call returned, so nothing to wait for.
    QCOMPARE(recorder.errors.size(), size_t(1));
    QCOMPARE(recorder.errors.front(), QByteArray("invalid password"));
    int count = 0;
    QCOMPARE(vgGetPageCount(inst, &count), -1);
    QCOMPARE(vgCleanup(inst), 0);
}

void TestZedodiDocument::declaredTypeMustMatchFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("result");

    QTest::newRow("jpeg as JPG") << "a.jpg" << int(VAD_DOC_JPG) << 0;
    QTest::newRow("jpeg as GIF") << "a.jpg" << int(VAD_DOC_GIF) << -1;
    QTest::newRow("gif as GIF") << "a.gif" << int(VAD_DOC_GIF) << 0;
    QTest::newRow("gif as JPG") << "a.gif" << int(VAD_DOC_JPG) << -1;
    QTest::newRow("png as PNG") << "a.png" << int(VAD_DOC_PNG) << 0;
    QTest::newRow("png as BMP") << "a.png" << int(VAD_DOC_BMP) << -1;
    QTest::newRow("bmp as BMP") << "a.bmp" << int(VAD_DOC_BMP) << 0;
    QTest::newRow("bmp as PNG") << "a.bmp" << int(VAD_DOC_PNG) << -1;
    QTest::newRow("tiff as TIF") << "a.tif" << int(VAD_DOC_TIF) << 0;
    QTest::newRow("png as TIF") << "a.png" << int(VAD_DOC_TIF) << -1;
    QTest::newRow("pdf as PNG") << "two.pdf" << int(VAD_DOC_PNG) << -1;
    QTest::newRow("png as PDF") << "a.png" << int(VAD_DOC_PDF) << -1;
}

void TestZedodiDocument::declaredTypeMustMatchFile()
{
    QFETCH(QString, file);
    QFETCH(int, type);
    QFETCH(int, result);
    WritePicture(m_folder.filePath("a.jpg"), "JPG", 8, 8, 96, Qt::green);
    WritePicture(m_folder.filePath("a.png"), "PNG", 8, 8, 96, Qt::green);
    WritePicture(m_folder.filePath("a.bmp"), "BMP", 8, 8, 96, Qt::green);
    WritePicture(m_folder.filePath("a.tif"), "TIFF", 8, 8, 96, Qt::green);
    WriteGif(m_folder.filePath("a.gif"));

    VAD_HANDLE inst = 0;
    QCOMPARE(vgInit(&inst, type), 0);
    QCOMPARE(vgSetDocumentW(inst, Wide(m_folder.filePath(file)).c_str()), result);
    int count = 0;
    QCOMPARE(vgGetPageCount(inst, &count), result);
    if (result == 0)
        QCOMPARE(count, 1);
    QCOMPARE(vgCleanup(inst), 0);
}

void TestZedodiDocument::pictureMediaFollowsResolution_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<double>("widthMm");
    QTest::addColumn<double>("heightMm");

    QTest::newRow("png 96 dpi") << QByteArray("PNG") << int(VAD_DOC_PNG) << 96 << 79.375 << 39.6875;
    QTest::newRow("png 300 dpi") << QByteArray("PNG") << int(VAD_DOC_PNG) << 300 << 25.4 << 12.7;
    QTest::newRow("jpeg 150 dpi") << QByteArray("JPG") << int(VAD_DOC_JPG) << 150 << 50.8 << 25.4;
    QTest::newRow("tiff 200 dpi") << QByteArray("TIFF") << int(VAD_DOC_TIF) << 200 << 38.1 << 19.05;
}

void TestZedodiDocument::pictureMediaFollowsResolution()
{
    QFETCH(QByteArray, format);
    QFETCH(int, type);
    QFETCH(int, dpi);
    QFETCH(double, widthMm);
    QFETCH(double, heightMm);
    const QString path = WritePicture(m_folder.filePath("media." + format.toLower()), format.constData(), 300, 150,
                                      dpi, Qt::blue);
    QVERIFY(!path.isEmpty());
    VAD_HANDLE inst = 0;
    QCOMPARE(vgInit(&inst, type), 0);
    QCOMPARE(vgSetDocumentW(inst, Wide(path).c_str()), 0);
    VAD_MEDIA media{};
    QCOMPARE(vgGetMedia(inst, 0, 1, &media, 0, 0), 0);
    QVERIFY2(qAbs(media.width - widthMm) < 0.05 && qAbs(media.height - heightMm) < 0.05,
             qPrintable(QStringLiteral("%1 x %2").arg(media.width).arg(media.height)));
    int images = 0;
    QCOMPARE(vgGetPageImageCount(inst, 1, &images), 0);
    QCOMPARE(images, 1);
    double x1, y1, x2, y2;
    QCOMPARE(vgGetImageBox(inst, 1, &x1, &y1, &x2, &y2, 0), 0);
    QCOMPARE(x2, media.width);
    QCOMPARE(y2, media.height);
    QCOMPARE(vgGetImageBox(inst, 1, &x1, &y1, &x2, &y2, 1), -1);
    QCOMPARE(vgCleanup(inst), 0);
}

namespace {

// An uncompressed grey TIFF written field by field, so its header can state what no sound file does.
QByteArray tiffWithHeader(quint32 width, quint32 height, quint32 resolution, quint32 resolutionDivisor)
{
    QByteArray bytes("II*\0", 4);
    auto put16 = [&bytes](quint16 v) { bytes.append(char(v & 0xff)).append(char(v >> 8)); };
    auto put32 = [&put16](quint32 v) {
        put16(quint16(v & 0xffff));
        put16(quint16(v >> 16));
    };
    put32(8);
    const quint32 entries = 12;
    const quint32 dataAt = 8 + 2 + 12 * entries + 4;
    auto entry = [&](quint16 tag, quint16 type, quint32 value) {
        put16(tag);
        put16(type);
        put32(1);
        if (type == 3) {
            put16(quint16(value));
            put16(0);
        } else {
            put32(value);
        }
    };
    put16(entries);
    entry(256, 4, width);
    entry(257, 4, height);
    entry(258, 3, 8);
    entry(259, 3, 1);
    entry(262, 3, 1);
    entry(273, 4, dataAt + 16);
    entry(277, 3, 1);
    entry(278, 4, height);
    entry(279, 4, 16);
    entry(282, 5, dataAt);
    entry(283, 5, dataAt + 8);
    entry(296, 3, 2);
    put32(0);
    for (int axis = 0; axis < 2; ++axis) {
        put32(resolution);
        put32(resolutionDivisor);
    }
    bytes.append(QByteArray(16, char(0x80)));
    return bytes;
}

} // namespace

void TestZedodiDocument::damagedTiffSizes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<double>("widthMm");
    QTest::newRow("sound, 96 dpi") << tiffWithHeader(4, 4, 96, 1) << true << 4 * 25.4 / 96;
    QTest::newRow("sound, 254 dpi") << tiffWithHeader(4, 4, 254, 1) << true << 0.4;
    // A resolution no scanner has: the page gets the usual 96 dpi.
    QTest::newRow("resolution beyond int") << tiffWithHeader(4, 4, 0xffffffffu, 1) << true << 4 * 25.4 / 96;
    QTest::newRow("resolution below a dot a metre") << tiffWithHeader(4, 4, 1, 1000000) << true << 4 * 25.4 / 96;
    QTest::newRow("resolution divided by zero") << tiffWithHeader(4, 4, 300, 0) << true << 4 * 25.4 / 96;
    // Sizes that once asked for gigabytes before a byte of the picture was read.
    QTest::newRow("wider than any sheet") << tiffWithHeader(100000, 2, 96, 1) << false << 0.0;
    QTest::newRow("too many pixels") << tiffWithHeader(20000, 20000, 96, 1) << false << 0.0;
}

void TestZedodiDocument::damagedTiffSizes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, opens);
    QFETCH(double, widthMm);
    const QString path = m_folder.write(QStringLiteral("damaged.tif"), bytes);
    VAD_HANDLE inst = 0;
    QCOMPARE(vgInit(&inst, VAD_DOC_TIF), 0);
    Recorder recorder;
    vgSetErrorHandler(inst, 0, &recorder, recordError);
    QCOMPARE(vgSetDocumentW(inst, Wide(path).c_str()), opens ? 0 : -1);
    if (opens) {
        VAD_MEDIA media{};
        QCOMPARE(vgGetMedia(inst, 0, 1, &media, 0, 0), 0);
        QVERIFY2(qAbs(media.width - widthMm) < 0.01, qPrintable(QString::number(media.width)));
    } else {
        QCOMPARE(recorder.errors, std::vector<QByteArray>{QByteArray("Not enough memory!")});
    }
    QCOMPARE(vgCleanup(inst), 0);
}

void TestZedodiDocument::staleHandlesFail()
{
    VAD_HANDLE inst = 0;
    QCOMPARE(vgInit(&inst, VAD_DOC_PDF), 0);
    QCOMPARE(vgSetDocumentW(inst, Wide(m_pdf).c_str()), 0);
    QCOMPARE(vgCleanup(inst), 0);
    int count = 0;
    QCOMPARE(vgGetPageCount(inst, &count), -1);
    QCOMPARE(vgAddWindow(inst, 100, 100, 100, 0), -1);
    QCOMPARE(vgCleanup(inst), -1);
    QCOMPARE(vgCleanup(0), -1);
    QCOMPARE(vgGetPageCount(VAD_HANDLE(0x7ffffff0), &count), -1);

    VAD_HANDLE next = 0;
    QCOMPARE(vgInit(&next, VAD_DOC_PDF), 0);
    QVERIFY(next != inst);
    QVERIFY(next > 0 && next <= 0x7fffffff);
    QCOMPARE(vgCleanup(next), 0);
    QCOMPARE(vgInit(&next, 2), -1);
}

void TestZedodiDocument::laterFormatsFailWithText()
{
    // A PDF declared as PostScript fails with a text, and the media questions that only plotter files
    // answer fail for PDF.
    VAD_HANDLE inst = 0;
    QCOMPARE(vgInit(&inst, VAD_DOC_PS), 0);
    Recorder recorder;
    recorder.Install(inst, 0);
    QCOMPARE(vgSetDocumentW(inst, Wide(m_pdf).c_str()), -1);
    QCOMPARE(recorder.errors.size(), size_t(1));
    QCOMPARE(recorder.errors.front(), QByteArray("the file is not PostScript"));
    QCOMPARE(vgCleanup(inst), 0);

    QCOMPARE(vgInit(&inst, VAD_DOC_PDF), 0);
    QCOMPARE(vgSetDocumentW(inst, Wide(m_pdf).c_str()), 0);
    int rotated = 7, angle = 7;
    QCOMPARE(vgPclMediaRotation(inst, &rotated, &angle), -1);
    QCOMPARE(vgPclMediaW(Wide(m_pdf).c_str(), &rotated, &angle), -1);
    QCOMPARE(rotated, 7);
    QCOMPARE(vgCleanup(inst), 0);
}

void TestZedodiDocument::plotterTypeOpensByContent_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("error");
    QTest::newRow("plot") << "plan.hp" << QByteArray("IN;SP1;PD100,100;") << 0 << QByteArray();
    QTest::newRow("plot after device control") << "plan.plt" << QByteArray("\x1b.(;\x1b.I81;;17:\r\nIN;SP1;PD1,1;") << 0
                                               << QByteArray();
    QTest::newRow("PCL page") << "letter.prn" << QByteArray("\x1b" "E\x1b&l26A\x1b*p300x400YHello\x0c\x1b" "E") << -1
                              << QByteArray("PCL page descriptions cannot be shown: there is no PCL interpreter");
    QTest::newRow("PCL after PJL") << "letter.prn" << QByteArray("\x1b%-12345X@PJL ENTER LANGUAGE=PCL\r\nHello") << -1
                                   << QByteArray("PCL page descriptions cannot be shown: there is no PCL interpreter");
    QTest::newRow("unknown") << "notes.prn" << QByteArray("just some words") << -1
                             << QByteArray("the file is neither a plot nor a TIFF or PostScript file");
    QTest::newRow("plot that draws nothing") << "empty.plt" << QByteArray("IN;PU;") << -1
                                             << QByteArray("the plot file draws nothing");
}

void TestZedodiDocument::plotterTypeOpensByContent()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(int, result);
    QFETCH(QByteArray, error);
    const QString path = m_folder.write(name, bytes);
    VAD_HANDLE inst = 0;
    QCOMPARE(vgInit(&inst, VAD_DOC_PLOTTER), 0);
    Recorder recorder;
    vgSetErrorHandler(inst, 0, &recorder, recordError);
    QCOMPARE(vgSetDocumentW(inst, Wide(path).c_str()), result);
    if (error.isEmpty())
        QVERIFY(recorder.errors.empty());
    else
        QCOMPARE(recorder.errors, std::vector<QByteArray>{error});
    QCOMPARE(vgCleanup(inst), 0);
}

void TestZedodiDocument::mptHoldingTiffOpensAsTiff()
{
    const QString tiff = WritePicture(m_folder.filePath(QStringLiteral("scan.tif")), "TIFF", 200, 100, 200, Qt::red);
    QFile source(tiff);
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QString path = m_folder.write(QStringLiteral("scan.mpt"), source.readAll());
    VAD_HANDLE inst = 0;
    QCOMPARE(vgInit(&inst, VAD_DOC_PLOTTER), 0);
    QCOMPARE(vgSetDocumentW(inst, Wide(path).c_str()), 0);
    VAD_MEDIA media{};
    QCOMPARE(vgGetMedia(inst, 0, 1, &media, 0, 0), 0);
    QVERIFY2(qAbs(media.width - 25.4) < 0.01, qPrintable(QString::number(media.width)));
    int rotated = 0, angle = 0;
    QCOMPARE(vgPclMediaRotation(inst, &rotated, &angle), -1);
    QCOMPARE(vgCleanup(inst), 0);
}

NOLU_TEST_MAIN(TestZedodiDocument)
#include "tst_zedodidocument.moc"
