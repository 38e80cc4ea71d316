#include "dbtestfixture.h"
#include "dozdatabasedrivermanager.h"
#include "dozfirebirdadmin.h"
#include "dozfirebirdqueryfactory.h"
#include "dozkeytemptable.h"
#include "dozmessagelogger.h"
#include "dozmssqlqueryfactory.h"
#include "recordingsqldriver.h"

#include <QSqlError>
#include <QSqlQuery>

class TestDozKeyTempTable : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void thousandIdsJoinedAgainstATable();
    void twoTablesKeepTheirOwnKeys();
    void noDefinitionChangePerUse();
    void worksInsideAnOpenTransaction();
    void readOnlyDatabaseGetsNoTables();
    void typedKeys();
    void longInListsAreSplit();
    void ownTableOnOtherEngines();
    void failedCreationDropsNothing();

private:
    int relationIdCounter();
    std::unique_ptr<FirebirdTestDatabase> m_db;
    DozFirebirdQueryFactory m_dialect;
    QList<QUuid> m_uids;
};

void TestDozKeyTempTable::initTestCase()
{
    m_db = std::make_unique<FirebirdTestDatabase>();
    QVERIFY2(m_db->isValid(), qPrintable(m_db->error()));
    QVERIFY(m_db->execute({"CREATE TABLE P (UID CHAR(36) CHARACTER SET NONE NOT NULL PRIMARY KEY, N INTEGER)"}));
    QVERIFY(m_db->database().transaction());
    QSqlQuery insert(m_db->database());
    QVERIFY(insert.prepare("INSERT INTO P (UID, N) VALUES (?, ?)"));
    for (int i = 0; i < 3000; ++i) {
        m_uids << QUuid::createUuid();
        insert.addBindValue(Ruv::UidToSqlText(m_uids.last()));
        insert.addBindValue(i);
        QVERIFY(insert.exec());
    }
    insert.clear();
    QVERIFY(m_db->database().commit());
}

void TestDozKeyTempTable::cleanupTestCase()
{
    m_db.reset();
    shutdownFirebird();
}

void TestDozKeyTempTable::init()
{
    takeLoggedMessages(SqlError);
}

int TestDozKeyTempTable::relationIdCounter()
{
    return m_db->column("SELECT RDB$RELATION_ID FROM RDB$DATABASE").value(0).toInt();
}

void TestDozKeyTempTable::thousandIdsJoinedAgainstATable()
{
    DozKeyTempTable keys(m_db->database(), m_dialect, "UID", DozFieldTypeId::Uid, -1);
    QVERIFY(keys.IsValid());
    const QList<QUuid> chosen = m_uids.mid(500, 1000);
    QVERIFY(FillTemporaryTableWithUids(m_db->connection(), &m_dialect, keys.TableName(), "UID", chosen));
    const QString inSelect = Ruv::MakeSqlInSelectFromString(keys.TableName(), "UID");
    QCOMPARE(m_db->column("SELECT COUNT(*), MIN(N), MAX(N) FROM P WHERE " + inSelect).value(0).toInt(), 1000);
    QSqlQuery join(m_db->database());
    QVERIFY2(join.exec("SELECT MIN(P.N), MAX(P.N) FROM P JOIN " + keys.TableName() + " K ON K.UID = P.UID"),
             qPrintable(join.lastError().text()));
    QVERIFY(join.next());
    QCOMPARE(join.value(0).toInt(), 500);
    QCOMPARE(join.value(1).toInt(), 1499);
    QVERIFY(takeLoggedMessages(SqlError).isEmpty());
}

