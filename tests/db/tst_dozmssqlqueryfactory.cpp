#include "dbtestfixture.h"
#include "dozmessagelogger.h"
#include "dozmssqlqueryfactory.h"
#include "recordingsqldriver.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>

Q_DECLARE_METATYPE(DozFieldTypeId)

namespace {
const QUuid kUid(QStringLiteral("{6f9619ff-8b86-d011-b42d-00cf4fc964ff}"));
const QString kUidText = QStringLiteral("6F9619FF-8B86-D011-B42D-00CF4FC964FF");
} // namespace

class TestDozMsSqlQueryFactory : public QObject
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
    void valueRows_data();
    void valueRows();
    void thousandAndOneRowsGiveTwoStatements();
    void insertBindsByPositionInKeyOrder();
    void upsertBatch();
    void upsertRefusals_data();
    void upsertRefusals();
    void multipleInsertFromRowsIsNeverABatch();
    void multipleInsertFromColumns();
    void dropAllViews();
    void flags();

private:
    QSqlDatabase m_database;
    DozMsSqlQueryFactory m_factory;
};

void TestDozMsSqlQueryFactory::initTestCase()
{
    RecordingSqlDriver::Register();
    m_database = QSqlDatabase::addDatabase(RecordingSqlDriver::Name, "mssql");
    QVERIFY(m_database.open());
}

void TestDozMsSqlQueryFactory::cleanupTestCase()
{
    m_database = QSqlDatabase();
    QSqlDatabase::removeDatabase("mssql");
}

void TestDozMsSqlQueryFactory::init()
{
    RecordingSqlDriver::script().clear();
    takeLoggedMessages(SqlError);
}

void TestDozMsSqlQueryFactory::texts_data()
{
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");
    const DozMsSqlQueryFactory f;
    QTest::newRow("table") << f.MakeTableName("T") << "[T]";
    QTest::newRow("table with bracket") << f.MakeTableName("a]; DROP TABLE x; --") << "[a]]; DROP TABLE x; --]";
    QTest::newRow("fields") << f.MakeFieldNameList({"A", "B"}) << "[A], [B]";
    QTest::newRow("no fields") << f.MakeFieldNameList({}) << "[]";
    QTest::newRow("select top") << f.MakeSelectQueryString("T", "A", "", "X = 1", 10)
                                << "SELECT  TOP(10) A FROM T WHERE  X = 1";
    QTest::newRow("select") << f.MakeSelectQueryString("T", "A", " JOIN S ON 1=1", "", -1)
                            << "SELECT A FROM T JOIN S ON 1=1";
    QTest::newRow("placeholder insert") << f.MakePlaceholderInsertQueryString("T", {"A"})
                                        << "INSERT INTO  \"T\" (A) VALUES (?)";
    QTest::newRow("server time") << f.MakeGetServerTimeStampQuery() << "SELECT CURRENT_TIMESTAMP";
    QTest::newRow("temp table") << f.MakeUidTempTableCreationQueryString("##TT5", "UID")
                                << "create table ##TT5 ( UID char(36), primary key(UID))";
    QTest::newRow("varchar temp table")
        << f.MakeSingleFieldTempTableCreationQueryString("##TT6", "N", DozFieldTypeId::VarChar, 64)
        << "create table ##TT6 ( N varchar(64), primary key(N))";
    QTest::newRow("no rows") << f.MakeInsertMultipleQueryString(*QSqlDatabase::database("mssql").driver(), "T", {"A"}, {})
                             << ";\n";
}

void TestDozMsSqlQueryFactory::texts()
{
    QFETCH(QString, actual);
    QFETCH(QString, expected);
    QCOMPARE(actual, expected);
}

void TestDozMsSqlQueryFactory::columnTypes_data()
{
    QTest::addColumn<DozFieldTypeId>("type");
    QTest::addColumn<QString>("name");
    QTest::newRow("bool") << DozFieldTypeId::Bool << "smallint";
    QTest::newRow("integer") << DozFieldTypeId::Integer << "int";
    QTest::newRow("date time") << DozFieldTypeId::DateTime << "datetime";
    QTest::newRow("uid") << DozFieldTypeId::Uid << "char(36)";
    QTest::newRow("memo") << DozFieldTypeId::Memo << "nvarchar(max)";
    QTest::newRow("blob") << DozFieldTypeId::Blob << "varbinary(max)";
    QTest::newRow("invalid") << DozFieldTypeId::Invalid << "";
}

void TestDozMsSqlQueryFactory::columnTypes()
{
    QFETCH(DozFieldTypeId, type);
    QFETCH(QString, name);
    QCOMPARE(m_factory.MakeSchemaFieldTypeString(type), name);
}

