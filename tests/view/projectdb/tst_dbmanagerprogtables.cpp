#include "dbmanager.h"
#include "nolutestsupport.h"
#include "projectdbtestfile.h"
#include "tableinfo.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QTextCodec>
#include <QTreeWidgetItem>

#include <memory>

namespace {

ColumnImportInfo column(const QString &sheet, const QString &name, int order)
{
    ColumnImportInfo info;
    info.sheet = sheet;
    info.col_name = name;
    info.display_name = name.toUpper();
    info.col_type = eColumnType(2);
    info.col_order = order;
    info.col_order_orig = order + 10;
    info.col_width = 120;
    info.col_visible = order % 2 == 0;
    info.col_generated = order == 1;
    info.import_col_index = QString::number(order);
    info.import_start_row = 3;
    info.import_end_row = 40;
    info.col_order_base = 7;
    return info;
}

// Two sheets of two columns; the first cell of column "a" of sheet "S1" starts with a blank.
void fillState(ProgTableState &state, const QString &tag)
{
    for (const QString &sheet : {QStringLiteral("S1"), QStringLiteral("S2")}) {
        state.columns[sheet].insert(QStringLiteral("a"), column(sheet, QStringLiteral("a"), 0));
        state.columns[sheet].insert(QStringLiteral("b"), column(sheet, QStringLiteral("b"), 1));
        state.values[sheet].insert(QStringLiteral("a"), {QStringLiteral(" lead ") + tag, QStringLiteral("\u00e4")});
        state.values[sheet].insert(QStringLiteral("b"), {QStringLiteral("x"), QString()});
        state.links[sheet].insert(QStringLiteral("a"), {QStringLiteral("file:1"), QString()});
        state.links[sheet].insert(QStringLiteral("b"), {QString(), QStringLiteral("zone")});
    }
    state.arg_col_tooltips.insert(QStringLiteral("a"), QStringLiteral("tip ") + tag);
    state.arg_col_tooltips.insert(QStringLiteral("b"), QString());
    state.address_diffs.insert(QStringLiteral("S2"), {5, 3, 5});
    state.address_diffs.insert(QStringLiteral("S1"), {9});
    state.house_nomatch.insert(QStringLiteral("S1"), {1});
    LinkedIDInfoV3 linked;
    linked.bManual = true;
    state.linked_ids[1][2][3] = linked;
}

TableInfo *sampleTable(int id)
{
    auto *table = new TableInfo(QStringLiteral("Objections %1").arg(id), id, 1);
    fillState(table->Table.states[1], QStringLiteral("one"));
    fillState(table->Table.states[2], QStringLiteral("two"));
    table->Table.lstStates = {1, 2};
    table->Table.sorted_column = QStringLiteral("a");
    table->Table.frozen_column = QStringLiteral("b");
    table->Table.compress_mode = true;
    table->Table.note_settings.FillValues(5);
    table->Table.mark_symbols.paths[0] = QStringLiteral("/marks/red.png");
    table->Table.mark_symbols.tooltips[4] = QStringLiteral("last");
    table->LastState = 2;
    table->StatesLinked = true;
    table->qUuid = QUuid::createUuid();
    return table;
}

// A table with cells in a single sheet whose index is given.
TableInfo *sheetTable(int id, int sheetIndex)
{
    auto *table = new TableInfo(QStringLiteral("T"), id, 1);
    ProgTableState &state = table->Table.states[1];
    for (int sheet = 0; sheet <= sheetIndex; ++sheet) {
        const QString name = QStringLiteral("s%1").arg(sheet, 2, 10, QLatin1Char('0'));
        state.columns[name].insert(QStringLiteral("a"), column(name, QStringLiteral("a"), 0));
        if (sheet == sheetIndex) {
            state.values[name].insert(QStringLiteral("a"), {QStringLiteral("v")});
            state.links[name].insert(QStringLiteral("a"), {QString()});
        }
    }
    return table;
}

} // namespace

