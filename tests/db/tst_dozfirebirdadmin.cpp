#include "dbtestfixture.h"
#include "dozdatabasedrivermanager.h"
#include "dozfirebirdadmin.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

class TestDozFirebirdAdmin : public QObject
{
    Q_OBJECT
private slots:
    void cleanupTestCase();
    void defaults();
    void createWithSettingsReadsThemBack_data();
    void createWithSettingsReadsThemBack();
    void failuresCarryTheEngineText();
    void readOnlySwitch();
    void primaryKeysAndViews();
    void characterFieldLength_data();
    void characterFieldLength();

private:
    std::unique_ptr<FirebirdTestDatabase> m_schema;
};

void TestDozFirebirdAdmin::cleanupTestCase()
{
    m_schema.reset();
    shutdownFirebird();
}

void TestDozFirebirdAdmin::defaults()
{
    QCOMPARE(FB_GetDefaultPageSize(), 16384u);
    QCOMPARE(FB_GetDefaultCharacterSet(), QString("UTF8"));
    QCOMPARE(FB_GetDefaultCollation(Qt::CaseInsensitive), QString("UNICODE_CI"));
    QCOMPARE(FB_GetDefaultCollation(Qt::CaseSensitive), QString("UNICODE"));
}

void TestDozFirebirdAdmin::createWithSettingsReadsThemBack_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("characterSet");
    QTest::addColumn<QString>("collation");
    QTest::addColumn<uint>("pageSize");
    QTest::newRow("defaults") << "d.fdb" << "UTF8" << "UNICODE_CI" << 16384u;
    QTest::newRow("case sensitive, small pages") << "s.fdb" << "UTF8" << "UNICODE" << 8192u;
    QTest::newRow("no collation") << "n.fdb" << "WIN1252" << "" << 4096u;
    QTest::newRow("apostrophe in name") << "o'neil.fdb" << "UTF8" << "UNICODE_CI" << 16384u;
}

void TestDozFirebirdAdmin::createWithSettingsReadsThemBack()
{
    QFETCH(QString, fileName);
    QFETCH(QString, characterSet);
    QFETCH(QString, collation);
    QFETCH(uint, pageSize);
    NoluTest::TestFolder folder;
    const QString path = folder.filePath(fileName);
    QString error;
    QVERIFY2(FB_CreateNewDatabaseFile(path, characterSet, collation, pageSize, error), qPrintable(error));
    int readBack = 0;
    QVERIFY2(FB_GetPageSize(path, readBack, error), qPrintable(error));
    QCOMPARE(readBack, int(pageSize));

    DozDatabaseConnection connection(DozDatabaseDriverManager::Instance()->ConnectionParametersFromFilePath(path));
    QVERIFY2(connection.OpenDatabase(true), qPrintable(connection.LastError()));
    QSqlQuery query(connection.Database());
    QVERIFY(query.exec("SELECT TRIM(D.RDB$CHARACTER_SET_NAME), TRIM(C.RDB$DEFAULT_COLLATE_NAME), "
                       "(SELECT MON$SQL_DIALECT FROM MON$DATABASE) FROM RDB$DATABASE D "
                       "JOIN RDB$CHARACTER_SETS C ON C.RDB$CHARACTER_SET_NAME = D.RDB$CHARACTER_SET_NAME"));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toString(), characterSet);
    QCOMPARE(query.value(1).toString(), collation.isEmpty() ? characterSet : collation);
    QCOMPARE(query.value(2).toInt(), 3);
}

void TestDozFirebirdAdmin::failuresCarryTheEngineText()
{
    NoluTest::TestFolder folder;
    const QString missing = folder.filePath("missing.fdb");
    QString error;
    int pageSize = -1;
    QVERIFY(!FB_GetPageSize(missing, pageSize, error));
    QVERIFY2(error.contains("missing.fdb"), qPrintable(error));
    QCOMPARE(pageSize, -1);
    error.clear();
    QVERIFY(!FB_SetDatabaseReadOnly(missing, true, error));
    QVERIFY2(error.contains("missing.fdb"), qPrintable(error));
    error.clear();
    QVERIFY(!FB_CreateNewDatabaseFile(folder.filePath("no/such/folder/x.fdb"), error));
    QVERIFY(!error.isEmpty());
    // An unknown collation is the engine's refusal, and leaves no file.
    const QString bad = folder.filePath("bad.fdb");
    QVERIFY(!FB_CreateNewDatabaseFile(bad, "UTF8", "NO_SUCH_COLLATION", 16384, error));
    QVERIFY(!QFileInfo::exists(bad));
}

