#include "zedodifixtures.h"

#include "imagecomparison.h"
#include "nolutestsupport.h"

#include <QPainter>
#include <QSet>
#include <QTransform>

using namespace ZedodiTest;

Q_DECLARE_METATYPE(QMargins)

namespace {

const int kWindow = 101;

QSize DeviceSize(VAD_HANDLE inst)
{
    int w = 0, h = 0, l, t, r, b;
    vgGetDeviceMediaSize(inst, kWindow, 1, VAD_SCALE_CURRENT, &w, &h, &l, &t, &r, &b);
    return QSize(w, h);
}

QByteArray TileList(VAD_HANDLE inst)
{
    int len = 0;
    if (vgGetTiles(inst, kWindow, &len, nullptr) != 0 || len <= 0)
        return "failed";
    QByteArray buffer(len, '\0');
    if (vgGetTiles(inst, kWindow, &len, buffer.data()) != 0)
        return "failed";
    return QByteArray(buffer.constData());
}

// Lays the delivered tiles into one picture of the given size (tile rectangles are viewport-relative).
QImage Compose(const std::vector<Recorder::Tile> &tiles, const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (const Recorder::Tile &tile : tiles) {
        const QImage part(reinterpret_cast<const uchar *>(tile.bits.constData()), tile.right - tile.left + 1,
                          tile.bottom - tile.top + 1, QImage::Format_ARGB32);
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(tile.left, tile.top, part);
    }
    return image;
}

} // namespace

// Painting: which tiles come, how often, with which user pointer and pixels, and how work ends.
class TestZedodiPaint : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void paintDeliversEachTileOnce_data();
    void paintDeliversEachTileOnce();
    void tileListDescribesDeliveredTiles();
    void pixelChangingSettersRedeliver_data();
    void pixelChangingSettersRedeliver();
    void userPointerIsTakenPerRequest();
    void pixelsMatchControlImage_data();
    void pixelsMatchControlImage();
    void cropShowsOnlyTheCroppedPart();
    void viewportFlagChoosesPages_data();
    void viewportFlagChoosesPages();
    void stopPaintingEndsDelivery();
    void forgottenTilesComeAgainAlike();
    void progressReportsEvenPercentages();
    void stopInterpreterEndsProcessingWithPageDone();
    void cleanupWithPaintsInFlight();

private:
    void Open(const QString &path, int type);
    void PaintAndWait(int expectedDone);

    NoluTest::TestFolder m_folder;
    QString m_pdf;
    QString m_plainPdf;
    VAD_HANDLE m_inst = 0;
    Recorder m_recorder;
    QSize m_viewport;
};

void TestZedodiPaint::initTestCase()
{
    m_pdf = WritePdf(m_folder.filePath("two.pdf"), true);
    m_plainPdf = WritePdf(m_folder.filePath("box.pdf"), false, false);
}

void TestZedodiPaint::Open(const QString &path, int type)
{
    QCOMPARE(vgInit(&m_inst, type), 0);
    QCOMPARE(vgAddWindow(m_inst, kWindow, 100, 100, 0), 0);
    QCOMPARE(vgSetDocumentW(m_inst, Wide(path).c_str()), 0);
    m_recorder.Clear();
    m_recorder.cleanedUp = false;
    m_recorder.Install(m_inst, kWindow);
}

void TestZedodiPaint::init()
{
    Open(m_pdf, VAD_DOC_PDF);
    // A4 at a quarter of 96 dpi: 198 x 280 pixels, 4 x 5 tiles of 64.
    QCOMPARE(vgSetScale(m_inst, kWindow, 0.25, 0.25), 0);
    QCOMPARE(vgSetTileSize(m_inst, kWindow, 64, 64), 0);
    m_viewport = DeviceSize(m_inst);
    QCOMPARE(m_viewport, QSize(198, 280));
    QCOMPARE(vgSetViewport(m_inst, kWindow, 0, 0, 0, m_viewport.width() - 1, m_viewport.height() - 1, 0), 0);
}