void TestDozKeyTempTable::twoTablesKeepTheirOwnKeys()
{
    QString firstName;
    {
        DozKeyTempTable first(m_db->database(), m_dialect, "UID", DozFieldTypeId::Uid, -1);
        firstName = first.TableName();
        QVERIFY(FillTemporaryTableWithUids(m_db->connection(), &m_dialect, first.TableName(), "UID", m_uids.mid(0, 3)));
        {
            DozKeyTempTable second(m_db->database(), m_dialect, "UID", DozFieldTypeId::Uid, -1);
            QVERIFY(second.TableName() != first.TableName());
            QVERIFY(FillTemporaryTableWithUids(m_db->connection(), &m_dialect, second.TableName(), "UID",
                                               m_uids.mid(10, 5)));
            QCOMPARE(m_db->column("SELECT COUNT(*) FROM " + second.TableName()).value(0).toInt(), 5);
        }
        // The second one took only its own rows with it.
        QCOMPARE(m_db->column("SELECT COUNT(*) FROM " + first.TableName()).value(0).toInt(), 3);
    }
    QCOMPARE(m_db->column("SELECT COUNT(*) FROM " + firstName).value(0).toInt(), 0);
    // Identifiers are stored the way the builders write them.
    DozKeyTempTable keys(m_db->database(), m_dialect, "UID", DozFieldTypeId::Uid, -1);
    QVERIFY(FillTemporaryTableWithUids(m_db->connection(), &m_dialect, keys.TableName(), "UID", {m_uids.first()}));
    QCOMPARE(m_db->column("SELECT UID FROM " + keys.TableName()), QVariantList{Ruv::UidToSqlText(m_uids.first())});
}

void TestDozKeyTempTable::noDefinitionChangePerUse()
{
    { DozKeyTempTable warmUp(m_db->database(), m_dialect, "UID", DozFieldTypeId::Uid, -1); }
    const int before = relationIdCounter();
    for (int i = 0; i < 30; ++i) {
        DozKeyTempTable keys(m_db->database(), m_dialect, "UID", DozFieldTypeId::Uid, -1);
        QVERIFY(keys.IsValid());
        QVERIFY(FillTemporaryTableWithUids(m_db->connection(), &m_dialect, keys.TableName(), "UID", m_uids.mid(i, 2)));
    }
    QCOMPARE(relationIdCounter(), before);
}

void TestDozKeyTempTable::worksInsideAnOpenTransaction()
{
    // Opening the database made the tables of the usual key types, so a transaction begun before a
    // key type's first use still finds its table.
    QVERIFY(m_db->database().transaction());
    {
        DozKeyTempTable keys(m_db->database(), m_dialect, "CODE", DozFieldTypeId::VarChar, 17);
        QVERIFY(keys.IsValid());
        QVERIFY2(FillTemporaryTableWithKeys(m_db->connection(), &m_dialect, keys.TableName(), "CODE", {"a", "b"}),
                 qPrintable(takeLoggedMessages(SqlError).join('\n')));
        QCOMPARE(m_db->column("SELECT COUNT(*) FROM " + keys.TableName()).value(0).toInt(), 2);
        DozKeyTempTable dates(m_db->database(), m_dialect, "D", DozFieldTypeId::Date, -1);
        QVERIFY(dates.IsValid());
        QVERIFY(FillTemporaryTableWithKeys(m_db->connection(), &m_dialect, dates.TableName(), "D",
                                           {QDate(2026, 12, 18)}));
    }
    QVERIFY(m_db->database().commit());
    QVERIFY(takeLoggedMessages(SqlError).isEmpty());

    // Text keys longer than the shared length get a table of their own on first use, which a
    // transaction already open cannot see.
    QVERIFY(m_db->database().transaction());
    {
        DozKeyTempTable keys(m_db->database(), m_dialect, "CODE", DozFieldTypeId::VarChar, 300);
        QVERIFY(!keys.IsValid());
        QCOMPARE(takeLoggedMessages(SqlError).size(), 1);
    }
    QVERIFY(m_db->database().commit());
    QVERIFY(m_db->database().transaction());
    {
        DozKeyTempTable keys(m_db->database(), m_dialect, "CODE", DozFieldTypeId::VarChar, 300);
        QVERIFY(keys.IsValid());
    }
    QVERIFY(m_db->database().commit());
}

void TestDozKeyTempTable::readOnlyDatabaseGetsNoTables()
{
    NoluTest::TestFolder folder;
    const QString path = folder.filePath("ro.fdb");
    QString error;
    QVERIFY2(FB_CreateNewDatabaseFile(path, error), qPrintable(error));
    QVERIFY2(FB_SetDatabaseReadOnly(path, true, error), qPrintable(error));
    const QString count = "SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME STARTING WITH 'NOLU_KEYS_'";
    {
        DozDatabaseConnection connection(DozDatabaseDriverManager::Instance()->ConnectionParametersFromFilePath(path));
        QVERIFY2(connection.OpenDatabase(true), qPrintable(connection.LastError()));
        QSqlQuery query(connection.Database());
        QVERIFY(query.exec(count) && query.next());
        QCOMPARE(query.value(0).toInt(), 0);
    }
    QVERIFY(takeLoggedMessages(SqlError).isEmpty());
    // Writable again, the next open makes them.
    QVERIFY2(FB_SetDatabaseReadOnly(path, false, error), qPrintable(error));
    DozDatabaseConnection connection(DozDatabaseDriverManager::Instance()->ConnectionParametersFromFilePath(path));
    QVERIFY(connection.OpenDatabase(true));
    QSqlQuery query(connection.Database());
    QVERIFY(query.exec(count) && query.next());
    QCOMPARE(query.value(0).toInt(), 10);
}

