#include "nolutestsupport.h"
#include "tileinfo.h"
#include "tilemanager.h"

class TestTileManager : public QObject
{
    Q_OBJECT
private slots:
    void defaultTile();
    void setRectMakesWhiteImage_data();
    void setRectMakesWhiteImage();
    void setBitsCopiesPixels();
    void setTileReplacesAndDeletes();
    void keepTilesTrims_data();
    void keepTilesTrims();
    void clearAndDestructionDeleteEverything();
    void copyTilesToSharesPointers();
};

namespace {
TileInfo *Tile(int x)
{
    auto *tile = new TileInfo;
    tile->SetRect(QRect(x, 0, 2, 2));
    return tile;
}
} // namespace

void TestTileManager::defaultTile()
{
    const TileInfo tile;
    QVERIFY(tile.rect.isEmpty());
    QCOMPARE(tile.state, 3);
    QVERIFY(tile.name.isEmpty());
    QVERIFY(tile.image.isNull());
}

void TestTileManager::setRectMakesWhiteImage_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<bool>("taken");
    QTest::newRow("positive") << QRect(5, 6, 3, 4) << true;
    QTest::newRow("zero width") << QRect(5, 6, 0, 4) << false;
    QTest::newRow("negative height") << QRect(5, 6, 3, -1) << false;
}

void TestTileManager::setRectMakesWhiteImage()
{
    QFETCH(QRect, rect);
    QFETCH(bool, taken);
    TileInfo tile;
    tile.SetRect(rect);
    QCOMPARE(tile.rect == rect, taken);
    if (!taken) {
        QVERIFY(tile.image.isNull());
        return;
    }
    QCOMPARE(tile.image.size(), rect.size());
    QCOMPARE(tile.image.format(), QImage::Format_ARGB32);
    for (int y = 0; y < rect.height(); ++y)
        for (int x = 0; x < rect.width(); ++x)
            QCOMPARE(tile.image.pixel(x, y), 0xFFFFFFFFu);
    // The same rectangle again keeps the image (and its pixels).
    tile.image.setPixel(0, 0, 0xFF000000u);
    tile.SetRect(rect);
    QCOMPARE(tile.image.pixel(0, 0), 0xFF000000u);
}

void TestTileManager::setBitsCopiesPixels()
{
    TileInfo tile;
    tile.SetBits(nullptr);
    tile.SetRect(QRect(0, 0, 3, 2));
    const quint32 pixels[6] = {0xFF010203u, 0xFF040506u, 0xFF070809u, 0x800A0B0Cu, 0xFF0D0E0Fu, 0xFF101112u};
    tile.SetBits(reinterpret_cast<const unsigned char *>(pixels));
    QCOMPARE(tile.image.pixel(0, 0), pixels[0]);
    QCOMPARE(tile.image.pixel(2, 0), pixels[2]);
    QCOMPARE(tile.image.pixel(0, 1), pixels[3]);
    QCOMPARE(tile.image.pixel(2, 1), pixels[5]);
    tile.SetBits(nullptr);
    QCOMPARE(tile.image.pixel(0, 1), pixels[3]);

    const TileInfo copy(tile);
    QCOMPARE(copy.rect, tile.rect);
    QCOMPARE(copy.image, tile.image);
}

void TestTileManager::setTileReplacesAndDeletes()
{
    const int before = TileInfo::LiveCount();
    {
        TileManager set(QStringLiteral("Standard"));
        QCOMPARE(set.GetName(), QStringLiteral("Standard"));
        QVERIFY(set.IsEmpty());
        TileInfo *first = Tile(1);
        set.SetTile(4, first);
        QCOMPARE(set.GetTile(4), first);
        TileInfo *second = Tile(2);
        set.SetTile(4, second);
        QCOMPARE(TileInfo::LiveCount(), before + 1);
        QCOMPARE(set.GetTile(4), second);
        set.SetTile(4, second);
        QCOMPARE(set.GetTile(4)->rect.left(), 2);
        QVERIFY(set.HasTile(4));
        QVERIFY(!set.HasTile(5));
        QCOMPARE(set.GetTile(5), nullptr);
        set.RemoveTile(5);
        set.RemoveTile(4);
        QVERIFY(set.IsEmpty());
        QCOMPARE(TileInfo::LiveCount(), before);
    }
    QCOMPARE(TileInfo::LiveCount(), before);
}

void TestTileManager::keepTilesTrims_data()
{
    QTest::addColumn<QList<int>>("keep");
    QTest::addColumn<QList<int>>("left");
    QTest::newRow("empty list empties") << QList<int>() << QList<int>();
    QTest::newRow("some") << QList<int>{1, 3, 9} << QList<int>{1, 3};
    QTest::newRow("all") << QList<int>{0, 1, 2, 3} << QList<int>{0, 1, 2, 3};
}

void TestTileManager::keepTilesTrims()
{
    QFETCH(QList<int>, keep);
    QFETCH(QList<int>, left);
    const int before = TileInfo::LiveCount();
    TileManager set(QStringLiteral("Temp"));
    for (int id = 0; id < 4; ++id)
        set.SetTile(id, Tile(id));
    set.KeepTiles(keep);
    QMap<int, TileInfo *> tiles;
    set.CopyTilesTo(tiles);
    QCOMPARE(tiles.keys(), left);
    QCOMPARE(TileInfo::LiveCount(), before + left.size());
}

void TestTileManager::clearAndDestructionDeleteEverything()
{
    const int before = TileInfo::LiveCount();
    auto *set = new TileManager;
    QVERIFY(set->GetName().isEmpty());
    for (int id = 0; id < 5; ++id)
        set->SetTile(id, Tile(id));
    set->Clear();
    QVERIFY(set->IsEmpty());
    QCOMPARE(TileInfo::LiveCount(), before);
    for (int id = 0; id < 5; ++id)
        set->SetTile(id, Tile(id));
    delete set;
    QCOMPARE(TileInfo::LiveCount(), before);
}

void TestTileManager::copyTilesToSharesPointers()
{
    TileManager set(QStringLiteral("Overlay"));
    TileInfo *a = Tile(1);
    TileInfo *b = Tile(2);
    set.SetTile(1, a);
    set.SetTile(2, b);
    QMap<int, TileInfo *> tiles{{2, nullptr}, {7, nullptr}};
    {
        QMutexLocker locker(set.Mutex());
        set.CopyTilesTo(tiles);
    }
    QCOMPARE(tiles.value(1), a);
    QCOMPARE(tiles.value(2), b);
    QVERIFY(tiles.contains(7));
    QVERIFY(set.HasTile(1));
}

NOLU_TEST_MAIN(TestTileManager)
#include "tst_tilemanager.moc"
