#include "docfixtures.h"
#include "docviewer.h"
#include "kitstub.h"
#include "nolutestsupport.h"
#include "pageinfo.h"
#include "vadthread.h"

#include <QElapsedTimer>

using DocTest::kWait;
using DocTest::kWindow;
using DocTest::Viewer;

class TestVadThreadGeometry : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void deviceSizeRoundTrip();
    void zeroScaleFailsAtOnce();
    void unevenPagesClearAsyncPaint_data();
    void unevenPagesClearAsyncPaint();
    void conversionsRoundTrip();
    void croppedConversionsUseTheContentBox();
    void conversionWaitsForAJobThenGivesUp();
    void silentConversionNeverReports();
    void mediaFlipsAndSnapPoint();
    void nothingWithoutADocument();

private:
    NoluTest::TestFolder m_folder;
    QString m_a4;
    QString m_mixed;
};

void TestVadThreadGeometry::initTestCase()
{
    m_a4 = DocTest::WritePdf(m_folder.filePath(QStringLiteral("a4.pdf")), {QSizeF(210, 297), QSizeF(210, 297)});
    m_mixed = DocTest::WritePdf(m_folder.filePath(QStringLiteral("mixed.pdf")), {QSizeF(210, 297), QSizeF(381, 254)});
    QVERIFY(!m_a4.isEmpty() && !m_mixed.isEmpty());
}

void TestVadThreadGeometry::init()
{
    KitStub::Reset();
}

void TestVadThreadGeometry::deviceSizeRoundTrip()
{
    Viewer v;
    QVERIFY(v.Open(m_a4));
    int width = 0, height = 0;
    QVERIFY(v.thread.GetScaledSize(1, 0.5, 0.5, &width, &height, kWindow));
    // 210 x 297 mm at 96 dpi and half scale.
    QCOMPARE(width, int(210 / 25.4 * 96 * 0.5));
    QCOMPARE(height, int(297 / 25.4 * 96 * 0.5));
    double x = 0, y = 0;
    QVERIFY(v.thread.GetCurrentScale(&x, &y, kWindow));
    QCOMPARE(x, 0.5);

    QVERIFY(v.thread.SetPageScale(2, 2, kWindow));
    QSize size(width, height);
    QVERIFY(v.thread.ResizePage(size, kWindow));
    QVERIFY(v.thread.GetCurrentScale(&x, &y, kWindow));
    QVERIFY2(qAbs(x - 0.5) < 0.01, qPrintable(QString::number(x)));
    QList<QSize> sizes;
    QVERIFY(v.thread.GetPagesSize(kWindow, sizes, false));
    QCOMPARE(sizes.size(), 2);
    QVERIFY(qAbs(sizes.at(0).width() - width) <= 1);
    QVERIFY(qAbs(sizes.at(0).height() - height) <= 1);
    QCOMPARE(v.failed.count(), 0);
}

void TestVadThreadGeometry::zeroScaleFailsAtOnce()
{
    Viewer v;
    QVERIFY(v.Open(m_a4));
    int width = -1, height = -1;
    QVERIFY(!v.thread.GetScaledSize(1, 0, 1, &width, &height, kWindow));
    QVERIFY(!v.thread.GetScaledSize(1, 1, 0, &width, &height, kWindow));
    QCOMPARE(width, -1);
    QCOMPARE(v.failed.count(), 0);
}

void TestVadThreadGeometry::unevenPagesClearAsyncPaint_data()
{
    QTest::addColumn<bool>("mixed");
    QTest::newRow("even") << false;
    QTest::newRow("uneven") << true;
}

void TestVadThreadGeometry::unevenPagesClearAsyncPaint()
{
    QFETCH(bool, mixed);
    Viewer v;
    QVERIFY(v.Open(mixed ? m_mixed : m_a4));
    QVERIFY(v.thread.IsAsyncPaint());
    QList<QSize> sizes{QSize(1, 1)};
    QVERIFY(v.thread.GetPagesSize(kWindow, sizes, true));
    // The list is appended to, not emptied first.
    QCOMPARE(sizes.size(), 3);
    QCOMPARE(v.thread.IsAsyncPaint(), !mixed);
    v.thread.CloseFile();
    QVERIFY(v.thread.IsAsyncPaint());
}