void TestZedodiPaint::cleanup()
{
    QCOMPARE(vgCleanup(m_inst), 0);
}

void TestZedodiPaint::PaintAndWait(int expectedDone)
{
    QCOMPARE(vgPaint(m_inst, kWindow, 0, 0, m_viewport.width() - 1, m_viewport.height() - 1, 1, 6, 1), 0);
    QTRY_COMPARE(m_recorder.done.load(), expectedDone);
}

void TestZedodiPaint::paintDeliversEachTileOnce_data()
{
    QTest::addColumn<int>("margin");
    QTest::addColumn<int>("expectedTiles");
    QTest::newRow("no margin") << 0 << 4 * 5;
    QTest::newRow("one tile of margin") << 1 << 6 * 7;
}

void TestZedodiPaint::paintDeliversEachTileOnce()
{
    QFETCH(int, margin);
    QFETCH(int, expectedTiles);
    QCOMPARE(vgSetTilingMargin(m_inst, kWindow, margin, margin), 0);
    PaintAndWait(1);
    const std::vector<Recorder::Tile> tiles = m_recorder.Tiles();
    QCOMPARE(int(tiles.size()), expectedTiles);
    QSet<int> ids;
    for (const Recorder::Tile &tile : tiles) {
        ids.insert(tile.id);
        QCOMPARE(tile.right - tile.left + 1, 64);
        QCOMPARE(tile.bottom - tile.top + 1, 64);
        QCOMPARE(tile.left % 64, 0);
        QCOMPARE(tile.top % 64, 0);
        QCOMPARE(tile.bits.size(), 64 * 64 * 4);
    }
    QCOMPARE(ids.size(), expectedTiles);
    QCOMPARE(m_recorder.events.back(), -2);

    // Nothing changed: the second paint ends at once with nothing new.
    PaintAndWait(2);
    QCOMPARE(int(m_recorder.Tiles().size()), expectedTiles);
    QCOMPARE(m_recorder.events.back(), -2);
    QCOMPARE(m_recorder.events.at(m_recorder.events.size() - 2), -2);
}

void TestZedodiPaint::tileListDescribesDeliveredTiles()
{
    QCOMPARE(TileList(m_inst), QByteArray("1\n"));
    QCOMPARE(TileList(m_inst), QByteArray("0\n"));
    PaintAndWait(1);
    const QList<QByteArray> lines = TileList(m_inst).split('\n');
    QCOMPARE(lines.first(), QByteArray("0"));
    QMap<int, QRect> listed;
    for (int i = 1; i < lines.size(); ++i) {
        if (lines.at(i).isEmpty())
            continue;
        const QList<QByteArray> f = lines.at(i).split(' ');
        QCOMPARE(f.size(), 10);
        bool ok = false;
        const int id = f.at(1).toInt(&ok);
        QVERIFY(ok);
        // The page under the tile's centre: the last row reaches into page 2.
        QCOMPARE(f.at(4).toInt(), (f.at(7).toInt() + f.at(9).toInt()) / 2 < m_viewport.height() ? 1 : 2);
        listed.insert(id, QRect(QPoint(f.at(6).toInt(), f.at(7).toInt()), QPoint(f.at(8).toInt(), f.at(9).toInt())));
    }
    const std::vector<Recorder::Tile> tiles = m_recorder.Tiles();
    QCOMPARE(listed.size(), int(tiles.size()));
    for (const Recorder::Tile &tile : tiles)
        QCOMPARE(listed.value(tile.id), QRect(QPoint(tile.left, tile.top), QPoint(tile.right, tile.bottom)));

    // Rectangles follow the viewport.
    QCOMPARE(vgSetViewport(m_inst, kWindow, 0, 10, 20, 109, 219, 0), 0);
    const QList<QByteArray> moved = TileList(m_inst).split('\n');
    QCOMPARE(moved.size(), lines.size());
    // The first tile delivered is the one at device (0, 0).
    QVERIFY2(moved.at(1).endsWith(" -10 -20 53 43"), moved.at(1).constData());

    // A new generation starts with "1" and an empty list.
    QCOMPARE(vgInvalidate(m_inst, kWindow), 0);
    QCOMPARE(TileList(m_inst), QByteArray("1\n"));
}

