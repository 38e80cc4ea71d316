#include "dbtestfixture.h"
#include "dozfirebirdqueryfactory.h"
#include "dozmessagelogger.h"

#include <QDateTime>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

Q_DECLARE_METATYPE(DozFieldTypeId)

namespace {
const QUuid kUid(QStringLiteral("{6f9619ff-8b86-d011-b42d-00cf4fc964ff}"));
const QString kUidText = QStringLiteral("6F9619FF-8B86-D011-B42D-00CF4FC964FF");
} // namespace

class TestDozFirebirdQueryFactory : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void texts_data();
    void texts();
    void columnTypes_data();
    void columnTypes();
    void uidInClauseThreshold();
    void randomTempTableNames();
    void multipleStatements_data();
    void multipleStatements();
    void executeBlockOfLiteralRows();
    void insertBindsInKeyOrder();
    void upsertSameKeyTwiceKeepsOneRow();
    void emptyValueListsAreReported();
    void updateByKeyBindsUidText();
    void updateWithoutKeyConditionIsRefused();
    void insertMultipleFromRows();
    void executeInsertMultiple();
    void executeInsertMultipleRollsBackOnFailure();
    void dropAllViews();
    void tempTableCreationRunsOnFirebird();

private:
    std::unique_ptr<FirebirdTestDatabase> m_db;
    DozFirebirdQueryFactory m_factory;
};

void TestDozFirebirdQueryFactory::initTestCase()
{
    m_db = std::make_unique<FirebirdTestDatabase>();
    QVERIFY2(m_db->isValid(), qPrintable(m_db->error()));
    QVERIFY2(m_db->execute({"CREATE TABLE T (UID CHAR(36) CHARACTER SET NONE NOT NULL PRIMARY KEY, "
                            "A INTEGER, B VARCHAR(20), C TIMESTAMP)"}),
             qPrintable(m_db->error()));
}

void TestDozFirebirdQueryFactory::cleanupTestCase()
{
    m_db.reset();
    shutdownFirebird();
}

void TestDozFirebirdQueryFactory::init()
{
    QVERIFY(m_db->execute({"DELETE FROM T"}));
    takeLoggedMessages(SqlError);
    takeLoggedMessages(SqlMonitor);
}

void TestDozFirebirdQueryFactory::texts_data()
{
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");
    const DozFirebirdQueryFactory f;
    QTest::newRow("table name") << f.MakeTableName("T") << "\"T\"";
    QTest::newRow("table name with quote") << f.MakeTableName("A\"B") << "\"A\"\"B\"";
    QTest::newRow("field list") << f.MakeFieldNameList({"A", "B"}) << "\"A\", \"B\"";
    QTest::newRow("empty field list") << f.MakeFieldNameList({}) << "\"\"";
    QTest::newRow("select without limit") << f.MakeSelectQueryString("T", "A", "", "", -1) << "SELECT A FROM T";
    QTest::newRow("select first 5") << f.MakeSelectQueryString("T", "A", "", "", 5) << "SELECT  FIRST 5 A FROM T";
    QTest::newRow("select first 0") << f.MakeSelectQueryString("T", "A", "", "", 0) << "SELECT  FIRST 0 A FROM T";
    QTest::newRow("select with join and condition")
        << f.MakeSelectQueryString("T", "*", " JOIN S ON S.ID = T.ID", "X = 1", -1)
        << "SELECT * FROM T JOIN S ON S.ID = T.ID WHERE  X = 1";
    QTest::newRow("condition starting with WHERE")
        << f.MakeSelectQueryString("T", "*", "", "WHERE X = 1", -1) << "SELECT * FROM T WHERE X = 1";
    QTest::newRow("placeholder insert") << f.MakePlaceholderInsertQueryString("T", {"A", "B"})
                                        << "INSERT INTO  \"T\" (A, B) VALUES (?, ?)";
    QTest::newRow("server time") << f.MakeGetServerTimeStampQuery() << "SELECT CURRENT_TIMESTAMP FROM rdb$database";
    QTest::newRow("uid temp table") << f.MakeUidTempTableCreationQueryString("TT1", "UID")
                                    << "create global temporary table TT1 ( UID CHAR(36) CHARACTER SET NONE, "
                                       "primary key(UID)) on commit preserve rows";
    QTest::newRow("varchar temp table")
        << f.MakeSingleFieldTempTableCreationQueryString("TT2", "NAME", DozFieldTypeId::VarChar, 64)
        << "create global temporary table TT2 ( NAME VARCHAR(64), primary key(NAME)) on commit preserve rows";
}

