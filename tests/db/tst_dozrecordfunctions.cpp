#include "dbtestfixture.h"
#include "dozmessagelogger.h"
#include "dozrecordfunctions.h"

#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {
const QUuid kUid(QStringLiteral("{6f9619ff-8b86-d011-b42d-00cf4fc964ff}"));
const QString kUidText = QStringLiteral("6F9619FF-8B86-D011-B42D-00CF4FC964FF");
} // namespace

class TestDozRecordFunctions : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void readRecordByUid();
    void readRecordOfMissingRowLeavesMap();
    void readRecordOnFailingStatement_data();
    void readRecordOnFailingStatement();
    void readAllColumns();
    void readNamedColumns();
    void readRecordsOfEmptyTable();
    void mapsFromRecords();
    void variantListsAndMaps();
    void deleteRecords();
    void dropViewAndConstraint();

private:
    std::unique_ptr<FirebirdTestDatabase> m_db;
};

void TestDozRecordFunctions::initTestCase()
{
    m_db = std::make_unique<FirebirdTestDatabase>();
    QVERIFY2(m_db->isValid(), qPrintable(m_db->error()));
    QVERIFY(m_db->execute({"CREATE TABLE P (UID CHAR(36) CHARACTER SET NONE NOT NULL, NAME VARCHAR(20), "
                           "N INTEGER, CONSTRAINT PK_P PRIMARY KEY (UID))",
                           "CREATE TABLE E (X INTEGER)"}));
}

void TestDozRecordFunctions::cleanupTestCase()
{
    m_db.reset();
    shutdownFirebird();
}

void TestDozRecordFunctions::init()
{
    QVERIFY(m_db->execute({"DELETE FROM P", "INSERT INTO P VALUES ('" + kUidText + "', 'first', 1)",
                           "INSERT INTO P VALUES ('OTHER', 'second', 2)"}));
    takeLoggedMessages(SqlMonitor);
    takeLoggedMessages(SqlError);
}

void TestDozRecordFunctions::readRecordByUid()
{
    QVariantMap record{{"KEEP", 9}, {"N", 0}};
    QVERIFY(ReadRecord(m_db->connection(), "P", "UID", kUid, {"NAME", "N"}, record));
    QCOMPARE(record, (QVariantMap{{"KEEP", 9}, {"NAME", "first"}, {"N", 1}}));
    QCOMPARE(takeLoggedMessages(SqlMonitor),
             QStringList{"SELECT NAME, N FROM P  WHERE (UID = '" + kUidText + "')"});
}

void TestDozRecordFunctions::readRecordOfMissingRowLeavesMap()
{
    QVariantMap record{{"KEEP", 9}};
    QVERIFY(ReadRecord(m_db->connection(), "P", "UID", QUuid::createUuid(), {"NAME"}, record));
    QCOMPARE(record, (QVariantMap{{"KEEP", 9}}));
    QVERIFY(takeLoggedMessages(SqlError).isEmpty());
}

void TestDozRecordFunctions::readRecordOnFailingStatement_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("fields");
    QTest::newRow("unknown column") << "P" << QStringList{"NOPE"};
    QTest::newRow("unknown table") << "NOPE" << QStringList{"NAME"};
    // Prepares fine but fails while running: the cast of the text to a number.
    QTest::newRow("fails at run time") << "P" << QStringList{"CAST(NAME AS INTEGER)"};
}

void TestDozRecordFunctions::readRecordOnFailingStatement()
{
    QFETCH(QString, table);
    QFETCH(QStringList, fields);
    QVariantMap record{{"KEEP", 9}};
    QVERIFY(!ReadRecord(m_db->connection(), table, "UID", kUid, fields, record));
    QCOMPARE(record, (QVariantMap{{"KEEP", 9}}));
    const QStringList errors = takeLoggedMessages(SqlError);
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().startsWith("QSqlError [2]: ") && errors.first().contains("\r\n {SELECT "),
             qPrintable(errors.first()));
}

void TestDozRecordFunctions::readAllColumns()
{
    QList<QList<QVariant>> rows{{"old"}};
    QStringList names{"old"};
    QVERIFY(ReadRecords(m_db->connection(), "P", "N > 0 ORDER BY N", rows, names));
    QCOMPARE(names, (QStringList{"old", "UID", "NAME", "N"}));
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows.at(1), (QList<QVariant>{kUidText, "first", 1}));
    QCOMPARE(rows.at(2).value(1), QVariant("second"));

    QVERIFY(!ReadRecords(m_db->connection(), "P", "NOPE = 1", rows, names));
    QCOMPARE(rows.size(), 3);
    QCOMPARE(takeLoggedMessages(SqlError).size(), 1);
}

