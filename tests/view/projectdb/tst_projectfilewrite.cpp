#include "dbmanager.h"
#include "nodeinfo.h"
#include "nolutestsupport.h"
#include "pincolumns.h"
#include "projectdbschema.h"
#include "projectdbtestfile.h"
#include "projectfilewrite.h"
#include "tableinfo.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTreeWidgetItem>

#include <signal.h>
#include <sys/mount.h>
#include <unistd.h>

#include <memory>

namespace {

const int ProjectItem = 1001;
const char ChildSwitch[] = "--save-and-die";

// A project whose every part tells which of two saves wrote it.
struct Generation
{
    explicit Generation(int number)
    {
        tag = QStringLiteral("gen%1").arg(number);
        NodeFrameInfo frame;
        frame.ZoneHeight = frame.ZoneWidth = 50;
        frame.ZoneHeightType = frame.ZoneWidthType = 2;
        title = std::make_unique<NodeInfo>(QStringLiteral("Project ") + tag, 1, -1, itProjectTitle);
        title->CreateFrame(10, 1, frame);
        title->SetHeightWidthStates();
        nodes = {{1, title.get()}};
        table = std::make_unique<TableInfo>(QStringLiteral("Objections"), 4, 1);
        for (int state : {1, 2}) {
            ColumnImportInfo column;
            column.sheet = QStringLiteral("S");
            column.col_name = QStringLiteral("a");
            table->Table.states[state].columns[column.sheet].insert(column.col_name, column);
            QStringList cells;
            for (int row = 0; row < 50 * number; ++row)
                cells << tag;
            table->Table.states[state].values[column.sheet].insert(column.col_name, cells);
            table->Table.states[state].links[column.sheet].insert(column.col_name, QStringList());
        }
        table->Table.lstStates = {1, 2};
        tables = {{4, table.get()}};
        for (int index = 0; index < number; ++index)
            categories << tag;
        PinObject pin;
        pin.editor = tag;
        for (int index = 0; index < 2 * number; ++index)
            pins[QStringLiteral("plan.pdf")][index] << pin;
        total.nodes = &nodes;
        total.tables = &tables;
        total.categories = &categories;
        total.pins = &pins;
        total.info.projectNumber = tag;
    }

    QString tag;
    std::unique_ptr<NodeInfo> title;
    std::unique_ptr<TableInfo> table;
    QMap<int, NodeInfo *> nodes;
    QMap<int, TableInfo *> tables;
    QStringList categories;
    PinsFileMap pins;
    TotalInfo total;
};

// The child's whole life: one save of the second generation that dies at the given progress.
int saveAndDie(const QString &mode, const QString &path, int killAt)
{
    QString error;
    DBManager manager(nullptr, nullptr, &error);
    QObject::connect(&manager, &DBManager::SaveProgress, [killAt](int progress) {
        if (progress == killAt)
            ::kill(::getpid(), SIGKILL);
    });
    Generation second(2);
    QTreeWidgetItem root(ProjectItem);
    const bool saved = mode == QLatin1String("pins") ? manager.SavePins(&second.pins, nullptr, path, false, true)
                                                     : manager.SaveProject("Saving", second.total, &root, path, false,
                                                                           false);
    return saved ? 0 : 1;
}

// The hidden working copies and byte copies beside a file.
QStringList leftovers(const QString &path)
{
    const QFileInfo info(path);
    return info.dir().entryList({QLatin1Char('.') + info.fileName() + QStringLiteral(".*")},
                                QDir::Files | QDir::Hidden);
}

} // namespace

class TestProjectFileWrite : public QObject
{
    Q_OBJECT
private slots:
    void cleanupTestCase();
    void killedSaveLeavesOneWholeProject_data();
    void killedSaveLeavesOneWholeProject();
    void killedSideFileSaveLeavesOneWholeFile_data();
    void killedSideFileSaveLeavesOneWholeFile();
    void failedWriteInPlaceIsUndone();
    void byteCopyOfADeadWriterIsPutBack();
    void readOnlySwitchFromTheHeader();
    void newFileOnAFullDiskLeavesNothing();

private:
    // Runs the child save; false when it did not end the way the kill point says.
    bool runChild(const QString &mode, const QString &path, int killAt);

    NoluTest::TestFolder m_folder;
    QString m_error;
    int m_count = 0;
};

void TestProjectFileWrite::cleanupTestCase()
{
    shutdownFirebird();
}

bool TestProjectFileWrite::runChild(const QString &mode, const QString &path, int killAt)
{
    // The child's engine keeps its locks apart from this process's.
    QTemporaryDir locks;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("FIREBIRD_LOCK"), locks.path());
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QLatin1String(ChildSwitch), mode, path, QString::number(killAt)});
    if (!child.waitForFinished(60000))
        return false;
    if (killAt == 0)
        return child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
    return child.exitStatus() == QProcess::CrashExit;
}

