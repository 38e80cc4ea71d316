#include "nolutestsupport.h"

#include "actiondata.h"
#include "actionmanager.h"
#include "actionsectormenu.h"
#include "qtpieaction.h"
#include "qtpiemenu.h"
#include "sectormenu.h"

#include <QAction>
#include <QSignalSpy>

#include <cmath>

namespace {
constexpr double Pi = 3.14159265358979323846;

class ExposedPieMenu : public QtPieMenu
{
public:
    ExposedPieMenu() : QtPieMenu(QStringLiteral("pie"), nullptr, "pie", 20, 100) {}
    using QtPieMenu::indexToAngle;
};

// A point at the given angle (degrees, counter-clockwise from the right) and distance from the centre.
QPoint At(const QWidget &menu, double degrees, double distance)
{
    const double radians = degrees * Pi / 180.0;
    return menu.rect().center() + QPoint(int(std::lround(std::cos(radians) * distance)),
                                         -int(std::lround(std::sin(radians) * distance)));
}

void Send(QWidget &widget, QEvent::Type type, const QPoint &pos, Qt::MouseButtons buttons,
          Qt::MouseButton button = Qt::NoButton)
{
    QMouseEvent event(type, pos, widget.mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

void Key(QWidget &widget, int key)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

// Four actions; item 1 (left) is a sub-menu with two actions.
struct PieFixture
{
    ExposedPieMenu menu;
    QtPieMenu *sub = new QtPieMenu(QStringLiteral("sub"), &menu, "sub", 20, 60);
    PieFixture()
    {
        menu.insertItem(QStringLiteral("top"));
        menu.insertItem(sub);
        menu.insertItem(QStringLiteral("bottom"));
        menu.insertItem(QStringLiteral("right"));
        sub->insertItem(QStringLiteral("one"));
        sub->insertItem(QStringLiteral("two"));
        QCursor::setPos(400, 300);
        menu.popup(QPoint(400, 300));
    }
};
} // namespace

class TestQtPieMenu : public QObject
{
    Q_OBJECT
private slots:
    void itemAngles_data();
    void itemAngles();
    void sectorsOfEqualWeights();
    void pressInTheCentreCancels();
    void pressOutsideCancelsAll();
    void pressOnActionActivates();
    void releaseAfterDrag_data();
    void releaseAfterDrag();
    void hoverOpensAndClosesSubMenu();
    void keys();
    void itemAccessWarnings();
    void htmlIsStripped();
    void sectorSubMenus();
    void actionSectorMenuTriggers();
};

void TestQtPieMenu::itemAngles_data()
{
    QTest::addColumn<QList<int>>("weights");
    QTest::addColumn<double>("degrees");
    QTest::addColumn<int>("expected");
    const QList<int> equal{1, 1, 1, 1};
    QTest::newRow("equal: above") << equal << 90.0 << 0;
    QTest::newRow("equal: left") << equal << 180.0 << 1;
    QTest::newRow("equal: below") << equal << 270.0 << 2;
    QTest::newRow("equal: right") << equal << 0.0 << 3;
    QTest::newRow("equal: just past 135") << equal << 136.0 << 1;
    const QList<int> heavyFirst{2, 1, 1};
    QTest::newRow("2-1-1: upper left") << heavyFirst << 170.0 << 0;
    QTest::newRow("2-1-1: upper right") << heavyFirst << 10.0 << 0;
    QTest::newRow("2-1-1: lower left") << heavyFirst << 200.0 << 1;
    QTest::newRow("2-1-1: lower right") << heavyFirst << 340.0 << 2;
}

void TestQtPieMenu::itemAngles()
{
    QFETCH(QList<int>, weights);
    QFETCH(double, degrees);
    QFETCH(int, expected);
    ExposedPieMenu menu;
    menu.resize(menu.sizeHint());
    for (int i = 0; i < weights.size(); ++i) {
        menu.insertItem(QString::number(i));
        menu.setItemWeight(weights.at(i), i);
    }
    QCOMPARE(menu.indexAt(At(menu, degrees, 60)), expected);
}

void TestQtPieMenu::sectorsOfEqualWeights()
{
    ExposedPieMenu menu;
    for (int i = 0; i < 4; ++i)
        menu.insertItem(QString::number(i));
    QCOMPARE(menu.indexToAngle(0, 4, true) * 180.0 / Pi, 45.0);
    QCOMPARE(menu.indexToAngle(1, 4, true) * 180.0 / Pi, 135.0);
    QCOMPARE(menu.indexToAngle(1, 4, false) * 180.0 / Pi, 180.0);
    QCOMPARE(menu.indexToAngle(5, 4, true) * 180.0 / Pi, 135.0);
}

void TestQtPieMenu::pressInTheCentreCancels()
{
    PieFixture f;
    QSignalSpy canceled(&f.menu, &QtPieMenu::canceled);
    QSignalSpy canceledAll(&f.menu, &QtPieMenu::canceledAll);
    Send(f.menu, QEvent::MouseButtonPress, f.menu.rect().center(), Qt::LeftButton, Qt::LeftButton);
    QVERIFY(!f.menu.isVisible());
    QCOMPARE(canceled.count(), 1);
    QCOMPARE(canceledAll.count(), 0);
}

void TestQtPieMenu::pressOutsideCancelsAll()
{
    PieFixture f;
    QStringList order;
    connect(&f.menu, &QtPieMenu::canceled, this, [&] { order << "canceled"; });
    connect(&f.menu, &QtPieMenu::canceledAll, this, [&] { order << "canceledAll"; });
    Send(f.menu, QEvent::MouseButtonPress, QPoint(2, 2), Qt::LeftButton, Qt::LeftButton);
    QVERIFY(!f.menu.isVisible());
    QCOMPARE(order, QStringList({"canceledAll", "canceled"}));
}

void TestQtPieMenu::pressOnActionActivates()
{
    PieFixture f;
    QSignalSpy index(&f.menu, QOverload<int>::of(&QtPieMenu::activated));
    QSignalSpy canceled(&f.menu, &QtPieMenu::canceled);
    QtPieItem *bottom = f.menu.findChildren<QtPieAction *>(QString(), Qt::FindDirectChildrenOnly).value(1);
    QVERIFY(bottom);
    QCOMPARE(bottom->text(), QStringLiteral("bottom"));
    QSignalSpy item(static_cast<QtPieAction *>(bottom), &QtPieAction::activated);
    Send(f.menu, QEvent::MouseButtonPress, At(f.menu, 270, 60), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(index.count(), 1);
    QCOMPARE(index.at(0).at(0).toInt(), 2);
    QCOMPARE(item.count(), 1);
    QVERIFY(!f.menu.isVisible());
    QCOMPARE(canceled.count(), 0);
}

void TestQtPieMenu::releaseAfterDrag_data()
{
    QTest::addColumn<int>("moves");
    QTest::addColumn<bool>("activates");
    QTest::newRow("seven moves") << 7 << true;
    QTest::newRow("three moves") << 3 << false;
}

void TestQtPieMenu::releaseAfterDrag()
{
    QFETCH(int, moves);
    QFETCH(bool, activates);
    PieFixture f;
    QSignalSpy index(&f.menu, QOverload<int>::of(&QtPieMenu::activated));
    // The menu opened under a held button: the moves and the release carry it.
    for (int i = 0; i < moves; ++i)
        Send(f.menu, QEvent::MouseMove, At(f.menu, 270, 40 + i), Qt::LeftButton);
    QCOMPARE(f.menu.highlightedItem(), 2);
    Send(f.menu, QEvent::MouseButtonRelease, At(f.menu, 270, 50), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(index.count(), activates ? 1 : 0);
    QCOMPARE(f.menu.isVisible(), !activates);
}

void TestQtPieMenu::hoverOpensAndClosesSubMenu()
{
    PieFixture f;
    QSignalSpy index(&f.menu, QOverload<int>::of(&QtPieMenu::activated));
    Send(f.menu, QEvent::MouseMove, At(f.menu, 180, 60), Qt::NoButton);
    QCOMPARE(f.menu.highlightedItem(), 1);
    QVERIFY(!f.sub->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(f.sub->isVisible(), 2000);
    QVERIFY(f.menu.isShaded());
    QCOMPARE(f.menu.shownSubMenuIndex(), 1);
    // Opening a sub-menu reports its index but activates no action.
    QCOMPARE(index.count(), 1);

    Send(f.menu, QEvent::MouseMove, At(f.menu, 90, 60), Qt::NoButton);
    QTRY_VERIFY_WITH_TIMEOUT(!f.sub->isVisible(), 2000);
    QVERIFY(f.menu.isVisible());
    QCOMPARE(index.count(), 1);
}

void TestQtPieMenu::keys()
{
    PieFixture f;
    f.menu.setHighlightedItem(-2);
    Key(f.menu, Qt::Key_Tab);
    QCOMPARE(f.menu.highlightedItem(), f.menu.count() - 3);
    f.menu.setHighlightedItem(f.menu.count() - 1);
    Key(f.menu, Qt::Key_Left);
    QCOMPARE(f.menu.highlightedItem(), 0);
    QSignalSpy index(&f.menu, QOverload<int>::of(&QtPieMenu::activated));
    Key(f.menu, Qt::Key_Return);
    QCOMPARE(index.count(), 1);
    QVERIFY(!f.menu.isVisible());
}

void TestQtPieMenu::itemAccessWarnings()
{
    PieFixture f;
    QTest::ignoreMessage(QtWarningMsg, "Attempt to remove item 4 from QtPieMenu with 4 items.");
    f.menu.removeItemAt(4);
    QCOMPARE(f.menu.count(), 4);
    QTest::ignoreMessage(QtWarningMsg, "QtPieMenu::itemText(7) index of of range");
    QVERIFY(f.menu.itemText(7).isEmpty());
    QTest::ignoreMessage(QtWarningMsg, "QtPieMenu::setItemEnabled(false, -1) index of of range");
    f.menu.setItemEnabled(false, -1);
    QCOMPARE(f.menu.itemType(9), 0);
    QCOMPARE(f.menu.itemType(1), 1);
    QCOMPARE(f.menu.itemType(0), 2);
    QCOMPARE(f.menu.subMenuAt(1), f.sub);
    QCOMPARE(f.menu.subMenuAt(0), nullptr);
    f.menu.removeItemAt(1);
    QCOMPARE(f.menu.count(), 3);
    QCOMPARE(f.menu.itemText(1), QStringLiteral("bottom"));
}

void TestQtPieMenu::htmlIsStripped()
{
    QTest::ignoreMessage(QtWarningMsg,
                         "QtPieItem::setText: HTML support not implemented until Qt 4.1. All tags removed from text.");
    QtPieAction action(QStringLiteral("<b>Zoom</b><br>in"));
    QCOMPARE(action.text(), QStringLiteral("Zoom in"));
}

void TestQtPieMenu::sectorSubMenus()
{
    QWidget host;
    SectorMenu root(QStringLiteral("root"), &host);
    QCOMPARE(root.innerRadius(), 0);
    QCOMPARE(root.outerRadius(), 70);
    auto *sub = new SectorMenu(QStringLiteral("sub"), &root);
    root.insertItem(sub);
    for (int i = 1; i < 8; ++i)
        root.insertItem(QString::number(i));
    sub->insertItem(QStringLiteral("a"));
    QCOMPARE(sub->menuDepth(), 1);
    QCOMPARE(sub->innerRadius(), 70);
    QCOMPARE(sub->outerRadius(), 140);
    QCOMPARE(sub->size(), QSize(281, 281));

    root.popup(QPoint(500, 400));
    QCOMPARE(root.sectorStart(), 1440);
    QCOMPARE(root.sectorSpan(), 5760);
    // Item 0 covers 90 to 135 degrees.
    QCOMPARE(root.indexAt(At(root, 100, 40)), 0);
    QCOMPARE(root.indexAt(At(root, 134, 40)), 0);
    QCOMPARE(root.indexAt(At(root, 80, 40)), 7);

    sub->popup(QPoint(100, 100));
    QCOMPARE(sub->sectorStart(), 720);
    QCOMPARE(sub->sectorSpan(), 720);
    QCOMPARE(sub->mapToGlobal(sub->rect().center()), root.mapToGlobal(root.rect().center()));
}

void TestQtPieMenu::actionSectorMenuTriggers()
{
    QWidget host;
    QAction toggle(QStringLiteral("Grid"));
    toggle.setCheckable(true);
    QAction checked(QStringLiteral("Pan"));
    checked.setCheckable(true);
    checked.setChecked(true);
    QAction plain(QStringLiteral("Print"));
    plain.setToolTip(QStringLiteral("Print the page"));
    ActionManager manager(&host);
    manager.RegisterAction(MakeActionData(1, 0, 0, &toggle, false, 1, true, false));
    manager.RegisterAction(MakeActionData(2, 0, 0, &checked, false, 2, false, false));
    manager.RegisterAction(MakeActionData(3, 0, 0, &plain, false, 3, false, false));
    QList<QAction *> before;
    connect(&manager, &ActionManager::beforeActionTrigger, this, [&](QAction &a) { before << &a; });
    QSignalSpy printed(&plain, &QAction::triggered);

    ActionSectorMenu menu(&host, manager);
    QtPieAction *toggleItem = menu.AddChildAction(*menu.Root(), 1, PieItemText);
    QtPieAction *checkedItem = menu.AddChildAction(*menu.Root(), 2, PieItemIcon);
    QtPieAction *plainItem = menu.AddChildAction(*menu.Root(), 3, PieItemLargeIcon);
    QCOMPARE(menu.AddChildAction(*menu.Root(), 99, PieItemText), nullptr);
    QCOMPARE(menu.AddChildAction(*menu.Root(), 3, PieItemStyleId(7)), nullptr);
    QCOMPARE(menu.Root()->count(), 3);
    QCOMPARE(toggleItem->text(), QStringLiteral("Grid"));
    QCOMPARE(plainItem->toolTip(), QStringLiteral("Print the page"));

    emit toggleItem->activated();
    QVERIFY(toggle.isChecked());
    emit checkedItem->activated();
    QVERIFY(checked.isChecked());
    QVERIFY(before.isEmpty());
    emit plainItem->activated();
    QCOMPARE(before, QList<QAction *>{&plain});
    QCOMPARE(printed.count(), 1);

    menu.Popup(QPoint(300, 300));
    QVERIFY(!menu.Root()->isVisible());
    menu.Initialize();
    menu.Popup(QPoint(300, 300));
    QVERIFY(menu.Root()->isVisible());
    menu.Close();
    QVERIFY(!menu.Root()->isVisible());
}

NOLU_TEST_MAIN(TestQtPieMenu)
#include "tst_qtpiemenu.moc"
