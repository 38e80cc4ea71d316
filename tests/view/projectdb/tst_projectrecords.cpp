#include "favoritesinfo.h"
#include "geoinfo.h"
#include "infodlg.h"
#include "nodefileinfo.h"
#include "nodeinfo.h"
#include "projectstate.h"
#include "tableinfo.h"
#include "totalinfo.h"

#include "nolutestsupport.h"

#include <QLabel>
#include <QPainterPath>

#include <memory>
#include <vector>

Q_DECLARE_METATYPE(NodeFileInfo)

namespace {

NodeFileInfo fileAt(const QString &path, bool convert, int format, bool encrypt)
{
    NodeFileInfo file;
    file.FilePath = path;
    file.Convert = convert;
    file.Format = format;
    file.Encrypt = encrypt;
    return file;
}

NodeFrameInfo frameShowing(const QString &file, int startPosition)
{
    NodeFrameInfo frame;
    frame.FileName = file;
    frame.StartPosition = startPosition;
    return frame;
}

// Node 2 shows a.pdf in zones 1 and 2; node 3 shows b.tif and, in zone 3 beyond its layout, a.pdf;
// node 4 names a frame it does not hold.
class Nodes
{
public:
    Nodes()
    {
        NodeInfo *two = add(2, QStringLiteral("Two"));
        two->PartType = 2;
        two->CreateFrame(20, 1, frameShowing(QStringLiteral("a.pdf"), 1));
        two->CreateFrame(21, 2, frameShowing(QStringLiteral("a.pdf"), 2));
        NodeInfo *three = add(3, QStringLiteral("Three"));
        three->CreateFrame(30, 1, frameShowing(QStringLiteral("b.tif"), 3));
        three->CreateFrame(31, 3, frameShowing(QStringLiteral("a.pdf"), 4));
        NodeInfo *four = add(4, QStringLiteral("Four"));
        four->FrameZone1 = 99;
        map.insert(5, nullptr);
    }
    QMap<int, NodeInfo *> map;

private:
    NodeInfo *add(int id, const QString &description)
    {
        records.push_back(std::make_unique<NodeInfo>(description, id, 1, itEntry));
        map.insert(id, records.back().get());
        return records.back().get();
    }
    std::vector<std::unique_ptr<NodeInfo>> records;
};

} // namespace

class TestProjectRecords : public QObject
{
    Q_OBJECT

private slots:
    void nextFreeIdentifiers()
    {
        FavoritesInfo favorites;
        QCOMPARE(favorites.GetNextFavoriteID(), 1);
        QCOMPARE(favorites.GetNextGroupID(), 1);
        favorites.dirs = {{1, FavoriteDir()}, {2, FavoriteDir()}, {4, FavoriteDir()}};
        favorites.groups = {{2, QStringLiteral("b")}, {3, QStringLiteral("c")}};
        QCOMPARE(favorites.GetNextFavoriteID(), 3);
        QCOMPARE(favorites.GetNextGroupID(), 1);
        QCOMPARE(FavoriteDir().groupId, -1);
    }

    void convertedNames_data()
    {
        QTest::addColumn<NodeFileInfo>("file");
        QTest::addColumn<bool>("encrypted");
        QTest::addColumn<QString>("name");
        const QString none = QStringLiteral("<none>");
        QTest::newRow("jpg") << fileAt("/p/Plan.pdf", true, 1, false) << false << "Planpdf.jpg";
        QTest::newRow("tif of a windows path") << fileAt("C:\\p\\x.y.plt", true, 0, false) << false << "x.yplt.tif";
        QTest::newRow("gif") << fileAt("/p/a.pdf", true, 2, false) << false << "apdf.gif";
        QTest::newRow("bmp encrypted") << fileAt("/p/a.pdf", true, 3, true) << true << "apdf.bmpenc";
        QTest::newRow("unknown format") << fileAt("/p/a.pdf", true, 7, false) << false << "apdf";
        QTest::newRow("encrypt flag without encryption") << fileAt("/p/a.pdf", true, 1, true) << false << "apdf.jpg";
        QTest::newRow("plain encrypted") << fileAt("/p/a.pdf", false, 1, true) << true << "/p/a.pdfenc";
        QTest::newRow("plain") << fileAt("/p/a.pdf", false, 1, false) << true << none;
        QTest::newRow("shell target") << fileAt("Shell:notepad", true, 1, true) << true << none;
        QTest::newRow("ipc target") << fileAt("IPC:viewer", true, 1, true) << true << none;
        QTest::newRow("no path") << fileAt(QString(), true, 1, true) << true << none;
    }

    void convertedNames()
    {
        QFETCH(NodeFileInfo, file);
        QFETCH(bool, encrypted);
        QFETCH(QString, name);
        const QMap<QString, NodeFileInfo> files{{QStringLiteral("key"), file}};
        QMap<QString, QString> names{{QStringLiteral("other"), QStringLiteral("kept")}};
        TotalInfo::GetConvFiles(&files, names, encrypted);
        QCOMPARE(names.value(QStringLiteral("key"), QStringLiteral("<none>")), name);
        QCOMPARE(names.value(QStringLiteral("other")), QStringLiteral("kept"));

        QMap<QString, int> formats{{QStringLiteral("key"), -5}};
        TotalInfo::GetFilesFormats(formats, &files);
        QCOMPARE(formats.value(QStringLiteral("key")), file.Convert ? file.Format : -5);
    }

