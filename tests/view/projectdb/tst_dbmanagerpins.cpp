#include "dbmanager.h"
#include "nolutestsupport.h"
#include "pincolumns.h"
#include "projectdbschema.h"
#include "nodeinfo.h"
#include "projectdbtestfile.h"
#include "tableinfo.h"

#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QTreeWidgetItem>

Q_DECLARE_METATYPE(PinObject)

namespace {

PinObjection objection(const QString &tag)
{
    PinObjection result;
    result.strObjector = QStringLiteral("objector ") + tag;
    result.strArgument = QStringLiteral("argument ") + tag;
    result.strTopic = QStringLiteral("topic ") + tag;
    result.strTooltip = QStringLiteral("tip \u00e4 ") + tag;
    result.strComment = QStringLiteral("first ") + tag;
    result.strDescription = QStringLiteral("second ") + tag;
    return result;
}

PinObject pin(int type)
{
    PinObject result;
    result.type = type;
    result.position = PointF(10.25, -3.5);
    result.editor = QStringLiteral("editor");
    result.preparer = QStringLiteral("preparer");
    result.objections = {objection(QStringLiteral("a"))};
    result.canShow = false;
    result.canEdit = true;
    result.alpha = 77;
    result.id = 12;
    result.width = 3;
    result.sourceTableId = 5;
    return result;
}

// The frame a project's title node needs to be saved and loaded.
void giveFrame(NodeInfo &title)
{
    NodeFrameInfo frame;
    frame.ZoneHeight = frame.ZoneWidth = 50;
    frame.ZoneHeightType = frame.ZoneWidthType = 2;
    title.CreateFrame(10, 1, frame);
    title.SetHeightWidthStates();
}

QString PinsStatement()
{
    return ProjectDbSchema::CreateStatement(*ProjectDbSchema::FindTable(QStringLiteral("PINS")));
}

} // namespace

class TestDbManagerPins : public QObject
{
    Q_OBJECT
private slots:
    void init() { m_error.clear(); }
    void cleanupTestCase();
    void pinRoundTrip_data();
    void pinRoundTrip();
    void damagedBlobsGiveShorterLists();
    void sideFileSaveLeavesOnlyPins();
    void sideFileSaveRefusesOtherFiles_data();
    void sideFileSaveRefusesOtherFiles();
    void sideFilesOfAProjectWithPinsApart();
    void argumentSideFileRoundTrip();
    void exportPinColumns();
    void projectSaveAndOpen_data();
    void projectSaveAndOpen();
    void refusedSideFileSaveLeavesTheFile_data();
    void refusedSideFileSaveLeavesTheFile();
    void failedProjectSaveKeepsTheSideFile();
    void projectKeepsItsPins_data();
    void projectKeepsItsPins();

private:
    NoluTest::TestFolder m_folder;
    QString m_error;
    int m_count = 0;
};

void TestDbManagerPins::cleanupTestCase()
{
    shutdownFirebird();
}

void TestDbManagerPins::pinRoundTrip_data()
{
    QTest::addColumn<PinObject>("saved");
    QTest::addColumn<PinObject>("expected");

    PinObject rounded = pin(0);
    rounded.position = PointF(1234.5678912, 0.0000004);
    PinObject roundedRead = rounded;
    roundedRead.position = PointF(1234.567891, 0.0);
    QTest::newRow("six decimals") << rounded << roundedRead;

    PinObject several = pin(2);
    several.points = {PointF(1, 2), PointF(3, 4)};
    several.areaPoints = {PointF(5, 6)};
    several.objections << objection(QStringLiteral("b")) << objection(QStringLiteral("c"));
    QTest::newRow("line with three objections") << several << several;

    PinObject separator = pin(0);
    separator.objections[0].strComment = QStringLiteral("left_|_|_right");
    QTest::newRow("separator in the first comment") << separator << separator;

    PinObject area = pin(1);
    area.points = {PointF(1, 1), PointF(2, 1), PointF(2, 2)};
    area.objections << objection(QStringLiteral("b"));
    PinObject areaRead = area;
    areaRead.objections.removeLast();
    QTest::newRow("area keeps only its first objection") << area << areaRead;

    PinObject piece = pin(3);
    piece.points = {PointF(0, 0), PointF(4, 0), PointF(4, 4)};
    PinObject pieceRead = piece;
    pieceRead.pieces = {piece.points};
    QTest::newRow("piece without outlines") << piece << pieceRead;

    PinObject holes = pin(4);
    holes.pieces = {{PointF(0, 0), PointF(9, 0), PointF(9, 9)}, {PointF(20, 20)}};
    holes.holes = {{PointF(1, 1), PointF(2, 2)}};
    QTest::newRow("piece with outlines and holes") << holes << holes;
}

