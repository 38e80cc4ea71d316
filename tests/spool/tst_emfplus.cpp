// Extended records inside comments: each drawing is compared with the same drawing made directly
// on a painter (antialiased on both sides; a pixel differs when a channel is off by more than 48,
// at most 0.1% of the page may differ).
#include "emfpagecomparison.h"
#include "emfplayer.h"
#include "emfwriter.h"
#include "gdiemf.h"
#include "imagecomparison.h"
#include "nolutestsupport.h"
#include "spldoc.h"

#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <functional>

using Draw = std::function<void(QPainter &)>;
Q_DECLARE_METATYPE(Draw)

class TestEmfPlus : public QObject
{
    Q_OBJECT
private slots:
    void recordsDrawAsThePainterDoes_data();
    void recordsDrawAsThePainterDoes();
    void dualFileDrawsOnce();
    void ordinaryRecordsDrawOnlyWhereAsked();
    void officePageWithGradientTransparencyAndText();
    void damagedRecordsAreSkipped_data();
    void damagedRecordsAreSkipped();
};

namespace {
using W = EmfWriter;
using namespace EmfPageComparison;
const qint32 kVersion = qint32(0xDBC01002);

QByteArray floats(std::initializer_list<float> values)
{
    QByteArray b;
    for (float v : values)
        b += W::f32(v);
    return b;
}

QByteArray plus(quint16 type, quint16 flags, const QByteArray &data)
{
    return W::plusRecord(type, flags, data);
}

QByteArray header(bool dual)
{
    return plus(0x4001, dual ? 1 : 0, ints({kVersion, 0, 100, 100}));
}

QByteArray solidBrush(quint32 argb)
{
    return ints({kVersion, 0, qint32(argb)});
}

QByteArray object(int kind, int id, const QByteArray &data)
{
    return plus(0x4008, quint16((kind << 8) | id), data);
}

QByteArray pen(float width, quint32 argb)
{
    return ints({kVersion, 0, 0, 0}) + floats({width}) + solidBrush(argb);
}

QByteArray path(const QVector<QPointF> &points, const QByteArray &kinds)
{
    QByteArray b = ints({kVersion, points.size(), 0});
    for (const QPointF &p : points)
        b += floats({float(p.x()), float(p.y())});
    return b + kinds;
}

// A page whose drawing is all in extended records (one comment each).
QByteArray page(const QVector<QByteArray> &records, bool dual = false)
{
    W w;
    QVector<QByteArray> all{header(dual)};
    all += records;
    for (const QByteArray &r : all)
        w.plusComment(r);
    return w.finish();
}

QByteArray fillRect(quint32 argb, const QRectF &r)
{
    return plus(0x400A, 0x8000, ints({qint32(argb), 1}) + floats({float(r.x()), float(r.y()), float(r.width()), float(r.height())}));
}
} // namespace

