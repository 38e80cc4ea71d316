#include "printgeometry.h"
#include "printinfo.h"
#include "printsettings.h"

#include "nolutestsupport.h"

#include <QPrinter>

#include <cmath>

Q_DECLARE_METATYPE(RectF)

namespace
{
RectF Rect(double x1, double y1, double x2, double y2)
{
    return RectF(PointF(x1, y1), PointF(x2, y2));
}

// At 25.4 dots per inch a device unit is a millimetre.
void MillimetreDevice(PrintInfo &info)
{
    info.dDpiX = info.dDpiY = 25.4;
}

const QList<QSize> Papers = {QSize(2100, 2970), QSize(2970, 4200), QSize(2159, 2794), QSize(4200, 5940)};
}

class TestPrintGeometry : public QObject
{
    Q_OBJECT

private slots:
    void clip_data()
    {
        QTest::addColumn<int>("rotation");
        QTest::addColumn<bool>("qpf");
        QTest::addColumn<RectF>("clip");
        QTest::addColumn<RectF>("requested");
        QTest::addColumn<RectF>("expected");
        const RectF page = Rect(0, 0, 100, 200);
        const RectF box = Rect(10, 20, 90, 180);
        QTest::newRow("0") << 0 << false << page << Rect(-10, 250, 120, -20) << Rect(0, 200, 100, 0);
        QTest::newRow("0 qpf") << 0 << true << page << Rect(-10, -20, 120, 250) << Rect(0, 0, 100, 200);
        QTest::newRow("90") << 90 << false << page << Rect(120, 250, -10, -20) << Rect(100, 200, 0, 0);
        QTest::newRow("180") << 180 << false << page << Rect(120, -20, -10, 250) << Rect(100, 0, 0, 200);
        QTest::newRow("270") << 270 << false << page << Rect(-10, -20, 120, 250) << Rect(0, 0, 100, 200);
        QTest::newRow("0 cropped") << 0 << false << box << Rect(-10, 250, 120, -20) << Rect(10, 180, 90, 20);
        QTest::newRow("0 qpf cropped") << 0 << true << box << Rect(-10, -20, 120, 250) << Rect(10, 20, 90, 180);
        QTest::newRow("90 cropped") << 90 << false << box << Rect(120, 250, -10, -20) << Rect(90, 180, 10, 20);
        QTest::newRow("inside stays") << 0 << false << page << Rect(5, 150, 50, 30) << Rect(5, 150, 50, 30);
    }

    void clip()
    {
        QFETCH(int, rotation);
        QFETCH(bool, qpf);
        QFETCH(RectF, clip);
        QFETCH(RectF, requested);
        QFETCH(RectF, expected);
        QCOMPARE(PrintGeometry::ClipRegion(requested, clip, rotation, qpf), expected);
    }

    void documentFormat_data()
    {
        QTest::addColumn<bool>("cropped");
        QTest::addColumn<bool>("qpf");
        QTest::addColumn<int>("rotation");
        QTest::addColumn<QSizeF>("page");
        QTest::addColumn<QSizeF>("docMM");
        QTest::addColumn<RectF>("region");
        QTest::newRow("page") << false << false << 0 << QSizeF(210, 297) << QSizeF(210, 297)
                              << Rect(0, 297, 210, 0);
        QTest::newRow("page turned") << false << false << 90 << QSizeF(210, 297) << QSizeF(297, 210)
                                     << Rect(210, 297, 0, 0);
        QTest::newRow("qpf hundredths") << false << true << 0 << QSizeF(210, 297) << QSizeF(210, 297)
                                        << Rect(0, 0, 210, 297);
        QTest::newRow("cropped") << true << false << 270 << QSizeF(80, 160) << QSizeF(160, 80)
                                 << Rect(10, 20, 90, 180);
    }

    void documentFormat()
    {
        QFETCH(bool, cropped);
        QFETCH(bool, qpf);
        QFETCH(int, rotation);
        QFETCH(QSizeF, page);
        QFETCH(QSizeF, docMM);
        QFETCH(RectF, region);
        const double unit = qpf ? 100 : 1;
        RectF requested = Rect(-10, 400, 300, -20);
        if (qpf || rotation == 270)
            requested = Rect(-10, -20, 300, 400);
        if (rotation == 90)
            requested = Rect(300, 400, -10, -20);
        const PrintGeometry::DocumentFormat format = PrintGeometry::DocumentFormatFor(
            requested, cropped, Rect(10, 20, 90, 180), 210 * unit, 297 * unit, rotation, qpf);
        QCOMPARE(QSizeF(format.pageWidth, format.pageHeight), page);
        QCOMPARE(QSizeF(format.docWidthMM, format.docHeightMM), docMM);
        QCOMPARE(format.region, region);
    }

