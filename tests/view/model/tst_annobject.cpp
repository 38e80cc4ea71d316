#include "annobject.h"

#include "nolutestsupport.h"

#include <QDataStream>
#include <QTransform>

class TestAnnObject : public QObject
{
    Q_OBJECT

private:
    static AnnObject fullObject(eAnnType kind)
    {
        AnnObject object(kind, true, 42);
        object.visible = false;
        object.merged = true;
        object.points = {PointF(1.5, 2.5), PointF(-3, 4)};
        object.appearance.penColor = QColor(10, 20, 30);
        object.appearance.fillAlpha = 77;
        object.appearance.tempMark = 5;
        object.rotationCentreIndex = 1;
        object.rotationCentre = PointF(7, 8);
        object.text = QStringLiteral("Text \u00e4");
        object.name = QStringLiteral("Name");
        object.infoText = QStringLiteral("1.2 Heading");
        object.hasInfoText = true;
        object.font = QFont(QStringLiteral("DejaVu Sans"), 11);
        object.flagSM = object.flagIV = object.flagSC = object.flagLS = object.noRounding = true;
        object.flagSV = false;
        object.ocr = object.fromJSON = object.zoomFlag = object.flagBT = true;
        object.flagTN = false;
        object.zoomSteps = 2.5;
        object.lt1Mode = 0;
        object.categories << QStringLiteral("A|B");
        object.ocrSource = QStringLiteral("/tmp/ocr.cfg");
        TargetInfo target(ettSplit);
        target.text = QStringLiteral("Target");
        target.SetPartType(2);
        target.zones[0].file = QStringLiteral("plan.pdf");
        target.zones[1].page = 3;
        target.district = true;
        target.files << QStringLiteral("a.pdf");
        object.links << target << TargetInfo(ettTree);
        ZoneInfo content;
        content.file = QStringLiteral("content.pdf");
        content.zoomFactor = 0.5;
        object.contentZones = {content};
        object.parentId = 9;
        object.siblingOrder = 2;
        object.tpid1 = 3;
        object.tpid2 = 4;
        object.ogt = 6;
        object.ltUuid = QUuid::createUuid();
        return object;
    }

