#include "docviewer.h"
#include "kitstub.h"
#include "nolutestsupport.h"
#include "pageinfo.h"
#include "qpffixtures.h"
#include "rectf.h"
#include "textsearch.h"
#include "vadthread.h"

#include <QFileInfo>
#include <QPainter>

#include <QPixmap>
#include <QWidget>

using QpfTest::Page;
using QpfTest::Run;

using DocTest::kWait;
using DocTest::kWindow;
using DocTest::Viewer;

class TestVadThreadQpf : public QObject
{
    Q_OBJECT
private slots:
    void outputAndInformationStayOffTheKit();
    void initTestCase();
    void opensSpoolDocumentInCapitals();
    void pageJobAndSyncLoad();
    void pagesAreCentredInTheView();
    void sizesAndZoom();
    void failuresNameTheSpoolOperation();
    void drawsIntoAPixmap();

private:
    NoluTest::TestFolder m_folder;
    QString m_text;
    QString m_columns;
};

void TestVadThreadQpf::initTestCase()
{
    m_text = QpfTest::WriteQpf(m_folder.filePath(QStringLiteral("TEXT.QPF")),
                               {Page{QSize(210, 297), {Run{QPoint(100, 200), QStringLiteral("Hello")}}},
                                Page{QSize(210, 297),
                                     {Run{QPoint(100, 200), QStringLiteral("Plan")},
                                      Run{QPoint(100, 400), QStringLiteral("Zone")}}}});
    // Device sizes at the scale 0.01: 300 x 100, 600 x 200 and 300 x 100 pixels.
    m_columns = QpfTest::WriteQpf(m_folder.filePath(QStringLiteral("columns.qpf")),
                                  {Page{QSize(300, 100), {}}, Page{QSize(600, 200), {}}, Page{QSize(300, 100), {}}});
    QVERIFY(!m_text.isEmpty() && !m_columns.isEmpty());
}

void TestVadThreadQpf::opensSpoolDocumentInCapitals()
{
    Viewer v;
    QVERIFY(v.Open(m_text));
    QCOMPARE(v.thread.PagesCount(), 2);
    // The kit is never asked.
    QVERIFY(!KitStub::Calls().contains(QStringLiteral("vgSetDocumentW")));
    QCOMPARE(v.pages.keys(), (QList<int>{1, 2}));
    for (int page = 1; page <= 2; ++page) {
        QVERIFY(v.pages[page].loaded);
        QCOMPARE(v.pages[page].media.width, 21000.0);
        QVERIFY(v.pages[page].textSearch);
        QCOMPARE(v.pages[page].textSearch->Page(), page);
    }
    QCOMPARE(v.pages[1].textSearch->GetTexts(), QStringLiteral("Hello"));
    QCOMPARE(v.pages[2].textSearch->GetTexts(), QStringLiteral("PlanZone"));
    QCOMPARE(v.failed.count(), 0);

    QMap<int, int> offsets;
    QString text;
    QString error;
    QVERIFY(v.thread.GetPageTextQPF(2, false, true, offsets, RectF(), text, error));
    QCOMPARE(text, QStringLiteral("PlanZone"));
    QCOMPARE(offsets, (QMap<int, int>{{0, 0}, {4, 1}}));
    // The kit's text reader has nothing to say about a spool page.
    QVERIFY(!v.thread.GetPageText(1, RectF(), text, error, true));
}

void TestVadThreadQpf::pageJobAndSyncLoad()
{
    Viewer v;
    QVERIFY(v.Open(m_text));
    v.thread.LoadPageAsync(2, kWindow, 0);
    QVERIFY(DocTest::WaitForCount(v.pageLoaded, 1));
    QCOMPARE(v.pageLoaded.at(0).at(0).toInt(), 2);

    QMap<int, PageInfo> pages;
    VadThread sync(nullptr, &pages, nullptr);
    QString error;
    QVERIFY(sync.LoadFileSync(m_text, 7, error));
    QVERIFY(sync.LoadPageSync(2, 7, error, 0));
    QCOMPARE(pages.size(), 2);
    QCOMPARE(pages[2].textSearch->GetTexts(), QStringLiteral("PlanZone"));
    sync.CloseFile();
    QVERIFY(pages.isEmpty());
}

