#include "databaseiohandler.h"
#include "databaseiohandlermanager.h"
#include "dbmanager.h"
#include "nodeinfo.h"
#include "nolutestsupport.h"
#include "projectdbfunctions.h"
#include "projectdbtestfile.h"
#include "projectstate.h"
#include "searchresult.h"
#include "tableinfo.h"

#include <QApplication>
#include <QDialog>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTreeWidgetItem>
#include <QUuid>

#include <memory>

namespace {

const int ProjectItem = 1001;

// Everything of a project that the full save writes today, held by the test.
struct SavedProject
{
    SavedProject()
    {
        total.info.projectId = QStringLiteral("P-9");
        total.info.projectNumber = QStringLiteral("0815");
        total.info.rootDir = QStringLiteral("/projects/nine");
        total.info.searchOptions.text = QStringLiteral("Markt");
        total.info.makeInfo.destination = QStringLiteral("/made");
        total.info.keyValues = {{"ProjectCreator", "anna"}, {"NotificationText", "Hello"}};
        ProjectState state;
        state.description = QStringLiteral("Draft");
        total.info.states = {state, state};
        total.password = QStringLiteral("secret");
        categories = QStringList{"Plans", "Letters"};
        keywords = {{1, KeywordInfo("north", false)}, {4, KeywordInfo("south", true)}};
        total.categories = &categories;
        total.keywords = &keywords;
    }
    TotalInfo total;
    QStringList categories;
    QMap<int, KeywordInfo> keywords;
};

// A project of every kind of row: three nodes (the second readable by both users), two files, an
// objection table with states 1 and 2, two users, three pins on two files and two search results.
struct FullProject
{
    FullProject()
    {
        NodeFrameInfo frame;
        frame.ZoneHeight = frame.ZoneWidth = 50;
        frame.ZoneHeightType = frame.ZoneWidthType = 2;
        auto *title = new NodeInfo(QStringLiteral("Project"), 1, -1, itProjectTitle);
        title->CreateFrame(10, 1, frame);
        auto *folder = new NodeInfo(QStringLiteral("Folder"), 2, 1, itNode);
        folder->CreateFrame(20, 1, frame);
        folder->Permissions = {{3, 1}, {4, 1 | 16}};
        auto *entry = new NodeInfo(QStringLiteral("Entry"), 3, 2, itEntry);
        frame.FileName = QStringLiteral("a.pdf");
        entry->CreateFrame(30, 1, frame);
        entry->Permissions = {{4, 1}};
        nodes = {{1, title}, {2, folder}, {3, entry}};
        for (NodeInfo *node : qAsConst(nodes))
            node->SetHeightWidthStates();

        NodeFileInfo first;
        first.FilePath = QStringLiteral("/data/a.pdf");
        NodeFileInfo second;
        second.FilePath = QStringLiteral("/data/b.tif");
        files = {{QStringLiteral("a.pdf"), first}, {QStringLiteral("b.tif"), second}};

        auto *table = new TableInfo(QStringLiteral("Objections"), 4, 1);
        for (int state : {1, 2}) {
            ColumnImportInfo column;
            column.sheet = QStringLiteral("S");
            column.col_name = QStringLiteral("a");
            table->Table.states[state].columns[column.sheet].insert(column.col_name, column);
            table->Table.states[state].values[column.sheet].insert(column.col_name, {QStringLiteral("cell")});
            table->Table.states[state].links[column.sheet].insert(column.col_name, {QString()});
        }
        table->Table.lstStates = {1, 2};
        tables = {{4, table}};

        users = {{3, UsersInfo{3, QStringLiteral("anna"), QStringLiteral("pw")}},
                 {4, UsersInfo{4, QStringLiteral("ben"), QStringLiteral("pw2")}}};
        PinObject pin;
        pin.editor = QStringLiteral("anna");
        pins[QStringLiteral("a.pdf")][0] << pin << pin;
        pins[QStringLiteral("b.tif")][1] << pin;

        total.info.projectNumber = QStringLiteral("0815");
        // The pins go into the project file, not into side files of their own.
        total.info.makeInfo.editFlags.f6 = false;
        total.info.searchOptions.results.insert(2, SearchResult(2, QStringLiteral("Folder")));
        total.info.searchOptions.results.insert(3, SearchResult(3, QStringLiteral("Entry")));
        total.nodes = &nodes;
        total.files = &files;
        total.placeholders = &placeholders;
        total.tables = &tables;
        total.users = &users;
        total.pins = &pins;
    }
    ~FullProject()
    {
        qDeleteAll(nodes);
        qDeleteAll(tables);
    }
    FullProject(const FullProject &) = delete;
    FullProject &operator=(const FullProject &) = delete;

