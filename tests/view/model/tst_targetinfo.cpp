#include "annobjinfo.h"
#include "pinobject.h"
#include "targetinfo.h"
#include "targetoptions.h"
#include "zoneinfo.h"

#include "nolutestsupport.h"

#include <QDataStream>

namespace {

PinsFileMap testPins;

const PinsFileMap *pinsProvider()
{
    return &testPins;
}

QString ipcTooltip()
{
    return QStringLiteral(" [camera]");
}

ZoneInfo changedZone()
{
    ZoneInfo zone;
    zone.file = QStringLiteral("plans/a.pdf");
    zone.annFile = QStringLiteral("a.ann");
    zone.resolution = 300;
    zone.page = 4;
    zone.pageOrigin = 2;
    zone.viewKind = 5;
    zone.bookmark = QStringLiteral("North");
    zone.viewRect = RectF(PointF(1, 2), PointF(3, 4));
    zone.geoPoint.geoX = 3500000;
    zone.geoPoint.pagePoint = PointF(10, 20);
    zone.geoObjectUuid = QUuid::createUuid();
    zone.districtPiece.text = QStringLiteral("Piece");
    zone.verticalOffset = 1.5;
    zone.freezeAreas.insert(2, FreezeArea());
    zone.foundDistrictPieces << FoundDistrictPiece();
    GeoPoint corner;
    corner.geoX = 1;
    zone.polygon << corner;
    zone.searchText = QStringLiteral("find");
    zone.keepSize = true;
    zone.objectKinds = 7;
    return zone;
}

} // namespace

class TestTargetInfo : public QObject
{
    Q_OBJECT

private slots:
    void zoneDefaults()
    {
        const ZoneInfo zone;
        QCOMPARE(zone.resolution, 0.001);
        QCOMPARE(zone.page, 1);
        QCOMPARE(zone.pageOrigin, 1);
        QCOMPARE(zone.zoomFactor, 1.0);
        QCOMPARE(zone.frameHeight, -1);
        QCOMPARE(zone.frameWidth, -1);
        QCOMPARE(zone.frameHeightKind, -1);
        QCOMPARE(zone.frameWidthKind, -1);
        QCOMPARE(zone.geoObjectKind, 4);
        QCOMPARE(zone.verticalOffset, -1000.0);
        QCOMPARE(zone.horizontalOffset, -1000.0);
        QCOMPARE(zone.zoomMode, 3);
        QVERIFY(zone.zoneFlag);
        QVERIFY(zone.geoPoint.IsNull());
    }

    void zoneViewInit_data()
    {
        QTest::addColumn<int>("viewKind");
        QTest::addColumn<QString>("predicate");
        QTest::newRow("width") << 0 << "width";
        QTest::newRow("fit") << 1 << "fit";
        QTest::newRow("original") << 2 << "orig";
        QTest::newRow("custom rect") << 3 << "rect";
        QTest::newRow("bookmark") << 4 << "bookmark";
        QTest::newRow("bookmark original") << 5 << "bookmarkOrig";
        QTest::newRow("freeze") << 10 << "freeze";
        QTest::newRow("custom scale") << 20 << "scale";
        QTest::newRow("unknown") << 7 << "";
    }

    void zoneViewInit()
    {
        ZoneInfo zone;
        QFETCH(int, viewKind);
        QFETCH(QString, predicate);
        zone.viewKind = viewKind;
        const QMap<QString, bool> answers{{"width", zone.HasWidthViewInit()},
                                          {"fit", zone.HasFitViewInit()},
                                          {"orig", zone.HasOrigViewInit()},
                                          {"rect", zone.HasCustomRectViewInit()},
                                          {"bookmark", zone.HasBookmarkViewInit()},
                                          {"bookmarkOrig", zone.HasBookmarkOrigViewInit()},
                                          {"freeze", zone.HasFreezeViewInit()},
                                          {"scale", zone.HasCustomScaleViewInit()}};
        for (auto it = answers.cbegin(); it != answers.cend(); ++it)
            QCOMPARE(it.value(), it.key() == predicate);
        QCOMPARE(zone.HasAnyBookmarkViewInit(), viewKind == 4 || viewKind == 5);
    }

