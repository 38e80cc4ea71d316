#include "zedodifixtures.h"

#include "dozmessagelogger.h"
#include "nolutestsupport.h"

#include <QImage>

using namespace ZedodiTest;

namespace {

const int kWriter = 7;

// Encodes one number of an encoded polyline: the sign in the lowest bit, then base 64 (or base 32),
// least significant digit first, the last digit marked.
QByteArray EncodeNumber(int value, bool sevenBit)
{
    quint32 v = value < 0 ? quint32(-value) * 2 + 1 : quint32(value) * 2;
    const quint32 base = sevenBit ? 32 : 64;
    QByteArray out;
    while (v >= base) {
        out.append(char(63 + v % base));
        v /= base;
    }
    out.append(char((sevenBit ? 95 : 191) + v));
    return out;
}

// Dark pixels of one row or column of the image.
QVector<int> DarkRun(const QImage &image, int fixed, bool row)
{
    QVector<int> dark;
    const int n = row ? image.width() : image.height();
    for (int i = 0; i < n; ++i) {
        const QRgb p = row ? image.pixel(i, fixed) : image.pixel(fixed, i);
        if (qGray(p) < 128)
            dark << i;
    }
    return dark;
}

} // namespace

// Plot files: geometry, pens, labels, pages and rotation as drawn through the kit.
class TestZedodiPlot : public QObject
{
    Q_OBJECT

private slots:
    void lineHasItsLength();
    void encodedPolylineDrawsLikeCoordinates_data();
    void encodedPolylineDrawsLikeCoordinates();
    void penWidthsScaleWithZoom();
    void rotationTurnsTheMedia_data();
    void rotationTurnsTheMedia();
    void shapesDrawWhereTheySay_data();
    void shapesDrawWhereTheySay();
    void labelGivesCharacterBoxes();
    void labelOriginAndDirection_data();
    void labelOriginAndDirection();
    void snapPointIsNearestVertex();
    void plotSizeSetsMediaAndPagesSplit();
    void truncatedAndHostilePlotsEndCleanly_data();
    void truncatedAndHostilePlotsEndCleanly();
    void plotInsidePclIsRead();
    void leftOutPartsAreLogged();

private:
    VAD_HANDLE Open(const QByteArray &plot, const QString &name = QStringLiteral("plan.plt"));
    QImage Render(VAD_HANDLE inst, int page, double dpi);
    QSizeF Media(VAD_HANDLE inst, int page);

    NoluTest::TestFolder m_folder;
    int m_serial = 0;
};

VAD_HANDLE TestZedodiPlot::Open(const QByteArray &plot, const QString &name)
{
    const QString path = m_folder.write(QStringLiteral("%1-%2").arg(++m_serial).arg(name), plot);
    VAD_HANDLE inst = 0;
    if (vgInit(&inst, VAD_DOC_PLOTTER) != 0)
        return 0;
    if (vgSetDocumentW(inst, Wide(path).c_str()) != 0) {
        vgCleanup(inst);
        return 0;
    }
    return inst;
}

QImage TestZedodiPlot::Render(VAD_HANDLE inst, int page, double dpi)
{
    return RenderPage(inst, page, dpi, m_folder.filePath(QStringLiteral("render-%1.png").arg(++m_serial)));
}

QSizeF TestZedodiPlot::Media(VAD_HANDLE inst, int page)
{
    VAD_MEDIA media{};
    if (vgGetMedia(inst, 0, page, &media, 0, 0) != 0)
        return QSizeF();
    return QSizeF(media.width, media.height);
}

void TestZedodiPlot::lineHasItsLength()
{
    // 4000 plotter units are 100 mm; at 254 dpi a millimetre is 10 pixels.
    const VAD_HANDLE inst = Open("IN;SP1;PW0.1;PU0,0;PD4000,0;");
    QVERIFY(inst);
    const QImage image = Render(inst, 1, 254);
    QVERIFY(!image.isNull());
    const QVector<int> dark = DarkRun(image, image.height() / 2, true);
    QVERIFY(!dark.isEmpty());
    const double lengthMm = (dark.last() - dark.first() + 1) / 10.0 - 0.1;
    QVERIFY2(qAbs(lengthMm - 100.0) <= 0.3, qPrintable(QString::number(lengthMm)));
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    QCOMPARE(vgGetContentBox(inst, 1, &x1, &y1, &x2, &y2), 0);
    QVERIFY2(qAbs((x2 - x1) - 100.0) < 0.01, qPrintable(QString::number(x2 - x1)));
    QCOMPARE(vgCleanup(inst), 0);
}

