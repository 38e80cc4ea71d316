#include "nolutestsupport.h"

#include "actiondata.h"
#include "actionshortcutlist.h"
#include "colorindicator.h"
#include "contextmenulayout.h"
#include "flatcontextmenuassignui.h"
#include "historylist.h"
#include "keysequencelist.h"
#include "menuconfigmanager.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>

namespace {
ContextMenuLayout makeLayout(const QList<int> &ids)
{
    ContextMenuLayout layout;
    layout.SetNumberOfSlots(static_cast<unsigned int>(ids.size()));
    for (int i = 0; i < ids.size(); ++i)
        layout.AssignActionIdToSlot(static_cast<unsigned int>(i), ids.at(i));
    return layout;
}

QList<int> slotsOf(const ContextMenuLayout &layout)
{
    QList<int> ids;
    for (unsigned int i = 0; i < layout.NumberOfSlots(); ++i)
        ids << layout.GetAssignedActionId(i);
    return ids;
}
} // namespace

class TestMenuConfigManager : public QObject
{
    Q_OBJECT
private slots:
    void layoutSlots();
    void layoutRoundTrip_data();
    void layoutRoundTrip();
    void configurationRoundTrip();
    void fileWithOnlyLayoutKeepsShortcuts();
    void missingFileChangesNothing();
    void reservedSequences();
    void history();
    void assignButtons();
    void colorIndicatorWithoutColor();
    void colorIndicatorWithColor();
};

void TestMenuConfigManager::layoutSlots()
{
    ContextMenuLayout layout = makeLayout({26001, -1, 22160});
    QVERIFY(layout.HasAssignedAction(0));
    QVERIFY(!layout.HasAssignedAction(1));
    QCOMPARE(layout.GetAssignedActionId(3), -1);
    QVERIFY(!layout.HasAssignedAction(3));
    layout.SetNumberOfSlots(5);
    QCOMPARE(slotsOf(layout), QList<int>({26001, -1, 22160, 0, 0}));
    layout.ClearSlot(0);
    layout.SetNumberOfSlots(2);
    QCOMPARE(slotsOf(layout), QList<int>({-1, -1}));
    const ContextMenuLayout copy = layout;
    layout.ClearAll();
    QCOMPARE(layout.NumberOfSlots(), 0u);
    QCOMPARE(copy.NumberOfSlots(), 2u);
}

void TestMenuConfigManager::layoutRoundTrip_data()
{
    QTest::addColumn<QList<int>>("ids");
    QTest::newRow("empty slot in the middle") << QList<int>({26001, -1, 22160});
    QTest::newRow("twelve slots") << QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, -1});
    QTest::newRow("no slots") << QList<int>();
}

void TestMenuConfigManager::layoutRoundTrip()
{
    QFETCH(QList<int>, ids);
    NoluTest::TestFolder folder;
    QSettings settings(folder.filePath("menu.ini"), QSettings::IniFormat);
    SaveToSettings(makeLayout(ids), settings, QStringLiteral("MenuConfig/Default"));
    ContextMenuLayout loaded = makeLayout({9, 9, 9, 9});
    LoadFromSettings(loaded, settings, QStringLiteral("MenuConfig/Default"));
    QCOMPARE(slotsOf(loaded), ids);
}

void TestMenuConfigManager::configurationRoundTrip()
{
    NoluTest::TestFolder folder;
    const QString path = folder.filePath("settings.ini");
    {
        QSettings settings(path, QSettings::IniFormat);
        MenuConfigManager manager;
        manager.SetSettings(&settings);
        manager.SetConfigName(QStringLiteral("Scan"));
        QCOMPARE(manager.GetConfigName(), QStringLiteral("MenuConfig/Scan"));
        ActionShortCutList shortcuts;
        shortcuts.AssignKeySequence(22160, QKeySequence(QStringLiteral("Ctrl+Alt+P")));
        manager.AssignKeyboardShortcutList(shortcuts);
        manager.AssignDefaultKeyboardShortcutList(shortcuts);
        manager.AssignContextMenuLayout(makeLayout({26001, -1, 22160}));
        manager.AssignDefaultContextMenuLayout(makeLayout({1}));
        KeySequenceList bookmarks;
        bookmarks.AddSequence(QKeySequence(QStringLiteral("Alt+1")));
        manager.AssignBookmarkSequenceList(bookmarks);
        manager.SaveToStorage();
    }
    QSettings settings(path, QSettings::IniFormat);
    // Only the user's parts are stored.
    QCOMPARE(settings.childGroups(), QStringList{"MenuConfig"});
    settings.beginGroup("MenuConfig/Scan");
    QCOMPARE(settings.childGroups(), QStringList({"ContextMenuLayout", "KeyboardShortcuts"}));
    settings.endGroup();

    MenuConfigManager manager;
    manager.SetSettings(&settings);
    manager.SetConfigName(QStringLiteral("Scan"));
    manager.LoadFromStorage();
    QCOMPARE(manager.GetKeyboardShortcutList().GetSequenceById(22160), QKeySequence(QStringLiteral("Ctrl+Alt+P")));
    QCOMPARE(slotsOf(manager.GetContextMenuLayout()), QList<int>({26001, -1, 22160}));
    QCOMPARE(manager.GetDefaultContextMenuLayout().NumberOfSlots(), 0u);
    QCOMPARE(manager.GetBookmarkSequenceList().Count(), 0);
}

