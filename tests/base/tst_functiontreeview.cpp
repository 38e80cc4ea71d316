#include "nolutestsupport.h"

#include "actiondata.h"
#include "actionmanager.h"
#include "actionshortcutlist.h"
#include "filterbycontextid.h"
#include "functiontreeview.h"

#include <QAction>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTreeWidget>

namespace {
// Category 2 "View": zoom (sort 2, shortcut, default tool), pan (sort 1, default tool).
// Category 1 "Edit": cut (refused by its context mask), copy (invalid), a null-action entry.
struct Fixture
{
    QWidget host;
    QAction zoom{"Zoom"};
    QAction pan{"Pan"};
    QAction cut{"Cut"};
    QAction copy{"Copy"};
    ActionManager manager{nullptr};
    ActionShortCutList shortcuts;
    std::unique_ptr<FunctionFilter> filter{MakeContextFunctionFilter(0x10000, 0, 1)};
    FunctionTreeView view{&host};
    Fixture()
    {
        zoom.setStatusTip("Zoom the page");
        pan.setToolTip("Pan the page");
        manager.SetCategoryDescription(1, "Edit");
        manager.SetCategoryDescription(2, "View");
        manager.RegisterAction(MakeActionData(10, 2, 0, &zoom, false, 2, false, true));
        manager.RegisterAction(MakeActionData(11, 2, 0, &pan, false, 1, false, true));
        manager.RegisterAction(MakeActionData(20, 1, 0x20000, &cut, false, 1, false, false));
        manager.RegisterAction(MakeActionData(21, 1, 0, &copy, false, 2, false, false));
        manager.FindActionDataById(21)->isValid = false;
        manager.RegisterIconResource(10, ":/images/zoom.xpm");
        shortcuts.AssignKeySequence(10, QKeySequence("Ctrl+Z"));
        view.SetActionManager(&manager);
        view.SetFunctionFilter(filter.get());
        view.SetKeyboardShortcutList(&shortcuts);
        view.SetDefaultToolID(10);
    }
    QTreeWidget &tree() { return *view.GetTreeWidget(); }
};
} // namespace

class TestFunctionTreeView : public QObject
{
    Q_OBJECT
private slots:
    void buildsTree();
    void currentItem();
    void defaultTool();
    void updatesShortcut();
};

void TestFunctionTreeView::buildsTree()
{
    Fixture f;
    f.view.Initialize(true, true, true);
    f.view.BufferToControls();
    QTreeWidget &tree = f.tree();
    QCOMPARE(tree.topLevelItemCount(), 1);
    QTreeWidgetItem *viewCategory = tree.topLevelItem(0);
    QCOMPARE(viewCategory->text(0), QStringLiteral("View"));
    QVERIFY(viewCategory->isExpanded());
    QCOMPARE(viewCategory->childCount(), 2);
    QCOMPARE(viewCategory->child(0)->text(0), QStringLiteral("Pan the page"));
    QCOMPARE(viewCategory->child(1)->text(0), QStringLiteral("Zoom the page"));
    QCOMPARE(viewCategory->child(1)->text(2), QKeySequence("Ctrl+Z").toString(QKeySequence::NativeText));
    QVERIFY(qAbs(viewCategory->child(1)->background(1).color().alphaF() - 0.55) < 0.01);
    QCOMPARE(tree.headerItem()->text(0), QStringLiteral("Function"));
    QCOMPARE(tree.headerItem()->text(3), QStringLiteral("Default tool"));

    // Refused and invalid entries are not listed and cannot become current.
    f.view.SetCurrentItemByActionId(20);
    QCOMPARE(tree.currentItem(), nullptr);
    f.view.SetCurrentItemByActionId(21);
    QCOMPARE(tree.currentItem(), nullptr);
}

void TestFunctionTreeView::currentItem()
{
    Fixture f;
    f.view.Initialize(false, false, false);
    f.view.Initialize(false, false, false);
    f.view.BufferToControls();
    QSignalSpy changed(&f.view, &FunctionTreeView::currentItemChanged);
    f.view.SetCurrentItemByActionId(11);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.last().at(0).value<ActionData *>()->id, 11);
    QCOMPARE(f.view.GetCurrentItem()->id, 11);
    f.tree().setCurrentItem(f.tree().topLevelItem(0));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.last().at(0).value<ActionData *>(), nullptr);
    QCOMPARE(f.view.GetCurrentItem(), nullptr);
    QVERIFY(f.tree().isColumnHidden(1) && f.tree().isColumnHidden(2) && f.tree().isColumnHidden(3));
}

void TestFunctionTreeView::defaultTool()
{
    Fixture f;
    f.view.Initialize(true, false, true);
    f.view.BufferToControls();
    QTreeWidgetItem *pan = f.tree().topLevelItem(0)->child(0);
    QTreeWidgetItem *zoom = f.tree().topLevelItem(0)->child(1);
    auto *zoomRadio = qobject_cast<QRadioButton *>(f.tree().itemWidget(zoom, 3));
    auto *panRadio = qobject_cast<QRadioButton *>(f.tree().itemWidget(pan, 3));
    QVERIFY(zoomRadio && zoomRadio->isChecked());
    panRadio->setChecked(true);
    QVERIFY(!zoomRadio->isChecked());
    QCOMPARE(f.view.GetDefaultToolID(), 11);

    Fixture hidden;
    hidden.view.Initialize(true, false, false);
    hidden.view.BufferToControls();
    QCOMPARE(hidden.view.GetDefaultToolID(), 10);
}

void TestFunctionTreeView::updatesShortcut()
{
    Fixture f;
    f.view.Initialize(true, false, false);
    f.view.BufferToControls();
    f.shortcuts.AssignKeySequence(11, QKeySequence("F8"));
    f.pan.setToolTip(QString());
    f.view.UpdateItemByActionId(11);
    QTreeWidgetItem *pan = f.tree().topLevelItem(0)->child(0);
    QCOMPARE(pan->text(2), QStringLiteral("F8"));
    QCOMPARE(pan->text(0), QStringLiteral("Pan"));
}

NOLU_TEST_MAIN(TestFunctionTreeView)
#include "tst_functiontreeview.moc"