void TestProjectFileWrite::killedSaveLeavesOneWholeProject_data()
{
    QTest::addColumn<int>("killAt");
    QTest::addColumn<bool>("newExpected");
    QTest::newRow("after the copy") << 10 << false;
    QTest::newRow("in the middle of the tables") << 40 << false;
    QTest::newRow("just before the rename") << 98 << false;
    QTest::newRow("after the rename") << 100 << true;
    QTest::newRow("not killed") << 0 << true;
}

void TestProjectFileWrite::killedSaveLeavesOneWholeProject()
{
    QFETCH(int, killAt);
    QFETCH(bool, newExpected);
    const QString folder = m_folder.filePath(QStringLiteral("project%1").arg(++m_count));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/Treedata.dbi");
    {
        ProjectDbTestFile file(path, 8192, true);
        QVERIFY2(file.isValid(), qPrintable(file.error()));
    }
    {
        Generation first(1);
        QTreeWidgetItem root(ProjectItem);
        DBManager manager(nullptr, nullptr, &m_error);
        QVERIFY2(manager.SaveProject("Saving", first.total, &root, path, false, false), qPrintable(m_error));
    }
    QVERIFY(runChild(QStringLiteral("project"), path, killAt));

    const Generation expected(newExpected ? 2 : 1);
    DBManager manager(nullptr, nullptr, &m_error);
    ProjectInfo info;
    QVERIFY2(manager.OpenProject(eumSilent, info, path, "Title", false, false, nullptr, false, nullptr),
             qPrintable(m_error));
    QCOMPARE(leftovers(path), QStringList());
    QCOMPARE(info.projectNumber, expected.tag);
    TotalInfo loaded;
    manager.FillTotalInfo(loaded);
    QCOMPARE(*loaded.categories, expected.categories);
    QCOMPARE(loaded.nodes->value(1)->Description, expected.title->Description);
    QCOMPARE(loaded.pins->value(QStringLiteral("plan.pdf")).size(), expected.pins.value(QStringLiteral("plan.pdf")).size());
    QVERIFY(loaded.tables->contains(4));
    for (int state : {1, 2})
        QCOMPARE(loaded.tables->value(4)->Table.states.value(state).values, expected.table->Table.states.value(state).values);
}

void TestProjectFileWrite::killedSideFileSaveLeavesOneWholeFile_data()
{
    QTest::addColumn<int>("killAt");
    QTest::addColumn<bool>("newExpected");
    QTest::newRow("after the copy") << 10 << false;
    QTest::newRow("in the middle of the pins") << 50 << false;
    QTest::newRow("just before the rename") << 98 << false;
    QTest::newRow("not killed") << 0 << true;
}

void TestProjectFileWrite::killedSideFileSaveLeavesOneWholeFile()
{
    QFETCH(int, killAt);
    QFETCH(bool, newExpected);
    const QString folder = m_folder.filePath(QStringLiteral("side%1").arg(++m_count));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/0815_pin_editor_preparer.dbe");
    {
        ProjectDbTestFile file(path, 8192, false);
        QVERIFY(file.execute({ProjectDbSchema::CreateStatement(*ProjectDbSchema::FindTable(QStringLiteral("PINS")))}));
    }
    {
        Generation first(1);
        DBManager manager(nullptr, nullptr, &m_error);
        QVERIFY2(manager.SavePins(&first.pins, nullptr, path, false, true), qPrintable(m_error));
    }
    QVERIFY(runChild(QStringLiteral("pins"), path, killAt));

    const Generation expected(newExpected ? 2 : 1);
    DBManager manager(nullptr, nullptr, &m_error);
    PinsFileMap pins;
    QVERIFY2(manager.LoadPins(path, pins), qPrintable(m_error));
    QCOMPARE(leftovers(path), QStringList());
    QCOMPARE(pins.value(QStringLiteral("plan.pdf")).size(), expected.pins.value(QStringLiteral("plan.pdf")).size());
    QCOMPARE(pins.value(QStringLiteral("plan.pdf")).first().first().editor, expected.tag);
    // The side file is read-only after a save, the old one as the new one.
    bool readOnly = false;
    QVERIFY(ProjectFileWrite::ReadOnlySwitch(path, readOnly));
    QVERIFY(readOnly);
}

