// The document view's mouse tools, its text selection and printing from the view.
#include "actionshelperbase.h"
#include "docfixtures.h"
#include "docviewer.h"
#include "nolutestsupport.h"
#include "printhelper.h"
#include "qpffixtures.h"
#include "vadthread.h"
#include "viewfixture.h"

#include <QMessageBox>
#include <QScrollBar>

#include <cmath>

using namespace DocTest;
using NoluTest::TestFolder;

namespace {

// Actions that note what the view asks of them.
class NotingActions : public ActionsHelperBase
{
public:
    explicit NotingActions(DocViewBase *view) : ActionsHelperBase(view) {}
    void ExecContextMenu(const QPoint &) override { ++menus; }
    void SetPrint(bool checked) override { printChecked = checked; }
    void EnableCopy(bool enable) override { copyEnabled = enable; }

    int menus = 0;
    bool printChecked = false;
    bool copyEnabled = false;
};

// What the scripted print job answers.
struct PrintScript
{
    bool accept = true;
    bool needsRegion = true;
    RectF region = RectF(PointF(20, 200), PointF(60, 170));
    int started = 0;
};
PrintScript g_script;

class ScriptedPrintHelper : public PrintHelper
{
public:
    explicit ScriptedPrintHelper(DocViewBase *view) : PrintHelper(view) {}
    bool PrepareJob(const RectF &region) override
    {
        PrintHelper::PrepareJob(region);
        m_printScale = 0.75;
        m_region = g_script.region;
        return g_script.accept;
    }
    bool NeedsRegionSelection() const override { return g_script.needsRegion; }
    void StartPrinting() override { ++g_script.started; }
};

PrintHelper *MakeScripted(DocViewBase *view)
{
    return new ScriptedPrintHelper(view);
}

// A view that shows the scale it is told to show.
class ScaleView : public TestView
{
public:
    explicit ScaleView(ScrollArea *area) : TestView(area, true, true) {}
    void SetScaleY(double scale) override { shownScale = scale; }
    double shownScale = 0;
};

struct Fixture
{
    explicit Fixture(const QSize &size = QSize(640, 480)) : area(new ScrollArea), view(new ScaleView(area.get()))
    {
        actions = new NotingActions(view);
        view->SetActions(actions);
        area->setWidget(view);
        area->resize(size);
        area->show();
        exposed = QTest::qWaitForWindowExposed(area.get());
    }

    bool Open(const QString &file, ZoneInfo *zone = nullptr)
    {
        if (zone)
            zone->file = file;
        view->OpenFile(file, false, zone);
        return QTest::qWaitFor([this] { return view->LoadedPage() > 0 && !view->CurrentFile().isEmpty(); }, kWait)
               && QTest::qWaitFor([this] { return !view->CurrentPages().isEmpty(); }, kWait)
               && QTest::qWaitFor([this] { return !view->GetVadThread()->IsBusy(); }, kWait);
    }

    // The view point of a page point: the kit stacks the pages, the view adds its offsets.
    QPoint Device(int page, double x, double y)
    {
        int dx = 0, dy = 0;
        view->GetVadThread()->ConvertPageToDevice(view->GetWinID(), page, x, y, &dx, &dy, false, false);
        return QPoint(dx + view->XShift(), dy + view->GetVadThread()->GetHeightOffset() + view->YShift());
    }

    // Selects "alpha" with the text tool: 20 mm from the left, its baseline 40 mm from the top
    // (page y counts upwards); the point where the selection ended.
    QPoint SelectAlpha()
    {
        view->SelectText(true);
        const QPoint start = Device(1, 15, 297 - 30);
        const QPoint end = Device(1, 60, 297 - 42);
        SendMouse(view, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
        SendMouse(view, QEvent::MouseMove, end, Qt::NoButton, Qt::NoButton);
        SendMouse(view, QEvent::MouseButtonPress, end, Qt::LeftButton, Qt::LeftButton);
        return end;
    }

    // Print mode with the region placed by the mouse.
    bool EnterRegionMode()
    {
        g_script = PrintScript();
        view->OnPrint(true);
        return QTest::qWaitFor([this] { return view->GetMouseMode() == 4; }, kWait);
    }

    std::unique_ptr<ScrollArea> area;
    bool exposed = false;
    ScaleView *view;
    NotingActions *actions;
};

} // namespace

class TestDocViewBaseTools : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void selectionStartsAndEndsWithPresses();
    void selectionOnAnotherPageLoadsItFirst();
    void dragBeforeTheSelectedPageIsReportedStaysOnIt();
    void middleButtonPans_data();
    void middleButtonPans();
    void releaseWithoutToolClearsTheSelection();
    void busyThreadNeverReplacesTheSelectedText();
    void cancelledPrintDialogLeavesNoJob();
    void printRegionFollowsTheMouse_data();
    void printRegionFollowsTheMouse();
    void printRegionQuestion_data();
    void printRegionQuestion();
    void rightClickCancelsThePrintRegion();
    void spoolRegionIsScaledBy100();

private:
    TestFolder m_folder;
    QString m_words;
};

