#include "dbmanager.h"
#include "nolutestsupport.h"
#include "projectdbschema.h"
#include "projectdbtestfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QProgressBar>
#include <QProgressDialog>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <QWidget>

#include <memory>

namespace {

QString updatesPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/updates.cfg");
}

bool writeUpdates(const QByteArray &content)
{
    QFile file(updatesPath());
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

const QByteArray CurrentUpdates = "v79.1::UPDATE PROJECT_DATA SET project_version = 79, project_version_minor = 1 "
                                  "WHERE ID = 1\n";

QString versionRow(const QVariant &version, const QVariant &minor)
{
    return QStringLiteral("INSERT INTO PROJECT_DATA (ID, project_version, project_version_minor) VALUES (1, %1, %2)")
        .arg(version.isNull() ? QStringLiteral("NULL") : version.toString(),
             minor.isNull() ? QStringLiteral("NULL") : minor.toString());
}

} // namespace

class TestDBManagerUpgrade : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void cleanupTestCase();
    void updateNeeded_data();
    void updateNeeded();
    void loadUpdateData_data();
    void loadUpdateData();
    void checkVersionUpdatesInTheWorker();
    void checkVersionRefusesNewerFiles();
    void checkVersionReportsFailingStatements();
    void migrationOfOldTables();
    void pageSizeRebuildCopiesEveryTable();
    void failedRebuildLeavesTheOriginal();

private:
    NoluTest::TestFolder m_folder;
    QString m_error;
};

void TestDBManagerUpgrade::cleanup()
{
    QFile::remove(updatesPath());
    m_error.clear();
}

void TestDBManagerUpgrade::cleanupTestCase()
{
    shutdownFirebird();
}

void TestDBManagerUpgrade::updateNeeded_data()
{
    QTest::addColumn<int>("pageSize");
    QTest::addColumn<QVariant>("version");
    QTest::addColumn<QVariant>("minor");
    QTest::addColumn<bool>("needed");
    QTest::newRow("78.0") << 8192 << QVariant(78) << QVariant(0) << true;
    QTest::newRow("79.1") << 8192 << QVariant(79) << QVariant(1) << false;
    QTest::newRow("79.0") << 8192 << QVariant(79) << QVariant(0) << true;
    QTest::newRow("79 without minor") << 8192 << QVariant(79) << QVariant() << false;
    QTest::newRow("no version") << 8192 << QVariant() << QVariant() << true;
    QTest::newRow("80.0 is not updated") << 8192 << QVariant(80) << QVariant(0) << false;
    QTest::newRow("79.1 on 16384 pages") << 16384 << QVariant(79) << QVariant(1) << true;
    QTest::newRow("79.1 on 4096 pages") << 4096 << QVariant(79) << QVariant(1) << true;
}

void TestDBManagerUpgrade::updateNeeded()
{
    QFETCH(int, pageSize);
    QFETCH(QVariant, version);
    QFETCH(QVariant, minor);
    QFETCH(bool, needed);
    const QString path = m_folder.filePath(QString(QTest::currentDataTag()).replace(' ', '_') + ".dbi");
    {
        ProjectDbTestFile file(path, pageSize, true);
        QVERIFY2(file.isValid(), qPrintable(file.error()));
        QVERIFY2(file.execute({versionRow(version, minor)}), qPrintable(file.error()));
    }
    DBManager manager(nullptr, nullptr, &m_error);
    QCOMPARE(manager.UpdateNeeded(path), needed);
    // The check leaves no connection behind.
    QVERIFY(!QSqlDatabase::contains(QLatin1String(QSqlDatabase::defaultConnection)));
}

void TestDBManagerUpgrade::loadUpdateData_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("minor");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("statements");
    QTest::addColumn<QString>("error");
    QTest::newRow("same major without minor, current line, line without separator")
        << QByteArray("v78::DROP TABLE A\n  v79.1::  UPDATE B  \nv80 DROP TABLE C\n") << 78 << 0 << true
        << QStringList{"UPDATE B"} << QString();
    QTest::newRow("minor steps of the stored major")
        << QByteArray("v78.1::S1\nV78.2::S2\nv78.2::S3\nv79::S4\nv79.1::S5\nv79.2::S6\nv80.1::S7\n") << 78 << 1
        << true << QStringList{"S2", "S3", "S4", "S5"} << QString();
    QTest::newRow("nothing left to do") << CurrentUpdates << 79 << 1 << true << QStringList() << QString();
    QTest::newRow("a major line without minor counts as 79.1") << QByteArray("v79::S1\n") << 78 << 0 << true
                                                               << QStringList{"S1"} << QString();
    QTest::newRow("older lines only") << QByteArray("v78.1::S1\nv78.3::S2\nv79.0::S3\n") << 78 << 0 << false
                                      << QStringList{"S1", "S2"} << QString("Outdated updates.cfg.");
    QTest::newRow("missing file") << QByteArray() << 78 << 0 << false << QStringList()
                                  << QString("Cannot open updates.cfg.");
}

