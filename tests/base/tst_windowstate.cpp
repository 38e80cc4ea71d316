#include "nolutestsupport.h"

#include "settingshelpers.h"
#include "userdatamanager.h"
#include "widgethelpers.h"
#include "windowstate.h"
#include "ztools.h"

#include <QDockWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QSettings>
#include <QSplitter>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <QUuid>
#include <QVBoxLayout>

// Outside any namespace: its bare class name is what a key without object names shows.
class NamelessPanel : public QWidget
{
};

namespace {
QSettings &layoutFile()
{
    return UserDataManager().GetLayoutConfigFile(DataScopeId::User);
}
} // namespace

class TestWindowState : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void geometryKeys_data();
    void geometryKeys();
    void restoreWithoutValue();
    void stateRoundTrip();
    void maximisedWindow();
    void floatingDock();
    void headerKeys();
    void embedReplacesLayout();
    void buttons();
    void settingsTags();
    void copySettingsGroup_data();
    void copySettingsGroup();
    void toHtml_data();
    void toHtml();
    void childIndexCountsNonWidgets();
    void textEditBusyRect();
    void centeredPosition();
};

void TestWindowState::initTestCase()
{
    UserDataManager().Initialize();
    UserDataManager().OpenUserConfigFiles();
    QVERIFY(UserDataManager().UserConfigFilesOpen());
}

void TestWindowState::init()
{
    layoutFile().clear();
}

void TestWindowState::geometryKeys_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("parentName");
    QTest::addColumn<bool>("useObjectName");
    QTest::addColumn<QString>("expectedKey");
    QTest::newRow("named") << "dlgExport" << QString() << true << "Export/Geometry_dlgExport";
    QTest::newRow("flag cleared") << "dlgExport" << QString() << false << "Export";
    QTest::newRow("parent's name") << QString() << "main" << true << "Export/Geometry_main";
    QTest::newRow("class name") << QString() << QString() << true << "Export/Geometry_NamelessPanel";
}

void TestWindowState::geometryKeys()
{
    QFETCH(QString, objectName);
    QFETCH(QString, parentName);
    QFETCH(bool, useObjectName);
    QFETCH(QString, expectedKey);
    QWidget parent;
    parent.setObjectName(parentName);
    NamelessPanel widget;
    if (!parentName.isEmpty())
        widget.setParent(&parent);
    widget.setObjectName(objectName);
    widget.resize(123, 77);
    SaveGeometry(widget, QStringLiteral("Export"), useObjectName);
    QCOMPARE(layoutFile().allKeys(), QStringList{expectedKey});
    QCOMPARE(layoutFile().value(expectedKey).toByteArray(), widget.saveGeometry());
    widget.setParent(nullptr);
}

void TestWindowState::restoreWithoutValue()
{
    QWidget widget;
    widget.setObjectName("fresh");
    widget.resize(50, 40);
    QVERIFY(!RestoreGeometry(widget, QStringLiteral("Export"), true));
    QCOMPARE(widget.size(), QSize(50, 40));
    QSplitter splitter;
    QVERIFY(!RestoreState(splitter, QStringLiteral("Export"), true));
}

void TestWindowState::stateRoundTrip()
{
    QSplitter splitter;
    splitter.setObjectName("split");
    splitter.addWidget(new QLabel("a"));
    splitter.addWidget(new QLabel("b"));
    splitter.resize(300, 100);
    splitter.setSizes({100, 200});
    const QList<int> saved = splitter.sizes();
    SaveState(splitter, QStringLiteral("Explorer"), true);
    QVERIFY(layoutFile().contains("Explorer/State_split"));
    splitter.setSizes({250, 50});
    QVERIFY(RestoreState(splitter, QStringLiteral("Explorer"), true));
    QCOMPARE(splitter.sizes(), saved);
}

void TestWindowState::maximisedWindow()
{
    NoluTest::TestFolder folder;
    QSettings settings(folder.filePath("geometry.ini"), QSettings::IniFormat);
    QMainWindow window;
    window.resize(300, 200);
    settings.setValue("Main_Geometry", window.saveGeometry());
    window.setWindowState(Qt::WindowMaximized);
    QVERIFY(!storeGeometry(&window, QStringLiteral("Main"), &settings));
    QCOMPARE(settings.value("Main_WindowState").toInt(), 2);
    QVERIFY(!settings.contains("Main_DockIsFloating"));

    QMainWindow restored;
    QVERIFY(loadGeometry(&restored, QStringLiteral("Main"), &settings));
    QVERIFY(restored.windowState() & Qt::WindowMaximized);
    settings.remove("Main_Geometry");
    QMainWindow withoutGeometry;
    QVERIFY(!loadGeometry(&withoutGeometry, QStringLiteral("Main"), &settings));
    QVERIFY(withoutGeometry.windowState() & Qt::WindowMaximized);
}

