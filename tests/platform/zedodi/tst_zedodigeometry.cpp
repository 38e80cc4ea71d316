#include "zedodifixtures.h"

#include "nolutestsupport.h"

#include <QtMath>

using namespace ZedodiTest;

Q_DECLARE_METATYPE(QMargins)

namespace {
const int kWindow = 101;

struct DeviceRect
{
    int w = 0, h = 0, l = 0, t = 0, r = 0, b = 0;
};

DeviceRect MediaSize(VAD_HANDLE inst, int page, int mode = VAD_SCALE_CURRENT)
{
    DeviceRect d;
    if (vgGetDeviceMediaSize(inst, kWindow, page, mode, &d.w, &d.h, &d.l, &d.t, &d.r, &d.b) != 0)
        d.w = d.h = -1;
    return d;
}
} // namespace

// Page sizes in the device, fitting, page stacking and the conversions between page and device.
class TestZedodiGeometry : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void deviceSizeFollowsResolutionScaleRotationBorders_data();
    void deviceSizeFollowsResolutionScaleRotationBorders();
    void fitRoundTripsDeviceSize_data();
    void fitRoundTripsDeviceSize();
    void fitModesUseWindowSize();
    void pagesStackFromAnchorPage();
    void conversionsRoundTrip_data();
    void conversionsRoundTrip();
    void conversionsAreRelativeToViewport();
    void mediaOverrideAndContentOffset();
    void contentBoxBoundsTheDrawing();

private:
    NoluTest::TestFolder m_folder;
    QString m_pdf;
    VAD_HANDLE m_inst = 0;
    Recorder m_recorder;
};

void TestZedodiGeometry::initTestCase()
{
    m_pdf = WritePdf(m_folder.filePath("two.pdf"), true);
}

void TestZedodiGeometry::init()
{
    QCOMPARE(vgInit(&m_inst, VAD_DOC_PDF), 0);
    QCOMPARE(vgAddWindow(m_inst, kWindow, 100, 100, 0), 0);
    QCOMPARE(vgSetDocumentW(m_inst, Wide(m_pdf).c_str()), 0);
    m_recorder.Clear();
    m_recorder.Install(m_inst, kWindow);
}

void TestZedodiGeometry::cleanup()
{
    QCOMPARE(vgCleanup(m_inst), 0);
}

void TestZedodiGeometry::deviceSizeFollowsResolutionScaleRotationBorders_data()
{
    QTest::addColumn<double>("dpi");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("rotation");
    QTest::addColumn<QMargins>("borders");
    QTest::addColumn<QSize>("expected");

    // The writer's A4 is 595 x 842 points: floor(209.903 mm * dpi / 25.4 * scale) by
    // floor(297.039 mm * ...), borders added.
    QTest::newRow("96 dpi") << 96.0 << 1.0 << 0 << QMargins() << QSize(793, 1122);
    QTest::newRow("96 dpi half") << 96.0 << 0.5 << 0 << QMargins() << QSize(396, 561);
    QTest::newRow("300 dpi") << 300.0 << 1.0 << 0 << QMargins() << QSize(2479, 3508);
    QTest::newRow("turned 90") << 96.0 << 1.0 << 90 << QMargins() << QSize(1122, 793);
    QTest::newRow("turned 270 borders") << 96.0 << 1.0 << 270 << QMargins(4, 4, 4, 8) << QSize(1130, 805);
    QTest::newRow("turned 180 borders") << 96.0 << 0.25 << 180 << QMargins(1, 2, 3, 4) << QSize(202, 286);
}

void TestZedodiGeometry::deviceSizeFollowsResolutionScaleRotationBorders()
{
    QFETCH(double, dpi);
    QFETCH(double, scale);
    QFETCH(int, rotation);
    QFETCH(QMargins, borders);
    QFETCH(QSize, expected);
    QCOMPARE(vgSetResolution(m_inst, kWindow, dpi, dpi), 0);
    QCOMPARE(vgSetScale(m_inst, kWindow, scale, scale), 0);
    QCOMPARE(vgFlipPage(m_inst, kWindow, rotation), 0);
    QCOMPARE(vgSetBorder(m_inst, kWindow, borders.left(), borders.top(), borders.right(), borders.bottom()), 0);
    const DeviceRect d = MediaSize(m_inst, 1);
    QCOMPARE(QSize(d.w, d.h), expected);
    QCOMPARE(QRect(QPoint(d.l, d.t), QPoint(d.r, d.b)), QRect(QPoint(0, 0), expected));
    double sx = 0, sy = 0;
    QCOMPARE(vgGetScale(m_inst, kWindow, &sx, &sy), 0);
    QCOMPARE(sx, scale);
    QCOMPARE(vgFlipPage(m_inst, kWindow, 45), -1);
    QCOMPARE(vgSetScale(m_inst, kWindow, 0.0, 1.0), -1);
}