class TestDbManagerProgTables : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void cleanupTestCase();
    void tableWithTwoStatesAndTwoSheets();
    void collidingDataTableNamesAreRefused();
    void shortColumnsArePadded();
    void rewritingOneTableKeepsSideRowsOnFailure();
    void olderRowsAndLayouts();
    void failedTableSaveLeavesTheFile_data();
    void failedTableSaveLeavesTheFile();
    void overLongNameCreatesNoTable();
    void columnNamesWhateverTheLocale_data();
    void columnNamesWhateverTheLocale();

private:
    bool saveAll(DBManager &manager, QMap<int, TableInfo *> &tables);

    NoluTest::TestFolder m_folder;
    QString m_error;
    QString m_path;
    std::unique_ptr<ProjectDbTestFile> m_file;
    std::unique_ptr<DefaultConnection> m_connection;
    int m_count = 0;
};

void TestDbManagerProgTables::init()
{
    m_error.clear();
    m_path = m_folder.filePath(QStringLiteral("p%1.dbi").arg(++m_count));
    m_file = std::make_unique<ProjectDbTestFile>(m_path, 8192, true);
    QVERIFY2(m_file->isValid(), qPrintable(m_file->error()));
    m_connection = std::make_unique<DefaultConnection>(m_path);
    QVERIFY2(m_connection->isOpen(), qPrintable(m_connection->error()));
}

void TestDbManagerProgTables::cleanup()
{
    m_connection.reset();
    m_file.reset();
}

void TestDbManagerProgTables::cleanupTestCase()
{
    shutdownFirebird();
}

bool TestDbManagerProgTables::saveAll(DBManager &manager, QMap<int, TableInfo *> &tables)
{
    for (const TableInfo *table : qAsConst(tables)) {
        if (!manager.CreateProgTables(table))
            return false;
    }
    QSqlDatabase database = QSqlDatabase::database();
    database.transaction();
    TotalInfo total;
    total.tables = &tables;
    if (!manager.SaveTables(total)) {
        database.rollback();
        return false;
    }
    return database.commit();
}