    void nodesShowingEachFile()
    {
        Nodes nodes;
        const QMap<QString, NodeFileInfo> files{{QStringLiteral("a.pdf"), NodeFileInfo()},
                                                {QStringLiteral("b.tif"), NodeFileInfo()}};
        QMap<QString, QStringList> items{{QStringLiteral("b.tif"), {QStringLiteral("Before")}}};
        TotalInfo::GetFilesItems(items, &nodes.map, &files);
        QCOMPARE(items.value(QStringLiteral("a.pdf")),
                 QStringList({QStringLiteral("Two"), QStringLiteral("Two"), QStringLiteral("Three")}));
        QCOMPARE(items.value(QStringLiteral("b.tif")), QStringList({QStringLiteral("Before"), QStringLiteral("Three")}));

        const QMap<QString, NodeFileInfo> onlyB{{QStringLiteral("b.tif"), NodeFileInfo()}};
        QMap<QString, QStringList> fewer;
        TotalInfo::GetFilesItems(fewer, &nodes.map, &onlyB);
        QCOMPARE(fewer.keys(), QStringList({QStringLiteral("b.tif")}));
    }

    void firstFrameShowingAFile_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("startPosition");
        QTest::newRow("zone 1 of the first node") << "a.pdf" << 1;
        QTest::newRow("a later node") << "b.tif" << 3;
        QTest::newRow("shown nowhere") << "c.pdf" << 42;
        QTest::newRow("empty name") << "" << 42;
    }

    void firstFrameShowingAFile()
    {
        QFETCH(QString, file);
        QFETCH(int, startPosition);
        Nodes nodes;
        NodeFrameInfo frame = frameShowing(QStringLiteral("unchanged"), 42);
        TotalInfo::FillFirstNodeInfo(file, &nodes.map, frame);
        QCOMPARE(frame.StartPosition, startPosition);
        QCOMPARE(frame.FileName, startPosition == 42 ? QStringLiteral("unchanged") : file);
    }

    void polygonsOfFilesWithAnArea()
    {
        GeoInfo reference;
        GeoPointEx first;
        first.pagePoint = PointF(0, 0);
        first.geoX = 1000;
        first.geoY = 2000;
        GeoPointEx second = first;
        second.pagePoint = PointF(100, 0);
        second.geoX = 1100;
        reference.AddPoint(first);
        reference.AddPoint(second);
        reference.SetAreaString(QStringLiteral("0|0|100|100"));
        NodeFileInfo withArea;
        withArea.Geo.FromGeoInfo(reference);
        QVERIFY(withArea.Geo.HasArea());
        NodeFileInfo pointsOnly = withArea;
        pointsOnly.Geo.Area.clear();
        const QMap<QString, NodeFileInfo> files{{QStringLiteral("area.pdf"), withArea},
                                                {QStringLiteral("points.pdf"), pointsOnly}};
        QMap<QString, QPainterPath> polygons{{QStringLiteral("area.pdf"), QPainterPath()}};

        TotalInfo::GetGeoPolygons(&files, polygons);
        QCOMPARE(polygons.keys(), QStringList({QStringLiteral("area.pdf")}));
        GeoInfo native;
        withArea.Geo.ToGeoInfo(native);
        native.ToNativeGeoSystem();
        QVERIFY(!polygons.value(QStringLiteral("area.pdf")).isEmpty());
        QCOMPARE(polygons.value(QStringLiteral("area.pdf")), native.GetPolygon());
    }

    void restrictedFiles()
    {
        NodeFileInfo open;
        open.PermittedUsers = {3, 4};
        NodeFileInfo closed;
        closed.PermittedUsers = {4};
        const QMap<QString, NodeFileInfo> files{{QStringLiteral("a"), open},
                                                {QStringLiteral("b"), closed},
                                                {QStringLiteral("c"), NodeFileInfo()}};
        QCOMPARE(TotalInfo::GetRestrictedFiles(&files, 3), QStringList({QStringLiteral("b"), QStringLiteral("c")}));
        QCOMPARE(TotalInfo::GetRestrictedFiles(&files, 4), QStringList({QStringLiteral("c")}));
        QVERIFY(TotalInfo::GetRestrictedFiles(&files, -1).isEmpty());
    }

    void stateAndTableNames()
    {
        TotalInfo total;
        ProjectState draft;
        draft.description = QStringLiteral("Draft");
        ProjectState final;
        final.description = QStringLiteral("Final");
        total.info.states = {draft, final};
        const QMap<int, QString> states = total.GetStateNames();
        QCOMPARE(states.keys(), QList<int>({1, 2}));
        QCOMPARE(states.value(2), final.GetTitle());
        QVERIFY(total.GetTableNames().isEmpty());
        TableInfo table(QStringLiteral("Objections"), 6, 1);
        QMap<int, TableInfo *> tables{{6, &table}};
        total.tables = &tables;
        QCOMPARE(total.GetTableNames(), (QMap<int, QString>{{6, QStringLiteral("Objections")}}));
    }

    void backupNoticeCannotBeClosed()
    {
        InfoDlg notice(nullptr);
        QCOMPARE(notice.objectName(), QStringLiteral("InfoDlg"));
        QCOMPARE(notice.windowModality(), Qt::ApplicationModal);
        QVERIFY(notice.windowFlags() & Qt::CustomizeWindowHint);
        QVERIFY(!(notice.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint)));
        QVERIFY(notice.findChild<QLabel *>()->wordWrap());
    }
};

NOLU_TEST_MAIN(TestProjectRecords)
#include "tst_projectrecords.moc"