    QMap<int, NodeInfo *> nodes;
    QMap<QString, NodeFileInfo> files;
    QMap<QString, NodeFileInfo> placeholders;
    QMap<int, TableInfo *> tables;
    QMap<int, UsersInfo> users;
    PinsFileMap pins;
    TotalInfo total;
};

// Every row of a table in a stable order, the values as the driver gives them; scrambled passwords,
// salted anew by each save, as their plain text.
QList<QVariantList> allRows(ProjectDbTestFile &file, const QString &table)
{
    QList<QVariantList> rows;
    QSqlQuery query(file.database());
    if (!query.exec(QStringLiteral("SELECT * FROM ") + table))
        return {{QStringLiteral("cannot read"), table}};
    while (query.next()) {
        QVariantList row;
        for (int column = 0; column < query.record().count(); ++column) {
            const QString name = query.record().fieldName(column).toLower();
            if (name == QLatin1String("pass") || name == QLatin1String("userpassword")) {
                QString plain = query.value(column).toString().trimmed();
                UnscrambleText(plain);
                row << plain;
            } else {
                row << query.value(column);
            }
        }
        rows << row;
    }
    std::sort(rows.begin(), rows.end(), [](const QVariantList &a, const QVariantList &b) {
        return a.value(0).toString() < b.value(0).toString();
    });
    return rows;
}

// Sees what its own tables would see when the project is saved.
class ProbeHandler : public DatabaseIOHandler
{
public:
    bool LoadFromDatabase(QSqlDatabase &) override { return true; }
    bool SaveToDatabase(QSqlDatabase &database) override
    {
        QSqlQuery query(database);
        rowsSeen = query.exec("SELECT COUNT(*) FROM PROJECT_DATA") && query.next() ? query.value(0).toInt() : -1;
        ++saves;
        return true;
    }
    bool CreateTables(QSqlDatabase &) override { return true; }
    int saves = 0;
    int rowsSeen = -1;
};

} // namespace

class TestDBManagerSave : public QObject
{
    Q_OBJECT
private slots:
    void cleanupTestCase();
    void saveAndOpenAgain();
    void fullProjectRows();
    void openAndSaveKeepsEveryRow();
    void madeProjectInfo_data();
    void madeProjectInfo();
    void categoriesOfAnotherProject();
    void usersOfAnotherProject_data();
    void usersOfAnotherProject();
    void madeProjectCopy();
    void failedSaveKeepsTheStoredProject();
    void failedSaveLeavesTheFileAsItWas_data();
    void failedSaveLeavesTheFileAsItWas();
    void readOnlyFileStaysReadOnly();
    void passwordIsNeverQuoted();
    void handlersSaveAfterTheProject();
    void textsFillTheirColumnsExactly();
    void olderFileGetsItsTables();
    void rootMustBeTheProjectItem();
    void noticeStaysFiveSeconds();

private:
    QString newFile(const QString &name);

    NoluTest::TestFolder m_folder;
    QString m_error;
};

QString TestDBManagerSave::newFile(const QString &name)
{
    const QString path = m_folder.filePath(name);
    ProjectDbTestFile file(path, 8192, true);
    return file.isValid() ? path : QString();
}

void TestDBManagerSave::cleanupTestCase()
{
    shutdownFirebird();
}