void TestVadThreadGeometry::conversionsRoundTrip()
{
    Viewer v;
    QVERIFY(v.Open(m_a4));
    v.thread.SetDeviceViewport(QRect(40, 0, 800, 1200), kWindow, 0);
    int dx = 0, dy = 0;
    QVERIFY(v.thread.ConvertPageToDevice(kWindow, 1, 105.0, 148.5, &dx, &dy, false, false));
    double px = 0, py = 0;
    QVERIFY(v.thread.ConvertDeviceToPage(kWindow, 1, dx, dy, &px, &py, false));
    QVERIFY2(qAbs(px - 105.0) < 0.5 && qAbs(py - 148.5) < 0.5, qPrintable(QStringLiteral("%1 %2").arg(px).arg(py)));
    // The kit counts from the window's corner and the thread adds it back: the page's top-left
    // corner (y up) lies at the device origin wherever the window lies.
    int tx = -1, ty = -1;
    QVERIFY(v.thread.ConvertPageToDevice(kWindow, 1, 0.0, 297.0, &tx, &ty, false, false));
    QCOMPARE(tx, 0);
    QCOMPARE(ty, 0);
    QCOMPARE(dx, int(105 / 25.4 * 96));
}

void TestVadThreadGeometry::croppedConversionsUseTheContentBox()
{
    Viewer v;
    QVERIFY(v.Open(m_a4));
    v.thread.SetDeviceViewport(QRect(0, 0, 800, 1200), kWindow, 0);
    PageInfo &record = v.pages[1];
    record.contentLeft = 10;
    record.contentTop = 20;
    record.contentRight = 200;
    record.contentBottom = 280;
    record.contentKnown = true;

    double plainX = 0, plainY = 0, croppedX = 0, croppedY = 0;
    QVERIFY(v.thread.ConvertDeviceToPage(kWindow, 1, 300, 400, &plainX, &plainY, false));
    QVERIFY(v.thread.ConvertDeviceToPage(kWindow, 1, 300, 400, &croppedX, &croppedY, true));
    QCOMPARE(croppedX, plainX + 10);
    QCOMPARE(croppedY, plainY + 20);

    int plainDx = 0, plainDy = 0, croppedDx = 0, croppedDy = 0;
    QVERIFY(v.thread.ConvertPageToDevice(kWindow, 1, 90, 130, &plainDx, &plainDy, false, false));
    QVERIFY(v.thread.ConvertPageToDevice(kWindow, 1, 100, 150, &croppedDx, &croppedDy, true, false));
    QCOMPARE(croppedDx, plainDx);
    QCOMPARE(croppedDy, plainDy);

    KitStub::EchoSnapPoints();
    double sx = 0, sy = 0;
    QVERIFY(v.thread.GetSnapPoint(kWindow, 1, &sx, &sy, 50, 60, false));
    double csx = 0, csy = 0;
    QVERIFY(v.thread.GetSnapPoint(kWindow, 1, &csx, &csy, 50, 60, true));
    QCOMPARE(csx, sx + 10);
    QCOMPARE(csy, sy + 20);

    // A page whose box is not known yet gets it from the kit and keeps it.
    QVERIFY(!v.pages[2].contentKnown);
    QVERIFY(v.thread.ConvertDeviceToPage(kWindow, 2, 300, 400, &croppedX, &croppedY, true));
    QVERIFY(v.pages[2].contentKnown);
    double l = 0, t = 0, r = 0, b = 0;
    QVERIFY(v.thread.GetContentBox(kWindow, 2, &l, &t, &r, &b));
    QCOMPARE(v.pages[2].contentLeft, l);
    QCOMPARE(v.pages[2].contentTop, t);
    QCOMPARE(v.failed.count(), 0);
}