    void zoneStreamRoundTrip()
    {
        const ZoneInfo original = changedZone();
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << original;
        ZoneInfo read;
        QDataStream in(bytes);
        in >> read;
        QCOMPARE(in.status(), QDataStream::Ok);
        QVERIFY(in.atEnd());
        QVERIFY(read == original);
        QCOMPARE(read.PageDiff(), -2);
        read.keepSize = false;
        QVERIFY(read != original);
    }

    void zoneReadingClampsResolutionAndPage()
    {
        ZoneInfo zone;
        zone.resolution = 0;
        zone.page = -3;
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << zone;
        ZoneInfo read;
        QDataStream in(bytes);
        in >> read;
        QCOMPARE(read.resolution, 0.001);
        QCOMPARE(read.page, 1);
    }

    void zoneCount_data()
    {
        QTest::addColumn<int>("partType");
        QTest::addColumn<int>("zones");
        const int expected[] = {1, 2, 3, 2, 3, 4, 1};
        for (int partType = 1; partType <= 7; ++partType)
            QTest::addRow("part type %d", partType) << partType << expected[partType - 1];
        QTest::newRow("part type 0") << 0 << 1;
    }

    void zoneCount()
    {
        TargetInfo target;
        QFETCH(int, partType);
        target.partType = partType;
        QTEST(target.ZoneCount(), "zones");
    }

    void setPartTypeResetsUnusedZones()
    {
        TargetInfo target;
        for (int i = 0; i < 4; ++i)
            target.zones[i].file = QStringLiteral("file%1").arg(i + 1);
        target.SetPartType(2);
        QCOMPARE(target.GetPartType(), 2);
        QCOMPARE(target.zones.at(0).file, QStringLiteral("file1"));
        QCOMPARE(target.zones.at(1).file, QStringLiteral("file2"));
        QVERIFY(target.zones.at(2) == ZoneInfo());
        QVERIFY(target.zones.at(3) == ZoneInfo());
    }

    void clearZones()
    {
        TargetInfo target;
        target.SetPartType(6);
        for (ZoneInfo &zone : target.zones) {
            zone.file = QStringLiteral("x.pdf");
            zone.viewKind = 3;
            zone.hasCustomRect = true;
        }
        target.ClearZones();
        QCOMPARE(target.partType, 1);
        QCOMPARE(target.zones.first().file, QStringLiteral("x.pdf"));
        QCOMPARE(target.zones.first().viewKind, 0);
        QVERIFY(!target.zones.first().hasCustomRect);
        QVERIFY(target.zones.at(1) == ZoneInfo());
    }

    void externInfoRoundTrip()
    {
        TargetInfo target(ettSplit);
        target.text = QStringLiteral("Title");
        target.folder = QStringLiteral("/data");
        target.SetPartType(3);
        target.kind = 2;
        target.targetValue = 6;
        target.newWindow = true;
        target.tableId = 12;
        target.geoPoint.geoX = 5;
        target.zones[0] = changedZone();
        target.zones[2].page = 9;
        target.district = true;

        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        target.SaveExternInfo(out);
        QCOMPARE(bytes.left(4), QByteArray::fromHex("00000001"));

        TargetInfo read(ettTree);
        QDataStream in(bytes);
        read.LoadExternInfo(in);
        QCOMPARE(in.status(), QDataStream::Ok);
        QVERIFY(in.atEnd());
        QCOMPARE(read.type, ettSplit);
        QCOMPARE(read.zones.size(), 4);
        for (int i = 0; i < 4; ++i)
            QVERIFY(read.zones.at(i) == target.zones.at(i));
        QCOMPARE(read.text, target.text);
        QCOMPARE(read.folder, target.folder);
        QCOMPARE(read.partType, 3);
        QCOMPARE(read.kind, 2);
        QCOMPARE(read.targetValue, 6);
        QVERIFY(read.newWindow);
        QCOMPARE(read.tableId, 12);
        QVERIFY(read.geoPoint == target.geoPoint);
        // The extern form leaves the district flag out.
        QVERIFY(!read.district);
    }

