#include "geokit.h"
#include "nolutestsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace {

struct Frame
{
    unsigned short coordinateSystem;
    unsigned short referenceSystem;
    unsigned short strip;
};

int convert(double &x, double &y, const Frame &from, const Frame &to)
{
    double outX = 0;
    double outY = 0;
    const int result = coordtrans(x, y, nullptr, from.coordinateSystem, from.referenceSystem, &outX, &outY, nullptr,
                                  to.coordinateSystem, to.referenceSystem, to.strip);
    if (result) {
        x = outX;
        y = outY;
    }
    return result;
}

QString installedGrid()
{
    for (const QString &folder : {QStringLiteral("/usr/share/proj"), QStringLiteral("/usr/local/share/proj")}) {
        const QStringList hits = QDir(folder).entryList({QStringLiteral("*")}, QDir::Files);
        for (const QString &name : hits)
            if (name.compare(QLatin1String("BETA2007.gsb"), Qt::CaseInsensitive) == 0)
                return QDir(folder).filePath(name);
    }
    return QString();
}

} // namespace

Q_DECLARE_METATYPE(Frame)

class TestGeoKit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void withoutGridTheGridSystemFails();
    void gridIsFoundRegardlessOfCaseAndInPROJData();
    void sameGridTwiceIsReadOnce();
    void missingGridLeavesNone();
    void utm32ToGaussKrueger3ThroughTheGrid();
    void besselDatumsAgreeWithTheGrid_data();
    void besselDatumsAgreeWithTheGrid();
    void roundTrips_data();
    void roundTrips();
    void geographicIsLongitudeThenLatitude();
    void failuresLeaveOutputsUntouched_data();
    void failuresLeaveOutputsUntouched();

private:
    QString m_grid;
};

void TestGeoKit::initTestCase()
{
    m_grid = installedGrid();
    if (m_grid.isEmpty())
        QSKIP("the NTv2 grid of proj-data is not installed");
}

void TestGeoKit::withoutGridTheGridSystemFails()
{
    QCOMPARE(GeoKit::GridFile(), QString());
    double x = 32500000;
    double y = 5500000;
    QCOMPARE(convert(x, y, {3, 163, 0}, {2, 162, 3}), 0);
    QCOMPARE(x, 32500000.0);
    // Datums without the grid convert all the same.
    QVERIFY(convert(x, y, {3, 4, 0}, {2, 126, 3}) != 0);
}

void TestGeoKit::gridIsFoundRegardlessOfCaseAndInPROJData()
{
    NoluTest::TestFolder folder;
    const QString link = folder.filePath(QStringLiteral("beta2007.GSB"));
    QVERIFY(QFile::link(m_grid, link));

    QVERIFY(setntvbinaryfile(QDir(folder.path()).filePath(QStringLiteral("BETA2007.gsb")).toUtf8().constData()));
    QCOMPARE(GeoKit::GridFile(), QFileInfo(link).absoluteFilePath());

    // A folder without the file: the name is looked up among PROJ's data.
    QVERIFY(setntvbinaryfile(folder.filePath(QStringLiteral("sub/BETA2007.GSB")).toUtf8().constData()));
    QCOMPARE(GeoKit::GridFile(), m_grid);
}

void TestGeoKit::sameGridTwiceIsReadOnce()
{
    const QByteArray path = m_grid.toUtf8();
    QVERIFY(setntvbinaryfile(path.constData()));
    const int loads = GeoKit::GridLoads();
    QVERIFY(setntvbinaryfile(path.constData()));
    QVERIFY(setntvbinaryfile(path.toUpper().constData()));
    QCOMPARE(GeoKit::GridLoads(), loads);
}

void TestGeoKit::missingGridLeavesNone()
{
    QCOMPARE(setntvbinaryfile("/nowhere/NO-SUCH-GRID.gsb"), 0);
    QCOMPARE(GeoKit::GridFile(), QString());
    double x = 32500000;
    double y = 5500000;
    QCOMPARE(convert(x, y, {3, 163, 0}, {2, 162, 3}), 0);
    QCOMPARE(setntvbinaryfile(nullptr), 0);
    QVERIFY(setntvbinaryfile(m_grid.toUtf8().constData()));
}

void TestGeoKit::utm32ToGaussKrueger3ThroughTheGrid()
{
    QVERIFY(setntvbinaryfile(m_grid.toUtf8().constData()));
    double x = 32500000;
    double y = 5500000;
    QVERIFY(convert(x, y, {3, 163, 0}, {2, 162, 3}) != 0);
    QVERIFY2(std::abs(x - 3500075.19) < 0.05, qPrintable(QString::number(x, 'f', 3)));
    QVERIFY2(std::abs(y - 5501761.16) < 0.05, qPrintable(QString::number(y, 'f', 3)));
}

void TestGeoKit::besselDatumsAgreeWithTheGrid_data()
{
    QTest::addColumn<int>("referenceSystem");
    QTest::newRow("DHDN90 by seven parameters") << 126;
    QTest::newRow("DB_REF") << 247;
}