    void extents_data()
    {
        QTest::addColumn<int>("rotation");
        QTest::addColumn<bool>("qpf");
        QTest::addColumn<bool>("cropped");
        QTest::addColumn<QList<double>>("expected"); // width, height, left, top
        QTest::newRow("0") << 0 << false << false << QList<double>{50, 100, 10, 50};
        QTest::newRow("0 cropped") << 0 << false << true << QList<double>{50, 100, 5, 57};
        QTest::newRow("0 qpf") << 0 << true << false << QList<double>{50, 100, 10, 150};
        QTest::newRow("0 qpf cropped") << 0 << true << true << QList<double>{50, 100, 5, 157};
        QTest::newRow("90") << 90 << false << false << QList<double>{100, 50, 50, 90};
        QTest::newRow("90 cropped") << 90 << false << true << QList<double>{100, 50, 57, 95};
        QTest::newRow("180") << 180 << false << false << QList<double>{50, 100, 90, 150};
        QTest::newRow("180 cropped") << 180 << false << true << QList<double>{50, 100, 95, 143};
        QTest::newRow("270") << 270 << false << false << QList<double>{100, 50, 150, 10};
        QTest::newRow("270 cropped") << 270 << false << true << QList<double>{100, 50, 143, 5};
    }

    void extents()
    {
        QFETCH(int, rotation);
        QFETCH(bool, qpf);
        QFETCH(bool, cropped);
        QFETCH(QList<double>, expected);
        PrintInfo info;
        MillimetreDevice(info);
        info.dPageWidth = 100;
        info.dPageHeight = 200;
        info.region = Rect(10, 150, 60, 50);
        PrintGeometry::SetRegionExtents(info, rotation, qpf, cropped, 5, 7);
        QCOMPARE(info.dRegionWidth, expected.at(0));
        QCOMPARE(info.dRegionHeight, expected.at(1));
        QCOMPARE(info.dRegionLeft, expected.at(2));
        QCOMPARE(info.dRegionTop, expected.at(3));
    }

    void extentsInDeviceUnits()
    {
        PrintInfo info;
        info.dDpiX = 600;
        info.dDpiY = 300;
        info.dPageHeight = 200;
        info.region = Rect(0, 200, 25.4, 149.2);
        PrintGeometry::SetRegionExtents(info, 0, false, false, 0, 0);
        QCOMPARE(info.dRegionWidth, 600.0);
        QVERIFY(qAbs(info.dRegionHeight - 600.0) < 1e-9);
    }

    void paperForDocument_data()
    {
        QTest::addColumn<QSizeF>("document");
        QTest::addColumn<QList<QSize>>("papers");
        QTest::addColumn<QSizeF>("expected");
        QTest::newRow("exact") << QSizeF(210, 297) << Papers << QSizeF(210, 297);
        QTest::newRow("wide turned") << QSizeF(297, 210) << Papers << QSizeF(297, 210);
        QTest::newRow("within 5 points beats earlier candidate")
            << QSizeF(211, 298) << QList<QSize>{QSize(2970, 4200), QSize(2100, 2970)} << QSizeF(210, 297);
        QTest::newRow("least excess width") << QSizeF(200, 280) << Papers << QSizeF(210, 297);
        QTest::newRow("larger only") << QSizeF(212, 400) << Papers << QSizeF(297, 420);
        QTest::newRow("then height") << QSizeF(250, 400) << QList<QSize>{QSize(3000, 5000), QSize(3000, 4500)}
                                     << QSizeF(300, 450);
        QTest::newRow("wide larger only") << QSizeF(400, 212) << Papers << QSizeF(420, 297);
        QTest::newRow("none large enough") << QSizeF(900, 600) << Papers << QSizeF(900, 600);
        QTest::newRow("no papers") << QSizeF(210, 297) << QList<QSize>() << QSizeF(210, 297);
    }

    void paperForDocument()
    {
        QFETCH(QSizeF, document);
        QFETCH(QList<QSize>, papers);
        QFETCH(QSizeF, expected);
        const QSizeF paper = PrintGeometry::PaperForDocument(document.width(), document.height(), papers, 50.8, 25.4);
        QVERIFY2(qAbs(paper.width() - 2 * expected.width()) < 1e-6, qPrintable(QString::number(paper.width())));
        QVERIFY2(qAbs(paper.height() - expected.height()) < 1e-6, qPrintable(QString::number(paper.height())));
    }

