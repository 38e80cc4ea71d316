#include "projectdatahelper.h"

#include "nolutestsupport.h"
#include "projectdbtestfile.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>

namespace {

const QDateTime Yesterday = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch() - 86400);

QuickPeekProjectInfo untouched()
{
    QuickPeekProjectInfo info;
    info.projectId = QStringLiteral("given");
    info.originalDatabase = QStringLiteral("given");
    info.description = QStringLiteral("given");
    info.revision = QStringLiteral("given");
    info.pageSize = -3;
    return info;
}

bool setModified(const QString &path, const QDateTime &time)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && file.setFileTime(time, QFileDevice::FileModificationTime);
}

} // namespace

class TestProjectDataHelper : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase() { shutdownFirebird(); }

    void sourceDatabase_data()
    {
        QTest::addColumn<bool>("withKey");
        QTest::addColumn<QString>("expected");
        QTest::newRow("key present") << true << "from key";
        QTest::newRow("key absent") << false << "from backup";
    }

    void sourceDatabase()
    {
        QFETCH(bool, withKey);
        QFETCH(QString, expected);
        const QString path = m_folder.filePath(QStringLiteral("source_%1.dbi").arg(withKey));
        {
            ProjectDbTestFile file(path, 8192, true);
            QVERIFY2(file.isValid(), qPrintable(file.error()));
            QStringList statements{
                "INSERT INTO PROJECT_DATA (ID, project_id, project_number, root_dir, project_version, geosystem, "
                "project_uid) VALUES (1, ' P-9 ', '0815', '/root', 79, '2', 'uid-1')",
                "INSERT INTO NODE (ID, description) VALUES (1, 'The project  ')",
                "INSERT INTO PROJECT_DATA_KV (\"KEY\", \"DATA\") VALUES ('ProjectCreator', 'anna')",
                "INSERT INTO PROJECT_DATA_KV (\"KEY\", \"DATA\") VALUES ('ProjectModifier', 'ben')",
                "INSERT INTO PROJECT_DATA_KV (\"KEY\", \"DATA\") VALUES ('Unknown', 'x')",
                "CREATE TABLE BACKUP_DATA (ID INTEGER, ORIGINAL_DATABASE VARCHAR(512))",
                "INSERT INTO BACKUP_DATA (ID, ORIGINAL_DATABASE) VALUES (1, 'from backup')"};
            if (withKey)
                statements << "INSERT INTO PROJECT_DATA_KV (\"KEY\", \"DATA\") VALUES ('OriginalDatabase', 'from key')";
            QVERIFY2(file.execute(statements), qPrintable(file.error()));
        }
        QVERIFY(setModified(path, Yesterday));

        QuickPeekProjectInfo info = untouched();
        ProjectDataHelper::FillProjectInfoFromDatabase(path, info);
        QCOMPARE(info.originalDatabase, expected);
        QCOMPARE(info.projectId, QStringLiteral("P-9"));
        QCOMPARE(info.projectNumber, QStringLiteral("0815"));
        QCOMPARE(info.rootDir, QStringLiteral("/root"));
        QCOMPARE(info.projectVersion, QStringLiteral("79"));
        QCOMPARE(info.projectUid, QStringLiteral("uid-1"));
        QCOMPARE(info.pageSize, 8192);
        QCOMPARE(info.description, QStringLiteral("The project"));
        QCOMPARE(info.creator, QStringLiteral("anna"));
        QCOMPARE(info.modifier, QStringLiteral("ben"));
        QCOMPARE(info.revision, QStringLiteral("given"));
        // The old code 2 is Gauss-Krueger strip 4.
        GeoSystemSettings old;
        old.InitFromOldSystem(2);
        QCOMPARE(info.geoSystem.Serialize(), old.Serialize());
        QCOMPARE(QFileInfo(path).lastModified(), Yesterday);
        QVERIFY(!QSqlDatabase::contains(QStringLiteral("DB_PEEK_C1")));
    }

    void missingTablesKeepTheGivenValues()
    {
        // A database with no tables at all: every query fails.
        const QString path = m_folder.filePath(QStringLiteral("empty.dbi"));
        {
            ProjectDbTestFile file(path, 8192, false);
            QVERIFY2(file.isValid(), qPrintable(file.error()));
        }
        QVERIFY(setModified(path, Yesterday));
        QuickPeekProjectInfo info = untouched();
        ProjectDataHelper::FillProjectInfoFromDatabase(path, info);
        QCOMPARE(info.projectId, QStringLiteral("given"));
        QCOMPARE(info.originalDatabase, QStringLiteral("given"));
        QCOMPARE(info.pageSize, -3);
        QCOMPARE(QFileInfo(path).lastModified(), Yesterday);
        QVERIFY(!QSqlDatabase::contains(QStringLiteral("DB_PEEK_C1")));
    }

    void pathsThatNameNoDatabase_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("exists");
        QTest::newRow("no such file") << "missing.dbi" << false;
        QTest::newRow("not a database") << "text.dbi" << true;
    }

    void pathsThatNameNoDatabase()
    {
        QFETCH(QString, name);
        QFETCH(bool, exists);
        const QString path = m_folder.filePath(name);
        if (exists) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write("no database") > 0);
            file.close();
            QVERIFY(setModified(path, Yesterday));
        }
        QuickPeekProjectInfo info = untouched();
        ProjectDataHelper::FillProjectInfoFromDatabase(path, info);
        QCOMPARE(info.projectId, QStringLiteral("given"));
        QCOMPARE(info.pageSize, -3);
        QCOMPARE(QFileInfo::exists(path), exists);
        if (exists)
            QCOMPARE(QFileInfo(path).lastModified(), Yesterday);
        QVERIFY(!ProjectDataHelper::UpdateRootDirPathInDatabase(path, QStringLiteral("/x")));
        QVERIFY(!QSqlDatabase::contains(QStringLiteral("DB_PEEK_C1")));
        // A refused update leaves the file as it was, and makes none where there was none.
        QCOMPARE(QFileInfo::exists(path), exists);
        if (exists) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), QByteArray("no database"));
        }
    }

    void rootFolderIsStoredExactly()
    {
        const QString path = m_folder.filePath(QStringLiteral("root.dbi"));
        {
            ProjectDbTestFile file(path, 8192, true);
            QVERIFY2(file.isValid(), qPrintable(file.error()));
            QVERIFY2(file.execute({"INSERT INTO PROJECT_DATA (ID, root_dir) VALUES (1, '/old')"}),
                     qPrintable(file.error()));
        }
        const QString root = QStringLiteral("/data/O'Neil's plans'; DROP TABLE NODE; --");
        QVERIFY(ProjectDataHelper::UpdateRootDirPathInDatabase(path, root));
        QVERIFY(!QSqlDatabase::contains(QStringLiteral("DB_PEEK_C1")));
        QuickPeekProjectInfo info;
        ProjectDataHelper::FillProjectInfoFromDatabase(path, info);
        QCOMPARE(info.rootDir, root);
        ProjectDbTestFile file(path);
        QVERIFY(file.tables().contains(QStringLiteral("NODE")));
    }

    void numericGeoSystemAndStoredForm_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("oldCode");
        QTest::newRow("old code") << "7" << 7;
        QTest::newRow("stored form") << "" << -1;
    }

    void numericGeoSystemAndStoredForm()
    {
        QFETCH(QString, stored);
        QFETCH(int, oldCode);
        GeoSystemSettings expected;
        if (oldCode >= 0) {
            expected.InitFromOldSystem(oldCode);
        } else {
            expected.InitFromOldSystem(3);
            expected.epsg = QStringLiteral("25832");
            stored = expected.Serialize();
        }
        const QString path = m_folder.filePath(QStringLiteral("geo_%1.dbi").arg(oldCode + 1));
        {
            ProjectDbTestFile file(path, 8192, true);
            QVERIFY2(file.isValid(), qPrintable(file.error()));
            QVERIFY2(file.execute({QStringLiteral("INSERT INTO PROJECT_DATA (ID, geosystem) VALUES (1, '%1')").arg(stored)}),
                     qPrintable(file.error()));
        }
        QuickPeekProjectInfo info;
        info.geoSystem.SetNull();
        ProjectDataHelper::FillProjectInfoFromDatabase(path, info);
        QCOMPARE(info.geoSystem.Serialize(), expected.Serialize());
    }

private:
    NoluTest::TestFolder m_folder;
};

NOLU_TEST_MAIN(TestProjectDataHelper)
#include "tst_projectdatahelper.moc"