void TestDBManagerUpgrade::loadUpdateData()
{
    QFETCH(QByteArray, content);
    QFETCH(int, version);
    QFETCH(int, minor);
    QFETCH(bool, result);
    QFETCH(QStringList, statements);
    QFETCH(QString, error);
    if (!content.isEmpty())
        QVERIFY(writeUpdates(content));
    DBManager manager(nullptr, nullptr, &m_error);
    QList<DBUpdateCommand> commands;
    QCOMPARE(manager.LoadUpdateData(commands, version, minor), result);
    QStringList taken;
    for (const DBUpdateCommand &command : qAsConst(commands))
        taken << command.statement;
    QCOMPARE(taken, statements);
    QCOMPARE(m_error, error);
}

void TestDBManagerUpgrade::checkVersionUpdatesInTheWorker()
{
    QVERIFY(writeUpdates("v78.5::CREATE TABLE ADDED_BY_UPDATE (ID INTEGER)\n"
                         "v78.6::INSERT INTO ADDED_BY_UPDATE (ID) VALUES (5)\n"
                         + CurrentUpdates));
    const QString path = m_folder.filePath("old.dbi");
    {
        ProjectDbTestFile file(path, 8192, true);
        QVERIFY(file.execute({versionRow(78, 0), "ALTER TABLE NODE DROP BIMModel"}));
    }
    QWidget parent;
    DBManager manager(&parent, nullptr, &m_error);
    manager.CreateProgress("Update", "Updating", 100);
    QProgressDialog *dialog = parent.findChild<QProgressDialog *>();
    QVERIFY(dialog);
    QList<QThread *> progressThreads;
    QList<int> values;
    connect(dialog->findChild<QProgressBar *>(), &QProgressBar::valueChanged, this, [&](int value) {
        progressThreads << QThread::currentThread();
        values << value;
    });

    auto connection = std::make_unique<DefaultConnection>(path);
    QSqlDatabase db = QSqlDatabase::database();
    ProjectInfo info;
    bool changed = false;
    QVERIFY2(manager.CheckVersion("Project", eumSilent, db, changed, nullptr, info), qPrintable(m_error));
    QVERIFY(changed);
    QVERIFY(db.isOpen());
    db = QSqlDatabase();
    connection.reset();
    QCOMPARE(info.version, 79);
    QCOMPARE(info.versionMinor, 1);
    QVERIFY(!values.isEmpty());
    QCOMPARE(values.last(), 100);
    for (QThread *thread : qAsConst(progressThreads))
        QCOMPARE(thread, QCoreApplication::instance()->thread());
    manager.CloseProgress();

    ProjectDbTestFile file(path);
    QCOMPARE(file.column("SELECT project_version || '.' || project_version_minor FROM PROJECT_DATA"),
             QVariantList{"79.1"});
    QCOMPARE(file.column("SELECT ID FROM ADDED_BY_UPDATE"), QVariantList{5});
    // The worker also adds missing columns at their place.
    QCOMPARE(file.columnsInOrder("NODE").last(), QString("BIMMODEL"));
    file.close();
    DBManager second(nullptr, nullptr, &m_error);
    QVERIFY(!second.UpdateNeeded(path));
}

void TestDBManagerUpgrade::checkVersionRefusesNewerFiles()
{
    QVERIFY(writeUpdates(CurrentUpdates));
    const QString path = m_folder.filePath("newer.dbi");
    {
        ProjectDbTestFile file(path, 8192, true);
        QVERIFY(file.execute({versionRow(80, 0)}));
    }
    DefaultConnection connection(path);
    QSqlDatabase db = QSqlDatabase::database();
    DBManager manager(nullptr, nullptr, &m_error);
    ProjectInfo info;
    bool changed = false;
    QVERIFY(!manager.CheckVersion("Project", eumSilent, db, changed, nullptr, info));
    QCOMPARE(m_error, QString("Unable to load: Project Database has a greater version!"));
    QVERIFY(!changed);
}