// A shift applied the wrong way round would land hundreds of metres off, which a round trip
// cannot tell.
void TestGeoKit::besselDatumsAgreeWithTheGrid()
{
    QFETCH(int, referenceSystem);
    QVERIFY(setntvbinaryfile(m_grid.toUtf8().constData()));
    double gx = 32612570.0;
    double gy = 5598455.0;
    QVERIFY(convert(gx, gy, {3, 4, 0}, {2, 162, 4}) != 0);
    double x = 32612570.0;
    double y = 5598455.0;
    QVERIFY(convert(x, y, {3, 4, 0}, {2, quint16(referenceSystem), 4}) != 0);
    const double distance = std::hypot(x - gx, y - gy);
    QVERIFY2(distance < 3.0 && distance > 0.01, qPrintable(QString::number(distance)));
}

void TestGeoKit::roundTrips_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<Frame>("from");
    QTest::addColumn<Frame>("to");

    QTest::newRow("GK3 grid to UTM32") << 3500075.19 << 5501761.16 << Frame{2, 162, 3} << Frame{3, 163, 32};
    QTest::newRow("GK4 grid to UTM33") << 4468000.0 << 5700000.0 << Frame{2, 162, 4} << Frame{3, 163, 33};
    QTest::newRow("UTM32 to GK2 grid") << 32350000.0 << 5650000.0 << Frame{3, 163, 0} << Frame{2, 162, 2};
    QTest::newRow("GK3 Helmert to GK3 grid") << 3500000.0 << 5500000.0 << Frame{2, 126, 3} << Frame{2, 162, 3};
    QTest::newRow("DB_REF GK4 to UTM32") << 4400000.0 << 5600000.0 << Frame{2, 247, 4} << Frame{3, 4, 32};
    QTest::newRow("UTM31 to geographic") << 31700000.0 << 5650000.0 << Frame{3, 4, 0} << Frame{6, 163, 0};
    QTest::newRow("geographic to GK5 grid") << 14.5 << 52.3 << Frame{6, 4, 0} << Frame{2, 162, 5};
    QTest::newRow("WGS84 to ETRS89 UTM") << 10.0 << 50.0 << Frame{6, 10, 0} << Frame{3, 4, 32};
}

void TestGeoKit::roundTrips()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(Frame, from);
    QFETCH(Frame, to);
    QVERIFY(setntvbinaryfile(m_grid.toUtf8().constData()));

    double cx = x;
    double cy = y;
    QVERIFY(convert(cx, cy, from, to) != 0);
    QVERIFY(cx != x || cy != y);
    // Going back, the strip of the start value is the output strip.
    const Frame backFrame{from.coordinateSystem, from.referenceSystem,
                          from.coordinateSystem == 6 ? quint16(0) : quint16(x / 1000000)};
    QVERIFY(convert(cx, cy, to, backFrame) != 0);
    const double tolerance = from.coordinateSystem == 6 ? 1e-8 : 0.001;
    QVERIFY2(std::abs(cx - x) < tolerance && std::abs(cy - y) < tolerance,
             qPrintable(QStringLiteral("%1 %2").arg(cx, 0, 'f', 6).arg(cy, 0, 'f', 6)));
}

void TestGeoKit::geographicIsLongitudeThenLatitude()
{
    double x = 32500000;
    double y = 5500000;
    QVERIFY(convert(x, y, {3, 4, 0}, {6, 4, 0}) != 0);
    QVERIFY(std::abs(x - 9.0) < 1e-9);
    QVERIFY(std::abs(y - 49.652542924) < 1e-8);
}

void TestGeoKit::failuresLeaveOutputsUntouched_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<Frame>("from");
    QTest::addColumn<Frame>("to");
    QTest::addColumn<bool>("withText");

    QTest::newRow("unknown reference system") << 32500000.0 << 5500000.0 << Frame{3, 99, 0} << Frame{2, 162, 3} << false;
    QTest::newRow("unknown coordinate system") << 32500000.0 << 5500000.0 << Frame{3, 163, 0} << Frame{9, 162, 3} << false;
    QTest::newRow("east value without zone") << 500000.0 << 5500000.0 << Frame{3, 163, 0} << Frame{2, 162, 3} << false;
    QTest::newRow("no output strip") << 32500000.0 << 5500000.0 << Frame{3, 163, 0} << Frame{2, 162, 0} << false;
    QTest::newRow("outside the grid") << 32500000.0 << 0.0 << Frame{3, 163, 0} << Frame{2, 162, 3} << false;
    QTest::newRow("text forms") << 32500000.0 << 5500000.0 << Frame{3, 163, 0} << Frame{2, 162, 3} << true;
}

void TestGeoKit::failuresLeaveOutputsUntouched()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(Frame, from);
    QFETCH(Frame, to);
    QFETCH(bool, withText);
    QVERIFY(setntvbinaryfile(m_grid.toUtf8().constData()));

    double outX = -1;
    double outY = -2;
    const int result = coordtrans(x, y, withText ? "1 2" : nullptr, from.coordinateSystem, from.referenceSystem, &outX,
                                  &outY, nullptr, to.coordinateSystem, to.referenceSystem, to.strip);
    QCOMPARE(result, 0);
    QCOMPARE(outX, -1.0);
    QCOMPARE(outY, -2.0);
}

NOLU_TEST_MAIN(TestGeoKit)
#include "tst_geokit.moc"
