#include "docfixtures.h"
#include "imagecomparison.h"
#include "kitstub.h"
#include "nolutestsupport.h"
#include "tilemanager.h"
#include "vadthread.h"
#include "viewfixture.h"

#include <QImageWriter>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

using DocTest::ShownView;

namespace {
double Scale(DocViewBase *view)
{
    double x = 0, y = 0;
    view->GetVadThread()->GetCurrentScale(&x, &y, view->GetWinID());
    return x;
}

// Turns the wheel over the view; true when the view kept the turn, false when it left it to the
// scroll area.
bool Wheel(const ShownView &shown, int delta)
{
    QWheelEvent wheel(QPointF(100, 100), shown.view->mapToGlobal(QPoint(100, 100)), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(shown.view, &wheel);
    return wheel.isAccepted();
}

QPoint Bars(const ShownView &shown)
{
    return QPoint(shown.area->horizontalScrollBar()->value(), shown.area->verticalScrollBar()->value());
}
} // namespace

class TestDocViewBaseZoom : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void zoomSteps_data();
    void zoomSteps();
    void zoomKeepsTheCentre();
    void fitWidthAndWindow();
    void zoomLimits_data();
    void zoomLimits();
    void zoomRectangle_data();
    void zoomRectangle();
    void resizeKeepsTheTopLeftPagePoint();
    void resizeToZeroIsIgnored_data();
    void resizeToZeroIsIgnored();
    void pictureAtScaleOneShowsOnePixelPerPixel();
    void smallTargetsScrollToZero_data();
    void smallTargetsScrollToZero();
    void centringAtTheLeftEdgeShiftsThePage();
    void fixedVerticalAxisIgnoresWheelAndArrows();
    void controlHomeGoesToTopHomeFitsWidth();
    void pageKeysAndActionsTurnPages();
    void escapeWhileLoadingClosesTheDocument();

private:
    NoluTest::TestFolder m_folder;
    QString m_pdf;
};

void TestDocViewBaseZoom::initTestCase()
{
    m_pdf = DocTest::WritePdf(m_folder.filePath(QStringLiteral("three.pdf")),
                              {QSizeF(210, 297), QSizeF(210, 297), QSizeF(210, 297)});
    QVERIFY(!m_pdf.isEmpty());
}

void TestDocViewBaseZoom::init()
{
    KitStub::Reset();
}

void TestDocViewBaseZoom::zoomSteps_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<double>("factor");
    QTest::newRow("in") << int(Qt::Key_Plus) << int(Qt::NoModifier) << 1.25;
    QTest::newRow("in with Shift") << int(Qt::Key_Plus) << int(Qt::ShiftModifier) << 1.03;
    QTest::newRow("in with Control") << int(Qt::Key_Plus) << int(Qt::ControlModifier) << 1.5;
    QTest::newRow("in by =") << int(Qt::Key_Equal) << int(Qt::NoModifier) << 1.25;
    QTest::newRow("out") << int(Qt::Key_Minus) << int(Qt::NoModifier) << 1 / 1.25;
    QTest::newRow("out with Shift") << int(Qt::Key_Minus) << int(Qt::ShiftModifier) << 1 / 1.03;
    QTest::newRow("out with Control") << int(Qt::Key_Underscore) << int(Qt::ControlModifier) << 1 / 1.5;
}

void TestDocViewBaseZoom::zoomSteps()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(double, factor);
    ShownView shown;
    QVERIFY(shown.Open(m_pdf));
    const double before = Scale(shown.view);
    const int width = shown.view->PageSizes().first().width();
    QTest::keyClick(shown.view, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    const double ratio = Scale(shown.view) / before;
    QVERIFY2(qAbs(ratio - factor) < 0.006, qPrintable(QString::number(ratio)));
    QVERIFY(qAbs(shown.view->PageSizes().first().width() - width * factor) <= 2);
    QVERIFY(shown.WaitCovered());
}

