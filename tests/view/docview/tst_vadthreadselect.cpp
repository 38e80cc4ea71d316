#include "charrect.h"
#include "docfixtures.h"
#include "docviewer.h"
#include "kitstub.h"
#include "nolutestsupport.h"
#include "rectf.h"
#include "tileinfo.h"
#include "vadthread.h"
#include "zedodifixtures.h"

using DocTest::kWait;
using DocTest::kWindow;
using DocTest::Viewer;

namespace {

const unsigned int kFill = 0x8000ff00u;
const unsigned int kOutline = 0xff0000ffu;

// The character boxes of a page (left, bottom, right, top in page millimetres) from the narrow text.
QVector<QRectF> CharBoxes(VadThread &thread, int page)
{
    QString text;
    QString error;
    QVector<QRectF> boxes;
    RectF all;
    all.x1 = 0;
    all.y1 = 0;
    all.x2 = 1000;
    all.y2 = 1000;
    if (!thread.GetPageText(page, all, text, error, true))
        return boxes;
    for (const QString &line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList f = line.split(QLatin1Char(' '));
        if (f.size() == 6)
            boxes.append(QRectF(QPointF(f.at(1).toDouble(), f.at(2).toDouble()),
                                QPointF(f.at(3).toDouble(), f.at(4).toDouble()))
                             .normalized());
    }
    return boxes;
}

} // namespace

// Selections of kit documents through the rendering thread.
class TestVadThreadSelect : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void selectsAndReadsBack();
    void clearingOnePageKeepsTheOther();
    void overlayTilesReachTheView();
    void busyThreadAnswersNotAvailable();
    void failuresAreReported();
    void pdfPageHasNoImageBoxes();

private:
    bool SelectWord(Viewer &v, int page, int first, int last);

    NoluTest::TestFolder m_folder;
    QString m_pdf;
    QVector<QRectF> m_boxes;
};

void TestVadThreadSelect::initTestCase()
{
    m_pdf = ZedodiTest::WriteTextPagesPdf(m_folder.filePath(QStringLiteral("select.pdf")), 2);
    Viewer v;
    QVERIFY(v.Open(m_pdf));
    m_boxes = CharBoxes(v.thread, 1);
    QCOMPARE(m_boxes.size(), 10);   // HELLOWORLD
}

void TestVadThreadSelect::init()
{
    KitStub::Reset();
}

bool TestVadThreadSelect::SelectWord(Viewer &v, int page, int first, int last)
{
    const QRectF word = m_boxes.at(first) | m_boxes.at(last);
    return v.thread.SelectDoc(kWindow, page, word.left(), word.top(), word.right(), word.bottom(), 4, kFill, kOutline);
}

void TestVadThreadSelect::selectsAndReadsBack()
{
    Viewer v;
    QVERIFY(v.Open(m_pdf));
    QVERIFY(v.thread.BeginSelect(kWindow));
    QVERIFY(SelectWord(v, 1, 5, 9));
    QVERIFY(v.thread.EndSelect(kWindow));
    QCOMPARE(v.thread.GetSelectTextUnicode(kWindow, 1, false), QStringLiteral("WORLD"));
    const QStringList lines = v.thread.GetSelectTextUnicode(kWindow, 1, true).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 5);
    QVERIFY(lines.first().startsWith(QLatin1String("0057 ")));   // W
    QVERIFY(lines.last().startsWith(QLatin1String("0044 ")));    // D
    QCOMPARE(v.failed.count(), 0);
}

void TestVadThreadSelect::clearingOnePageKeepsTheOther()
{
    Viewer v;
    QVERIFY(v.Open(m_pdf));
    QVERIFY(SelectWord(v, 1, 0, 4));
    QVERIFY(SelectWord(v, 2, 5, 9));
    QCOMPARE(v.thread.GetSelectTextUnicode(kWindow, 1, false), QStringLiteral("HELLO\nWORLD"));
    QVERIFY(v.thread.ClearSelection(kWindow, 1));
    QCOMPARE(v.thread.GetSelectTextUnicode(kWindow, 2, false), QStringLiteral("WORLD"));
    QVERIFY(v.thread.ClearSelection(kWindow, 2));
    QCOMPARE(v.thread.GetSelectTextUnicode(kWindow, 2, false), QString());
}

