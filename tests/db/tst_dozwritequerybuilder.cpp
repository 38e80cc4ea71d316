#include "dbtestfixture.h"
#include "dozdatabasedrivermanager.h"
#include "dozinsertmultiplequerybuilder.h"
#include "dozmessagelogger.h"
#include "dozwritequerybuilder.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

const QUuid kUid(QStringLiteral("{6f9619ff-8b86-d011-b42d-00cf4fc964ff}"));
const QString kUidText = QStringLiteral("6F9619FF-8B86-D011-B42D-00CF4FC964FF");

// Records what a builder tells its handlers, and adds a field of its own before the statement is made.
class RecordingHandler : public DozWriteQueryHandler
{
public:
    explicit RecordingHandler(QStringList *calls, bool addField = false)
        : m_calls(calls)
        , m_addField(addField)
    {
    }
    void OnBeforeBuildQuery(DozWriteQueryBuilder &, DozWriteQueryModeId mode, QMap<QString, QVariant> &values) override
    {
        *m_calls << QStringLiteral("build %1").arg(int(mode));
        if (m_addField)
            values.insert("N", 99);
    }
    void OnBeforeExecute(const QMap<QString, QVariant> &values) override
    {
        *m_calls << QStringLiteral("before %1").arg(values.size());
    }
    void OnAfterExecute(const QMap<QString, QVariant> &) override { *m_calls << QStringLiteral("after"); }

private:
    QStringList *m_calls;
    bool m_addField;
};

} // namespace

class TestDozWriteQueryBuilder : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void valuesAreNormalised();
    void upsertSameKeyTwiceKeepsOneRow();
    void duplicateInsertFails();
    void handlerAddsField();
    void loggingOff();
    void failedPrepareGivesTheReason();
    void updateByKey();
    void freeFunctions();
    void noDialectRunsNothing();
    void writeRecordsWithRaggedRecords();
    void writeRecordsFillsEveryColumn_data();
    void writeRecordsFillsEveryColumn();
    void insertMultipleBuilderKeepsItsLastError();
    void executeInsertMultipleRecordsQuery();

private:
    QSharedPointer<DozDatabaseConnection> connection();
    std::unique_ptr<FirebirdTestDatabase> m_db;
};

void TestDozWriteQueryBuilder::initTestCase()
{
    m_db = std::make_unique<FirebirdTestDatabase>();
    QVERIFY2(m_db->isValid(), qPrintable(m_db->error()));
    QVERIFY(m_db->execute({"CREATE TABLE P (UID CHAR(36) CHARACTER SET NONE NOT NULL PRIMARY KEY, "
                           "NAME VARCHAR(20), N INTEGER)"}));
}

void TestDozWriteQueryBuilder::cleanupTestCase()
{
    m_db.reset();
    shutdownFirebird();
}

void TestDozWriteQueryBuilder::init()
{
    QVERIFY(m_db->execute({"DELETE FROM P"}));
    takeLoggedMessages(SqlMonitor);
    takeLoggedMessages(SqlError);
}

QSharedPointer<DozDatabaseConnection> TestDozWriteQueryBuilder::connection()
{
    // The builders share the test's connection without owning it.
    return QSharedPointer<DozDatabaseConnection>(&m_db->connection(), [](DozDatabaseConnection *) {});
}

void TestDozWriteQueryBuilder::valuesAreNormalised()
{
    DozWriteQueryBuilder builder(connection(), "P");
    builder.SetFieldValueString("A", "  padded  ");
    builder.SetFieldValueVariant("B", QVariant("  kept  "));
    builder.SetFieldValue<QUuid>("C", kUid);
    builder.SetFieldValues({{"D", QVariant::fromValue(QUuid())}, {"E", QVariant::fromValue(kUid)}});
    builder.SetFieldValue<QString>("F", " x ");
    builder.SetFieldValue<QVariant>("G", 5);
    const QVariantMap values = builder.FieldValues();
    QCOMPARE(values.value("A"), QVariant("padded"));
    QCOMPARE(values.value("B"), QVariant("  kept  "));
    QCOMPARE(values.value("C"), QVariant(kUidText));
    QVERIFY(values.value("D").toString().isNull());
    QCOMPARE(values.value("E"), QVariant(kUidText));
    QCOMPARE(values.value("F"), QVariant("x"));
    QCOMPARE(values.value("G"), QVariant(5));
    builder.SetFieldValues({{"A", "new"}});
    QCOMPARE(builder.FieldValues().size(), 7);
    builder.ClearFieldValues();
    QVERIFY(builder.FieldValues().isEmpty());
}

