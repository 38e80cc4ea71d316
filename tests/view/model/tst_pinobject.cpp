#include "pinobject.h"

#include "nolutestsupport.h"

#include <QDataStream>
#include <QElapsedTimer>

class TestPinObject : public QObject
{
    Q_OBJECT

private:
    static PinObject samplePin()
    {
        PinObject pin;
        pin.position = PointF(10, 20);
        pin.editor = QStringLiteral("Editor");
        pin.preparer = QStringLiteral("Preparer");
        pin.objections.first().strObjector = QStringLiteral("1");
        PinObjection second;
        second.strTopic = QStringLiteral("Traffic");
        second.strDescription = QStringLiteral("Described");
        pin.objections << second;
        pin.canShow = false;
        pin.id = 12;
        pin.sourceTableId = 4;
        pin.points = {PointF(1, 1), PointF(2, 2)};
        pin.type = 3;
        pin.alpha = 60;
        pin.width = 9;
        pin.areaPoints = {PointF(3, 3)};
        pin.pieces = {{PointF(4, 4), PointF(5, 5)}, {}};
        pin.holes = {{PointF(6, 6)}};
        return pin;
    }

private slots:
    void defaults()
    {
        const PinObject pin;
        QCOMPARE(pin.objections.size(), 1);
        QVERIFY(pin.objections.first() == PinObjection());
        QCOMPARE(pin.pieces.size(), 1);
        QVERIFY(pin.pieces.first().isEmpty());
        QVERIFY(pin.position.IsNull());
        QCOMPARE(pin.alpha, 128);
        QCOMPARE(pin.width, 5);
        QVERIFY(pin.canShow && pin.canEdit);
    }

    void typePredicates_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("piece");
        QTest::addColumn<bool>("polyline");
        QTest::newRow("point") << 0 << false << false;
        QTest::newRow("area") << 1 << false << false;
        QTest::newRow("line") << 2 << false << true;
        QTest::newRow("parcel 3") << 3 << true << true;
        QTest::newRow("parcel 4") << 4 << true << true;
        QTest::newRow("unknown") << 5 << false << false;
    }

    void typePredicates()
    {
        PinObject pin;
        QFETCH(int, type);
        pin.type = type;
        QTEST(pin.IsPiece(), "piece");
        QTEST(pin.IsPolyline(), "polyline");
    }

    void objectionTexts()
    {
        const PinObject pin = samplePin();
        QCOMPARE(pin.GetObjectionFields(0), QStringLiteral("1 -  - "));
        QCOMPARE(pin.GetObjectionFields(1), QStringLiteral(" -  - Traffic"));
        QVERIFY(pin.GetObjectionFields(2).isEmpty());
        QVERIFY(pin.GetObjectionFields(-1).isEmpty());

        PinObjection objection;
        objection.strObjector = QStringLiteral("7");
        objection.strArgument = QStringLiteral("3");
        objection.strTopic = QStringLiteral("Noise");
        QCOMPARE(objection.GetTooltip(), QStringLiteral("Objector No.: 7\nArgument No.: 3\nTopic: Noise  "));
        objection.strTooltip = QStringLiteral("at night");
        objection.strComment = QStringLiteral("late");
        objection.strDescription = QStringLiteral("loud");
        QCOMPARE(objection.GetTooltip(), QStringLiteral("Objector No.: 7\nArgument No.: 3\nTopic: Noise  at night\n"
                                                        "Description: loud\nRemarks: late"));
    }

    void streamRoundTrip()
    {
        const PinObject original = samplePin();
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << original;
        PinObject read;
        QDataStream in(bytes);
        in >> read;
        QCOMPARE(in.status(), QDataStream::Ok);
        QVERIFY(in.atEnd());
        QVERIFY(read == original);
        read.holes.clear();
        QVERIFY(read != original);
    }

    void objectionStreamIsSixTexts()
    {
        PinObjection objection;
        objection.strObjector = QStringLiteral("A");
        objection.strDescription = QStringLiteral("F");
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << objection;
        QCOMPARE(bytes, QByteArray::fromHex("00000002 0041 FFFFFFFF FFFFFFFF FFFFFFFF FFFFFFFF 00000002 0046"));
    }

    // A damaged count must neither allocate for it nor take long to turn down.
    void hugeObjectionCount()
    {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << PointF(1, 2) << QStringLiteral("Editor") << quint32(0x80000000u);
        bytes.append(QByteArray(64, '\0'));
        QElapsedTimer timer;
        timer.start();
        PinObject read;
        QDataStream in(bytes);
        in >> read;
        QVERIFY(in.status() != QDataStream::Ok);
        QVERIFY(read.objections.isEmpty());
        QVERIFY(timer.elapsed() < 1000);
    }

    void truncatedPin()
    {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << samplePin();
        for (int length = 0; length < bytes.size(); length += 7) {
            PinObject read;
            QDataStream in(bytes.left(length));
            in >> read;
            QVERIFY(in.status() != QDataStream::Ok);
        }
    }
};

NOLU_TEST_MAIN(TestPinObject)
#include "tst_pinobject.moc"
