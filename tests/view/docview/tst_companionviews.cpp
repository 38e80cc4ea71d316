// The magnifier, the pan view and their docks beside a document view in a main window, the help
// dialog, and the ids of the companion output windows.
#include "docfixtures.h"
#include "docviewfunctions.h"
#include "glassdock.h"
#include "glasswidget.h"
#include "helpdlg.h"
#include "kitstub.h"
#include "nolutestsupport.h"
#include "pandock.h"
#include "panwidget.h"
#include "tileinfo.h"
#include "tilemanager.h"
#include "userdatamanager.h"
#include "vadthread.h"
#include "viewfixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>

#include <memory>

using DocTest::SendMouse;
using DocTest::ShownView;

namespace {

// A document view as the central widget of a shown main window.
struct Host
{
    Host() : shown(QSize(640, 480), false)
    {
        shown.view->GetVadThread()->SetKit(KitStub::Table());
        main.setCentralWidget(shown.area.release());
        main.resize(900, 700);
        main.show();
        exposed = QTest::qWaitForWindowExposed(&main);
    }

    DocViewBase *view() const { return shown.view; }
    int Count(const QString &call) const { return KitStub::Calls().count(call); }

    QMainWindow main;
    ShownView shown;
    bool exposed = false;
};

// A companion window in its dock, deleted before the view it belongs to.
template <class Dock, class Widget, void (Dock::*Place)(Widget *)>
struct Companion
{
    explicit Companion(Host &host) : dock(new Dock(&host.main)), widget(new Widget(host.view())) {}
    ~Companion() { delete widget; }

    void Show()
    {
        (dock->*Place)(widget);
        dock->show();
    }

    // Attaches the companion to the open document. The rendering thread refuses new windows while
    // it is busy, so attaching is tried again, as the view does after a page load.
    bool Attach()
    {
        return QTest::qWaitFor([this] {
            widget->OnFileOpened();
            return widget->IsAttached();
        });
    }

    bool ShowAttached()
    {
        Show();
        return Attach();
    }

    Dock *dock;
    Widget *widget;
};

using Glass = Companion<GlassDock, GlassWidget, &GlassDock::SetGlassWidget>;
using Pan = Companion<PanDock, PanWidget, &PanDock::SetPanWidget>;

QSettings &UserSettings()
{
    return UserDataManagerI::Instance().GetSettingsConfigFile(DataScopeId::User);
}

QSettings &UserLayout()
{
    return UserDataManagerI::Instance().GetLayoutConfigFile(DataScopeId::User);
}

TileInfo *NewTile(const QRect &rect, int state)
{
    auto *tile = new TileInfo;
    tile->SetRect(rect);
    tile->state = state;
    return tile;
}

double ScaleX(VadThread *thread, int window)
{
    double x = 0.0, y = 0.0;
    return thread->GetCurrentScale(&x, &y, window) ? x : -1.0;
}

} // namespace

class TestCompanionViews : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void glassAttachesOnFileOpenedAndDetachesOnCloseFile();
    void glassMagnification_data();
    void glassMagnification();
    void glassAsksForNoRenderingBeforeTheCursorIsKnown();
    void glassTakesOnlyItsOwnTilesWhileShown_data();
    void glassTakesOnlyItsOwnTilesWhileShown();
    void glassMovesAnOverlayTileByItsBaseTile();
    void glassSliderAndSpinBoxFollowEachOther();
    void glassIgnoresKeys();
    void docksWithoutSavedLayout();
    void docksHandTheirCompanionsBack();

    void panAttachesOnlyToAnOpenDocument();
    void panSizesMixedWidthsTwice_data();
    void panSizesMixedWidthsTwice();
    void panClickAtTheOutlineTargetMovesNothing();
    void panOutlineStaysWhileDragging();
    void panHandsKeysToTheView();
    void panLeavesTilesOfOtherWindows();

    void helpDialogSizeGeometryAndClose();
    void helpDialogWithAnUnreadableFile();

    void companionIdsAreDistinctAndNotNative();

private:
    NoluTest::TestFolder m_folder;
    QString m_pdf;
    QString m_mixed;
    std::unique_ptr<QSettings> m_viewSettings;
};

void TestCompanionViews::initTestCase()
{
    m_pdf = DocTest::WriteA4Pdf(m_folder.filePath(QStringLiteral("a4.pdf")), 2);
    m_mixed = DocTest::WritePdf(m_folder.filePath(QStringLiteral("mixed.pdf")), {QSizeF(210, 297), QSizeF(420, 297)});
    QVERIFY(!m_pdf.isEmpty() && !m_mixed.isEmpty());
    m_viewSettings.reset(new QSettings(m_folder.filePath(QStringLiteral("view.ini")), QSettings::IniFormat));
    SetSettings(m_viewSettings.get(), nullptr);
}

