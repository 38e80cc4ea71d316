// Damaged and hostile plot files through the plot interpreter and its drawing, built into this test
// under AddressSanitizer: every input must end cleanly, within bounded memory, without a report.
#include "plotbackend.h"
#include "plotinterpreter.h"

#include "nolutestsupport.h"

#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

using Zedodi::PlotBackend;
using Zedodi::PlotDocument;
using Zedodi::PlotInterpreter;

namespace {

// Draws every page at a small scale, the way a fit-to-window view asks for it.
void DrawAll(const PlotDocument &document)
{
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    for (const Zedodi::PlotPage &page : document.pages) {
        image.fill(Qt::white);
        QPainter painter(&image);
        const double scale = 64.0 / qMax(1.0, qMax(page.media.width(), page.media.height()));
        painter.translate(0, 64);
        painter.scale(scale, -scale);
        PlotBackend::Draw(page, &painter, QRectF(QPointF(0, 0), page.media), scale);
    }
}

} // namespace

class TestZedodiPlotHostile : public QObject
{
    Q_OBJECT

private slots:
    void hostileInputs_data();
    void hostileInputs();
    void mutatedPlots();
    void pointBoundHolds();
};

void TestZedodiPlotHostile::hostileInputs_data()
{
    QTest::addColumn<QByteArray>("plot");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("one letter") << QByteArray("I");
    QTest::newRow("escape at the end") << QByteArray("IN;PD1,1;\x1b");
    QTest::newRow("percent at the end") << QByteArray("IN;PD1,1;\x1b%");
    QTest::newRow("negative data length") << QByteArray("\x1b*b-5WIN;PD1,1;");
    QTest::newRow("data length beyond the end") << QByteArray("\x1b%1BIN;PD1,1;\x1b%0A\x1b(s2147483647W");
    QTest::newRow("device control without end") << QByteArray("\x1b.I81;;17") + QByteArray(100, '9');
    QTest::newRow("quote without end") << QByteArray("IN;BP1,\"abc");
    QTest::newRow("terminator at the end") << QByteArray("IN;DT");
    QTest::newRow("label without end") << QByteArray("IN;LB") + QByteArray(100000, 'x');
    QTest::newRow("label of line feeds") << QByteArray("IN;SI1000,1000;LB") + QByteArray(5000, '\n') + "\x03";
    QTest::newRow("backspaces") << QByteArray("IN;LB") + QByteArray(5000, '\b') + "\x03";
    QTest::newRow("many digits") << QByteArray("IN;PD") + QByteArray(100000, '9') + "," + QByteArray(5000, '9') + ".";
    QTest::newRow("many fraction digits") << QByteArray("IN;PD1.") + QByteArray(100000, '5') + ",1;";
    QTest::newRow("signs only") << QByteArray("IN;PD-,+,-.;PD--1,++2;");
    QTest::newRow("fraction bits beyond") << QByteArray("IN;PE>\xfe\xfe=\xc1\xc1;");
    QTest::newRow("pen beyond in encoded data") << QByteArray("IN;PE:~~~~~~~~~~~\xfe\xc1\xc1;");
    QTest::newRow("encoded digits without end") << QByteArray("IN;PE") + QByteArray(200000, '~');
    QTest::newRow("huge circle") << QByteArray("IN;SP1;CI999999999999,0.5;");
    QTest::newRow("arc sweeps many times") << QByteArray("IN;SP1;PD;AA100,100,99999999,0;AR1,1,-99999,0.5;");
    QTest::newRow("three points in a line") << QByteArray("IN;SP1;PD;AT10,10,20,20;AT20,20,20,20;");
    QTest::newRow("polygon never closed") << QByteArray("IN;SP1;PM0;PD10,10,20,0;PU;PD5,5;FP;EP;PM1;PM2;FP1;");
    QTest::newRow("polygon without mode") << QByteArray("IN;PM1;PM2;FP;EP;");
    QTest::newRow("wedges") << QByteArray("IN;SP1;WG100,0,99999;EW-100,45,-720,0;WG0,0,0;");
    QTest::newRow("hatch with tiny spacing") << QByteArray("IN;SP1;FT4,0.0000001,33;RR99999,99999;");
    QTest::newRow("shading beyond") << QByteArray("IN;SP1;FT10,99999;RA100,100;FT10,-5;RA1,1;");
    QTest::newRow("scaling with zero spans") << QByteArray("IN;SC0,0,5,5;SC1,1,0,0,2;SC0,1,0,1,1,999,-999;PD10,10;");
    QTest::newRow("input window far out") << QByteArray("IN;IP-99999999999,0,99999999999,1;IR-500,-500,900,900;SR50,50;LBa\x03");
    QTest::newRow("line types beyond") << QByteArray("IN;SP1;LT-99;LT8,-5,1;PD1,1,100,100;LT0;PD5,5;LT3,0,0;PD0,0;");
    QTest::newRow("zero pattern diagonal") << QByteArray("IN;IP0,0,0,0;LT2;SP1;PD10,10;");
    QTest::newRow("pens") << QByteArray("IN;NP-5;NP0;NP999999;PC-1,5,5,5;PC300,1,1,1;PC1,-9,999,5;SP-3;SP3.7;PD1,1;");
    QTest::newRow("relative widths on a flat window") << QByteArray("IN;IP0,0,0,0;WU1;PW50;SP1;PD10,10;");
    QTest::newRow("rotations") << QByteArray("IN;RO45;RO-90;RO270;PS0;PS-5,-5;PS1;SP1;PD1,1;");
    QTest::newRow("many empty pages") << QByteArray(50000, 'P').replace("PP", "PG");
    QTest::newRow("PJL language lines") << QByteArray("@PJL ENTER LANGUAGE=HPGL2\n@PJL\nIN;PD1,1;");
}

