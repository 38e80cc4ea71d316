#include "docfixtures.h"
#include "docviewer.h"
#include "kitstub.h"
#include "nolutestsupport.h"
#include "pageinfo.h"
#include "tileinfo.h"
#include "vadthread.h"


using DocTest::kWait;
using DocTest::kWindow;
using DocTest::Viewer;

namespace {
const char kTag[] = "0.5";

// Takes every tile that arrives, as a view does.
struct TileCatcher : QObject
{
    explicit TileCatcher(VadThread *thread)
    {
        connect(thread, &VadThread::TileReady, this, [this](int window, TileInfo *tile, int id) {
            windows << window;
            ids << id;
            tiles << QSharedPointer<TileInfo>(tile);
        });
        connect(thread, &VadThread::DoneTiles, this, [this](int) { ++done; });
    }
    QList<int> windows;
    QList<int> ids;
    QList<QSharedPointer<TileInfo>> tiles;
    int done = 0;
};
} // namespace

class TestVadThreadPaint : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void initTestCase();
    void tileIsPlacedByItsState_data();
    void tileIsPlacedByItsState();
    void tileKeepsItsPixels();
    void paintsRealTilesWithTheTag();
    void tileListIsParsed();
    void tileSizeIsCapped_data();
    void tileSizeIsCapped();
    void paintingStopHoldsUntilReset();
    void windowsComeAndGo();
    void closeWithPaintsInFlightLeaksNothing();

private:
    NoluTest::TestFolder m_folder;
    QString m_pdf;
};

void TestVadThreadPaint::initTestCase()
{
    m_pdf = DocTest::WritePdf(m_folder.filePath(QStringLiteral("paint.pdf")), {QSizeF(210, 297), QSizeF(210, 297)});
    QVERIFY(!m_pdf.isEmpty());
}

void TestVadThreadPaint::init()
{
    KitStub::Reset();
}

void TestVadThreadPaint::tileIsPlacedByItsState_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("page tile, window coordinates") << 3 << QRect(110, 210, 10, 10);
    QTest::newRow("overlay tile, unchanged") << 4 << QRect(10, 10, 10, 10);
}

void TestVadThreadPaint::tileIsPlacedByItsState()
{
    QFETCH(int, state);
    QFETCH(QRect, expected);
    Viewer v;
    QVERIFY(v.Open(m_pdf));
    v.thread.SetDeviceViewport(QRect(100, 200, 400, 300), kWindow, 0);
    QRect stored;
    v.thread.GetWindowRect(kWindow, stored);
    QCOMPARE(stored, QRect(100, 200, 400, 300));
    TileCatcher catcher(&v.thread);
    QRect rect(QPoint(10, 10), QPoint(19, 19));
    v.thread.AddTile(kWindow, 7, rect, state, nullptr, kTag);
    QRect done;
    v.thread.AddTile(kWindow, 0, done, 2, nullptr, nullptr);
    QTRY_COMPARE(catcher.done, 1);
    QCOMPARE(catcher.tiles.size(), 1);
    const TileInfo &tile = *catcher.tiles.first();
    QCOMPARE(catcher.ids, QList<int>{7});
    QCOMPARE(tile.rect, expected);
    QCOMPARE(tile.state, state);
    QCOMPARE(tile.name, QStringLiteral("0.5"));
    // No pixels: the tile arrives white.
    QCOMPARE(tile.image.size(), QSize(10, 10));
    QCOMPARE(tile.image.pixel(0, 0), 0xFFFFFFFFu);
    QCOMPARE(tile.image.pixel(9, 9), 0xFFFFFFFFu);

    // A tile of an unknown window is not moved.
    QRect other(QPoint(10, 10), QPoint(19, 19));
    v.thread.AddTile(555, 8, other, 3, nullptr, nullptr);
    QTRY_COMPARE(catcher.tiles.size(), 2);
    QCOMPARE(catcher.tiles.at(1)->rect, QRect(10, 10, 10, 10));
    QVERIFY(catcher.tiles.at(1)->name.isEmpty());
}

