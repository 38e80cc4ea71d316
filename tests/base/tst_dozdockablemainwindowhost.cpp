#include "nolutestsupport.h"

#include "dozdockablemainwindowhost.h"
#include "dozmainwindoweventhelper.h"
#include "userdatamanager.h"

#include <QAction>
#include <QDockWidget>
#include <QMainWindow>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QToolButton>

namespace {
QSettings &layoutFile()
{
    return UserDataManager().GetLayoutConfigFile(DataScopeId::User);
}

class Refusal
{
public:
    bool CanClose() const { return allow; }
    bool allow = false;
};

// The application's main window and a client with a host around it.
struct Fixture
{
    QMainWindow application;
    QPointer<QMainWindow> client = new QMainWindow;
    QPointer<DozDockableMainWindowHost> host = new DozDockableMainWindowHost(&application);
    explicit Fixture(const QString &clientName = QStringLiteral("Explorer"))
    {
        application.resize(900, 600);
        client->setObjectName(clientName);
        client->setWindowTitle(QStringLiteral("Explorer window"));
        host->SetClientMainWindow(client);
    }
    ~Fixture() { delete host.data(); }
    QAction *toggle(int index) const
    {
        const QList<QToolButton *> buttons = client->statusBar()->findChildren<QToolButton *>();
        return buttons.value(index) ? buttons.value(index)->defaultAction() : nullptr;
    }
    QDockWidget *dock() const { return qobject_cast<QDockWidget *>(client->parentWidget()); }
    QWidget *popup() const { return client->window(); }
};
} // namespace

class TestDozDockableMainWindowHost : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void startsInStoredMode_data();
    void startsInStoredMode();
    void togglingStoresEachModeLeft();
    void emptyObjectNameKeys();
    void alwaysOnTopOnlyTouchesPopup();
    void refusedCloseKeepsEverything();
    void closingPopupEndsHostAndStores();
    void closingDockEndsHostWithoutStoring();
};

void TestDozDockableMainWindowHost::initTestCase()
{
    UserDataManager().Initialize();
    UserDataManager().OpenUserConfigFiles();
}

void TestDozDockableMainWindowHost::init()
{
    layoutFile().clear();
}

void TestDozDockableMainWindowHost::startsInStoredMode_data()
{
    QTest::addColumn<QVariant>("storedArea");
    QTest::addColumn<Qt::DockWidgetArea>("expectedArea");
    QTest::newRow("missing area") << QVariant() << Qt::BottomDockWidgetArea;
    QTest::newRow("area 0") << QVariant(0) << Qt::BottomDockWidgetArea;
    QTest::newRow("left") << QVariant(1) << Qt::LeftDockWidgetArea;
}

void TestDozDockableMainWindowHost::startsInStoredMode()
{
    QFETCH(QVariant, storedArea);
    QFETCH(Qt::DockWidgetArea, expectedArea);
    layoutFile().setValue("Explorer:Docking", true);
    if (storedArea.isValid())
        layoutFile().setValue("Explorer:DockGeometry_area", storedArea);
    Fixture f;
    f.host->Initialize();
    f.host->Show();
    QVERIFY(f.dock());
    QCOMPARE(f.application.dockWidgetArea(f.dock()), expectedArea);
    QCOMPARE(f.dock()->windowTitle(), QStringLiteral("Explorer window"));
    QVERIFY(f.toggle(0)->isChecked());
    QCOMPARE(f.toggle(0)->toolTip(), QStringLiteral("Toggle: Docking"));
    QCOMPARE(f.toggle(1)->toolTip(), QStringLiteral("Toggle: Always on top"));
}

