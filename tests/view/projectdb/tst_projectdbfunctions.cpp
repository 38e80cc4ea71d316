#include "geokitsetup.h"
#include "geopoint.h"
#include "geosystemsettings.h"
#include "nolutestsupport.h"
#include "participantinfo.h"
#include "projectdbfunctions.h"

#include <QDir>
#include <QFile>

#include <proj.h>

#include <cmath>

namespace {

QString installedGrid()
{
    const QDir folder(QStringLiteral("/usr/share/proj"));
    for (const QString &name : folder.entryList(QDir::Files))
        if (name.compare(QLatin1String("BETA2007.gsb"), Qt::CaseInsensitive) == 0)
            return folder.filePath(name);
    return QString();
}

// PROJ's own answer for Gauss-Krueger strip 3 on DHDN90 through the grid into UTM zone 32 on ETRS89.
bool projReference(double east, double north, double &outEast, double &outNorth)
{
    PJ_CONTEXT *context = proj_context_create();
    PJ *pipeline = proj_create(context, "+proj=pipeline "
                                        "+step +inv +proj=tmerc +lat_0=0 +lon_0=9 +k=1 +x_0=3500000 +y_0=0 +ellps=bessel "
                                        "+step +proj=hgridshift +grids=BETA2007.gsb "
                                        "+step +proj=utm +zone=32 +ellps=GRS80");
    bool ok = false;
    if (pipeline) {
        const PJ_COORD result = proj_trans(pipeline, PJ_FWD, proj_coord(east, north, 0, 0));
        ok = std::isfinite(result.xy.x) && std::isfinite(result.xy.y) && result.xy.x != HUGE_VAL;
        outEast = result.xy.x;
        outNorth = result.xy.y;
        proj_destroy(pipeline);
    }
    proj_context_destroy(context);
    return ok;
}

GeoSystemSettings settings(quint16 system, quint16 reference, quint16 strip, bool skipStrip = false)
{
    GeoSystemSettings result;
    result.coordinateSystem = system;
    result.referenceSystem = reference;
    result.strip = strip;
    result.skipStrip = skipStrip;
    return result;
}

} // namespace

class TestProjectDbFunctions : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void convertedFileName_data();
    void convertedFileName();
    void convertedFileNameTakesTheLastExisting_data();
    void convertedFileNameTakesTheLastExisting();
    void epsgCodes_data();
    void epsgCodes();
    void gaussKruegerToUtmAgreesWithProj();
    void unsupportedSystemLeavesThePoint();
    void systemNames();
    void emptyPasswordMarker();
    void scrambling_data();
    void participantPageEscapesEveryValue();
    void scrambling();

private:
    NoluTest::TestFolder m_folder;
};

void TestProjectDbFunctions::initTestCase()
{
    const QString grid = installedGrid();
    if (!grid.isEmpty())
        SetNTV2(grid);
}

void TestProjectDbFunctions::convertedFileName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("expected");
    QTest::newRow("jpg") << "a/Plan.pdf" << 1 << "a/Planpdf.jpg";
    QTest::newRow("tif") << "a/Plan.pdf" << 0 << "a/Planpdf.tif";
    QTest::newRow("gif") << "a/Plan.pdf" << 2 << "a/Planpdf.gif";
    QTest::newRow("bmp") << "a/Plan.pdf" << 3 << "a/Planpdf.bmp";
    QTest::newRow("only the last dot goes") << "a.b/Plan.v2.pdf" << 1 << "a.b/Plan.v2pdf.jpg";
    QTest::newRow("unknown format") << "a/Plan.pdf" << 7 << "a/Plan.pdf";
}

void TestProjectDbFunctions::convertedFileName()
{
    QFETCH(QString, path);
    QFETCH(int, format);
    QFETCH(QString, expected);
    CheckConvFile(path, format, false);
    QCOMPARE(path, expected);
}