void TestDbManagerProgTables::tableWithTwoStatesAndTwoSheets()
{
    std::unique_ptr<TableInfo> table(sampleTable(7));
    QMap<int, TableInfo *> tables{{7, table.get()}};
    {
        DBManager manager(nullptr, nullptr, &m_error);
        QVERIFY2(saveAll(manager, tables), qPrintable(m_error));
    }
    m_file->reopen();
    const QStringList names = m_file->tables();
    for (const char *name : {"PROG_TABLE_DATA_70", "PROG_TABLE_DATA_71", "PROG_TABLE_DATA_7_2_0",
                             "PROG_TABLE_DATA_7_2_1"})
        QVERIFY2(names.contains(QLatin1String(name)), name);
    // A header row and two cell rows; ID, two value and two link columns.
    QCOMPARE(m_file->rowCount(QStringLiteral("PROG_TABLE_DATA_7_2_1")), 3);
    QCOMPARE(m_file->columnsInOrder(QStringLiteral("PROG_TABLE_DATA_70")),
             QStringList({"ID", "COL0", "COL1", "COL_L0", "COL_L1"}));
    QCOMPARE(m_file->column(QStringLiteral("select values_format from PROG_TABLE")), QVariantList{1});
    QCOMPARE(m_file->rowCount(QStringLiteral("IMPORT_COLS")), 8);
    QCOMPARE(m_file->rowCount(QStringLiteral("ARG_COL_TOOLTIPS")), 4);
    QCOMPARE(m_file->rowCount(QStringLiteral("LINKED_IDS")), 2);
    QCOMPARE(m_file->rowCount(QStringLiteral("MARK_INFO")), 1);
    for (const char *side : {"IMPORT_COLS", "ARG_COL_TOOLTIPS", "ADDRESS_DIFFS", "HOUSE_NOMATCH", "LINKED_IDS",
                             "MARK_INFO"})
        QCOMPARE(m_file->column(QStringLiteral("select min(ID) from %1").arg(QLatin1String(side))), QVariantList{0});
    // The sheet of the smaller name first, each list in its order.
    QCOMPARE(m_file->column(QStringLiteral("select address_row from ADDRESS_DIFFS where ProgState = 1 order by ID")),
             QVariantList({9, 5, 3, 5}));

    DBManager reader(nullptr, nullptr, &m_error);
    QVERIFY2(reader.LoadTableData({}), qPrintable(m_error));
    TotalInfo total;
    reader.FillTotalInfo(total);
    QCOMPARE(total.tables->keys(), QList<int>{7});
    const TableInfo *loaded = total.tables->value(7);
    QCOMPARE(loaded->Description, table->Description);
    QCOMPARE(loaded->qUuid, table->qUuid);
    QCOMPARE(loaded->Table.lstStates, table->Table.lstStates);
    QCOMPARE(loaded->Table.sorted_column, table->Table.sorted_column);
    QCOMPARE(loaded->Table.frozen_column, table->Table.frozen_column);
    QVERIFY(loaded->Table.compress_mode);
    QVERIFY(loaded->StatesLinked);
    QCOMPARE(loaded->LastState, 2);
    QCOMPARE(loaded->ValuesFormat, 1);
    QCOMPARE(loaded->Table.note_settings.GetValues(), 5u);
    QCOMPARE(loaded->Table.mark_symbols, table->Table.mark_symbols);
    QCOMPARE(loaded->Table.states.keys(), QList<int>({1, 2}));
    for (int number : {1, 2}) {
        const ProgTableState &saved = table->Table.states.value(number);
        const ProgTableState &read = loaded->Table.states.value(number);
        QCOMPARE(read.columns, saved.columns);
        QCOMPARE(read.values, saved.values);
        QCOMPARE(read.links, saved.links);
        QCOMPARE(read.arg_col_tooltips, saved.arg_col_tooltips);
        QCOMPARE(read.address_diffs, saved.address_diffs);
        QCOMPARE(read.house_nomatch, saved.house_nomatch);
        QVERIFY(read.address_nomatch.isEmpty());
        QCOMPARE(read.linked_ids, saved.linked_ids);
    }
    QCOMPARE(loaded->Table.states.value(2).values.value("S1").value("a").first(), QStringLiteral(" lead two"));
}

void TestDbManagerProgTables::collidingDataTableNamesAreRefused()
{
    // Table 12 sheet 0 and table 1 sheet 20 would both be PROG_TABLE_DATA_120.
    std::unique_ptr<TableInfo> first(sheetTable(12, 0));
    std::unique_ptr<TableInfo> second(sheetTable(1, 20));
    QMap<int, TableInfo *> tables{{1, second.get()}, {12, first.get()}};
    DBManager manager(nullptr, nullptr, &m_error);
    QVERIFY(!manager.CheckDataTableNames(tables));
    QVERIFY2(m_error.contains(QLatin1String("PROG_TABLE_DATA_120")), qPrintable(m_error));
    TotalInfo total;
    total.tables = &tables;
    QVERIFY(!manager.SaveTables(total));
    QCOMPARE(m_file->rowCount(QStringLiteral("PROG_TABLE")), 0);

    // A whole save refuses before it changes the file.
    const QString other = m_folder.filePath(QStringLiteral("collision.dbi"));
    {
        ProjectDbTestFile file(other, 8192, true);
        QVERIFY2(file.isValid(), qPrintable(file.error()));
    }
    m_connection.reset();
    m_error.clear();
    QTreeWidgetItem root(1001);
    QVERIFY(!manager.SaveProject(QStringLiteral("Saving"), total, &root, other, false, false));
    QVERIFY2(m_error.contains(QLatin1String("PROG_TABLE_DATA_120")), qPrintable(m_error));
    ProjectDbTestFile saved(other);
    QVERIFY(!saved.tables().contains(QStringLiteral("PROG_TABLE_DATA_120")));

    // Without cells the first table claims no data table.
    first->Table.states[1].values.clear();
    first->Table.states[1].links.clear();
    QVERIFY(manager.CheckDataTableNames(tables));
}

