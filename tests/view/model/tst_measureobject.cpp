#include "measureobject.h"

#include "nolutestsupport.h"

#include <QDataStream>

class TestMeasureObject : public QObject
{
    Q_OBJECT

private:
    static MeasureObject sampleLot()
    {
        MeasureObject lot(1, 2);
        lot.kind = emtRoadDistance;
        lot.visible = false;
        lot.points = {PointF(1, 2), PointF(3, 4)};
        lot.geoPoints = {PointF(3500000, 5500000)};
        lot.labelGeoPoint = PointF(5, 6);
        lot.labelAnchor = PointF(7, 8);
        lot.appearance.textColor = Qt::blue;
        lot.properties.decimals4 = 3;
        lot.properties.captionValue = false;
        lot.properties.color3 = QColor(1, 2, 3);
        lot.distance = 12.5;
        lot.length = 2;
        lot.area = 3;
        lot.angle = 45;
        lot.scaleX = 500;
        lot.scaleY = 250;
        lot.resolution = 300;
        lot.valueFactor = 1.5;
        lot.unit = 3;
        lot.title = QStringLiteral("Lot");
        lot.category = QStringLiteral("Abstand");
        lot.textNumber = 4;
        lot.labelShown = true;
        lot.roundingDigits1 = 2;
        lot.roundingDigits2 = 0;
        return lot;
    }

    static QByteArray lotBytes(const MeasureObject &object)
    {
        QByteArray bytes;
        object.SaveLotToBuffer(bytes);
        return bytes;
    }

private slots:
    void constructors()
    {
        const MeasureObject byId(7, 3);
        QCOMPARE(byId.id, 7);
        QCOMPARE(byId.unit, 3);
        QCOMPARE(byId.kind, emtDistance);
        QCOMPARE(byId.roundingDigits1, -9);
        QCOMPARE(byId.category, QStringLiteral("_unbenannt"));
        QVERIFY(byId.labelAnchor.IsNull());
        QCOMPARE(MeasureObject(emtArc).unit, 0);
        QCOMPARE(MeasureObject(emtPolygon).unit, 2);
        QCOMPARE(MeasureObject(emtPolygon).kind, emtPolygon);
    }

    void closedPolygons_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("closed");
        const bool closed[] = {false, false, true, true, true, false, false, false};
        for (int kind = 0; kind < 8; ++kind)
            QTest::addRow("kind %d", kind) << kind << closed[kind];
    }

    void closedPolygons()
    {
        QFETCH(int, kind);
        MeasureObject object{eMeasureType(kind)};
        QTEST(object.IsClosedPolygon(), "closed");
        QVERIFY(!object.PerimeterNeeded());
        object.perimeterShown = true;
        QTEST(object.PerimeterNeeded(), "closed");
    }

    void measures_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<double>("given");
        QTest::addColumn<double>("lineDivisor");
        QTest::addColumn<QString>("lineName");
        QTest::addColumn<double>("areaDivisor");
        QTest::addColumn<QString>("areaName");
        const QString square(QChar(0x00B2));
        QTest::newRow("mm") << 0 << 5.0 << 1.0 << "mm" << 1.0 << QStringLiteral("mm") + square;
        QTest::newRow("cm") << 1 << 5.0 << 10.0 << "cm" << 100.0 << QStringLiteral("cm") + square;
        QTest::newRow("m") << 2 << 5.0 << 1000.0 << "m" << 1e6 << QStringLiteral("m") + square;
        QTest::newRow("km") << 3 << 5.0 << 1e6 << "km" << 1e12 << QStringLiteral("km") + square;
        QTest::newRow("unit 7 keeps, squares") << 7 << 5.0 << 5.0 << "keep" << 25.0 << "keep";
        QTest::newRow("negative unit") << -1 << 3.0 << 3.0 << "keep" << 9.0 << "keep";
    }

    void measures()
    {
        QFETCH(int, unit);
        QFETCH(double, given);
        double divisor = given;
        QString name = QStringLiteral("keep");
        MeasureObject::GetLineMeasure(unit, divisor, &name);
        QTEST(divisor, "lineDivisor");
        QTEST(name, "lineName");
        divisor = given;
        name = QStringLiteral("keep");
        MeasureObject::GetAreaMeasure(unit, divisor, &name);
        QTEST(divisor, "areaDivisor");
        QTEST(name, "areaName");
        divisor = given;
        MeasureObject::GetAreaMeasure(unit, divisor, nullptr);
        QTEST(divisor, "areaDivisor");
    }

    void onlyLotsAreSaved_data()
    {
        QTest::addColumn<int>("kind");
        for (int kind = 0; kind < 7; ++kind)
            QTest::addRow("kind %d", kind) << kind;
    }

    void onlyLotsAreSaved()
    {
        QFETCH(int, kind);
        MeasureObject object = sampleLot();
        object.kind = eMeasureType(kind);
        QByteArray bytes("stale");
        object.SaveLotToBuffer(bytes);
        QVERIFY(bytes.isEmpty());
    }

    void lotRoundTrip()
    {
        const MeasureObject lot = sampleLot();
        const QByteArray bytes = lotBytes(lot);
        QVERIFY(!bytes.isEmpty());
        MeasureObject read(1, 2);
        QDataStream in(bytes);
        QCOMPARE(read.LoadLotFromBuffer(in), 1);
        QVERIFY(in.atEnd());
        QCOMPARE(read.kind, emtRoadDistance);
        QCOMPARE(lotBytes(read), bytes);
        QCOMPARE(read.uuid, lot.uuid);
        QCOMPARE(read.properties.color3, QColor(1, 2, 3));
        QCOMPARE(read.category, QStringLiteral("Abstand"));
        // Not part of the form.
        QCOMPARE(read.perimeterCategory, QStringLiteral("_unbenannt"));
    }

    void truncatedLots_data()
    {
        QTest::addColumn<int>("length");
        const int size = lotBytes(sampleLot()).size();
        for (int length : {0, 3, 9, 40, size / 2, size - 1})
            QTest::addRow("%d bytes", length) << length;
    }

    void truncatedLots()
    {
        QFETCH(int, length);
        const QByteArray bytes = lotBytes(sampleLot()).left(length);
        MeasureObject read(1, 2);
        QDataStream in(bytes);
        QCOMPARE(read.LoadLotFromBuffer(in), 0);
        QCOMPARE(read.kind, emtRoadDistance);
        MeasureObject fromBytes(1, 2);
        fromBytes.LoadLotFromBuffer(bytes);
        QCOMPARE(fromBytes.kind, emtRoadDistance);
    }

    void title()
    {
        MeasureObject object(4, 2);
        QCOMPARE(object.GetTitle(), QStringLiteral("Distance; ID 4"));
        object.title = QStringLiteral("Fence");
        QCOMPARE(object.GetTitle(), QStringLiteral("Fence; ID 4"));
    }
};

NOLU_TEST_MAIN(TestMeasureObject)
#include "tst_measureobject.moc"