void TestVadThreadQpf::pagesAreCentredInTheView()
{
    QWidget view;
    view.resize(500, 400);
    Viewer v(&view);
    QVERIFY(v.Open(m_columns));
    QVERIFY(v.thread.SetPageScale(0.01, 0.01, kWindow));
    QList<QSize> sizes;
    QVERIFY(v.thread.GetPagesSize(kWindow, sizes, true));
    QCOMPARE(sizes, (QList<QSize>{QSize(300, 100), QSize(600, 200), QSize(300, 100)}));
    QVERIFY(!v.thread.IsAsyncPaint());

    // Row 100 is the last row of page 1, which is centred: (500 - 300) / 2.
    double x = 0, y = 0;
    QVERIFY(v.thread.ConvertDeviceToPage(kWindow, 1, 100, 100, &x, &y, false));
    QCOMPARE(qRound(x), 0);
    QCOMPARE(qRound(y), 10000);
    // Row 150 lies on page 2, wider than the view: no shift.
    QVERIFY(v.thread.ConvertDeviceToPage(kWindow, 2, 0, 150, &x, &y, false));
    QCOMPARE(qRound(x), 0);
    QCOMPARE(qRound(y), 15000);
    int dx = 0, dy = 0;
    QVERIFY(v.thread.ConvertPageToDevice(kWindow, 1, 0, 5000, &dx, &dy, false, false));
    QCOMPARE(dx, 100);
    QCOMPARE(dy, 50);

    // The height offset moves the whole column down.
    v.thread.SetHeightOffset(30);
    QVERIFY(v.thread.ConvertPageToDevice(kWindow, 1, 0, 5000, &dx, &dy, false, false));
    QCOMPARE(dy, 80);
    QVERIFY(v.thread.ConvertDeviceToPage(kWindow, 1, 100, 80, &x, &y, false));
    QCOMPARE(qRound(y), 5000);

    // In print mode positions are relative to the current page, without shifts.
    v.thread.SetPrintModeQPF(true);
    int width = 0, height = 0;
    QVERIFY(v.thread.GetScaledSize(3, 0.01, 0.01, &width, &height, kWindow));
    QCOMPARE(QSize(width, height), QSize(300, 100));
    QVERIFY(v.thread.ConvertPageToDevice(kWindow, 3, 0, 30000 + 5000, &dx, &dy, false, false));
    QCOMPARE(dx, 0);
    QCOMPARE(dy, 50);
    v.thread.CloseFile();
    QVERIFY(v.thread.ConvertPageToDevice(kWindow, 1, 0, 0, &dx, &dy, false, false) == false);
}

void TestVadThreadQpf::sizesAndZoom()
{
    Viewer v;
    QVERIFY(v.Open(m_columns));
    int width = 0, height = 0;
    QVERIFY(v.thread.GetScaledSize(2, 0.02, 0.02, &width, &height, kWindow));
    QCOMPARE(QSize(width, height), QSize(1200, 400));
    QSize fit(600, 200);
    QVERIFY(v.thread.ResizePage(fit, kWindow));
    double x = 0, y = 0;
    QVERIFY(v.thread.GetCurrentScale(&x, &y, kWindow));
    QCOMPARE(x, 0.01);
    QCOMPARE(y, 0.01);

    QRect area(0, 0, 900, 100);
    width = 600;
    height = 400;
    QVERIFY(v.thread.GetZoomedSize(1, area, &width, &height, kWindow, VAD_SCALE_WINDOW, true));
    QCOMPARE(QSize(width, height), QSize(600, 200));
    QVERIFY(v.thread.GetZoomedSize(1, area, &width, &height, kWindow, VAD_SCALE_WIDTH, true));
    QCOMPARE(QSize(width, height), QSize(900, 300));
    QVERIFY(v.thread.GetZoomedSize(1, area, &width, &height, kWindow, VAD_SCALE_CURRENT, true));
    QCOMPARE(QSize(width, height), QSize(900, 300));

    VAD_MEDIA media{};
    QVERIFY(v.thread.GetMedia(kWindow, 2, &media));
    QCOMPARE(media.width, 60000.0);
    QCOMPARE(media.height, 20000.0);
    // Operations spool documents have no notion of succeed without doing anything.
    QVERIFY(v.thread.SetMedia(kWindow, 2, &media));
    QVERIFY(v.thread.FlipPage(kWindow, 90));
    QVERIFY(v.thread.SetResolution(kWindow, 300, 300));
    QSize tiles(256, 256);
    QVERIFY(v.thread.SetTileSize(kWindow, tiles, 1));
    QVERIFY(v.thread.AddWindow(301));
    QVERIFY(v.thread.RemoveWindow(301));
    QCOMPARE(v.failed.count(), 0);
}

