#include "dbtestfixture.h"
#include "dozsqlhelpers.h"

#include <QSqlError>
#include <QSqlQuery>

Q_DECLARE_METATYPE(DozFieldTypeId)
Q_DECLARE_METATYPE(QVariant::Type)
Q_DECLARE_METATYPE(QSqlError)

namespace {
const QUuid kUid(QStringLiteral("{6f9619ff-8b86-d011-b42d-00cf4fc964ff}"));
const QString kUidText = QStringLiteral("6F9619FF-8B86-D011-B42D-00CF4FC964FF");
} // namespace

class TestDozSqlHelpers : public QObject
{
    Q_OBJECT
private slots:
    void texts_data();
    void texts();
    void inListOfDuplicateUidsHasOneItem();
    void appendConditions();
    void namedPlaceholderConditions_data();
    void namedPlaceholderConditions();
    void sqlErrorText_data();
    void sqlErrorText();
    void lastExecutedQueryFillsBoundValues();
    void fieldTypeNames_data();
    void fieldTypeNames();
    void variantTypes_data();
    void variantTypes();
};

void TestDozSqlHelpers::texts_data()
{
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");

    QTest::newRow("literal doubles apostrophes") << Ruv::EncloseInQuotes("O'Neil") << "'O''Neil'";
    QTest::newRow("quoted name doubles quotes") << Ruv::EncloseInDblQuotes("A\"B") << "\"A\"\"B\"";
    QTest::newRow("full field name") << Ruv::MakeFullFieldName("T", "F") << "T.F";
    QTest::newRow("full field name without table") << Ruv::MakeFullFieldName("", "F") << "F";
    QTest::newRow("field list with table") << Ruv::MakeFieldNameListString("T", {"A", "B"}) << "T.A, T.B";
    QTest::newRow("named placeholders") << Ruv::MakeFieldListValueNamedPlaceholderString({"A", "B"})
                                        << "(A, B) VALUES (:A, :B)";
    QTest::newRow("positional placeholders") << Ruv::MakeFieldListValuePositionalPlaceholderString({"A", "B", "C"})
                                             << "(A, B, C) VALUES (?, ?, ?)";
    QTest::newRow("set list in key order")
        << Ruv::MakeSetValuesNamedPlaceholderString({{"B", 2}, {"A", QVariant()}}) << "\"A\" = :A, \"B\" = :B";

    QTest::newRow("where added") << Ruv::MakeWhereFilterString("X = 1") << " WHERE X = 1";
    QTest::newRow("where kept in lower case") << Ruv::MakeWhereFilterString(" where X = 1") << " where X = 1";
    QTest::newRow("where inside a name is no keyword")
        << Ruv::MakeWhereFilterString("NOWHERE = 1") << " WHERE NOWHERE = 1";
    QTest::newRow("where inside a sub-select is no keyword")
        << Ruv::MakeWhereFilterString("ID IN (SELECT ID FROM T WHERE X = 1)")
        << " WHERE ID IN (SELECT ID FROM T WHERE X = 1)";
    QTest::newRow("empty where") << Ruv::MakeWhereFilterString("") << "";
    QTest::newRow("uid filter with where") << Ruv::MakeWhereFilterStringForUid("UID", kUid, true)
                                           << " WHERE (UID = '" + kUidText + "')";
    QTest::newRow("uid filter without where") << Ruv::MakeWhereFilterStringForUid("UID", kUid, false)
                                              << "(UID = '" + kUidText + "')";
    QTest::newRow("null uid filter") << Ruv::MakeWhereFilterStringForUid("UID", QUuid(), false) << "(UID = '')";
    QTest::newRow("uid in list filter") << Ruv::MakeWhereFilterInListString("UID", {kUid}, true)
                                        << " WHERE UID IN ('" + kUidText + "')";
    QTest::newRow("is null") << Ruv::MakeIncludeIsNullWhereCondition("F") << "F IS NULL";

    QTest::newRow("empty in list") << Ruv::MakeSqlInListString(QStringList()) << " IN ()";
    QTest::newRow("string in list") << Ruv::MakeSqlInListString(QStringList{"a", "b'c"}) << " IN ('a','b''c')";
    QTest::newRow("in list with field") << Ruv::MakeSqlInListString("F", QStringList{"a"}) << "\"F\"  IN ('a')";
    QTest::newRow("in select") << Ruv::MakeSqlInSelectFromString("T", "F") << "\"F\" IN (SELECT F FROM T)";

    QTest::newRow("select") << Ruv::MakeSelectQueryString("T", "A, B", "") << "SELECT A, B FROM T";
    QTest::newRow("select with condition") << Ruv::MakeSelectQueryString("T", "*", "X = 1")
                                           << "SELECT * FROM T WHERE  X = 1";
    QTest::newRow("select with uid filter")
        << Ruv::MakeSelectQueryString("T", "*", Ruv::MakeWhereFilterStringForUid("UID", kUid, true))
        << "SELECT * FROM T  WHERE (UID = '" + kUidText + "')";
    QTest::newRow("select with extra") << Ruv::MakeSelectQueryString("T", "*", " ORDER BY A", "")
                                       << "SELECT * FROM T ORDER BY A";
    QTest::newRow("select with sub-select condition")
        << Ruv::MakeSelectQueryString("T", "*", "ID IN (SELECT ID FROM S WHERE Y = 2)")
        << "SELECT * FROM T WHERE  ID IN (SELECT ID FROM S WHERE Y = 2)";
    QTest::newRow("select list of fields") << Ruv::MakeSelectQueryString("T", QStringList{"A", "B"}, "")
                                           << "SELECT A, B FROM T";
    QTest::newRow("join") << Ruv::MakeSelectWithJoinQueryString("A", "B", "ID", "AID", Ruv::Left)
                          << "SELECT B.* FROM A LEFT JOIN B ON  (A.ID = B.AID)";
    QTest::newRow("unknown join word")
        << Ruv::MakeSelectWithJoinQueryString("A", "B", "ID", "AID", static_cast<Ruv::JoinTypeId>(9))
        << "SELECT B.* FROM A  JOIN B ON  (A.ID = B.AID)";

    QTest::newRow("delete nothing") << Ruv::MakeDeleteQueryString("T", "", false) << "";
    QTest::newRow("delete all") << Ruv::MakeDeleteQueryString("T", "", true) << "DELETE FROM \"T\"";
    QTest::newRow("delete where") << Ruv::MakeDeleteQueryString("T", "X = 1", false)
                                  << "DELETE FROM \"T\" WHERE X = 1";
    QTest::newRow("delete by uid") << Ruv::MakeDeleteQueryString("T", "UID", kUid)
                                   << "DELETE FROM \"T\" WHERE (UID = '" + kUidText + "')";
    QTest::newRow("drop table") << Ruv::MakeDropTableString("T") << "DROP TABLE T";
    QTest::newRow("drop view") << MakeDropViewQueryString("V") << "DROP VIEW V";
    QTest::newRow("drop constraint") << MakeAlterTableDropConstraintQueryString("T", "PK")
                                     << "ALTER TABLE \"T\" DROP CONSTRAINT \"PK\"";
    QTest::newRow("create view") << MakeCreateViewStatement("V", "T", {"A", "B"}, "A > 1")
                                 << "CREATE VIEW V\n(\nA,\nB\n)\nAS\nSELECT\nT.A,\nT.B\nFROM\nT\n WHERE A > 1\n;";
    QTest::newRow("create view without condition") << MakeCreateViewStatement("V", "T", {"A"}, "")
                                                   << "CREATE VIEW V\n(\nA\n)\nAS\nSELECT\nT.A\nFROM\nT;";
    QTest::newRow("current time stamp") << Ruv::Q_CURRENT_TIME_STAMP << "CURRENT_TIMESTAMP";
}

