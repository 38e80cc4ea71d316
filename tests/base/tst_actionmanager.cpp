#include "nolutestsupport.h"

#include "actiondata.h"
#include "actionmanager.h"
#include "actionvalidator.h"
#include "dozmessagelogger.h"
#include "filterbycontextid.h"

#include <QAction>
#include <QPointer>
#include <QWidget>

namespace {
class EvenIdValidator : public ActionValidator
{
public:
    bool IsActionValid(const ActionData *data) const override { return data->id % 2 == 0; }
};

QStringList debugMessages()
{
    QStringList messages;
    DozMessageLoggerI::Instance().GetMessages(DebugOutput, messages);
    return messages;
}
} // namespace

class TestActionManager : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void duplicateAndNullRegistrations();
    void enumerationOrderIsUnsigned();
    void largeIconResource_data();
    void largeIconResource();
    void categories();
    void triggerSignals();
    void validation();
    void contextFilter_data();
    void contextFilter();
};

void TestActionManager::init()
{
    DozMessageLoggerI::Instance().Clear(AllCategories);
}

void TestActionManager::duplicateAndNullRegistrations()
{
    QWidget host;
    QAction first(QStringLiteral("first"));
    QAction second(QStringLiteral("second"));
    ActionManager manager(&host);

    QPointer<ActionData> kept = MakeActionData(5, 1, 0, &first, false, 1, false, false);
    QPointer<ActionData> duplicate = MakeActionData(5, 2, 0, &second, false, 2, false, false);
    QPointer<ActionData> empty = MakeActionData(6, 1, 0, nullptr, false, 3, false, false);
    manager.RegisterAction(kept);
    manager.RegisterAction(duplicate);
    manager.RegisterAction(empty);

    QVERIFY(kept);
    QVERIFY(!duplicate);
    QVERIFY(!empty);
    QCOMPARE(manager.FindActionDataById(5)->action, &first);
    QVERIFY(!manager.HasAction(6));
    QMap<unsigned int, ActionData *> actions;
    manager.GetActions(actions);
    QCOMPARE(actions.keys(), QList<unsigned int>{5u});
    QCOMPARE(manager.FindActionDataByAction(&second), nullptr);
    QCOMPARE(manager.FindActionDataByAction(&first), kept.data());
    QCOMPARE(host.actions(), QList<QAction *>{&first});
    QCOMPARE(debugMessages(),
             QStringList({"ActionManager::RegisterAction: Duplicate id added! Id :5",
                          "ActionManager::RegisterAction: <nullptr> added! Id :6"}));
}

void TestActionManager::enumerationOrderIsUnsigned()
{
    QAction a, b, c;
    ActionManager manager(nullptr);
    manager.RegisterAction(MakeActionData(-2, 1, 0, &a, false, 1, false, false));
    manager.RegisterAction(MakeActionData(7, 1, 0, &b, false, 1, false, false));
    manager.RegisterAction(MakeActionData(3, 1, 0, &c, false, 1, false, false));
    QMap<unsigned int, ActionData *> actions;
    manager.GetActions(actions);
    QList<int> ids;
    for (const ActionData *data : qAsConst(actions))
        ids << data->id;
    QCOMPARE(ids, QList<int>({3, 7, -2}));
    QCOMPARE(manager.FindActionDataById(-2)->action, &a);
}

void TestActionManager::largeIconResource_data()
{
    QTest::addColumn<QString>("registered");
    QTest::addColumn<QString>("expected");
    QTest::newRow("xpm") << ":/flw/images/cut.xpm" << ":/flw_32x32/images/flw_32x32/cut.png";
    QTest::newRow("two dots") << ":/other/a.b.png" << ":/flw_32x32/images/flw_32x32/a.b.png";
    QTest::newRow("none") << QString() << QString();
}

void TestActionManager::largeIconResource()
{
    QFETCH(QString, registered);
    QFETCH(QString, expected);
    ActionManager manager(nullptr);
    if (!registered.isNull())
        manager.RegisterIconResource(12, registered);
    QCOMPARE(manager.GetLargeIconResource(12), expected);
}

void TestActionManager::categories()
{
    ActionManager manager(nullptr);
    manager.SetCategoryDescription(1, QStringLiteral("Edit"));
    manager.SetCategoryDescription(1, QStringLiteral("Editing"));
    QCOMPARE(manager.GetCategoryDescription(1), QStringLiteral("Editing"));
    QCOMPARE(manager.GetCategoryDescription(2), QStringLiteral("Unknown Category"));
}

void TestActionManager::triggerSignals()
{
    QWidget host;
    host.resize(100, 100);
    QAction action(QStringLiteral("act"));
    action.setShortcut(QKeySequence(Qt::CTRL + Qt::Key_K));
    ActionManager manager(&host);
    manager.RegisterAction(MakeActionData(42, 1, 0, &action, false, 1, false, false));
    QList<QAction *> before;
    QList<QAction *> after;
    connect(&manager, &ActionManager::beforeActionTrigger, this, [&](QAction &a) { before << &a; });
    connect(&manager, &ActionManager::afterActionTriggered, this, [&](QAction &a) { after << &a; });

    host.show();
    QVERIFY(QTest::qWaitForWindowActive(&host));
    QTest::keyClick(&host, Qt::Key_K, Qt::ControlModifier);
    QCOMPARE(after, QList<QAction *>{&action});
    QVERIFY(before.isEmpty());

    manager.SignalBeforeActionTrigger(action);
    action.trigger();
    QCOMPARE(before.count(), 1);
    QCOMPARE(after.count(), 2);
}

void TestActionManager::validation()
{
    QAction a, b;
    ActionManager manager(nullptr);
    manager.RegisterAction(MakeActionData(1, 1, 0, &a, false, 1, false, false));
    manager.RegisterAction(MakeActionData(2, 1, 0, &b, false, 2, false, false));
    manager.ValidateRegisteredActions(EvenIdValidator());
    QVERIFY(!manager.FindActionDataById(1)->isValid);
    QVERIFY(manager.FindActionDataById(2)->isValid);
    std::unique_ptr<ActionData> copy(MakeActionData(manager.FindActionDataById(1)));
    QVERIFY(copy->isValid);
    QCOMPARE(copy->sortOrder, 1);
}

void TestActionManager::contextFilter_data()
{
    QTest::addColumn<int>("contextMask");
    QTest::addColumn<int>("menuMask");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("every kind, all menus") << int(0xFFFF0000) << -1 << true;
    QTest::newRow("other kind") << 0x20000 << -1 << false;
    QTest::newRow("needs feature 4") << 0x10004 << -1 << false;
    QTest::newRow("has feature 2") << 0x10002 << -1 << true;
    QTest::newRow("other menu") << int(0xFFFF0000) << 2 << false;
    QTest::newRow("no context") << 0 << 1 << true;
    QTest::newRow("no context, other menu") << 0 << 2 << false;
}

void TestActionManager::contextFilter()
{
    QFETCH(int, contextMask);
    QFETCH(int, menuMask);
    QFETCH(bool, accepted);
    QAction action;
    std::unique_ptr<FunctionFilter> filter(MakeContextFunctionFilter(0x10000, 2, 1));
    const ActionData data(1, 1, contextMask, menuMask, &action, false, 1, false, false);
    QCOMPARE(filter->Accepts(&data), accepted);
}

NOLU_TEST_MAIN(TestActionManager)
#include "tst_actionmanager.moc"