void TestDbManagerPins::pinRoundTrip()
{
    QFETCH(PinObject, saved);
    QFETCH(PinObject, expected);
    const QString path = m_folder.filePath(QStringLiteral("r%1.dbi").arg(++m_count));
    {
        ProjectDbTestFile file(path, 8192, true);
        QVERIFY2(file.isValid(), qPrintable(file.error()));
    }
    PinsFileMap pins;
    pins[QStringLiteral("plan.pdf")][2] << saved;
    pins[QStringLiteral("other.pdf")][1] << pin(0);
    QMap<QString, NodeFileInfo> files{{QStringLiteral("plan.pdf"), NodeFileInfo()}};
    DBManager manager(nullptr, nullptr, &m_error);
    QVERIFY2(manager.SavePins(&pins, &files, path, false, false), qPrintable(m_error));
    PinsFileMap read;
    QVERIFY2(manager.LoadPins(path, read), qPrintable(m_error));
    QCOMPARE(read.keys(), QStringList{"plan.pdf"});
    QCOMPARE(read.value("plan.pdf").keys(), QList<int>{2});
    const PinObject loaded = read.value("plan.pdf").value(2).value(0);
    QCOMPARE(loaded.position.x, expected.position.x);
    QCOMPARE(loaded.position.y, expected.position.y);
    QCOMPARE(loaded.objections, expected.objections);
    QCOMPARE(loaded.points, expected.points);
    QCOMPARE(loaded.areaPoints, expected.areaPoints);
    QCOMPARE(loaded.pieces, expected.pieces);
    QCOMPARE(loaded.holes, expected.holes);
    QCOMPARE(loaded.type, expected.type);
    QCOMPARE(loaded.alpha, expected.alpha);
    QCOMPARE(loaded.width, expected.width);
    QCOMPARE(loaded.id, expected.id);
    QCOMPARE(loaded.sourceTableId, expected.sourceTableId);
    QCOMPARE(loaded.editor, expected.editor);
    QCOMPARE(loaded.preparer, expected.preparer);
    QCOMPARE(loaded.canShow, expected.canShow);
    QCOMPARE(loaded.canEdit, expected.canEdit);
    QVERIFY(!loaded.sideFileLinked);
}

void TestDbManagerPins::damagedBlobsGiveShorterLists()
{
    const QString path = m_folder.filePath(QStringLiteral("damaged.dbi"));
    QByteArray polygon;
    {
        QDataStream stream(&polygon, QIODevice::WriteOnly);
        stream << qint32(2) << qint32(10) << qint32(1) << qint32(0x7fffffff);
    }
    QByteArray multi;
    {
        QDataStream stream(&multi, QIODevice::WriteOnly);
        stream << qint32(0x10000000);
    }
    {
        ProjectDbTestFile file(path, 8192, true);
        QVERIFY2(file.isValid(), qPrintable(file.error()));
        QSqlQuery insert(file.database());
        QVERIFY(insert.prepare(QStringLiteral("INSERT INTO PINS (ID, file_name, file_page, pointX, pointY, "
                                              "PolygonData, MultiPinData) VALUES (1, 'f', 0, 1, 2, ?, ?)")));
        insert.addBindValue(polygon);
        insert.addBindValue(multi);
        QVERIFY2(insert.exec(), qPrintable(insert.lastError().text()));
    }
    DBManager manager(nullptr, nullptr, &m_error);
    PinsFileMap read;
    QVERIFY2(manager.LoadPins(path, read), qPrintable(m_error));
    const PinObject loaded = read.value("f").value(0).value(0);
    QCOMPARE(loaded.type, 2);
    QCOMPARE(loaded.alpha, 10);
    QVERIFY(loaded.points.isEmpty());
    QCOMPARE(loaded.objections.size(), 1);
}