void TestDozSqlHelpers::texts()
{
    QFETCH(QString, actual);
    QFETCH(QString, expected);
    QCOMPARE(actual, expected);
}

void TestDozSqlHelpers::inListOfDuplicateUidsHasOneItem()
{
    const QUuid other = QUuid::createUuid();
    const QString list = Ruv::MakeSqlInListString(QList<QUuid>{kUid, other, kUid});
    QCOMPARE(list.count(kUidText), 1);
    QVERIFY(list.contains(Ruv::UidToSqlText(other)));
    QCOMPARE(list.count(','), 1);
    QVERIFY(Ruv::IsNamedFieldPlaceHolder(":A"));
    QVERIFY(!Ruv::IsNamedFieldPlaceHolder(""));
    QVERIFY(!Ruv::IsNamedFieldPlaceHolder("A:"));
}

void TestDozSqlHelpers::appendConditions()
{
    QString where;
    QCOMPARE(Ruv::AppendAndWhereCondition(where, ""), QString());
    Ruv::AppendAndWhereCondition(where, "A");
    Ruv::AppendAndWhereCondition(where, "B");
    QCOMPARE(where, QString("(A) AND (B)"));
    Ruv::AppendOrWhereCondition(where, "C");
    QCOMPARE(where, QString("(A) AND (B) OR (C)"));
}

void TestDozSqlHelpers::namedPlaceholderConditions_data()
{
    QTest::addColumn<QVariantMap>("values");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<bool>("useKeys");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one non-null") << QVariantMap{{"A", 1}, {"B", QVariant()}} << QStringList() << false
                                  << " WHERE ( \"A\" = :A)";
    QTest::newRow("all null") << QVariantMap{{"B", QVariant()}} << QStringList() << false << "";
    QTest::newRow("empty") << QVariantMap() << QStringList() << false << "";
    QTest::newRow("keys in list order") << QVariantMap{{"A", 1}, {"B", 2}, {"C", 3}} << QStringList{"C", "A"} << true
                                        << " WHERE ( \"C\" = :C) AND ( \"A\" = :A)";
    QTest::newRow("missing key skipped") << QVariantMap{{"A", 1}} << QStringList{"X", "A"} << true
                                         << " WHERE ( \"A\" = :A)";
    QTest::newRow("no keys") << QVariantMap{{"A", 1}} << QStringList() << true << "";
}