void TestDozFirebirdAdmin::readOnlySwitch()
{
    FirebirdTestDatabase db;
    QVERIFY(db.isValid());
    QVERIFY(db.execute({"CREATE TABLE T (A INTEGER)"}));
    const DozDatabaseConnectionParameters parameters = db.connection().ConnectionParameters();
    db.close();
    QString error;
    QVERIFY2(FB_SetDatabaseReadOnly(db.filePath(), true, error), qPrintable(error));
    {
        DozDatabaseConnection connection(parameters);
        QVERIFY(connection.OpenDatabase(true));
        QSqlQuery query(connection.Database());
        QVERIFY(query.exec("SELECT COUNT(*) FROM T"));
        query.clear();
        QVERIFY(!query.exec("INSERT INTO T VALUES (1)"));
    }
    QVERIFY2(FB_SetDatabaseReadOnly(parameters, false, error), qPrintable(error));
    DozDatabaseConnection connection(parameters);
    QVERIFY(connection.OpenDatabase(true));
    QSqlQuery query(connection.Database());
    QVERIFY2(query.exec("INSERT INTO T VALUES (1)"), qPrintable(query.lastError().text()));
}

void TestDozFirebirdAdmin::primaryKeysAndViews()
{
    FirebirdTestDatabase db;
    QVERIFY(db.isValid());
    QMap<QString, QString> keys{{"OTHER", "KEPT"}};
    QStringList views{"kept"};
    QCOMPARE(FB_GetAllViewNamesForDatabase(db.database(), views), qMakePair(true, QString()));
    QCOMPARE(views, QStringList{"kept"});

    QVERIFY(db.execute({"CREATE TABLE A (ID INTEGER NOT NULL, CONSTRAINT PK_A PRIMARY KEY (ID))",
                        "CREATE TABLE B (ID INTEGER NOT NULL PRIMARY KEY, X INTEGER)", "CREATE TABLE C (X INTEGER)",
                        "CREATE VIEW VB AS SELECT X FROM B"}));
    QCOMPARE(FB_GetAllPrimaryKeysForDatabase(db.database(), keys), qMakePair(true, QString()));
    QCOMPARE(keys.value("A"), QString("PK_A"));
    QVERIFY(keys.value("B").startsWith("INTEG_"));
    QVERIFY(!keys.contains("C"));
    QCOMPARE(keys.value("OTHER"), QString("KEPT"));
    QCOMPARE(FB_GetAllViewNamesForDatabase(db.database(), views), qMakePair(true, QString()));
    QCOMPARE(views, (QStringList{"kept", "VB"}));

    // A failure leaves the output as it was and carries the error text.
    db.database().close();
    QStringList untouched{"x"};
    const QPair<bool, QString> failed = FB_GetAllViewNamesForDatabase(db.database(), untouched);
    QVERIFY(!failed.first);
    QCOMPARE(untouched, QStringList{"x"});
}

void TestDozFirebirdAdmin::characterFieldLength_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("length");
    QTest::newRow("varchar") << "T" << "NAME" << 40;
    QTest::newRow("uid") << "T" << "UID" << 36;
    QTest::newRow("integer") << "T" << "N" << -1;
    QTest::newRow("missing field") << "T" << "NONE" << -1;
    QTest::newRow("view column") << "V" << "NAME" << -1;
    QTest::newRow("quote in table name") << "Q'T" << "NAME" << 12;
    QTest::newRow("injected text") << "T' OR '1'='1" << "NAME" << -1;
}

void TestDozFirebirdAdmin::characterFieldLength()
{
    QFETCH(QString, table);
    QFETCH(QString, field);
    QFETCH(int, length);
    if (!m_schema) {
        m_schema = std::make_unique<FirebirdTestDatabase>();
        QVERIFY(m_schema->execute({"CREATE TABLE T (UID CHAR(36) CHARACTER SET NONE, NAME VARCHAR(40), N INTEGER)",
                                   "CREATE VIEW V AS SELECT NAME FROM T",
                                   "CREATE TABLE \"Q'T\" (NAME VARCHAR(12))"}));
    }
    QCOMPARE(FB_GetCharacterFieldLength(m_schema->database(), table, field), length);
}

NOLU_TEST_MAIN(TestDozFirebirdAdmin)
#include "tst_dozfirebirdadmin.moc"