void TestZedodiGeometry::fitRoundTripsDeviceSize_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("rotation");
    QTest::addColumn<QMargins>("borders");

    const double scales[] = {0.1, 0.37, 0.5123, 1.0, 1.77, 3.3};
    for (int page = 1; page <= 2; ++page) {
        for (double scale : scales) {
            for (int rotation : {0, 90}) {
                QTest::addRow("p%d s%g r%d", page, scale, rotation) << page << scale << rotation << QMargins();
                QTest::addRow("p%d s%g r%d borders", page, scale, rotation)
                    << page << scale << rotation << QMargins(4, 4, 4, 8);
            }
        }
    }
}

void TestZedodiGeometry::fitRoundTripsDeviceSize()
{
    QFETCH(int, page);
    QFETCH(double, scale);
    QFETCH(int, rotation);
    QFETCH(QMargins, borders);
    QCOMPARE(vgSetScale(m_inst, kWindow, scale, scale), 0);
    QCOMPARE(vgFlipPage(m_inst, kWindow, rotation), 0);
    QCOMPARE(vgSetBorder(m_inst, kWindow, borders.left(), borders.top(), borders.right(), borders.bottom()), 0);
    const DeviceRect before = MediaSize(m_inst, page);
    QCOMPARE(vgScalePageToWindowSize(m_inst, kWindow, before.w, before.h, page), 0);
    const DeviceRect after = MediaSize(m_inst, page);
    QCOMPARE(QSize(after.w, after.h), QSize(before.w, before.h));
    double sx = 0, sy = 0;
    QCOMPARE(vgGetScale(m_inst, kWindow, &sx, &sy), 0);
    QVERIFY(qAbs(sx - scale) / scale < 0.01);
    QVERIFY(qAbs(sy - scale) / scale < 0.01);
}

void TestZedodiGeometry::fitModesUseWindowSize()
{
    QCOMPARE(vgSetBorder(m_inst, kWindow, 4, 4, 4, 8), 0);
    QCOMPARE(vgSetViewport(m_inst, kWindow, 1, 0, 0, 499, 399, 0), 0);
    const DeviceRect width = MediaSize(m_inst, 1, VAD_SCALE_WIDTH);
    QCOMPARE(width.w, 500);
    QVERIFY(width.h > 400);
    const DeviceRect whole = MediaSize(m_inst, 1, VAD_SCALE_WINDOW);
    QCOMPARE(whole.h, 400);
    QVERIFY(whole.w < 500);
    // The A3 landscape page fills the width instead.
    const DeviceRect wide = MediaSize(m_inst, 2, VAD_SCALE_WINDOW);
    QCOMPARE(wide.w, 500);
    QVERIFY(wide.h < 400);
    // Asking does not change the scale; fitting does.
    double sx = 0, sy = 0;
    QCOMPARE(vgGetScale(m_inst, kWindow, &sx, &sy), 0);
    QCOMPARE(sx, 1.0);
    QCOMPARE(vgScalePageToWindowSize(m_inst, kWindow, 500, 400, 0), 0);
    const DeviceRect now = MediaSize(m_inst, 1);
    QCOMPARE(QSize(now.w, now.h), QSize(whole.w, whole.h));
    QCOMPARE(vgScalePageToWindowSize(m_inst, kWindow, 6, 6, 0), -1);
}

void TestZedodiGeometry::pagesStackFromAnchorPage()
{
    QCOMPARE(vgSetScale(m_inst, kWindow, 0.5, 0.5), 0);
    QCOMPARE(vgSetBorder(m_inst, kWindow, 2, 2, 2, 6), 0);
    const DeviceRect first = MediaSize(m_inst, 1);
    const DeviceRect second = MediaSize(m_inst, 2);
    QCOMPARE(first.t, 0);
    QCOMPARE(second.t, first.h);
    QCOMPARE(second.l, 0);

    QCOMPARE(vgProcessPage(m_inst, 2, 1), 0);
    QTRY_COMPARE(m_recorder.pageDone.load(), 1);
    const DeviceRect firstNow = MediaSize(m_inst, 1);
    const DeviceRect secondNow = MediaSize(m_inst, 2);
    QCOMPARE(secondNow.t, 0);
    QCOMPARE(firstNow.t, -first.h);
    QCOMPARE(firstNow.b, -1);

    // A point below page 1 lies above page 2: page 1 gives a negative y, page 2 a y inside.
    double px = 0, py = 0;
    QCOMPARE(vgDeviceToPageCoords(m_inst, kWindow, 1, 50, 20, &px, &py), 0);
    QVERIFY(py < 0);
    QCOMPARE(vgDeviceToPageCoords(m_inst, kWindow, 2, 50, 20, &px, &py), 0);
    QVERIFY(py > 0 && py < 297.0);
}