void TestDBManagerUpgrade::checkVersionReportsFailingStatements()
{
    QVERIFY(writeUpdates("v78.5::DROP TABLE NO_SUCH_TABLE\n" + CurrentUpdates));
    const QString path = m_folder.filePath("failing.dbi");
    {
        ProjectDbTestFile file(path, 8192, true);
        QVERIFY(file.execute({versionRow(78, 0)}));
    }
    {
        DefaultConnection connection(path);
        QSqlDatabase db = QSqlDatabase::database();
        DBManager manager(nullptr, nullptr, &m_error);
        ProjectInfo info;
        bool changed = false;
        QVERIFY(!manager.CheckVersion("Project", eumSilent, db, changed, nullptr, info));
        QVERIFY2(m_error.startsWith("Cannot update project database.\n\nStatement:\nDROP TABLE NO_SUCH_TABLE"),
                 qPrintable(m_error));
        QVERIFY(!changed);
        QVERIFY(db.isOpen());
    }
    ProjectDbTestFile file(path);
    QCOMPARE(file.column("SELECT project_version FROM PROJECT_DATA"), QVariantList{78});
}

void TestDBManagerUpgrade::migrationOfOldTables()
{
    QVERIFY(writeUpdates(CurrentUpdates));
    const QString path = m_folder.filePath("migrate.dbi");
    {
        ProjectDbTestFile file(path, 8192, true);
        QVERIFY2(file.execute({versionRow(78, 0),
                               "CREATE TABLE FONT_INFO (ID INTEGER NOT NULL PRIMARY KEY, Font_Family CHAR(100), "
                               "Template CHAR(100), Font_Size INTEGER, Icon INTEGER, IsBold INTEGER, IsItalic INTEGER, "
                               "Font_Color CHAR(10), Determine INTEGER, Icon_Color CHAR(10))",
                               "INSERT INTO FONT_TEMPLATES (ID, Template) VALUES (1, 'Red heading')",
                               "INSERT INTO NODE (ID, description) VALUES (2, 'with template')",
                               "INSERT INTO PROG_TABLE (ID, description) VALUES (3, 'table')",
                               "INSERT INTO FONT_INFO VALUES (2, 'Arial', 'Red heading', 12, 1, 1, 0, '#FF0000', 0, NULL)",
                               "INSERT INTO FONT_INFO VALUES (3, 'Courier', 'Unknown', 9, 2, 0, 1, '#00FF00', 1, "
                               "'#0000FF')",
                               "ALTER TABLE DISTRICTS DROP CommunityAreaMap", "ALTER TABLE DISTRICT_PIECES DROP qUuid",
                               "INSERT INTO DISTRICTS (ID, DNumber) VALUES (1, 7)",
                               "INSERT INTO DISTRICT_PIECES (ID, DNumber) VALUES (1, 7)",
                               "INSERT INTO DISTRICT_PIECES (ID, DNumber) VALUES (2, 7)"}),
                 qPrintable(file.error()));
    }
    {
        DefaultConnection connection(path);
        QSqlDatabase db = QSqlDatabase::database();
        DBManager manager(nullptr, nullptr, &m_error);
        ProjectInfo info;
        bool changed = false;
        QVERIFY2(manager.CheckVersion("Project", eumSilent, db, changed, nullptr, info), qPrintable(m_error));
    }
    ProjectDbTestFile file(path);
    QVERIFY(!file.tables().contains("FONT_INFO"));
    QCOMPARE(file.column("SELECT TRIM(Template) FROM NODE WHERE ID = 2"), QVariantList{"Red heading"});
    QCOMPARE(file.column("SELECT TRIM(Font_Family) || '/' || Font_Size || '/' || IsItalic || '/' || TRIM(Icon_Color) "
                         "FROM FONT_TEMPLATES_CUSTOM WHERE ID = 3"),
             QVariantList{"Courier/9/1/#0000FF"});
    QCOMPARE(file.columnsInOrder("DISTRICTS").last(), QString("COMMUNITYAREAMAP"));
    const QVariantList ids = file.column("SELECT qUuid FROM DISTRICT_PIECES");
    QCOMPARE(ids.size(), 2);
    QVERIFY(ids.at(0).toString().trimmed().size() == 36 && ids.at(1).toString().trimmed().size() == 36);
    QVERIFY(ids.at(0) != ids.at(1));
}