    void marginMaxima()
    {
        PrintGeometry::MarginMaxima current;
        current.top = 7;
        current.distance = 9;
        const PrintGeometry::MarginMaxima maxima = PrintGeometry::MarginMaximaFor(210, 297, current);
        QCOMPARE(maxima.top, 7.0);
        QCOMPARE(maxima.bottom, 5.94);
        QCOMPARE(maxima.left, 4.2);
        QCOMPARE(maxima.right, 4.2);
        QCOMPARE(maxima.distance, 4.2);
    }

    void printableSize_data()
    {
        QTest::addColumn<bool>("header");
        QTest::addColumn<bool>("footer");
        QTest::addColumn<bool>("originalSize");
        QTest::addColumn<bool>("documentFormat");
        QTest::addColumn<QSizeF>("expected");
        QTest::newRow("margins only") << false << false << false << false << QSizeF(1880, 2730);
        QTest::newRow("header and footer") << true << true << false << false << QSizeF(1880, 2330);
        QTest::newRow("header") << true << false << false << false << QSizeF(1880, 2480);
        QTest::newRow("original size ignores header") << true << true << true << false << QSizeF(1880, 2730);
        QTest::newRow("original size and document format") << true << true << true << true << QSizeF(2080, 2930);
        QTest::newRow("document format alone") << false << false << false << true << QSizeF(1880, 2730);
    }

    void printableSize()
    {
        QFETCH(bool, header);
        QFETCH(bool, footer);
        QFETCH(bool, originalSize);
        QFETCH(bool, documentFormat);
        QFETCH(QSizeF, expected);
        PrintInfo info;
        info.dDpiX = info.dDpiY = 254; // ten dots a millimetre
        info.dPaperWidth = 2100;
        info.dPaperHeight = 2970;
        info.dOffsetX = 10;
        info.dOffsetY = 20;
        PrintGeometry::Margins margins;
        margins.left = margins.right = margins.top = margins.bottom = 1;
        margins.headerHeight = 2;
        margins.headerDistance = 0.5;
        margins.footerHeight = 1;
        margins.footerDistance = 0.5;
        margins.header = header;
        margins.footer = footer;
        PrintGeometry::SetPrintableSize(info, margins, originalSize, documentFormat);
        QVERIFY(qAbs(info.dPrintableWidth - expected.width()) < 1e-9);
        QVERIFY(qAbs(info.dPrintableHeight - expected.height()) < 1e-9);
    }

