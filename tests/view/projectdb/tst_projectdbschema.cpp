#include "dbmanager.h"
#include "nolutestsupport.h"
#include "pincolumns.h"
#include "projectdbschema.h"
#include "projectdbtestfile.h"
#include "tableinfo.h"

#include <QSqlDatabase>
#include <QWidget>

#include <memory>

namespace {

QStringList schemaColumns(const QString &table)
{
    QStringList names;
    for (const ProjectDbSchema::Column &column : ProjectDbSchema::FindTable(table)->columns)
        names << ProjectDbSchema::StoredName(column.name);
    return names;
}

} // namespace

class TestProjectDbSchema : public QObject
{
    Q_OBJECT
private slots:
    void cleanupTestCase();
    void createsEveryFixedTableInOrder();
    void createTablesLeavesExistingTables();
    void checkTablesAddsColumnsAtTheirPlace_data();
    void checkTablesAddsColumnsAtTheirPlace();
    void progTablesPerStateAndSheet();
    void pinColumnTables();
    void clearTablesKeepsUsersWithoutUserMap();

private:
    NoluTest::TestFolder m_folder;
    QString m_error;
};

void TestProjectDbSchema::cleanupTestCase()
{
    shutdownFirebird();
}

void TestProjectDbSchema::createsEveryFixedTableInOrder()
{
    const QString path = m_folder.filePath(QStringLiteral("created.dbi"));
    DBManager manager(nullptr, nullptr, &m_error);
    QVERIFY2(manager.CreateProjectDatabase(path), qPrintable(m_error));
    QVERIFY(!manager.CreateProjectDatabase(path));
    QVERIFY2(m_error.startsWith("Cannot create database file " + path), qPrintable(m_error));
    QVERIFY(QSqlDatabase::connectionNames().isEmpty());

    ProjectDbTestFile file(path);
    QStringList expected = ProjectDbSchema::TableNames();
    QCOMPARE(expected.size(), 46);
    expected.sort();
    QCOMPARE(file.tables(), expected);
    QCOMPARE(file.pageSize(), 8192);
    QCOMPARE(file.columnsInOrder(QStringLiteral("PINS")),
             QString("ID FILE_NAME FILE_PAGE POINTX POINTY EDITOR OBJECTOR ARGUMENT TOPIC TOOLTIP COMMENT CAN_SHOW "
                     "CAN_EDIT ID_INT SOURCE_TABLEID PREPARER POLYGONDATA MULTIPINDATA")
                 .split(' '));
    for (const QString &table : ProjectDbSchema::TableNames())
        QCOMPARE(file.columnsInOrder(table), schemaColumns(table));
    // The key-value table takes UPDATE OR INSERT on its key.
    QVERIFY2(file.execute({"UPDATE OR INSERT INTO PROJECT_DATA_KV (\"KEY\", \"DATA\") VALUES ('a', '1')",
                           "UPDATE OR INSERT INTO PROJECT_DATA_KV (\"KEY\", \"DATA\") VALUES ('a', '2')"}),
             qPrintable(file.error()));
    QCOMPARE(file.column("SELECT \"DATA\" FROM PROJECT_DATA_KV"), QVariantList{"2"});
}

void TestProjectDbSchema::createTablesLeavesExistingTables()
{
    ProjectDbTestFile file(m_folder.filePath(QStringLiteral("partial.dbi")), 8192, false);
    QVERIFY2(file.isValid(), qPrintable(file.error()));
    QVERIFY(file.execute({"CREATE TABLE CATEGORIES (ID INTEGER NOT NULL PRIMARY KEY, Text CHAR(255))",
                          "INSERT INTO CATEGORIES (ID, Text) VALUES (1, 'kept')"}));
    QSqlDatabase db = file.database();
    QString error;
    QVERIFY2(DBManagerThread::CreateTables(db, error), qPrintable(error));
    QCOMPARE(file.tables().size(), 46);
    QCOMPARE(file.rowCount("CATEGORIES"), 1);
}

void TestProjectDbSchema::checkTablesAddsColumnsAtTheirPlace_data()
{
    QTest::addColumn<QStringList>("statements");
    QTest::addColumn<QStringList>("tables");
    QTest::newRow("NODE and NODE_FILE lack their last columns")
        << QStringList{"ALTER TABLE NODE DROP BIMViewer", "ALTER TABLE NODE DROP BIMModel",
                       "ALTER TABLE NODE_FILE DROP CoverSheets", "INSERT INTO NODE (ID, description) VALUES (1, 'x')"}
        << QStringList{"NODE", "NODE_FILE"};
    QTest::newRow("a column in the middle is missing")
        << QStringList{"ALTER TABLE NODE_FRAME DROP zone_jump", "ALTER TABLE PINS DROP comment"}
        << QStringList{"NODE_FRAME", "PINS"};
    QTest::newRow("a column stands at the wrong place")
        << QStringList{"ALTER TABLE SCALE ALTER Scale POSITION 11"} << QStringList{"SCALE"};
    QTest::newRow("a fixed table is missing") << QStringList{"DROP TABLE LOTS"} << QStringList{"LOTS"};
}

void TestProjectDbSchema::checkTablesAddsColumnsAtTheirPlace()
{
    QFETCH(QStringList, statements);
    QFETCH(QStringList, tables);
    ProjectDbTestFile file(m_folder.filePath(QString(QTest::currentDataTag()).replace(' ', '_') + ".dbi"), 8192, true);
    QVERIFY2(file.isValid(), qPrintable(file.error()));
    QVERIFY2(file.execute(statements), qPrintable(file.error()));
    for (const QString &table : tables)
        QVERIFY(file.columnsInOrder(table) != schemaColumns(table));

    DBManager manager(nullptr, nullptr, &m_error);
    QSqlDatabase db = file.database();
    QVERIFY2(manager.CheckTables(db), qPrintable(m_error));
    for (const QString &table : tables)
        QCOMPARE(file.columnsInOrder(table), schemaColumns(table));
    QVERIFY2(file.execute({"INSERT INTO NODE_FRAME (ID, zone_jump) VALUES (7, 'mark')"}), qPrintable(file.error()));
}