void TestDozWriteQueryBuilder::upsertSameKeyTwiceKeepsOneRow()
{
    DozWriteQueryBuilder builder(connection(), "P");
    builder.SetFieldValue<QUuid>("UID", kUid);
    builder.SetFieldValue<QString>("NAME", "first");
    QVERIFY2(builder.ExecuteInsertOrUpdateQuery({"UID"}), qPrintable(builder.LastError()));
    builder.SetFieldValue<QString>("NAME", "second");
    QVERIFY2(builder.ExecuteInsertOrUpdateQuery({"UID"}), qPrintable(builder.LastError()));
    QCOMPARE(m_db->column("SELECT NAME FROM P"), QVariantList{"second"});
    const QString statement = "UPDATE OR INSERT INTO  \"P\" (NAME, UID) VALUES (?, ?)";
    QCOMPARE(takeLoggedMessages(SqlMonitor), (QStringList{statement, statement}));
    QVERIFY(builder.LastError().isEmpty());
}

void TestDozWriteQueryBuilder::duplicateInsertFails()
{
    QStringList calls;
    DozWriteQueryBuilder builder(connection(), "P");
    builder.AddQueryHandler(std::make_unique<RecordingHandler>(&calls));
    builder.SetFieldValue<QUuid>("UID", kUid);
    QVERIFY(builder.ExecuteInsertQuery());
    QCOMPARE(calls, (QStringList{"build 0", "before 1", "after"}));
    calls.clear();
    QVERIFY(!builder.ExecuteInsertQuery());
    QCOMPARE(calls, (QStringList{"build 0", "before 1"}));
    QVERIFY(!builder.LastError().isEmpty());
    const QStringList errors = takeLoggedMessages(SqlError);
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().startsWith("QSqlError [") && errors.first().contains("INTEG_"),
             qPrintable(errors.first()));
    // A success clears the last error again.
    builder.SetFieldValue<QUuid>("UID", QUuid::createUuid());
    QVERIFY(builder.ExecuteInsertQuery());
    QVERIFY(builder.LastError().isEmpty());
}

void TestDozWriteQueryBuilder::handlerAddsField()
{
    QStringList calls;
    DozWriteQueryBuilder builder(connection(), "P");
    builder.AddQueryHandler(std::make_unique<RecordingHandler>(&calls, true));
    builder.SetFieldValue<QUuid>("UID", kUid);
    QVERIFY(builder.ExecuteInsertQuery());
    QCOMPARE(builder.FieldValues().value("N"), QVariant(99));
    QCOMPARE(m_db->column("SELECT N FROM P"), QVariantList{99});
    QCOMPARE(calls, (QStringList{"build 0", "before 2", "after"}));
}

void TestDozWriteQueryBuilder::loggingOff()
{
    DozWriteQueryBuilder builder(connection(), "P");
    builder.SetLogSqlQueries(false);
    builder.SetFieldValue<QUuid>("UID", kUid);
    QVERIFY(builder.ExecuteInsertQuery());
    QVERIFY(!builder.ExecuteInsertQuery());
    QVERIFY(takeLoggedMessages(SqlMonitor).isEmpty());
    QCOMPARE(takeLoggedMessages(SqlError).size(), 1);
}

void TestDozWriteQueryBuilder::failedPrepareGivesTheReason()
{
    QStringList calls;
    DozWriteQueryBuilder builder(connection(), "NO_SUCH_TABLE");
    builder.AddQueryHandler(std::make_unique<RecordingHandler>(&calls));
    builder.SetFieldValue<QString>("A", "x");
    QVERIFY(!builder.ExecuteInsertQuery());
    QVERIFY2(builder.LastError().contains("NO_SUCH_TABLE"), qPrintable(builder.LastError()));
    QCOMPARE(calls, QStringList{"build 0"});
    QCOMPARE(takeLoggedMessages(SqlError).size(), 1);
    QVERIFY(takeLoggedMessages(SqlMonitor).isEmpty());
}