void TestDozFirebirdQueryFactory::texts()
{
    QFETCH(QString, actual);
    QFETCH(QString, expected);
    QCOMPARE(actual, expected);
}

void TestDozFirebirdQueryFactory::columnTypes_data()
{
    QTest::addColumn<DozFieldTypeId>("type");
    QTest::addColumn<QString>("firebird");
    QTest::addColumn<QString>("base");
    QTest::newRow("bool") << DozFieldTypeId::Bool << "SMALLINT" << "SMALLINT";
    QTest::newRow("big integer") << DozFieldTypeId::BigInteger << "BIGINT" << "BIGINT";
    QTest::newRow("date time") << DozFieldTypeId::DateTime << "TIMESTAMP" << "TIMESTAMP";
    QTest::newRow("uid") << DozFieldTypeId::Uid << "CHAR(36) CHARACTER SET NONE" << "NCHAR(36)";
    QTest::newRow("uid list") << DozFieldTypeId::UidList << "VARCHAR(2048) CHARACTER SET NONE" << "VARCHAR(2048)";
    QTest::newRow("memo") << DozFieldTypeId::Memo << "BLOB SUB_TYPE TEXT" << "BINARY";
    QTest::newRow("blob") << DozFieldTypeId::Blob << "BLOB" << "BINARY VARYING";
    QTest::newRow("invalid") << DozFieldTypeId::Invalid << "" << "";
}

void TestDozFirebirdQueryFactory::columnTypes()
{
    QFETCH(DozFieldTypeId, type);
    QFETCH(QString, firebird);
    QFETCH(QString, base);
    QCOMPARE(m_factory.MakeSchemaFieldTypeString(type), firebird);
    QCOMPARE(m_factory.DozDriverQueryFactory::MakeSchemaFieldTypeString(type), base);
}

void TestDozFirebirdQueryFactory::uidInClauseThreshold()
{
    QVERIFY(m_factory.UseSelectUidInClause(64));
    QVERIFY(!m_factory.UseSelectUidInClause(65));
    QVERIFY(!m_factory.CanInsertMultiple());
    QVERIFY(!m_factory.NeedsNamedSubQueries());
}

void TestDozFirebirdQueryFactory::randomTempTableNames()
{
    for (int i = 0; i < 200; ++i) {
        const QString name = m_factory.MakeRandomTempTableName();
        QVERIFY(name.startsWith("TT"));
        bool ok = false;
        const uint number = name.mid(2).toUInt(&ok);
        QVERIFY(ok);
        QVERIFY(number < 1048576u);
        QVERIFY(!name.mid(2).startsWith('0') || name == "TT0");
    }
}

void TestDozFirebirdQueryFactory::multipleStatements_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("perStatement");
    QTest::addColumn<QStringList>("expected");
    const QString head = "INSERT INTO \"T\" (\"A\" ) VALUES \n";
    QTest::newRow("none") << 0 << 2 << QStringList();
    QTest::newRow("five by two") << 5 << 2
                                 << QStringList{head + "r0,\nr1;\n", head + "r2,\nr3;\n", head + "r4"};
    QTest::newRow("exactly full") << 2 << 2 << QStringList{head + "r0,\nr1;\n"};
}

void TestDozFirebirdQueryFactory::multipleStatements()
{
    QFETCH(int, rows);
    QFETCH(int, perStatement);
    QFETCH(QStringList, expected);
    QStringList valueRows;
    for (int i = 0; i < rows; ++i)
        valueRows << QStringLiteral("r%1").arg(i);
    QCOMPARE(MakeInsertMultipleStatements(&m_factory, "T", {"A"}, valueRows, perStatement), expected);
}