void TestDbManagerPins::sideFileSaveLeavesOnlyPins()
{
    const QString path = m_folder.filePath(QStringLiteral("0815_pin_a.dbe"));
    {
        ProjectDbTestFile file(path, 8192, false);
        QVERIFY2(file.isValid(), qPrintable(file.error()));
        QVERIFY(file.execute({PinsStatement(), QStringLiteral("INSERT INTO PINS (ID, file_name) VALUES (7, 'old')")}));
    }
    PinsFileMap pins;
    pins[QStringLiteral("plan.pdf")][0] << pin(0) << pin(0);
    DBManager manager(nullptr, nullptr, &m_error);
    QVERIFY2(manager.SavePins(&pins, nullptr, path, false, true), qPrintable(m_error));
    QVERIFY(!manager.IsActive());
    ProjectDbTestFile file(path);
    QCOMPARE(file.tables(), QStringList{"PINS"});
    QCOMPARE(file.column(QStringLiteral("select ID from PINS order by ID")), QVariantList({1, 2}));
    QVERIFY(!file.execute({QStringLiteral("DELETE FROM PINS")}));
}

void TestDbManagerPins::sideFileSaveRefusesOtherFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("projectTables");
    QTest::newRow("project database") << QStringLiteral("0815.dbi") << true;
    QTest::newRow("pin file name with project tables") << QStringLiteral("0815_pin_b.dbe") << true;
    QTest::newRow("other name with only pins") << QStringLiteral("0815_arg.dbe") << false;
}

void TestDbManagerPins::sideFileSaveRefusesOtherFiles()
{
    QFETCH(QString, name);
    QFETCH(bool, projectTables);
    const QString path = m_folder.filePath(QStringLiteral("%1/%2").arg(++m_count).arg(name));
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QStringList before;
    {
        ProjectDbTestFile file(path, 8192, projectTables);
        QVERIFY2(file.isValid(), qPrintable(file.error()));
        if (!projectTables)
            QVERIFY(file.execute({PinsStatement()}));
        before = file.tables();
    }
    PinsFileMap pins;
    pins[QStringLiteral("plan.pdf")][0] << pin(0);
    DBManager manager(nullptr, nullptr, &m_error);
    QVERIFY(!manager.SavePins(&pins, nullptr, path, false, true));
    QVERIFY(m_error.contains(QLatin1String("is not a pin file")));
    QVERIFY(!manager.IsActive());
    ProjectDbTestFile file(path);
    QCOMPARE(file.tables(), before);
    QCOMPARE(file.rowCount(QStringLiteral("PINS")), 0);
}

