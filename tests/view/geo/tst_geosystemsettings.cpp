#include "geohostfunctions.h"
#include "geosystemsettings.h"
#include "nolutestsupport.h"

#include <QDataStream>

namespace {

GeoSystemSettings make(quint16 coordinateSystem, quint16 referenceSystem, quint16 strip, const QString &epsg = QString(),
                       bool skipStrip = false)
{
    GeoSystemSettings settings;
    settings.coordinateSystem = coordinateSystem;
    settings.referenceSystem = referenceSystem;
    settings.strip = strip;
    settings.epsg = epsg;
    settings.skipStrip = skipStrip;
    return settings;
}

bool sameFields(const GeoSystemSettings &a, const GeoSystemSettings &b)
{
    return a.IsEqual(b) && a.epsg == b.epsg;
}

} // namespace

Q_DECLARE_METATYPE(GeoSystemSettings)

class TestGeoSystemSettings : public QObject
{
    Q_OBJECT
private slots:
    void defaultsSerialize();
    void deserialize_data();
    void deserialize();
    void serializeRoundTrip_data();
    void serializeRoundTrip();
    void description_data();
    void description();
    void descriptionWithHostNames();
    void equality();
    void oldSystems_data();
    void oldSystems();
    void stripFromEastValue_data();
    void stripFromEastValue();
    void decimals();
    void streamForm();
};

void TestGeoSystemSettings::defaultsSerialize()
{
    const GeoSystemSettings settings;
    QCOMPARE(settings.Serialize(), QStringLiteral("2-~!-126-~!-3-~!-0-~!-"));
    QCOMPARE(settings.Serialize().split(QStringLiteral("-~!-")).size(), 5);
    QVERIFY(!settings.IsNull());
}

void TestGeoSystemSettings::deserialize_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<GeoSystemSettings>("expected");

    QTest::newRow("UTM with EPSG") << "3-~!-4-~!-32-~!-1-~!-25832" << true << make(3, 4, 32, "25832", true);
    QTest::newRow("empty EPSG") << "3-~!-4-~!-32-~!-0-~!-" << true << make(3, 4, 32);
    QTest::newRow("no numbers read as 0") << "x-~!--~!-y-~!-z-~!-e" << true << make(0, 0, 0, "e");
    QTest::newRow("four parts") << "3-~!-4-~!-32-~!-1" << false << GeoSystemSettings();
    QTest::newRow("six parts") << "3-~!-4-~!-32-~!-1-~!-25832-~!-" << false << GeoSystemSettings();
    QTest::newRow("other separator case") << "3-~!-4-~!-32-~!-1-~!-2" << true << make(3, 4, 32, "2", true);
    QTest::newRow("empty text") << "" << false << GeoSystemSettings();
}

void TestGeoSystemSettings::deserialize()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(GeoSystemSettings, expected);
    GeoSystemSettings settings;
    QCOMPARE(settings.Deserialize(text), ok);
    QVERIFY(sameFields(settings, expected));
}

void TestGeoSystemSettings::serializeRoundTrip_data()
{
    QTest::addColumn<GeoSystemSettings>("settings");
    QTest::newRow("defaults") << GeoSystemSettings();
    QTest::newRow("all set") << make(3, 163, 33, "25833", true);
    QTest::newRow("large numbers") << make(65535, 65535, 65535, "x-y");
}

void TestGeoSystemSettings::serializeRoundTrip()
{
    QFETCH(GeoSystemSettings, settings);
    GeoSystemSettings back = make(0, 0, 0, "old", true);
    QVERIFY(back.Deserialize(settings.Serialize()));
    QVERIFY(sameFields(back, settings));
}

void TestGeoSystemSettings::description_data()
{
    QTest::addColumn<GeoSystemSettings>("settings");
    QTest::addColumn<QString>("description");

    QTest::newRow("defaults") << GeoSystemSettings() << "GK 3 / DHDN90";
    QTest::newRow("UTM") << make(3, 4, 32) << "UTM 32 / ETRS89";
    QTest::newRow("decimal") << make(6, 10, 0) << "Decimal / WGS84";
    QTest::newRow("grid DHDN") << make(2, 162, 4) << "GK 4 / DHDN90 NTv2 BeTA2007";
    QTest::newRow("grid ETRS") << make(3, 163, 32) << "UTM 32 / ETRS89 NTv2 BeTA2007";
    QTest::newRow("DB_REF") << make(2, 247, 4) << "GK 4 / DB_REF";
    QTest::newRow("null") << make(0, 0, 0) << "";
    QTest::newRow("system 0 without host names") << make(0, 126, 3) << " / DHDN90";
    QTest::newRow("unknown reference") << make(2, 999, 3) << "GK 3 / ";
}

void TestGeoSystemSettings::description()
{
    QFETCH(GeoSystemSettings, settings);
    QFETCH(QString, description);
    QCOMPARE(settings.GetDescription(), description);
    QCOMPARE(GeoSystemSettings::GetDescription(settings.Serialize()), description);
    QCOMPARE(GeoSystemSettings::GetDescription(QStringLiteral("3-~!-4")), QString());
}

