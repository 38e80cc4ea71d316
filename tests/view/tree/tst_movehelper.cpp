#include "movehelper.h"
#include "nodeinfo.h"
#include "targetinfo.h"
#include "undohelper.h"

#include "nolutestsupport.h"

#include <QAction>

namespace {

struct Shown
{
    int id;
    int frame;
    bool withTarget;
    bool operator==(const Shown &other) const
    {
        return id == other.id && frame == other.frame && withTarget == other.withTarget;
    }
};

// Records every SelectItem of a history.
class Viewer : public QObject
{
public:
    explicit Viewer(MoveHelper &history)
    {
        connect(&history, &MoveHelper::SelectItem, this,
                [this](int id, int frame, TargetInfo *target) { shown.append({id, frame, target != nullptr}); });
    }
    QList<Shown> shown;
};

void record(MoveHelper &history, int id, int frame, bool clearDuplicates = true, const TargetInfo *target = nullptr)
{
    ActionInfo step(id, frame, target);
    history.AddAction(step, clearDuplicates);
}

// Walks Back as far as it goes and returns the ids shown, the current step first.
QList<int> idsBackwards(MoveHelper &history)
{
    Viewer viewer(history);
    while (history.CanUndo())
        history.OnBack();
    QList<int> ids;
    for (const Shown &step : viewer.shown)
        ids.append(step.id);
    return ids;
}

// An undo action of kind 5 or 6 over two items, the second group empty.
ActionInfo itemsAction(int kind, NodeInfo &first, NodeInfo &second)
{
    ActionInfo action;
    action.iType = kind;
    action.listItems = {{&first}, {}, {&second}};
    action.listFilesMaps = {{{QStringLiteral("plan.pdf"), NodeFileInfo()}}};
    return action;
}

} // namespace

class TestMoveHelper : public QObject
{
    Q_OBJECT

private slots:
    void aNewHistoryHoldsTheProjectItem()
    {
        MoveHelper history(nullptr);
        QAction back(nullptr);
        QAction forward(nullptr);
        history.SetActions(&back, &forward);
        QVERIFY(back.isEnabled() && forward.isEnabled());
        history.UpdateActions();
        QVERIFY(!back.isEnabled() && !forward.isEnabled());
        QVERIFY(!history.CanUndo() && !history.CanRedo());

        record(history, 5, 1);
        QVERIFY(back.isEnabled() && !forward.isEnabled());
        Viewer viewer(history);
        back.trigger();
        QCOMPARE(viewer.shown, QList<Shown>({{1, 1, false}}));
        QVERIFY(!back.isEnabled() && forward.isEnabled());
    }

    void aNewStepEndsTheForwardHistory()
    {
        MoveHelper history(nullptr);
        record(history, 10, 1);
        record(history, 20, 1);
        record(history, 30, 2);
        Viewer viewer(history);
        history.OnBack();
        history.OnBack();
        QCOMPARE(viewer.shown, QList<Shown>({{20, 1, false}, {10, 1, false}}));
        record(history, 40, 1);
        QVERIFY(!history.CanRedo());
        QCOMPARE(idsBackwards(history), QList<int>({10, 1}));
        history.OnForward();
        history.OnForward();
        QCOMPARE(viewer.shown.last(), Shown({40, 1, false}));
    }

    void repeatedStepsMergeOnlyWhenAsked_data()
    {
        QTest::addColumn<bool>("clearDuplicates");
        QTest::addColumn<bool>("withTarget");
        QTest::addColumn<QList<int>>("backwards");
        QTest::newRow("merged") << true << false << QList<int>({1});
        QTest::newRow("kept without clearing") << false << false << QList<int>({7, 1});
        QTest::newRow("kept with targets") << true << true << QList<int>({7, 1});
    }

    void repeatedStepsMergeOnlyWhenAsked()
    {
        QFETCH(bool, clearDuplicates);
        QFETCH(bool, withTarget);
        QFETCH(QList<int>, backwards);
        MoveHelper history(nullptr);
        const TargetInfo target;
        record(history, 7, 2, clearDuplicates, withTarget ? &target : nullptr);
        record(history, 7, 2, clearDuplicates, withTarget ? &target : nullptr);
        QCOMPARE(idsBackwards(history), backwards);
    }

    void stepsOfDeletedItemsGoButNeverTheFirst()
    {
        MoveHelper history(nullptr);
        record(history, 4, 1);
        record(history, 1, 2);
        record(history, 4, 1);
        record(history, 9, 1);
        record(history, 1, 3);
        history.OnBack();
        // Item 9 is shown now. The history loses the two visits of item 1 after the first, wherever
        // they stand, and the visits of item 4 then standing side by side merge into one.
        NodeInfo project(QStringLiteral("Project"), 1, -1, itProjectTitle);
        history.DeleteActions({&project});
        QVERIFY(!history.CanRedo());
        QCOMPARE(idsBackwards(history), QList<int>({4, 1}));

        MoveHelper frames(nullptr);
        record(frames, 4, 1);
        record(frames, 4, 2);
        record(frames, 4, 3);
        record(frames, 6, 2);
        QList<int> deleted{2, 3};
        frames.DeleteActions(4, deleted);
        QCOMPARE(idsBackwards(frames), QList<int>({4, 1}));
    }

