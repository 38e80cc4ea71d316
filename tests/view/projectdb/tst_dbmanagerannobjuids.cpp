#include "dbmanager.h"
#include "nolutestsupport.h"
#include "projectdbtestfile.h"

#include <QSqlDatabase>

namespace {

const QUuid FileA(QStringLiteral("{00000000-0000-0000-0000-00000000000a}"));
const QUuid FileB(QStringLiteral("{00000000-0000-0000-0000-00000000000b}"));

QUuid object(int number)
{
    return QUuid(QStringLiteral("{00000000-0000-0000-0001-%1}").arg(number, 12, 10, QLatin1Char('0')));
}

} // namespace

class TestDbManagerAnnObjUids : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanupTestCase();
    void fullSaveAndLoad();
    void updatingOneFile_data();
    void updatingOneFile();

private:
    QMap<QUuid, QList<QUuid>> load();

    NoluTest::TestFolder m_folder;
    QString m_error;
    QString m_path;
    int m_count = 0;
};

void TestDbManagerAnnObjUids::init()
{
    m_error.clear();
    m_path = m_folder.filePath(QStringLiteral("a%1.dbi").arg(++m_count));
    ProjectDbTestFile file(m_path, 8192, true);
    QVERIFY2(file.isValid(), qPrintable(file.error()));
}

void TestDbManagerAnnObjUids::cleanupTestCase()
{
    shutdownFirebird();
}

QMap<QUuid, QList<QUuid>> TestDbManagerAnnObjUids::load()
{
    DefaultConnection connection(m_path);
    DBManager manager(nullptr, nullptr, &m_error);
    ProjectInfo info;
    info.annObjectUids[FileB] << object(99);
    if (!manager.LoadAnnObjUIDs(info))
        m_error.prepend(QStringLiteral("load: "));
    return info.annObjectUids;
}

void TestDbManagerAnnObjUids::fullSaveAndLoad()
{
    DBManager manager(nullptr, nullptr, &m_error);
    {
        DefaultConnection connection(m_path);
        TotalInfo empty;
        QVERIFY2(manager.SaveAnnObjUIDs(empty), qPrintable(m_error));
        TotalInfo total;
        total.info.annObjectUids[FileB] = {object(3), object(1)};
        total.info.annObjectUids[FileA] = {object(2)};
        QSqlDatabase database = QSqlDatabase::database();
        database.transaction();
        QVERIFY2(manager.SaveAnnObjUIDs(total), qPrintable(m_error));
        QVERIFY(database.commit());
    }
    QMap<QUuid, QList<QUuid>> read = load();
    QVERIFY2(m_error.isEmpty(), qPrintable(m_error));
    QCOMPARE(read.value(FileA), QList<QUuid>{object(2)});
    QCOMPARE(read.value(FileB), QList<QUuid>({object(3), object(1)}));
    ProjectDbTestFile file(m_path);
    QCOMPARE(file.column(QStringLiteral("select ID from FILE_OBJECTS order by ID")), QVariantList({0, 1, 2}));
    file.close();

    // An update of one file continues after the highest identifier.
    QList<QUuid> objects{object(2), object(7)};
    QVERIFY2(manager.SaveAnnObjUIDs(FileA, objects, m_path, false, false, true), qPrintable(m_error));
    QCOMPARE(objects, QList<QUuid>{object(7)});
    QVERIFY(file.reopen());
    QCOMPARE(file.column(QStringLiteral("select ID from FILE_OBJECTS where qUuidObj = '%1'")
                             .arg(object(7).toString(QUuid::WithoutBraces))),
             QVariantList{3});
}

void TestDbManagerAnnObjUids::updatingOneFile_data()
{
    QTest::addColumn<bool>("synchronise");
    QTest::addColumn<QList<QUuid>>("second");
    QTest::addColumn<QList<QUuid>>("expectedA");

    const QList<QUuid> both{object(1), object(2)};
    QTest::newRow("same list again") << true << both << both;
    QTest::newRow("one object removed") << true << QList<QUuid>{object(2)} << QList<QUuid>{object(2)};
    QTest::newRow("without synchronising") << false << both
                                           << QList<QUuid>({object(1), object(2), object(1), object(2)});
}

void TestDbManagerAnnObjUids::updatingOneFile()
{
    QFETCH(bool, synchronise);
    QFETCH(QList<QUuid>, second);
    QFETCH(QList<QUuid>, expectedA);
    DBManager manager(nullptr, nullptr, &m_error);
    QList<QUuid> first{object(1), object(2)};
    QVERIFY2(manager.SaveAnnObjUIDs(FileA, first, m_path, false, false, synchronise), qPrintable(m_error));
    QList<QUuid> other{object(1)};
    QVERIFY2(manager.SaveAnnObjUIDs(FileB, other, m_path, false, false, synchronise), qPrintable(m_error));
    QVERIFY2(manager.SaveAnnObjUIDs(FileA, second, m_path, false, false, synchronise), qPrintable(m_error));
    QVERIFY(!manager.IsActive());
    const QMap<QUuid, QList<QUuid>> read = load();
    QVERIFY2(m_error.isEmpty(), qPrintable(m_error));
    QList<QUuid> storedA = read.value(FileA);
    std::sort(storedA.begin(), storedA.end());
    std::sort(expectedA.begin(), expectedA.end());
    QCOMPARE(storedA, expectedA);
    QCOMPARE(read.value(FileB), QList<QUuid>{object(1)});
}

NOLU_TEST_MAIN(TestDbManagerAnnObjUids)
#include "tst_dbmanagerannobjuids.moc"