    void factor_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("documentScale");
        QTest::addColumn<double>("factor");
        QTest::newRow("original") << int(PrintSettings::ModeOriginal) << 500.0 << 1.0;
        QTest::newRow("region") << int(PrintSettings::ModeRegion) << 500.0 << 0.5;
        QTest::newRow("fit") << int(PrintSettings::ModeFit) << 500.0 << 2.0;
        QTest::newRow("scale") << int(PrintSettings::ModeScale) << 500.0 << 3.0;
        QTest::newRow("enlarge") << int(PrintSettings::ModeEnlargeReduce) << 500.0 << 4.0;
        QTest::newRow("scale, unmeasured document") << int(PrintSettings::ModeScale) << 0.0 << 1500.0;
    }

    void factor()
    {
        QFETCH(int, mode);
        QFETCH(double, documentScale);
        QFETCH(double, factor);
        PrintInfo info;
        info.dDocWidth = 400;
        info.dDocHeight = 300;
        info.dPrintableWidth = 200;
        info.dPrintableHeight = 200;
        info.dRegionWidth = 60;
        info.dRegionHeight = 100;
        QCOMPARE(PrintGeometry::ScaleFactor(info, mode, 1500, documentScale, 25), factor);
        info.dRegionWidth = 0;
        QCOMPARE(PrintGeometry::ScaleFactor(info, mode, 1500, documentScale, 25), 0.0);
    }

    void a3OnA4()
    {
        PrintInfo info;
        info.dDpiX = info.dDpiY = 600;
        info.dDocWidth = 297 / 25.4 * 600;
        info.dDocHeight = 420 / 25.4 * 600;
        info.dRegionWidth = info.dDocWidth;
        info.dRegionHeight = info.dDocHeight;
        info.dPaperWidth = 210 / 25.4 * 600;
        info.dPaperHeight = 297 / 25.4 * 600;
        PrintGeometry::Margins margins;
        margins.left = margins.right = margins.top = margins.bottom = 0.6;
        PrintGeometry::SetPrintableSize(info, margins, false, false);
        const double factor = PrintGeometry::ScaleFactor(info, PrintSettings::ModeFit, 0, 500, 0);
        QVERIFY(qAbs(factor - 1.5) < 1e-9);
        QCOMPARE(PrintGeometry::ShownPrintScale(factor * 500), 750.0);
    }

    void shownScale_data()
    {
        QTest::addColumn<double>("computed");
        QTest::addColumn<double>("shown");
        QTest::newRow("below one") << 0.4 << 1.0;
        QTest::newRow("one decimal") << 746.84 << 746.8;
        QTest::newRow("half up") << 12.25 << 12.3;
    }

    void shownScale()
    {
        QFETCH(double, computed);
        QFETCH(double, shown);
        QCOMPARE(PrintGeometry::ShownPrintScale(computed), shown);
    }

    void percentUnderGermanLocale()
    {
        const double printScale = PrintGeometry::PrintScaleForPercent(500, 250);
        QCOMPARE(printScale, 200.0);
        const QLocale previous;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QString text = PrintScaleText(printScale);
        QLocale::setDefault(previous);
        QCOMPARE(text, QStringLiteral("200,0"));
        QCOMPARE(PrintGeometry::PrintScaleForPercent(500, 0), 0.0);
        QCOMPARE(PrintGeometry::PrintScaleForPercent(0, 50), 2.0);
    }

    void fits_data()
    {
        QTest::addColumn<double>("printScale");
        QTest::addColumn<double>("documentScale");
        QTest::addColumn<bool>("fits");
        QTest::newRow("boundary") << 1000.0 << 500.0 << true;
        QTest::newRow("just over") << 999.0 << 500.0 << false;
        QTest::newRow("unmeasured document") << 2.0 << 0.0 << true;
        QTest::newRow("unmeasured, too large") << 1.0 << 0.0 << false;
    }

    void fits()
    {
        QFETCH(double, printScale);
        QFETCH(double, documentScale);
        QFETCH(bool, fits);
        PrintInfo info;
        info.dDocWidth = 1000;
        info.dDocHeight = 100;
        info.dPrintableWidth = 500;
        info.dPrintableHeight = 500;
        QCOMPARE(PrintGeometry::PageFits(info, printScale, documentScale), fits);
    }

    void regionAtScale_data()
    {
        QTest::addColumn<int>("rotation");
        QTest::addColumn<bool>("qpf");
        QTest::addColumn<RectF>("expected");
        QTest::newRow("0") << 0 << false << Rect(10, 20, 210, -80);
        QTest::newRow("0 qpf") << 0 << true << Rect(10, 20, 210, 120);
        QTest::newRow("90") << 90 << false << Rect(10, 20, -90, -180);
        QTest::newRow("180") << 180 << false << Rect(10, 20, -190, 120);
        QTest::newRow("270") << 270 << false << Rect(10, 20, 110, 220);
    }

    void regionAtScale()
    {
        QFETCH(int, rotation);
        QFETCH(bool, qpf);
        QFETCH(RectF, expected);
        PrintInfo info;
        MillimetreDevice(info);
        info.dPrintableWidth = 100;
        info.dPrintableHeight = 50;
        info.region = Rect(10, 20, 0, 0);
        QCOMPARE(PrintGeometry::RegionAtScale(info, rotation, qpf, 1000, 500), expected);
    }

    void automaticHeight()
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setResolution(600);
        PrintInfo info;
        info.dDpiX = info.dDpiY = 600;
        info.dPaperWidth = 210 / 25.4 * 600;
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSize(10);
        QCOMPARE(PrintGeometry::AutomaticHeight(QString(), font, Qt::AlignLeft, &printer, info, 0.6, 0.6), 0.0);
        const double height = PrintGeometry::AutomaticHeight(QStringLiteral("Eins\nZwei\nDrei"), font, Qt::AlignLeft,
                                                             &printer, info, 0.6, 0.6);
        const double lineSpacing = QFontMetricsF(font, &printer).lineSpacing() / 600 * 2.54;
        QVERIFY2(qAbs(height - 3 * lineSpacing) < 0.02, qPrintable(QString::number(height)));
        QCOMPARE(std::round(height * 100) / 100, height);
    }
};

NOLU_TEST_MAIN(TestPrintGeometry)
#include "tst_printgeometry.moc"
