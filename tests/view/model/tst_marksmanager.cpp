#include "marksmanager.h"

#include "dbtestfixture.h"
#include "modaldialoganswerer.h"
#include "nolutestsupport.h"

#include <QSettings>
#include <QWidget>

namespace {

MarkObject markOf(int index, int minute)
{
    MarkObject mark;
    mark.uid = QStringLiteral("m%1").arg(minute);
    mark.creator = QStringLiteral("anna");
    mark.modifier = QStringLiteral("ben");
    mark.created = QDateTime(QDate(2024, 2, 3), QTime(8, 0));
    mark.modified = QDateTime(QDate(2024, 2, 3), QTime(9, minute));
    mark.markIndex = index;
    return mark;
}

CommentObject commentOf(const QString &uid, const QString &text, int minute)
{
    CommentObject comment;
    comment.uid = uid;
    comment.text = text;
    comment.modified = QDateTime(QDate(2024, 2, 3), QTime(9, minute));
    comment.created = comment.modified;
    return comment;
}

bool sameMarks(const TableMarks &a, const TableMarks &b)
{
    if (a.keys() != b.keys())
        return false;
    for (auto kind = a.cbegin(); kind != a.cend(); ++kind) {
        const QMap<int, MarkObject> &other = b.value(kind.key());
        if (kind.value().keys() != other.keys())
            return false;
        for (auto row = kind.value().cbegin(); row != kind.value().cend(); ++row) {
            const MarkObject &m = other.value(row.key());
            if (m.uid != row->uid || m.creator != row->creator || m.modifier != row->modifier
                || m.created != row->created || m.modified != row->modified || m.markIndex != row->markIndex)
                return false;
        }
    }
    return true;
}

// Stands in for the user who picks the exchange file, and records what was proposed.
class ChoosingMarksManager : public MarksManager
{
public:
    using MarksManager::MarksManager;

    QString chosen;
    QString proposed;

protected:
    QString AskExchangeFile(bool, const QString &proposal) override
    {
        proposed = proposal;
        return chosen;
    }
};

} // namespace

class TestMarksManager : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FirebirdTestDatabase> m_database;

    std::unique_ptr<ChoosingMarksManager> manager(const char *projectId = "PROJECTA0000000000000000A")
    {
        auto marks = std::make_unique<ChoosingMarksManager>(nullptr, &m_database->connection());
        const Ruv::ObjectId id(projectId);
        marks->SetProjectIdentityProvider([id]() { return qMakePair(id, QStringLiteral("Bypass")); });
        return marks;
    }