void TestVadThreadQpf::failuresNameTheSpoolOperation()
{
    Viewer v;
    v.thread.LoadFileAsync(m_folder.write(QStringLiteral("broken.qpf"), QByteArray(100, 'x')), kWindow, 1);
    QVERIFY(DocTest::WaitForCount(v.failed, 1));
    QCOMPARE(v.failed.at(0).at(0).toString(), QStringLiteral("Cannot operate with 'PAGESPOOL' component:  get_Pages."));
    v.thread.CloseFile();

    QVERIFY(v.Open(m_text));
    VAD_MEDIA media{};
    QVERIFY(!v.thread.GetMedia(kWindow, 9, &media));
    QCOMPARE(v.failed.last().at(0).toString(), QStringLiteral("Cannot operate with 'PAGESPOOL' component:  GetPage."));
    QRect area;
    int width = 0, height = 0;
    const int failures = v.failed.count();
    QVERIFY(!v.thread.GetZoomedSize(9, area, &width, &height, kWindow, VAD_SCALE_WINDOW, false));
    QCOMPARE(v.failed.count(), failures);
}

void TestVadThreadQpf::drawsIntoAPixmap()
{
    Viewer v;
    QVERIFY(v.Open(m_text));
    QVERIFY(v.thread.SetPageScale(0.04, 0.04, kWindow));
    QPixmap pixmap;
    v.thread.DrawQPFPixmap(pixmap, QRect(0, 0, 400, 400), kWindow, 400);
    QCOMPARE(pixmap.size(), QSize(400, 400));
    QVERIFY(QpfTest::DarkPixels(pixmap.toImage()) > 20);
}

void TestVadThreadQpf::outputAndInformationStayOffTheKit()
{
    Viewer v;
    QVERIFY(v.Open(m_text));
    QImage sheet(300, 300, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    {
        QPainter painter(&sheet);
        RectF area;
        area.x2 = 21000;
        area.y2 = 29700;
        RectF target;
        target.x2 = 300;
        target.y2 = 300;
        QVERIFY(v.thread.CreatePrinter(1, kWindow));
        QVERIFY(v.thread.PrintRect(1, kWindow, intptr_t(&painter), area, target));
    }
    QVERIFY(!v.thread.CreateWriter(2, m_folder.filePath(QStringLiteral("out.png")), VAD_DOC_PNG));
    QVERIFY(!v.thread.WritePageRaster(2, 1, false, 0, 0, 0, 0, 96));
    QString info = QStringLiteral("kept");
    QStringList embedded = {QStringLiteral("kept")};
    QVERIFY(v.thread.GetDocumentInfo(kWindow, info, embedded));
    QCOMPARE(info, QStringLiteral("kept"));
    QCOMPARE(embedded, QStringList(QStringLiteral("kept")));
    QVERIFY(!v.thread.InvalidateSelection(kWindow));
    QCOMPARE(v.failed.count(), 0);
    const QStringList calls = KitStub::Calls();
    QVERIFY(!calls.contains(QStringLiteral("vgPrintRect")));
    QVERIFY(!calls.contains(QStringLiteral("vgCreateWriterW")));
    QVERIFY(!QFileInfo::exists(m_folder.filePath(QStringLiteral("out.png"))));
}

NOLU_TEST_MAIN(TestVadThreadQpf)
#include "tst_vadthreadqpf.moc"