void TestWindowState::floatingDock()
{
    NoluTest::TestFolder folder;
    QSettings settings(folder.filePath("geometry.ini"), QSettings::IniFormat);
    QMainWindow host;
    auto *dock = new QDockWidget(&host);
    host.addDockWidget(Qt::LeftDockWidgetArea, dock);
    dock->setFloating(true);
    QVERIFY(storeGeometry(dock, QStringLiteral("Dock"), &settings));
    QCOMPARE(settings.value("Dock_DockIsFloating").toBool(), true);
    settings.setValue("Dock_WindowState", int(Qt::WindowMinimized));

    dock->setFloating(false);
    QVERIFY(loadGeometry(dock, QStringLiteral("Dock"), &settings));
    QVERIFY(dock->isFloating());
    QVERIFY(!(dock->windowState() & Qt::WindowMinimized));
}

void TestWindowState::headerKeys()
{
    NoluTest::TestFolder folder;
    QSettings settings(folder.filePath("geometry.ini"), QSettings::IniFormat);
    QWidget panel;
    auto *layout = new QVBoxLayout(&panel);
    for (int i = 0; i < 3; ++i)
        layout->addWidget(new QTableView);
    storeGeometry(&panel, QStringLiteral("Grid"), &settings);
    settings.beginGroup("Grid");
    QStringList keys = settings.childKeys();
    settings.endGroup();
    // Each table view has two header views: six in all, counted in the order Qt finds them.
    QCOMPARE(keys.size(), 6);
    QVERIFY(keys.contains("0_state") && keys.contains("1_state") && keys.contains("2_state"));
    QVERIFY(settings.contains("Grid_Geometry"));
}

