#include "geopointex.h"
#include "nolutestsupport.h"

#include <QDataStream>
#include <QLineEdit>
#include <QLocale>

// The whole test runs under a German system locale: text forms must keep "." and no group
// separators, while labels for the user follow the locale.
static const bool germanLocale = qputenv("LC_ALL", "de_DE.UTF-8");

namespace {

GeoSystemSettings utm32()
{
    GeoSystemSettings settings;
    settings.InitFromOldSystem(eGeoSystemUTM32);
    return settings;
}

GeoPointEx samplePoint()
{
    GeoPointEx point;
    point.pagePoint = PointF(120.5, 80);
    point.settings = utm32();
    point.settings.epsg = QStringLiteral("25832");
    point.geoX = 32512345.12345678;
    point.geoY = 5500000.5;
    point.label = QStringLiteral("Kreuzung");
    point.scale = 0.125;
    point.present = true;
    point.kind = ePointSourceDistrict;
    point.address.Load(QStringLiteral("Hauptstraße 1"), QStringLiteral("12345"), QStringLiteral("Köln"));
    point.district.community = QStringLiteral("Gemeinde");
    point.district.districtNumber = 90123;
    point.district.corridor = 7;
    point.district.sector = QStringLiteral("12/3");
    return point;
}

} // namespace

class TestGeoPoint : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void nullness();
    void pointTextForm();
    void fromString_data();
    void fromString();
    void fullTextRoundTrip();
    void loadOlderForms_data();
    void loadOlderForms();
    void coordinateTextForm();
    void equality();
    void constructLabelFollowsTheLocale();
    void setTypes_data();
    void setTypes();
    void streams();
    void streamDerivesPresenceAndKind_data();
    void streamDerivesPresenceAndKind();
    void streamWithOldSystemNumber();
    void truncatedStreamReportsError();
    void addressSettings();
};

void TestGeoPoint::initTestCase()
{
    QVERIFY(germanLocale);
}

void TestGeoPoint::nullness()
{
    GeoPoint plain;
    QVERIFY(plain.IsNull());
    QCOMPARE(plain.ToString(), QString());

    GeoPointEx ex;
    QVERIFY(ex.IsNull());
    QCOMPARE(ex.Save(), QString());
    ex.present = true;
    QVERIFY(!ex.IsNull());
    QCOMPARE(ex.Save().split(QStringLiteral("-_=")).size(), 16);
    // Through the base class the override still decides.
    const GeoPoint &base = ex;
    QVERIFY(!base.IsNull());
}

void TestGeoPoint::pointTextForm()
{
    GeoPointEx point = samplePoint();
    point.settings.epsg.clear();
    QCOMPARE(point.ToString(),
             QStringLiteral("V6_MARKER3-~!-4-~!-32-~!-0-~!-|120.5|80|32512345.123457|5500000.5"));

    GeoPoint back;
    back.FromString(point.ToString());
    QVERIFY(back.settings.IsEqual(point.settings));
    QCOMPARE(back.pagePoint.x, 120.5);
    QCOMPARE(back.geoX, 32512345.123457);
    QCOMPARE(back.geoY, 5500000.5);
}