void TestDozFirebirdQueryFactory::executeBlockOfLiteralRows()
{
    const QSqlDriver &driver = *m_db->database().driver();
    const QList<QList<QVariant>> rows{{QVariant::fromValue(kUid), 1, "it's"}, {QUuid::createUuid(), 2, QVariant()}};
    const QString block = m_factory.MakeInsertMultipleQueryString(driver, "T", {"UID", "A", "B"}, rows);
    const QString head = "INSERT INTO \"T\" (\"UID\", \"A\", \"B\" ) VALUES \n";
    QVERIFY2(block.startsWith("EXECUTE BLOCK AS\nBEGIN\n" + head + " ('" + kUidText + "', 1, 'it''s' );\n\n" + head),
             qPrintable(block));
    QVERIFY(block.endsWith(", 2, NULL );\nEND\n"));
    QCOMPARE(m_factory.MakeInsertMultipleQueryString(driver, "T", {"A"}, {}), QString("EXECUTE BLOCK AS\nBEGIN\nEND\n"));
    QCOMPARE(m_factory.MakeIsDistinctFromString(driver, "B", "x'y"), QString("B IS DISTINCT FROM 'x''y'"));

    QVERIFY(m_db->database().transaction());
    QSqlQuery query(m_db->database());
    QVERIFY2(query.exec(block), qPrintable(query.lastError().text()));
    QVERIFY(m_db->database().commit());
    QCOMPARE(m_db->column("SELECT B FROM T WHERE UID = '" + kUidText + "'"), QVariantList{"it's"});
    QCOMPARE(m_db->column("SELECT COUNT(*) FROM T").value(0).toInt(), 2);
}

void TestDozFirebirdQueryFactory::insertBindsInKeyOrder()
{
    QVariantMap values;
    values.insert("UID", QVariant::fromValue(kUid));
    values.insert("B", "two");
    values.insert("A", 1);
    std::unique_ptr<QSqlQuery> query = m_factory.MakeInsertQuery(m_db->database(), "T", values);
    QCOMPARE(query->lastQuery(), QString("INSERT INTO  \"T\" (A, B, UID) VALUES (?, ?, ?)"));
    QCOMPARE(query->boundValue(0), QVariant(1));
    QCOMPARE(query->boundValue(1), QVariant("two"));
    QCOMPARE(query->boundValue(2), QVariant(kUidText));
    QVERIFY2(query->exec(), qPrintable(query->lastError().text()));
    // The identifier reads back as the 36-character text it was written as.
    QCOMPARE(m_db->column("SELECT UID FROM T"), QVariantList{kUidText});
}

void TestDozFirebirdQueryFactory::upsertSameKeyTwiceKeepsOneRow()
{
    for (const QString &text : {QStringLiteral("first"), QStringLiteral("second")}) {
        std::unique_ptr<QSqlQuery> query = m_factory.MakeInsertOrUpdateQuery(
            m_db->database(), "T", {{"UID", QVariant::fromValue(kUid)}, {"B", text}}, {"UID"});
        QCOMPARE(query->lastQuery(), QString("UPDATE OR INSERT INTO  \"T\" (B, UID) VALUES (?, ?)"));
        QVERIFY2(query->exec(), qPrintable(query->lastError().text()));
    }
    QCOMPARE(m_db->column("SELECT B FROM T"), QVariantList{"second"});
}