void TestZedodiPaint::pixelChangingSettersRedeliver_data()
{
    QTest::addColumn<QString>("setter");
    QTest::addColumn<bool>("redelivers");

    QTest::newRow("same scale") << "scale" << true;
    QTest::newRow("same borders") << "border" << true;
    QTest::newRow("same rotation") << "flip" << true;
    QTest::newRow("same tile size") << "tilesize" << true;
    QTest::newRow("same media") << "media" << true;
    QTest::newRow("zero content offset") << "offset" << true;
    QTest::newRow("same resolution") << "resolution" << true;
    QTest::newRow("invalidate") << "invalidate" << true;
    QTest::newRow("process with invalidation") << "process1" << true;
    QTest::newRow("fit to the same size") << "fit" << true;
    QTest::newRow("process the same page without invalidation") << "process0" << false;
    QTest::newRow("process another page without invalidation") << "process0other" << true;
    QTest::newRow("same viewport") << "viewport" << false;
    QTest::newRow("paint mark count") << "paintmarks" << false;
}

void TestZedodiPaint::pixelChangingSettersRedeliver()
{
    QFETCH(QString, setter);
    QFETCH(bool, redelivers);
    PaintAndWait(1);
    const int first = int(m_recorder.Tiles().size());
    QCOMPARE(first, 20);

    VAD_MEDIA media{};
    QCOMPARE(vgGetMedia(m_inst, kWindow, 1, &media, 0, 0), 0);
    int result = -1;
    if (setter == "scale")
        result = vgSetScale(m_inst, kWindow, 0.25, 0.25);
    else if (setter == "border")
        result = vgSetBorder(m_inst, kWindow, 0, 0, 0, 0);
    else if (setter == "flip")
        result = vgFlipPage(m_inst, kWindow, 0);
    else if (setter == "tilesize")
        result = vgSetTileSize(m_inst, kWindow, 64, 64);
    else if (setter == "media")
        result = vgSetMedia(m_inst, kWindow, 1, &media, 0, 0);
    else if (setter == "offset")
        result = vgSetContentOffset(m_inst, kWindow, 1, 0.0, 0.0);
    else if (setter == "resolution")
        result = vgSetResolution(m_inst, kWindow, 96.0, 96.0);
    else if (setter == "invalidate")
        result = vgInvalidate(m_inst, kWindow);
    else if (setter == "fit")
        result = vgScalePageToWindowSize(m_inst, kWindow, m_viewport.width(), m_viewport.height(), 0);
    else if (setter == "viewport")
        result = vgSetViewport(m_inst, kWindow, 0, 0, 0, m_viewport.width() - 1, m_viewport.height() - 1, 0);
    else if (setter == "paintmarks")
        result = vgSetPaintmarkCount(m_inst, kWindow, 10000);
    else if (setter.startsWith("process")) {
        result = vgProcessPage(m_inst, setter.endsWith("other") ? 2 : 1, setter.endsWith('1') ? 1 : 0);
        QTRY_COMPARE(m_recorder.pageDone.load(), 1);
    }
    QCOMPARE(result, 0);
    QCOMPARE(DeviceSize(m_inst), m_viewport);

    PaintAndWait(2);
    QCOMPARE(int(m_recorder.Tiles().size()), redelivers ? 2 * first : first);
}