void TestMenuConfigManager::fileWithOnlyLayoutKeepsShortcuts()
{
    NoluTest::TestFolder folder;
    const QString path = folder.write("Viewer-menu.ini",
                                      "[MenuConfig/Default/ContextMenuLayout]\n"
                                      "Menus\\size=2\n"
                                      "Menus\\1\\ActionId=5\n"
                                      "Menus\\2\\ActionId=-1\n");
    MenuConfigManager manager;
    ActionShortCutList shortcuts;
    shortcuts.AssignKeySequence(1, QKeySequence(QStringLiteral("F7")));
    manager.AssignKeyboardShortcutList(shortcuts);
    manager.LoadFromFile(path);
    QCOMPARE(slotsOf(manager.GetContextMenuLayout()), QList<int>({5, -1}));
    QCOMPARE(manager.GetKeyboardShortcutList().GetSequenceById(1), QKeySequence(QStringLiteral("F7")));
}

void TestMenuConfigManager::missingFileChangesNothing()
{
    NoluTest::TestFolder folder;
    MenuConfigManager manager;
    manager.AssignContextMenuLayout(makeLayout({3}));
    manager.LoadFromFile(folder.filePath("missing.ini"));
    QCOMPARE(slotsOf(manager.GetContextMenuLayout()), QList<int>{3});
    QVERIFY(!QFileInfo::exists(folder.filePath("missing.ini")));
}

void TestMenuConfigManager::reservedSequences()
{
    MenuConfigManager manager;
    manager.Initialize();
    const KeySequenceList &reserved = manager.GetReservedSequenceList();

    const QKeySequence::StandardKey standardKeys[] = {
        QKeySequence::New,  QKeySequence::Open,   QKeySequence::Save,   QKeySequence::SaveAs,  QKeySequence::Close,
        QKeySequence::Quit, QKeySequence::Find,   QKeySequence::FindNext, QKeySequence::HelpContents,
        QKeySequence::Cut,  QKeySequence::Copy,   QKeySequence::Paste,  QKeySequence::Delete,  QKeySequence::Undo,
        QKeySequence::Redo, QKeySequence::Replace, QKeySequence::Bold,  QKeySequence::Italic,  QKeySequence::Refresh};
    int expectedCount = 0;
    for (QKeySequence::StandardKey key : standardKeys) {
        const QList<QKeySequence> bindings = QKeySequence::keyBindings(key);
        if (bindings.isEmpty())
            continue;
        QVERIFY2(reserved.HasSequence(bindings.first()), qPrintable(bindings.first().toString()));
        ++expectedCount;
    }
    for (const char *text : {"Esc", "Up", "<", ">", "Ctrl+W", "Shift+S", "Shift+1", "Ctrl+5"})
        QVERIFY2(reserved.HasSequence(QKeySequence(QLatin1String(text))), text);
    QCOMPARE(reserved.Count(), expectedCount + 7 + 11);
    QVERIFY(!reserved.HasSequence(QKeySequence(QStringLiteral("Ctrl+6"))));

    // Initialize is meant to run once: a second run appends everything again.
    manager.Initialize();
    QCOMPARE(manager.GetReservedSequenceList().Count(), 2 * (expectedCount + 18));
}