void TestDozFirebirdQueryFactory::emptyValueListsAreReported()
{
    std::unique_ptr<QSqlQuery> upsert = m_factory.MakeInsertOrUpdateQuery(m_db->database(), "T", {}, {"UID"});
    QVERIFY(upsert);
    QVERIFY(upsert->lastQuery().isEmpty());
    QCOMPARE(m_factory.LastError(), QString("DozFirebirdQueryFactory::MakeInsertOrUpdateQuery: Empty value list"));
    QCOMPARE(takeLoggedMessages(SqlError), QStringList{m_factory.LastError()});

    // The update reports its own text but leaves the factory's last error alone.
    std::unique_ptr<QSqlQuery> update = m_factory.MakeUpdateQuery(m_db->database(), "T", {}, {"UID"});
    QVERIFY(update && !update->isActive() && update->lastQuery().isEmpty());
    QCOMPARE(takeLoggedMessages(SqlError), QStringList{"MakeUpdateQuery: Empty value list"});
    QCOMPARE(m_factory.LastError(), QString("DozFirebirdQueryFactory::MakeInsertOrUpdateQuery: Empty value list"));

    bool batch = false;
    QVERIFY(!m_factory.MakeInsertMultipleQuery(m_db->database(), "T", {"A"}, {}, batch));
    QCOMPARE(m_factory.LastError(), QString("MakeInsertMultipleQuery: empty field/values list"));
    QVERIFY(!batch);

    std::unique_ptr<QSqlQuery> columns
        = m_factory.MakeInsertMultipleQuery(m_db->database(), "T", QMap<QString, QList<QVariant>>(), batch);
    QVERIFY(columns && columns->lastQuery().isEmpty());
    QVERIFY(!batch);
}

void TestDozFirebirdQueryFactory::updateByKeyBindsUidText()
{
    QVERIFY(m_db->execute({"INSERT INTO T (UID, A) VALUES ('" + kUidText + "', 1)",
                           "INSERT INTO T (UID, A) VALUES ('OTHER', 1)"}));
    std::unique_ptr<QSqlQuery> query
        = m_factory.MakeUpdateQuery(m_db->database(), "T", {{"A", 7}, {"UID", QVariant::fromValue(kUid)}}, {"UID"});
    QCOMPARE(query->lastQuery(), QString("UPDATE \"T\" SET \"A\" = :A, \"UID\" = :UID WHERE ( \"UID\" = :UID)"));
    QCOMPARE(query->boundValue(":UID"), QVariant(kUidText));
    QVERIFY2(query->exec(), qPrintable(query->lastError().text()));
    QCOMPARE(m_db->column("SELECT A FROM T ORDER BY UID"), (QVariantList{7, 1}));
}

void TestDozFirebirdQueryFactory::updateWithoutKeyConditionIsRefused()
{
    QVERIFY(m_db->execute({"INSERT INTO T (UID, A) VALUES ('X', 1)"}));
    std::unique_ptr<QSqlQuery> query
        = m_factory.MakeUpdateQuery(m_db->database(), "T", {{"A", 7}, {"UID", QVariant()}}, {"UID"});
    QVERIFY(!query->exec());
    QCOMPARE(takeLoggedMessages(SqlError).size(), 1);
    QCOMPARE(m_db->column("SELECT A FROM T"), QVariantList{1});

    // The caller's own condition of a multiple update is used as it is.
    std::unique_ptr<QSqlQuery> all = m_factory.MakeUpdateMultipleQuery(m_db->database(), "T", {{"A", 3}}, "");
    QVERIFY(all->exec());
    QCOMPARE(m_db->column("SELECT A FROM T"), QVariantList{3});
}

void TestDozFirebirdQueryFactory::insertMultipleFromRows()
{
    bool batch = false;
    const QUuid nullUid;
    std::unique_ptr<QSqlQuery> query = m_factory.MakeInsertMultipleQuery(
        m_db->database(), "T", {"UID", "A"},
        {{QVariant::fromValue(kUid), 1}, {"U2", 2, "ignored"}, {QVariant::fromValue(nullUid), 3}}, batch);
    QVERIFY(query);
    QVERIFY(batch);
    QCOMPARE(query->lastQuery(), QString("INSERT INTO  \"T\" (UID, A) VALUES (?, ?)"));
    QCOMPARE(query->boundValue(0).toList(), (QVariantList{kUidText, "U2", ""}));
    QVERIFY2(query->execBatch(), qPrintable(query->lastError().text()));
    // A null identifier is stored as the empty text, not as NULL.
    QCOMPARE(m_db->column("SELECT COUNT(*) FROM T WHERE UID = ''").value(0).toInt(), 1);
}