void TestProjectDbSchema::progTablesPerStateAndSheet()
{
    const QString path = m_folder.filePath(QStringLiteral("prog.dbi"));
    ProjectDbTestFile file(path, 8192, true);
    QVERIFY2(file.isValid(), qPrintable(file.error()));
    file.close();
    auto connection = std::make_unique<DefaultConnection>(path);
    QVERIFY2(connection->isOpen(), qPrintable(connection->error()));

    TableInfo table(QStringLiteral("Objections"), 12, 1);
    ProgTableState first;
    first.columns["Sheet A"]["c1"];
    first.columns["Sheet B"]["c1"];
    first.values["Sheet A"]["c1"] = QStringList{"a"};
    first.values["Sheet A"]["c2"] = QStringList{"b"};
    first.values["Sheet B"]["c1"] = QStringList{"c"};
    ProgTableState second;
    second.columns["Sheet A"]["c1"];
    // A sheet without values gets no table.
    second.columns["Sheet Empty"]["c1"];
    second.values["Sheet A"]["c1"] = QStringList{"d"};
    table.Table.states.insert(1, first);
    table.Table.states.insert(2, second);

    DBManager manager(nullptr, nullptr, &m_error);
    QVERIFY2(manager.CreateProgTables(&table), qPrintable(m_error));
    connection.reset();
    QVERIFY(file.reopen());
    const QStringList tables = file.tables().filter("PROG_TABLE_DATA_");
    QCOMPARE(tables, QStringList({"PROG_TABLE_DATA_120", "PROG_TABLE_DATA_121", "PROG_TABLE_DATA_12_2_0"}));
    QCOMPARE(file.columnsInOrder("PROG_TABLE_DATA_120"), QStringList({"ID", "COL0", "COL1", "COL_L0", "COL_L1"}));

    // Names over 31 characters are refused with a message, not cut.
    file.close();
    connection = std::make_unique<DefaultConnection>(path);
    TableInfo huge(QStringLiteral("Huge"), 1234567890, 1);
    ProgTableState state;
    state.columns["S"]["c"];
    state.values["S"]["c"] = QStringList{"x"};
    huge.Table.states.insert(123456789, state);
    m_error.clear();
    QVERIFY(!manager.CreateProgTables(&huge));
    QVERIFY(m_error.startsWith("Cannot create PROG_TABLE_DATA_ table."));
}

void TestProjectDbSchema::pinColumnTables()
{
    const QString path = m_folder.filePath(QStringLiteral("pins_arg.dbe"));
    {
        ProjectDbTestFile file(path, 8192, false);
        QVERIFY2(file.isValid(), qPrintable(file.error()));
    }
    auto connection = std::make_unique<DefaultConnection>(path);
    QVERIFY2(connection->isOpen(), qPrintable(connection->error()));
    PinColumns stated;
    stated.iTableID = 5;
    stated.iStateID = 1;
    PinColumns stateless;
    stateless.iTableID = 6;
    DBManager manager(nullptr, nullptr, &m_error);
    QVERIFY2(manager.CreatePinColumnTables({stated, stateless}), qPrintable(m_error));
    connection.reset();

    ProjectDbTestFile file(path);
    QCOMPARE(file.tables(), QStringList({"ARGS_5_1", "ARGS_6", "EDITOR_5_1", "EDITOR_6", "EDITOR_TOPICS_5_1",
                                         "EDITOR_TOPICS_6", "PROG_TBL_STATE_INFO", "PROJ_NUM", "RESPONSES_5_1",
                                         "RESPONSES_6", "TOOLTIPS_5_1", "TOOLTIPS_6", "TOPICS_5_1", "TOPICS_6"}));
    QCOMPARE(file.columnsInOrder("TOPICS_5_1"), QStringList({"ID", "TOPIC", "OBJECTOR", "ARGUMENT"}));
}

void TestProjectDbSchema::clearTablesKeepsUsersWithoutUserMap()
{
    const QString path = m_folder.filePath(QStringLiteral("clear.dbi"));
    {
        ProjectDbTestFile file(path, 8192, true);
        QVERIFY(file.execute({"INSERT INTO USERS_INFO (ID, username) VALUES (1, 'anna')",
                              "INSERT INTO USERS_PERMS (ID, user_id) VALUES (1, 1)",
                              "INSERT INTO NODE (ID) VALUES (1)", "INSERT INTO FILE_OBJECTS (ID) VALUES (1)",
                              "INSERT INTO DISTRICTS (ID) VALUES (1)"}));
    }
    {
        DefaultConnection connection(path);
        DBManager manager(nullptr, nullptr, &m_error);
        QVERIFY2(manager.ClearTables(false, false, false), qPrintable(m_error));
    }

    ProjectDbTestFile file(path);
    QCOMPARE(file.rowCount("USERS_INFO"), 1);
    QCOMPARE(file.rowCount("USERS_PERMS"), 1);
    QCOMPARE(file.rowCount("NODE"), 0);
    // Annotation identifiers survive a full save; districts only go when they are written again.
    QCOMPARE(file.rowCount("FILE_OBJECTS"), 1);
    QCOMPARE(file.rowCount("DISTRICTS"), 1);
}

NOLU_TEST_MAIN(TestProjectDbSchema)
#include "tst_projectdbschema.moc"