void TestDbManagerProgTables::shortColumnsArePadded()
{
    std::unique_ptr<TableInfo> table(sheetTable(3, 0));
    ProgTableState &state = table->Table.states[1];
    state.columns[QStringLiteral("s00")].insert(QStringLiteral("b"), column(QStringLiteral("s00"), "b", 1));
    state.values[QStringLiteral("s00")].insert(QStringLiteral("b"), {"1", "2", "3"});
    state.links[QStringLiteral("s00")].insert(QStringLiteral("b"), {});
    QMap<int, TableInfo *> tables{{3, table.get()}};
    {
        DBManager manager(nullptr, nullptr, &m_error);
        QVERIFY2(saveAll(manager, tables), qPrintable(m_error));
    }
    QCOMPARE(m_file->rowCount(QStringLiteral("PROG_TABLE_DATA_30")), 4);
    DBManager reader(nullptr, nullptr, &m_error);
    QVERIFY2(reader.LoadTableData({}), qPrintable(m_error));
    TotalInfo total;
    reader.FillTotalInfo(total);
    const ProgTableState &read = total.tables->value(3)->Table.states.value(1);
    QCOMPARE(read.values.value("s00").value("a"), QStringList({"v", "", ""}));
    QCOMPARE(read.values.value("s00").value("b"), QStringList({"1", "2", "3"}));
    QCOMPARE(read.links.value("s00").value("b"), QStringList({"", "", ""}));
}

void TestDbManagerProgTables::rewritingOneTableKeepsSideRowsOnFailure()
{
    std::unique_ptr<TableInfo> table(sampleTable(4));
    QMap<int, TableInfo *> tables{{4, table.get()}};
    {
        DBManager manager(nullptr, nullptr, &m_error);
        QVERIFY2(saveAll(manager, tables), qPrintable(m_error));
    }
    m_connection.reset();
    m_file->close();

    DBManager manager(nullptr, nullptr, &m_error);
    table->Table.states[1].values["S1"]["a"][1] = QStringLiteral("changed");
    table->Table.sorted_column = QStringLiteral("b");
    QVERIFY2(manager.SaveTable(table.get(), &tables, m_path, false), qPrintable(m_error));
    QVERIFY(!manager.IsActive());
    QVERIFY(m_file->reopen());
    QCOMPARE(m_file->column(QStringLiteral("select trim(sorted_column) from PROG_TABLE")), QVariantList{"b"});
    QCOMPARE(m_file->rowCount(QStringLiteral("IMPORT_COLS")), 8);
    QCOMPARE(m_file->rowCount(QStringLiteral("PROG_TABLE_DATA_40")), 3);
    m_file->close();

    // A mark path too long for its column fails after the side tables were emptied.
    table->Table.mark_symbols.paths[1] = QString(300, QLatin1Char('p'));
    QVERIFY(!manager.SaveTable(table.get(), &tables, m_path, false));
    QVERIFY(m_error.contains(QLatin1String("MARK_INFO")));
    QVERIFY(!manager.IsActive());
    QVERIFY(m_file->reopen());
    QCOMPARE(m_file->rowCount(QStringLiteral("IMPORT_COLS")), 8);
    QCOMPARE(m_file->rowCount(QStringLiteral("ARG_COL_TOOLTIPS")), 4);
    QCOMPARE(m_file->rowCount(QStringLiteral("MARK_INFO")), 1);
}

