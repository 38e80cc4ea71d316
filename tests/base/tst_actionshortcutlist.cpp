#include "nolutestsupport.h"

#include "actiondata.h"
#include "actionmanager.h"
#include "actionshortcutlist.h"
#include "dozmessagelogger.h"
#include "keysequenceedit.h"
#include "modaldialoganswerer.h"

#include <QAction>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>

namespace {
// One key event as the window system sends it; QTest::keyClick would first press each modifier key
// on its own, and a separate Shift press opens the edit's warning.
void pressKey(QWidget &widget, int key, int modifiers)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
    QApplication::sendEvent(&widget, &event);
}
} // namespace

class TestActionShortCutList : public QObject
{
    Q_OBJECT
private slots:
    void clearedEntryCountsButIsNotAssigned();
    void findsSmallestIdForSequence();
    void roundTripReplacesContent();
    void loadSkipsBrokenElements();
    void copiesAreIndependent();
    void setupBetweenListAndRegistry();
    void registeredIdDecidesOverDescription();
    void editTakesKeys_data();
    void editTakesKeys();
    void editRefusesShift();
    void editKeepsFirstChord();
};

void TestActionShortCutList::clearedEntryCountsButIsNotAssigned()
{
    ActionShortCutList list;
    list.AssignKeySequence(3, QKeySequence(QStringLiteral("Ctrl+B")));
    list.ClearKeySequence(4);
    QCOMPARE(list.NumberOfAssignments(), 2u);
    QVERIFY(list.HasSequenceAssigned(3));
    QVERIFY(!list.HasSequenceAssigned(4));
    QSet<int> ids{99};
    list.GetActionIds(ids);
    QCOMPARE(ids, QSet<int>({3, 99}));
    list.RemoveKeySequence(3);
    QCOMPARE(list.NumberOfAssignments(), 1u);
    QVERIFY(list.GetSequenceById(3).isEmpty());
}

void TestActionShortCutList::findsSmallestIdForSequence()
{
    ActionShortCutList list;
    const QKeySequence sequence(QStringLiteral("Ctrl+Shift+F5"));
    list.AssignKeySequence(20, sequence);
    list.AssignKeySequence(-5, QKeySequence(QStringLiteral("F2")));
    list.AssignKeySequence(10, sequence);
    QCOMPARE(list.FindActionIdForSequence(sequence), 10);
    QCOMPARE(list.FindActionIdForSequence(QKeySequence(QStringLiteral("F9"))), -1);
}

void TestActionShortCutList::roundTripReplacesContent()
{
    NoluTest::TestFolder folder;
    const QString prefix = QStringLiteral("MenuConfig/Default");
    {
        QSettings settings(folder.filePath("menu.ini"), QSettings::IniFormat);
        QVERIFY(!HasStoredActions(settings, prefix));
        ActionShortCutList list;
        list.AssignKeySequence(3, QKeySequence(QStringLiteral("Ctrl+Shift+F5")));
        list.AssignKeySequence(7, QKeySequence(QStringLiteral("Ctrl+K, Ctrl+L")));
        list.ClearKeySequence(9);
        SaveToSettings(list, settings, prefix);
        QVERIFY(HasStoredActions(settings, prefix));
    }
    QSettings settings(folder.filePath("menu.ini"), QSettings::IniFormat);
    ActionShortCutList loaded;
    loaded.AssignKeySequence(1, QKeySequence(QStringLiteral("F1")));
    LoadFromSettings(loaded, settings, prefix);
    QCOMPARE(loaded.NumberOfAssignments(), 2u);
    QCOMPARE(loaded.GetSequenceById(3), QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_F5));
    QCOMPARE(loaded.GetSequenceById(7), QKeySequence(Qt::CTRL + Qt::Key_K, Qt::CTRL + Qt::Key_L));
    QVERIFY(!loaded.HasSequenceAssigned(1));
    QVERIFY(!loaded.HasSequenceAssigned(9));
}

void TestActionShortCutList::loadSkipsBrokenElements()
{
    NoluTest::TestFolder folder;
    const QString path = folder.write("menu.ini",
                                      "[P/KeyboardShortcuts]\n"
                                      "ShortcutList\\size=3\n"
                                      "ShortcutList\\1\\KeySequence=F3\n"
                                      "ShortcutList\\2\\ActionId=8\n"
                                      "ShortcutList\\3\\ActionId=9\n"
                                      "ShortcutList\\3\\KeySequence=Alt+X\n");
    QSettings settings(path, QSettings::IniFormat);
    ActionShortCutList list;
    LoadFromSettings(list, settings, QStringLiteral("P"));
    QCOMPARE(list.NumberOfAssignments(), 2u);
    QVERIFY(!list.HasSequenceAssigned(8));
    QCOMPARE(list.GetSequenceById(9), QKeySequence(Qt::ALT + Qt::Key_X));
}

void TestActionShortCutList::copiesAreIndependent()
{
    ActionShortCutList original;
    original.AssignKeySequence(1, QKeySequence(QStringLiteral("F1")));
    ActionShortCutList copy(original);
    copy.AssignKeySequence(2, QKeySequence(QStringLiteral("F2")));
    QCOMPARE(original.NumberOfAssignments(), 1u);
    ActionShortCutList moved(std::move(copy));
    QCOMPARE(moved.NumberOfAssignments(), 2u);
    QCOMPARE(copy.NumberOfAssignments(), 0u); // a moved-from list is empty
}