void TestDocViewBaseZoom::zoomKeepsTheCentre()
{
    ShownView shown;
    QVERIFY(shown.Open(m_pdf));
    shown.view->ZoomIn();
    shown.view->ZoomIn();
    shown.view->ScrollWidget(150, 300, false, false);
    // Conversions go through the kit's viewport, which the paint after a move sets.
    QVERIFY(shown.WaitCovered());
    const PointF before = shown.view->GetCenterPage();
    shown.view->ZoomIn();
    QVERIFY(shown.WaitCovered());
    const PointF after = shown.view->GetCenterPage();
    // Within two device pixels at the new scale.
    QVERIFY2(before.Compare(after, 2.0 / 1.25 / Scale(shown.view) * 25.4),
             qPrintable(before.GetTitle() + " / " + after.GetTitle()));
}

void TestDocViewBaseZoom::fitWidthAndWindow()
{
    ShownView shown;
    QVERIFY(shown.Open(m_pdf));
    shown.view->ZoomWidth(false, true);
    const QSize viewport = shown.area->viewport()->size();
    QVERIFY2(qAbs(shown.view->PageSizes().first().width() - viewport.width()) <= 1,
             qPrintable(QString("%1 %2").arg(shown.view->PageSizes().first().width()).arg(viewport.width())));
    QCOMPARE(shown.area->horizontalScrollBar()->maximum(), 0);
    QVERIFY(shown.area->verticalScrollBar()->maximum() > 0);
    QVERIFY(shown.WaitCovered());
    shown.view->ZoomWindow(false);
    const QSize page = shown.view->PageSizes().first();
    const QSize most = shown.area->maximumViewportSize();
    QVERIFY(page.width() <= most.width() && page.height() <= most.height());
    QVERIFY(page.height() >= most.height() - 2);
    QCOMPARE(shown.view->VisibleRect().top(), 0);
    QVERIFY(shown.WaitCovered());
}

void TestDocViewBaseZoom::zoomLimits_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("zoomIn");
    QTest::addColumn<bool>("zoomOut");
    QTest::newRow("1600: in would reach 2000") << 1600.0 << false << true;
    QTest::newRow("1500") << 1500.0 << true << true;
    QTest::newRow("0.0024: out would fall below 0.002") << 0.0024 << true << false;
    QTest::newRow("0.0026") << 0.0026 << true << true;
}

void TestDocViewBaseZoom::zoomLimits()
{
    QFETCH(double, scale);
    QFETCH(bool, zoomIn);
    QFETCH(bool, zoomOut);
    ShownView shown;
    QVERIFY(shown.Open(m_pdf));
    VadThread *thread = shown.view->GetVadThread();
    QVERIFY(thread->SetPageScale(scale, scale, shown.view->GetWinID()));
    shown.view->CheckZoom();
    const double before = Scale(shown.view);
    const QSize widget = shown.view->size();
    shown.view->ZoomIn();
    QCOMPARE(shown.view->size() != widget, zoomIn);
    QVERIFY(thread->SetPageScale(before, before, shown.view->GetWinID()));
    shown.view->CheckZoom();
    const QSize again = shown.view->size();
    shown.view->ZoomOut();
    QCOMPARE(shown.view->size() != again, zoomOut);
}

void TestDocViewBaseZoom::zoomRectangle_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<bool>("zooms");
    QTest::newRow("7 x 7") << QRect(100, 100, 7, 7) << false;
    QTest::newRow("8 x 2") << QRect(100, 100, 8, 2) << true;
    QTest::newRow("60 x 40") << QRect(100, 100, 60, 40) << true;
}

void TestDocViewBaseZoom::zoomRectangle()
{
    QFETCH(QRect, rect);
    QFETCH(bool, zooms);
    ShownView shown;
    QVERIFY(shown.Open(m_pdf));
    const double before = Scale(shown.view);
    shown.view->ZoomRect(rect);
    if (!zooms) {
        QCOMPARE(Scale(shown.view), before);
        return;
    }
    const QRect visible = shown.view->VisibleRect();
    const double expected = qMin(double(visible.width()) / rect.width(), double(visible.height()) / rect.height());
    QVERIFY2(qAbs(Scale(shown.view) / before - expected) / expected < 0.02,
             qPrintable(QString("%1 %2").arg(Scale(shown.view) / before).arg(expected)));
}

