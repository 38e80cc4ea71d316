#include "zedodifixtures.h"

#include "nolutestsupport.h"

#include <QImage>

using namespace ZedodiTest;

namespace {

const int kWindow = 7;
const unsigned int kFill = 0x800000ffu;
const unsigned int kOutline = 0xffff0000u;

// The box of every non-space character of a page, in reading order (left, bottom, right, top).
QVector<QRectF> CharBoxes(VAD_HANDLE inst, int page)
{
    int len = 0;
    QVector<QRectF> boxes;
    if (vgGetTextUnicode(inst, page, &len, nullptr, 0, 0.5, 0, 0, 1000, 1000, 1) != 0 || len == 0)
        return boxes;
    std::vector<VAD_WCHAR> buffer(size_t(len) + 1, 0);
    if (vgGetTextUnicode(inst, page, &len, buffer.data(), 0, 0.5, 0, 0, 1000, 1000, 1) != 0)
        return boxes;
    for (const QByteArray &line : QByteArray(reinterpret_cast<const char *>(buffer.data())).split('\n')) {
        const QList<QByteArray> f = line.split(' ');
        if (f.size() == 6)
            boxes.append(QRectF(QPointF(f.at(1).toDouble(), f.at(2).toDouble()),
                                QPointF(f.at(3).toDouble(), f.at(4).toDouble())));
    }
    return boxes;
}

QByteArray SelectText(VAD_HANDLE inst, bool narrow, int *result = nullptr)
{
    int len = 0;
    const int first = vgGetSelectTextUnicode(inst, kWindow, &len, nullptr, 0, 0.5, narrow ? 1 : 0);
    if (result)
        *result = first;
    if (first != 0 || len == 0)
        return QByteArray();
    std::vector<VAD_WCHAR> buffer(size_t(len) + 1, 0);
    if (vgGetSelectTextUnicode(inst, kWindow, &len, buffer.data(), 0, 0.5, narrow ? 1 : 0) != 0)
        return "failed";
    if (narrow)
        return QByteArray(reinterpret_cast<const char *>(buffer.data()));
    return QString::fromUtf16(reinterpret_cast<const char16_t *>(buffer.data()), len).toUtf8();
}

} // namespace

// Selections of a window: which characters they take, the text they give back, and the overlay
// tiles that show them.
class TestZedodiSelection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void selectionTakesCharacters_data();
    void selectionTakesCharacters();
    void boundsTextHoldsExactlyTheSelection();
    void overlayTilesFollowTheirBaseTiles();
    void deviceSelectionMatchesPageSelection();
    void clearingOnePageKeepsTheOther();
    void paintingDeliversTheOverlayAfterItsTile();
    void unknownWindowFails();

private:
    void PaintAll(int expectedDone);

    NoluTest::TestFolder m_folder;
    QString m_pdf;
    VAD_HANDLE m_inst = 0;
    Recorder m_recorder;
    QVector<QRectF> m_boxes;
    QSize m_viewport;
};

void TestZedodiSelection::initTestCase()
{
    m_pdf = WriteTextPagesPdf(m_folder.filePath("two.pdf"), 2);
}

void TestZedodiSelection::init()
{
    QCOMPARE(vgInit(&m_inst, VAD_DOC_PDF), 0);
    QCOMPARE(vgAddWindow(m_inst, kWindow, 100, 100, 0), 0);
    QCOMPARE(vgSetDocumentW(m_inst, Wide(m_pdf).c_str()), 0);
    m_recorder.Clear();
    m_recorder.cleanedUp = false;
    m_recorder.Install(m_inst, kWindow);
    QCOMPARE(vgSetScale(m_inst, kWindow, 0.5, 0.5), 0);
    QCOMPARE(vgSetTileSize(m_inst, kWindow, 64, 64), 0);
    int w = 0, h = 0;
    QCOMPARE(vgGetDeviceMediaSize(m_inst, kWindow, 1, VAD_SCALE_CURRENT, &w, &h, nullptr, nullptr, nullptr, nullptr), 0);
    m_viewport = QSize(w, h);
    QCOMPARE(vgSetViewport(m_inst, kWindow, 0, 0, 0, w - 1, h - 1, 0), 0);
    m_boxes = CharBoxes(m_inst, 1);
    QCOMPARE(m_boxes.size(), 10);   // HELLOWORLD
}

void TestZedodiSelection::cleanup()
{
    QCOMPARE(vgCleanup(m_inst), 0);
}