void TestDozRecordFunctions::readNamedColumns()
{
    QList<QList<QVariant>> rows;
    QVERIFY(ReadRecords(m_db->connection(), "P", "WHERE N = 2", {"N", "NAME"}, rows));
    QCOMPARE(rows, (QList<QList<QVariant>>{{2, "second"}}));
    QCOMPARE(takeLoggedMessages(SqlMonitor), QStringList{"SELECT N, NAME FROM P WHERE N = 2"});
}

void TestDozRecordFunctions::readRecordsOfEmptyTable()
{
    QList<QList<QVariant>> rows;
    QStringList names;
    QVERIFY(ReadRecords(m_db->connection(), "E", "", rows, names));
    QVERIFY(rows.isEmpty());
    QVERIFY(names.isEmpty());
}

void TestDozRecordFunctions::mapsFromRecords()
{
    QSqlRecord record;
    QSqlField a("A", QVariant::Int);
    a.setValue(1);
    QSqlField b("B", QVariant::String);
    b.setValue("x");
    record.append(a);
    record.append(b);
    QVariantMap map{{"A", 0}, {"C", 3}};
    RecordToVariantMap(record, map);
    QCOMPARE(map, (QVariantMap{{"A", 1}, {"B", "x"}, {"C", 3}}));
    QCOMPARE(RecordToVariantMap(record), (QVariantMap{{"A", 1}, {"B", "x"}}));

    QSqlQuery query(m_db->database());
    QVERIFY(query.exec("SELECT N, NAME FROM P WHERE N = 1"));
    QVERIFY(query.next());
    QCOMPARE(QueryToVariantMap(query), (QVariantMap{{"N", 1}, {"NAME", "first"}}));
}

void TestDozRecordFunctions::variantListsAndMaps()
{
    const QVariantMap values{{"A", 1}, {"B", 2}};
    const QList<QVariant> list = Ruv::VariantListFromVariantMap({"B", "X", "A"}, values);
    QCOMPARE(list.size(), 3);
    QCOMPARE(list.at(0), QVariant(2));
    QVERIFY(!list.at(1).isValid());
    QCOMPARE(list.at(2), QVariant(1));
    QCOMPARE(Ruv::VariantMapFromVariantList({"A", "B", "A"}, {1, 2, 3, 4}), (QVariantMap{{"A", 3}, {"B", 2}}));
    QCOMPARE(Ruv::VariantMapFromVariantList({"A", "B"}, {1}), (QVariantMap{{"A", 1}}));
}

void TestDozRecordFunctions::deleteRecords()
{
    QVERIFY(!DeleteRecords(m_db->database(), "P", "", false));
    QCOMPARE(takeLoggedMessages(SqlMonitor), QStringList{QString()});
    QCOMPARE(takeLoggedMessages(SqlError).size(), 1);
    QCOMPARE(m_db->column("SELECT COUNT(*) FROM P").value(0).toInt(), 2);

    QVERIFY(DeleteRecords(m_db->database(), "P", "\"N\" = 2", false));
    QCOMPARE(takeLoggedMessages(SqlMonitor), QStringList{"DELETE FROM \"P\" WHERE \"N\" = 2"});
    QCOMPARE(m_db->column("SELECT NAME FROM P"), QVariantList{"first"});

    QVERIFY(!DeleteRecords(m_db->database(), "NOPE", "X = 1", false));
    QCOMPARE(takeLoggedMessages(SqlError).size(), 1);

    QVERIFY(ClearTable(m_db->database(), "P"));
    QCOMPARE(m_db->column("SELECT COUNT(*) FROM P").value(0).toInt(), 0);
}

void TestDozRecordFunctions::dropViewAndConstraint()
{
    QVERIFY(m_db->execute({"CREATE VIEW VP AS SELECT NAME FROM P"}));
    QString error = "untouched";
    QVERIFY(ExecuteDropViewQuery(m_db->database(), "VP", error));
    QCOMPARE(error, QString("untouched"));
    QCOMPARE(takeLoggedMessages(SqlMonitor), QStringList{"DROP VIEW VP"});
    QVERIFY(!ExecuteDropViewQuery(m_db->database(), "VP", error));
    QVERIFY2(error.contains("VP"), qPrintable(error));

    takeLoggedMessages(SqlMonitor);
    error = "untouched";
    QVERIFY2(ExecuteDeleteConstraintQuery(m_db->database(), "P", "PK_P", error), qPrintable(error));
    QCOMPARE(error, QString("untouched"));
    QVERIFY(takeLoggedMessages(SqlMonitor).isEmpty());
    // Without its key the table takes a duplicate.
    QVERIFY(m_db->execute({"INSERT INTO P VALUES ('OTHER', 'again', 3)"}));
    QVERIFY(!ExecuteDeleteConstraintQuery(m_db->database(), "P", "PK_P", error));
    QVERIFY(error.contains("PK_P"));
}

NOLU_TEST_MAIN(TestDozRecordFunctions)
#include "tst_dozrecordfunctions.moc"