void TestDozDockableMainWindowHost::togglingStoresEachModeLeft()
{
    Fixture f;
    f.host->Initialize();
    QVERIFY(!f.dock());
    QCOMPARE(f.popup()->windowTitle(), QStringLiteral("Explorer window"));
    // The popup starts at the host's corner + 100 with two thirds of its size.
    QCOMPARE(f.popup()->size(), QSize(600, 400));

    f.toggle(0)->trigger();
    QVERIFY(f.dock());
    QCOMPARE(layoutFile().value("Explorer:Docking").toBool(), false);
    QVERIFY(layoutFile().contains("Explorer:PopupGeometry"));
    QVERIFY(!layoutFile().contains("Explorer:DockGeometry"));

    f.toggle(0)->trigger();
    QVERIFY(!f.dock());
    QCOMPARE(qobject_cast<QMainWindow *>(f.popup())->centralWidget(), f.client.data());
    QCOMPARE(layoutFile().value("Explorer:Docking").toBool(), true);
    QCOMPARE(layoutFile().value("Explorer:DockGeometry_area").toInt(), int(Qt::BottomDockWidgetArea));
    QVERIFY(layoutFile().contains("Explorer:DockGeometry"));
    QVERIFY(layoutFile().contains("Explorer:DockGeometry_floated"));
}

void TestDozDockableMainWindowHost::emptyObjectNameKeys()
{
    Fixture f{QString()};
    f.host->Initialize();
    f.toggle(0)->trigger();
    QVERIFY(layoutFile().contains(":Docking"));
    QVERIFY(layoutFile().contains(":PopupGeometry"));
}

void TestDozDockableMainWindowHost::alwaysOnTopOnlyTouchesPopup()
{
    layoutFile().setValue("Explorer:AlwaysOnTop", true);
    Fixture f;
    f.host->Initialize();
    QWidget *popup = f.popup();
    QVERIFY(f.toggle(1)->isChecked());
    QVERIFY(popup->windowFlags() & Qt::WindowStaysOnTopHint);
    f.toggle(1)->trigger();
    QVERIFY(!(popup->windowFlags() & Qt::WindowStaysOnTopHint));
    QVERIFY(popup->isVisible());

    f.toggle(0)->trigger();
    f.toggle(1)->trigger();
    QVERIFY(popup->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!(f.dock()->windowFlags() & Qt::WindowStaysOnTopHint));
}

void TestDozDockableMainWindowHost::refusedCloseKeepsEverything()
{
    Fixture f;
    Refusal refusal;
    f.host->SetMainWindowEventHelper(std::make_unique<DozMainWindowEventHelperProxy<Refusal>>(&refusal));
    f.host->Initialize();
    f.host->Show();
    QSignalSpy closed(f.host.data(), &DozDockableMainWindowHost::onClosed);
    QVERIFY(!f.popup()->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(f.client);
    QVERIFY(f.host);
    QCOMPARE(closed.count(), 0);
    QVERIFY(!layoutFile().contains("Explorer:Docking"));
}

void TestDozDockableMainWindowHost::closingPopupEndsHostAndStores()
{
    QByteArray geometry;
    {
        Fixture f;
        f.host->Initialize();
        f.host->Show();
        f.toggle(1)->trigger();
        geometry = f.popup()->saveGeometry();
        QSignalSpy closed(f.host.data(), &DozDockableMainWindowHost::onClosed);
        QVERIFY(f.popup()->close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!f.client);
        QTRY_VERIFY(!f.host);
        QCOMPARE(closed.count(), 1);
    }
    QCOMPARE(layoutFile().value("Explorer:Docking").toBool(), false);
    QCOMPARE(layoutFile().value("Explorer:PopupGeometry").toByteArray(), geometry);
    QCOMPARE(layoutFile().value("Explorer:AlwaysOnTop").toBool(), true);

    Fixture again;
    again.host->Initialize();
    QVERIFY(again.toggle(1)->isChecked());
}

void TestDozDockableMainWindowHost::closingDockEndsHostWithoutStoring()
{
    layoutFile().setValue("Explorer:Docking", true);
    Fixture f;
    f.host->Initialize();
    QVERIFY(f.dock()->close());
    QTRY_VERIFY(!f.host);
    QVERIFY(!layoutFile().contains("Explorer:DockGeometry"));
}

NOLU_TEST_MAIN(TestDozDockableMainWindowHost)
#include "tst_dozdockablemainwindowhost.moc"