void TestZedodiSelection::PaintAll(int expectedDone)
{
    QCOMPARE(vgPaint(m_inst, kWindow, 0, 0, m_viewport.width() - 1, m_viewport.height() - 1, 1, 6, 1), 0);
    QTRY_COMPARE(m_recorder.done.load(), expectedDone);
}

void TestZedodiSelection::selectionTakesCharacters_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("expected");
    // Rectangles run from the lower-left corner of one character's box to the upper-right of another's.
    QTest::newRow("rectangle, first word") << 4 << 0 << 4 << "HELLO";
    QTest::newRow("rectangle, across the space") << 4 << 3 << 6 << "LO WO";
    QTest::newRow("rectangle, one character") << 4 << 9 << 9 << "D";
    // Reading order runs between the centres of two characters, given in either order.
    QTest::newRow("reading order") << 2 << 3 << 7 << "LO WOR";
    QTest::newRow("reading order, backwards") << 2 << 7 << 3 << "LO WOR";
}

void TestZedodiSelection::selectionTakesCharacters()
{
    QFETCH(int, mode);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, expected);
    const QRectF a = m_boxes.at(from).normalized();
    const QRectF b = m_boxes.at(to).normalized();
    const QPointF first = mode == 2 ? a.center() : a.topLeft();
    const QPointF second = mode == 2 ? b.center() : b.bottomRight();
    QCOMPARE(vgSelectDoc(m_inst, kWindow, 1, first.x(), first.y(), second.x(), second.y(), mode, kFill, kOutline), 0);
    QCOMPARE(QString::fromUtf8(SelectText(m_inst, false)), expected);
}

void TestZedodiSelection::boundsTextHoldsExactlyTheSelection()
{
    const QRectF a = m_boxes.at(5).normalized();
    const QRectF b = m_boxes.at(9).normalized();
    QCOMPARE(vgSelectDoc(m_inst, kWindow, 1, a.left(), a.top(), b.right(), b.bottom(), 4, kFill, kOutline), 0);
    const QList<QByteArray> lines = SelectText(m_inst, true).split('\n');
    QCOMPARE(lines.size(), 6);   // five lines and the empty rest after the last break
    const char *word = "WORLD";
    for (int i = 0; i < 5; ++i) {
        const QList<QByteArray> f = lines.at(i).split(' ');
        QCOMPARE(f.size(), 6);
        QCOMPARE(f.at(0), QByteArray::number(int(word[i]), 16).rightJustified(4, '0'));
        QVERIFY(qAbs(f.at(1).toDouble() - m_boxes.at(5 + i).left()) < 0.001);
        QVERIFY(qAbs(f.at(3).toDouble() - m_boxes.at(5 + i).right()) < 0.001);
    }
}

void TestZedodiSelection::overlayTilesFollowTheirBaseTiles()
{
    PaintAll(1);
    QHash<int, QRect> base;
    for (const Recorder::Tile &tile : m_recorder.Tiles())
        base.insert(tile.id, QRect(QPoint(tile.left, tile.top), QPoint(tile.right, tile.bottom)));
    m_recorder.Clear();

    const QRectF word = m_boxes.at(0).normalized() | m_boxes.at(4).normalized();
    QCOMPARE(vgSelectDoc(m_inst, kWindow, 1, word.left(), word.top(), word.right(), word.bottom(), 4, kFill, kOutline), 0);
    QTRY_COMPARE(m_recorder.done.load(), 1);
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    QCOMPARE(vgPageToDeviceCoords(m_inst, kWindow, 1, word.left(), word.top(), &x1, &y1), 0);
    QCOMPARE(vgPageToDeviceCoords(m_inst, kWindow, 1, word.right(), word.bottom(), &x2, &y2), 0);
    const QRect wordDevice = QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized();

    int overlays = 0;
    int coloured = 0;
    for (const Recorder::Tile &tile : m_recorder.Tiles()) {
        QCOMPARE(tile.state, int(VAD_PAINT_OVERLAY));
        QVERIFY2(base.contains(tile.id), "an overlay names a delivered tile");
        const QRect tileRect = base.value(tile.id);
        QVERIFY(tileRect.intersects(wordDevice));
        QCOMPARE(QRect(QPoint(tile.left, tile.top), QPoint(tile.right, tile.bottom)), QRect(QPoint(0, 0), tileRect.size()));
        const QImage image(reinterpret_cast<const uchar *>(tile.bits.constData()), tileRect.width(), tileRect.height(),
                           QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                const QPoint device = tileRect.topLeft() + QPoint(x, y);
                if (!wordDevice.adjusted(-1, -1, 1, 1).contains(device))
                    QCOMPARE(qAlpha(pixel), 0);
                else if (pixel == kFill)
                    ++coloured;
            }
        }
        ++overlays;
    }
    QVERIFY(overlays >= 1);
    QVERIFY2(coloured > wordDevice.width() * wordDevice.height() / 2, qPrintable(QString::number(coloured)));
}