void TestDBManagerSave::saveAndOpenAgain()
{
    const QString path = newFile("roundtrip.dbi");
    QVERIFY(!path.isEmpty());
    SavedProject project;
    QTreeWidgetItem root(ProjectItem);
    m_error.clear();
    DBManager manager(nullptr, nullptr, &m_error);
    QSignalSpy progress(&manager, &DBManager::SaveProgress);
    QVERIFY2(manager.SaveProject("Saving", project.total, &root, path, false, false), qPrintable(m_error));
    QVERIFY(!manager.IsActive());
    QList<int> values;
    for (const QList<QVariant> &signal : qAsConst(progress))
        values << signal.at(0).toInt();
    QCOMPARE(values.first(), 5);
    QCOMPARE(values.last(), 100);
    QVERIFY(std::is_sorted(values.cbegin(), values.cend()));

    // A second save replaces the rows instead of adding to them.
    project.total.info.keyValues.insert("NotificationText", "Bye");
    QVERIFY2(manager.SaveProject("Saving", project.total, &root, path, false, false), qPrintable(m_error));
    {
        ProjectDbTestFile file(path);
        QCOMPARE(file.rowCount("PROCESS_STATES"), 2);
        QCOMPARE(file.rowCount("CATEGORIES"), 2);
        QCOMPARE(file.rowCount("KEYWORDS"), 2);
        QCOMPARE(file.rowCount("PROJECT_DATA_KV"), 2);
        QCOMPARE(file.rowCount("MAKE_PROJECT"), 2);
    }

    ProjectInfo info;
    QVERIFY(!manager.OpenProject(eumSilent, info, path, "Title", false, false, nullptr, false, nullptr));
    // The tree tables are not written yet, so the load stops at the node check, after the project data.
    QCOMPARE(m_error, QString("Invalid \"NODE\" table - absent record"));
    QCOMPARE(info.projectId, QString("P-9"));
    QCOMPARE(info.projectNumber, QString("0815"));
    QCOMPARE(info.rootDir, QString("/projects/nine"));
    QCOMPARE(info.searchOptions.text, QString("Markt"));
    QCOMPARE(info.makeInfo.destination, QString("/made"));
    QCOMPARE(info.keyValues.value("NotificationText").toString(), QString("Bye"));
    QCOMPARE(info.keyValues.value("ProjectCreator").toString(), QString("anna"));
}

void TestDBManagerSave::fullProjectRows()
{
    const QString path = newFile("full.dbi");
    QVERIFY(!path.isEmpty());
    FullProject project;
    QTreeWidgetItem root(ProjectItem);
    m_error.clear();
    DBManager manager(nullptr, nullptr, &m_error);
    QSignalSpy progress(&manager, &DBManager::SaveProgress);
    QVERIFY2(manager.DoSave("Saving", project.total, &root, path, false), qPrintable(m_error));
    QList<int> values;
    for (const QList<QVariant> &signal : qAsConst(progress))
        values << signal.at(0).toInt();
    QCOMPARE(values.first(), 5);
    QCOMPARE(values.last(), 100);
    QVERIFY(std::is_sorted(values.cbegin(), values.cend()));

    const QStringList counted{"NODE", "NODE_FILE", "USERS_INFO", "USERS_PERMS", "SEARCH_OPTIONS", "MAKE_PROJECT",
                              "PROJECT_DATA", "PINS", "PROG_TABLE", "PROG_TABLE_DATA_40", "PROG_TABLE_DATA_4_2_0"};
    QMap<QString, int> counts;
    {
        ProjectDbTestFile file(path);
        QVERIFY2(file.isValid(), qPrintable(file.error()));
        for (const QString &table : counted)
            counts.insert(table, file.rowCount(table));
        QCOMPARE(counts.value("NODE"), 3);
        QCOMPARE(file.column("SELECT ID FROM NODE_FILE ORDER BY ID"), QVariantList({1, 2}));
        QCOMPARE(file.column("SELECT ID FROM USERS_PERMS ORDER BY ID"), QVariantList({1, 2, 3}));
        QCOMPARE(file.column("SELECT ID FROM SEARCH_OPTIONS ORDER BY ID"), QVariantList({0, 1}));
        QCOMPARE(file.column("SELECT ID FROM MAKE_PROJECT ORDER BY ID"), QVariantList({1, 2}));
        const QVariantList packed = file.column("SELECT search_options FROM PROJECT_DATA");
        QCOMPARE(packed.size(), 1);
        QVERIFY2(packed.first().toString().startsWith("SEARCH_OPTS_V6_|_"), qPrintable(packed.first().toString()));
        QCOMPARE(counts.value("PINS"), 3);
        // Row 0 of a data table holds the column names, row 1 the cell.
        QCOMPARE(counts.value("PROG_TABLE_DATA_40"), 2);
        QCOMPARE(counts.value("PROG_TABLE_DATA_4_2_0"), 2);
    }

    progress.clear();
    QVERIFY2(manager.DoSave("Saving", project.total, &root, path, false), qPrintable(m_error));
    QCOMPARE(progress.last().at(0).toInt(), 100);
    ProjectDbTestFile file(path);
    for (const QString &table : counted)
        QCOMPARE(file.rowCount(table), counts.value(table));
}