void TestZedodiPlot::encodedPolylineDrawsLikeCoordinates_data()
{
    QTest::addColumn<QByteArray>("encoded");
    const QVector<QPoint> deltas = {{1000, 0}, {0, 800}, {-800, -400}};
    for (const bool seven : {false, true}) {
        QByteArray pe = "IN;SP1;PW0.3;PE";
        if (seven)
            pe += "7";
        pe += "<=" + EncodeNumber(100, seven) + EncodeNumber(100, seven);
        for (const QPoint &d : deltas)
            pe += EncodeNumber(d.x(), seven) + EncodeNumber(d.y(), seven);
        pe += ";";
        QTest::newRow(seven ? "base 32" : "base 64") << pe;
    }
    // Two fraction bits: every number is four times as large.
    QByteArray fraction = "IN;SP1;PW0.3;PE>" + EncodeNumber(2, false) + "<=" + EncodeNumber(400, false) +
                          EncodeNumber(400, false);
    for (const QPoint &d : deltas)
        fraction += EncodeNumber(d.x() * 4, false) + EncodeNumber(d.y() * 4, false);
    QTest::newRow("fraction bits") << fraction + ";";
    // The last point given absolute.
    QByteArray absolute = "IN;SP1;PW0.3;PE<=" + EncodeNumber(100, false) + EncodeNumber(100, false) +
                          EncodeNumber(1000, false) + EncodeNumber(0, false) + EncodeNumber(0, false) +
                          EncodeNumber(800, false) + "=" + EncodeNumber(300, false) + EncodeNumber(500, false) + ";";
    QTest::newRow("absolute point") << absolute;
}

void TestZedodiPlot::encodedPolylineDrawsLikeCoordinates()
{
    QFETCH(QByteArray, encoded);
    const VAD_HANDLE plain = Open("IN;SP1;PW0.3;PA;PU100,100;PD1100,100,1100,900,300,500;PU;");
    const VAD_HANDLE packed = Open(encoded);
    QVERIFY(plain && packed);
    QCOMPARE(Media(packed, 1), Media(plain, 1));
    const QImage a = Render(plain, 1, 200);
    const QImage b = Render(packed, 1, 200);
    QVERIFY(!a.isNull());
    QVERIFY(!DarkRun(a, a.height() - 1 - int(200 / 25.4 * 0.15), true).isEmpty() ||
            !DarkRun(a, a.width() / 2, false).isEmpty());
    QVERIFY(a == b);
    vgCleanup(plain);
    vgCleanup(packed);
}

void TestZedodiPlot::penWidthsScaleWithZoom()
{
    // A vertical line 1 mm wide: its pixel width follows the resolution.
    const VAD_HANDLE inst = Open("IN;SP1;PW1;PU0,0;PD0,2000;");
    QVERIFY(inst);
    for (const double dpi : {100.0, 400.0}) {
        const QImage image = Render(inst, 1, dpi);
        const QVector<int> dark = DarkRun(image, image.height() / 2, true);
        const double expected = dpi / 25.4;
        QVERIFY2(qAbs(dark.size() - expected) <= 1.5,
                 qPrintable(QStringLiteral("%1 dpi: %2 pixels").arg(dpi).arg(dark.size())));
    }
    vgCleanup(inst);
}

void TestZedodiPlot::rotationTurnsTheMedia_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<QSizeF>("media");
    QTest::newRow("0") << 0 << QSizeF(420, 297);
    QTest::newRow("90") << 90 << QSizeF(297, 420);
    QTest::newRow("180") << 180 << QSizeF(420, 297);
    QTest::newRow("270") << 270 << QSizeF(297, 420);
}