void TestDozWriteQueryBuilder::updateByKey()
{
    QVERIFY(m_db->execute({"INSERT INTO P (UID, N) VALUES ('" + kUidText + "', 1)",
                           "INSERT INTO P (UID, N) VALUES ('OTHER', 1)"}));
    DozWriteQueryBuilder builder(connection(), "P");
    builder.SetFieldValue<QUuid>("UID", kUid);
    builder.SetFieldValue<QVariant>("N", 2);
    QVERIFY(builder.ExecuteUpdateQuery({"UID"}));
    QCOMPARE(m_db->column("SELECT N FROM P ORDER BY UID"), (QVariantList{2, 1}));
    // Without a usable key the update is refused instead of rewriting every row.
    DozWriteQueryBuilder keyless(connection(), "P");
    keyless.SetFieldValue<QVariant>("N", 3);
    QVERIFY(!keyless.ExecuteUpdateQuery({"UID"}));
    QCOMPARE(m_db->column("SELECT N FROM P ORDER BY UID"), (QVariantList{2, 1}));
}

void TestDozWriteQueryBuilder::freeFunctions()
{
    QString error;
    QVERIFY(InsertRecord(std::make_unique<DozWriteQueryBuilder>(connection(), "P"),
                         {{"UID", QVariant::fromValue(kUid)}, {"NAME", "a"}}, &error));
    QVERIFY(!InsertRecord(std::make_unique<DozWriteQueryBuilder>(connection(), "P"),
                          {{"UID", QVariant::fromValue(kUid)}}, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!InsertRecord(std::make_unique<DozWriteQueryBuilder>(connection(), "P"),
                          {{"UID", QVariant::fromValue(kUid)}}, nullptr));
    QVERIFY(UpdateRecord(std::make_unique<DozWriteQueryBuilder>(connection(), "P"),
                         {{"UID", QVariant::fromValue(kUid)}, {"NAME", "b"}}, "UID", nullptr));
    QVERIFY(InsertOrUpdateRecord(std::make_unique<DozWriteQueryBuilder>(connection(), "P"),
                                 {{"UID", "NEW"}, {"NAME", "c"}}, "UID", &error));
    QCOMPARE(m_db->column("SELECT NAME FROM P ORDER BY NAME"), (QVariantList{"b", "c"}));
}

void TestDozWriteQueryBuilder::noDialectRunsNothing()
{
    DozDatabaseConnectionParameters parameters = m_db->connection().ConnectionParameters();
    parameters.driverId = DozNoDatabaseDriver;
    auto orphan = QSharedPointer<DozDatabaseConnection>::create(parameters);
    QStringList calls;
    DozWriteQueryBuilder builder(orphan, "P");
    builder.AddQueryHandler(std::make_unique<RecordingHandler>(&calls));
    builder.SetFieldValue<QString>("UID", "X");
    QVERIFY(!builder.ExecuteInsertQuery());
    QVERIFY(!builder.LastError().isEmpty());
    QVERIFY(!calls.contains("before 1"));
    DozInsertMultipleQueryBuilder multiple(orphan, "P");
    multiple.SetFieldValues("UID", {"X"});
    QVERIFY(!multiple.ExecuteInsertQuery());
    QStringList errors;
    QVERIFY(!ExecuteInsertMultipleRecordsQuery(*orphan, "P", {"UID"}, {{"X"}}, errors));
    QCOMPARE(m_db->column("SELECT COUNT(*) FROM P").value(0).toInt(), 0);
}

void TestDozWriteQueryBuilder::writeRecordsWithRaggedRecords()
{
    QString error;
    const QList<QMap<QString, QVariant>> records{{{"UID", "A"}, {"N", 1}, {"NAME", "one"}},
                                                 {{"UID", "B"}, {"NAME", "two"}},
                                                 {{"UID", "C"}, {"N", 3}}};
    QVERIFY2(WriteRecords(std::make_unique<DozInsertMultipleQueryBuilder>(connection(), "P"), records, &error),
             qPrintable(error));
    QSqlQuery query(m_db->database());
    QVERIFY(query.exec("SELECT TRIM(UID), N, NAME FROM P ORDER BY UID"));
    QList<QVariantList> rows;
    while (query.next())
        rows << QVariantList{query.value(0), query.value(1), query.value(2)};
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows.at(0), (QVariantList{"A", 1, "one"}));
    QCOMPARE(rows.at(1).at(0), QVariant("B"));
    QVERIFY(rows.at(1).at(1).isNull());
    QCOMPARE(rows.at(1).at(2), QVariant("two"));
    QCOMPARE(rows.at(2).at(1), QVariant(3));
    QVERIFY(rows.at(2).at(2).isNull());
}

