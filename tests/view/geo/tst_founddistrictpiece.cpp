#include "founddistrictpiece.h"
#include "nolutestsupport.h"

#include <QDataStream>

namespace {

GeoPointEx corner(double x, double y)
{
    GeoPointEx point;
    point.geoX = x;
    point.geoY = y;
    point.pagePoint = PointF(x / 1000, y / 1000);
    return point;
}

FoundDistrictPiece samplePiece()
{
    FoundDistrictPiece piece;
    piece.text = QStringLiteral("Flur 4\nStück 17/2");
    piece.value = 12.5;
    piece.identifier = QStringLiteral("DEBY0912");
    piece.polygons = {{corner(3500000, 5500000), corner(3500010, 5500000), corner(3500010, 5500010)}};
    piece.holes = {{corner(3500001, 5500001), corner(3500002, 5500001), corner(3500002, 5500002)},
                   {corner(3500005, 5500005), corner(3500006, 5500005), corner(3500006, 5500006)}};
    return piece;
}

} // namespace

class TestFoundDistrictPiece : public QObject
{
    Q_OBJECT
private slots:
    void valueText_data();
    void valueText();
    void textRoundTripWithHoles();
    void onlyTheFirstOutlineIsWritten();
    void loadNeedsFourParts();
    void loadOneUntaggedCorner();
    void inequality();
    void streamRoundTrip();
    void streamWithoutHolesStillReads();
};

void TestFoundDistrictPiece::valueText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("12.5") << 12.5 << "12.5";
    QTest::newRow("3.0") << 3.0 << "3";
    QTest::newRow("0.0") << 0.0 << "0";
    QTest::newRow("-100") << -100.0 << "-100";
}

void TestFoundDistrictPiece::valueText()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    FoundDistrictPiece piece;
    piece.value = value;
    QCOMPARE(piece.Save().section(QStringLiteral("_="), 0, 0), text);
}

void TestFoundDistrictPiece::textRoundTripWithHoles()
{
    const FoundDistrictPiece piece = samplePiece();
    const QString text = piece.Save();
    QVERIFY(!text.contains(QLatin1Char('\n')));
    QVERIFY(text.contains(QStringLiteral("Flur 4repl_endlineStück 17/2")));

    FoundDistrictPiece back;
    back.holes = {{corner(1, 1)}};
    back.Load(text);
    QCOMPARE(back.text, piece.text);
    QCOMPARE(back.value, piece.value);
    QCOMPARE(back.identifier, piece.identifier);
    QCOMPARE(back.polygons.size(), 1);
    QCOMPARE(back.holes.size(), 2);
    QVERIFY(!(back != piece));
}

void TestFoundDistrictPiece::onlyTheFirstOutlineIsWritten()
{
    FoundDistrictPiece piece = samplePiece();
    piece.holes.clear();
    piece.polygons.append(QList<GeoPointEx>{corner(1, 2), corner(3, 4)});
    FoundDistrictPiece back;
    back.Load(piece.Save());
    QCOMPARE(back.polygons.size(), 1);
    QCOMPARE(back.polygons.first().size(), 3);
}

void TestFoundDistrictPiece::loadNeedsFourParts()
{
    FoundDistrictPiece piece = samplePiece();
    piece.Load(QStringLiteral("1_=id_=text"));
    QVERIFY(!(piece != samplePiece()));
    piece.Load(QString());
    QVERIFY(!(piece != samplePiece()));
}

void TestFoundDistrictPiece::loadOneUntaggedCorner()
{
    FoundDistrictPiece piece = samplePiece();
    piece.Load(QStringLiteral("1_=id_=text_=") + corner(5, 6).SaveCoord());
    QCOMPARE(piece.polygons.size(), 1);
    QCOMPARE(piece.polygons.first().size(), 1);
    QCOMPARE(piece.polygons.first().first().geoX, 5.0);
    QVERIFY(piece.holes.isEmpty());
}

void TestFoundDistrictPiece::inequality()
{
    const FoundDistrictPiece piece = samplePiece();
    FoundDistrictPiece other = piece;
    other.viewPolygons.append(QPolygon(QRect(0, 0, 5, 5)));
    other.complete = false;
    other.firstPointOnPage = 3;
    QVERIFY(!(other != piece));
    other.holes.last().last().geoX += 1;
    QVERIFY(other != piece);
    other = piece;
    other.value = 12.6;
    QVERIFY(other != piece);
}

void TestFoundDistrictPiece::streamRoundTrip()
{
    const FoundDistrictPiece piece = samplePiece();
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << piece;
    }
    FoundDistrictPiece back;
    QDataStream in(bytes);
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QVERIFY(!(back != piece));
}

void TestFoundDistrictPiece::streamWithoutHolesStillReads()
{
    const FoundDistrictPiece piece = samplePiece();
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << piece.value << piece.identifier << piece.polygons << piece.text;
    }
    FoundDistrictPiece back;
    const QList<QList<GeoPointEx>> earlier{{corner(7, 7)}};
    back.holes = earlier;
    QDataStream in(bytes);
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(back.text, piece.text);
    QCOMPARE(back.polygons, piece.polygons);
    QCOMPARE(back.holes, earlier);
}

NOLU_TEST_MAIN(TestFoundDistrictPiece)
#include "tst_founddistrictpiece.moc"