void TestZedodiPaint::userPointerIsTakenPerRequest()
{
    Recorder other;
    auto handler = [](VAD_HANDLE, int, void *user, VAD_PAINTING state, int left, int top, int right, int bottom,
                      int id, const unsigned char *) {
        auto *r = static_cast<Recorder *>(user);
        std::lock_guard<std::mutex> lock(r->mutex);
        if (state == VAD_PAINT_DONE)
            ++r->done;
        else
            r->tiles.push_back({id, left, top, right, bottom, user, QByteArray()});
    };
    QCOMPARE(vgSetPaintHandler(m_inst, kWindow, &m_recorder, handler), 0);
    QCOMPARE(vgPaint(m_inst, kWindow, 0, 0, m_viewport.width() - 1, m_viewport.height() - 1, 1, 6, 1), 0);
    // Changing the user pointer at once does not redirect the request already made.
    QCOMPARE(vgSetPaintHandler(m_inst, kWindow, &other, handler), 0);
    QTRY_COMPARE(m_recorder.done.load(), 1);
    QCOMPARE(int(m_recorder.Tiles().size()), 20);
    QCOMPARE(other.done.load(), 0);
    QVERIFY(other.Tiles().empty());

    QCOMPARE(vgInvalidate(m_inst, kWindow), 0);
    QCOMPARE(vgPaint(m_inst, kWindow, 0, 0, m_viewport.width() - 1, m_viewport.height() - 1, 1, 6, 1), 0);
    QTRY_COMPARE(other.done.load(), 1);
    QCOMPARE(int(other.Tiles().size()), 20);
    QCOMPARE(int(m_recorder.Tiles().size()), 20);
}

void TestZedodiPaint::pixelsMatchControlImage_data()
{
    QTest::addColumn<bool>("picture");
    QTest::addColumn<int>("rotation");
    QTest::addColumn<QMargins>("borders");

    for (int rotation : {0, 90, 180, 270}) {
        QTest::addRow("pdf %d", rotation) << false << rotation << QMargins(3, 3, 3, 7);
        QTest::addRow("picture %d", rotation) << true << rotation << QMargins(2, 5, 0, 1);
    }
}

void TestZedodiPaint::pixelsMatchControlImage()
{
    QFETCH(bool, picture);
    QFETCH(int, rotation);
    QFETCH(QMargins, borders);
    QCOMPARE(vgCleanup(m_inst), 0);

    // The control: the page as it should look unturned, with a red box on white.
    QImage page;
    QRectF boxMm = kRedBoxMm;
    if (picture) {
        // 150 x 200 pixels at 96 dpi, shown at scale 1: one pixel per pixel.
        QImage source(150, 200, QImage::Format_RGB32);
        source.fill(Qt::white);
        boxMm = QRectF(10 * 25.4 / 96, 20 * 25.4 / 96, 50 * 25.4 / 96, 70 * 25.4 / 96);
        QPainter(&source).fillRect(QRect(10, 20, 50, 70), Qt::red);
        source.setDotsPerMeterX(qRound(96 / 0.0254));
        source.setDotsPerMeterY(qRound(96 / 0.0254));
        const QString path = m_folder.filePath("box.png");
        QVERIFY(source.save(path, "PNG"));
        Open(path, VAD_DOC_PNG);
        page = source.convertToFormat(QImage::Format_ARGB32);
    } else {
        Open(m_plainPdf, VAD_DOC_PDF);
        QCOMPARE(vgSetScale(m_inst, kWindow, 0.25, 0.25), 0);
    }
    QCOMPARE(vgSetPageTransparencyColor(m_inst, 0x808080), 0);
    QCOMPARE(vgSetTileSize(m_inst, kWindow, 64, 48), 0);
    QCOMPARE(vgFlipPage(m_inst, kWindow, rotation), 0);
    QCOMPARE(vgSetBorder(m_inst, kWindow, borders.left(), borders.top(), borders.right(), borders.bottom()), 0);
    const QSize device = DeviceSize(m_inst);
    const QSize content = device.shrunkBy(borders);
    // Paint the page and a margin around it, seen from a viewport that starts left of and above it.
    const QRect viewport(QPoint(-20, -10), device + QSize(40, 20));
    QCOMPARE(vgSetViewport(m_inst, kWindow, 0, viewport.left(), viewport.top(), viewport.right(), viewport.bottom(), 0), 0);
    QCOMPARE(vgPaint(m_inst, kWindow, 0, 0, viewport.width() - 1, viewport.height() - 1, 1, 6, 1), 0);
    QTRY_COMPARE(m_recorder.done.load(), 1);
    const QImage actual = Compose(m_recorder.Tiles(), viewport.size());

    if (!picture) {
        const QSize unturned = (rotation % 180) ? content.transposed() : content;
        page = QImage(unturned, QImage::Format_ARGB32);
        page.fill(Qt::white);
        const double k = 96.0 / 25.4 * 0.25;
        QPainter(&page).fillRect(QRectF(boxMm.x() * k, boxMm.y() * k, boxMm.width() * k, boxMm.height() * k), Qt::red);
    }
    QImage expected(viewport.size(), QImage::Format_ARGB32);
    expected.fill(QColor(0x80, 0x80, 0x80));
    {
        QPainter painter(&expected);
        painter.drawImage(QPoint(20 + borders.left(), 10 + borders.top()), page.transformed(QTransform().rotate(rotation)));
    }
    NOLU_COMPARE_IMAGES(actual, expected, 60, 0.01,
                        QStringLiteral("zedodi_%1_%2").arg(picture ? "picture" : "pdf").arg(rotation));
}