void TestDozWriteQueryBuilder::writeRecordsFillsEveryColumn_data()
{
    typedef QList<QMap<QString, QVariant>> Records;
    QTest::addColumn<Records>("records");
    // Rows as "UID|N|NAME", NULL as "-", ordered by UID.
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("later records bring further fields")
        << Records{{{"UID", "A"}}, {{"UID", "B"}, {"NAME", "zwei"}}, {{"N", 3}, {"UID", "C"}}}
        << QStringList{"A|-|-", "B|-|zwei", "C|3|-"};
    QTest::newRow("non-ASCII text and explicit NULLs")
        << Records{{{"UID", "A"}, {"NAME", QStringLiteral("Stra\u00dfe \u00c4u\u00dfere")}, {"N", QVariant()}},
                   {{"UID", "B"}, {"NAME", QVariant(QVariant::String)}, {"N", -7}}}
        << QStringList{QStringLiteral("A|-|Stra\u00dfe \u00c4u\u00dfere"), "B|-7|-"};
    QTest::newRow("one record of every field") << Records{{{"NAME", ""}, {"N", 0}, {"UID", "Z"}}}
                                               << QStringList{"Z|0|"};
}

void TestDozWriteQueryBuilder::writeRecordsFillsEveryColumn()
{
    typedef QList<QMap<QString, QVariant>> Records;
    QFETCH(Records, records);
    QFETCH(QStringList, rows);
    QString error;
    QVERIFY2(WriteRecords(std::make_unique<DozInsertMultipleQueryBuilder>(connection(), "P"), records, &error),
             qPrintable(error));
    QSqlQuery query(m_db->database());
    QVERIFY(query.exec("SELECT TRIM(UID), N, NAME FROM P ORDER BY UID"));
    QStringList read;
    while (query.next()) {
        QStringList fields;
        for (int column = 0; column < 3; ++column)
            fields << (query.isNull(column) ? QStringLiteral("-") : query.value(column).toString());
        read << fields.join('|');
    }
    QCOMPARE(read, rows);
}

void TestDozWriteQueryBuilder::insertMultipleBuilderKeepsItsLastError()
{
    DozInsertMultipleQueryBuilder builder(connection(), "P");
    QVERIFY(builder.LastError().isEmpty());
    builder.SetFieldValues("UID", {"A", "A"});
    QVERIFY(!builder.ExecuteInsertQuery());
    QVERIFY(builder.LastSqlError().isValid());
    const QString failure = builder.LastError();
    QVERIFY2(failure.startsWith("QSqlError [") && failure.contains("INTEG_"), qPrintable(failure));
    QCOMPARE(m_db->column("SELECT COUNT(*) FROM P").value(0).toInt(), 0);
    builder.SetFieldValues("UID", {"A", "B"});
    QVERIFY(builder.ExecuteInsertQuery());
    QCOMPARE(builder.LastError(), failure);

    QString error;
    QVERIFY(!WriteRecords(std::make_unique<DozInsertMultipleQueryBuilder>(connection(), "P"), {{{"UID", "A"}}},
                          &error));
    QVERIFY(error.startsWith("QSqlError ["));
}

void TestDozWriteQueryBuilder::executeInsertMultipleRecordsQuery()
{
    QStringList errors;
    QVERIFY(ExecuteInsertMultipleRecordsQuery(m_db->connection(), "P", {"UID", "N"}, {}, errors));
    QVERIFY(errors.isEmpty());
    QVERIFY(ExecuteInsertMultipleRecordsQuery(m_db->connection(), "P", {"UID", "N"},
                                              {{QVariant::fromValue(kUid), 1}, {"B", 2}}, errors));
    QCOMPARE(m_db->column("SELECT TRIM(UID) FROM P ORDER BY N"), (QVariantList{kUidText, "B"}));

    // A statement the dialect cannot prepare fails with the dialect's reason.
    QVERIFY(!ExecuteInsertMultipleRecordsQuery(m_db->connection(), "NO_SUCH_TABLE", {"A"}, {{1}}, errors));
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().contains("NO_SUCH_TABLE"), qPrintable(errors.first()));

    errors.clear();
    QVERIFY(!ExecuteInsertMultipleRecordsQuery(m_db->connection(), "P", {"UID"}, {{"C"}, {"C"}}, errors));
    QCOMPARE(errors.size(), 1);
    QCOMPARE(m_db->column("SELECT COUNT(*) FROM P WHERE UID = 'C'").value(0).toInt(), 0);
}

NOLU_TEST_MAIN(TestDozWriteQueryBuilder)
#include "tst_dozwritequerybuilder.moc"