void TestCompanionViews::init()
{
    KitStub::Reset();
    for (const char *key : {"GlassDockGeom", "GlassDockGeom_area", "GlassDockGeom_floated", "PanDockGeom",
                            "PanDockGeom_area", "PanDockGeom_floated"})
        UserLayout().remove(QLatin1String(key));
    UserSettings().remove(QStringLiteral("GlassDockZoom"));
    m_viewSettings->clear();
}

void TestCompanionViews::glassAttachesOnFileOpenedAndDetachesOnCloseFile()
{
    Host host;
    QVERIFY(host.exposed);
    QVERIFY(host.shown.Open(m_pdf));
    Glass glass(host);
    const QString added = QStringLiteral("vgAddWindow %1").arg(glass.widget->WindowId());
    const QString removed = QStringLiteral("vgRemoveWindow %1").arg(glass.widget->WindowId());
    // Hidden: nothing to attach.
    glass.widget->OnFileOpened();
    QVERIFY(!glass.widget->IsAttached());
    QCOMPARE(host.Count(added), 0);

    QVERIFY(glass.ShowAttached());
    QCOMPARE(host.Count(added), 1);
    glass.widget->OnFileOpened();
    QCOMPARE(host.Count(added), 1);

    glass.widget->CloseFile();
    QVERIFY(!glass.widget->IsAttached());
    QCOMPARE(host.Count(removed), 1);
    QVERIFY(glass.widget->BaseTiles()->IsEmpty());
    glass.widget->CloseFile();
    QCOMPARE(host.Count(removed), 1);

    QVERIFY(glass.Attach());
    QCOMPARE(host.Count(added), 2);
}

void TestCompanionViews::glassMagnification_data()
{
    QTest::addColumn<double>("viewScale");
    QTest::addColumn<int>("percent");
    QTest::addColumn<double>("expected");
    QTest::newRow("default 200 %") << 0.5 << 200 << 1.0;
    QTest::newRow("3000 % far below the largest scale") << 0.5 << 3000 << 15.0;
    QTest::newRow("3000 % near the largest scale: the view's own") << 1000.0 << 3000 << 1000.0;
    QTest::newRow("100 %") << 2.0 << 100 << 2.0;
}

void TestCompanionViews::glassMagnification()
{
    QFETCH(double, viewScale);
    QFETCH(int, percent);
    QFETCH(double, expected);
    Host host;
    QVERIFY(host.shown.Open(m_pdf));
    Glass glass(host);
    QVERIFY(glass.ShowAttached());
    VadThread *thread = host.view()->GetVadThread();
    QVERIFY(thread->SetPageScale(viewScale, viewScale, host.view()->GetWinID()));
    glass.widget->SetShowObjectsInfo(ShowObjectsInfo(), percent);
    QCOMPARE(glass.widget->Magnification(), percent);
    QVERIFY(qAbs(ScaleX(thread, glass.widget->WindowId()) - expected) < 1e-6 * expected);
}

void TestCompanionViews::glassAsksForNoRenderingBeforeTheCursorIsKnown()
{
    Host host;
    QVERIFY(host.shown.Open(m_pdf));
    Glass glass(host);
    QSignalSpy tiles(host.view()->GetVadThread(), &VadThread::TileReady);
    auto forGlass = [&] {
        int count = 0;
        for (const QList<QVariant> &arguments : qAsConst(tiles))
            count += arguments.at(0).toInt() == glass.widget->WindowId();
        return count;
    };
    QVERIFY(glass.ShowAttached());
    glass.widget->CallVadPaint();
    QTest::qWait(400);
    QCOMPARE(glass.widget->Centre(), QPoint(-1, -1));
    QCOMPARE(forGlass(), 0);

    glass.widget->SetCursorPos(QPoint(200, 200));
    QVERIFY(glass.widget->Centre() != QPoint(-1, -1));
    QTRY_VERIFY(forGlass() > 0);
}

void TestCompanionViews::glassTakesOnlyItsOwnTilesWhileShown_data()
{
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("ownWindow");
    QTest::addColumn<bool>("taken");
    QTest::newRow("shown, own window") << true << true << true;
    QTest::newRow("shown, view's window") << true << false << false;
    QTest::newRow("hidden, own window") << false << true << false;
}