    void kindsAndGeo()
    {
        TargetInfo target;
        QVERIFY(!target.IsGeo());
        target.MakeGeo(ePointSourceDistrict);
        QVERIFY(target.IsGeo());
        QCOMPARE(target.zones.first().geoPoint.kind, ePointSourceDistrict);
        target.kind = 3;
        QVERIFY(target.IsTable() && !target.IsGallery() && !target.IsParticipant());
    }

    void targetFilesAndInfos()
    {
        TargetInfo target;
        target.SetPartType(2);
        target.zones[0].file = QStringLiteral("a.pdf");
        target.zones[0].viewKind = 4;
        target.zones[0].bookmark = QStringLiteral("B");
        target.zones[1].file = QStringLiteral("b.pdf");
        target.zones[1].bookmark = QStringLiteral("ignored");
        target.zones[2].file = QStringLiteral("unused.pdf");
        QStringList files;
        target.GetTargetFiles(files);
        QCOMPARE(files, (QStringList{"a.pdf", "b.pdf"}));

        AnnObjInfo info;
        target.GetTargetInfos(info);
        QCOMPARE(info.targetFiles, (QStringList{"a.pdf", "b.pdf"}));
        QCOMPARE(info.bookmarkNames, (QStringList{"B", ""}));

        TargetInfo tree(ettTree);
        tree.zones[0].nodeNumber = 77;
        AnnObjInfo treeInfo;
        tree.GetTargetInfos(treeInfo);
        QCOMPARE(treeInfo.nodeNumbers, QList<int>{77});
        QVERIFY(treeInfo.targetFiles.isEmpty());
    }

    void statusDescription()
    {
        PinObject pin;
        pin.id = 31;
        PinObjection second;
        second.strObjector = QStringLiteral("7");
        second.strArgument = QStringLiteral("2");
        second.strTopic = QStringLiteral("Noise");
        pin.objections << second;
        testPins[QStringLiteral("plan.pdf")][1] << pin;

        TargetInfo target(ettSplit);
        target.text = QStringLiteral("Link");
        target.newWindow = true;
        target.zones[0].file = QStringLiteral("plan.pdf");
        target.zones[0].page = 3;
        target.zones[0].bookmark = QStringLiteral("North");
        target.zones[0].pinId = 31;
        target.zones[0].pinObjectionIndex = 1;
        QCOMPARE(target.GetStatusDescription(true, &pinsProvider, true, QString()),
                 QStringLiteral("Link [plan.pdf, p. 3, North]  -->  Extern (7 - 2 - Noise)"));
        QCOMPARE(target.GetStatusDescription(false, &pinsProvider, true, QStringLiteral("Other")),
                 QStringLiteral("Other  -->  Extern (7 - 2 - Noise)"));
        QCOMPARE(target.GetStatusDescription(false, nullptr, true, QString()), QStringLiteral("Link  -->  Extern"));
        // Unknown variables lose their "$".
        QCOMPARE(target.GetStatusDescription(false, nullptr, true, QStringLiteral("$Title")),
                 QStringLiteral("Title  -->  Extern"));

        TargetInfo ipc;
        ipc.text = QStringLiteral("Camera");
        ipc.zones[0].file = QStringLiteral("IPC:partner");
        SetTargetIPCTooltipProvider(&ipcTooltip);
        QCOMPARE(ipc.GetStatusDescription(false, nullptr, false, QString()), QStringLiteral("Camera [camera]"));
        SetTargetIPCTooltipProvider(nullptr);
        QCOMPARE(ipc.GetStatusDescription(false, nullptr, false, QString()), QStringLiteral("Camera"));
    }

    void targetOptions()
    {
        TargetOptions options;
        options.zone.viewKind = 2;
        options.zone.zoomMode = 1;
        options.zone.frameIndex = 3;
        TargetInfo target;
        target.zones[0].file = QStringLiteral("kept.pdf");
        QVERIFY(options.SetTargetZone(target));
        QCOMPARE(target.zones[0].viewKind, 2);
        QCOMPARE(target.zones[0].zoomMode, 1);
        QCOMPARE(target.zones[0].frameIndex, 3);
        QCOMPARE(target.zones[0].file, QStringLiteral("kept.pdf"));
        target.zones.clear();
        QVERIFY(!options.SetTargetZone(target));
    }
};

NOLU_TEST_MAIN(TestTargetInfo)
#include "tst_targetinfo.moc"