void TestZedodiPlot::rotationTurnsTheMedia()
{
    QFETCH(int, angle);
    QFETCH(QSizeF, media);
    const QByteArray plot = "IN;PS16800,11880;RO" + QByteArray::number(angle) + ";SP1;PU400,400;PD4000,400;";
    const QString path = m_folder.write(QStringLiteral("rotated.hpg"), plot);
    const VAD_HANDLE inst = Open(plot, QStringLiteral("rotated.hpg"));
    QVERIFY(inst);
    const QSizeF got = Media(inst, 1);
    QVERIFY2(qAbs(got.width() - media.width()) < 0.01 && qAbs(got.height() - media.height()) < 0.01,
             qPrintable(QStringLiteral("%1 x %2").arg(got.width()).arg(got.height())));
    // The content lies inside the turned media.
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    QCOMPARE(vgGetContentBox(inst, 1, &x1, &y1, &x2, &y2), 0);
    QVERIFY(x1 >= 0 && y1 >= 0 && x2 <= got.width() + 1e-6 && y2 <= got.height() + 1e-6);
    int rotated = 7, turned = 7;
    QCOMPARE(vgPclMediaRotation(inst, &rotated, &turned), 0);
    QCOMPARE(rotated, 0);
    QCOMPARE(turned, 0);
    rotated = turned = 7;
    QCOMPARE(vgPclMediaW(Wide(path).c_str(), &rotated, &turned), 0);
    QCOMPARE(rotated, 0);
    QCOMPARE(turned, 0);
    vgCleanup(inst);
}

void TestZedodiPlot::shapesDrawWhereTheySay_data()
{
    // On a 100 x 100 mm sheet (4000 units); probes in page millimetres, y up.
    QTest::addColumn<QByteArray>("plot");
    QTest::addColumn<QVector<QPointF>>("ink");
    QTest::addColumn<QVector<QPointF>>("paper");
    const QByteArray sheet = "IN;PS4000,4000;SP1;PW0.5;";
    QTest::newRow("circle") << sheet + "PU2000,2000;CI1000;" << QVector<QPointF>{{75, 50}, {50, 25}, {25, 50}}
                            << QVector<QPointF>{{50, 50}, {65, 65}};
    QTest::newRow("arc of a quarter") << sheet + "PU3000,2000;PD;AA2000,2000,90;"
                                      << QVector<QPointF>{{75, 50}, {50, 75}, {50 + 17.68, 50 + 17.68}}
                                      << QVector<QPointF>{{25, 50}, {50, 25}};
    QTest::newRow("arc through three points") << sheet + "PU1000,2000;PD;AT2000,3000,3000,2000;"
                                              << QVector<QPointF>{{50, 75}, {25, 50}, {75, 50}}
                                              << QVector<QPointF>{{50, 25}, {50, 50}};
    QTest::newRow("rectangle edge") << sheet + "PU1000,1000;ER2000,2000;" << QVector<QPointF>{{25, 50}, {75, 50}, {50, 25}}
                                    << QVector<QPointF>{{50, 50}};
    QTest::newRow("rectangle fill") << sheet + "PU1000,1000;RA3000,3000;" << QVector<QPointF>{{50, 50}, {30, 70}}
                                    << QVector<QPointF>{{20, 50}, {80, 80}};
    // Lines 10 mm apart, through the middle of the filled area.
    QTest::newRow("hatched fill") << sheet + "FT3,400,0;PU1000,1000;RA3000,3000;"
                                  << QVector<QPointF>{{50, 50}, {40, 60}, {60, 40}}
                                  << QVector<QPointF>{{50, 45}, {50, 55}, {20, 50}};
    QTest::newRow("polygon fill") << sheet + "PU1000,1000;PM0;PD3000,1000,2000,3000,1000,1000;PM2;FP;"
                                  << QVector<QPointF>{{50, 40}} << QVector<QPointF>{{30, 70}, {70, 70}};
    QTest::newRow("polygon edges") << sheet + "PU1000,1000;PM0;PD3000,1000,3000,3000,1000,3000,1000,1000;PM2;EP;"
                                   << QVector<QPointF>{{25, 50}, {75, 50}} << QVector<QPointF>{{50, 50}};
    QTest::newRow("wedge fill") << sheet + "PU2000,2000;WG1000,0,90;" << QVector<QPointF>{{60, 60}}
                                << QVector<QPointF>{{40, 40}, {60, 40}, {40, 60}};
    QTest::newRow("relative moves") << sheet + "PU1000,1000;PR;PD2000,0,0,2000;" << QVector<QPointF>{{50, 25}, {75, 50}}
                                    << QVector<QPointF>{{50, 50}, {25, 75}};
    // User units 0..10 over the sheet: (5, 5) is the middle.
    QTest::newRow("scaled") << sheet + "SC0,10,0,10;PU5,5;CI2;" << QVector<QPointF>{{70, 50}}
                            << QVector<QPointF>{{50, 50}, {90, 50}};
    QTest::newRow("pen up draws nothing") << sheet + "PU1000,1000,3000,3000;PD;PU;CI0;"
                                          << QVector<QPointF>{} << QVector<QPointF>{{50, 50}, {25, 25}};
}