void TestDBManagerSave::openAndSaveKeepsEveryRow()
{
    const QString first = newFile("opened.dbi");
    const QString second = newFile("saved again.dbi");
    QVERIFY(!first.isEmpty() && !second.isEmpty());
    QTreeWidgetItem root(ProjectItem);
    m_error.clear();
    {
        FullProject project;
        project.total.info.projectId = QStringLiteral("P-9");
        // A file without an identifier gets a new one when it is opened.
        project.total.info.projectUid = Ruv::CreateRandomId();
        project.total.info.keyValues = {{"ProjectCreator", "anna"}};
        ProjectState state;
        state.description = QStringLiteral("Draft");
        project.total.info.states = {state};
        QStringList categories{"Plans", "Letters"};
        QMap<int, KeywordInfo> keywords{{1, KeywordInfo("north", false)}, {4, KeywordInfo("south", true)}};
        project.total.categories = &categories;
        project.total.keywords = &keywords;
        project.files[QStringLiteral("a.pdf")].Keywords = {4};
        DBManager manager(nullptr, nullptr, &m_error);
        QVERIFY2(manager.SaveProject("Saving", project.total, &root, first, false, false), qPrintable(m_error));
    }
    DBManager manager(nullptr, nullptr, &m_error);
    ProjectInfo info;
    QVERIFY2(manager.OpenProject(eumSilent, info, first, "Title", false, false, nullptr, false, nullptr),
             qPrintable(m_error));
    TotalInfo total;
    manager.FillTotalInfo(total);
    total.info = info;
    QVERIFY2(manager.SaveProject("Saving", total, &root, second, false, false), qPrintable(m_error));

    ProjectDbTestFile opened(first);
    ProjectDbTestFile saved(second);
    QVERIFY2(opened.isValid() && saved.isValid(), qPrintable(opened.error() + saved.error()));
    const QStringList tables = opened.tables();
    QCOMPARE(saved.tables(), tables);
    for (const QString &table : tables) {
        const QList<QVariantList> before = allRows(opened, table);
        const QList<QVariantList> after = allRows(saved, table);
        QCOMPARE(after.size(), before.size());
        for (int row = 0; row < before.size(); ++row) {
            for (int column = 0; column < before.at(row).size(); ++column)
                QVERIFY2(after.at(row).at(column) == before.at(row).at(column),
                         qPrintable(QString("%1 row %2 column %3: %4 became %5")
                                        .arg(table)
                                        .arg(row)
                                        .arg(column)
                                        .arg(before.at(row).at(column).toString(), after.at(row).at(column).toString())));
        }
    }
}

void TestDBManagerSave::madeProjectInfo_data()
{
    QTest::addColumn<bool>("withPublish");
    QTest::addColumn<bool>("withKeyValues");
    QTest::newRow("make record only") << false << false;
    QTest::newRow("publish record and key values") << true << true;
}