void TestDozKeyTempTable::typedKeys()
{
    DozKeyTempTable numbers(m_db->database(), m_dialect, "N", DozFieldTypeId::Integer, -1);
    QVERIFY(FillTemporaryTableWithKeys(m_db->connection(), &m_dialect, numbers.TableName(), "N", {3, 5, 7}));
    QVERIFY(FillTemporaryTableWithKeys(m_db->connection(), &m_dialect, numbers.TableName(), "N", {}));
    QCOMPARE(m_db->column("SELECT COUNT(*) FROM P WHERE " + Ruv::MakeSqlInSelectFromString(numbers.TableName(), "N"))
                 .value(0)
                 .toInt(),
             3);
    // A key twice breaks the table's key, and the fill says so.
    QVERIFY(!FillTemporaryTableWithKeys(m_db->connection(), &m_dialect, numbers.TableName(), "N", {9, 9}));
    QCOMPARE(takeLoggedMessages(SqlError).size(), 1);
}

void TestDozKeyTempTable::longInListsAreSplit()
{
    const QString condition = Ruv::MakeWhereFilterInListString("UID", m_uids, true);
    QCOMPARE(condition.count(" IN ("), 2);
    QCOMPARE(m_db->column("SELECT COUNT(*) FROM P" + condition).value(0).toInt(), 3000);
    const QString quoted = Ruv::MakeSqlInListString("UID", m_uids.mid(0, 1501));
    QVERIFY(quoted.startsWith("(\"UID\"  IN ('"));
    QCOMPARE(m_db->column("SELECT COUNT(*) FROM P WHERE " + quoted).value(0).toInt(), 1501);
    QCOMPARE(Ruv::MakeSqlInListString("UID", m_uids.mid(0, 1500)).count(" IN ("), 1);
}

void TestDozKeyTempTable::ownTableOnOtherEngines()
{
    RecordingSqlDriver::Register();
    RecordingSqlDriver::script().clear();
    {
        QSqlDatabase server = QSqlDatabase::addDatabase(RecordingSqlDriver::Name, "server");
        QVERIFY(server.open());
        DozMsSqlQueryFactory dialect;
        QString name;
        {
            DozKeyTempTable keys(server, dialect, "UID", DozFieldTypeId::Uid, -1);
            QVERIFY(keys.IsValid());
            name = keys.TableName();
            QVERIFY(name.startsWith("##TT"));
        }
        QCOMPARE(RecordingSqlDriver::script().statements,
                 (QStringList{"create table " + name + " ( UID char(36), primary key(UID))", "DROP TABLE " + name}));
    }
    QSqlDatabase::removeDatabase("server");
}

void TestDozKeyTempTable::failedCreationDropsNothing()
{
    RecordingSqlDriver::Register();
    RecordingSqlDriver::script().clear();
    RecordingSqlDriver::script().failures << qMakePair(QString("create table"), QString("no rights"));
    {
        QSqlDatabase server = QSqlDatabase::addDatabase(RecordingSqlDriver::Name, "server");
        QVERIFY(server.open());
        DozMsSqlQueryFactory dialect;
        {
            DozKeyTempTable keys(server, dialect, "UID", DozFieldTypeId::Uid, -1);
            QVERIFY(!keys.IsValid());
        }
        QCOMPARE(RecordingSqlDriver::script().statements.size(), 1);
        QCOMPARE(takeLoggedMessages(SqlError).size(), 1);
    }
    QSqlDatabase::removeDatabase("server");
}

NOLU_TEST_MAIN(TestDozKeyTempTable)
#include "tst_dozkeytemptable.moc"