void TestVadThreadGeometry::conversionWaitsForAJobThenGivesUp()
{
    Viewer v;
    QVERIFY(v.Open(m_a4));
    KitStub::WithholdPageDone(1);
    v.thread.LoadPageAsync(2, kWindow, 0);
    QTRY_VERIFY(KitStub::ProcessedPages().contains(2));
    QElapsedTimer timer;
    timer.start();
    int dx = 0, dy = 0;
    QVERIFY(!v.thread.ConvertPageToDevice(kWindow, 1, 10, 10, &dx, &dy, false, false));
    QVERIFY2(timer.elapsed() >= 280 && timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
    double px = 0, py = 0;
    QVERIFY(!v.thread.ConvertDeviceToPage(kWindow, 1, 10, 10, &px, &py, false));
    QList<QSize> sizes;
    QVERIFY(!v.thread.GetPagesSize(kWindow, sizes, false));
    QCOMPARE(v.failed.count(), 0);
}

void TestVadThreadGeometry::silentConversionNeverReports()
{
    Viewer v;
    QVERIFY(v.Open(m_a4));
    double px = 0, py = 0;
    QVERIFY(!v.thread.ConvertDeviceToPageEx(kWindow, 99, 10, 10, &px, &py, false, true));
    QCOMPARE(v.failed.count(), 0);
    QVERIFY(!v.thread.ConvertDeviceToPageEx(kWindow, 99, 10, 10, &px, &py, false, false));
    QCOMPARE(v.failed.count(), 1);
    QCOMPARE(v.failed.at(0).at(0).toString(),
             QStringLiteral("Cannot operate with 'zedodi' component:  vgDeviceToPageCoords."));
}

void TestVadThreadGeometry::mediaFlipsAndSnapPoint()
{
    Viewer v;
    QVERIFY(v.Open(m_mixed));
    VAD_MEDIA media{};
    QVERIFY(v.thread.GetMedia(kWindow, 2, &media));
    QVERIFY(qAbs(media.width - 381) < 0.1);
    media.width = 300;
    QVERIFY(v.thread.SetMedia(kWindow, 2, &media));
    QVERIFY(!v.thread.GetMedia(kWindow, 9, &media));
    QCOMPARE(v.failed.last().at(0).toString(), QStringLiteral("Cannot operate with 'zedodi' component:  vgGetMedia."));

    int width = 0, height = 0;
    QVERIFY(v.thread.GetScaledSize(1, 1, 1, &width, &height, kWindow));
    QVERIFY(v.thread.FlipPage(kWindow, 90));
    int flippedWidth = 0, flippedHeight = 0;
    QRect area;
    QVERIFY(v.thread.GetZoomedSize(1, area, &flippedWidth, &flippedHeight, kWindow, VAD_SCALE_CURRENT, true));
    QVERIFY(qAbs(flippedWidth - height) <= 1);
    QVERIFY(qAbs(flippedHeight - width) <= 1);
    QVERIFY(v.thread.SetContentOffset(kWindow, 1, 1.0, 2.0));
    double sx = 0, sy = 0;
    QVERIFY(v.thread.GetSnapPoint(kWindow, 1, &sx, &sy, 10, 10, false));
    QVERIFY(qAbs(sx - 10) <= 3.1 && qAbs(sy - 10) <= 3.1);
    QVERIFY(v.thread.SetResolution(kWindow, 150, 150));
}

void TestVadThreadGeometry::nothingWithoutADocument()
{
    Viewer v;
    double x = 0, y = 0;
    QVERIFY(!v.thread.GetCurrentScale(&x, &y, kWindow));
    QVERIFY(!v.thread.SetPageScale(1, 1, kWindow));
    QSize size(100, 100);
    QVERIFY(!v.thread.ResizePage(size, kWindow));
    QList<QSize> sizes;
    QVERIFY(!v.thread.GetPagesSize(kWindow, sizes, false));
    QVERIFY(!v.thread.FlipPage(kWindow, 90));
    QVERIFY(!v.thread.GetSnapPoint(kWindow, 1, &x, &y, 0, 0, false));
    QCOMPARE(v.failed.count(), 0);
}

NOLU_TEST_MAIN(TestVadThreadGeometry)
#include "tst_vadthreadgeometry.moc"