void TestProjectDbFunctions::convertedFileNameTakesTheLastExisting_data()
{
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<bool>("encrypted");
    QTest::addColumn<QString>("expected");
    QTest::newRow("gif and bmp") << QStringList{"Planpdf.gif", "Planpdf.bmp"} << false << "Planpdf.bmp";
    QTest::newRow("tif and gif") << QStringList{"Planpdf.tif", "Planpdf.gif"} << false << "Planpdf.gif";
    QTest::newRow("encrypted files count when encrypted")
        << QStringList{"Planpdf.jpgenc", "Planpdf.bmp"} << true << "Planpdf.jpg";
    QTest::newRow("plain files do not count when encrypted") << QStringList{"Planpdf.bmp"} << true << "Plan.pdf";
    QTest::newRow("none") << QStringList() << false << "Plan.pdf";
}

void TestProjectDbFunctions::convertedFileNameTakesTheLastExisting()
{
    QFETCH(QStringList, present);
    QFETCH(bool, encrypted);
    QFETCH(QString, expected);
    NoluTest::TestFolder folder;
    for (const QString &name : present)
        QVERIFY(!folder.write(name, "x").isEmpty());
    QString path = folder.filePath("Plan.pdf");
    CheckConvFile(path, -1, encrypted);
    QCOMPARE(path, folder.filePath(expected));
}

void TestProjectDbFunctions::epsgCodes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("known");
    QTest::addColumn<int>("system");
    QTest::addColumn<int>("reference");
    QTest::addColumn<int>("strip");
    QTest::newRow("25832") << 25832 << true << 3 << 4 << 32;
    QTest::newRow("25831") << 25831 << true << 3 << 4 << 31;
    QTest::newRow("32633") << 32633 << true << 3 << 10 << 33;
    QTest::newRow("31467") << 31467 << true << 2 << 126 << 3;
    QTest::newRow("31469") << 31469 << true << 2 << 126 << 5;
    QTest::newRow("4258") << 4258 << true << 6 << 4 << 0;
    QTest::newRow("4326") << 4326 << true << 6 << 10 << 0;
    QTest::newRow("25834 unknown") << 25834 << false << 2 << 126 << 3;
    QTest::newRow("31465 unknown") << 31465 << false << 2 << 126 << 3;
}

void TestProjectDbFunctions::epsgCodes()
{
    QFETCH(int, code);
    QFETCH(bool, known);
    QFETCH(int, system);
    QFETCH(int, reference);
    QFETCH(int, strip);
    GeoSystemSettings result;
    result.epsg = QStringLiteral("typed");
    QCOMPARE(ConvertEPSGToGeoSystemSettings(static_cast<unsigned short>(code), result), known);
    QCOMPARE(int(result.coordinateSystem), system);
    QCOMPARE(int(result.referenceSystem), reference);
    QCOMPARE(int(result.strip), strip);
    QCOMPARE(result.epsg, QString("typed"));
}

void TestProjectDbFunctions::gaussKruegerToUtmAgreesWithProj()
{
    if (installedGrid().isEmpty())
        QSKIP("the NTv2 grid of proj-data is not installed");
    const double east = 3500075.19;
    const double north = 5501761.16;
    double expectedEast = 0;
    double expectedNorth = 0;
    QVERIFY(projReference(east, north, expectedEast, expectedNorth));

    GeoPoint point;
    point.settings = settings(GeoSystemSettings::GaussKrueger, GeoSystemSettings::Dhdn90Grid, 3);
    point.geoX = east;
    point.geoY = north;
    const GeoSystemSettings utm = settings(GeoSystemSettings::Utm, GeoSystemSettings::Etrs89Grid, 32);
    QVERIFY(ChangeGeoSystemEx(&point, utm));
    QVERIFY(point.settings.IsEqual(utm));
    QVERIFY2(std::abs(point.geoX - (32000000.0 + expectedEast)) < 0.01, qPrintable(QString::number(point.geoX, 'f', 3)));
    QVERIFY2(std::abs(point.geoY - expectedNorth) < 0.01, qPrintable(QString::number(point.geoY, 'f', 3)));

    // Without the strip in front of the east values on both sides.
    double x = east - 3000000.0;
    double y = north;
    GeoSystemSettings from = settings(GeoSystemSettings::GaussKrueger, GeoSystemSettings::Dhdn90Grid, 3, true);
    const GeoSystemSettings to = settings(GeoSystemSettings::Utm, GeoSystemSettings::Etrs89Grid, 32, true);
    QVERIFY(ChangeGeoSystemEx(x, y, from, to, false));
    QVERIFY2(std::abs(x - expectedEast) < 0.01, qPrintable(QString::number(x, 'f', 3)));
    QCOMPARE(from.coordinateSystem, quint16(GeoSystemSettings::GaussKrueger));
}