void TestDozMsSqlQueryFactory::valueRows_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("literal");
    QTest::newRow("text with apostrophe") << QVariant("it's") << "N'it''s'";
    QTest::newRow("empty text") << QVariant(QString()) << "N''";
    QTest::newRow("date time keeps milliseconds")
        << QVariant(QDateTime(QDate(2024, 3, 1), QTime(13, 5, 9, 250)))
        << "CONVERT(datetime, '2024-03-01 13:05:09.250', 121)";
    QTest::newRow("identifier") << QVariant::fromValue(kUid) << "N'" + kUidText + "'";
    QTest::newRow("number") << QVariant(42) << "42";
    QTest::newRow("null") << QVariant() << "NULL";
}

void TestDozMsSqlQueryFactory::valueRows()
{
    QFETCH(QVariant, value);
    QFETCH(QString, literal);
    QCOMPARE(MsSql::MakeValueRowString(*m_database.driver(), {"F"}, {value}), " (" + literal + " )");
}

void TestDozMsSqlQueryFactory::thousandAndOneRowsGiveTwoStatements()
{
    QList<QList<QVariant>> rows;
    for (int i = 0; i < 1001; ++i)
        rows << QList<QVariant>{i, "n"};
    const QString text = m_factory.MakeInsertMultipleQueryString(*m_database.driver(), "T", {"A", "B"}, rows);
    const QString head = "INSERT INTO [T] ([A], [B] ) VALUES \n";
    QCOMPARE(text.count(head), 2);
    QVERIFY(text.startsWith(head + " (0, N'n' ),\n (1, N'n' )"));
    QVERIFY(text.contains(" (999, N'n' );\n\n" + head + " (1000, N'n' );\n"));
    QVERIFY(text.endsWith(" (1000, N'n' );\n"));

    rows.removeLast();
    QVERIFY(m_factory.MakeInsertMultipleQueryString(*m_database.driver(), "T", {"A", "B"}, rows)
                .endsWith(" (999, N'n' );\n;\n"));
}

void TestDozMsSqlQueryFactory::insertBindsByPositionInKeyOrder()
{
    std::unique_ptr<QSqlQuery> empty = m_factory.MakeInsertQuery(m_database, "T", {});
    QVERIFY(empty->lastQuery().isEmpty());
    QVERIFY(takeLoggedMessages(SqlError).isEmpty());

    std::unique_ptr<QSqlQuery> query
        = m_factory.MakeInsertQuery(m_database, "T", {{"UID", QVariant::fromValue(kUid)}, {"A", 1}});
    QCOMPARE(query->lastQuery(), QString("INSERT INTO \"T\" (A, UID) VALUES (?, ?)"));
    QVERIFY(query->exec());
    QCOMPARE(RecordingSqlDriver::script().statements,
             QStringList{"INSERT INTO \"T\" (A, UID) VALUES (1, '" + kUidText + "')"});
}

void TestDozMsSqlQueryFactory::upsertBatch()
{
    std::unique_ptr<QSqlQuery> query = m_factory.MakeInsertOrUpdateQuery(
        m_database, "T", {{"UID", QVariant::fromValue(kUid)}, {"B", "x"}}, {"UID"});
    QCOMPARE(query->lastQuery(), QString("SET XACT_ABORT ON;\n"
                                         "BEGIN TRANSACTION \n\n"
                                         "UPDATE \"T\" WITH (UPDLOCK, SERIALIZABLE)\n"
                                         " SET \"B\" = :B, \"UID\" = :UID\n"
                                         " WHERE ( \"UID\" = :UID)\n\n"
                                         "IF @@ROWCOUNT = 0\n"
                                         "BEGIN \n"
                                         "   INSERT INTO \"T\"\n"
                                         "   (B, UID) VALUES (:B, :UID)\n"
                                         "END\n\n"
                                         "COMMIT TRANSACTION;\n"));
    QVERIFY(query->exec());
    const QString executed = RecordingSqlDriver::script().statements.value(0);
    // Each name serves both of its places.
    QCOMPARE(executed.count("'" + kUidText + "'"), 3);
    QCOMPARE(executed.count("'x'"), 2);
}

void TestDozMsSqlQueryFactory::upsertRefusals_data()
{
    QTest::addColumn<QVariantMap>("values");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("error");
    QTest::newRow("no values") << QVariantMap() << QStringList{"UID"}
                               << "DozMsSqlQueryFactory::MakeInsertOrUpdateQuery: Empty value list";
    QTest::newRow("no key fields") << QVariantMap{{"A", 1}} << QStringList()
                                   << "DozMsSqlQueryFactory::MakeInsertOrUpdateQuery: Empty key condition";
    QTest::newRow("null key value") << QVariantMap{{"A", 1}, {"UID", QVariant()}} << QStringList{"UID"}
                                    << "DozMsSqlQueryFactory::MakeInsertOrUpdateQuery: Empty key condition";
}