void TestDocViewBaseTools::initTestCase()
{
    m_words = WriteWordsPdf(m_folder.filePath(QStringLiteral("words.pdf")),
                            {{QStringLiteral("alpha"), QStringLiteral("beta")}, {QStringLiteral("gamma")},
                             {QStringLiteral("delta")}});
    QVERIFY(!m_words.isEmpty());
    DocViewBase::SetPrintHelperFactory(&MakeScripted);
}

void TestDocViewBaseTools::cleanup()
{
    if (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void TestDocViewBaseTools::selectionStartsAndEndsWithPresses()
{
    Fixture fixture;
    QVERIFY(fixture.Open(m_words));
    fixture.view->ZoomWidth(false, true);
    QVERIFY(QTest::qWaitFor([&] { return !fixture.view->CurrentPages().isEmpty(); }, kWait));
    fixture.view->SelectText(true);
    QCOMPARE(fixture.view->GetMouseMode(), 3);
    QCOMPARE(fixture.view->cursor().shape(), Qt::IBeamCursor);
    // Around "alpha": 20 mm from the left, its baseline 40 mm from the top (page y counts upwards).
    const QPoint start = fixture.Device(1, 15, 297 - 30);
    const QPoint end = fixture.Device(1, 60, 297 - 42);
    SendMouse(fixture.view, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    QVERIFY(fixture.view->IsTextSelectionActive());
    SendMouse(fixture.view, QEvent::MouseButtonRelease, start, Qt::LeftButton, Qt::NoButton);
    SendMouse(fixture.view, QEvent::MouseMove, end, Qt::NoButton, Qt::NoButton);
    SendMouse(fixture.view, QEvent::MouseButtonPress, end, Qt::LeftButton, Qt::LeftButton);
    QVERIFY(!fixture.view->IsTextSelectionActive());
    QCOMPARE(fixture.view->SelectedText().trimmed(), QStringLiteral("alpha"));
    QVERIFY(fixture.actions->copyEnabled);
}

void TestDocViewBaseTools::selectionOnAnotherPageLoadsItFirst()
{
    Fixture fixture(QSize(640, 900));
    QVERIFY(fixture.Open(m_words));
    fixture.view->ZoomSpecial(0.4, false, false);
    QVERIFY(QTest::qWaitFor([&] { return fixture.view->CurrentPages().contains(2); }, kWait));
    QCOMPARE(fixture.view->LoadedPage(), 1);
    fixture.view->SelectText(true);
    QSignalSpy pages(fixture.view->GetVadThread(), &VadThread::PageLoaded);
    const QPoint start = fixture.Device(2, 15, 297 - 30);
    const QPoint end = fixture.Device(2, 60, 297 - 42);
    SendMouse(fixture.view, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return fixture.view->LoadedPage() == 2; }, kWait));
    const int loads = pages.count();
    SendMouse(fixture.view, QEvent::MouseMove, end, Qt::NoButton, Qt::NoButton);
    SendMouse(fixture.view, QEvent::MouseButtonPress, end, Qt::LeftButton, Qt::LeftButton);
    QVERIFY(!fixture.view->IsTextSelectionActive());
    QCOMPARE(fixture.view->SelectedText().trimmed(), QStringLiteral("gamma"));
    // The visible pages are loaded again once the selection ends.
    QVERIFY(QTest::qWaitFor([&] { return pages.count() > loads; }, kWait));
}

void TestDocViewBaseTools::dragBeforeTheSelectedPageIsReportedStaysOnIt()
{
    Fixture fixture(QSize(640, 900));
    QVERIFY(fixture.Open(m_words));
    fixture.view->ZoomSpecial(0.4, false, false);
    QVERIFY(QTest::qWaitFor([&] { return fixture.view->CurrentPages().contains(2); }, kWait));
    QCOMPARE(fixture.view->LoadedPage(), 1);
    fixture.view->SelectText(true);
    const QPoint start = fixture.Device(2, 15, 297 - 30);
    const QPoint end = fixture.Device(2, 60, 297 - 42);
    SendMouse(fixture.view, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    QVERIFY(fixture.view->IsTextSelectionActive());
    // The kit has placed page 2 first, but the view has not heard of it: a drag now must not reach
    // the page the old placement would put under the mouse.
    QVERIFY(fixture.view->GetVadThread()->wait(kWait));
    QCOMPARE(fixture.view->LoadedPage(), 1);
    SendMouse(fixture.view, QEvent::MouseMove, end, Qt::NoButton, Qt::NoButton);
    QVERIFY(QTest::qWaitFor([&] { return fixture.view->LoadedPage() == 2; }, kWait));
    SendMouse(fixture.view, QEvent::MouseMove, end, Qt::NoButton, Qt::NoButton);
    SendMouse(fixture.view, QEvent::MouseButtonPress, end, Qt::LeftButton, Qt::LeftButton);
    QVERIFY(!fixture.view->IsTextSelectionActive());
    QCOMPARE(fixture.view->SelectedText().trimmed(), QStringLiteral("gamma"));
}

void TestDocViewBaseTools::middleButtonPans_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("selecting");
    QTest::addColumn<int>("cursor");
    QTest::newRow("no tool") << 0 << false << int(Qt::ArrowCursor);
    QTest::newRow("zoom rectangle") << 1 << false << int(Qt::CrossCursor);
    QTest::newRow("pan") << 2 << false << int(Qt::OpenHandCursor);
    QTest::newRow("text selection") << 3 << false << int(Qt::IBeamCursor);
    QTest::newRow("during a text selection") << 3 << true << int(Qt::IBeamCursor);
}

void TestDocViewBaseTools::middleButtonPans()
{
    QFETCH(int, mode);
    QFETCH(bool, selecting);
    QFETCH(int, cursor);
    Fixture fixture;
    QVERIFY(fixture.Open(m_words));
    fixture.view->ZoomWidth(false, true);
    QVERIFY(QTest::qWaitFor([&] { return !fixture.view->CurrentPages().isEmpty(); }, kWait));
    if (mode == 1)
        fixture.view->ZoomRect(true);
    else if (mode == 2)
        fixture.view->OnPan(true);
    else if (mode == 3)
        fixture.view->SelectText(true);
    const QPoint start = fixture.view->VisibleRect().center();
    if (selecting)
        SendMouse(fixture.view, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    QScrollBar *bar = fixture.area->verticalScrollBar();
    const int before = bar->value();
    SendMouse(fixture.view, QEvent::MouseButtonPress, start, Qt::MiddleButton, Qt::MiddleButton);
    SendMouse(fixture.view, QEvent::MouseMove, start - QPoint(0, 60), Qt::NoButton, Qt::MiddleButton);
    SendMouse(fixture.view, QEvent::MouseButtonRelease, start - QPoint(0, 60), Qt::MiddleButton, Qt::NoButton);
    if (selecting)
        QCOMPARE(bar->value(), before);
    else
        QCOMPARE(bar->value(), before + 60);
    QCOMPARE(int(fixture.view->cursor().shape()), cursor);
}

void TestDocViewBaseTools::releaseWithoutToolClearsTheSelection()
{
    Fixture fixture;
    QVERIFY(fixture.Open(m_words));
    const QPoint end = fixture.SelectAlpha();
    QVERIFY(!fixture.view->SelectedText().isEmpty());
    fixture.view->SelectText(false);
    QCOMPARE(fixture.view->GetMouseMode(), 0);
    SendMouse(fixture.view, QEvent::MouseButtonRelease, end, Qt::LeftButton, Qt::NoButton);
    QVERIFY(fixture.view->SelectedText().isEmpty());
    QVERIFY(!fixture.actions->copyEnabled);
    const QString kitText = fixture.view->GetVadThread()->GetSelectTextUnicode(fixture.view->GetWinID(), 1, false);
    QVERIFY2(kitText.trimmed().isEmpty(), qPrintable(kitText));
}

void TestDocViewBaseTools::busyThreadNeverReplacesTheSelectedText()
{
    Fixture fixture;
    QVERIFY(fixture.Open(m_words));
    fixture.SelectAlpha();
    const QString selected = fixture.view->SelectedText();
    QVERIFY(!selected.isEmpty());
    // While a page job runs the thread answers its busy mark; the text stays what was selected.
    fixture.view->GetVadThread()->LoadPageAsync(2, fixture.view->GetWinID(), 0);
    for (int i = 0; i < 20; ++i) {
        fixture.view->RememberSelectedText();
        QCOMPARE(fixture.view->SelectedText(), selected);
    }
    QVERIFY(!fixture.view->SelectedText().contains(QChar(0xFFFF)));
}

void TestDocViewBaseTools::cancelledPrintDialogLeavesNoJob()
{
    Fixture fixture;
    QVERIFY(fixture.Open(m_words));
    g_script = PrintScript();
    g_script.accept = false;
    fixture.view->OnPrint(true);
    QVERIFY(!fixture.view->GetPrintHelper());
    QVERIFY(!fixture.actions->printChecked);
    QCOMPARE(fixture.view->shownScale, 0.75);
    QCOMPARE(fixture.view->GetMouseMode(), 0);
    QCOMPARE(g_script.started, 0);
}

void TestDocViewBaseTools::printRegionFollowsTheMouse_data()
{
    QTest::addColumn<int>("rotation");
    QTest::addColumn<double>("dx");
    QTest::addColumn<double>("dy");
    QTest::newRow("upright") << 0 << 40.0 << -30.0;
    QTest::newRow("turned by 90 degrees") << -90 << -40.0 << -30.0;
    QTest::newRow("turned by 180 degrees") << 180 << -40.0 << 30.0;
    QTest::newRow("turned by 270 degrees") << 90 << 40.0 << 30.0;
}

void TestDocViewBaseTools::printRegionFollowsTheMouse()
{
    QFETCH(int, rotation);
    QFETCH(double, dx);
    QFETCH(double, dy);
    Fixture fixture;
    ZoneInfo zone;
    zone.viewKind = 1;
    zone.rotation = rotation;
    QVERIFY(fixture.Open(m_words, &zone));
    QVERIFY(fixture.EnterRegionMode());
    QVERIFY(QTest::qWaitFor([&] { return !fixture.view->GetVadThread()->IsBusy(); }, kWait));
    const QPoint mouse = fixture.view->VisibleRect().center();
    SendMouse(fixture.view, QEvent::MouseMove, mouse, Qt::NoButton, Qt::NoButton);
    double x = 0, y = 0;
    const QPoint device = mouse - QPoint(fixture.view->XShift(), fixture.view->YShift());
    QVERIFY(fixture.view->GetVadThread()->ConvertDeviceToPage(fixture.view->GetWinID(), fixture.view->CurrentPage(),
                                                             device.x(), device.y(), &x, &y, false));
    const RectF region = fixture.view->PrintRegion();
    QCOMPARE(region.x1, x);
    QCOMPARE(region.y1, y);
    QCOMPARE(region.x2, x + dx);
    QCOMPARE(region.y2, y + dy);
}

void TestDocViewBaseTools::printRegionQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("job");
    QTest::addColumn<int>("started");
    QTest::newRow("Yes prints") << int(QMessageBox::Yes) << 0 << true << 1;
    QTest::newRow("No keeps placing") << int(QMessageBox::No) << 4 << true << 0;
    QTest::newRow("Cancel ends the print mode") << int(QMessageBox::Cancel) << 0 << false << 0;
}

void TestDocViewBaseTools::printRegionQuestion()
{
    QFETCH(int, answer);
    QFETCH(int, mode);
    QFETCH(bool, job);
    QFETCH(int, started);
    Fixture fixture;
    QVERIFY(fixture.Open(m_words));
    QVERIFY(fixture.EnterRegionMode());
    BoxAnswers answers({answer});
    const QPoint mouse = fixture.view->VisibleRect().center();
    SendMouse(fixture.view, QEvent::MouseButtonPress, mouse, Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(answers.texts, QStringList{QStringLiteral("Print selected region ?")});
    QCOMPARE(fixture.view->GetMouseMode(), mode);
    QCOMPARE(fixture.view->GetPrintHelper() != nullptr, job);
    QCOMPARE(g_script.started, started);
}

void TestDocViewBaseTools::rightClickCancelsThePrintRegion()
{
    Fixture fixture;
    QVERIFY(fixture.Open(m_words));
    QVERIFY(fixture.EnterRegionMode());
    const QPoint mouse = fixture.view->VisibleRect().center();
    SendMouse(fixture.view, QEvent::MouseButtonPress, mouse, Qt::RightButton, Qt::RightButton);
    QCOMPARE(fixture.view->GetMouseMode(), 0);
    QVERIFY(!fixture.view->GetPrintHelper());
    QCOMPARE(fixture.actions->menus, 0);
    QCOMPARE(g_script.started, 0);
    // Outside the print mode the same click opens the context menu.
    SendMouse(fixture.view, QEvent::MouseButtonPress, mouse, Qt::RightButton, Qt::RightButton);
    QCOMPARE(fixture.actions->menus, 1);
}

void TestDocViewBaseTools::spoolRegionIsScaledBy100()
{
    QpfTest::Page page;
    page.millimetres = QSize(210, 297);
    const QString spool = QpfTest::WriteQpf(m_folder.filePath(QStringLiteral("spool.qpf")), {page});
    QVERIFY(!spool.isEmpty());
    Fixture fixture;
    QVERIFY(fixture.Open(spool));
    QVERIFY(fixture.EnterRegionMode());
    const RectF region = fixture.view->PrintRegion();
    QCOMPARE(region, RectF(PointF(2000, 20000), PointF(6000, 17000)));
}

NOLU_TEST_MAIN(TestDocViewBaseTools)
#include "tst_docviewbasetools.moc"