void TestProjectDbFunctions::unsupportedSystemLeavesThePoint()
{
    double x = 4500000;
    double y = 5500000;
    GeoSystemSettings from = settings(GeoSystemSettings::GaussKrueger, 999, 4);
    const GeoSystemSettings to = settings(GeoSystemSettings::Utm, GeoSystemSettings::Etrs89, 32);
    QVERIFY(!ChangeGeoSystemEx(x, y, from, to));
    QCOMPARE(x, 4500000.0);
    QCOMPARE(y, 5500000.0);
    QCOMPARE(from.referenceSystem, quint16(999));
}

void TestProjectDbFunctions::systemNames()
{
    QCOMPARE(GetCoordinateSystemName(3), QString("UTM coordinates (northern hemisphere) [3]"));
    QCOMPARE(GetCoordinateSystemName(5), QString());
    QCOMPARE(GetGeoReferenceSystemName(162), QString::fromUtf8("DHDN90 (DE NTv2 BeTA2007 <\u00b10.5m), Rauenberg, Bessel [162]"));
    QCOMPARE(GetGeoReferenceSystemName(1), QString());
}

void TestProjectDbFunctions::emptyPasswordMarker()
{
    QVERIFY(IsEmptyPassword("P-17", EmptyPasswordMarker("P-17")));
    QVERIFY(!IsEmptyPassword("P-18", EmptyPasswordMarker("P-17")));
    QVERIFY(!IsEmptyPassword("P-17", QString()));
}

void TestProjectDbFunctions::scrambling_data()
{
    QTest::addColumn<QString>("plain");
    QTest::newRow("empty") << QString();
    QTest::newRow("ascii") << QStringLiteral("geheim");
    QTest::newRow("umlauts") << QStringLiteral("P\u00e4\u00df w\u00f6rt");
}

void TestProjectDbFunctions::scrambling()
{
    QFETCH(QString, plain);
    QString text = plain;
    ScrambleText(text);
    QVERIFY(text != plain);
    UnscrambleText(text);
    QCOMPARE(text, plain);

    // Texts that were never scrambled stay as they are.
    for (QString unchanged : {QStringLiteral("ab"), QStringLiteral("not scrambled at all"), plain}) {
        const QString before = unchanged;
        UnscrambleText(unchanged);
        QCOMPARE(unchanged, before);
    }
}

void TestProjectDbFunctions::participantPageEscapesEveryValue()
{
    QString html = QStringLiteral("kept");
    QVERIFY(!GetParticipantHTML(nullptr, QString(), html));
    QCOMPARE(html, QString("kept"));

    ParticipantInfo participant(QStringLiteral("Amt <b>f\u00fcr</b> Planung"), 5, 1);
    participant.Name1 = QStringLiteral("<script>alert(1)</script>");
    participant.Name2 = QStringLiteral("%CITY% & Co");
    participant.Address.Load(QStringLiteral("Hauptstr. 1"), QStringLiteral("12345"), QStringLiteral("Ort"));
    participant.EMail = QStringLiteral("a@b.de");
    QVERIFY(GetParticipantHTML(&participant, QStringLiteral("logo \"x\".png"), html));
    QVERIFY(!html.contains("<script>"));
    QVERIFY(html.contains("&lt;script&gt;alert(1)&lt;/script&gt;"));
    QVERIFY(html.contains("<title>Amt &lt;b&gt;f\u00fcr&lt;/b&gt; Planung</title>"));
    QVERIFY(html.contains("%CITY% &amp; Co"));
    QVERIFY(html.contains("12345 Ort"));
    QVERIFY(html.contains("src=\"logo &quot;x&quot;.png\""));
    QVERIFY(!html.contains("%EMAIL%"));
}

NOLU_TEST_MAIN(TestProjectDbFunctions)
#include "tst_projectdbfunctions.moc"