void TestDbManagerPins::sideFilesOfAProjectWithPinsApart()
{
    const QString folder = m_folder.filePath(QStringLiteral("made"));
    QVERIFY(QDir().mkpath(folder));
    {
        // An argument side file of the old layout: one table, no states, no objector column.
        ProjectDbTestFile arguments(folder + QStringLiteral("/0815_arg.dbe"), 8192, false);
        QVERIFY2(arguments.isValid(), qPrintable(arguments.error()));
        QVERIFY(arguments.execute(
            {QStringLiteral("create table PROG_TBL_IDS (ID int NOT NULL primary key, table_id int)"),
             QStringLiteral("insert into PROG_TBL_IDS values (1, 5)"),
             QStringLiteral("create table EDITOR_5 (ID int NOT NULL primary key, editor CHAR(255), topic CHAR(100))"),
             QStringLiteral("insert into EDITOR_5 values (1, 'anna', 'noise')"),
             QStringLiteral("insert into EDITOR_5 values (2, 'anna', 'light')"),
             QStringLiteral("create table TOOLTIPS_5 (ID int NOT NULL primary key, topic CHAR(100), "
                            "tooltip BLOB SUB_TYPE 1 CHARACTER SET NONE)"),
             QStringLiteral("create table TOPICS_5 (ID int NOT NULL primary key, topic CHAR(100), "
                            "objector CHAR(100), argument CHAR(100))"),
             QStringLiteral("insert into TOPICS_5 values (1, 'noise', 'ben', 'loud')"),
             QStringLiteral("create table ARGS_5 (ID int NOT NULL primary key, argument CHAR(100), "
                            "argument_text BLOB SUB_TYPE 1 CHARACTER SET NONE)"),
             QStringLiteral("insert into ARGS_5 values (1, 'loud', 'too loud')"),
             QStringLiteral("insert into ARGS_5 values (2, 'dark', 'too dark')"),
             QStringLiteral("create table EDITOR_TOPICS_5 (ID int NOT NULL primary key, topic CHAR(100))"),
             QStringLiteral("create table RESPONSES_5 (ID int NOT NULL primary key, argument CHAR(100), "
                            "response_text BLOB SUB_TYPE 1 CHARACTER SET NONE)")}));
        ProjectDbTestFile first(folder + QStringLiteral("/0815_pin_a.dbe"), 8192, false);
        QVERIFY(first.execute({PinsStatement(), QStringLiteral("INSERT INTO PINS (ID, file_name, file_page, "
                                                               "can_show, can_edit) VALUES (1, 'plan', 3, 1, 1)")}));
        ProjectDbTestFile other(folder + QStringLiteral("/4711_pin_a.dbe"), 8192, false);
        QVERIFY(other.execute({PinsStatement(), QStringLiteral("INSERT INTO PINS (ID, file_name) VALUES (1, 'x')")}));
    }
    DBManager manager(nullptr, nullptr, &m_error);
    QList<PinColumns> list;
    manager.LoadPinSideFiles(folder, QStringLiteral("0815"), &list);
    QVERIFY2(m_error.isEmpty(), qPrintable(m_error));
    QCOMPARE(list.size(), 1);
    const PinColumns &columns = list.first();
    QCOMPARE(columns.iTableID, 5);
    QCOMPARE(columns.iStateID, -1);
    QCOMPARE(columns.mapEditorTopics.value("anna"), QStringList({"noise", "light"}));
    QCOMPARE(columns.lOwnColumns.size(), 10);
    QCOMPARE(columns.lOwnColumns.at(0), QStringList{"noise"});
    QCOMPARE(columns.lOwnColumns.at(1), QStringList{"loud"});
    QCOMPARE(columns.lOwnColumns.at(2), QStringList{"ben"});
    QCOMPARE(columns.lOwnColumns.at(3), QStringList({"too loud", "too dark"}));
    QCOMPARE(columns.lOwnColumns.at(5), QStringList({"", ""}));
    TotalInfo total;
    manager.FillTotalInfo(total);
    QCOMPARE(total.pins->keys(), QStringList{"plan"});
    QVERIFY(total.pins->value("plan").value(3).value(0).sideFileLinked);
}