void TestDozMsSqlQueryFactory::upsertRefusals()
{
    QFETCH(QVariantMap, values);
    QFETCH(QStringList, keys);
    QFETCH(QString, error);
    std::unique_ptr<QSqlQuery> query = m_factory.MakeInsertOrUpdateQuery(m_database, "T", values, keys);
    QVERIFY(query->lastQuery().isEmpty());
    QVERIFY(!query->isActive());
    QCOMPARE(m_factory.LastError(), error);
    QCOMPARE(takeLoggedMessages(SqlError), QStringList{error});
    QVERIFY(RecordingSqlDriver::script().statements.isEmpty());
}

void TestDozMsSqlQueryFactory::multipleInsertFromRowsIsNeverABatch()
{
    bool batch = true;
    std::unique_ptr<QSqlQuery> query = m_factory.MakeInsertMultipleQuery(m_database, "T", {"A"}, {{1}, {2}}, batch);
    QVERIFY(query);
    QVERIFY(!batch);
    QCOMPARE(query->lastQuery(), QString("INSERT INTO [T] ([A] ) VALUES \n (1 ),\n (2 );\n"));

    // A dialect error is reported and the failed query handed back.
    RecordingSqlDriver::script().failures << qMakePair(QString("INSERT"), QString("refused"));
    QVERIFY(query->exec() == false);
}

void TestDozMsSqlQueryFactory::multipleInsertFromColumns()
{
    bool batch = false;
    QVERIFY(!m_factory.MakeInsertMultipleQuery(m_database, "T", QMap<QString, QList<QVariant>>(), batch));
    QCOMPARE(m_factory.LastError(), QString("DozMsSqlQueryFactory::MakeInsertMultipleQuery: Empty value list"));
    QVERIFY(!batch);

    std::unique_ptr<QSqlQuery> query = m_factory.MakeInsertMultipleQuery(
        m_database, "T", {{"UID", {QVariant::fromValue(kUid)}}, {"A", {7}}}, batch);
    QVERIFY(query);
    QVERIFY(batch);
    QCOMPARE(query->lastQuery(), QString("INSERT INTO \"T\" (A, UID) VALUES (?, ?)"));
    QVERIFY(query->execBatch());
    QCOMPARE(RecordingSqlDriver::script().statements,
             QStringList{"INSERT INTO \"T\" (A, UID) VALUES (7, '" + kUidText + "')"});
}

void TestDozMsSqlQueryFactory::dropAllViews()
{
    QStringList errors;
    QVERIFY(m_factory.ExecuteDropAllViewsQuery(m_database, errors));
    QCOMPARE(RecordingSqlDriver::script().statements,
             QStringList{"SELECT TABLE_SCHEMA, TABLE_NAME FROM INFORMATION_SCHEMA.VIEWS;"});

    RecordingSqlDriver::script().clear();
    RecordingSqlDriver::script().answers << qMakePair(QString("INFORMATION_SCHEMA.VIEWS"),
                                                      QList<QVariantList>{{"dbo", "V1"}, {"dbo", "V2"}});
    RecordingSqlDriver::script().failures << qMakePair(QString("DROP VIEW V1"), QString("in use"));
    QVERIFY(!m_factory.ExecuteDropAllViewsQuery(m_database, errors));
    QCOMPARE(errors.size(), 1);
    QVERIFY(errors.first().contains("in use"));
    QCOMPARE(RecordingSqlDriver::script().statements.mid(1), (QStringList{"DROP VIEW V1", "DROP VIEW V2"}));
}

void TestDozMsSqlQueryFactory::flags()
{
    QVERIFY(m_factory.UseSelectUidInClause(256));
    QVERIFY(!m_factory.UseSelectUidInClause(257));
    QVERIFY(m_factory.CanInsertMultiple());
    QVERIFY(m_factory.NeedsNamedSubQueries());
    QVERIFY(m_factory.MakeRandomTempTableName().startsWith("##TT"));
    QCOMPARE(m_factory.MakeIsDistinctFromString(*m_database.driver(), "F", QVariant()), QString("(F IS NOT NULL)"));
    QCOMPARE(m_factory.MakeIsDistinctFromString(*m_database.driver(), "F", 3), QString("(F IS NULL OR F <> 3)"));
}

NOLU_TEST_MAIN(TestDozMsSqlQueryFactory)
#include "tst_dozmssqlqueryfactory.moc"