void TestZedodiPlotHostile::hostileInputs()
{
    QFETCH(QByteArray, plot);
    const PlotDocument document = PlotInterpreter::Read(plot);
    QVERIFY(document.pages.size() <= PlotInterpreter::kMaxPages);
    for (const Zedodi::PlotPage &page : document.pages) {
        QVERIFY(page.media.width() > 0 && page.media.height() > 0);
        QVERIFY(qIsFinite(page.media.width()) && qIsFinite(page.media.height()));
    }
    DrawAll(document);
}

void TestZedodiPlotHostile::mutatedPlots()
{
    // A plot using most commands, with bytes changed at random (a fixed seed, so a finding repeats).
    const QByteArray seed =
        "\x1b%-12345X@PJL ENTER LANGUAGE=PCL\n\x1b" "E\x1b%1BIN;PS8000,6000;RO90;IP0,0,8000,6000;SC0,100,0,100;"
        "SP1;PW0.5;LT2,3,1;PU10,10;PD20,20,30,10;PR5,5;PA;AA50,50,90;AR5,5,-45,10;AT60,60,70,50;CI5;"
        "PM0;PD80,80,90,80,90,90;PM1;PM2;FT3,2,30;FP;EP;EA95,95;ER-5,-5;RA99,99;RR-1,-1;EW5,0,90;WG5,90,90;"
        "PC2,255,0,0;SP2;NP16;DT*,1;SI0.2,0.3;DI0,1;LO5;LBlabel*SR1,2;DR1,1;LO13;LBx\r\ny*SD1,21,2,1,3,10,4,12;"
        "AD4,20;SA;LB\x0ealt\x0f*PE7<=_ _?_?_;PE:\xc2<=\xc1\xc1\xc3\xc3;PG;\x1b%0A\x1b*b3Wabc\x1b%-12345X";
    QRandomGenerator random(20260101);
    for (int round = 0; round < 400; ++round) {
        QByteArray plot = seed;
        const int changes = 1 + random.bounded(8);
        for (int i = 0; i < changes; ++i) {
            const int at = random.bounded(plot.size());
            switch (random.bounded(3)) {
            case 0:
                plot[at] = char(random.bounded(256));
                break;
            case 1:
                plot.remove(at, 1 + random.bounded(8));
                break;
            default:
                plot.insert(at, plot.mid(random.bounded(plot.size()), random.bounded(16)));
                break;
            }
        }
        if (random.bounded(4) == 0)
            plot.truncate(random.bounded(plot.size() + 1));
        DrawAll(PlotInterpreter::Read(plot));
    }
}

void TestZedodiPlotHostile::pointBoundHolds()
{
    // More points than the bound, as a short repeated command: the rest is left out, not stored.
    QByteArray plot = "IN;SP1;PD";
    const QByteArray step = "PR1,0,0,1,-1,0,0,-1;";
    plot.reserve(step.size() * (PlotInterpreter::kMaxPoints / 4 + 1024) + 16);
    for (int i = 0; i < PlotInterpreter::kMaxPoints / 4 + 1024; ++i)
        plot += step;
    const PlotDocument document = PlotInterpreter::Read(plot);
    QVERIFY(document.limited);
    int points = 0;
    for (const Zedodi::PlotStrokeGroup &group : document.pages.value(0).strokes)
        for (const Zedodi::PlotStrokeChunk &chunk : group.chunks)
            points += chunk.points;
    QVERIFY(points <= PlotInterpreter::kMaxPoints);
    QVERIFY(points > PlotInterpreter::kMaxPoints / 2);
}

NOLU_TEST_MAIN(TestZedodiPlotHostile)
#include "tst_zedodiplothostile.moc"