void TestDbManagerPins::argumentSideFileRoundTrip()
{
    const QString path = m_folder.filePath(QStringLiteral("0815_arg.dbe"));
    {
        ProjectDbTestFile file(path, 8192, false);
        QVERIFY2(file.isValid(), qPrintable(file.error()));
    }
    const QStringList topics{"noise", "light"}, objectors{"ben", "eva"}, arguments{"loud", "dark"};
    const QStringList texts{"too loud \u00fc", "too dark"}, responses{"no", "yes"}, editorTopics{"noise"};
    PinColumns columns;
    columns.iTableID = 5;
    columns.iStateID = 2;
    columns.strTableName = QStringLiteral("Objections");
    columns.strStateTitle = QStringLiteral("Second");
    columns.mapEditorTopics.insert(QStringLiteral("anna"), topics);
    columns.mapTooltips.insert(QStringLiteral("noise"), QStringLiteral("tip \u00e4"));
    columns.lTopicColumns = {&topics, &arguments, &objectors};
    columns.lArgColumns = {&texts, &arguments, &objectors};
    columns.lResponseColumns = {&responses, &arguments, &objectors};
    columns.pEditorTopicColumn = &editorTopics;
    const QList<PinColumns> list{columns};
    DBManager manager(nullptr, nullptr, &m_error);
    {
        DefaultConnection connection(path);
        QVERIFY2(connection.isOpen(), qPrintable(connection.error()));
        QVERIFY2(manager.CreatePinColumnTables(list), qPrintable(m_error));
        QSqlDatabase database = QSqlDatabase::database();
        database.transaction();
        QVERIFY2(manager.SaveDBETablesStates(list) && manager.SaveDBEEditors(list) && manager.SaveDBETooltips(list)
                     && manager.SaveDBETopics(list) && manager.SaveDBEArgs(list) && manager.SaveDBEEditorTopics(list)
                     && manager.SaveDBEResponses(list) && manager.SaveDBEProjectNumber(QStringLiteral("0815")),
                 qPrintable(m_error));
        QVERIFY(database.commit());
    }
    QList<PinColumns> read;
    QVERIFY2(manager.LoadDBE(path, &read), qPrintable(m_error));
    QCOMPARE(read.size(), 1);
    const PinColumns &loaded = read.first();
    QCOMPARE(loaded.iStateID, 2);
    QCOMPARE(loaded.strTableName, columns.strTableName);
    QCOMPARE(loaded.strStateTitle, columns.strStateTitle);
    QCOMPARE(loaded.mapEditorTopics.value("anna"), topics);
    QCOMPARE(loaded.mapTooltips.value("noise"), QStringLiteral("tip \u00e4"));
    const QList<QStringList> expected{topics,    arguments, objectors, texts,     arguments,
                                      objectors, editorTopics, responses, arguments, objectors};
    QCOMPARE(loaded.lOwnColumns, expected);
}

void TestDbManagerPins::exportPinColumns()
{
    const QString path = m_folder.filePath(QStringLiteral("export_arg.dbe"));
    {
        ProjectDbTestFile file(path, 8192, false);
        QVERIFY2(file.isValid(), qPrintable(file.error()));
    }
    const QStringList topics{"noise"}, objectors{"ben"}, arguments{"loud"}, texts{"too loud"}, responses{"no"};
    PinColumns stated;
    stated.iTableID = 5;
    stated.iStateID = 1;
    stated.strTableName = QStringLiteral("Objections");
    stated.mapEditorTopics.insert(QStringLiteral("anna"), topics);
    stated.lTopicColumns = {&topics, &arguments, &objectors};
    stated.lArgColumns = {&texts, &arguments, &objectors};
    stated.lResponseColumns = {&responses, &arguments, &objectors};
    stated.pEditorTopicColumn = &topics;
    // The list of an older file, whose tables have no state: exported again, it must read back.
    PinColumns stateless = stated;
    stateless.iTableID = 6;
    stateless.iStateID = -1;
    DBManager manager(nullptr, nullptr, &m_error);
    m_error.clear();
    QVERIFY2(manager.ExportPinColumns(QStringLiteral("0815"), {stated, stateless}, path), qPrintable(m_error));
    QVERIFY(!manager.IsActive());
    {
        ProjectDbTestFile file(path);
        QVERIFY2(file.isValid(), qPrintable(file.error()));
        QCOMPARE(file.tables(), QStringList({"ARGS_5_1", "ARGS_6", "EDITOR_5_1", "EDITOR_6", "EDITOR_TOPICS_5_1",
                                             "EDITOR_TOPICS_6", "PROG_TBL_STATE_INFO", "PROJ_NUM", "RESPONSES_5_1",
                                             "RESPONSES_6", "TOOLTIPS_5_1", "TOOLTIPS_6", "TOPICS_5_1",
                                             "TOPICS_6"}));
        QCOMPARE(file.column("SELECT trim(proj_num) FROM PROJ_NUM"), QVariantList{"0815"});
        QCOMPARE(file.rowCount("EDITOR_6"), 1);
        QVERIFY(!file.execute({"INSERT INTO PROJ_NUM (ID, proj_num) VALUES (2, 'x')"}));
        QCOMPARE(file.rowCount("PROJ_NUM"), 1);
    }
    QList<PinColumns> read;
    QVERIFY2(manager.LoadDBE(path, &read), qPrintable(m_error));
    QCOMPARE(read.size(), 2);
    for (const PinColumns &loaded : qAsConst(read)) {
        QCOMPARE(loaded.mapEditorTopics.value("anna"), topics);
        QCOMPARE(loaded.lOwnColumns.size(), 10);
        QCOMPARE(loaded.lOwnColumns.at(3), texts);
    }
    QCOMPARE(read.at(1).iStateID, -1);

    // A file that cannot be opened is reported and leaves the manager idle.
    m_error.clear();
    QVERIFY(!manager.ExportPinColumns(QStringLiteral("0815"), {stated}, m_folder.filePath("missing/x_arg.dbe")));
    QVERIFY(!m_error.isEmpty());
    QVERIFY(!manager.IsActive());
}