void TestDozSqlHelpers::namedPlaceholderConditions()
{
    QFETCH(QVariantMap, values);
    QFETCH(QStringList, keys);
    QFETCH(bool, useKeys);
    QFETCH(QString, expected);
    const QString actual = useKeys ? Ruv::MakeWhereFilterNamedPlaceholderString(values, keys)
                                   : Ruv::MakeWhereFilterNamedPlaceholderString(values);
    QCOMPARE(actual, expected);
}

void TestDozSqlHelpers::sqlErrorText_data()
{
    QTest::addColumn<QSqlError>("error");
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QString>("expected");
    QTest::newRow("invalid") << QSqlError() << "SELECT 1" << "";
    QTest::newRow("statement error") << QSqlError("driver says", "db says", QSqlError::StatementError, "-204")
                                     << "SELECT 1" << "QSqlError [2]: db says driver says (-204)\r\n {SELECT 1}";
    QTest::newRow("same texts once, no statement for connection errors")
        << QSqlError("same", "same", QSqlError::ConnectionError, "335544344") << "SELECT 1"
        << "QSqlError [1]: same (335544344)";
    QTest::newRow("statement error without statement")
        << QSqlError("d", "b", QSqlError::StatementError, "1") << "" << "QSqlError [2]: b d (1)";
}

void TestDozSqlHelpers::sqlErrorText()
{
    QFETCH(QSqlError, error);
    QFETCH(QString, statement);
    QFETCH(QString, expected);
    QCOMPARE(Ruv::MakeSqlErrorText(error, statement), expected);
}

void TestDozSqlHelpers::lastExecutedQueryFillsBoundValues()
{
    // Engine-neutral: the text comes from Qt's query object, so an in-memory database is enough.
    {
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "helpers");
        database.setDatabaseName(":memory:");
        QVERIFY(database.open());
        QSqlQuery query(database);
        QVERIFY(query.prepare("SELECT :AB, :A"));
        query.bindValue(":A", 1);
        query.bindValue(":AB", "x");
        QVERIFY(query.exec());
        // ":A" must not be filled into the start of ":AB".
        QCOMPARE(Ruv::GetLastExecutedQuery(query), QString("SELECT x, 1"));
        QVERIFY(!query.exec("SELECT * FROM missing"));
        QVERIFY(Ruv::MakeSqlErrorText(query).endsWith("\r\n {SELECT * FROM missing}"));
    }
    QSqlDatabase::removeDatabase("helpers");
}

void TestDozSqlHelpers::fieldTypeNames_data()
{
    QTest::addColumn<DozFieldTypeId>("type");
    QTest::addColumn<QString>("name");
    QTest::newRow("invalid") << DozFieldTypeId::Invalid << "";
    QTest::newRow("out of range") << static_cast<DozFieldTypeId>(14) << "";
    QTest::newRow("bool") << DozFieldTypeId::Bool << "Bool";
    QTest::newRow("small") << DozFieldTypeId::SmallInteger << "Small Integer";
    QTest::newRow("date time") << DozFieldTypeId::DateTime << "Date Time";
    QTest::newRow("uid list") << DozFieldTypeId::UidList << "UID List";
    QTest::newRow("blob") << DozFieldTypeId::Blob << "Blob";
}

void TestDozSqlHelpers::fieldTypeNames()
{
    QFETCH(DozFieldTypeId, type);
    QFETCH(QString, name);
    QCOMPARE(FieldTypeToString(type), name);
}

void TestDozSqlHelpers::variantTypes_data()
{
    QTest::addColumn<QVariant::Type>("variantType");
    QTest::addColumn<DozFieldTypeId>("fieldType");
    QTest::newRow("bool") << QVariant::Bool << DozFieldTypeId::Bool;
    QTest::newRow("uint") << QVariant::UInt << DozFieldTypeId::Integer;
    QTest::newRow("ulonglong") << QVariant::ULongLong << DozFieldTypeId::BigInteger;
    QTest::newRow("double") << QVariant::Double << DozFieldTypeId::Float;
    QTest::newRow("url") << QVariant::Url << DozFieldTypeId::VarChar;
    QTest::newRow("bit array") << QVariant::BitArray << DozFieldTypeId::Blob;
    QTest::newRow("time") << QVariant::Time << DozFieldTypeId::Time;
    QTest::newRow("uuid") << QVariant::Uuid << DozFieldTypeId::Uid;
    QTest::newRow("point") << QVariant::Point << DozFieldTypeId::Invalid;
}

void TestDozSqlHelpers::variantTypes()
{
    QFETCH(QVariant::Type, variantType);
    QFETCH(DozFieldTypeId, fieldType);
    QCOMPARE(VariantTypeToDozFieldType(variantType), fieldType);
}

NOLU_TEST_MAIN(TestDozSqlHelpers)
#include "tst_dozsqlhelpers.moc"