void TestDocViewBaseZoom::resizeKeepsTheTopLeftPagePoint()
{
    ShownView shown;
    QVERIFY(shown.Open(m_pdf));
    shown.view->ZoomIn();
    shown.view->ZoomIn();
    shown.view->ScrollWidget(120, 400, false, false);
    QVERIFY(shown.WaitCovered());
    const QPoint topLeft = shown.view->VisibleRect().topLeft();
    double x0 = 0, y0 = 0;
    QVERIFY(shown.view->GetVadThread()->ConvertDeviceToPage(shown.view->GetWinID(), 1, topLeft.x(), topLeft.y(),
                                                            &x0, &y0, false));
    shown.area->resize(800, 560);
    QTest::qWait(50);
    shown.view->ForceViewportResize();
    QVERIFY(shown.WaitCovered());
    const QPoint after = shown.view->VisibleRect().topLeft();
    double x1 = 0, y1 = 0;
    QVERIFY(shown.view->GetVadThread()->ConvertDeviceToPage(shown.view->GetWinID(), 1, after.x(), after.y(), &x1,
                                                            &y1, false));
    const double pixel = 25.4 / 96.0 / Scale(shown.view) * 3;
    QVERIFY2(qAbs(x1 - x0) <= pixel && qAbs(y1 - y0) <= pixel,
             qPrintable(QString("%1,%2 -> %3,%4").arg(x0).arg(y0).arg(x1).arg(y1)));
    QVERIFY(shown.WaitCovered());
}

void TestDocViewBaseZoom::resizeToZeroIsIgnored_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("width 0") << QSize(0, 400);
    QTest::newRow("height 0") << QSize(400, 0);
}

void TestDocViewBaseZoom::resizeToZeroIsIgnored()
{
    QFETCH(QSize, size);
    ShownView shown;
    QVERIFY(shown.Open(m_pdf));
    const QList<QSize> pages = shown.view->PageSizes();
    const QSize widget = shown.view->size();
    const double scale = Scale(shown.view);
    QCOMPARE(shown.view->ResizeCentered(size.width(), size.height(), true, true, false), 0);
    QCOMPARE(shown.view->PageSizes(), pages);
    QCOMPARE(shown.view->size(), widget);
    QCOMPARE(Scale(shown.view), scale);
    QVERIFY(!shown.view->Standard()->IsEmpty());
}

void TestDocViewBaseZoom::pictureAtScaleOneShowsOnePixelPerPixel()
{
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        for (int x = 0; x < 300; x += 4)
            painter.fillRect(x, 0, 2, 200, QColor(200, 30, 30));
        painter.fillRect(40, 40, 100, 60, QColor(20, 20, 160));
    }
    picture.setDotsPerMeterX(3937);
    picture.setDotsPerMeterY(3937);
    const QString file = m_folder.filePath(QStringLiteral("stripes.png"));
    QVERIFY(QImageWriter(file).write(picture));
    ShownView shown(QSize(500, 400));
    QVERIFY(shown.Open(file));
    QVERIFY(shown.view->IsPictureFile());
    QCOMPARE(shown.view->GetImageInfo()->width, 300u);
    QCOMPARE(shown.view->GetImageInfo()->height, 200u);
    QVERIFY(qAbs(shown.view->GetImageInfo()->minResolution - 100) < 0.1);
    QTest::keyPress(shown.view, Qt::Key_Shift, Qt::ShiftModifier);
    shown.view->ZoomOrig();
    QTest::keyRelease(shown.view, Qt::Key_Shift);
    QCOMPARE(shown.view->PageSizes().first(), QSize(300, 200));
    QVERIFY(shown.WaitCovered());
    shown.Settle();
    // The page is centred in the viewport: it is found as the part that differs from the background.
    const QImage grabbed = shown.view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb background = grabbed.pixel(0, 0);
    QRect page;
    for (int y = 0; y < grabbed.height(); ++y) {
        for (int x = 0; x < grabbed.width(); ++x) {
            if (grabbed.pixel(x, y) != background)
                page |= QRect(x, y, 1, 1);
        }
    }
    QCOMPARE(page.size(), QSize(300, 200));
    const QImage actual = grabbed.copy(page);
    NOLU_COMPARE_IMAGES(actual, picture, 24, 0.01, QStringLiteral("docviewbase_picture"));
}