void TestDbManagerProgTables::olderRowsAndLayouts()
{
    // Settings columns left NULL, a column row without its import range, and a data table of the
    // older layout: cells stored as text, no link columns.
    QVERIFY(m_file->execute(
        {QStringLiteral("INSERT INTO PROG_TABLE (ID, ParentID, description, list_order, last_state, Version) "
                        "VALUES (9, 1, 'Old  ', 2, 1, 3)"),
         QStringLiteral("INSERT INTO IMPORT_COLS (ID, ParentID, sheet, col_name, display_name, col_type, col_order, "
                        "col_order_orig, col_width, col_visible, col_generated, ProgState) "
                        "VALUES (0, 9, 'S', 'a', 'A', 1, 1, 1, 50, 1, 0, 1)"),
         QStringLiteral("INSERT INTO IMPORT_COLS (ID, ParentID, sheet, col_name, display_name, col_type, col_order, "
                        "col_order_orig, col_width, col_visible, col_generated, ProgState) "
                        "VALUES (1, 9, 'S', 'b', 'B', 1, 2, 2, 50, 0, 1, 1)"),
         QStringLiteral("create table PROG_TABLE_DATA_90 (ID int NOT NULL primary key, COL0 BLOB SUB_TYPE 1, "
                        "COL1 BLOB SUB_TYPE 1)"),
         QStringLiteral("INSERT INTO PROG_TABLE_DATA_90 VALUES (0, 'a', 'b')"),
         QStringLiteral("INSERT INTO PROG_TABLE_DATA_90 VALUES (1, '  left', 'x')")}));
    DBManager reader(nullptr, nullptr, &m_error);
    QVERIFY2(reader.LoadTableData({}), qPrintable(m_error));
    TotalInfo total;
    reader.FillTotalInfo(total);
    const TableInfo *table = total.tables->value(9);
    QVERIFY(table);
    QCOMPARE(table->Description, QStringLiteral("Old"));
    QCOMPARE(table->Order, 2);
    QCOMPARE(table->Table.Version, 3);
    QVERIFY(!table->Table.compress_mode);
    QVERIFY(table->Table.frozen_column.isEmpty());
    QVERIFY(table->ImportSettings.isEmpty());
    QCOMPARE(table->ValuesFormat, 0);
    QVERIFY(table->Table.lstStates.isEmpty());
    const ProgTableState &state = table->Table.states.value(1);
    const ColumnImportInfo column = state.columns.value("S").value("a");
    QCOMPARE(column.import_start_row, 1);
    QCOMPARE(column.import_end_row, 0);
    QCOMPARE(column.col_order_base, 0);
    QVERIFY(column.import_col_index.isEmpty());
    QVERIFY(state.columns.value("S").value("b").col_generated);
    QCOMPARE(state.values.value("S").value("a"), QStringList{"left"});
    QCOMPARE(state.values.value("S").value("b"), QStringList{"x"});
    QCOMPARE(state.links.value("S").value("a"), QStringList{""});
    QCOMPARE(reader.ParentMap().values(1).size(), 1);
}

void TestDbManagerProgTables::failedTableSaveLeavesTheFile_data()
{
    QTest::addColumn<QStringList>("fixture");
    QTest::addColumn<QString>("markPath");
    QTest::addColumn<QString>("message");
    QTest::newRow("mark path too long for its column")
        << QStringList() << QString(300, QLatin1Char('p')) << "Cannot fill MARK_INFO table.";
    QTest::newRow("settings that cannot be updated")
        << QStringList{"ALTER TABLE PROG_TABLE DROP lstStates"} << QStringLiteral("/marks/blue.png")
        << "Cannot fill PROG_TABLE table.";
}

