#include "docfixtures.h"
#include "docviewer.h"
#include "kitstub.h"
#include "nolutestsupport.h"
#include "rectf.h"
#include "vadthread.h"
#include "zedodifixtures.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>

using DocTest::kWindow;
using DocTest::Viewer;

namespace {

const int kPrinter = 7;

RectF Rect(double x1, double y1, double x2, double y2)
{
    RectF r;
    r.x1 = x1;
    r.y1 = y1;
    r.x2 = x2;
    r.y2 = y2;
    return r;
}

int DarkPixels(const QImage &image)
{
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
    return dark;
}

} // namespace

// Printing and raster output of kit documents through the rendering thread.
class TestVadThreadPrint : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void printsTheCurrentPage();
    void failedPrintIsReported();
    void writesARasterFile();
    void nothingWithoutADocument();

private:
    NoluTest::TestFolder m_folder;
    QString m_pdf;
};

void TestVadThreadPrint::initTestCase()
{
    // Page 1 is blank, page 2 shows the red box and the text line.
    m_pdf = ZedodiTest::WritePdf(m_folder.filePath(QStringLiteral("print.pdf")), true);
}

void TestVadThreadPrint::init()
{
    KitStub::Reset();
}

void TestVadThreadPrint::printsTheCurrentPage()
{
    Viewer v;
    QVERIFY(v.Open(m_pdf));
    QString error;
    QVERIFY2(v.thread.LoadPageSync(1, kWindow, error, 0), qPrintable(error));
    QVERIFY(v.thread.CreatePrinter(kPrinter, kWindow));
    // An A4 sheet at 25.4 dpi: one pixel per millimetre.
    QImage sheet(210, 297, QImage::Format_RGB32);
    sheet.setDotsPerMeterX(1000);
    sheet.setDotsPerMeterY(1000);
    sheet.fill(Qt::white);
    {
        QPainter painter(&sheet);
        QVERIFY(v.thread.PrintRect(kPrinter, kWindow, intptr_t(&painter), Rect(0, 0, 210, 297), Rect(0, 0, 210, 297)));
    }
    v.thread.RemovePrinter(kPrinter);
    QVERIFY(KitStub::Calls().contains(QStringLiteral("vgPrintRect")));
    // The red box of page 1: 30 to 90 mm from the left, 40 to 65 mm from the top.
    int red = 0;
    for (int y = 45; y < 60; ++y)
        for (int x = 35; x < 85; ++x)
            red += qRed(sheet.pixel(x, y)) > 200 && qGreen(sheet.pixel(x, y)) < 80 ? 1 : 0;
    QCOMPARE(red, 15 * 50);
    QVERIFY(DarkPixels(sheet) > 0);
    QCOMPARE(v.failed.count(), 0);
}

void TestVadThreadPrint::failedPrintIsReported()
{
    Viewer v;
    QVERIFY(v.Open(m_pdf));
    QImage sheet(20, 20, QImage::Format_RGB32);
    QPainter painter(&sheet);
    QVERIFY(!v.thread.PrintRect(kPrinter, kWindow, intptr_t(&painter), Rect(0, 0, 10, 10), Rect(0, 0, 10, 10)));
    QCOMPARE(v.failed.last().at(0).toString(), QStringLiteral("Cannot operate with 'zedodi' component:  vgPrintRect."));
    QCOMPARE(v.failed.last().at(1).toInt(), kWindow);
    QVERIFY(v.thread.CreatePrinter(kPrinter, kWindow));
    QVERIFY(!v.thread.CreatePrinter(kPrinter, kWindow + 1));
    QCOMPARE(v.failed.last().at(0).toString(),
             QStringLiteral("Cannot operate with 'zedodi' component:  vgCreatePrinter."));
    QCOMPARE(v.failed.last().at(1).toInt(), kWindow + 1);
}

void TestVadThreadPrint::writesARasterFile()
{
    Viewer v;
    QVERIFY(v.Open(m_pdf));
    const QString path = m_folder.filePath(QStringLiteral("page.png"));
    QVERIFY(v.thread.CreateWriter(3, path, VAD_DOC_PNG));
    // The fifth value is the resolution, the first four the area; an empty area is the whole page.
    QVERIFY(v.thread.WritePageRaster(3, 1, false, 0, 0, 0, 0, 25.4));
    v.thread.RemoveWriter(3);
    const QImage image(path);
    // The page of the PDF writer is an A4 sheet rounded to whole points.
    QVERIFY2(qAbs(image.width() - 210) <= 1 && qAbs(image.height() - 297) <= 1, qPrintable(QString::number(image.width())));
    QVERIFY(!v.thread.WritePageRaster(3, 1, false, 0, 0, 0, 0, 25.4));
    QCOMPARE(v.failed.last().at(0).toString(),
             QStringLiteral("Cannot operate with 'zedodi' component:  vgWritePageRaster."));
    QCOMPARE(v.failed.last().at(1).toInt(), 3);
}

void TestVadThreadPrint::nothingWithoutADocument()
{
    Viewer v;
    QImage sheet(20, 20, QImage::Format_RGB32);
    QPainter painter(&sheet);
    QVERIFY(!v.thread.CreatePrinter(kPrinter, kWindow));
    QVERIFY(!v.thread.PrintRect(kPrinter, kWindow, intptr_t(&painter), Rect(0, 0, 10, 10), Rect(0, 0, 10, 10)));
    QVERIFY(!v.thread.CreateWriter(3, m_folder.filePath(QStringLiteral("x.png")), VAD_DOC_PNG));
    v.thread.CancelPrinting(kPrinter);
    v.thread.RemovePrinter(kPrinter);
    QCOMPARE(v.failed.count(), 0);
}

NOLU_TEST_MAIN(TestVadThreadPrint)
#include "tst_vadthreadprint.moc"