void TestZedodiPaint::cropShowsOnlyTheCroppedPart()
{
    QCOMPARE(vgCleanup(m_inst), 0);
    Open(m_plainPdf, VAD_DOC_PDF);
    VAD_MEDIA media{};
    QCOMPARE(vgGetMedia(m_inst, kWindow, 1, &media, 0, 0), 0);
    const double pageHeight = media.height;
    // Crop to the red box: its size as media, its lower-left corner moved to the origin.
    media.width = kRedBoxMm.width();
    media.height = kRedBoxMm.height();
    QCOMPARE(vgSetMedia(m_inst, kWindow, 1, &media, 0, 0), 0);
    QCOMPARE(vgSetContentOffset(m_inst, kWindow, 1, -kRedBoxMm.left(), -(pageHeight - kRedBoxMm.bottom())), 0);
    QCOMPARE(vgSetPageTransparencyColor(m_inst, 0x808080), 0);
    QCOMPARE(vgSetBorder(m_inst, kWindow, 2, 2, 2, 2), 0);
    const QSize device = DeviceSize(m_inst);
    QCOMPARE(device, QSize(226 + 4, 94 + 4));
    QCOMPARE(vgSetViewport(m_inst, kWindow, 0, 0, 0, device.width() - 1, device.height() - 1, 0), 0);
    QCOMPARE(vgPaint(m_inst, kWindow, 0, 0, device.width() - 1, device.height() - 1, 1, 6, 1), 0);
    QTRY_COMPARE(m_recorder.done.load(), 1);
    const QImage actual = Compose(m_recorder.Tiles(), device);
    QImage expected(device, QImage::Format_ARGB32);
    expected.fill(QColor(0x80, 0x80, 0x80));
    QPainter(&expected).fillRect(QRect(2, 2, 226, 94), Qt::red);
    NOLU_COMPARE_IMAGES(actual, expected, 60, 0.02, QStringLiteral("zedodi_crop"));
}

void TestZedodiPaint::viewportFlagChoosesPages_data()
{
    QTest::addColumn<int>("multiPage");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<QRgb>("pageTwoBox");
    QTest::addColumn<QRgb>("pageOneBox");

    const QRgb grey = qRgb(0x80, 0x80, 0x80);
    QTest::newRow("all pages") << 1 << 1 << qRgb(0, 0, 255) << qRgb(255, 0, 0);
    QTest::newRow("anchor page only") << 0 << 1 << grey << qRgb(255, 0, 0);
    QTest::newRow("anchor page 2 only") << 0 << 2 << qRgb(0, 0, 255) << grey;
}