void TestZedodiSelection::deviceSelectionMatchesPageSelection()
{
    const QRectF a = m_boxes.at(0).normalized();
    const QRectF b = m_boxes.at(4).normalized();
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    QCOMPARE(vgPageToDeviceCoords(m_inst, kWindow, 1, a.left() - 0.5, a.bottom() + 0.5, &x1, &y1), 0);
    QCOMPARE(vgPageToDeviceCoords(m_inst, kWindow, 1, b.right() + 0.5, b.top() - 0.5, &x2, &y2), 0);
    QCOMPARE(vgBeginSelect(m_inst, kWindow), 0);
    QCOMPARE(vgSelectDev(m_inst, kWindow, x1, y1, x2, y2, 4, kFill, kOutline), 0);
    QCOMPARE(vgEndSelect(m_inst, kWindow), 0);
    QCOMPARE(QString::fromUtf8(SelectText(m_inst, false)), QStringLiteral("HELLO"));
}

void TestZedodiSelection::clearingOnePageKeepsTheOther()
{
    const QRectF all = m_boxes.first().normalized() | m_boxes.last().normalized();
    const QRectF world = m_boxes.at(5).normalized() | m_boxes.at(9).normalized();
    QCOMPARE(vgSelectDoc(m_inst, kWindow, 1, all.left(), all.top(), all.right(), all.bottom(), 4, kFill, kOutline), 0);
    QCOMPARE(vgSelectDoc(m_inst, kWindow, 2, world.left(), world.top(), world.right(), world.bottom(), 4, kFill,
                         kOutline),
             0);
    QCOMPARE(QString::fromUtf8(SelectText(m_inst, false)), QStringLiteral("HELLO WORLD\nWORLD"));
    QCOMPARE(vgClearSelection(m_inst, kWindow, 1), 0);
    QCOMPARE(QString::fromUtf8(SelectText(m_inst, false)), QStringLiteral("WORLD"));
    QCOMPARE(vgClearSelection(m_inst, kWindow, 2), 0);
    int result = -1;
    QCOMPARE(SelectText(m_inst, false, &result), QByteArray());
    QCOMPARE(result, 0);
}

void TestZedodiSelection::paintingDeliversTheOverlayAfterItsTile()
{
    const QRectF word = m_boxes.at(0).normalized() | m_boxes.at(4).normalized();
    QCOMPARE(vgSelectDoc(m_inst, kWindow, 1, word.left(), word.top(), word.right(), word.bottom(), 4, kFill, kOutline), 0);
    PaintAll(1);
    int lastBase = -1;
    int overlays = 0;
    for (const Recorder::Tile &tile : m_recorder.Tiles()) {
        if (tile.state == VAD_PAINT_TILE) {
            lastBase = tile.id;
        } else {
            QCOMPARE(tile.state, int(VAD_PAINT_OVERLAY));
            QCOMPARE(tile.id, lastBase);
            ++overlays;
        }
    }
    QVERIFY(overlays >= 1);
    // Asked again, the overlays come once more without a render of the page.
    m_recorder.Clear();
    QCOMPARE(vgInvalidateSelection(m_inst, kWindow), 0);
    QTRY_COMPARE(m_recorder.done.load(), 1);
    QCOMPARE(int(m_recorder.Tiles().size()), overlays);
}

void TestZedodiSelection::unknownWindowFails()
{
    QCOMPARE(vgBeginSelect(m_inst, kWindow + 1), -1);
    QCOMPARE(vgSelectDoc(m_inst, kWindow + 1, 1, 0, 0, 100, 100, 4, kFill, kOutline), -1);
    QCOMPARE(vgSelectDoc(m_inst, kWindow, 3, 0, 0, 100, 100, 4, kFill, kOutline), -1);
    QCOMPARE(vgClearSelection(m_inst, kWindow + 1, 1), -1);
    int len = 0;
    QCOMPARE(vgGetSelectTextUnicode(m_inst, kWindow + 1, &len, nullptr, 0, 0.5, 0), -1);
}

NOLU_TEST_MAIN(TestZedodiSelection)
#include "tst_zedodiselection.moc"