private slots:
    void init()
    {
        m_database = std::make_unique<FirebirdTestDatabase>();
        QVERIFY2(m_database->isValid(), qPrintable(m_database->error()));
    }

    void cleanup()
    {
        m_database.reset();
    }

    void cleanupTestCase()
    {
        shutdownFirebird();
    }

    void missingTablesReadEmpty()
    {
        auto marks = manager();
        marks->LoadMarks();
        TableMarks table{{1, {{2, markOf(1, 1)}}}};
        marks->GetTableMarks(7, table);
        QCOMPARE(table.size(), 1);
    }

    void saveAndLoadMarks()
    {
        auto marks = manager();
        const TableMarks seven{{45, {{100, markOf(3, 1)}, {101, markOf(1, 2)}}}, {47, {{5, markOf(5, 3)}}}};
        const TableMarks eight{{45, {{100, markOf(2, 4)}}}};
        QVERIFY(marks->SaveMarks(7, seven, false));
        QVERIFY(marks->SaveMarks(8, eight, false));

        auto loaded = manager();
        loaded->LoadMarks();
        TableMarks read;
        loaded->GetTableMarks(7, read);
        QVERIFY(sameMarks(read, seven));

        const TableMarks replacement{{45, {{100, markOf(4, 5)}}}};
        QVERIFY(marks->SaveMarks(7, replacement, true));
        loaded->LoadMarks();
        read.clear();
        loaded->GetTableMarks(7, read);
        QVERIFY(sameMarks(read, replacement));
        read.clear();
        loaded->GetTableMarks(8, read);
        QVERIFY(sameMarks(read, eight));
    }

    void commentNewerWins()
    {
        auto marks = manager();
        QVERIFY(marks->SaveComment(7, commentOf("c1", "<p>stored</p>", 30), 100, 46));
        QVERIFY(marks->SaveComment(7, commentOf("c1", "<p>older</p>", 10), 100, 46));
        auto loaded = manager();
        loaded->LoadMarks();
        TableComments comments;
        loaded->GetTableComments(7, comments);
        QCOMPARE(comments.value(46).value(100).value("c1").text, QStringLiteral("<p>stored</p>"));

        QVERIFY(marks->SaveComment(7, commentOf("c1", "<p>newer</p>", 40), 100, 46));
        loaded->LoadMarks();
        loaded->GetTableComments(7, comments);
        QCOMPARE(comments.value(46).value(100).value("c1").text, QStringLiteral("<p>newer</p>"));
    }

    void saveCommentsReplace()
    {
        auto marks = manager();
        CommentObject deleted = commentOf("c2", QStringLiteral("Umlaut \u00e4"), 5);
        deleted.deleted = true;
        const TableComments first{{46, {{1, {{"c1", commentOf("c1", "one", 1)}, {"c2", deleted}}}}}};
        QVERIFY(marks->SaveComments(3, first, false));
        QVERIFY(marks->SaveComments(3, TableComments{{48, {{2, {{"c3", commentOf("c3", "three", 3)}}}}}}, true));
        auto loaded = manager();
        loaded->LoadMarks();
        TableComments read;
        loaded->GetTableComments(3, read);
        QCOMPARE(read.keys(), QList<int>{48});

        QVERIFY(marks->SaveComments(3, first, true));
        loaded->LoadMarks();
        loaded->GetTableComments(3, read);
        QVERIFY(read.value(46).value(1).value("c2").deleted);
        QCOMPARE(read.value(46).value(1).value("c2").text, QStringLiteral("Umlaut \u00e4"));
    }

    void exchangeBetweenProjects()
    {
        auto source = manager();
        const TableMarks marks{{45, {{100, markOf(3, 20)}}}};
        const TableComments comments{{46, {{100, {{"c1", commentOf("c1", "<b>note</b>", 20)}}}}}};
        const QString path = m_database->folder().filePath(QStringLiteral("exchange.diz-mb"));
        source->chosen = path;
        source->ExportMarks(7, QStringLiteral("Objections"), marks, comments);
        QVERIFY(source->proposed.endsWith(QStringLiteral("/Bypass - Objections.diz-mb")));
        QSettings written(path, QSettings::IniFormat);
        QCOMPARE(written.value(QStringLiteral("Marks-Comments/PROJECT_UID")).toString(),
                 QStringLiteral("PROJECTA0000000000000000A"));
        QCOMPARE(written.value(QStringLiteral("Marks-Comments/TABLE_NAME")).toString(),
                 QStringLiteral("Objections"));

        auto other = manager("PROJECTB0000000000000000B");
        TableMarks target;
        TableComments targetComments;
        bool marksSaved = false;
        other->chosen = path;
        auto *box = NoluTest::ModalDialogAnswerer::pressButton(QMessageBox::Ok, this);
        QVERIFY(!other->ImportMarks(7, QStringLiteral("Table here"), target, targetComments, &marksSaved));
        QVERIFY(box->answered());
        QCOMPARE(box->dialogTitle(), QStringLiteral("Import marks and comments"));
        QCOMPARE(box->dialogText(),
                 QStringLiteral("Import marks and comments failed because export source/tree item and destination "
                                "do not match.\n\nExport source\nProject description\tBypass\nTree item\tObjections"
                                "\n\nCurrent project\nProject description\tBypass\nTree item\tTable here"));
        QVERIFY(target.isEmpty());
        QVERIFY(!marksSaved);

        auto same = manager();
        target = TableMarks{{45, {{100, markOf(1, 10)}, {101, markOf(2, 59)}}}};
        targetComments.clear();
        same->chosen = path;
        QVERIFY(same->ImportMarks(7, QStringLiteral("Objections"), target, targetComments, &marksSaved));
        QVERIFY(marksSaved);
        QCOMPARE(target.value(45).value(100).markIndex, 3);
        QCOMPARE(target.value(45).value(101).markIndex, 2);
        QCOMPARE(targetComments.value(46).value(100).value("c1").text, QStringLiteral("<b>note</b>"));

        // Only a comment is newer: the marks stay unsaved.
        marksSaved = false;
        targetComments.clear();
        QVERIFY(same->ImportMarks(7, QStringLiteral("Objections"), target, targetComments, &marksSaved));
        QVERIFY(!marksSaved);

        QVERIFY(!same->ImportMarks(7, QStringLiteral("Objections"), target, targetComments, &marksSaved));

        // A cancelled dialog.
        same->chosen.clear();
        QVERIFY(!same->ImportMarks(7, QStringLiteral("Objections"), target, targetComments, &marksSaved));
    }
};

NOLU_TEST_MAIN(TestMarksManager)
#include "tst_marksmanager.moc"
