// Each drawing record kind is played onto a page and compared with the same drawing made directly
// on a painter. Shapes are antialiased on both sides; a pixel differs when a channel is off by more
// than 48, and at most 0.1% of the page's pixels may differ (edges of curves and glyphs).
#include "emfpagecomparison.h"
#include "emfplayer.h"
#include "emfwriter.h"
#include "gdiemf.h"
#include "imagecomparison.h"
#include "nolutestsupport.h"
#include "spldoc.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPathStroker>

#include <functional>

using Draw = std::function<void(QPainter &)>;
Q_DECLARE_METATYPE(Draw)

class TestEmfRecords : public QObject
{
    Q_OBJECT
private slots:
    void recordsDrawAsThePainterDoes_data();
    void recordsDrawAsThePainterDoes();
    void polyTextDrawsAsSingleTextRecords();
    void damagedRecordsAreSkipped_data();
    void damagedRecordsAreSkipped();
    void skippedKindsAreLoggedOncePerDocument();
};

namespace {
using W = EmfWriter;
using namespace EmfPageComparison;

QByteArray identityXform()
{
    return W::f32(1) + W::f32(0) + W::f32(0) + W::f32(1) + W::f32(0) + W::f32(0);
}

// A bottom-up 32-bit bitmap: its header and its bits (premultiplied when the image has alpha).
QByteArray dibHeader(int width, int height, int bits, int colors = 0)
{
    const int stride = ((width * bits + 31) / 32) * 4;
    return ints({40, width, height}) + W::le16(1) + W::le16(qint16(bits)) + ints({0, stride * height, 0, 0, colors, 0});
}

QByteArray dibBits(const QImage &source)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QByteArray b;
    for (int y = image.height() - 1; y >= 0; --y)
        b.append(reinterpret_cast<const char *>(image.constScanLine(y)), image.width() * 4);
    return b;
}

// A 1-bit bitmap with a black and white palette: bit set where the predicate holds.
QByteArray monoDib(int width, int height, const std::function<bool(int, int)> &set, QByteArray *header)
{
    *header = dibHeader(width, height, 1, 2) + ints({0, 0xFFFFFF});
    const int stride = ((width + 31) / 32) * 4;
    QByteArray bits(stride * height, '\0');
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (set(x, y))
                bits[(height - 1 - y) * stride + x / 8] = char(bits[(height - 1 - y) * stride + x / 8] | (0x80 >> (x % 8)));
    return bits;
}

// A blending or keyed blit: fields up to the colour, then the bitmap.
QByteArray blendRecord(const QRect &dest, quint32 colorOrBlend, const QRect &source, const QImage &image)
{
    const QByteArray header = dibHeader(image.width(), image.height(), 32);
    const QByteArray bits = dibBits(image);
    const qint32 offBmi = 108;
    return W::rect(dest) + ints({dest.x(), dest.y(), dest.width(), dest.height(), qint32(colorOrBlend), source.x(),
                                 source.y()})
        + identityXform()
        + ints({0, 0, offBmi, header.size(), offBmi + header.size(), bits.size(), source.width(), source.height()})
        + header + bits;
}

QByteArray region(const QVector<QRect> &rects)
{
    QByteArray b = ints({32, 1, rects.size(), rects.size() * 16, 0, 0, 0, 0});
    for (const QRect &r : rects)
        b += ints({r.left(), r.top(), r.left() + r.width(), r.top() + r.height()});
    return b;
}

void solidPenAndBrush(W &w, quint32 pen, quint32 brush)
{
    w.createPen(1, 0, 1, pen);
    w.createBrush(2, 0, brush);
    w.selectObject(1);
    w.selectObject(2);
}
} // namespace