void TestZedodiPaint::viewportFlagChoosesPages()
{
    QFETCH(int, multiPage);
    QFETCH(int, anchor);
    QFETCH(QRgb, pageTwoBox);
    QFETCH(QRgb, pageOneBox);
    QCOMPARE(vgSetPageTransparencyColor(m_inst, 0x808080), 0);
    QCOMPARE(vgProcessPage(m_inst, anchor, 1), 0);
    QTRY_COMPARE(m_recorder.pageDone.load(), 1);
    // Page 1 (280 rows) and the top of page 2, where a blue box lies 10 mm from its top-left corner.
    const int pageOneTop = anchor == 1 ? 0 : -280;
    const QRect viewport(0, pageOneTop, 400, 340);
    QCOMPARE(vgSetViewport(m_inst, kWindow, multiPage, viewport.left(), viewport.top(), viewport.right(),
                           viewport.bottom(), 0),
             0);
    QCOMPARE(vgPaint(m_inst, kWindow, 0, 0, viewport.width() - 1, viewport.height() - 1, 1, 6, 1), 0);
    QTRY_COMPARE(m_recorder.done.load(), 1);
    const QImage image = Compose(m_recorder.Tiles(), viewport.size());
    const double k = 96.0 / 25.4 * 0.25;
    QCOMPARE(image.pixel(qRound(20 * k), 280 + qRound(20 * k)), pageTwoBox);
    QCOMPARE(image.pixel(qRound(50 * k), qRound(50 * k)), pageOneBox);
}

void TestZedodiPaint::stopPaintingEndsDelivery()
{
    QCOMPARE(vgSetScale(m_inst, kWindow, 3.0, 3.0), 0);
    m_viewport = DeviceSize(m_inst);
    QCOMPARE(vgSetViewport(m_inst, kWindow, 0, 0, 0, m_viewport.width() - 1, m_viewport.height() - 1, 0), 0);
    QCOMPARE(vgPaint(m_inst, kWindow, 0, 0, m_viewport.width() - 1, m_viewport.height() - 1, 1, 6, 1), 0);
    QCOMPARE(vgStopPainting(m_inst, kWindow), 0);
    const size_t stoppedAt = m_recorder.Tiles().size();
    QTest::qWait(200);
    QCOMPARE(m_recorder.Tiles().size(), stoppedAt);
    QCOMPARE(m_recorder.done.load(), 0);

    // What was not delivered comes with the next paint, nothing twice.
    PaintAndWait(1);
    const std::vector<Recorder::Tile> tiles = m_recorder.Tiles();
    QSet<int> ids;
    for (const Recorder::Tile &tile : tiles)
        ids.insert(tile.id);
    QCOMPARE(ids.size(), int(tiles.size()));
    const int columns = (m_viewport.width() + 63) / 64;
    const int rows = (m_viewport.height() + 63) / 64;
    QCOMPARE(ids.size(), columns * rows);
}

void TestZedodiPaint::forgottenTilesComeAgainAlike()
{
    // With one paint mark all but the last tile are forgotten at once, and the next paint delivers
    // them again, cut from the regions kept from the first paint.
    QCOMPARE(vgSetPaintmarkCount(m_inst, kWindow, 1), 0);
    PaintAndWait(1);
    const QImage first = Compose(m_recorder.Tiles(), m_viewport);
    for (int cache : {32, 0}) {
        // Without kept regions (0) the tiles are rendered anew.
        QCOMPARE(vgSetTileCache(m_inst, kWindow, cache), 0);
        m_recorder.Clear();
        PaintAndWait(1);
        const std::vector<Recorder::Tile> again = m_recorder.Tiles();
        QCOMPARE(int(again.size()), 19);
        const QImage second = Compose(again, m_viewport);
        for (const Recorder::Tile &tile : again) {
            const QRect rect = QRect(QPoint(tile.left, tile.top), QPoint(tile.right, tile.bottom)).intersected(first.rect());
            QCOMPARE(second.copy(rect), first.copy(rect));
        }
    }
}