    static QByteArray bytesOf(const AnnObject &object)
    {
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream << object;
        return bytes;
    }

private slots:
    void defaults_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("named");
        QTest::addColumn<int>("fillAlpha");
        QTest::addColumn<int>("penAlpha");
        QTest::addColumn<bool>("isLink");
        QTest::addColumn<QStringList>("categories");
        QTest::addColumn<int>("contentZones");
        QTest::newRow("rectangle") << 3 << false << 128 << 0 << false << QStringList() << 0;
        QTest::newRow("hexagon") << 8 << false << 128 << 0 << false << QStringList() << 0;
        QTest::newRow("named link") << 9 << true << 255 << 255 << true << QStringList{QStringLiteral("_unbenannt")}
                                    << 0;
        QTest::newRow("content window") << 10 << false << 255 << 255 << false << QStringList() << 1;
        QTest::newRow("line") << 2 << false << 255 << 255 << false << QStringList() << 0;
    }

    void defaults()
    {
        QFETCH(int, kind);
        QFETCH(bool, named);
        const AnnObject object(eAnnType(kind), named, -1);
        QTEST(object.appearance.fillAlpha, "fillAlpha");
        QTEST(object.appearance.penAlpha, "penAlpha");
        QTEST(object.isLink, "isLink");
        QTEST(object.categories, "categories");
        QTEST(object.contentZones.size(), "contentZones");
        QCOMPARE(object.font.family(), QStringLiteral("Arial"));
        QCOMPARE(object.font.pointSize(), 8);
        QCOMPARE(object.appearance.penWidth, 1);
        QVERIFY(!object.uuid.isNull());
        QVERIFY(object.rotationCentre.IsNull());
        if (kind == AnnContentWindow)
            QVERIFY(object.contentZones.first() == ZoneInfo());
    }

    void kindPredicates_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("line");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("shaped");
        QTest::addColumn<bool>("rotate");
        QTest::addColumn<bool>("polygon");
        QTest::addColumn<bool>("crop");
        // kind, line, closed, shaped text, rotate, to polygon, crop
        const bool table[18][6] = {
            {false, false, false, false, false, false}, {false, false, false, false, false, false},
            {true, false, false, true, true, true},     {false, true, false, false, true, true},
            {false, true, false, false, false, true},   {true, false, false, true, false, true},
            {false, true, false, true, false, true},    {false, true, false, false, true, false},
            {false, true, false, false, true, false},   {false, false, false, false, false, false},
            {false, false, false, false, false, false}, {false, false, false, false, false, false},
            {false, false, false, false, false, false}, {false, false, true, true, false, true},
            {false, false, true, true, false, true},    {false, false, true, true, false, true},
            {false, false, true, true, false, true},    {false, false, true, true, false, true}};
        for (int kind = 0; kind < 18; ++kind) {
            const bool *row = table[kind];
            QTest::addRow("kind %d", kind) << kind << row[0] << row[1] << row[2] << row[3] << row[4] << row[5];
        }
    }

    void kindPredicates()
    {
        QFETCH(int, kind);
        const AnnObject object(eAnnType(kind), false, -1);
        QTEST(object.IsLine(), "line");
        QTEST(object.IsClosedFigure(), "closed");
        QTEST(object.IsShapedText(), "shaped");
        QTEST(AnnObject::IsShapedText(eAnnType(kind)), "shaped");
        QTEST(object.CanRotate(), "rotate");
        QTEST(object.CanConvertToPolygon(), "polygon");
        QTEST(object.CanCrop(), "crop");
    }

    void linkState()
    {
        AnnObject rectangle(AnnRectangle, false, 1);
        QVERIFY(!rectangle.IsLink());
        QVERIFY(rectangle.CanEdit(true, false));
        rectangle.links << TargetInfo();
        QVERIFY(rectangle.IsLink());
        QVERIFY(!rectangle.IsClosedLink());
        QVERIFY(!rectangle.CanEdit(true, false));
        rectangle.isLink = true;
        QVERIFY(rectangle.IsClosedLink());
    }

    void headerNumber_data()
    {
        QTest::addColumn<QString>("infoText");
        QTest::addColumn<QString>("number");
        QTest::newRow("nested") << "1.2.3 Scope" << "1.2.3";
        QTest::newRow("trailing dot") << "4. Intro" << "4";
        QTest::newRow("none") << "Intro 1.2" << "";
        QTest::newRow("multi-digit") << "12.30" << "12.30";
    }

    void headerNumber()
    {
        AnnObject object;
        QFETCH(QString, infoText);
        object.infoText = infoText;
        QTEST(object.GetHeaderNumber(), "number");
    }

    void title()
    {
        AnnObject object(AnnLink, false, 17);
        object.name = QStringLiteral("Plan");
        QCOMPARE(object.GetTitle(QStringLiteral(" (p. 2)")), QStringLiteral("Plan (p. 2); ID 17"));
        object.merged = true;
        QCOMPARE(object.GetTitle(QString()), QStringLiteral("@ Plan @; ID 17"));
    }

    void moveAndTransformLeaveNullCentre()
    {
        AnnObject object;
        object.points = {PointF(1, 1), PointF(2, 3)};
        object.Move(10, -1);
        QCOMPARE(object.points, (QList<PointF>{PointF(11, 0), PointF(12, 2)}));
        QVERIFY(object.rotationCentre.IsNull());
        object.rotationCentre = PointF(0, 0);
        object.Transform(QTransform().translate(1, 2).scale(2, 2));
        QCOMPARE(object.points.first(), PointF(23, 2));
        QCOMPARE(object.rotationCentre, PointF(1, 2));
    }

    void bookmarkSync()
    {
        AnnObject object;
        object.name = QStringLiteral("Mark");
        object.links << TargetInfo() << TargetInfo();
        object.SyncBookmarkLast();
        for (const ZoneInfo &zone : object.links.last().zones) {
            QCOMPARE(zone.bookmark, QStringLiteral("Mark"));
            QCOMPARE(zone.viewKind, 4);
        }
        QVERIFY(object.links.first().zones.first().bookmark.isEmpty());
        object.SyncBookmarkAll();
        QCOMPARE(object.links.first().zones.at(3).bookmark, QStringLiteral("Mark"));
        QCOMPARE(object.links.first().zones.at(3).viewKind, 0);
    }

    void streamRoundTrip_data()
    {
        QTest::addColumn<int>("kind");
        for (int kind = 0; kind < 18; ++kind)
            QTest::addRow("kind %d", kind) << kind;
    }

    // Writing what was read gives the written bytes again, so every streamed field came back.
    void streamRoundTrip()
    {
        QFETCH(int, kind);
        AnnObject original = fullObject(eAnnType(kind));
        original.selected = original.marked = original.modified = original.doNotSave = true;
        original.copyMark = original.isNew = original.mediaFlag = original.hiddenByLayer = true;
        original.extraInt = 5;
        original.devicePoints << QPoint(1, 1);
        original.shapePolygon << QPointF(1, 1);
        const QByteArray bytes = bytesOf(original);
        QCOMPARE(bytes.left(8), QByteArray::fromHex("00000004") + QByteArray::fromHex("000000").append(char(kind)));

        AnnObject read(AnnLink, false, -1);
        QDataStream in(bytes);
        QCOMPARE(read.LoadFromBuffer(in), 4);
        QCOMPARE(in.status(), QDataStream::Ok);
        QVERIFY(in.atEnd());
        QCOMPARE(bytesOf(read), bytes);
        QCOMPARE(int(read.type), kind);
        QCOMPARE(read.links.size(), 2);
        QVERIFY(read.links.first().zones == original.links.first().zones);
        QVERIFY(read.links.first().district);
        QVERIFY(read.contentZones == original.contentZones);
        QCOMPARE(read.uuid, original.uuid);
        QVERIFY(read.appearance == original.appearance);

        const AnnObject defaults(AnnLink, false, -1);
        QCOMPARE(read.selected, defaults.selected);
        QCOMPARE(read.marked, defaults.marked);
        QCOMPARE(read.modified, defaults.modified);
        QCOMPARE(read.doNotSave, defaults.doNotSave);
        QCOMPARE(read.copyMark, defaults.copyMark);
        QCOMPARE(read.isNew, defaults.isNew);
        QCOMPARE(read.mediaFlag, defaults.mediaFlag);
        QCOMPARE(read.hiddenByLayer, defaults.hiddenByLayer);
        QCOMPARE(read.extraInt, defaults.extraInt);
        QVERIFY(read.devicePoints.isEmpty());
        QVERIFY(read.shapePolygon.isEmpty());
    }

    void olderFormatStopsAfterCategories()
    {
        const AnnObject original = fullObject(AnnRectangle);
        QByteArray bytes = bytesOf(original);
        bytes[3] = 3;
        AnnObject read(AnnLink, false, -1);
        QCOMPARE(read.LoadFromBuffer(bytes, QDataStream::Qt_5_15), 3);
        QCOMPARE(read.categories, original.categories);
        QCOMPARE(read.name, original.name);
        QVERIFY(read.links.isEmpty());
        QVERIFY(read.ocrSource.isEmpty());
        QCOMPARE(read.tpid1, -1);
    }

    void damagedStreams_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("points");
        const QByteArray valid = bytesOf(fullObject(AnnPolygon));
        QTest::newRow("empty") << QByteArray() << 0;
        QTest::newRow("unknown format") << QByteArray::fromHex("00000063") + valid.mid(4) << 0;
        // The fields before the cut are kept.
        QTest::newRow("truncated") << valid.left(valid.size() / 2) << 2;
        QTest::newRow("huge point count")
            << QByteArray::fromHex("00000004 00000003 01010101 0000002A" + QByteArray(32, '0') + "7FFFFFFF 0000")
            << 0;
    }

    void damagedStreams()
    {
        QFETCH(QByteArray, bytes);
        AnnObject read(AnnLink, false, -1);
        QDataStream in(bytes);
        read.LoadFromBuffer(in);
        QVERIFY(in.status() != QDataStream::Ok);
        QTEST(read.points.size(), "points");
    }
};

NOLU_TEST_MAIN(TestAnnObject)
#include "tst_annobject.moc"