void TestEmfPlus::recordsDrawAsThePainterDoes_data()
{
    QTest::addColumn<QByteArray>("emf");
    QTest::addColumn<Draw>("draw");
    QTest::newRow("rectangles in an inline colour") << page({fillRect(0xFF0000FF, QRectF(100, 100, 200, 50))})
                                                    << Draw([](QPainter &p) { p.fillRect(QRectF(100, 100, 200, 50), Qt::blue); });
    QTest::newRow("ellipse with a brush object")
        << page({object(1, 3, solidBrush(0xFF00FF00)), plus(0x400E, 0, ints({3}) + floats({100, 200, 300, 100}))})
        << Draw([](QPainter &p) {
               p.setPen(Qt::NoPen);
               p.setBrush(Qt::green);
               p.drawEllipse(QRectF(100, 200, 300, 100));
           });
    QTest::newRow("lines with a pen")
        << page({object(2, 1, pen(6, 0xFFFF0000)), plus(0x400D, 1, ints({3}) + floats({100, 400, 400, 400, 400, 600}))})
        << Draw([](QPainter &p) {
               p.setPen(QPen(Qt::red, 6, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
               p.drawPolyline(QPolygonF({QPointF(100, 400), QPointF(400, 400), QPointF(400, 600)}));
           });
    {
        QByteArray gradient = ints({kVersion, 4, 0, 4}) + floats({100, 700, 300, 100}) + ints({qint32(0xFFFF0000), qint32(0xFF0000FF), 0, 0});
        QTest::newRow("path filled with a linear gradient")
            << page({object(1, 2, gradient),
                     object(3, 5, path({QPointF(100, 700), QPointF(400, 700), QPointF(400, 800), QPointF(100, 800)},
                                       QByteArray("\x00\x01\x01\x81", 4))),
                     plus(0x4014, 5, ints({2}))})
            << Draw([](QPainter &p) {
                   QLinearGradient g(100, 700, 400, 700);
                   g.setColorAt(0, Qt::red);
                   g.setColorAt(1, Qt::blue);
                   p.fillRect(QRectF(100, 700, 300, 100), g);
               });
    }
    QTest::newRow("world transform, saved and restored")
        << page({plus(0x402D, 0, floats({300, 50})), plus(0x4025, 0, ints({7})), plus(0x402E, 0, floats({4, 4})),
                 plus(0x4026, 0, ints({7})), fillRect(0xFF000000, QRectF(0, 0, 50, 50))})
        << Draw([](QPainter &p) { p.fillRect(QRectF(300, 50, 50, 50), Qt::black); });
    QTest::newRow("scaled in a container")
        << page({plus(0x4028, 0, ints({1})), plus(0x402E, 0, floats({2, 3})), fillRect(0xFF000000, QRectF(100, 100, 50, 50)),
                 plus(0x4029, 0, ints({1})), fillRect(0xFF00FF00, QRectF(0, 0, 20, 20))})
        << Draw([](QPainter &p) {
               p.fillRect(QRectF(200, 300, 100, 150), Qt::black);
               p.fillRect(QRectF(0, 0, 20, 20), Qt::green);
           });
    QTest::newRow("clipped to a rectangle")
        << page({plus(0x4032, 0x0100, floats({150, 150, 100, 100})), fillRect(0xFFFF0000, QRectF(0, 0, 800, 800)),
                 plus(0x4031, 0, QByteArray()), fillRect(0xFF0000FF, QRectF(500, 500, 10, 10))})
        << Draw([](QPainter &p) {
               p.fillRect(QRectF(150, 150, 100, 100), Qt::red);
               p.fillRect(QRectF(500, 500, 10, 10), Qt::blue);
           });
    QTest::newRow("closed curve without tension is a polygon")
        << page({plus(0x4016, 0x8000, ints({qint32(0xFF0000FF)}) + floats({0}) + ints({4}) + floats({100, 100, 300, 100, 300, 200, 100, 200}))})
        << Draw([](QPainter &p) { p.fillRect(QRectF(100, 100, 200, 100), Qt::blue); });
    QTest::newRow("dashed pen")
        << page({object(2, 1, ints({kVersion, 0, 0x20, 0}) + floats({4}) + ints({1}) + solidBrush(0xFF000000)),
                 plus(0x400D, 1, ints({2}) + floats({100, 300, 700, 300}))})
        << Draw([](QPainter &p) {
               p.setPen(QPen(Qt::black, 4, Qt::DashLine, Qt::FlatCap));
               p.drawLine(QPointF(100, 300), QPointF(700, 300));
           });
    {
        // Two rectangles joined, less a third.
        const QByteArray region = ints({kVersion, 4, 4, 2, 0x10000000}) + floats({100, 400, 200, 100}) + ints({0x10000000})
            + floats({250, 400, 100, 100}) + ints({0x10000000}) + floats({150, 420, 50, 20});
        QTest::newRow("region filled and clipped to")
            << page({object(4, 6, region), plus(0x4013, 0x8000 | 6, ints({qint32(0xFF00FF00)})), plus(0x4034, 0x0006, QByteArray()),
                     fillRect(0xFFFF0000, QRectF(0, 550, 800, 10)), fillRect(0xFF0000FF, QRectF(300, 450, 200, 10))})
            << Draw([](QPainter &p) {
                   QPainterPath a, b, c;
                   a.addRect(100, 400, 200, 100);
                   b.addRect(250, 400, 100, 100);
                   c.addRect(150, 420, 50, 20);
                   p.fillPath(a.united(b).subtracted(c), Qt::green);
                   p.fillRect(QRectF(300, 450, 50, 10), Qt::blue);
               });
    }
    QTest::newRow("beziers")
        << page({object(2, 1, pen(3, 0xFF000000)), plus(0x4019, 1, ints({4}) + floats({100, 900, 200, 800, 300, 1000, 400, 900}))})
        << Draw([](QPainter &p) {
               QPainterPath path(QPointF(100, 900));
               path.cubicTo(200, 800, 300, 1000, 400, 900);
               p.strokePath(path, QPen(Qt::black, 3, Qt::SolidLine, Qt::FlatCap));
           });
    QTest::newRow("pie")
        << page({plus(0x4010, 0x8000, ints({qint32(0xFFFFFF00)}) + floats({0, 90, 500, 100, 200, 200}))})
        << Draw([](QPainter &p) {
               p.setPen(Qt::NoPen);
               p.setBrush(Qt::yellow);
               p.drawPie(QRectF(500, 100, 200, 200), 0, -90 * 16);
           });
    {
        QImage picture(20, 10, QImage::Format_ARGB32);
        picture.fill(QColor(0, 0, 255));
        QByteArray pixels;
        for (int y = 0; y < 10; ++y)
            pixels.append(reinterpret_cast<const char *>(picture.constScanLine(y)), 80);
        const QByteArray image = ints({kVersion, 1, 20, 10, 80, 0x0026200A, 0}) + pixels;
        QTest::newRow("image onto three points")
            << page({object(5, 4, image), plus(0x401B, 4, ints({0, 2}) + floats({0, 0, 20, 10}) + ints({3}) + floats({300, 600, 500, 600, 300, 700}))})
            << Draw([](QPainter &p) { p.fillRect(QRectF(300, 600, 200, 100), Qt::blue); });
        QTest::newRow("image stretched into a rectangle")
            << page({object(5, 4, image), plus(0x401A, 4, ints({0, 2}) + floats({0, 0, 20, 10, 500, 500, 100, 50}))})
            << Draw([](QPainter &p) { p.fillRect(QRectF(500, 500, 100, 50), Qt::blue); });
    }
    {
        const QString family = QStringLiteral("DejaVu Sans");
        QByteArray font = ints({kVersion}) + floats({40}) + ints({2, 0, 0, family.size()});
        for (const QChar c : family)
            font += W::le16(qint16(c.unicode()));
        QByteArray text = ints({qint32(0xFF000000), 0xFF, 5}) + floats({100, 1000, 0, 0});
        for (const QChar c : QStringLiteral("Plan!"))
            text += W::le16(qint16(c.unicode()));
        // Characters looked up in the face, each at its own origin on the base line.
        QByteArray driver = ints({qint32(0xFF000000), 1, 0, 3});
        for (const QChar c : QStringLiteral("AbZ"))
            driver += W::le16(qint16(c.unicode()));
        driver += W::le16(0) + floats({100, 1100, 150, 1100, 200, 1100});
        QTest::newRow("driver string") << page({object(6, 9, font), plus(0x4036, 0x8000 | 9, driver)}) << Draw([family](QPainter &p) {
            QFont f(family);
            f.setPixelSize(40);
            p.setFont(f);
            p.setPen(Qt::black);
            p.drawText(QPointF(100, 1100), QStringLiteral("A"));
            p.drawText(QPointF(150, 1100), QStringLiteral("b"));
            p.drawText(QPointF(200, 1100), QStringLiteral("Z"));
        });
        QTest::newRow("string") << page({object(6, 9, font), plus(0x401C, 0x8000 | 9, text)}) << Draw([family](QPainter &p) {
            QFont f(family);
            f.setPixelSize(40);
            p.setFont(f);
            p.setPen(Qt::black);
            p.drawText(QRectF(100, 1000, 1000, 1000), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Plan!"));
        });
    }
}

void TestEmfPlus::recordsDrawAsThePainterDoes()
{
    QFETCH(QByteArray, emf);
    QFETCH(Draw, draw);
    std::map<quint32, int> skipped;
    const QImage played = play(emf, &skipped);
    // The tolerance would let a small drawing pass unseen: something must have been drawn.
    QVERIFY(played != filled(kPage, Qt::white));
    QVERIFY2(skipped.empty(), qPrintable(QStringLiteral("skipped type %1").arg(skipped.empty() ? 0 : skipped.begin()->first, 0, 16)));
    NOLU_COMPARE_IMAGES(played.convertToFormat(QImage::Format_RGB32), direct(draw).convertToFormat(QImage::Format_RGB32), 48, 0.001,
                        QStringLiteral("emfplus_%1").arg(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'))));
}

// Both forms of the same drawing are in a dual file: it is drawn from the extended records, the
// ordinary ones after them are their stand-ins.
void TestEmfPlus::dualFileDrawsOnce()
{
    W w;
    const QByteArray records = header(true) + fillRect(0xFF0000FF, QRectF(100, 100, 100, 100));
    w.plusComment(records);
    w.createBrush(1, 0, 0x0000FF);
    w.selectObject(1);
    w.selectObject(0x80000008);
    w.rectangle(QRect(300, 100, 100, 100));
    std::map<quint32, int> skipped;
    const QImage image = play(w.finish(), &skipped);
    QVERIFY(skipped.empty());
    QCOMPARE(image.pixel(150, 150), qRgb(0, 0, 255));
    QCOMPARE(image.pixel(350, 150), qRgb(255, 255, 255));
}

// In a file drawn by extended records, ordinary drawing records count only after the record that asks for them.
void TestEmfPlus::ordinaryRecordsDrawOnlyWhereAsked()
{
    W w;
    auto comment = [&w](const QByteArray &records) { w.plusComment(records); };
    comment(header(false));
    w.createBrush(1, 0, 0x0000FF);
    w.selectObject(1);
    w.rectangle(QRect(100, 100, 100, 100));
    comment(plus(0x4004, 0, QByteArray()));
    w.createBrush(1, 0, 0x0000FF);
    w.selectObject(1);
    w.rectangle(QRect(300, 100, 100, 100));
    comment(fillRect(0xFF00FF00, QRectF(500, 100, 10, 10)));
    w.rectangle(QRect(600, 100, 100, 100));
    const QImage image = play(w.finish());
    QCOMPARE(image.pixel(150, 150), qRgb(255, 255, 255));
    QCOMPARE(image.pixel(350, 150), qRgb(255, 0, 0));
    QCOMPARE(image.pixel(505, 105), qRgb(0, 255, 0));
    QCOMPARE(image.pixel(650, 150), qRgb(255, 255, 255));
}

// A 10 x 6 cm page exported by an office suite: a gradient drawn by ordinary records after the
// extended ones ask for them, a half transparent ellipse in extended records (with an opaque stand-in),
// and a text box.
void TestEmfPlus::officePageWithGradientTransparencyAndText()
{
    QFile file(QStringLiteral(SOURCE_DIR "/data/office/page-with-extended-records.emf"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray emf = file.readAll();
    SplDoc doc;
    GdiEmf &p = doc.AppendPage();
    QVERIFY(p.SetFromBits(emf.constData(), emf.size(), true, &doc));
    doc.LayoutPages();
    EmfRectL media;
    QVERIFY(p.PageRect(0, &media));
    QImage image = filled(QSize(400, 240), Qt::white);
    QPainter painter(&image);
    GMatrix m;
    m.Scale(400.0 / (media.right - media.left));
    p.Player()->PlayPage(&painter, nullptr, m, &doc, nullptr, 0, false);
    painter.end();
    QVERIFY(p.Player()->SkippedRecords().empty());
    // One cm is 40 pixels. The gradient runs from blue at the top to red at the bottom.
    const QRgb top = image.pixel(60, 24), bottom = image.pixel(60, 96);
    QVERIFY(qBlue(top) > 200 && qRed(top) < 60);
    QVERIFY(qRed(bottom) > 200 && qBlue(bottom) < 60);
    // Half of the ellipse's green over white, not its opaque stand-in.
    const QRgb ellipse = image.pixel(200, 150);
    QVERIFY2(std::abs(qRed(ellipse) - 127) < 20 && std::abs(qGreen(ellipse) - 207) < 20 && std::abs(qBlue(ellipse) - 127) < 20,
             qPrintable(QColor(ellipse).name()));
    // Over the gradient the ellipse mixes with it.
    const QRgb mixed = image.pixel(200, 95);
    QVERIFY(qGreen(mixed) > 40 && qGreen(mixed) < 140 && qRed(mixed) > 80);
    int dark = 0;
    for (int y = 182; y < 218; ++y)
        for (int x = 25; x < 255; ++x)
            dark += qGray(image.pixel(x, y)) < 60;
    QVERIFY(dark > 100);
}

void TestEmfPlus::damagedRecordsAreSkipped_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<quint32>("type");
    QTest::newRow("rectangle count too large") << plus(0x400A, 0x8000, ints({-1, 0x10000000}) + floats({0, 0, 1, 1})) << 0x400Au;
    QTest::newRow("polygon count too large") << plus(0x400C, 0x8000, ints({-1, 1000}) + floats({0, 0})) << 0x400Cu;
    QTest::newRow("brush object missing") << plus(0x400E, 0, ints({42}) + floats({0, 0, 5, 5})) << 0x400Eu;
    QTest::newRow("pen object missing") << plus(0x400F, 17, floats({0, 0, 5, 5})) << 0x400Fu;
    QTest::newRow("path point count too large") << object(3, 1, ints({kVersion, 0x00FFFFFF, 0}) + floats({0, 0})) << 0x4008u;
    QTest::newRow("path with a bad point kind")
        << object(3, 1, path({QPointF(0, 0), QPointF(1, 1)}, QByteArray("\x00\x05", 2))) << 0x4008u;
    QTest::newRow("image stride short of its width") << object(5, 1, ints({kVersion, 1, 20, 10, 8, 0x0026200A, 0})) << 0x4008u;
    QTest::newRow("image rows beyond the record") << object(5, 1, ints({kVersion, 1, 20, 10, 80, 0x0026200A, 0, 0})) << 0x4008u;
    QTest::newRow("image object missing") << plus(0x401A, 3, ints({0, 2}) + floats({0, 0, 1, 1, 0, 0, 1, 1})) << 0x401Au;
    QTest::newRow("string longer than the record") << plus(0x401C, 0x8000, ints({0, 0, 1000}) + floats({0, 0, 0, 0})) << 0x401Cu;
    QTest::newRow("transform not a number") << plus(0x402D, 0, W::le32(0x7FC00000) + floats({1})) << 0x402Du;
    QTest::newRow("restore of no save") << plus(0x4026, 0, ints({99})) << 0x4026u;
    QTest::newRow("object in pieces larger than announced")
        << plus(0x4008, 0x8000 | (1 << 8) | 2, ints({4}) + solidBrush(0xFF000000)) << 0x4008u;
    QTest::newRow("region fill without its region") << plus(0x4013, 0, ints({0})) << 0x4013u;
    QTest::newRow("region nodes beyond their count")
        << object(4, 1, ints({kVersion, 0, 1, 0x10000002, 0x10000002})) << 0x4008u;
    QTest::newRow("region node of an unknown kind") << object(4, 1, ints({kVersion, 0, 0x77})) << 0x4008u;
    QTest::newRow("record longer than its comment") << (W::le16(0x400A) + W::le16(0) + ints({4096, 0})) << 0x400Au;
}

// The damaged record is skipped and counted; what comes after it still draws.
void TestEmfPlus::damagedRecordsAreSkipped()
{
    QFETCH(QByteArray, record);
    QFETCH(quint32, type);
    std::map<quint32, int> skipped;
    const QImage image = play(page({record, fillRect(0xFF000000, QRectF(600, 1000, 50, 50))}), &skipped);
    QCOMPARE(skipped.size(), size_t(1));
    QCOMPARE(skipped.begin()->first, type);
    QCOMPARE(qGray(image.pixel(625, 1025)), 0);
}

NOLU_TEST_MAIN(TestEmfPlus)
#include "tst_emfplus.moc"