void TestDocViewBaseZoom::smallTargetsScrollToZero_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("expected");
    QTest::newRow("2") << 2 << 0;
    QTest::newRow("-2") << -2 << 0;
    QTest::newRow("3") << 3 << 3;
    QTest::newRow("40") << 40 << 40;
}

void TestDocViewBaseZoom::smallTargetsScrollToZero()
{
    QFETCH(int, target);
    QFETCH(int, expected);
    ShownView shown;
    QVERIFY(shown.Open(m_pdf));
    shown.view->ZoomIn();
    shown.view->ZoomIn();
    shown.view->ScrollWidget(60, 60, false, false);
    shown.view->ScrollWidget(target, target, false, false);
    QCOMPARE(Bars(shown), QPoint(expected, expected));
    QCOMPARE(shown.view->pos(), QPoint(-expected, -expected));
    QCOMPARE(shown.view->XShift(), 0);
}

void TestDocViewBaseZoom::centringAtTheLeftEdgeShiftsThePage()
{
    ShownView shown;
    QVERIFY(shown.Open(m_pdf));
    shown.view->ZoomIn();
    shown.view->ZoomIn();
    shown.view->ZoomIn();
    QVERIFY(shown.area->horizontalScrollBar()->maximum() > 0);
    const int width = shown.view->width();
    shown.view->SetPageCenter(PointF(0, 100), true);
    QVERIFY(shown.view->XShift() > 0);
    QCOMPARE(shown.area->horizontalScrollBar()->value(), 0);
    // The page's left edge now lies in the middle of the viewport.
    int x = 0, y = 0;
    QVERIFY(shown.view->GetVadThread()->ConvertPageToDevice(shown.view->GetWinID(), 1, 0, 100, &x, &y, false, false));
    const int centre = shown.area->viewport()->width() / 2;
    QVERIFY2(qAbs(x + shown.view->XShift() + shown.view->pos().x() - centre) <= 2,
             qPrintable(QString("%1 %2 %3").arg(x).arg(shown.view->XShift()).arg(centre)));
    QVERIFY(shown.view->width() > width);
    QVERIFY(shown.WaitCovered());
    shown.view->ScrollWidget(shown.area->horizontalScrollBar()->maximum() / 2, Bars(shown).y(), true, false);
    QCOMPARE(shown.view->XShift(), 0);
    QCOMPARE(shown.view->width(), width);
}

void TestDocViewBaseZoom::fixedVerticalAxisIgnoresWheelAndArrows()
{
    ShownView shown;
    ZoneInfo zone;
    zone.file = m_pdf;
    zone.verticalFix = true;
    shown.view->OpenFile(m_pdf, false, &zone);
    QVERIFY(QTest::qWaitFor([&] { return shown.view->LoadedPage() == 1; }, 20000));
    shown.view->SetEnableFix(true);
    shown.view->ZoomIn();
    shown.view->ZoomIn();
    QVERIFY(shown.area->verticalScrollBar()->maximum() > 100);
    shown.view->ScrollWidget(0, 50, false, true);
    QCOMPARE(Bars(shown).y(), 50);
    QVERIFY(Wheel(shown, -120));
    QVERIFY(Wheel(shown, 120));
    QTest::keyClick(shown.view, Qt::Key_Down);
    QTest::keyClick(shown.view, Qt::Key_Up);
    QTest::keyClick(shown.view, Qt::Key_Up);
    QCOMPARE(Bars(shown).y(), 50);
    shown.view->ScrollWidget(0, 200, false, false);
    QCOMPARE(Bars(shown).y(), 50);
    shown.view->ScrollWidget(0, 200, false, true);
    QCOMPARE(Bars(shown).y(), 200);
    // Without the fixed axis the wheel is left to the scroll area and the arrows scroll.
    shown.view->SetEnableFix(false);
    QVERIFY(!Wheel(shown, -120));
    QTest::keyClick(shown.view, Qt::Key_Down);
    QCOMPARE(Bars(shown).y(), 270);
    QTest::keyClick(shown.view, Qt::Key_Up, Qt::ShiftModifier);
    QCOMPARE(Bars(shown).y(), 260);
}