void TestVadThreadSelect::overlayTilesReachTheView()
{
    Viewer v;
    QVERIFY(v.Open(m_pdf));
    QMap<int, QRect> base;
    QList<QSharedPointer<TileInfo>> overlays;
    QList<int> overlayIds;
    int done = 0;
    connect(&v.thread, &VadThread::TileReady, this, [&](int, TileInfo *tile, int id) {
        QSharedPointer<TileInfo> kept(tile);
        if (tile->state == VAD_PAINT_OVERLAY) {
            overlays << kept;
            overlayIds << id;
        } else {
            base.insert(id, tile->rect);
        }
    });
    connect(&v.thread, &VadThread::DoneTiles, this, [&](int) { ++done; });
    QSize tileSize(128, 128);
    QVERIFY(v.thread.SetTileSize(kWindow, tileSize, 1));
    v.thread.PaintPage(QRect(0, 0, 800, 1100), kWindow, true, "1", 0);
    QTRY_VERIFY_WITH_TIMEOUT(done >= 1, kWait);
    QVERIFY(overlays.isEmpty());

    QVERIFY(SelectWord(v, 1, 0, 4));
    QTRY_VERIFY_WITH_TIMEOUT(done >= 2, kWait);
    QVERIFY(!overlays.isEmpty());
    for (int i = 0; i < overlays.size(); ++i) {
        QVERIFY(base.contains(overlayIds.at(i)));
        // Relative to the base tile: the view places it on the tile of that id.
        QCOMPARE(overlays.at(i)->rect, QRect(QPoint(0, 0), base.value(overlayIds.at(i)).size()));
        int selected = 0;
        for (int y = 0; y < overlays.at(i)->image.height(); ++y)
            for (int x = 0; x < overlays.at(i)->image.width(); ++x)
                selected += overlays.at(i)->image.pixel(x, y) == kFill ? 1 : 0;
        QVERIFY(selected > 0);
    }
    // Invalidating sends the same overlays again, without a page render.
    const int count = overlays.size();
    QVERIFY(v.thread.InvalidateSelection(kWindow));
    QTRY_VERIFY_WITH_TIMEOUT(done >= 3, kWait);
    QCOMPARE(overlays.size(), 2 * count);
}

void TestVadThreadSelect::busyThreadAnswersNotAvailable()
{
    Viewer v;
    QVERIFY(v.Open(m_pdf));
    KitStub::WithholdPageDone(1);
    v.thread.LoadPageAsync(2, kWindow, 0);
    QTRY_VERIFY(v.thread.IsBusy() && KitStub::ProcessedPages().contains(2));
    QCOMPARE(v.thread.GetSelectTextUnicode(kWindow, 1, false), QString(QChar(0xffff)));
    QVERIFY(!SelectWord(v, 1, 0, 4));
    QVERIFY(!v.thread.BeginSelect(kWindow));
    QVERIFY(!v.thread.ClearSelection(kWindow, 1));
    QVERIFY(!v.thread.InvalidateSelection(kWindow));
    v.thread.CloseFile();
    // Without a document it is not available either.
    QCOMPARE(v.thread.GetSelectTextUnicode(kWindow, 1, true), QString(QChar(0xffff)));
}

void TestVadThreadSelect::failuresAreReported()
{
    Viewer v;
    QVERIFY(v.Open(m_pdf));
    QVERIFY(!v.thread.ClearSelection(kWindow, 9));
    QCOMPARE(v.failed.last().at(0).toString(),
             QStringLiteral("Cannot operate with 'zedodi' component:  vgClearSelection."));
    QCOMPARE(v.failed.last().at(1).toInt(), kWindow);
    QVERIFY(!v.thread.BeginSelect(kWindow + 1));
    QCOMPARE(v.failed.last().at(0).toString(), QStringLiteral("Cannot operate with 'zedodi' component:  vgBeginSelect."));
    // A page selection that fails is quiet.
    const int reports = v.failed.count();
    QVERIFY(!v.thread.SelectDoc(kWindow, 9, 0, 0, 10, 10, 4, kFill, kOutline));
    QCOMPARE(v.failed.count(), reports);
}

void TestVadThreadSelect::pdfPageHasNoImageBoxes()
{
    Viewer v;
    QVERIFY(v.Open(m_pdf));
    QList<CharRect> boxes;
    QVERIFY(v.thread.GetImageBoxes(1, boxes));
    QVERIFY(boxes.isEmpty());
}

NOLU_TEST_MAIN(TestVadThreadSelect)
#include "tst_vadthreadselect.moc"