void TestDBManagerSave::madeProjectInfo()
{
    QFETCH(bool, withPublish);
    QFETCH(bool, withKeyValues);
    const QString path = newFile(QStringLiteral("made%1%2.dbi").arg(withPublish).arg(withKeyValues));
    QVERIFY(!path.isEmpty());
    SavedProject project;
    QTreeWidgetItem root(ProjectItem);
    m_error.clear();
    DBManager manager(nullptr, nullptr, &m_error);
    QVERIFY2(manager.SaveProject("Saving", project.total, &root, path, false, false), qPrintable(m_error));

    MakeProjectInfo make;
    make.destination = QStringLiteral("/made/again");
    make.editFlags.f6 = false;
    MakeProjectInfo publish;
    publish.destination = QStringLiteral("/published");
    publish.editFlags.f6 = true;
    const QMap<QString, QVariant> keyValues{{"ProjectModifier", "ben"}};
    QVERIFY2(manager.AddMadeProjectInfo(path, make, withPublish ? &publish : nullptr,
                                        withKeyValues ? &keyValues : nullptr),
             qPrintable(m_error));
    QVERIFY(!manager.IsActive());

    ProjectDbTestFile file(path);
    QCOMPARE(file.column("SELECT ID FROM MAKE_PROJECT ORDER BY ID"),
             withPublish ? QVariantList({1, 2}) : QVariantList{1});
    QCOMPARE(file.column("SELECT trim(destination) FROM MAKE_PROJECT ORDER BY ID"),
             withPublish ? QVariantList({"/made/again", "/published"}) : QVariantList{"/made/again"});
    QCOMPARE(file.column("SELECT pins_excluded FROM MAKE_PROJECT WHERE ID = 1"), QVariantList{0});
    // Given keys join the stored ones.
    QVariantList keys{"NotificationText", "ProjectCreator"};
    if (withKeyValues)
        keys << "ProjectModifier";
    QCOMPARE(file.column("SELECT trim(\"KEY\") FROM PROJECT_DATA_KV ORDER BY 1"), keys);
}

void TestDBManagerSave::categoriesOfAnotherProject()
{
    const QString path = newFile("categories.dbi");
    QVERIFY(!path.isEmpty());
    SavedProject project;
    QTreeWidgetItem root(ProjectItem);
    m_error.clear();
    DBManager manager(nullptr, nullptr, &m_error);
    QVERIFY2(manager.SaveProject("Saving", project.total, &root, path, false, false), qPrintable(m_error));
    const QDateTime old = QDateTime::currentDateTimeUtc().addDays(-3);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite) && file.setFileTime(old, QFileDevice::FileModificationTime));
    }
    QCOMPARE(manager.ImportProjectCategories(path), project.categories);
    QCOMPARE(QFileInfo(path).lastModified().toSecsSinceEpoch(), old.toSecsSinceEpoch());
    QVERIFY(!manager.IsActive());

    m_error.clear();
    QVERIFY(manager.ImportProjectCategories(m_folder.filePath("missing.dbi")).isEmpty());
    QVERIFY(m_error.isEmpty());
    QVERIFY(!manager.IsActive());
}

void TestDBManagerSave::usersOfAnotherProject_data()
{
    QTest::addColumn<bool>("withUsers");
    QTest::newRow("two users") << true;
    QTest::newRow("no users") << false;
}

void TestDBManagerSave::usersOfAnotherProject()
{
    QFETCH(bool, withUsers);
    const QString path = newFile(QStringLiteral("users%1.dbi").arg(withUsers));
    QVERIFY(!path.isEmpty());
    FullProject project;
    if (!withUsers)
        project.users.clear();
    QTreeWidgetItem root(ProjectItem);
    m_error.clear();
    DBManager manager(nullptr, nullptr, &m_error);
    QVERIFY2(manager.SaveProject("Saving", project.total, &root, path, false, false), qPrintable(m_error));
    const QDateTime old = QDateTime::currentDateTimeUtc().addDays(-2);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite) && file.setFileTime(old, QFileDevice::FileModificationTime));
    }
    QMap<int, UsersInfo> users;
    bool loginRequired = !withUsers;
    QVERIFY2(manager.GetProjectUsers(path, &users, loginRequired), qPrintable(m_error));
    QCOMPARE(loginRequired, withUsers);
    QCOMPARE(users.keys(), withUsers ? QList<int>({3, 4}) : QList<int>());
    if (withUsers) {
        QCOMPARE(users.value(4).name, QString("ben"));
        QCOMPARE(users.value(4).password, QString("pw2"));
    }
    QCOMPARE(QFileInfo(path).lastModified().toSecsSinceEpoch(), old.toSecsSinceEpoch());

    m_error.clear();
    QVERIFY(!manager.GetProjectUsers(m_folder.filePath("missing.dbi"), &users, loginRequired));
    QVERIFY(!m_error.isEmpty());
    QVERIFY(!loginRequired);
}

