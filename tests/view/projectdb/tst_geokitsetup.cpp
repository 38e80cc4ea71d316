#include "geokit.h"
#include "geokitsetup.h"
#include "geosystemsettings.h"
#include "nolutestsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace {

QString installedGrid()
{
    const QStringList hits = QDir(QStringLiteral("/usr/share/proj")).entryList(QDir::Files);
    for (const QString &name : hits)
        if (name.compare(QLatin1String("BETA2007.gsb"), Qt::CaseInsensitive) == 0)
            return QDir(QStringLiteral("/usr/share/proj")).filePath(name);
    return QString();
}

QString programGrid()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/BETA2007.GSB");
}

} // namespace

// The kit's state is process-wide, so the order of these cases matters: the first two run
// before anything has used the kit.
class TestGeoKitSetup : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void gridSetBeforeUseIsHandedOverAtTheFirstConversion();
    void predefinedSystems();
    void resolvePath_data();
    void resolvePath();
    void sameGridTwiceLoadsOnce();
    void missingGridFallsBackToTheProgramFoldersGrid();
    void failedConversionLeavesThePoint();

private:
    NoluTest::TestFolder m_folder;
    QString m_grid;
    QString m_gridA;
    QString m_gridB;
};

void TestGeoKitSetup::initTestCase()
{
    m_grid = installedGrid();
    if (m_grid.isEmpty())
        QSKIP("the NTv2 grid of proj-data is not installed");
    m_gridA = m_folder.filePath(QStringLiteral("gridA.gsb"));
    m_gridB = m_folder.filePath(QStringLiteral("Grid B.GSB"));
    QVERIFY(QFile::link(m_grid, m_gridA));
    QVERIFY(QFile::link(m_grid, m_gridB));
}

void TestGeoKitSetup::gridSetBeforeUseIsHandedOverAtTheFirstConversion()
{
    SetNTV2(m_gridA);
    QCOMPARE(GeoKit::GridLoads(), 0);
    QVERIFY(PredefinedGeoSystems().isEmpty());

    double x = 500000;
    double y = 5500000;
    QVERIFY(ConvertUTM32ToGK3(x, y) != 0);
    QVERIFY2(std::abs(x - 3500075.19) < 0.05, qPrintable(QString::number(x, 'f', 3)));
    QVERIFY2(std::abs(y - 5501761.16) < 0.05, qPrintable(QString::number(y, 'f', 3)));
    QCOMPARE(GeoKit::GridLoads(), 1);
    QCOMPARE(GeoKit::GridFile(), m_gridA);
    QCOMPARE(PredefinedGeoSystems().size(), 8);
}

void TestGeoKitSetup::predefinedSystems()
{
    struct Expected
    {
        int oldSystem;
        quint16 coordinateSystem;
        quint16 referenceSystem;
        quint16 strip;
    };
    const Expected table[] = {{0, 2, 162, 2},  {1, 2, 162, 3},  {2, 2, 162, 4},  {3, 3, 163, 32},
                              {4, 6, 163, 0},  {6, 3, 163, 31}, {7, 3, 163, 33}, {8, 2, 247, 4}};

    // A coordinate-system header may replace entries; loading the table again restores them.
    PredefinedGeoSystems()[eGeoSystemUTM32] = PredefinedGeoSystem{2, 126, 3};
    PredefinedGeoSystems()[42] = PredefinedGeoSystem{1, 1, 1};
    LoadPredefinedGeoSystems();

    QVERIFY(!PredefinedGeoSystems().contains(eGeoSystemNone));
    QVERIFY(PredefinedGeoSystems().contains(42));
    for (const Expected &entry : table) {
        const PredefinedGeoSystem system = PredefinedGeoSystems().value(entry.oldSystem);
        QCOMPARE(system.coordinateSystem, entry.coordinateSystem);
        QCOMPARE(system.referenceSystem, entry.referenceSystem);
        QCOMPARE(system.strip, entry.strip);
    }
    PredefinedGeoSystems().remove(42);
}

void TestGeoKitSetup::resolvePath_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("resolved");

    QTest::newRow("default name") << "BETA2007.GSB" << programGrid();
    QTest::newRow("empty") << "" << programGrid();
    QTest::newRow("missing relative") << "grids/none.gsb" << programGrid();
    QTest::newRow("missing absolute") << "/nowhere/none.gsb" << programGrid();
    QTest::newRow("drive letter") << "C:\\Grids\\BETA2007.GSB" << programGrid();
    QTest::newRow("existing absolute") << "@A" << "@A";
    QTest::newRow("other case") << "@a" << "@A";
    QTest::newRow("backslashes") << "@b" << "@B";
}

void TestGeoKitSetup::resolvePath()
{
    QFETCH(QString, setting);
    QFETCH(QString, resolved);
    const auto expand = [this](const QString &text) {
        if (text == QLatin1String("@A"))
            return m_gridA;
        if (text == QLatin1String("@a"))
            return m_folder.filePath(QStringLiteral("GRIDA.gsb"));
        if (text == QLatin1String("@B"))
            return m_gridB;
        if (text == QLatin1String("@b"))
            return QString(m_gridB).replace(QLatin1Char('/'), QLatin1Char('\\'));
        return text;
    };
    QCOMPARE(ResolveNTV2Path(expand(setting)), expand(resolved));
}

void TestGeoKitSetup::sameGridTwiceLoadsOnce()
{
    const int before = GeoKit::GridLoads();
    SetNTV2(m_gridB);
    SetNTV2(m_gridB);
    QCOMPARE(GeoKit::GridLoads(), before + 1);
    QCOMPARE(GeoKit::GridFile(), m_gridB);
    SetNTV2(m_gridA);
    SetNTV2(m_gridA);
    QCOMPARE(GeoKit::GridLoads(), before + 2);
    QCOMPARE(GeoKit::GridFile(), m_gridA);
}

// The program folder holds no grid on this system; the kit then finds PROJ's copy by name.
void TestGeoKitSetup::missingGridFallsBackToTheProgramFoldersGrid()
{
    SetNTV2(m_folder.filePath(QStringLiteral("missing.gsb")));
    QCOMPARE(GeoKit::GridFile(), m_grid);
    double x = 500000;
    double y = 5500000;
    QVERIFY(ConvertUTM32ToGK3(x, y) != 0);
    QVERIFY(std::abs(x - 3500075.19) < 0.05);
}

void TestGeoKitSetup::failedConversionLeavesThePoint()
{
    // The equator lies outside the grid.
    double x = 500000;
    double y = 0;
    QCOMPARE(ConvertUTM32ToGK3(x, y), 0);
    QCOMPARE(x, 500000.0);
    QCOMPARE(y, 0.0);
}

NOLU_TEST_MAIN(TestGeoKitSetup)
#include "tst_geokitsetup.moc"