void TestZedodiPlot::shapesDrawWhereTheySay()
{
    QFETCH(QByteArray, plot);
    QFETCH(QVector<QPointF>, ink);
    QFETCH(QVector<QPointF>, paper);
    const VAD_HANDLE inst = Open(plot);
    QVERIFY(inst);
    QCOMPARE(Media(inst, 1), QSizeF(100, 100));
    // A millimetre is ten pixels; a probe looks at the pixels within half a millimetre.
    const QImage image = Render(inst, 1, 254);
    QVERIFY(!image.isNull());
    const auto darkNear = [&image](const QPointF &mm) {
        const int cx = qRound(mm.x() * 10), cy = qRound((100 - mm.y()) * 10);
        for (int y = cy - 5; y <= cy + 5; ++y)
            for (int x = cx - 5; x <= cx + 5; ++x)
                if (image.rect().contains(x, y) && qGray(image.pixel(x, y)) < 128)
                    return true;
        return false;
    };
    for (const QPointF &p : ink)
        QVERIFY2(darkNear(p), qPrintable(QStringLiteral("no ink at %1, %2").arg(p.x()).arg(p.y())));
    for (const QPointF &p : paper)
        QVERIFY2(!darkNear(p), qPrintable(QStringLiteral("ink at %1, %2").arg(p.x()).arg(p.y())));
    vgCleanup(inst);
}

void TestZedodiPlot::labelGivesCharacterBoxes()
{
    // Characters 3 mm wide and 4 mm high, one and a half widths apart, from (25 mm, 25 mm).
    const VAD_HANDLE inst = Open("IN;PS8000,8000;SP1;SI0.3,0.4;PU1000,1000;LBAB C\x03PU;");
    QVERIFY(inst);
    const QVector<TextLine> lines = NarrowText(inst, 1);
    QCOMPARE(lines.size(), 3);
    const QString expected = QStringLiteral("ABC");
    const double lefts[] = {25.0, 29.5, 38.5};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(lines.at(i).ch, expected.at(i));
        const QRectF b = lines.at(i).box;
        QVERIFY2(qAbs(b.left() - lefts[i]) < 0.01 && qAbs(b.top() - 25.0) < 0.01 && qAbs(b.width() - 3.0) < 0.01 &&
                     qAbs(b.height() - 4.0) < 0.01,
                 qPrintable(QStringLiteral("%1: %2 %3 %4 %5").arg(i).arg(b.left()).arg(b.top()).arg(b.right()).arg(b.bottom())));
    }
    int len = 0;
    QCOMPARE(vgGetTextUnicode(inst, 1, &len, nullptr, 0, 0.5, 0, 0, 1000, 1000, 0), 0);
    std::vector<VAD_WCHAR> wide(size_t(len) + 1);
    QCOMPARE(vgGetTextUnicode(inst, 1, &len, wide.data(), 0, 0.5, 0, 0, 1000, 1000, 0), 0);
    QCOMPARE(QString::fromUtf16(reinterpret_cast<const char16_t *>(wide.data()), len).trimmed(), QStringLiteral("AB C"));

    // The glyphs are drawn inside their boxes: ink in the box of "A", none between "B" and "C".
    const QImage image = Render(inst, 1, 254);
    const auto inkIn = [&image](double left, double bottom, double right, double top) {
        int ink = 0;
        for (int y = int((200 - top) * 10); y < int((200 - bottom) * 10); ++y)
            for (int x = int(left * 10); x < int(right * 10); ++x)
                ink += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
        return ink;
    };
    QVERIFY(inkIn(25, 25, 28, 29) > 50);
    QCOMPARE(inkIn(32.6, 25, 38.4, 29), 0);
    vgCleanup(inst);
}