void TestDBManagerUpgrade::pageSizeRebuildCopiesEveryTable()
{
    const QString path = m_folder.filePath("small_pages.dbi");
    const QByteArray bytes("\x00\xff\xfe\x80 raw", 9);
    QMap<QString, int> counts;
    {
        ProjectDbTestFile file(path, 4096, true);
        QVERIFY2(file.isValid(), qPrintable(file.error()));
        QStringList statements{versionRow(79, 1),
                               "CREATE TABLE PROG_TABLE_DATA_120 (ID int NOT NULL primary key, COL0 BLOB SUB_TYPE 1, "
                               "COL_L0 BLOB SUB_TYPE 1 CHARACTER SET NONE)",
                               "CREATE TABLE LEGACY_NUMBERS (ID INTEGER, AMOUNT NUMERIC(11,2), NAME VARCHAR(20))",
                               "INSERT INTO LEGACY_NUMBERS VALUES (1, 12.25, 'x')"};
        for (int id = 1; id <= 1205; ++id)
            statements << QStringLiteral("INSERT INTO NODE (ID, description, list_order) VALUES (%1, 'Knoten %1 \u00e4', %1)")
                              .arg(id);
        QVERIFY2(file.execute(statements), qPrintable(file.error()));
        QSqlQuery insert(file.database());
        file.database().transaction();
        insert.prepare("INSERT INTO PROG_TABLE_DATA_120 (ID, COL0, COL_L0) VALUES (?, ?, ?)");
        insert.addBindValue(1);
        insert.addBindValue(QString("Wert \u00fc"));
        insert.addBindValue(bytes);
        QVERIFY(insert.exec());
        insert.clear();
        file.database().commit();
        for (const QString &table : file.tables())
            counts.insert(table, file.rowCount(table));
    }
    {
        DefaultConnection connection(path);
        QSqlDatabase db = QSqlDatabase::database();
        DBManager manager(nullptr, nullptr, &m_error);
        bool changed = false;
        QVERIFY2(manager.CheckPageSize("Project", db, changed), qPrintable(m_error));
        QVERIFY(changed);
        QVERIFY(db.isOpen());
    }
    QVERIFY(QFile::exists(path + ".bak"));
    QVERIFY(!QFile::exists(path + ".new"));
    ProjectDbTestFile file(path);
    QCOMPARE(file.pageSize(), 8192);
    QMap<QString, int> after;
    for (const QString &table : file.tables())
        after.insert(table, file.rowCount(table));
    QCOMPARE(after, counts);
    QCOMPARE(file.column("SELECT COL_L0 FROM PROG_TABLE_DATA_120").value(0).toByteArray(), bytes);
    QCOMPARE(file.column("SELECT COL0 FROM PROG_TABLE_DATA_120").value(0).toString(), QString("Wert \u00fc"));
    QCOMPARE(file.column("SELECT TRIM(description) FROM NODE WHERE ID = 1205"), QVariantList{"Knoten 1205 \u00e4"});
    QCOMPARE(file.column("SELECT AMOUNT FROM LEGACY_NUMBERS").value(0).toDouble(), 12.25);
    for (const QString &table : ProjectDbSchema::TableNames())
        QCOMPARE(file.columnsInOrder(table).size(), ProjectDbSchema::FindTable(table)->columns.size());
}

void TestDBManagerUpgrade::failedRebuildLeavesTheOriginal()
{
    const QString path = m_folder.filePath("unfit.dbi");
    {
        ProjectDbTestFile file(path, 4096, false);
        QVERIFY2(file.isValid(), qPrintable(file.error()));
        // A description longer than the current column cannot be copied.
        QVERIFY2(file.execute({"CREATE TABLE NODE (ID INTEGER NOT NULL PRIMARY KEY, description CHAR(600))",
                               "INSERT INTO NODE VALUES (1, '" + QString(600, 'x') + "')"}),
                 qPrintable(file.error()));
    }
    {
        DefaultConnection connection(path);
        QSqlDatabase db = QSqlDatabase::database();
        DBManager manager(nullptr, nullptr, &m_error);
        bool changed = false;
        QVERIFY(!manager.CheckPageSize("Project", db, changed));
        QVERIFY(!changed);
        QVERIFY(db.isOpen());
        QVERIFY2(m_error.startsWith("Cannot fill NODE table."), qPrintable(m_error));
    }
    QVERIFY(!QFile::exists(path + ".new"));
    ProjectDbTestFile file(path);
    QCOMPARE(file.pageSize(), 4096);
    QCOMPARE(file.column("SELECT CHAR_LENGTH(TRIM(description)) FROM NODE"), QVariantList{600});
}

NOLU_TEST_MAIN(TestDBManagerUpgrade)
#include "tst_dbmanagerupgrade.moc"
