#include "itemfontinfo.h"
#include "nodefileinfo.h"
#include "nodeinfo.h"
#include "tableimport.h"
#include "zoneinfo.h"
#include "zoneposition.h"

#include "nolutestsupport.h"

#include <QDataStream>

namespace {

template <typename T>
QByteArray bytesOf(const T &value)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << value;
    return bytes;
}

NodeInfo sampleNode()
{
    NodeInfo node(QStringLiteral("Plans $Date$"), 12, 3, itEntry);
    node.FontInfo.FontFamily = QStringLiteral("DejaVu Sans");
    node.FontInfo.FontUnderline = true;
    node.New = false;
    node.Expanded2 = true;
    node.Order = 4;
    node.NewForUsers = {1, 2};
    node.HasNewForUsers = {5};
    node.Permissions = {{3, 17}, {7, 51}};
    node.TemplateType = 2;
    node.PartType = 2;
    node.Extern = -3;
    node.CreateFrame(40, 1);
    NodeFrameInfo second;
    second.FileName = QStringLiteral("b.pdf");
    second.StartPosition = 4;
    second.ZoneJump = QStringLiteral("North");
    second.ObjectZoomType = 1;
    second.PeripheralFactor = 2.5;
    node.CreateFrame(41, 2, second);
    node.UserCreator = QStringLiteral("anna");
    node.UserModifier = QStringLiteral("ben");
    node.NodeFlag = true;
    node.SelectedZone = 2;
    node.Flag2 = true;
    node.Flag3 = true;
    HistoryInfo history;
    history.ID = 9;
    history.User = QStringLiteral("anna");
    history.FillValues(0x1FFFF & 0x10401);
    history.Text1 = QStringLiteral("changed");
    history.DateChanged = QDateTime(QDate(2023, 1, 2), QTime(3, 4, 5));
    history.DateEditing = QDate(2023, 1, 2);
    history.StreamedFlag = true;
    history.LocalFlag = true;
    node.History = {history};
    node.BIMViewer = QStringLiteral("viewer");
    node.BIMModel = QStringLiteral("model");
    return node;
}

} // namespace

class TestTreeStreams : public QObject
{
    Q_OBJECT

private slots:
    void nodeRoundTrip()
    {
        const NodeInfo original = sampleNode();
        const QByteArray bytes = bytesOf(original);
        NodeInfo read;
        QDataStream in(bytes);
        in >> read;
        QCOMPARE(in.status(), QDataStream::Ok);
        QVERIFY(in.atEnd());
        QCOMPARE(bytesOf(read), bytes);
        QCOMPARE(read.Description, original.Description);
        QCOMPARE(read.qUuid, original.qUuid);
        QCOMPARE(read.Permissions, original.Permissions);
        QCOMPARE(read.Frames.keys(), (QList<int>{40, 41}));
        QCOMPARE(read.Frames.value(41).ZoneJump, QStringLiteral("North"));
        QCOMPARE(read.Frames.value(41).ObjectZoomType, 1);
        QCOMPARE(read.History.size(), 1);
        QCOMPARE(read.History.first().GetValues(), 0x10401);
        QVERIFY(read.History.first().StreamedFlag);
        // Kept in memory only.
        QVERIFY(!read.History.first().LocalFlag);
        QCOMPARE(read.Extern, qint16(-3));
        QCOMPARE(read.Type, itEntry);
    }

    void nodeFlagBytes()
    {
        NodeInfo node;
        node.Flag1 = false;
        node.Flag2 = true;
        node.Flag3 = true;
        const QByteArray bytes = bytesOf(node);
        const QByteArray tail = bytesOf(node.History) + bytesOf(node.BIMViewer) + bytesOf(node.BIMModel);
        const QByteArray flags = bytes.mid(bytes.size() - tail.size() - 4, 4);
        QCOMPARE(flags, QByteArray::fromHex("00010001"));
        QCOMPARE(bytes.mid(bytes.size() - tail.size() - 20, 16), node.qUuid.toRfc4122());

        NodeInfo read;
        QDataStream in(bytes);
        in >> read;
        QVERIFY(!read.Flag1 && read.Flag2 && read.Flag3);
        QVERIFY(!read.AnyFlag);
    }