void TestDbManagerPins::projectSaveAndOpen_data()
{
    QTest::addColumn<bool>("pinsApart");
    QTest::newRow("pins in the project") << false;
    QTest::newRow("pins apart") << true;
}

void TestDbManagerPins::projectSaveAndOpen()
{
    QFETCH(bool, pinsApart);
    const QString folder = m_folder.filePath(QStringLiteral("project%1").arg(++m_count));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/0815.dbi");
    {
        ProjectDbTestFile file(path, 8192, true);
        QVERIFY2(file.isValid(), qPrintable(file.error()));
        ProjectDbTestFile side(folder + QStringLiteral("/0815_pin_z.dbe"), 8192, false);
        QVERIFY(side.execute({PinsStatement(), QStringLiteral("INSERT INTO PINS (ID, file_name, file_page, "
                                                              "can_show, can_edit) VALUES (1, 'side', 1, 1, 1)")}));
    }
    NodeInfo title(QStringLiteral("Project"), 1, -1, itProjectTitle);
    giveFrame(title);
    QMap<int, NodeInfo *> nodes{{1, &title}};
    TableInfo table(QStringLiteral("Objections"), 4, 1);
    ColumnImportInfo column;
    column.sheet = QStringLiteral("S");
    column.col_name = QStringLiteral("a");
    table.Table.states[1].columns[column.sheet].insert(column.col_name, column);
    table.Table.states[1].values[QStringLiteral("S")].insert(QStringLiteral("a"), {QStringLiteral("cell")});
    table.Table.states[1].links[QStringLiteral("S")].insert(QStringLiteral("a"), {QString()});
    QMap<int, TableInfo *> tables{{4, &table}};
    PinsFileMap pins;
    pins[QStringLiteral("plan")][0] << pin(0);
    TotalInfo total;
    total.nodes = &nodes;
    total.tables = &tables;
    total.pins = &pins;
    total.info.projectNumber = QStringLiteral("0815");
    total.info.makeInfo.editFlags.f6 = pinsApart;
    total.info.annObjectUids[QUuid::createUuid()] << QUuid::createUuid();
    {
        QTreeWidgetItem root(1001);
        DBManager manager(nullptr, nullptr, &m_error);
        QVERIFY2(manager.SaveProject(QStringLiteral("Saving"), total, &root, path, false, false), qPrintable(m_error));
    }
    DBManager manager(nullptr, nullptr, &m_error);
    ProjectInfo info;
    QList<PinColumns> columns;
    QVERIFY2(manager.OpenProject(eumSilent, info, path, QStringLiteral("Title"), false, false, &columns, false,
                                 nullptr),
             qPrintable(m_error));
    TotalInfo loaded;
    manager.FillTotalInfo(loaded);
    QCOMPARE(loaded.tables->keys(), QList<int>{4});
    QCOMPARE(loaded.tables->value(4)->Table.states.value(1).values, table.Table.states.value(1).values);
    // Kept apart, the saved pins replace those of the side file and the project file holds none.
    QCOMPARE(loaded.pins->keys(), QStringList{"plan"});
    QCOMPARE(loaded.pins->first().first().first().sideFileLinked, pinsApart);
    {
        ProjectDbTestFile project(path);
        ProjectDbTestFile side(folder + QStringLiteral("/0815_pin_z.dbe"));
        QCOMPARE(project.column("SELECT TRIM(file_name) FROM PINS"), pinsApart ? QVariantList() : QVariantList{"plan"});
        QCOMPARE(side.column("SELECT TRIM(file_name) FROM PINS"), pinsApart ? QVariantList{"plan"} : QVariantList{"side"});
    }
    // Identifiers are written only when the tables are created with the save.
    QVERIFY(info.annObjectUids.isEmpty());

    // Reading pins and cells again replaces what is held instead of adding to it.
    PinsFileMap again{{QStringLiteral("stale"), {}}};
    QVERIFY2(manager.LoadTablesPins(path, &again, loaded.tables), qPrintable(m_error));
    QCOMPARE(again.keys(), pinsApart ? QStringList() : QStringList{"plan"});
    QCOMPARE(loaded.tables->value(4)->Table.states.value(1).values, table.Table.states.value(1).values);
}