void TestZedodiGeometry::conversionsRoundTrip_data()
{
    QTest::addColumn<int>("rotation");
    QTest::addColumn<QMargins>("borders");
    QTest::addColumn<bool>("topLeftGoesRight");
    QTest::addColumn<bool>("topLeftGoesDown");

    for (const QMargins &borders : {QMargins(), QMargins(4, 4, 4, 8)}) {
        const char *b = borders.isNull() ? "" : " borders";
        QTest::addRow("0%s", b) << 0 << borders << false << false;
        QTest::addRow("90%s", b) << 90 << borders << true << false;
        QTest::addRow("180%s", b) << 180 << borders << true << true;
        QTest::addRow("270%s", b) << 270 << borders << false << true;
    }
}

void TestZedodiGeometry::conversionsRoundTrip()
{
    QFETCH(int, rotation);
    QFETCH(QMargins, borders);
    QFETCH(bool, topLeftGoesRight);
    QFETCH(bool, topLeftGoesDown);
    const double scale = 0.6;
    QCOMPARE(vgSetScale(m_inst, kWindow, scale, scale), 0);
    QCOMPARE(vgFlipPage(m_inst, kWindow, rotation), 0);
    QCOMPARE(vgSetBorder(m_inst, kWindow, borders.left(), borders.top(), borders.right(), borders.bottom()), 0);
    const DeviceRect page = MediaSize(m_inst, 1);
    const QRect content(QPoint(borders.left(), borders.top()),
                        QSize(page.w - borders.left() - borders.right(), page.h - borders.top() - borders.bottom()));

    VAD_MEDIA media{};
    QCOMPARE(vgGetMedia(m_inst, kWindow, 1, &media, 0, 0), 0);
    // The page's top-left corner (x 0, y = page height, y up) lands on the corner the rotation names.
    int dx = 0, dy = 0;
    QCOMPARE(vgPageToDeviceCoords(m_inst, kWindow, 1, 0.0, media.height, &dx, &dy), 0);
    const QPoint corner(topLeftGoesRight ? content.right() + 1 : content.left(),
                        topLeftGoesDown ? content.bottom() + 1 : content.top());
    QVERIFY2((QPoint(dx, dy) - corner).manhattanLength() <= 1,
             qPrintable(QStringLiteral("(%1, %2) instead of (%3, %4)").arg(dx).arg(dy).arg(corner.x()).arg(corner.y())));
    // And the bottom-right corner on the diagonally opposite one.
    QCOMPARE(vgPageToDeviceCoords(m_inst, kWindow, 1, media.width, 0.0, &dx, &dy), 0);
    const QPoint opposite(topLeftGoesRight ? content.left() : content.right() + 1,
                          topLeftGoesDown ? content.top() : content.bottom() + 1);
    QVERIFY((QPoint(dx, dy) - opposite).manhattanLength() <= 1);

    // Device -> page -> device returns the same pixel; page -> device -> page stays within a pixel.
    const double mmPerPixel = 25.4 / (96.0 * scale);
    for (const QPoint &device : {QPoint(content.left(), content.top()), QPoint(17, 301), QPoint(content.right(), 5),
                                 QPoint(-20, -30), QPoint(content.right() + 40, content.bottom() + 40)}) {
        double px = 0, py = 0;
        QCOMPARE(vgDeviceToPageCoords(m_inst, kWindow, 1, device.x(), device.y(), &px, &py), 0);
        QCOMPARE(vgPageToDeviceCoords(m_inst, kWindow, 1, px, py, &dx, &dy), 0);
        QCOMPARE(QPoint(dx, dy), device);
    }
    for (const QPointF &mm : {QPointF(0.0, 0.0), QPointF(33.3, 250.1), QPointF(209.9, 296.9), QPointF(105.0, 148.5)}) {
        QCOMPARE(vgPageToDeviceCoords(m_inst, kWindow, 1, mm.x(), mm.y(), &dx, &dy), 0);
        double px = 0, py = 0;
        QCOMPARE(vgDeviceToPageCoords(m_inst, kWindow, 1, dx, dy, &px, &py), 0);
        QVERIFY2(qAbs(px - mm.x()) <= mmPerPixel + 1e-9 && qAbs(py - mm.y()) <= mmPerPixel + 1e-9,
                 qPrintable(QStringLiteral("%1, %2 came back as %3, %4").arg(mm.x()).arg(mm.y()).arg(px).arg(py)));
    }
}