void TestGeoSystemSettings::descriptionWithHostNames()
{
    GeoHostFunctions host;
    host.GetCoordinateSystemName = [](quint16 number) { return QStringLiteral("System %1").arg(number); };
    host.GetGeoReferenceSystemName = [](quint16 number) { return QStringLiteral("Datum %1").arg(number); };
    SetGeoHostFunctions(host);
    const QString other = make(0, 126, 3).GetDescription();
    const QString both = make(9, 999, 3).GetDescription();
    const QString known = make(3, 4, 32).GetDescription();
    SetGeoHostFunctions(GeoHostFunctions());

    QCOMPARE(other, QStringLiteral("System 0 / DHDN90"));
    QCOMPARE(both, QStringLiteral("System 9 / Datum 999"));
    QCOMPARE(known, QStringLiteral("UTM 32 / ETRS89"));
    QCOMPARE(make(0, 0, 0).GetDescription(), QString());
}

void TestGeoSystemSettings::equality()
{
    const GeoSystemSettings base = make(3, 4, 32, "25832");
    QVERIFY(base.IsEqual(make(3, 4, 32, "other")));
    QVERIFY(!base.IsEqual(make(3, 163, 32)));
    QVERIFY(base.IsEqualMainSystem(make(3, 163, 32, "x")));
    QVERIFY(!base.IsEqualMainSystem(make(3, 4, 33)));
    QVERIFY(!base.IsEqualMainSystem(make(3, 4, 32, QString(), true)));

    GeoSystemSettings nulled = base;
    nulled.skipStrip = true;
    nulled.SetNull();
    QVERIFY(nulled.IsNull());
    QCOMPARE(nulled.epsg, QStringLiteral("25832"));
    QVERIFY(nulled.skipStrip);
}

void TestGeoSystemSettings::oldSystems_data()
{
    QTest::addColumn<int>("oldSystem");
    QTest::addColumn<GeoSystemSettings>("expected");

    QTest::newRow("0") << 0 << make(2, 126, 2);
    QTest::newRow("1") << 1 << make(2, 126, 3);
    QTest::newRow("2") << 2 << make(2, 126, 4);
    QTest::newRow("3") << 3 << make(3, 4, 32);
    QTest::newRow("4") << 4 << make(6, 4, 0);
    QTest::newRow("5") << 5 << make(0, 0, 0);
    QTest::newRow("6") << 6 << make(3, 4, 31);
    QTest::newRow("7") << 7 << make(3, 4, 33);
    QTest::newRow("8") << 8 << make(2, 247, 4);
    QTest::newRow("9") << 9 << make(2, 126, 3);
    QTest::newRow("-1") << -1 << make(2, 126, 3);
}

void TestGeoSystemSettings::oldSystems()
{
    QFETCH(int, oldSystem);
    QFETCH(GeoSystemSettings, expected);
    GeoSystemSettings settings = make(9, 9, 9, "4326", true);
    settings.InitFromOldSystem(oldSystem);
    QCOMPARE(settings.coordinateSystem, expected.coordinateSystem);
    QCOMPARE(settings.referenceSystem, expected.referenceSystem);
    QCOMPARE(settings.strip, expected.strip);
    QCOMPARE(settings.epsg, QStringLiteral("4326"));
    QVERIFY(settings.skipStrip);
}

void TestGeoSystemSettings::stripFromEastValue_data()
{
    QTest::addColumn<quint16>("coordinateSystem");
    QTest::addColumn<double>("east");
    QTest::addColumn<quint16>("strip");

    QTest::newRow("GK 7 digits") << quint16(2) << 4512345.6 << quint16(4);
    QTest::newRow("negative") << quint16(2) << -4512345.0 << quint16(4);
    QTest::newRow("UTM untouched") << quint16(3) << 4512345.6 << quint16(3);
    QTest::newRow("6 digits") << quint16(2) << 512345.6 << quint16(3);
    QTest::newRow("8 digits") << quint16(2) << 45123456.0 << quint16(3);
    QTest::newRow("truncated, not rounded") << quint16(2) << 9999999.9 << quint16(9);
}

void TestGeoSystemSettings::stripFromEastValue()
{
    QFETCH(quint16, coordinateSystem);
    QFETCH(double, east);
    QFETCH(quint16, strip);
    GeoSystemSettings settings = make(coordinateSystem, 126, 3);
    settings.SetGKStripFromCoordinate(east);
    QCOMPARE(settings.strip, strip);
}

void TestGeoSystemSettings::decimals()
{
    QCOMPARE(make(2, 126, 3).GetDecimals(), 4);
    QCOMPARE(make(3, 4, 32).GetDecimals(), 6);
    QCOMPARE(make(6, 4, 0).GetDecimals(), 10);
    QCOMPARE(make(77, 4, 0).GetDecimals(), 4);
}

void TestGeoSystemSettings::streamForm()
{
    const GeoSystemSettings settings = make(3, 163, 65535, QStringLiteral("E"), true);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << settings;
    }
    // Three 16-bit numbers, the EPSG text (byte length and UTF-16), the flag byte.
    QCOMPARE(bytes.toHex(), QByteArray("000300a3ffff00000002004501"));
    GeoSystemSettings back;
    QDataStream in(bytes);
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(sameFields(back, settings));
}

NOLU_TEST_MAIN(TestGeoSystemSettings)
#include "tst_geosystemsettings.moc"