void TestGeoPoint::fromString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<quint16>("coordinateSystem");
    QTest::addColumn<quint16>("referenceSystem");
    QTest::addColumn<quint16>("strip");
    QTest::addColumn<double>("geoX");
    QTest::addColumn<double>("geoY");
    QTest::addColumn<double>("pageX");

    QTest::newRow("old number 3") << "3|10|20|32500000|5500000" << quint16(3) << quint16(4) << quint16(32)
                                  << 32500000.0 << 5500000.0 << 10.0;
    QTest::newRow("old number 1, strip from east") << "1|10|20|4512345|5500000" << quint16(2) << quint16(126)
                                                   << quint16(4) << 4512345.0 << 5500000.0 << 10.0;
    QTest::newRow("eight fields, UTM") << "1.5|2.5|0|0|0|32|512345|5600000" << quint16(3) << quint16(4)
                                       << quint16(32) << 32512345.0 << 5600000.0 << 1.5;
    QTest::newRow("thirteen fields, Gauss-Krueger") << "1|2|1|3512345|5600000|0|0|0|a|b|c|d|e" << quint16(2)
                                                    << quint16(126) << quint16(3) << 3512345.0 << 5600000.0 << 1.0;
    // Read as the old number 0: Gauss-Krueger strip 2.
    QTest::newRow("marker not at the start") << "xV6_MARKER3-~!-4-~!-32-~!-0-~!-|1|2|3|4" << quint16(2)
                                             << quint16(126) << quint16(2) << 3.0 << 4.0 << 1.0;
    QTest::newRow("six fields change nothing") << "1|2|3|4|5|6" << quint16(9) << quint16(9) << quint16(9) << -1.0
                                               << -1.0 << -1.0;
}

void TestGeoPoint::fromString()
{
    QFETCH(QString, text);
    QFETCH(quint16, coordinateSystem);
    QFETCH(quint16, referenceSystem);
    QFETCH(quint16, strip);
    QFETCH(double, geoX);
    QFETCH(double, geoY);
    QFETCH(double, pageX);

    GeoPoint point;
    point.settings.coordinateSystem = 9;
    point.settings.referenceSystem = 9;
    point.settings.strip = 9;
    point.geoX = -1;
    point.geoY = -1;
    point.pagePoint.x = -1;
    point.FromString(text);
    QCOMPARE(point.settings.coordinateSystem, coordinateSystem);
    QCOMPARE(point.settings.referenceSystem, referenceSystem);
    QCOMPARE(point.settings.strip, strip);
    QCOMPARE(point.geoX, geoX);
    QCOMPARE(point.geoY, geoY);
    QCOMPARE(point.pagePoint.x, pageX);
}

void TestGeoPoint::fullTextRoundTrip()
{
    GeoPointEx point = samplePoint();
    const QString rounded = point.Save();
    QVERIFY(rounded.contains(QStringLiteral("-_=32512345.123457-_=5500000.5-_=")));
    // Geo values keep the decimals of their system only; with no more than those they come back exactly.
    point.geoX = 32512345.123457;
    const QString text = point.Save();
    QVERIFY(!text.contains(QLatin1Char(',')));
    GeoPointEx back;
    back.Load(text);
    QVERIFY(back == point);
    QCOMPARE(back.label, point.label);
    QCOMPARE(back.scale, point.scale);
    QCOMPARE(back.settings.epsg, point.settings.epsg);
    QCOMPARE(back.district.sector, point.district.sector);

    GeoPointEx untouched = samplePoint();
    untouched.Load(QString());
    untouched.Load(QStringLiteral("a-_=b"));
    QVERIFY(untouched == samplePoint());
}

void TestGeoPoint::loadOlderForms_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("city");

    QTest::newRow("fifteen, address flag set")
        << "1-_=2-_=0-_=L-_=0-_=0-_=32-_=512345-_=5600000-_=0.5-_=1-_=1-_=S-_=Z-_=C" << 0 << true << "C";
    QTest::newRow("fifteen, address flag clear")
        << "1-_=2-_=0-_=L-_=0-_=0-_=32-_=512345-_=5600000-_=0.5-_=0-_=0-_=S-_=Z-_=C" << 2 << false << "C";
    QTest::newRow("ten") << "1-_=2-_=0-_=L-_=0-_=0-_=32-_=512345-_=5600000-_=0.5" << 1 << false << "";
}

void TestGeoPoint::loadOlderForms()
{
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(bool, present);
    QFETCH(QString, city);

    GeoPointEx point;
    point.kind = ePointSourceDistrict;
    point.Load(text);
    QCOMPARE(int(point.kind), kind);
    QCOMPARE(point.present, present);
    QCOMPARE(point.address.city, city);
    QCOMPARE(point.label, QStringLiteral("L"));
    QCOMPARE(point.scale, 0.5);
    QCOMPARE(point.geoX, 32512345.0);
    QVERIFY(point.settings.IsUTM());
}