void TestMenuConfigManager::history()
{
    NoluTest::TestFolder folder;
    QSettings settings(folder.filePath("history.ini"), QSettings::IniFormat);
    WriteHistoryToFile(settings, QStringLiteral("Search"), {"b", "a", "b"});
    QStringList list{"a"};
    ReadHistoryFromFile(settings, QStringLiteral("Search"), list);
    QCOMPARE(list, QStringList({"a", "b"}));
    QStringList empty;
    ReadHistoryFromFile(settings, QStringLiteral("Other"), empty);
    QVERIFY(empty.isEmpty());
}

void TestMenuConfigManager::assignButtons()
{
    FlatContextMenuAssignUI ui;
    QPushButton first, second;
    ui.SetButtonCount(3);
    ui.SetButton(0, &first);
    ui.SetButton(1, &second);
    QSignalSpy assign(&ui, &FlatContextMenuAssignUI::onAssignFunctionToButton);
    QSignalSpy clear(&ui, &FlatContextMenuAssignUI::onClearButtonFunction);

    QAction action(QStringLiteral("Rotate"));
    action.setToolTip(QStringLiteral("Rotate the page"));
    ActionData data(7, 0, 0, -1, &action, false, 1, false, false);
    ui.AssignFunctionToButton(1, &data);
    QVERIFY(second.isChecked());
    QCOMPARE(second.toolTip(), QStringLiteral("Rotate the page"));

    first.click();
    // A checked button holds a function: clicking it asks to clear the slot.
    second.click();
    QCOMPARE(assign.count(), 1);
    QCOMPARE(assign.at(0).at(0).toInt(), 0);
    QCOMPARE(clear.count(), 1);
    QCOMPARE(clear.at(0).at(0).toInt(), 1);

    ui.SetButtonEnabled(1, false);
    ui.SetReadOnlyMode(true);
    QVERIFY(!first.isEnabled());
    QMetaObject::invokeMethod(&ui, "OnButtonClicked", Q_ARG(int, 0));
    QCOMPARE(assign.count() + clear.count(), 2);
    ui.SetReadOnlyMode(false);
    QVERIFY(first.isEnabled());
    QVERIFY(!second.isEnabled());

    ui.ClearFunctionFromButton(1);
    QVERIFY(!second.isCheckable());
    QVERIFY(second.toolTip().isEmpty());
}

void TestMenuConfigManager::colorIndicatorWithoutColor()
{
    QLabel label;
    label.resize(20, 10);
    DrawColorIndicator(label, QColor(Qt::blue), 255, false);
    const QImage image = label.pixmap(Qt::ReturnByValue).toImage();
    QCOMPARE(image.size(), QSize(20, 10));
    // In every column the reddest pixel lies on the diagonal from (0, 9) to (19, 0); the line ends on
    // the last column's edge, which it only grazes.
    for (int x = 0; x < image.width() - 1; ++x) {
        int reddestRow = -1;
        int lowestGreen = 256;
        for (int y = 0; y < image.height(); ++y) {
            const QColor pixel = image.pixelColor(x, y);
            QCOMPARE(pixel.red(), 255);
            if (pixel.green() < lowestGreen) {
                lowestGreen = pixel.green();
                reddestRow = y;
            }
        }
        QVERIFY2(lowestGreen < 200, qPrintable(QString::number(x)));
        QVERIFY2(qAbs(reddestRow + 0.5 - (9.0 - (x + 0.5) * 9.0 / 19.0)) <= 1.0, qPrintable(QString::number(x)));
    }
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::white));
    QCOMPARE(image.pixelColor(19, 9), QColor(Qt::white));
}

void TestMenuConfigManager::colorIndicatorWithColor()
{
    QLabel label;
    label.resize(20, 10);
    DrawColorIndicator(label, QColor(Qt::blue), 128, true);
    const QImage image = label.pixmap(Qt::ReturnByValue).toImage();
    // Half-transparent blue over white, the same everywhere.
    for (const QPoint &probe : {QPoint(0, 0), QPoint(10, 5), QPoint(19, 9)}) {
        const QColor actual = image.pixelColor(probe);
        QVERIFY2(qAbs(actual.red() - 127) <= 2 && qAbs(actual.green() - 127) <= 2 && actual.blue() == 255,
                 qPrintable(actual.name()));
    }
}

NOLU_TEST_MAIN(TestMenuConfigManager)
#include "tst_menuconfigmanager.moc"