void TestDBManagerSave::madeProjectCopy()
{
    const QString path = newFile("made copy.dbi");
    QVERIFY(!path.isEmpty());
    const QString folder = QFileInfo(path).absolutePath();
    FullProject project;
    project.files[QStringLiteral("a.pdf")].FilePath = folder + QStringLiteral("/Sub/a.pdf");
    project.files[QStringLiteral("b.tif")].FilePath = QStringLiteral("/elsewhere/b.tif");
    QTreeWidgetItem root(ProjectItem);
    m_error.clear();
    DBManager manager(nullptr, nullptr, &m_error);
    QVERIFY2(manager.SaveProject("Saving", project.total, &root, path, false, false), qPrintable(m_error));

    // Converting twice must not add rows: the data tables and file rows are replaced.
    for (int round = 0; round < 2; ++round) {
        QVERIFY2(manager.ConvertToMadeProject(path, project.total, nullptr, false, false), qPrintable(m_error));
        QVERIFY(!manager.IsActive());
        ProjectDbTestFile file(path);
        QCOMPARE(file.column("SELECT trim(name) FROM NODE_FILE ORDER BY ID"),
                 QVariantList({"/Sub/a.pdf", "/elsewhere/b.tif"}));
        QCOMPARE(file.rowCount("NODE"), 3);
        QCOMPARE(file.rowCount("PROG_TABLE_DATA_40"), 2);
        QCOMPARE(file.rowCount("PROG_TABLE_DATA_4_2_0"), 2);
    }

    m_error.clear();
    QVERIFY(!manager.ConvertToMadeProject(m_folder.filePath("missing.dbi"), project.total, nullptr, false, false));
    QVERIFY(!m_error.isEmpty());
    QVERIFY(!manager.IsActive());
}

void TestDBManagerSave::failedSaveKeepsTheStoredProject()
{
    const QString path = newFile("rollback.dbi");
    QVERIFY(!path.isEmpty());
    SavedProject project;
    QTreeWidgetItem root(ProjectItem);
    m_error.clear();
    DBManager manager(nullptr, nullptr, &m_error);
    QVERIFY2(manager.SaveProject("Saving", project.total, &root, path, false, false), qPrintable(m_error));

    project.categories = QStringList{"Short", QString(256, QChar(0x00e4))};
    QVERIFY(!manager.SaveProject("Saving", project.total, &root, path, false, false));
    QVERIFY2(m_error.startsWith("Cannot fill CATEGORIES table.") && m_error.contains("Text"), qPrintable(m_error));
    QVERIFY(!manager.IsActive());
    ProjectDbTestFile file(path);
    QCOMPARE(file.column("SELECT TRIM(Text) FROM CATEGORIES ORDER BY ID"), (QVariantList{"Plans", "Letters"}));
    QCOMPARE(file.rowCount("PROCESS_STATES"), 2);
}

void TestDBManagerSave::failedSaveLeavesTheFileAsItWas_data()
{
    QTest::addColumn<QStringList>("fixture");
    QTest::addColumn<QStringList>("categories");
    QTest::addColumn<QString>("message");
    const QStringList fine{"Plans", "Letters"};
    QTest::newRow("text too long for its column")
        << QStringList() << QStringList{"Short", QString(256, QChar(0x00e4))} << "Cannot fill CATEGORIES table.";
    QTest::newRow("statement failing after the data tables")
        << QStringList{"ALTER TABLE CATEGORIES ADD CONSTRAINT ONE_CATEGORY CHECK (ID < 2)"} << fine
        << "Cannot fill CATEGORIES table.";
    QTest::newRow("data table that cannot be dropped")
        << QStringList{"CREATE VIEW CELLS AS SELECT ID FROM PROG_TABLE_DATA_4_2_0"} << fine
        << "Cannot create PROG_TABLE_DATA_ table.";
}