void TestActionShortCutList::setupBetweenListAndRegistry()
{
    QAction withShortcut, withoutEntry;
    withShortcut.setShortcut(QKeySequence(QStringLiteral("F4")));
    withoutEntry.setShortcut(QKeySequence(QStringLiteral("F6")));
    ActionManager manager(nullptr);
    manager.RegisterAction(MakeActionData(1, 0, 0, &withShortcut, false, 1, false, false));
    manager.RegisterAction(MakeActionData(2, 0, 0, &withoutEntry, false, 2, false, false));

    ActionShortCutList defaults;
    SetupKeyboardShortcutListFromActionManager(manager, defaults);
    QCOMPARE(defaults.GetSequenceById(1), QKeySequence(QStringLiteral("F4")));
    QCOMPARE(defaults.GetSequenceById(2), QKeySequence(QStringLiteral("F6")));

    ActionShortCutList user;
    user.AssignKeySequence(1, QKeySequence(QStringLiteral("Ctrl+F4")));
    SetupActionManagerFromKeyboardShortcutList(user, manager);
    QCOMPARE(withShortcut.shortcut(), QKeySequence(QStringLiteral("Ctrl+F4")));
    QCOMPARE(withShortcut.shortcutContext(), Qt::WidgetWithChildrenShortcut);
    QVERIFY(withoutEntry.shortcut().isEmpty());
    QCOMPARE(withoutEntry.shortcutContext(), Qt::WindowShortcut);
}

void TestActionShortCutList::registeredIdDecidesOverDescription()
{
    DozMessageLoggerI::Instance().Clear(ErrorOutput);
    QAction action;
    ActionManager manager(nullptr);
    manager.RegisterAction(30, MakeActionData(31, 0, 0, &action, false, 1, false, false));
    QStringList errors;
    DozMessageLoggerI::Instance().GetMessages(ErrorOutput, errors);
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().contains(QLatin1String("30")) && errors.first().contains(QLatin1String("31")),
             qPrintable(errors.first()));

    ActionShortCutList user;
    user.AssignKeySequence(31, QKeySequence(QStringLiteral("F7")));
    SetupActionManagerFromKeyboardShortcutList(user, manager);
    QVERIFY(action.shortcut().isEmpty());
    user.AssignKeySequence(30, QKeySequence(QStringLiteral("F8")));
    SetupActionManagerFromKeyboardShortcutList(user, manager);
    QCOMPARE(action.shortcut(), QKeySequence(QStringLiteral("F8")));

    ActionShortCutList defaults;
    SetupKeyboardShortcutListFromActionManager(manager, defaults);
    QCOMPARE(defaults.GetSequenceById(30), QKeySequence(QStringLiteral("F8")));
}

void TestActionShortCutList::editTakesKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QKeySequence>("expected");
    QTest::newRow("shifted letter") << int(Qt::Key_A) << int(Qt::ShiftModifier) << QKeySequence(Qt::Key_A);
    QTest::newRow("ctrl alt k") << int(Qt::Key_K) << int(Qt::ControlModifier | Qt::AltModifier)
                                << QKeySequence(Qt::CTRL + Qt::ALT + Qt::Key_K);
    QTest::newRow("keypad bit dropped") << int(Qt::Key_5) << int(Qt::KeypadModifier) << QKeySequence(Qt::Key_5);
    QTest::newRow("ctrl alone") << int(Qt::Key_Control) << int(Qt::ControlModifier) << QKeySequence(Qt::Key_F2);
}

void TestActionShortCutList::editTakesKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QKeySequence, expected);
    KeySequenceEdit edit;
    edit.SetKeySequence(QKeySequence(Qt::Key_F2));
    QSignalSpy changed(&edit, &KeySequenceEdit::keySequenceChanged);
    pressKey(edit, key, modifiers);
    QCOMPARE(edit.GetKeySequence(), expected);
    QCOMPARE(edit.text(), expected.toString(QKeySequence::NativeText));
    QCOMPARE(changed.count(), key == Qt::Key_Control ? 0 : 1);
}

void TestActionShortCutList::editRefusesShift()
{
    KeySequenceEdit edit;
    edit.SetKeySequence(QKeySequence(Qt::Key_F2));
    QSignalSpy changed(&edit, &KeySequenceEdit::keySequenceChanged);
    NoluTest::ModalDialogAnswerer *answerer = NoluTest::ModalDialogAnswerer::pressButton(QMessageBox::Ok, this);
    pressKey(edit, Qt::Key_Shift, Qt::ShiftModifier);
    QVERIFY(answerer->answered());
    QCOMPARE(answerer->dialogTitle(), QStringLiteral("Assign shortcut"));
    QCOMPARE(answerer->dialogText(), QStringLiteral("Shift not allowed"));
    QCOMPARE(edit.GetKeySequence(), QKeySequence(Qt::Key_F2));
    QCOMPARE(changed.count(), 0);
}

void TestActionShortCutList::editKeepsFirstChord()
{
    KeySequenceEdit edit;
    const QKeySequence twoChords(Qt::CTRL + Qt::Key_K, Qt::CTRL + Qt::Key_L);
    edit.SetKeySequence(twoChords);
    QCOMPARE(edit.text(), twoChords.toString(QKeySequence::NativeText));
    QCOMPARE(edit.GetKeySequence(), QKeySequence(Qt::CTRL + Qt::Key_K));
    edit.SetKeySequence(QKeySequence());
    QVERIFY(edit.GetKeySequence().isEmpty());
}

NOLU_TEST_MAIN(TestActionShortCutList)
#include "tst_actionshortcutlist.moc"