void TestEmfRecords::recordsDrawAsThePainterDoes_data()
{
    QTest::addColumn<QByteArray>("emf");
    QTest::addColumn<Draw>("draw");
    const QImage red = filled(QSize(40, 40), Qt::red);

    {
        W w;
        w.record(114, blendRecord(QRect(100, 100, 80, 80), 0x00800000, QRect(0, 0, 40, 40), red));
        QTest::newRow("alpha blend, constant alpha") << w.finish() << Draw([](QPainter &p) {
            p.fillRect(QRect(100, 100, 80, 80), QColor(255, 0, 0, 128));
        });
    }
    {
        QImage half(40, 40, QImage::Format_ARGB32);
        half.fill(Qt::blue);
        for (int y = 0; y < 40; ++y)
            for (int x = 20; x < 40; ++x)
                half.setPixel(x, y, qRgba(0, 0, 255, 64));
        W w;
        w.record(114, blendRecord(QRect(200, 100, 40, 40), 0x01FF0000, QRect(0, 0, 40, 40), half));
        QTest::newRow("alpha blend, alpha per pixel") << w.finish() << Draw([half](QPainter &p) {
            p.drawImage(QPoint(200, 100), half);
        });
    }
    {
        QImage keyed = filled(QSize(40, 40), Qt::green);
        for (int y = 10; y < 30; ++y)
            for (int x = 10; x < 30; ++x)
                keyed.setPixel(x, y, qRgb(255, 0, 255));
        W w;
        w.record(116, blendRecord(QRect(300, 100, 40, 40), 0xFF00FF, QRect(0, 0, 40, 40), keyed));
        QTest::newRow("transparent blit") << w.finish() << Draw([](QPainter &p) {
            QPainterPath ring;
            ring.addRect(300, 100, 40, 40);
            ring.addRect(310, 110, 20, 20);
            p.fillPath(ring, Qt::green);
        });
    }
    for (int mode = 0; mode < 2; ++mode) {
        W w;
        QByteArray g = W::rect(QRect(100, 300, 200, 100)) + ints({2, 1, mode});
        g += ints({100, 300}) + W::le16(qint16(0xFF00)) + W::le16(0) + W::le16(0) + W::le16(0);
        g += ints({300, 400}) + W::le16(0) + W::le16(0) + W::le16(qint16(0xFF00)) + W::le16(0);
        g += ints({0, 1});
        w.record(118, g);
        QTest::newRow(mode == 0 ? "gradient rectangle, across" : "gradient rectangle, down")
            << w.finish() << Draw([mode](QPainter &p) {
                   QLinearGradient lg = mode == 0 ? QLinearGradient(100, 0, 300, 0) : QLinearGradient(0, 300, 0, 400);
                   lg.setColorAt(0, Qt::red);
                   lg.setColorAt(1, Qt::blue);
                   p.fillRect(QRect(100, 300, 200, 100), lg);
               });
    }
    {
        W w;
        QByteArray g = W::rect(QRect(400, 300, 200, 200)) + ints({3, 1, 2});
        g += ints({400, 300}) + W::le16(qint16(0xFF00)) + W::le16(0) + W::le16(0) + W::le16(0);
        g += ints({600, 300}) + W::le16(qint16(0xFF00)) + W::le16(0) + W::le16(0) + W::le16(0);
        g += ints({400, 500}) + W::le16(qint16(0xFF00)) + W::le16(0) + W::le16(0) + W::le16(0);
        g += ints({0, 1, 2});
        w.record(118, g);
        QTest::newRow("gradient triangle of one colour") << w.finish() << Draw([](QPainter &p) {
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::red);
            p.drawPolygon(QPolygonF({QPointF(400, 300), QPointF(600, 300), QPointF(400, 500)}));
        });
    }
    {
        const QImage picture = filled(QSize(30, 20), QColor(0, 128, 0));
        const QByteArray header = dibHeader(30, 20, 32);
        const QByteArray bits = dibBits(picture);
        W w;
        w.record(80, W::rect(QRect(50, 600, 30, 20)) + ints({50, 600, 0, 0, 30, 20, 76, header.size(),
                                                             76 + header.size(), bits.size(), 0, 0, 20})
                         + header + bits);
        QTest::newRow("bits to device") << w.finish() << Draw([](QPainter &p) {
            p.fillRect(QRect(50, 600, 30, 20), QColor(0, 128, 0));
        });
    }
    {
        const QByteArray header = dibHeader(40, 40, 32);
        const QByteArray bits = dibBits(red);
        QByteArray maskHeader;
        const QByteArray maskBits = monoDib(40, 40, [](int x, int) { return x < 20; }, &maskHeader);
        const qint32 off = 128;
        W w;
        w.record(78, W::rect(QRect(100, 700, 40, 40)) + ints({100, 700, 40, 40, qint32(0xAACC0020), 0, 0})
                         + identityXform()
                         + ints({0, 0, off, header.size(), off + header.size(), bits.size(), 0, 0, 0,
                                 off + header.size() + bits.size(), maskHeader.size(),
                                 off + header.size() + bits.size() + maskHeader.size(), maskBits.size()})
                         + header + bits + maskHeader + maskBits);
        QTest::newRow("mask blit") << w.finish() << Draw([](QPainter &p) {
            p.fillRect(QRect(100, 700, 20, 40), Qt::red);
        });
    }
    {
        const QByteArray header = dibHeader(40, 40, 32);
        const QByteArray bits = dibBits(red);
        const qint32 off = 140;
        W w;
        w.record(79, W::rect(QRect(200, 700, 80, 40)) + ints({200, 700, 280, 700, 200, 740, 0, 0, 40, 40})
                         + identityXform()
                         + ints({0, 0, off, header.size(), off + header.size(), bits.size(), 0, 0, 0, 0, 0, 0, 0})
                         + header + bits);
        QTest::newRow("parallelogram blit") << w.finish() << Draw([](QPainter &p) {
            p.fillRect(QRect(200, 700, 80, 40), Qt::red);
        });
    }
    {
        W w;
        w.createPen(1, 0, 3, 0x0000FF);
        w.selectObject(1);
        w.moveTo(QPoint(100, 900));
        w.record(41, ints({200, 800, 50}) + W::f32(0) + W::f32(180));
        QTest::newRow("angle arc") << w.finish() << Draw([](QPainter &p) {
            QPainterPath path(QPointF(100, 900));
            path.arcTo(QRectF(150, 750, 100, 100), 0, 180);
            p.strokePath(path, QPen(Qt::red, 3));
        });
    }
    {
        W w;
        w.createPen(1, 0, 3, 0x000000);
        w.selectObject(1);
        w.moveTo(QPoint(500, 700));
        QByteArray d = W::rect(QRect(500, 700, 200, 200)) + ints({5});
        d += ints({700, 700, 500, 800, 600, 900, 700, 800, 600, 850});
        d.append(char(2)).append(char(6)).append(char(4)).append(char(4)).append(char(4));
        w.record(56, d);
        QTest::newRow("poly draw") << w.finish() << Draw([](QPainter &p) {
            QPainterPath path(QPointF(500, 700));
            path.lineTo(700, 700);
            path.moveTo(500, 800);
            path.cubicTo(600, 900, 700, 800, 600, 850);
            p.strokePath(path, QPen(Qt::black, 3));
        });
    }
    const QVector<QRect> twoBoxes{QRect(100, 1000, 60, 60), QRect(200, 1000, 60, 60)};
    {
        W w;
        w.createBrush(3, 0, 0x00FF00);
        w.record(71, W::rect(QRect(100, 1000, 160, 60)) + ints({region(twoBoxes).size(), 3}) + region(twoBoxes));
        QTest::newRow("region fill") << w.finish() << Draw([twoBoxes](QPainter &p) {
            for (const QRect &r : twoBoxes)
                p.fillRect(r, Qt::green);
        });
    }
    {
        W w;
        w.createBrush(3, 0, 0x0000FF);
        w.record(72, W::rect(QRect(100, 1000, 160, 60)) + ints({region(twoBoxes).size(), 3, 5, 5}) + region(twoBoxes));
        QTest::newRow("region frame") << w.finish() << Draw([twoBoxes](QPainter &p) {
            for (const QRect &r : twoBoxes) {
                QPainterPath frame;
                frame.addRect(r);
                frame.addRect(r.adjusted(5, 5, -5, -5));
                p.fillPath(frame, Qt::red);
            }
        });
    }
    {
        W w;
        w.record(73, W::rect(QRect(100, 1000, 160, 60)) + ints({region(twoBoxes).size()}) + region(twoBoxes));
        QTest::newRow("region invert") << w.finish() << Draw([twoBoxes](QPainter &p) {
            for (const QRect &r : twoBoxes)
                p.fillRect(r, Qt::black);
        });
    }
    {
        W w;
        solidPenAndBrush(w, 0, 0xFF0000);
        w.record(74, W::rect(QRect(100, 1000, 160, 60)) + ints({region(twoBoxes).size()}) + region(twoBoxes));
        QTest::newRow("region paint") << w.finish() << Draw([twoBoxes](QPainter &p) {
            for (const QRect &r : twoBoxes)
                p.fillRect(r, Qt::blue);
        });
    }
    {
        W w;
        w.createBrush(2, 0, 0xFF0000);
        w.selectObject(2);
        w.selectObject(0x80000008); // no pen
        w.record(30, W::rect(QRect(100, 100, 100, 100)));
        w.record(26, ints({50, 20}));
        w.rectangle(QRect(0, 0, 400, 400));
        QTest::newRow("offset clip") << w.finish() << Draw([](QPainter &p) {
            p.fillRect(QRect(150, 120, 100, 100), Qt::blue);
        });
    }
    {
        W w;
        w.createPen(1, 0, 3, 0x000000);
        w.selectObject(1);
        w.record(57, ints({2}));
        w.record(45, W::rect(QRect(100, 100, 200, 200)) + ints({300, 200, 200, 100}));
        QTest::newRow("arc, clockwise") << w.finish() << Draw([](QPainter &p) {
            QPainterPath path;
            path.arcMoveTo(QRectF(100, 100, 200, 200), 0);
            path.arcTo(QRectF(100, 100, 200, 200), 0, -270);
            p.strokePath(path, QPen(Qt::black, 3));
        });
    }
    {
        W w;
        w.createPen(1, 0x10000, 20, 0x000000);
        w.record(95, ints({1, 0, 0, 0, 0, 0x10000, 20, 0, 0x0000FF, 0, 0}));
        w.createBrush(2, 0, 0x00FF00);
        w.selectObject(1);
        w.selectObject(2);
        w.record(59, QByteArray());
        w.moveTo(QPoint(100, 400));
        w.lineTo(QPoint(500, 400));
        w.record(60, QByteArray());
        w.record(66, QByteArray());
        w.record(62, W::rect(QRect(0, 0, 800, 800)));
        QTest::newRow("widened path filled") << w.finish() << Draw([](QPainter &p) {
            p.fillRect(QRectF(90, 390, 420, 20), Qt::green);
        });
    }
    {
        W w;
        w.createBrush(2, 0, 0x00FF00);
        w.selectObject(2);
        w.selectObject(0x80000008);
        w.record(59, QByteArray());
        w.moveTo(QPoint(100, 500));
        w.record(5, W::rect(QRect(100, 500, 200, 100)) + ints({3, 150, 400, 250, 700, 300, 500}));
        w.record(61, QByteArray());
        w.record(60, QByteArray());
        w.record(65, QByteArray());
        w.record(62, W::rect(QRect(0, 0, 800, 800)));
        QTest::newRow("flattened path filled") << w.finish() << Draw([](QPainter &p) {
            QPainterPath path(QPointF(100, 500));
            path.cubicTo(150, 400, 250, 700, 300, 500);
            path.closeSubpath();
            p.fillPath(path, Qt::green);
        });
    }
    const char *clipNames[] = {"clip or", "clip xor", "clip diff"};
    for (int mode = 2; mode <= 4; ++mode) {
        W w;
        w.createBrush(2, 0, 0xFF0000);
        w.selectObject(2);
        w.selectObject(0x80000008);
        w.record(30, W::rect(QRect(100, 100, 200, 200)));
        const QVector<QRect> box{QRect(200, 200, 200, 200)};
        w.record(75, ints({region(box).size(), mode}) + region(box));
        w.rectangle(QRect(0, 0, 600, 600));
        QTest::newRow(clipNames[mode - 2]) << w.finish() << Draw([mode](QPainter &p) {
            QPainterPath a, b;
            a.addRect(100, 100, 200, 200);
            b.addRect(200, 200, 200, 200);
            const QPainterPath shape = mode == 2 ? a.united(b) : mode == 3 ? a.united(b).subtracted(a.intersected(b)) : a.subtracted(b);
            p.setRenderHint(QPainter::Antialiasing, false);
            p.fillPath(shape, Qt::blue);
        });
    }
    {
        QImage checker(8, 8, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                checker.setPixel(x, y, (x < 4) == (y < 4) ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
        const QByteArray header = dibHeader(8, 8, 32);
        const QByteArray bits = dibBits(checker);
        W w;
        w.record(94, ints({2, 0, 32, header.size(), 32 + header.size(), bits.size()}) + header + bits);
        w.selectObject(2);
        w.selectObject(0x80000008);
        w.rectangle(QRect(96, 96, 64, 64));
        QTest::newRow("bitmap pattern brush") << w.finish() << Draw([checker](QPainter &p) {
            p.fillRect(QRect(96, 96, 64, 64), QBrush(checker));
        });
    }
    {
        QByteArray header;
        const QByteArray bits = monoDib(8, 8, [](int x, int) { return x >= 4; }, &header);
        W w;
        w.record(93, ints({2, 0, 32, header.size(), 32 + header.size(), bits.size()}) + header + bits);
        w.setTextColor(0x0000FF);
        w.record(25, ints({0x00FF00}));
        w.selectObject(2);
        w.selectObject(0x80000008);
        w.rectangle(QRect(96, 96, 64, 64));
        QTest::newRow("mono pattern brush in text and back colours") << w.finish() << Draw([](QPainter &p) {
            for (int x = 96; x < 160; x += 8) {
                p.fillRect(QRect(x, 96, 4, 64), Qt::red);
                p.fillRect(QRect(x + 4, 96, 4, 64), Qt::green);
            }
        });
    }
    {
        W w;
        w.selectObject(0x80000008);
        w.selectObject(0x80000004);
        w.rectangle(QRect(300, 300, 100, 100));
        w.selectObject(0x80000000);
        w.rectangle(QRect(310, 310, 80, 80));
        w.createBrush(2, 0, 0x00FFFF);
        w.selectObject(2);
        w.record(53, ints({350, 350, 0x000000, 0}));
        QTest::newRow("flood fill up to a border") << w.finish() << Draw([](QPainter &p) {
            p.fillRect(QRect(300, 300, 100, 100), Qt::black);
            p.fillRect(QRect(310, 310, 80, 80), Qt::yellow);
        });
    }
    {
        // A 400 x 40 bitmap with a one-pixel black line at row 20, shrunk four times: the line stays.
        QImage lined = filled(QSize(400, 40), Qt::white);
        for (int x = 0; x < 400; ++x)
            lined.setPixel(x, 21, qRgb(0, 0, 0));
        const QByteArray header = dibHeader(400, 40, 32);
        const QByteArray bits = dibBits(lined);
        W w;
        w.record(81, W::rect(QRect(100, 1100, 100, 10)) + ints({100, 1100, 0, 0, 400, 40, 80, header.size(),
                                                                80 + header.size(), bits.size(), 0, 0x00CC0020, 100, 10})
                         + header + bits);
        QTest::newRow("shrunk bitmap keeps its dark line") << w.finish() << Draw([](QPainter &p) {
            p.fillRect(QRect(100, 1105, 100, 1), Qt::black);
        });
    }
}

void TestEmfRecords::recordsDrawAsThePainterDoes()
{
    QFETCH(QByteArray, emf);
    QFETCH(Draw, draw);
    std::map<quint32, int> skipped;
    const QImage played = play(emf, &skipped);
    // The tolerance would let a small drawing pass unseen: something must have been drawn.
    QVERIFY(played != filled(kPage, Qt::white));
    QVERIFY2(skipped.empty(), qPrintable(QStringLiteral("skipped type %1").arg(skipped.empty() ? 0 : skipped.begin()->first)));
    NOLU_COMPARE_IMAGES(played.convertToFormat(QImage::Format_RGB32), direct(draw).convertToFormat(QImage::Format_RGB32),
                        48, 0.001, QStringLiteral("emfrecord_%1").arg(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'))));
}

void TestEmfRecords::polyTextDrawsAsSingleTextRecords()
{
    // Two strings in one record draw as two text records in the device's own font would.
    auto page = [](bool poly) {
        W w;
        w.setTextAlign(24);
        w.setBkMode(1);
        const QString texts[2] = {QStringLiteral("Erste"), QStringLiteral("Zweite")};
        const QPoint refs[2] = {QPoint(100, 200), QPoint(100, 300)};
        if (!poly) {
            for (int i = 0; i < 2; ++i)
                w.extTextOutW(refs[i], texts[i]);
            return w.finish();
        }
        QByteArray fixed = W::rect(QRect(0, 0, 800, 800)) + ints({1}) + W::f32(1) + W::f32(1) + ints({2});
        const qint32 strings = 8 + fixed.size() + 2 * 40;
        QByteArray chars;
        for (int i = 0; i < 2; ++i) {
            fixed += ints({refs[i].x(), refs[i].y(), texts[i].size(), strings + chars.size(), 0, 0, 0, -1, -1, 0});
            for (const QChar c : texts[i])
                chars += W::le16(qint16(c.unicode()));
            while (chars.size() % 4)
                chars.append('\0');
        }
        w.record(97, fixed + chars);
        return w.finish();
    };
    std::map<quint32, int> skipped;
    const QImage poly = play(page(true), &skipped);
    QVERIFY(skipped.empty());
    NOLU_COMPARE_IMAGES(poly, play(page(false)), 48, 0.001, QStringLiteral("emfrecord_polytext"));
    QVERIFY(poly != filled(kPage, Qt::white));
}

void TestEmfRecords::damagedRecordsAreSkipped_data()
{
    QTest::addColumn<quint32>("type");
    QTest::addColumn<QByteArray>("payload");
    const QImage red = filled(QSize(4, 4), Qt::red);
    QByteArray blend = blendRecord(QRect(0, 0, 4, 4), 0x00FF0000, QRect(0, 0, 4, 4), red);
    QTest::newRow("alpha blend too small") << 114u << blend.left(90);
    QByteArray bitsOut = blend;
    bitsOut.replace(84, 4, W::le32(0x7FFFFFF0));
    QTest::newRow("alpha blend bits beyond the record") << 114u << bitsOut;
    QByteArray fewBits = blend;
    fewBits.replace(88, 4, W::le32(8));
    QTest::newRow("alpha blend fewer bits than the picture") << 114u << fewBits;
    QByteArray bmiOut = blend;
    bmiOut.replace(76, 4, W::le32(-4));
    QTest::newRow("transparent blit header offset out of range") << 116u << bmiOut;
    QTest::newRow("gradient vertex count too large") << 118u << (W::rect(QRect()) + ints({0x10000000, 1, 0}));
    QTest::newRow("gradient shape index past the vertices")
        << 118u << (W::rect(QRect()) + ints({1, 1, 0, 0, 0, 0, 0, 0, 5}));
    QTest::newRow("gradient unknown mode") << 118u << (W::rect(QRect()) + ints({0, 0, 9}));
    QTest::newRow("poly text count too large") << 97u << (W::rect(QRect()) + ints({1, 0, 0, 0x08000000}));
    QTest::newRow("poly draw count too large") << 56u << (W::rect(QRect()) + ints({0x20000000, 1, 1}));
    QTest::newRow("poly draw unknown point kind") << 56u << (W::rect(QRect()) + ints({1, 5, 5, 0x09}));
    QTest::newRow("region size too large") << 74u << (W::rect(QRect()) + ints({4096}) + region({QRect(0, 0, 5, 5)}));
    QTest::newRow("region count too large")
        << 74u << (W::rect(QRect()) + ints({48, 32, 1, 1000, 0, 0, 0, 0, 0, 0, 0, 5, 5}));
    QTest::newRow("region fill without its brush") << 71u << (W::rect(QRect()) + ints({48, 77}) + region({QRect(0, 0, 5, 5)}));
    QTest::newRow("bits to device no scans") << 80u << QByteArray(68, '\0');
    QTest::newRow("mask blit too small") << 78u << QByteArray(100, '\0');
    QTest::newRow("parallelogram blit too small") << 79u << QByteArray(120, '\0');
    QTest::newRow("pattern brush header out of range") << 94u << ints({2, 0, 0x7FFFFFFF, 40, 0, 0});
    QTest::newRow("angle arc too small") << 41u << ints({1, 1});
    QTest::newRow("angle arc not a number") << 41u << (ints({1, 1, 5}) + W::le32(0x7FC00000) + W::f32(1));
    QTest::newRow("clip combine unknown mode") << 75u << (ints({48, 9}) + region({QRect(0, 0, 5, 5)}));
}

// The damaged record is skipped and counted; what comes after it still draws.
void TestEmfRecords::damagedRecordsAreSkipped()
{
    QFETCH(quint32, type);
    QFETCH(QByteArray, payload);
    W w;
    solidPenAndBrush(w, 0, 0x000000);
    w.record(type, payload);
    w.rectangle(QRect(600, 1000, 50, 50));
    std::map<quint32, int> skipped;
    const QImage image = play(w.finish(), &skipped);
    QCOMPARE(skipped.size(), size_t(1));
    QCOMPARE(skipped.begin()->first, type);
    QCOMPARE(skipped.begin()->second, 1);
    QCOMPARE(qGray(image.pixel(625, 1025)), 0);
}

namespace {
QStringList g_logged;

void collect(QtMsgType, const QMessageLogContext &, const QString &text)
{
    g_logged << text;
}
} // namespace

void TestEmfRecords::skippedKindsAreLoggedOncePerDocument()
{
    W w;
    w.record(0x7F, ints({1}));
    w.record(0x7F, ints({2}));
    w.record(74, ints({1}));
    const QByteArray emf = w.finish();
    SplDoc doc;
    for (int i = 0; i < 2; ++i)
        QVERIFY(doc.AppendPage().SetFromBits(emf.constData(), emf.size(), true, &doc));
    doc.LayoutPages();
    QImage image = filled(kPage, Qt::white);
    QPainter painter(&image);
    GMatrix m;
    m.Scale(827.0 / 21000.0);
    g_logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collect);
    doc.Paint(&painter, nullptr, m, nullptr, 0, true, 0);
    doc.Paint(&painter, nullptr, m, nullptr, 0, false, 1);
    qInstallMessageHandler(previous);
    QCOMPARE(g_logged, QStringList{QStringLiteral("Metafile records not drawn (record type: count): 74: 1, 127: 2")});
}

NOLU_TEST_MAIN(TestEmfRecords)
#include "tst_emfrecords.moc"