    // The third flag byte lands in Flag1.
    void thirdFlagByteOverwritesFirst()
    {
        NodeInfo node;
        node.Flag1 = true;
        QByteArray bytes = bytesOf(node);
        const int flagsAt = bytes.size() - (bytesOf(node.History) + bytesOf(node.BIMViewer)
                                            + bytesOf(node.BIMModel)).size() - 4;
        bytes[flagsAt + 2] = 0;
        NodeInfo read;
        QDataStream in(bytes);
        in >> read;
        QVERIFY(!read.Flag1);
    }

    void permissionsMapOrder()
    {
        NodeInfo node;
        node.Permissions = {{3, 17}, {7, 51}};
        // Largest key first, right after the two empty user lists.
        QVERIFY(bytesOf(node).contains(
            QByteArray::fromHex("00000000 00000000 00000002 00000007 00000033 00000003 00000011")));
    }

    void typeSetsIcon_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("colour");
        QTest::newRow("title") << 1001 << 1 << "#C0C0C0";
        QTest::newRow("node") << 1002 << 1 << "#FF0000";
        QTest::newRow("entry") << 1003 << 2 << "#FF0000";
        QTest::newRow("table") << 1006 << 2 << "#FF0000";
        QTest::newRow("unknown keeps") << 2000 << 5 << "#123456";
    }

    void typeSetsIcon()
    {
        QFETCH(int, type);
        NodeInfo node;
        node.Type = ItemType(type);
        node.FontInfo.FontIcon = 5;
        node.FontInfo.FontIconColor = QStringLiteral("#123456");
        NodeInfo read;
        QDataStream in(bytesOf(node));
        in >> read;
        QCOMPARE(int(read.Type), type);
        QTEST(read.FontInfo.FontIcon, "icon");
        QTEST(read.FontInfo.FontIconColor, "colour");
    }

    void fontOlderLayout()
    {
        ItemFontInfo font;
        font.FontUnderline = true;
        font.FontStrikeOut = true;
        QByteArray bytes = bytesOf(font);
        ItemFontInfo older;
        older.FontUnderline = true;
        older.FontStrikeOut = false;
        {
            QDataStream in(bytes.left(bytes.size() - 2));
            in >> older;
            QCOMPARE(in.status(), QDataStream::Ok);
        }
        QVERIFY(older.FontUnderline);
        QVERIFY(!older.FontStrikeOut);

        ItemFontInfo current;
        QDataStream in(bytes);
        in >> current;
        QVERIFY(current.FontUnderline && current.FontStrikeOut);
        font.ExtraText = QStringLiteral("not streamed");
        QVERIFY(current == font);
    }

    void fileRoundTrip()
    {
        NodeFileInfo file;
        file.ID = 4;
        file.FilePath = QStringLiteral("/data/Plans/Sheet.PDF");
        file.Resolution = 300;
        file.Convert = true;
        file.Gamma = 1.8;
        file.Time = 4000000000u;
        file.PointsArea = QStringLiteral("1|2");
        file.CoverSheets = 2;
        file.Geo.GeoDepends = QStringList{QStringLiteral("b.pdf")};
        file.Geo.Point1 = QStringLiteral("p1");
        file.Geo.GeoSource = QStringLiteral("c.pdf");
        file.Geo.NorthCorner = 2;
        file.IsGeoOn = true;
        file.Keywords = {1, 2};
        file.PermittedUsers = {3};
        const QByteArray bytes = file.SaveInfo();
        QCOMPARE(bytes.left(4), QByteArray::fromHex("00000003"));

        NodeFileInfo read;
        read.InitInfo(QVariant(bytes));
        QCOMPARE(read.FilePath, file.FilePath);
        QCOMPARE(read.Time, 4000000000u);
        QCOMPARE(read.Geo.GeoDepends, file.Geo.GeoDepends);
        QCOMPARE(read.Geo.GeoSource, file.Geo.GeoSource);
        QCOMPARE(read.Geo.NorthCorner, 0);
        QVERIFY(!read.IsGeoOn);
        QVERIFY(read.Keywords.isEmpty());
        QVERIFY(read.PermittedUsers.isEmpty());
        file.Keywords.clear();
        QVERIFY(read == file);
        QCOMPARE(read.SaveInfo(), bytes);
    }

    void fileInitWithoutBytes()
    {
        NodeFileInfo file;
        file.ID = 8;
        const NodeFileInfo before = file;
        file.InitInfo(QVariant());
        QVERIFY(file == before);
    }

    void searchable_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("convert");
        QTest::addColumn<bool>("searchable");
        QTest::newRow("pdf upper case") << "A.PDF" << false << true;
        QTest::newRow("converted pdf") << "a.pdf" << true << false;
        QTest::newRow("postscript") << "a.ps" << false << true;
        QTest::newRow("eps") << "a.Eps" << false << true;
        QTest::newRow("tiff") << "a.tif" << false << false;
        QTest::newRow("pdf in the name only") << "a.pdf.tif" << false << false;
    }

    void searchable()
    {
        NodeFileInfo file;
        QFETCH(QString, path);
        QFETCH(bool, convert);
        file.FilePath = path;
        file.Convert = convert;
        QTEST(file.IsSearchable(), "searchable");
    }

    void zonePositions()
    {
        ZonePosition first;
        first.Page = 3;
        first.PageCount = 9;
        first.Rect = RectF(PointF(1, 2), PointF(3, 4));
        ZonePosition second;
        const QByteArray bytes = SaveZonePositions(77, {first, second});
        QCOMPARE(bytes.left(12), QByteArray::fromHex("0000004D 00000002 00000003"));
        int nodeId = 0;
        QList<ZonePosition> read;
        LoadZonePositions(QVariant(bytes), nodeId, read);
        QCOMPARE(nodeId, 77);
        QCOMPARE(read.size(), 2);
        QCOMPARE(read.first().PageCount, 9);
        QVERIFY(read.first().Rect == first.Rect);

        // Count 2 with one complete position.
        LoadZonePositions(QVariant(bytes.left(bytes.size() - 10)), nodeId, read);
        QVERIFY(read.isEmpty());
        QByteArray huge = bytes;
        huge.replace(4, 4, QByteArray::fromHex("7FFFFFFF"));
        LoadZonePositions(QVariant(huge), nodeId, read);
        QVERIFY(read.isEmpty());
    }

    void zonePositionExInitsZone()
    {
        ZonePosition position;
        position.Page = 5;
        position.PageCount = 8;
        position.Rect = RectF(PointF(1, 1), PointF(2, 2));
        ZonePositionEx ex(position);
        QCOMPARE(ex.PageCount, 1);
        ex.PageOffset = 2;
        ex.Blink = true;
        ZoneInfo zone;
        ex.InitZoneInfo(zone);
        QCOMPARE(zone.page, 3);
        QCOMPARE(zone.pageOrigin, 5);
        QVERIFY(zone.blink);
        QCOMPARE(zone.viewKind, 3);
        ex.Rect.MakeCustomScale(2.0, PointF(1, 1));
        ex.InitZoneInfo(zone);
        QCOMPARE(zone.viewKind, 20);
    }

    void tableImports()
    {
        const TableImports fresh;
        QCOMPARE(fresh.keys(), QList<int>{1});
        TableImports imports;
        imports[2].SourceFile = QStringLiteral("book.xls");
        imports[2].ImportSheets = QStringList{QStringLiteral("A"), QStringLiteral("B")};
        imports[2].BatchMode = true;
        TableImports read;
        QDataStream in(bytesOf(imports));
        in >> read;
        QCOMPARE(read.keys(), (QList<int>{1, 2}));
        QVERIFY(read.value(2) == imports.value(2));
    }

    void damagedNodeStream()
    {
        const QByteArray bytes = bytesOf(sampleNode());
        for (int length = 0; length < bytes.size(); length += 13) {
            NodeInfo read;
            QDataStream in(bytes.left(length));
            in >> read;
            QVERIFY(in.status() != QDataStream::Ok);
        }
    }
};

NOLU_TEST_MAIN(TestTreeStreams)
#include "tst_treestreams.moc"