void TestProjectFileWrite::failedWriteInPlaceIsUndone()
{
    // Another connection holds the file open, so the save writes it in place.
    const QString path = m_folder.filePath(QStringLiteral("held open.dbi"));
    {
        ProjectDbTestFile file(path, 8192, true);
        QVERIFY2(file.isValid(), qPrintable(file.error()));
    }
    Generation first(1);
    QTreeWidgetItem root(ProjectItem);
    DBManager manager(nullptr, nullptr, &m_error);
    QVERIFY2(manager.SaveProject("Saving", first.total, &root, path, false, false), qPrintable(m_error));
    DBManager::SetProjectFileTime(path, QDateTime::currentDateTimeUtc().addDays(-4), false);
    const FileState before = fileState(path);
    QFile original(path);
    QVERIFY(original.open(QIODevice::ReadOnly));
    const QByteArray bytes = original.readAll();
    original.close();
    {
        ProjectDbTestFile held(path);
        QVERIFY2(held.isValid(), qPrintable(held.error()));
        Generation second(2);
        second.categories << QString(300, QChar('c'));
        QVERIFY(!manager.SaveProject("Saving", second.total, &root, path, false, false));
        QVERIFY2(m_error.startsWith("Cannot fill CATEGORIES table."), qPrintable(m_error));
        QCOMPARE(QFileInfo(path).lastModified().toUTC(), before.modified);
        QVERIFY(original.open(QIODevice::ReadOnly));
        QVERIFY(original.readAll() == bytes);
        original.close();
    }
    // Closing the other connection writes the header, and so the time, by itself.
    FileState after = fileState(path);
    after.modified = before.modified;
    const QString difference = stateDifference(before, after);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestProjectFileWrite::byteCopyOfADeadWriterIsPutBack()
{
    const QString folder = m_folder.filePath(QStringLiteral("dead writer"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/Treedata.dbi");
    {
        ProjectDbTestFile file(path, 8192, true);
        QVERIFY2(file.isValid(), qPrintable(file.error()));
    }
    QFile original(path);
    QVERIFY(original.open(QIODevice::ReadOnly));
    const QByteArray bytes = original.readAll();
    original.close();
    // A process that has ended left the byte copy of a write in place, the file half written, and
    // a working copy; a running process's copy is its own.
    QProcess ended;
    ended.start(QStringLiteral("true"), QStringList());
    QVERIFY(ended.waitForStarted());
    const QString dead = QString::number(ended.processId());
    QVERIFY(ended.waitForFinished());
    const QString host = QSysInfo::machineHostName();
    QVERIFY(QFile::copy(path, folder + QStringLiteral("/.Treedata.dbi.%1-0badf00d@%2.orig").arg(dead, host)));
    QVERIFY(m_folder.write(QStringLiteral("dead writer/.Treedata.dbi.%1-0badf00e@%2.part").arg(dead, host), "partial")
            != QString());
    const QString running =
        QStringLiteral(".Treedata.dbi.%1-0badf00f@%2.part").arg(QCoreApplication::applicationPid()).arg(host);
    QVERIFY(m_folder.write(QStringLiteral("dead writer/") + running, "mine") != QString());
    // Whether a writer on another machine still runs cannot be known here.
    const QString elsewhere = QStringLiteral(".Treedata.dbi.%1-0badf010@other.host.example.orig").arg(dead);
    QVERIFY(m_folder.write(QStringLiteral("dead writer/") + elsewhere, "theirs") != QString());
    QVERIFY(original.open(QIODevice::ReadWrite) && original.resize(bytes.size() / 2));
    original.close();

    ProjectFileWrite::RecoverLeftovers(path);
    // The listing is sorted by name, and the order of the two names depends on the process ids.
    QStringList kept{running, elsewhere};
    kept.sort();
    QCOMPARE(leftovers(path), kept);
    QVERIFY(original.open(QIODevice::ReadOnly));
    QVERIFY(original.readAll() == bytes);
}

void TestProjectFileWrite::readOnlySwitchFromTheHeader()
{
    const QString path = m_folder.filePath(QStringLiteral("switch.dbi"));
    {
        ProjectDbTestFile file(path, 8192, false);
        QVERIFY2(file.isValid(), qPrintable(file.error()));
    }
    for (bool wanted : {true, false}) {
        setReadOnlySwitch(path, wanted);
        bool readOnly = !wanted;
        QVERIFY(ProjectFileWrite::ReadOnlySwitch(path, readOnly));
        QCOMPARE(readOnly, wanted);
    }
    bool readOnly = false;
    QVERIFY(!ProjectFileWrite::ReadOnlySwitch(m_folder.write(QStringLiteral("text.dbi"), QByteArray(100, 'x')), readOnly));
    QVERIFY(!ProjectFileWrite::ReadOnlySwitch(m_folder.filePath(QStringLiteral("missing.dbi")), readOnly));
}

void TestProjectFileWrite::newFileOnAFullDiskLeavesNothing()
{
    const QString mountPoint = m_folder.filePath(QStringLiteral("tiny disk"));
    QVERIFY(QDir().mkpath(mountPoint));
    if (::mount("tmpfs", QFile::encodeName(mountPoint).constData(), "tmpfs", 0, "size=256k") != 0)
        QSKIP("No small file system can be mounted here.");
    const auto unmount = qScopeGuard([&] { ::umount2(QFile::encodeName(mountPoint).constData(), MNT_DETACH); });
    DBManager manager(nullptr, nullptr, &m_error);
    QVERIFY(!manager.CreateProjectDatabase(mountPoint + QStringLiteral("/Treedata.dbi")));
    QVERIFY2(m_error.startsWith("Cannot create database file"), qPrintable(m_error));
    QCOMPARE(QDir(mountPoint).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

int main(int argc, char *argv[])
{
    NoluTest::prepareTestEnvironment();
    QApplication app(argc, argv);
    // Started again by the kill tests: one save that dies where it is told.
    if (argc == 5 && qstrcmp(argv[1], ChildSwitch) == 0)
        return saveAndDie(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), atoi(argv[4]));
    TestProjectFileWrite tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_projectfilewrite.moc"