    void undoAndRedoOfAddedItems()
    {
        UndoHelper undo(nullptr);
        QVERIFY(!undo.CanUndo() && !undo.CanRedo());
        NodeInfo first(QStringLiteral("A"), 11, 1, itNode);
        NodeInfo second(QStringLiteral("B"), 12, 1, itEntry);
        ActionInfo added = itemsAction(6, first, second);
        undo.AddAction(added, false);

        QList<IntList> deleted;
        QList<QList<QList<ItemInfo *>>> addedGroups;
        QList<FilesMap> addedFiles;
        connect(&undo, &UndoHelper::DeleteItems, this, [&](IntList ids) { deleted.append(ids); });
        connect(&undo, &UndoHelper::AddItems, this, [&](QList<QList<ItemInfo *>> groups, FilesMap files) {
            addedGroups.append(groups);
            addedFiles.append(files);
        });

        undo.OnBack();
        QCOMPARE(deleted, QList<IntList>({{11, 12}}));
        QVERIFY(addedGroups.isEmpty());
        QVERIFY(!undo.CanUndo() && undo.CanRedo());

        undo.OnForward();
        QCOMPARE(addedGroups.size(), 1);
        QCOMPARE(addedGroups.first(), added.listItems);
        QVERIFY(addedFiles.first().contains(QStringLiteral("plan.pdf")));
        QCOMPARE(deleted.size(), 1);

        // Undoing a deletion brings the items back; without a file map nothing is emitted.
        ActionInfo removed = itemsAction(5, first, second);
        removed.listFilesMaps.clear();
        undo.AddAction(removed, false);
        undo.OnBack();
        QCOMPARE(addedGroups.size(), 1);
        QVERIFY(undo.CanUndo());
    }

    void undoKindsEmitTheStateToRestore()
    {
        UndoHelper undo(nullptr);
        QList<QPair<QString, QString>> replaced;
        QStringList passwords;
        connect(&undo, &UndoHelper::ReplacePaths, this,
                [&](QString from, QString to) { replaced.append(qMakePair(from, to)); });
        connect(&undo, &UndoHelper::SetPassword, this, [&](QString password) { passwords.append(password); });

        ActionInfo paths;
        paths.iType = 10;
        paths.listStrings = QStringList{QStringLiteral("P"), QStringLiteral("Q")};
        undo.AddAction(paths, false);
        ActionInfo incomplete;
        incomplete.iType = 9;
        incomplete.listStrings = QStringList{QStringLiteral("only one")};
        undo.AddAction(incomplete, false);
        ActionInfo password;
        password.iType = 9;
        password.listStrings = QStringList{QStringLiteral("old"), QStringLiteral("new")};
        undo.AddAction(password, false);

        undo.OnBack();
        undo.OnBack();
        undo.OnBack();
        QCOMPARE(passwords, QStringList({QStringLiteral("old")}));
        QCOMPARE(replaced, (QList<QPair<QString, QString>>{{QStringLiteral("Q"), QStringLiteral("P")}}));
        undo.OnForward();
        QCOMPARE(replaced.last(), qMakePair(QStringLiteral("P"), QStringLiteral("Q")));

        // A new action after an undo drops the actions that were undone.
        ActionInfo other;
        other.iType = 9;
        other.listStrings = QStringList{QStringLiteral("a"), QStringLiteral("b")};
        undo.AddAction(other, false);
        QVERIFY(!undo.CanRedo());
        undo.OnBack();
        undo.OnBack();
        QVERIFY(!undo.CanUndo());
        QCOMPARE(passwords.last(), QStringLiteral("a"));
        QCOMPARE(replaced.last(), qMakePair(QStringLiteral("Q"), QStringLiteral("P")));
    }

    void storedStatesFollowTheCurrentSettings()
    {
        UndoHelper undo(nullptr);
        ActionInfo project;
        project.iType = 4;
        project.listProjectInfos = {ProjectInfo(), ProjectInfo()};
        undo.AddAction(project, false);
        ActionInfo file;
        file.iType = 2;
        NodeFileInfo plan;
        plan.FilePath = QStringLiteral("C:\\Plans\\Plan.PDF");
        file.listFileInfos = {plan, plan};
        file.listFilesMaps = {{{QStringLiteral("plan.pdf"), plan}, {QStringLiteral("other.pdf"), plan}}};
        undo.AddAction(file, false);

        MakeProjectInfo settings;
        settings.destination = QStringLiteral("/out");
        undo.UpdateMakeProject(&settings);
        undo.UpdateTestStates({{QStringLiteral("plan.pdf"), 3}});

        QList<ProjectInfo> projects;
        QList<NodeFileInfo> files;
        connect(&undo, &UndoHelper::SetProjectInfo, this, [&](ProjectInfo info) { projects.append(info); });
        connect(&undo, QOverload<NodeFileInfo, int>::of(&UndoHelper::SetFileInfo), this,
                [&](NodeFileInfo info, int) { files.append(info); });
        undo.OnBack();
        undo.OnBack();
        QCOMPARE(files.size(), 1);
        QCOMPARE(files.first().ConvertTest, 3);
        QCOMPARE(projects.size(), 1);
        QCOMPARE(projects.first().makeInfo.destination, QStringLiteral("/out"));
    }
};

NOLU_TEST_MAIN(TestMoveHelper)
#include "tst_movehelper.moc"
