#include "ruvpathutils.h"
#include "nolutestsupport.h"

class TestRuvPathUtils : public QObject
{
    Q_OBJECT
private slots:
    void findFileCaseInsensitive_data();
    void findFileCaseInsensitive();
};

void TestRuvPathUtils::findFileCaseInsensitive_data()
{
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("found");

    QTest::newRow("exact name") << "Grids/BETA2007.gsb" << "Grids/BETA2007.gsb";
    QTest::newRow("other case") << "Grids/BETA2007.GSB" << "Grids/BETA2007.gsb";
    QTest::newRow("backslashes") << "Grids\\beta2007.Gsb" << "Grids/BETA2007.gsb";
    QTest::newRow("exact beats a case twin") << "Grids/twin.txt" << "Grids/twin.txt";
    QTest::newRow("missing") << "Grids/other.gsb" << "";
    QTest::newRow("folder is no file") << "Grids" << "";
    QTest::newRow("missing folder") << "None/BETA2007.gsb" << "";
}

void TestRuvPathUtils::findFileCaseInsensitive()
{
    QFETCH(QString, asked);
    QFETCH(QString, found);
    NoluTest::TestFolder folder;
    QVERIFY(!folder.write(QStringLiteral("Grids/BETA2007.gsb"), "grid").isEmpty());
    QVERIFY(!folder.write(QStringLiteral("Grids/TWIN.txt"), "upper").isEmpty());
    QVERIFY(!folder.write(QStringLiteral("Grids/twin.txt"), "lower").isEmpty());

    const QString expected = found.isEmpty() ? QString() : folder.filePath(found);
    QCOMPARE(Ruv::FindFileCaseInsensitive(folder.path() + QLatin1Char('/') + asked), expected);
}

NOLU_TEST_MAIN(TestRuvPathUtils)
#include "tst_ruvpathutils.moc"