void TestWindowState::embedReplacesLayout()
{
    QWidget host;
    auto *old = new QHBoxLayout(&host);
    auto *oldChild = new QLabel("old");
    old->addWidget(oldChild);
    QLabel child("new");
    QVBoxLayout *layout = EmbedWidgetWithVLayout(host, child, false, true);
    QCOMPARE(host.layout(), layout);
    QCOMPARE(layout->contentsMargins(), QMargins());
    QCOMPARE(layout->spacing(), 0);
    QCOMPARE(layout->count(), 1);
    QCOMPARE(oldChild->parent(), &host);
    QHBoxLayout *withSpacer = EmbedWidgetWithHLayout(host, child, true, false);
    QCOMPARE(withSpacer->count(), 2);
    QVERIFY(withSpacer->itemAt(1)->spacerItem());
    QCOMPARE(withSpacer->itemAt(1)->spacerItem()->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    child.setParent(nullptr);
}

void TestWindowState::buttons()
{
    QWidget parent;
    QPushButton *push = MakePushButton(QString(), QStringLiteral("Apply"), &parent);
    QCOMPARE(push->parent(), &parent);
    QCOMPARE(push->toolTip(), QStringLiteral("Apply"));
    QVERIFY(push->isFlat());
    QCOMPARE(push->focusPolicy(), Qt::NoFocus);
    QToolButton *sized = MakeToolButton(QString(), QSize(24, 24), QStringLiteral("Zoom"), &parent);
    QCOMPARE(sized->iconSize(), QSize(24, 24));

    QAction first(QStringLiteral("First"));
    QAction second(QStringLiteral("Second"));
    QToolButton *actions = MakeActionsMenuButton(&parent, QStringLiteral("More"), QString(),
                                                 {&first, nullptr, &second}, Qt::ToolButtonTextOnly);
    QCOMPARE(actions->popupMode(), QToolButton::InstantPopup);
    QCOMPARE(actions->menu()->parent(), actions);
    const QList<QAction *> entries = actions->menu()->actions();
    QCOMPARE(entries.size(), 3);
    QVERIFY(entries.at(1)->isSeparator());
    QCOMPARE(entries.at(2), &second);

    QMenu owned(QStringLiteral("Owned"));
    QToolButton *single = MakeMenuButton(&parent, QStringLiteral("Layers"), QString(), &owned, Qt::ToolButtonTextOnly);
    QCOMPARE(single->menu(), &owned);
    QVERIFY(single->minimumWidth() > 20);

    QToolButton *toggle = MakeToggleViewButton(&first, QString(), Qt::ToolButtonIconOnly);
    QCOMPARE(toggle->parent(), nullptr);
    QCOMPARE(toggle->defaultAction(), &first);
    delete toggle;
    const std::unique_ptr<QFrame> line(MakeVLine());
    QCOMPARE(line->frameShape(), QFrame::VLine);
}

void TestWindowState::settingsTags()
{
    const QUuid id("{0a1b2c3d-4e5f-6a7b-8c9d-0e1f2a3b4c5d}");
    QCOMPARE(Ruv::MakeSettingsTag("Grid", QUuid(), QStringLiteral("Orders")), QStringLiteral("Grid_Orders"));
    QCOMPARE(Ruv::MakeSettingsTag("Grid", id, QStringLiteral("Orders")),
             QStringLiteral("Grid_0A1B2C3D-4E5F-6A7B-8C9D-0E1F2A3B4C5D_Orders"));
    QObject object;
    object.setObjectName("tblOrders");
    QCOMPARE(Ruv::MakeSettingsTag("Grid", &object), QStringLiteral("Grid_tblOrders"));
}

void TestWindowState::copySettingsGroup_data()
{
    QTest::addColumn<bool>("overwrite");
    QTest::addColumn<QStringList>("include");
    QTest::addColumn<QStringList>("exclude");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("keep target values") << false << QStringList() << QStringList()
                                        << QStringList{"a=target", "b=source", "sub/c=target", "sub/d=source"};
    QTest::newRow("overwrite") << true << QStringList() << QStringList()
                               << QStringList{"a=source", "b=source", "sub/c=source", "sub/d=source"};
    QTest::newRow("include key only") << true << QStringList{"b"} << QStringList()
                                      << QStringList{"a=target", "b=source", "sub/c=target"};
    QTest::newRow("exclude group") << true << QStringList() << QStringList{"sub"}
                                   << QStringList{"a=source", "b=source", "sub/c=target"};
}

void TestWindowState::copySettingsGroup()
{
    QFETCH(bool, overwrite);
    QFETCH(QStringList, include);
    QFETCH(QStringList, exclude);
    QFETCH(QStringList, expected);
    NoluTest::TestFolder folder;
    QSettings source(folder.filePath("source.ini"), QSettings::IniFormat);
    QSettings target(folder.filePath("target.ini"), QSettings::IniFormat);
    for (const char *key : {"G/a", "G/b", "G/sub/c", "G/sub/d"})
        source.setValue(key, "source");
    target.setValue("G/a", "target");
    target.setValue("G/sub/c", "target");
    if (include.isEmpty() && exclude.isEmpty())
        Ruv::CopySettingsGroup(source, "G", target, overwrite);
    else
        Ruv::CopySettingsGroup(source, "G", target, overwrite, include, exclude);
    QStringList actual;
    target.beginGroup("G");
    for (const QString &key : target.allKeys())
        actual << key + "=" + target.value(key).toString();
    target.endGroup();
    actual.sort();
    QCOMPARE(actual, expected);
}

void TestWindowState::toHtml_data()
{
    QTest::addColumn<bool>("alignRight");
    QTest::addColumn<QString>("expected");
    QTest::newRow("left") << false << "<!DOCTYPE html><html><body><p>a<br>b<br>c</p></body></html>";
    QTest::newRow("right") << true << "<!DOCTYPE html><html><body><p align=\"right\">a<br>b<br>c</p></body></html>";
}

void TestWindowState::toHtml()
{
    QFETCH(bool, alignRight);
    QFETCH(QString, expected);
    QString text = QStringLiteral("a\r\nb\nc");
    QCOMPARE(ZTools::ToHtml(text, alignRight), expected);
    QCOMPARE(text, expected);
}

void TestWindowState::childIndexCountsNonWidgets()
{
    QWidget parent;
    new QObject(&parent);
    auto *child = new QLabel(&parent);
    QCOMPARE(IndexOfChildWidget(&parent, child), 1);
    QLabel stranger;
    QCOMPARE(IndexOfChildWidget(&parent, &stranger), -1);
    QVERIFY(WantExpand(QSizePolicy::Preferred));
    QVERIFY(!WantExpand(QSizePolicy::Maximum));
}

void TestWindowState::textEditBusyRect()
{
    QTextEdit edit;
    edit.resize(300, 200);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    edit.setPlainText("one\ntwo\nthree");
    QRect single;
    QCOMPARE(ZTools::GetTextEditBusyRect(&edit, single), 13);
    QVERIFY(single.height() > 2 * QFontMetrics(edit.font()).height());
    edit.setPlainText("one");
    QRect small;
    ZTools::GetTextEditBusyRect(&edit, small);
    QVERIFY(small.height() < single.height());
}

void TestWindowState::centeredPosition()
{
    QWidget reference;
    reference.setGeometry(100, 50, 400, 300);
    QWidget widget;
    widget.resize(100, 60);
    SetWidgetCenteredPosition(&widget, &reference);
    // Qt's integer centres: (299, 199) of the reference less (49, 29) of the widget.
    QCOMPARE(widget.pos(), QPoint(250, 170));
}

NOLU_TEST_MAIN(TestWindowState)
#include "tst_windowstate.moc"