void TestDBManagerSave::failedSaveLeavesTheFileAsItWas()
{
    QFETCH(QStringList, fixture);
    QFETCH(QStringList, categories);
    QFETCH(QString, message);
    const QString path = newFile(QStringLiteral("failed %1.dbi").arg(QTest::currentDataTag()));
    QVERIFY(!path.isEmpty());
    FullProject project;
    QStringList stored{"Old"};
    project.total.categories = &stored;
    QTreeWidgetItem root(ProjectItem);
    m_error.clear();
    DBManager manager(nullptr, nullptr, &m_error);
    QVERIFY2(manager.SaveProject("Saving", project.total, &root, path, false, false), qPrintable(m_error));
    {
        ProjectDbTestFile file(path);
        QVERIFY2(file.execute(fixture), qPrintable(file.error()));
    }
    DBManager::SetProjectFileTime(path, QDateTime::currentDateTimeUtc().addDays(-3), false);
    const FileState before = fileState(path);
    QCOMPARE(before.rows.value("PROG_TABLE_DATA_40").size(), 2);
    QCOMPARE(before.rows.value("PROG_TABLE_DATA_4_2_0").size(), 2);

    project.total.categories = &categories;
    project.total.info.projectNumber = QStringLiteral("changed");
    QVERIFY(!manager.SaveProject("Saving", project.total, &root, path, false, false));
    QVERIFY2(m_error.startsWith(message), qPrintable(m_error));
    QVERIFY(!manager.IsActive());
    const QString difference = stateDifference(before, fileState(path));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestDBManagerSave::readOnlyFileStaysReadOnly()
{
    // A read-only project is not written, and nothing about it changes.
    const QString path = newFile("read only.dbi");
    SavedProject project;
    QTreeWidgetItem root(ProjectItem);
    m_error.clear();
    DBManager manager(nullptr, nullptr, &m_error);
    QVERIFY2(manager.SaveProject("Saving", project.total, &root, path, false, false), qPrintable(m_error));
    setReadOnlySwitch(path, true);
    DBManager::SetProjectFileTime(path, QDateTime::currentDateTimeUtc().addDays(-1), false);
    const FileState before = fileState(path);
    QVERIFY(before.readOnly);
    project.categories = QStringList{"New"};
    QVERIFY(!manager.SaveProject("Saving", project.total, &root, path, false, false));
    QVERIFY(!m_error.isEmpty());
    const QString difference = stateDifference(before, fileState(path));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestDBManagerSave::passwordIsNeverQuoted()
{
    const QString path = newFile("password.dbi");
    SavedProject project;
    // Texts that do not compress make a scrambled form longer than the column.
    project.total.password = QStringLiteral("Geheim-");
    for (int part = 0; part < 4; ++part)
        project.total.password += QUuid::createUuid().toString();
    QTreeWidgetItem root(ProjectItem);
    m_error.clear();
    DBManager manager(nullptr, nullptr, &m_error);
    QVERIFY(!manager.SaveProject("Saving", project.total, &root, path, false, false));
    // The scrambled form is salted anew each time: the message must end where the text would follow.
    QCOMPARE(m_error, QString("Cannot fill PROJECT_DATA table.\n\nFirebird info:\nThe text of column pass is longer "
                              "than 100 characters.\n"));
}

void TestDBManagerSave::handlersSaveAfterTheProject()
{
    const QString path = newFile("handlers.dbi");
    SavedProject project;
    QTreeWidgetItem root(ProjectItem);
    ProbeHandler probe;
    DatabaseIOHandlerManager handlers;
    handlers.RegisterDatabaseIOHandler(&probe);
    m_error.clear();
    DBManager manager(nullptr, nullptr, &m_error);
    manager.SetDatabaseIOHandlerManager(&handlers);
    QVERIFY2(manager.SaveProject("Saving", project.total, &root, path, false, false), qPrintable(m_error));
    QCOMPARE(probe.saves, 1);
    QCOMPARE(probe.rowsSeen, 1);

    project.categories = QStringList{QString(300, QChar('x'))};
    QVERIFY(!manager.SaveProject("Saving", project.total, &root, path, false, false));
    QCOMPARE(probe.saves, 1);
}

void TestDBManagerSave::textsFillTheirColumnsExactly()
{
    // A column's size counts characters, whatever their length in bytes.
    const QString path = newFile("exact.dbi");
    SavedProject project;
    const QString full(255, QChar(0x00e4));
    project.categories = QStringList{full, QString(255, QChar(0x20ac))};
    QTreeWidgetItem root(ProjectItem);
    m_error.clear();
    DBManager manager(nullptr, nullptr, &m_error);
    QVERIFY2(manager.SaveProject("Saving", project.total, &root, path, false, false), qPrintable(m_error));
    ProjectDbTestFile file(path);
    QCOMPARE(file.column("SELECT TRIM(Text) FROM CATEGORIES ORDER BY ID"),
             (QVariantList{full, QString(255, QChar(0x20ac))}));
}

void TestDBManagerSave::olderFileGetsItsTables()
{
    const QString path = m_folder.filePath("older.dbi");
    {
        ProjectDbTestFile file(path, 8192, false);
        QVERIFY(file.isValid());
        QVERIFY(file.execute({"CREATE TABLE CATEGORIES (ID INTEGER NOT NULL PRIMARY KEY, Text CHAR(255))",
                              "INSERT INTO CATEGORIES (ID, Text) VALUES (1, 'kept')"}));
    }
    SavedProject project;
    project.total.categories = nullptr;
    m_error.clear();
    DBManager manager(nullptr, nullptr, &m_error);
    QVERIFY2(manager.SaveProjectOld(project.total, path), qPrintable(m_error));
    QVERIFY(!manager.IsActive());
    ProjectDbTestFile file(path);
    QCOMPARE(file.rowCount("PROJECT_DATA"), 1);
    QCOMPARE(file.rowCount("PROCESS_STATES"), 2);
    QCOMPARE(file.column("SELECT TRIM(Text) FROM CATEGORIES"), QVariantList{"kept"});
}

void TestDBManagerSave::rootMustBeTheProjectItem()
{
    const QString path = newFile("root.dbi");
    SavedProject project;
    QTreeWidgetItem root(QTreeWidgetItem::UserType + 7);
    m_error.clear();
    DBManager manager(nullptr, nullptr, &m_error);
    QVERIFY(!manager.SaveProject("Saving", project.total, &root, path, false, false));
    QCOMPARE(m_error, QString("Tree error - top level item is not project."));
    QVERIFY(!manager.SaveProject("Saving", project.total, nullptr, path, false, false));
    ProjectDbTestFile file(path);
    QCOMPARE(file.rowCount("PROJECT_DATA"), 0);
}

void TestDBManagerSave::noticeStaysFiveSeconds()
{
    const QString path = newFile("notice.dbi");
    SavedProject project;
    QTreeWidgetItem root(ProjectItem);
    DBManager manager(nullptr, nullptr, &m_error);
    const auto notices = [] {
        int count = 0;
        for (QWidget *widget : QApplication::topLevelWidgets())
            count += qobject_cast<QDialog *>(widget) != nullptr;
        return count;
    };
    QElapsedTimer timer;
    timer.start();
    QVERIFY(manager.SaveProject("Saving", project.total, &root, path, false, true));
    QCOMPARE(notices(), 1);
    QTest::qWait(2000);
    QCOMPARE(notices(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(notices(), 0, 6000);
    QVERIFY2(timer.elapsed() >= 5000, qPrintable(QString::number(timer.elapsed())));
}

NOLU_TEST_MAIN(TestDBManagerSave)
#include "tst_dbmanagersave.moc"