void TestDozFirebirdQueryFactory::executeInsertMultiple()
{
    QSqlError error;
    QVERIFY(!m_factory.ExecuteInsertMultipleQuery(m_db->database(), "T", {}, error));
    const QDateTime when(QDate(2024, 3, 1), QTime(14, 5, 9));
    const QMap<QString, QList<QVariant>> columns{{"UID", {QVariant::fromValue(kUid), QVariant::fromValue(QUuid())}},
                                                 {"A", {1, 2}},
                                                 {"C", {when, QVariant()}}};
    QVERIFY(m_factory.ExecuteInsertMultipleQuery(m_db->database(), "T", columns, error));
    QCOMPARE(takeLoggedMessages(SqlMonitor), QStringList{"INSERT INTO  \"T\" (A, C, UID) VALUES (?, ?, ?)"});
    // CHAR columns pad: the null identifier comes back as blanks, never as NULL.
    QCOMPARE(m_db->column("SELECT TRIM(UID) FROM T ORDER BY A"), (QVariantList{kUidText, ""}));
    QCOMPARE(m_db->column("SELECT C FROM T ORDER BY A").value(0).toDateTime(), when);
}

void TestDozFirebirdQueryFactory::executeInsertMultipleRollsBackOnFailure()
{
    QSqlError error;
    // The second row repeats the key: the whole batch must vanish.
    const QMap<QString, QList<QVariant>> columns{{"UID", {"K1", "K2", "K1"}}, {"A", {1, 2, 3}}};
    QVERIFY(!m_factory.ExecuteInsertMultipleQuery(m_db->database(), "T", columns, error));
    QVERIFY(error.isValid());
    QCOMPARE(takeLoggedMessages(SqlError).size(), 1);
    QCOMPARE(m_db->column("SELECT COUNT(*) FROM T").value(0).toInt(), 0);
    // The connection is usable again afterwards.
    QVERIFY(m_factory.ExecuteInsertMultipleQuery(m_db->database(), "T", {{"UID", {"K9"}}}, error));
}

void TestDozFirebirdQueryFactory::dropAllViews()
{
    QVERIFY2(m_db->execute({"CREATE VIEW V1 AS SELECT A FROM T", "CREATE VIEW V2 AS SELECT B FROM T"}),
             qPrintable(m_db->error()));
    QStringList errors{"kept"};
    QVERIFY(m_factory.ExecuteDropAllViewsQuery(m_db->database(), errors));
    QCOMPARE(errors, QStringList{"kept"});
    QCOMPARE(m_db->column("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$VIEW_BLR IS NOT NULL AND "
                          "(RDB$SYSTEM_FLAG IS NULL OR RDB$SYSTEM_FLAG = 0)")
                 .value(0)
                 .toInt(),
             0);

    // A view that a procedure uses cannot be dropped; its failure is collected, the others still drop.
    QVERIFY2(m_db->execute({"CREATE VIEW V3 AS SELECT A FROM T", "CREATE VIEW V4 AS SELECT B FROM T",
                            "CREATE PROCEDURE P RETURNS (X INTEGER) AS BEGIN FOR SELECT A FROM V3 INTO :X DO "
                            "SUSPEND; END"}),
             qPrintable(m_db->error()));
    errors.clear();
    QVERIFY(!m_factory.ExecuteDropAllViewsQuery(m_db->database(), errors));
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().contains("V3"), qPrintable(errors.first()));
    QCOMPARE(m_db->column("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE RDB$VIEW_BLR IS NOT NULL"),
             QVariantList{"V3"});
    QVERIFY2(m_db->execute({"DROP PROCEDURE P", "DROP VIEW V3"}), qPrintable(m_db->error()));
}

void TestDozFirebirdQueryFactory::tempTableCreationRunsOnFirebird()
{
    const QString name = m_factory.MakeRandomTempTableName();
    QVERIFY2(m_db->execute({m_factory.MakeUidTempTableCreationQueryString(name, "UID"),
                            "INSERT INTO " + name + " (UID) VALUES ('" + kUidText + "')"}),
             qPrintable(m_db->error()));
    // Rows of a global temporary table survive the commit for this connection.
    QCOMPARE(m_db->column("SELECT UID FROM " + name), QVariantList{kUidText});
    QVERIFY(m_db->execute({"DROP TABLE " + name}));
}

NOLU_TEST_MAIN(TestDozFirebirdQueryFactory)
#include "tst_dozfirebirdqueryfactory.moc"