void TestGeoPoint::coordinateTextForm()
{
    const GeoPointEx point = samplePoint();
    const QString empty;
    QCOMPARE(point.SaveCoord(&empty).split(QStringLiteral("-_")).size(), 7);
    QCOMPARE(point.SaveCoord().split(QStringLiteral("-_")).size(), 7);
    const QString tag = QStringLiteral("2");
    const QString tagged = point.SaveCoord(&tag);

    GeoPointEx back;
    QString extra = QStringLiteral("before");
    back.LoadCoord(point.SaveCoord(), &extra);
    QCOMPARE(extra, QStringLiteral("before"));
    QCOMPARE(back.geoX, 32512345.123457);
    QCOMPARE(back.label, point.label);
    QCOMPARE(back.scale, point.scale);
    back.LoadCoord(tagged, &extra);
    QCOMPARE(extra, QStringLiteral("2"));

    GeoPointEx untouched;
    untouched.LoadCoord(QStringLiteral("1-_2-_3-_4-_5-_6"), &extra);
    QVERIFY(untouched.pagePoint.IsNull());
}

void TestGeoPoint::equality()
{
    const GeoPointEx a = samplePoint();
    GeoPointEx b = a;
    b.label = QStringLiteral("other");
    b.scale = 99;
    b.selected = true;
    b.district.text = QStringLiteral("shown");
    b.settings.epsg = QStringLiteral("31467");
    b.offPage = true;
    b.pagePoint.tag = true;
    QVERIFY(a == b);
    b.address.zip = QStringLiteral("54321");
    QVERIFY(a != b);
    b = a;
    b.kind = ePointSourceAddress;
    QVERIFY(a != b);
    b = a;
    b.geoY += 0.5;
    QVERIFY(a != b);
    QVERIFY(!a.HasSameGeoCoordinates(b));
    QVERIFY(a.IsDistrict());
}

void TestGeoPoint::constructLabelFollowsTheLocale()
{
    if (!QLocale::system().name().startsWith(QLatin1String("de")))
        QSKIP("the system locale cannot be switched to German here");
    GeoPointEx point = samplePoint();
    point.ConstructLabel();
    QCOMPARE(point.label, QStringLiteral("UTM 32 / ETRS89 32.512.345,123457, 5.500.000,500000"));
}

void TestGeoPoint::setTypes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<quint16>("coordinateSystem");
    QTest::addColumn<quint16>("referenceSystem");
    QTest::addColumn<quint16>("strip");

    QTest::newRow("0 takes the strip") << 0 << quint16(2) << quint16(126) << quint16(4);
    QTest::newRow("1") << 1 << quint16(3) << quint16(4) << quint16(32);
    QTest::newRow("2") << 2 << quint16(6) << quint16(4) << quint16(0);
    QTest::newRow("3") << 3 << quint16(2) << quint16(247) << quint16(4);
    QTest::newRow("7 keeps strip 3") << 7 << quint16(2) << quint16(126) << quint16(3);
}

void TestGeoPoint::setTypes()
{
    QFETCH(int, type);
    QFETCH(quint16, coordinateSystem);
    QFETCH(quint16, referenceSystem);
    QFETCH(quint16, strip);
    GeoPoint point;
    point.geoX = 4512345;
    point.SetType(type);
    QCOMPARE(point.settings.coordinateSystem, coordinateSystem);
    QCOMPARE(point.settings.referenceSystem, referenceSystem);
    QCOMPARE(point.settings.strip, strip);
}