void TestVadThreadPaint::tileKeepsItsPixels()
{
    Viewer v;
    QVERIFY(v.Open(m_pdf));
    TileCatcher catcher(&v.thread);
    QVector<quint32> pixels(4 * 3);
    for (int i = 0; i < pixels.size(); ++i)
        pixels[i] = 0xFF000000u | quint32(i * 0x010203);
    QRect rect(0, 0, 4, 3);
    v.thread.AddTile(kWindow, 1, rect, 4, reinterpret_cast<const unsigned char *>(pixels.constData()), nullptr);
    QTRY_COMPARE(catcher.tiles.size(), 1);
    const QImage &image = catcher.tiles.first()->image;
    QCOMPARE(image.pixel(0, 0), pixels.at(0));
    QCOMPARE(image.pixel(3, 0), pixels.at(3));
    QCOMPARE(image.pixel(1, 2), pixels.at(9));
}

void TestVadThreadPaint::paintsRealTilesWithTheTag()
{
    Viewer v;
    QVERIFY(v.Open(m_pdf));
    QSize tileSize(128, 128);
    QVERIFY(v.thread.SetTileSize(kWindow, tileSize, 1));
    TileCatcher catcher(&v.thread);
    const QRect area(0, 0, 300, 400);
    QByteArray tag("0.75");
    v.thread.PaintPage(area, kWindow, true, tag.constData(), 0);
    // The view's text may go away at once: the kit works from the thread's own copy.
    tag.fill('x');
    QTRY_VERIFY_WITH_TIMEOUT(catcher.done >= 1, kWait);
    QVERIFY(!catcher.tiles.isEmpty());
    bool red = false;
    QRect covered;
    for (const auto &tile : qAsConst(catcher.tiles)) {
        QCOMPARE(tile->name, QStringLiteral("0.75"));
        QCOMPARE(tile->image.size(), tile->rect.size());
        QVERIFY(tile->rect.width() <= 128);
        covered |= tile->rect;
        for (int y = 0; y < tile->image.height() && !red; y += 2)
            for (int x = 0; x < tile->image.width() && !red; x += 2)
                red = qRed(tile->image.pixel(x, y)) > 200 && qGreen(tile->image.pixel(x, y)) < 60;
    }
    QVERIFY(red);
    QVERIFY(covered.contains(area));

    // The kit's list of delivered tiles names the same tiles in the same places.
    QMap<int, QRect> listed;
    v.thread.GetTiles(kWindow, listed);
    QCOMPARE(listed.size(), catcher.tiles.size());
    for (int i = 0; i < catcher.ids.size(); ++i)
        QCOMPARE(listed.value(catcher.ids.at(i)), catcher.tiles.at(i)->rect);
}

void TestVadThreadPaint::tileListIsParsed()
{
    Viewer v;
    QVERIFY(v.Open(m_pdf));
    v.thread.SetDeviceViewport(QRect(30, 40, 200, 200), kWindow, 0);
    KitStub::SetTileList("0\n"
                         "0 5 0 0 0 0 1 2 10 20\n"
                         "x 6 0 0 0 0 1 2 10\n"
                         "name 7 0 FF00FF00 1 0 20 10 0 0\n"
                         "a b 0 0 0 0 1 2 10 20\n"
                         "0 8  0 0 0 1 2 10 20");
    QMap<int, QRect> tiles;
    v.thread.GetTiles(kWindow, tiles);
    QCOMPARE(tiles.keys(), (QList<int>{5, 7, 8}));
    QCOMPARE(tiles.value(5), QRect(31, 42, 10, 19));
    // Corners in the wrong order are put right.
    QCOMPARE(tiles.value(7), QRect(30, 40, 21, 11));
    // Two blanks in a row make an empty field, which counts as a field.
    QCOMPARE(tiles.value(8), QRect(31, 42, 10, 19));
}

void TestVadThreadPaint::tileSizeIsCapped_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("divisor");
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("capped") << QSize(5000, 3000) << 2 << QList<int>{2048, 1500, 10000};
    QTest::newRow("small") << QSize(512, 256) << 1 << QList<int>{512, 256, 10000};
}

void TestVadThreadPaint::tileSizeIsCapped()
{
    QFETCH(QSize, size);
    QFETCH(int, divisor);
    QFETCH(QList<int>, expected);
    Viewer v;
    QVERIFY(v.Open(m_pdf));
    QVERIFY(v.thread.SetTileSize(kWindow, size, divisor));
    QCOMPARE(KitStub::LastTileSize(), expected);
    QSize empty(0, 100);
    QVERIFY(!v.thread.SetTileSize(kWindow, empty, 1));
}