void TestZedodiPaint::progressReportsEvenPercentages()
{
    struct Progress
    {
        std::mutex mutex;   // guards the two lists
        std::vector<int> processing;
        std::vector<int> painting;
    } progress;
    auto handler = [](VAD_HANDLE, int window, void *user, int percent) {
        auto *p = static_cast<Progress *>(user);
        std::lock_guard<std::mutex> lock(p->mutex);
        (window == 0 ? p->processing : p->painting).push_back(percent);
    };
    QCOMPARE(vgSetProgressHandler(m_inst, 0, &progress, 1, handler), 0);
    QCOMPARE(vgSetProgressHandler(m_inst, kWindow, &progress, 1, handler), 0);
    QCOMPARE(vgSetProgressHandler(m_inst, 999, &progress, 1, handler), -1);
    QCOMPARE(vgProcessPage(m_inst, 1, 1), 0);
    QTRY_COMPARE(m_recorder.pageDone.load(), 1);
    PaintAndWait(1);
    std::lock_guard<std::mutex> lock(progress.mutex);
    for (const std::vector<int> *list : {&progress.processing, &progress.painting}) {
        QVERIFY(!list->empty());
        QCOMPARE(list->back(), 100);
        for (size_t i = 0; i < list->size(); ++i) {
            QCOMPARE(list->at(i) % 2, 0);
            QVERIFY(i == 0 || list->at(i) >= list->at(i - 1));
        }
    }
    QCOMPARE(progress.processing.front(), 0);
}

void TestZedodiPaint::stopInterpreterEndsProcessingWithPageDone()
{
    // When the stop returns, every page started before it has ended with page-done, once.
    int started = 0;
    for (int page : {1, 2, 1, 2, 2}) {
        QCOMPARE(vgProcessPage(m_inst, page, 1), 0);
        ++started;
        QCOMPARE(vgStopInterpreter(m_inst), 0);
        QCOMPARE(m_recorder.pageDone.load(), started);
    }
    QCOMPARE(vgProcessPage(m_inst, 1, 1), 0);
    QCOMPARE(vgProcessPage(m_inst, 2, 1), 0);
    QCOMPARE(vgStopInterpreter(m_inst), 0);
    QCOMPARE(m_recorder.pageDone.load(), 7);
    QTest::qWait(50);
    QCOMPARE(m_recorder.pageDone.load(), 7);
    QVERIFY(m_recorder.errors.empty());
    QCOMPARE(vgProcessPage(m_inst, 3, 1), -1);
    QCOMPARE(vgProcessPage(m_inst, 0, 1), -1);

    QCOMPARE(vgProcessPage(m_inst, 2, 0), 0);
    QTRY_COMPARE(m_recorder.pageDone.load(), 8);
    QVERIFY(vgRuntime(m_inst) >= 0);
}

void TestZedodiPaint::cleanupWithPaintsInFlight()
{
    QCOMPARE(vgSetScale(m_inst, kWindow, 4.0, 4.0), 0);
    QCOMPARE(vgSetTileSize(m_inst, kWindow, 256, 256), 0);
    m_viewport = DeviceSize(m_inst);
    QCOMPARE(vgSetViewport(m_inst, kWindow, 1, 0, 0, m_viewport.width() - 1, m_viewport.height() - 1, 0), 0);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(vgPaint(m_inst, kWindow, 0, 0, m_viewport.width() - 1, m_viewport.height() - 1, 1, 6, 1), 0);
        QCOMPARE(vgInvalidate(m_inst, kWindow), 0);
    }
    QCOMPARE(vgProcessPage(m_inst, 2, 1), 0);
    QCOMPARE(vgCleanup(m_inst), 0);
    m_recorder.cleanedUp = true;
    QTest::qWait(300);
    QCOMPARE(m_recorder.afterCleanup.load(), 0);
    // The instance is gone: the test's own cleanup finds nothing to release.
    QCOMPARE(vgPaint(m_inst, kWindow, 0, 0, 10, 10, 1, 6, 1), -1);
    QCOMPARE(vgInit(&m_inst, VAD_DOC_PDF), 0);
}

NOLU_TEST_MAIN(TestZedodiPaint)
#include "tst_zedodipaint.moc"