void TestDbManagerPins::refusedSideFileSaveLeavesTheFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("projectTables");
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("message");
    QTest::newRow("editor too long for its column")
        << QStringLiteral("0815_pin_a.dbe") << false << QString(256, QChar(0x00fc)) << "Cannot fill PINS table.";
    QTest::newRow("project database under a pin file name")
        << QStringLiteral("0815_pin_b.dbe") << true << QStringLiteral("editor") << "Cannot clear";
    QTest::newRow("project database") << QStringLiteral("0815.dbi") << true << QStringLiteral("editor")
                                      << "Cannot clear PINS table.";
}

void TestDbManagerPins::refusedSideFileSaveLeavesTheFile()
{
    QFETCH(QString, name);
    QFETCH(bool, projectTables);
    QFETCH(QString, editor);
    QFETCH(QString, message);
    const QString path = m_folder.filePath(QStringLiteral("%1/%2").arg(++m_count).arg(name));
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    {
        ProjectDbTestFile file(path, 8192, projectTables);
        QVERIFY2(file.isValid(), qPrintable(file.error()));
        QStringList statements{QStringLiteral("INSERT INTO PINS (ID, file_name) VALUES (7, 'old')")};
        if (!projectTables)
            statements.prepend(PinsStatement());
        QVERIFY2(file.execute(statements), qPrintable(file.error()));
    }
    setReadOnlySwitch(path, true);
    DBManager::SetProjectFileTime(path, QDateTime::currentDateTimeUtc().addDays(-5), false);
    const FileState before = fileState(path);
    QVERIFY(before.readOnly);

    PinsFileMap pins;
    PinObject written = pin(0);
    written.editor = editor;
    pins[QStringLiteral("plan.pdf")][0] << written;
    DBManager manager(nullptr, nullptr, &m_error);
    QVERIFY(!manager.SavePins(&pins, nullptr, path, false, true));
    QVERIFY2(m_error.startsWith(message), qPrintable(m_error));
    QVERIFY(!manager.IsActive());
    const QString difference = stateDifference(before, fileState(path));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestDbManagerPins::failedProjectSaveKeepsTheSideFile()
{
    const QString folder = m_folder.filePath(QStringLiteral("failing%1").arg(++m_count));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/4711.dbi");
    const QString sidePath = folder + QStringLiteral("/4711_pin_a_b.dbe");
    {
        ProjectDbTestFile file(path, 8192, true);
        QVERIFY2(file.isValid(), qPrintable(file.error()));
        ProjectDbTestFile side(sidePath, 8192, false);
        QVERIFY(side.execute({PinsStatement(), QStringLiteral("INSERT INTO PINS (ID, file_name) VALUES (3, 'kept')")}));
    }
    setReadOnlySwitch(sidePath, true);
    DBManager::SetProjectFileTime(sidePath, QDateTime::currentDateTimeUtc().addDays(-6), false);
    DBManager::SetProjectFileTime(path, QDateTime::currentDateTimeUtc().addDays(-6), false);
    const FileState sideBefore = fileState(sidePath);
    const FileState projectBefore = fileState(path);

    // The side file is written first; the project file then fails.
    PinsFileMap pins;
    pins[QStringLiteral("plan.pdf")][0] << pin(0);
    QStringList categories{QString(300, QChar('k'))};
    TotalInfo total;
    total.pins = &pins;
    total.categories = &categories;
    total.info.projectNumber = QStringLiteral("4711");
    total.info.makeInfo.editFlags.f6 = true;
    QTreeWidgetItem root(1001);
    DBManager manager(nullptr, nullptr, &m_error);
    QVERIFY(!manager.SaveProject(QStringLiteral("Saving"), total, &root, path, false, false));
    QVERIFY2(m_error.startsWith("Cannot fill CATEGORIES table."), qPrintable(m_error));
    QString difference = stateDifference(sideBefore, fileState(sidePath));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    difference = stateDifference(projectBefore, fileState(path));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestDbManagerPins::projectKeepsItsPins_data()
{
    QTest::addColumn<int>("flag");
    QTest::addColumn<bool>("sideFile");
    QTest::addColumn<bool>("storedNull");
    // -1: the flag of a new project.
    QTest::newRow("default settings") << -1 << false << false;
    QTest::newRow("flag off") << 0 << true << false;
    QTest::newRow("flag on without a side file") << 1 << false << false;
    QTest::newRow("flag on with a side file") << 1 << true << false;
    QTest::newRow("no flag stored") << 0 << true << true;
}

void TestDbManagerPins::projectKeepsItsPins()
{
    QFETCH(int, flag);
    QFETCH(bool, sideFile);
    QFETCH(bool, storedNull);
    const QString folder = m_folder.filePath(QStringLiteral("keep%1").arg(++m_count));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/4711.dbi");
    const QString sidePath = folder + QStringLiteral("/4711_pin_editor_preparer.dbe");
    {
        ProjectDbTestFile file(path, 8192, true);
        QVERIFY2(file.isValid(), qPrintable(file.error()));
        if (sideFile) {
            ProjectDbTestFile side(sidePath, 8192, false);
            QVERIFY(side.execute({PinsStatement()}));
        }
    }
    NodeInfo title(QStringLiteral("Project"), 1, -1, itProjectTitle);
    giveFrame(title);
    QMap<int, NodeInfo *> nodes{{1, &title}};
    PinsFileMap pins;
    pins[QStringLiteral("plan.pdf")][0] << pin(0) << pin(2);
    pins[QStringLiteral("map.tif")][3] << pin(0);
    TotalInfo total;
    total.nodes = &nodes;
    total.pins = &pins;
    total.info.projectNumber = QStringLiteral("4711");
    if (flag >= 0)
        total.info.makeInfo.editFlags.f6 = flag == 1;
    {
        QTreeWidgetItem root(1001);
        DBManager manager(nullptr, nullptr, &m_error);
        QVERIFY2(manager.SaveProject(QStringLiteral("Saving"), total, &root, path, false, false), qPrintable(m_error));
    }
    if (storedNull) {
        ProjectDbTestFile file(path);
        QVERIFY(file.execute({QStringLiteral("UPDATE MAKE_PROJECT SET pins_excluded = NULL")}));
    }
    DBManager manager(nullptr, nullptr, &m_error);
    ProjectInfo info;
    QList<PinColumns> columns;
    QVERIFY2(manager.OpenProject(eumSilent, info, path, QStringLiteral("Title"), false, false, &columns, false,
                                 nullptr),
             qPrintable(m_error));
    QCOMPARE(info.makeInfo.editFlags.f6, flag == 1 && !storedNull);
    TotalInfo loaded;
    manager.FillTotalInfo(loaded);
    QCOMPARE(loaded.pins->keys(), pins.keys());
    QCOMPARE(loaded.pins->value(QStringLiteral("plan.pdf")).value(0).size(), 2);
    QCOMPARE(loaded.pins->value(QStringLiteral("map.tif")).value(3).size(), 1);
    QCOMPARE(loaded.pins->value(QStringLiteral("map.tif")).value(3).first().editor, QString("editor"));
}

NOLU_TEST_MAIN(TestDbManagerPins)
#include "tst_dbmanagerpins.moc"