void TestVadThreadPaint::paintingStopHoldsUntilReset()
{
    Viewer v;
    QVERIFY(v.Open(m_pdf));
    const QRect area(0, 0, 100, 100);
    v.thread.StopPainting(kWindow, true);
    v.thread.PaintPage(area, kWindow, true, kTag, 0);
    v.thread.SetDeviceViewport(QRect(5, 5, 50, 50), kWindow, 0);
    QVERIFY(!KitStub::Calls().contains(QStringLiteral("vgPaint")));
    QRect rect;
    v.thread.GetWindowRect(kWindow, rect);
    QCOMPARE(rect, QRect());
    // Another window still paints.
    QVERIFY(v.thread.AddWindow(301));
    v.thread.PaintPage(area, 301, true, kTag, 0);
    QCOMPARE(KitStub::Calls().count(QStringLiteral("vgPaint")), 1);

    v.thread.ResetPaintingStop();
    v.thread.PaintPage(area, kWindow, true, kTag, 0);
    QCOMPARE(KitStub::Calls().count(QStringLiteral("vgPaint")), 2);

    // A stop without hold stops the running request only; resizing the window lifts a held one.
    v.thread.StopPainting(kWindow, false);
    v.thread.PaintPage(area, kWindow, true, kTag, 0);
    QCOMPARE(KitStub::Calls().count(QStringLiteral("vgPaint")), 3);
    v.thread.StopPainting(kWindow, true);
    QSize size(400, 500);
    QVERIFY(v.thread.ResizePage(size, kWindow));
    v.thread.PaintPage(area, kWindow, true, kTag, 0);
    QCOMPARE(KitStub::Calls().count(QStringLiteral("vgPaint")), 4);
}

void TestVadThreadPaint::windowsComeAndGo()
{
    Viewer v;
    QVERIFY(!v.thread.AddWindow(301));
    QVERIFY(v.Open(m_pdf));
    QVERIFY(v.thread.AddWindow(301));
    v.thread.SetDeviceViewport(QRect(1, 2, 30, 40), 301, 0);
    QRect rect;
    v.thread.GetWindowRect(301, rect);
    QCOMPARE(rect, QRect(1, 2, 30, 40));
    QVERIFY(v.thread.RemoveWindow(301));
    QRect unchanged(9, 9, 9, 9);
    v.thread.GetWindowRect(301, unchanged);
    QCOMPARE(unchanged, QRect(9, 9, 9, 9));
    QVERIFY(v.thread.InvalidateWindow(kWindow));
    QColor colour(0x12, 0x34, 0x56);
    QVERIFY(v.thread.SetTransparencyColor(colour));
    // The height offset moves the kit's viewport, not the stored rectangle.
    QVERIFY(v.thread.SetDeviceViewportEx(QRect(0, 100, 50, 50), kWindow, true, true, 30));
    v.thread.GetWindowRect(kWindow, rect);
    QCOMPARE(rect, QRect(0, 100, 50, 50));
    QVERIFY(!v.thread.SetDeviceViewportEx(QRect(), kWindow, true, true, 0));
}

void TestVadThreadPaint::closeWithPaintsInFlightLeaksNothing()
{
    const int before = TileInfo::LiveCount();
    int afterClose = 0;
    {
        Viewer v;
        QVERIFY(v.Open(m_pdf));
        QSize tileSize(32, 32);
        QVERIFY(v.thread.SetTileSize(kWindow, tileSize, 1));
        bool closed = false;
        TileCatcher catcher(&v.thread);
        connect(&v.thread, &VadThread::TileReady, &v.thread, [&] { afterClose += closed ? 1 : 0; });
        v.thread.PaintPage(QRect(0, 0, 800, 1100), kWindow, true, kTag, 0);
        QTRY_VERIFY_WITH_TIMEOUT(!catcher.tiles.isEmpty() || catcher.done > 0, kWait);
        v.thread.CloseFile();
        closed = true;
        QTest::qWait(300);
        catcher.tiles.clear();
    }
    QCOMPARE(afterClose, 0);
    QCOMPARE(TileInfo::LiveCount(), before);
}

NOLU_TEST_MAIN(TestVadThreadPaint)
#include "tst_vadthreadpaint.moc"