void TestCompanionViews::glassTakesOnlyItsOwnTilesWhileShown()
{
    QFETCH(bool, shown);
    QFETCH(bool, ownWindow);
    QFETCH(bool, taken);
    Host host;
    Glass glass(host);
    if (shown)
        glass.Show();
    QTRY_COMPARE(glass.widget->isVisible(), shown);
    std::unique_ptr<TileInfo> tile(NewTile(QRect(0, 0, 10, 10), 3));
    const int window = ownWindow ? glass.widget->WindowId() : host.view()->GetWinID();
    QCOMPARE(glass.widget->CheckTile(tile.get(), 7, window), taken);
    QCOMPARE(glass.widget->BaseTiles()->HasTile(7), taken);
    if (taken)
        tile.release();
}

void TestCompanionViews::glassMovesAnOverlayTileByItsBaseTile()
{
    Host host;
    Glass glass(host);
    glass.Show();
    QTRY_VERIFY(glass.widget->isVisible());
    const int window = glass.widget->WindowId();
    const int alive = TileInfo::LiveCount();
    QVERIFY(glass.widget->CheckTile(NewTile(QRect(100, 50, 64, 64), 3), 1, window));
    QVERIFY(glass.widget->CheckTile(NewTile(QRect(5, 6, 20, 10), 4), 1, window));
    QCOMPARE(glass.widget->OverlayTiles()->GetTile(1)->rect, QRect(105, 56, 20, 10));
    QCOMPARE(glass.widget->BaseTiles()->GetTile(1)->rect, QRect(100, 50, 64, 64));
    // Without a base tile the overlay tile is taken and deleted.
    QVERIFY(glass.widget->CheckTile(NewTile(QRect(5, 6, 20, 10), 4), 2, window));
    QVERIFY(!glass.widget->OverlayTiles()->HasTile(2));
    QCOMPARE(TileInfo::LiveCount(), alive + 2);
    glass.widget->ClearTiles();
    QCOMPARE(TileInfo::LiveCount(), alive);
}

void TestCompanionViews::glassSliderAndSpinBoxFollowEachOther()
{
    Host host;
    QVERIFY(host.shown.Open(m_pdf));
    Glass glass(host);
    QVERIFY(glass.ShowAttached());
    QCOMPARE(glass.dock->SpinBox()->value(), 200);
    QCOMPARE(glass.widget->Magnification(), 200);
    QSignalSpy spin(glass.dock->SpinBox(), QOverload<int>::of(&QSpinBox::valueChanged));
    QSignalSpy slider(glass.dock->Slider(), &QSlider::valueChanged);

    glass.dock->Slider()->setValue(500);
    QCOMPARE(glass.dock->SpinBox()->value(), 500);
    QCOMPARE(spin.count(), 1);
    QCOMPARE(slider.count(), 1);
    QCOMPARE(UserSettings().value(QStringLiteral("GlassDockZoom")).toInt(), 500);
    QCOMPARE(glass.widget->Magnification(), 500);

    glass.dock->SpinBox()->setValue(700);
    QCOMPARE(glass.dock->Slider()->value(), 700);
    QCOMPARE(slider.count(), 2);
    QCOMPARE(UserSettings().value(QStringLiteral("GlassDockZoom")).toInt(), 700);

    // A new dock starts from the stored magnification and hands it to its magnifier.
    Glass second(host);
    QCOMPARE(second.dock->SpinBox()->value(), 700);
    QCOMPARE(second.dock->Slider()->value(), 700);
    second.dock->SetGlassWidget(second.widget);
    QCOMPARE(second.widget->Magnification(), 700);
}