void TestZedodiPlot::labelOriginAndDirection_data()
{
    // Characters 3 mm wide and 4 mm high from the pen at (50 mm, 50 mm): the boxes of "A" and "B".
    QTest::addColumn<QByteArray>("commands");
    QTest::addColumn<QRectF>("first");
    QTest::addColumn<QRectF>("second");
    QTest::newRow("from the lower left") << QByteArray("") << QRectF(50, 50, 3, 4) << QRectF(54.5, 50, 3, 4);
    // The line of 7.5 mm centred on the pen, both ways.
    QTest::newRow("centred") << QByteArray("LO5;") << QRectF(46.25, 48, 3, 4) << QRectF(50.75, 48, 3, 4);
    QTest::newRow("ending at the pen") << QByteArray("LO9;") << QRectF(42.5, 46, 3, 4) << QRectF(47, 46, 3, 4);
    // Written upwards: each cell turned a quarter, the next one above.
    QTest::newRow("upwards") << QByteArray("DI0,1;") << QRectF(46, 50, 4, 3) << QRectF(46, 54.5, 4, 3);
    QTest::newRow("line break") << QByteArray("LBA\r\nB\x03PU2000,2000;") << QRectF(50, 50, 3, 4)
                                << QRectF(50, 42, 3, 4);
}

void TestZedodiPlot::labelOriginAndDirection()
{
    QFETCH(QByteArray, commands);
    QFETCH(QRectF, first);
    QFETCH(QRectF, second);
    const QByteArray label = commands.startsWith("LB") ? QByteArray() : QByteArray("LBAB\x03");
    const VAD_HANDLE inst = Open("IN;PS4000,4000;SP1;SI0.3,0.4;PU2000,2000;" + commands + label);
    QVERIFY(inst);
    const QVector<TextLine> lines = NarrowText(inst, 1);
    QCOMPARE(lines.size(), 2);
    const QRectF expected[] = {first, second};
    for (int i = 0; i < 2; ++i) {
        const QRectF b = lines.at(i).box;
        const QRectF got(b.left(), b.top(), b.width(), b.height());
        QVERIFY2(qAbs(got.x() - expected[i].x()) < 0.01 && qAbs(got.y() - expected[i].y()) < 0.01 &&
                     qAbs(got.width() - expected[i].width()) < 0.01 && qAbs(got.height() - expected[i].height()) < 0.01,
                 qPrintable(QStringLiteral("%1: %2 %3 %4 %5").arg(i).arg(got.x()).arg(got.y()).arg(got.width()).arg(got.height())));
    }
    vgCleanup(inst);
}

void TestZedodiPlot::snapPointIsNearestVertex()
{
    const VAD_HANDLE inst = Open("IN;PS8000,8000;SP1;PU1000,1000;PD2000,1000,2000,2000;");
    QVERIFY(inst);
    QCOMPARE(vgAddWindow(inst, 1, 400, 400, 0), 0);
    double x = 0, y = 0;
    // Nearer to the corner (50, 25) than to the start (25, 25), though on the line between them.
    QCOMPARE(vgGetSnapPoint(inst, 1, 0, &x, &y, 48.5, 26.0), 0);
    QCOMPARE(QPointF(x, y), QPointF(50.0, 25.0));
    QCOMPARE(vgGetSnapPoint(inst, 1, 0, &x, &y, 26.0, 24.0), 0);
    QCOMPARE(QPointF(x, y), QPointF(25.0, 25.0));
    // Beyond the snap radius the point stays.
    QCOMPARE(vgGetSnapPoint(inst, 1, 0, &x, &y, 37.5, 40.0), 0);
    QCOMPARE(QPointF(x, y), QPointF(37.5, 40.0));
    vgCleanup(inst);
}

void TestZedodiPlot::plotSizeSetsMediaAndPagesSplit()
{
    const VAD_HANDLE inst = Open("IN;PS4000,2000;SP1;PU100,100;PD200,200;PG;PS8000,4000;PU0,0;PD500,500;PG;IN;PG;");
    QVERIFY(inst);
    int count = 0;
    QCOMPARE(vgGetPageCount(inst, &count), 0);
    QCOMPARE(count, 2);
    QCOMPARE(Media(inst, 1), QSizeF(100, 50));
    QCOMPARE(Media(inst, 2), QSizeF(200, 100));
    vgCleanup(inst);
}