void TestDocViewBaseZoom::controlHomeGoesToTopHomeFitsWidth()
{
    ShownView shown;
    QVERIFY(shown.Open(m_pdf));
    shown.view->ZoomIn();
    shown.view->ScrollWidget(30, 400, false, false);
    const double scale = Scale(shown.view);
    QTest::keyClick(shown.view, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(Bars(shown).y(), 0);
    QCOMPARE(Scale(shown.view), scale);
    QTest::keyClick(shown.view, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(Bars(shown).y(), shown.area->verticalScrollBar()->maximum());
    // The thread takes no zoom while it prepares the newly visible page.
    QVERIFY(shown.WaitCovered());
    QTRY_VERIFY(!shown.view->GetVadThread()->IsBusy());
    QTest::keyClick(shown.view, Qt::Key_Home);
    QVERIFY(qAbs(shown.view->PageSizes().first().width() - shown.area->viewport()->width()) <= 1);
    QTest::keyClick(shown.view, Qt::Key_End);
    QVERIFY(shown.view->PageSizes().first().height() >= shown.area->maximumViewportSize().height() - 2);
}

void TestDocViewBaseZoom::pageKeysAndActionsTurnPages()
{
    ShownView shown;
    QVERIFY(shown.Open(m_pdf));
    shown.view->ZoomWidth(false, true);
    const int pageHeight = shown.view->PageSizes().first().height();
    shown.view->PageForward();
    QCOMPARE(Bars(shown).y(), pageHeight);
    QTRY_COMPARE(shown.view->CurrentPage(), 2);
    QTRY_VERIFY(shown.view->LoadedPage() == 2);
    shown.view->PageLast();
    QCOMPARE(Bars(shown).y(), qMin(2 * pageHeight, shown.area->verticalScrollBar()->maximum()));
    QCOMPARE(shown.view->CurrentPages().last(), 3);
    shown.view->PageFirst();
    QCOMPARE(Bars(shown).y(), 0);
    QTRY_COMPARE(shown.view->CurrentPage(), 1);
    QVERIFY(shown.WaitCovered());
    QTRY_VERIFY(!shown.view->GetVadThread()->IsBusy());
    // Fitting the window lets the wheel turn pages.
    shown.view->ZoomWindow(false);
    QVERIFY(Wheel(shown, -120));
    QTRY_COMPARE(shown.view->CurrentPage(), 2);
    QVERIFY(shown.WaitCovered());
}

void TestDocViewBaseZoom::escapeWhileLoadingClosesTheDocument()
{
    ShownView shown;
    shown.view->GetVadThread()->SetKit(KitStub::Table());
    QSignalSpy loaded(shown.view->GetVadThread(), &VadThread::FileLoaded);
    KitStub::WithholdPageDone(1);
    shown.view->OpenFile(m_pdf, false);
    QTRY_VERIFY(KitStub::Calls().contains(QStringLiteral("vgProcessPage")));
    QVERIFY(shown.view->GetVadThread()->IsBusy());
    QTest::keyClick(shown.view, Qt::Key_Escape);
    QVERIFY(!shown.view->GetVadThread()->IsBusy());
    QTest::qWait(300);
    QCOMPARE(loaded.count(), 0);
    QVERIFY(shown.view->CurrentFile().isEmpty());
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

NOLU_TEST_MAIN(TestDocViewBaseZoom)
#include "tst_docviewbasezoom.moc"