void TestCompanionViews::glassIgnoresKeys()
{
    Host host;
    Glass glass(host);
    glass.Show();
    QTRY_VERIFY(glass.widget->isVisible());
    QKeyEvent key(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
    QApplication::sendEvent(glass.widget, &key);
    // The base handler would have ignored it and so passed it on to the parents.
    QVERIFY(key.isAccepted());
}

void TestCompanionViews::docksWithoutSavedLayout()
{
    Host host;
    Glass glass(host);
    Pan pan(host);
    for (DockWidgetEx *dock : {static_cast<DockWidgetEx *>(glass.dock), static_cast<DockWidgetEx *>(pan.dock)}) {
        QVERIFY(dock->isFloating());
        QCOMPARE(host.main.dockWidgetArea(dock), Qt::BottomDockWidgetArea);
        dock->show();
        QCOMPARE(dock->pos(), host.main.geometry().bottomLeft() + QPoint(100, -200));
    }
}

void TestCompanionViews::docksHandTheirCompanionsBack()
{
    Host host;
    Glass first(host);
    first.Show();
    QVERIFY(first.widget->parentWidget() != host.view());
    // A second magnifier takes the place; the first goes back to its view, hidden.
    auto *second = new GlassWidget(host.view());
    first.dock->SetGlassWidget(second);
    QCOMPARE(first.widget->parentWidget(), host.view());
    QVERIFY(first.widget->isHidden());
    QPointer<GlassWidget> alive(second);
    delete first.dock;
    QVERIFY(alive);
    QCOMPARE(second->parentWidget(), host.view());
    delete second;

    // Held by a dock, outside the view's children, a companion still goes with its view.
    Pan pan(host);
    pan.Show();
    QPointer<PanWidget> held(pan.widget);
    pan.widget = nullptr;
    QPointer<GlassWidget> returned(first.widget);
    first.widget = nullptr;
    delete host.main.takeCentralWidget();
    QVERIFY(!held);
    QVERIFY(!returned);
}

void TestCompanionViews::panAttachesOnlyToAnOpenDocument()
{
    Host host;
    Pan pan(host);
    pan.Show();
    QTRY_VERIFY(pan.widget->isVisible());
    QVERIFY(!pan.widget->IsAttached());
    QVERIFY(host.shown.Open(m_pdf));
    QVERIFY(!pan.widget->IsAttached());
    QVERIFY(pan.Attach());
    QCOMPARE(host.Count(QStringLiteral("vgAddWindow %1").arg(pan.widget->WindowId())), 1);
    QCOMPARE(pan.widget->PageSizes().size(), 2);
    pan.widget->CloseFile();
    QVERIFY(!pan.widget->IsAttached());
    QCOMPARE(host.Count(QStringLiteral("vgRemoveWindow %1").arg(pan.widget->WindowId())), 1);
}

void TestCompanionViews::panSizesMixedWidthsTwice_data()
{
    QTest::addColumn<bool>("mixed");
    QTest::newRow("same widths") << false;
    QTest::newRow("different widths") << true;
}

void TestCompanionViews::panSizesMixedWidthsTwice()
{
    QFETCH(bool, mixed);
    Host host;
    QVERIFY(host.shown.Open(mixed ? m_mixed : m_pdf));
    Pan pan(host);
    QVERIFY(pan.ShowAttached());
    const QString prefix = QStringLiteral("vgScalePageToWindowSize %1 ").arg(pan.widget->WindowId());
    QStringList sized;
    for (const QString &call : KitStub::Calls()) {
        if (call.startsWith(prefix))
            sized << call.mid(prefix.size());
    }
    QCOMPARE(sized.size(), mixed ? 2 : 1);
    const int width = pan.widget->width();
    QCOMPARE(sized.first().toInt(), width);
    if (mixed) {
        const QList<QSize> pages = pan.widget->PageSizes();
        QCOMPARE(pages.size(), 2);
        QVERIFY(pages.at(1).width() > pages.at(0).width());
        QVERIFY(sized.last().toInt() < width);
    }
}

void TestCompanionViews::panClickAtTheOutlineTargetMovesNothing()
{
    Host host;
    QVERIFY(host.shown.Open(m_pdf));
    Pan pan(host);
    QVERIFY(pan.ShowAttached());
    pan.widget->UpdateVisibleRect();
    const QRect outline = pan.widget->Outline();
    QVERIFY(!outline.isEmpty());
    QSignalSpy moved(pan.widget, &PanWidget::PanMoved);
    const QPoint target(outline.right() - int(outline.width() / 5.0), outline.bottom());
    SendMouse(pan.widget, QEvent::MouseButtonPress, target, Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.at(0).at(0).toInt(), 0);
    QCOMPARE(moved.at(0).at(1).toInt(), 0);
    SendMouse(pan.widget, QEvent::MouseButtonPress, target + QPoint(-10, -4), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(moved.at(1).at(0).toInt(), 10);
    QCOMPARE(moved.at(1).at(1).toInt(), 4);
}

void TestCompanionViews::panOutlineStaysWhileDragging()
{
    Host host;
    QVERIFY(host.shown.Open(m_pdf));
    Pan pan(host);
    QVERIFY(pan.ShowAttached());
    pan.widget->UpdateVisibleRect();
    const QRect where = pan.widget->Outline();
    QSignalSpy moved(pan.widget, &PanWidget::PanMoved);
    const QPoint start = where.center();
    SendMouse(pan.widget, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    SendMouse(pan.widget, QEvent::MouseMove, start + QPoint(3, 7), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(pan.widget->Outline(), where.translated(3, 7));
    QCOMPARE(moved.last().at(0).toInt(), -3);
    QCOMPARE(moved.last().at(1).toInt(), -7);
    // The view has not moved: its painting must not pull the outline back under the mouse.
    pan.widget->UpdateVisibleRect();
    QCOMPARE(pan.widget->Outline(), where.translated(3, 7));
    SendMouse(pan.widget, QEvent::MouseButtonRelease, start + QPoint(3, 7), Qt::LeftButton, Qt::NoButton);
    pan.widget->UpdateVisibleRect();
    QCOMPARE(pan.widget->Outline(), where);
}

void TestCompanionViews::panHandsKeysToTheView()
{
    Host host;
    Pan pan(host);
    pan.Show();
    QTRY_VERIFY(pan.widget->isVisible());
    QList<QKeyEvent *> commands;
    connect(pan.widget, &PanWidget::PanCommand, this, [&commands](QKeyEvent *event) { commands << event; });
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(pan.widget, &key);
    QCOMPARE(commands, QList<QKeyEvent *>{&key});
}

void TestCompanionViews::panLeavesTilesOfOtherWindows()
{
    Host host;
    QVERIFY(host.shown.Open(m_pdf));
    Pan pan(host);
    QVERIFY(pan.ShowAttached());
    std::unique_ptr<TileInfo> tile(NewTile(QRect(0, 0, 8, 8), 3));
    QVERIFY(!pan.widget->CheckTile(tile.get(), 99, host.view()->GetWinID()));
    QVERIFY(!pan.widget->Tiles()->HasTile(99));
    QVERIFY(pan.widget->CheckTile(tile.get(), 99, pan.widget->WindowId()));
    tile.release();
    QVERIFY(pan.widget->Tiles()->HasTile(99));
}

void TestCompanionViews::helpDialogSizeGeometryAndClose()
{
    QVERIFY(!m_viewSettings->contains(QStringLiteral("HelpDlg_geometry")));
    auto *dialog = new HelpDlg(m_pdf, nullptr);
    QCOMPARE(dialog->size(), QSize(940, 675));
    QVERIFY(dialog->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    dialog->show();
    QTRY_VERIFY(!dialog->View()->CurrentFile().isEmpty());
    QSignalSpy closed(dialog, &HelpDlg::HelpClosed);
    dialog->close();
    QCOMPARE(closed.count(), 1);
    QVERIFY(!dialog->isVisible());
    dialog->resize(700, 500);
    delete dialog;
    const QByteArray stored = m_viewSettings->value(QStringLiteral("HelpDlg_geometry")).toByteArray();
    QVERIFY(!stored.isEmpty());

    HelpDlg again(m_pdf, nullptr);
    QCOMPARE(again.size(), QSize(700, 500));
}

void TestCompanionViews::helpDialogWithAnUnreadableFile()
{
    const QString broken = m_folder.write(QStringLiteral("broken.pdf"), "%PDF-1.4 not really");
    DocTest::BoxAnswers answers({QMessageBox::Ok});
    HelpDlg dialog(broken, nullptr);
    dialog.show();
    QTest::qWait(500);
    QVERIFY(dialog.View()->CurrentFile().isEmpty());
    QCOMPARE(dialog.View()->CurrentPage(), 0);
}

void TestCompanionViews::companionIdsAreDistinctAndNotNative()
{
    Host host;
    QVERIFY(host.shown.Open(m_pdf));
    Glass first(host);
    Glass second(host);
    Pan pan(host);
    QVERIFY(first.ShowAttached());
    QVERIFY(pan.ShowAttached());
    const QList<int> ids{first.widget->WindowId(), second.widget->WindowId(), pan.widget->WindowId()};
    QCOMPARE(QSet<int>(ids.begin(), ids.end()).size(), 3);
    for (int id : ids) {
        QVERIFY(id != host.view()->GetWinID());
        QVERIFY(id != 333 && id != 2);
        QVERIFY(id >= 1000);
    }
    for (QWidget *widget : {static_cast<QWidget *>(first.widget), static_cast<QWidget *>(second.widget),
                            static_cast<QWidget *>(pan.widget)})
        QVERIFY(!widget->testAttribute(Qt::WA_NativeWindow));
}

NOLU_TEST_MAIN(TestCompanionViews)
#include "tst_companionviews.moc"