void TestZedodiPlot::truncatedAndHostilePlotsEndCleanly_data()
{
    QTest::addColumn<QByteArray>("plot");
    QTest::addColumn<int>("pages");
    QTest::newRow("cut in a number") << QByteArray("IN;SP1;PD100,100,20") << 1;
    QTest::newRow("cut in a label") << QByteArray("IN;SP1;PD10,10;LBno end") << 1;
    QTest::newRow("huge numbers") << QByteArray("IN;SP1;PD99999999999999999999999999999,-1e99999;PD1,1;") << 1;
    QTest::newRow("endless encoded data") << QByteArray("IN;SP1;PE") + QByteArray(1 << 20, '?') << 0;
    QTest::newRow("tiny chord") << QByteArray("IN;SP1;PU500,500;CI400,0.0000001;") << 1;
    QTest::newRow("empty scaling") << QByteArray("IN;SC0,0,0,0;SP1;PD10,10;") << 1;
    QTest::newRow("pen far beyond") << QByteArray("IN;NP99999;SP99999;PW99999,99999;PD10,10;") << 1;
    QTest::newRow("hatch without spacing") << QByteArray("IN;SP1;FT3,0,45;RA1000000,1000000;") << 1;
    QTest::newRow("raster beyond the end") << QByteArray("\x1b" "E\x1b%1BIN;SP1;PD10,10;\x1b%0A\x1b*b99999999W") << 1;
    QTest::newRow("zero direction and size") << QByteArray("IN;DI0,0;SI0,0;LBx\x03") << 1;
    QTest::newRow("nothing drawn") << QByteArray("IN;SP1;PU100,100;") << 0;
}

void TestZedodiPlot::truncatedAndHostilePlotsEndCleanly()
{
    QFETCH(QByteArray, plot);
    QFETCH(int, pages);
    const VAD_HANDLE inst = Open(plot);
    if (pages == 0) {
        QVERIFY(!inst);
        return;
    }
    QVERIFY(inst);
    int count = 0;
    QCOMPARE(vgGetPageCount(inst, &count), 0);
    QCOMPARE(count, pages);
    VAD_MEDIA media{};
    QCOMPARE(vgGetMedia(inst, 0, 1, &media, 0, 0), 0);
    QVERIFY(media.width > 0 && media.height > 0);
    // A small area of the page renders whatever the plot asked for.
    const QString path = m_folder.filePath(QStringLiteral("hostile-%1.png").arg(++m_serial));
    QCOMPARE(vgCreateWriterW(inst, kWriter, Wide(path).c_str(), VAD_DOC_PNG), 0);
    QCOMPARE(vgWritePageRaster(inst, kWriter, 1, 0, 0, 0, 0, 0, 50, 0, 0, qMin(media.width, 100.0),
                               qMin(media.height, 100.0), 0, 1, 0),
             0);
    vgCleanup(inst);
}

void TestZedodiPlot::plotInsidePclIsRead()
{
    // A plotter driver's stream: PJL, a PCL reset, raster rows that are skipped, then HP-GL/2.
    QByteArray stream = "\x1b%-12345X@PJL JOB\r\n@PJL ENTER LANGUAGE=PCL\r\n\x1b" "E\x1b*b4W";
    stream += QByteArray("IN;P", 4);   // raster bytes that look like commands
    stream += "\x1b%1BIN;PS4000,2000;SP1;PU0,1000;PD4000,1000;\x1b%0A\x1b" "E\x1b%-12345X";
    const VAD_HANDLE inst = Open(stream, QStringLiteral("driver.prn"));
    QVERIFY(inst);
    QCOMPARE(Media(inst, 1), QSizeF(100, 50));
    const QImage image = Render(inst, 1, 100);
    QVERIFY(DarkRun(image, image.height() / 2, true).size() > 350);
    vgCleanup(inst);
}

void TestZedodiPlot::leftOutPartsAreLogged()
{
    DozMessageLoggerI::Instance().Clear(TraceOutput);
    const VAD_HANDLE inst = Open("IN;XX;SP1;YY1,2;PD100,100;\x1b*b2Wab\x1b*b1Wc;PD2", QStringLiteral("partial.plt"));
    QVERIFY(inst);
    vgCleanup(inst);
    QStringList messages;
    DozMessageLoggerI::Instance().GetMessages(TraceOutput, messages);
    QVERIFY2(messages.join(QLatin1Char('\n')).contains(QStringLiteral(
                 "partial.plt: 2 commands skipped, 2 PCL raster blocks not drawn, the data ends inside a command")),
             qPrintable(messages.join(QLatin1Char('\n'))));
}

NOLU_TEST_MAIN(TestZedodiPlot)
#include "tst_zedodiplot.moc"