void TestGeoPoint::streams()
{
    const GeoPointEx point = samplePoint();
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << static_cast<const GeoPoint &>(point) << point;
    }
    QVERIFY(bytes.startsWith(QByteArray::fromHex("000f423f")));

    GeoPoint plain;
    GeoPointEx ex;
    QDataStream in(bytes);
    in >> plain >> ex;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QVERIFY(plain == static_cast<const GeoPoint &>(point));
    QCOMPARE(plain.settings.epsg, point.settings.epsg);
    QCOMPARE(ex.label, point.label);
    QCOMPARE(ex.scale, point.scale);
    QCOMPARE(ex.geoX, point.geoX);
    QVERIFY(ex.settings.IsEqual(point.settings));
    // Not in the stream.
    QVERIFY(!ex.present);
    QCOMPARE(ex.address.city, QString());
}

void TestGeoPoint::streamDerivesPresenceAndKind_data()
{
    QTest::addColumn<bool>("onPage");
    QTest::addColumn<double>("geoX");
    QTest::addColumn<bool>("present");
    QTest::addColumn<bool>("null");
    QTest::newRow("geo target without page position") << false << 512345.5 << true << false;
    QTest::newRow("point on the page") << true << 512345.5 << false << false;
    QTest::newRow("nothing at all") << false << 0.0 << false << true;
}

void TestGeoPoint::streamDerivesPresenceAndKind()
{
    QFETCH(bool, onPage);
    QFETCH(double, geoX);
    QFETCH(bool, present);
    QFETCH(bool, null);
    GeoPointEx sent;
    if (onPage)
        sent.pagePoint = PointF(120.5, 80);
    sent.geoX = geoX;
    sent.present = geoX != 0;
    sent.kind = ePointSourceAddress;
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << sent;
    }
    GeoPointEx received;
    received.present = !present;
    received.kind = ePointSourceDistrict;
    QDataStream in(bytes);
    in >> received;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(received.present, present);
    QCOMPARE(received.IsNull(), null);
    QCOMPARE(received.kind, ePointSourceCoordinates);
}

void TestGeoPoint::streamWithOldSystemNumber()
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << qint32(1) << 10.0 << 20.0 << 4512345.0 << 5600000.0 << qint32(999999);
    }
    GeoPoint point;
    point.settings.epsg = QStringLiteral("kept");
    QDataStream in(bytes);
    in >> point;
    QVERIFY(point.settings.IsGK());
    QCOMPARE(point.settings.strip, quint16(4));
    QCOMPARE(point.settings.epsg, QStringLiteral("kept"));
    qint32 next = 0;
    in >> next;
    QCOMPARE(next, 999999);
}

void TestGeoPoint::truncatedStreamReportsError()
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << samplePoint();
    }
    bytes.chop(3);
    GeoPointEx point;
    QDataStream in(bytes);
    in >> point;
    QVERIFY(in.status() != QDataStream::Ok);
}

void TestGeoPoint::addressSettings()
{
    AddressSettings address;
    QVERIFY(!address.HasNonEmpty());
    address.Load(QStringLiteral("Weg 2"), QString(), QStringLiteral("Bonn"));
    QVERIFY(address.HasNonEmpty());
    QCOMPARE(address.Label(QStringLiteral(", ")), QStringLiteral("Weg 2, , Bonn"));

    QLineEdit street;
    QLineEdit zip;
    QLineEdit city;
    street.setText(QStringLiteral("  Allee 5 "));
    zip.setText(QStringLiteral("\t53111"));
    city.setText(QStringLiteral("Bonn\n"));
    AddressSettings fromControls;
    fromControls.FromControls(&street, &zip, &city);
    QCOMPARE(fromControls.Label(QStringLiteral("|")), QStringLiteral("Allee 5|53111|Bonn"));
    address.ToControls(&street, &zip, &city);
    QCOMPARE(zip.text(), QString());
    QCOMPARE(street.text(), QStringLiteral("Weg 2"));
    QVERIFY(fromControls != address);
}

NOLU_TEST_MAIN(TestGeoPoint)
#include "tst_geopoint.moc"