void TestDbManagerProgTables::failedTableSaveLeavesTheFile()
{
    QFETCH(QStringList, fixture);
    QFETCH(QString, markPath);
    QFETCH(QString, message);
    std::unique_ptr<TableInfo> table(sampleTable(4));
    QMap<int, TableInfo *> tables{{4, table.get()}};
    {
        DBManager manager(nullptr, nullptr, &m_error);
        QVERIFY2(saveAll(manager, tables), qPrintable(m_error));
    }
    QVERIFY2(m_file->execute(fixture), qPrintable(m_file->error()));
    m_connection.reset();
    m_file->close();
    DBManager::SetProjectFileTime(m_path, QDateTime::currentDateTimeUtc().addDays(-2), false);
    const FileState before = fileState(m_path);
    QCOMPARE(before.rows.value("PROG_TABLE_DATA_40").size(), 3);

    DBManager manager(nullptr, nullptr, &m_error);
    table->Table.states[1].values["S1"]["a"][1] = QStringLiteral("changed");
    table->Table.mark_symbols.paths[1] = markPath;
    QVERIFY(!manager.SaveTable(table.get(), &tables, m_path, false));
    QVERIFY2(m_error.startsWith(message), qPrintable(m_error));
    QVERIFY(!manager.IsActive());
    const QString difference = stateDifference(before, fileState(m_path));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestDbManagerProgTables::overLongNameCreatesNoTable()
{
    // State 1 has a short name, the other one is longer than the engine takes.
    auto *table = new TableInfo(QStringLiteral("Long"), 1234567, 1);
    std::unique_ptr<TableInfo> owner(table);
    fillState(table->Table.states[1], QStringLiteral("one"));
    fillState(table->Table.states[2000000000], QStringLiteral("two"));
    DBManager manager(nullptr, nullptr, &m_error);
    QVERIFY(!manager.CreateProgTables(table));
    QVERIFY2(m_error.contains(QLatin1String("is too long")), qPrintable(m_error));
    for (const QString &name : m_file->tables())
        QVERIFY2(!name.startsWith(QLatin1String("PROG_TABLE_DATA_")), qPrintable(name));
    m_error.clear();
    QMap<int, TableInfo *> tables{{table->ID, table}};
    QVERIFY(!manager.CheckDataTableNames(tables));
    QVERIFY2(m_error.contains(QLatin1String("is too long")), qPrintable(m_error));
}

void TestDbManagerProgTables::columnNamesWhateverTheLocale_data()
{
    QTest::addColumn<QByteArray>("codec");
    QTest::newRow("C.UTF-8") << QByteArray("UTF-8");
    QTest::newRow("Latin-1") << QByteArray("ISO-8859-1");
    QTest::newRow("C") << QByteArray("US-ASCII");
}

void TestDbManagerProgTables::columnNamesWhateverTheLocale()
{
    QFETCH(QByteArray, codec);
    QTextCodec *local = QTextCodec::codecForName(codec);
    if (!local)
        QSKIP("The character set is not available.");
    const QString street = QStringLiteral("Stra\u00dfe");
    const QString size = QStringLiteral("Gr\u00f6\u00dfe \u20ac");
    std::unique_ptr<TableInfo> table(sheetTable(6, 0));
    ProgTableState &state = table->Table.states[1];
    state.columns[QStringLiteral("s00")].clear();
    state.values[QStringLiteral("s00")].clear();
    state.links[QStringLiteral("s00")].clear();
    for (const QString &name : {street, size}) {
        state.columns[QStringLiteral("s00")].insert(name, column(QStringLiteral("s00"), name, 0));
        state.values[QStringLiteral("s00")].insert(name, {name + QStringLiteral(" cell")});
        state.links[QStringLiteral("s00")].insert(name, {QString()});
    }
    QMap<int, TableInfo *> tables{{6, table.get()}};
    {
        DBManager manager(nullptr, nullptr, &m_error);
        QVERIFY2(saveAll(manager, tables), qPrintable(m_error));
    }
    QTextCodec::setCodecForLocale(local);
    DBManager reader(nullptr, nullptr, &m_error);
    const bool loaded = reader.LoadTableData({});
    QTextCodec::setCodecForLocale(nullptr);
    QVERIFY2(loaded, qPrintable(m_error));
    TotalInfo total;
    reader.FillTotalInfo(total);
    const QMap<QString, QStringList> cells = total.tables->value(6)->Table.states.value(1).values.value("s00");
    QCOMPARE(cells.keys(), QStringList({size, street}));
    QCOMPARE(cells.value(street), QStringList{street + QStringLiteral(" cell")});
}

NOLU_TEST_MAIN(TestDbManagerProgTables)
#include "tst_dbmanagerprogtables.moc"