void TestZedodiGeometry::conversionsAreRelativeToViewport()
{
    int x0 = 0, y0 = 0;
    QCOMPARE(vgPageToDeviceCoords(m_inst, kWindow, 1, 50.0, 100.0, &x0, &y0), 0);
    QCOMPARE(vgSetViewport(m_inst, kWindow, 1, 30, 200, 429, 799, 0), 0);
    int x1 = 0, y1 = 0;
    QCOMPARE(vgPageToDeviceCoords(m_inst, kWindow, 1, 50.0, 100.0, &x1, &y1), 0);
    QCOMPARE(QPoint(x1, y1), QPoint(x0 - 30, y0 - 200));
    double px = 0, py = 0;
    QCOMPARE(vgDeviceToPageCoords(m_inst, kWindow, 1, x1, y1, &px, &py), 0);
    QVERIFY(qAbs(px - 50.0) < 0.3 && qAbs(py - 100.0) < 0.3);
    const DeviceRect page = MediaSize(m_inst, 1);
    QCOMPARE(QPoint(page.l, page.t), QPoint(-30, -200));
}

void TestZedodiGeometry::mediaOverrideAndContentOffset()
{
    VAD_MEDIA media{};
    media.width = 100.0;
    media.height = 50.0;
    QCOMPARE(vgSetMedia(m_inst, kWindow, 1, &media, 0, 0), 0);
    VAD_MEDIA read{};
    QCOMPARE(vgGetMedia(m_inst, kWindow, 1, &read, 0, 0), 0);
    QCOMPARE(read.width, 100.0);
    QCOMPARE(read.height, 50.0);
    // Other windows and the page's own media are untouched.
    QCOMPARE(vgGetMedia(m_inst, 0, 1, &read, 0, 0), 0);
    QVERIFY(qAbs(read.width - 210.0) < 0.2);
    const DeviceRect cropped = MediaSize(m_inst, 1);
    QCOMPARE(QSize(cropped.w, cropped.h), QSize(377, 188));

    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    QCOMPARE(vgPageToDeviceCoords(m_inst, kWindow, 1, 20.0, 10.0, &x0, &y0), 0);
    QCOMPARE(vgSetContentOffset(m_inst, kWindow, 1, -10.0, 5.0), 0);
    QCOMPARE(vgPageToDeviceCoords(m_inst, kWindow, 1, 20.0, 10.0, &x1, &y1), 0);
    // 10 mm left and 5 mm up at 96 dpi.
    QVERIFY(qAbs((x0 - x1) - 37.8) <= 1.0);
    QVERIFY(qAbs((y0 - y1) - 18.9) <= 1.0);
    QCOMPARE(vgSetMedia(m_inst, kWindow, 9, &media, 0, 0), -1);
    QCOMPARE(vgSetContentOffset(m_inst, 555, 1, 0, 0), -1);
}

void TestZedodiGeometry::contentBoxBoundsTheDrawing()
{
    const QString path = WritePdf(m_folder.filePath("box.pdf"), false, false);
    VAD_HANDLE inst = 0;
    QCOMPARE(vgInit(&inst, VAD_DOC_PDF), 0);
    QCOMPARE(vgSetDocumentW(inst, Wide(path).c_str()), 0);
    VAD_MEDIA media{};
    QCOMPARE(vgGetMedia(inst, 0, 1, &media, 0, 0), 0);
    double left = 0, bottom = 0, right = 0, top = 0;
    QCOMPARE(vgGetContentBox(inst, 1, &left, &bottom, &right, &top), 0);
    // Left, bottom, right, top with y up, within the coarse render's pixel of about 0.7 mm.
    const QRectF box = kRedBoxMm;
    const double slack = 1.0;
    QVERIFY2(qAbs(left - box.left()) < slack && qAbs(right - box.right()) < slack,
             qPrintable(QStringLiteral("%1 .. %2").arg(left).arg(right)));
    QVERIFY2(qAbs(top - (media.height - box.top())) < slack && qAbs(bottom - (media.height - box.bottom())) < slack,
             qPrintable(QStringLiteral("%1 .. %2").arg(bottom).arg(top)));
    int images = -1;
    QCOMPARE(vgGetPageImageCount(inst, 1, &images), 0);
    QCOMPARE(images, 0);
    QCOMPARE(vgGetContentBox(inst, 2, &left, &bottom, &right, &top), -1);
    QCOMPARE(vgCleanup(inst), 0);
}

NOLU_TEST_MAIN(TestZedodiGeometry)
#include "tst_zedodigeometry.moc"
