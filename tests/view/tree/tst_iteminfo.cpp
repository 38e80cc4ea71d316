#include "deletediteminfo.h"
#include "galleryinfo.h"
#include "nodeinfo.h"
#include "participantinfo.h"
#include "tableinfo.h"
#include "variabledecodermanager.h"

#include "nolutestsupport.h"
#include "treefixtures.h"

#include <QDataStream>
#include <QFile>

namespace {

HistoryInfo historyOf(const QString &user, int flags)
{
    HistoryInfo entry;
    entry.User = user;
    entry.FillValues(flags);
    return entry;
}

} // namespace

class TestItemInfo : public QObject
{
    Q_OBJECT

private slots:
    void nodeDefaults()
    {
        const NodeInfo node;
        QCOMPARE(node.ID, -1);
        QCOMPARE(node.ParentID, -1);
        QCOMPARE(node.Type, itNode);
        QCOMPARE(node.PartType, 1);
        QCOMPARE(node.TemplateType, 4);
        QCOMPARE(node.SelectedZone, 1);
        QCOMPARE(node.GetFrameIDs(), QList<int>{-1});
        QVERIFY(!node.qUuid.isNull());
        QVERIFY(NodeInfo(Qt::Uninitialized).qUuid.isNull());
        const GalleryInfo gallery;
        QCOMPARE(gallery.Type, itGallery);
        QCOMPARE(gallery.FontInfo.FontIcon, 2);
        QCOMPARE(gallery.GalleryFilter, QStringLiteral("*.tif *.jpg *.gif *.bmp *.mpt *.png"));
        const TableInfo table;
        QCOMPARE(table.LastState, 1);
        QCOMPARE(table.Type, itTable);
    }

    void decodedDescriptionAndDeletedItems()
    {
        auto *decoder = new TreeFixtures::IdDecoder;
        MVDM().RegisterDecoder(decoder);
        NodeInfo node(QStringLiteral("Item $ID of $Unknown"), 42, 1, itEntry);
        node.FontInfo.FontColor = QStringLiteral("#010203");
        QCOMPARE(node.GetDecodedDescription(), QStringLiteral("Item 42 of Unknown"));
        QCOMPARE(node.GetDecodedToolTip(), node.GetDecodedDescription());
        QCOMPARE(node.Description, QStringLiteral("Item $ID of $Unknown"));

        const DeletedItemInfo deleted(node);
        QCOMPARE(deleted.ID, 42);
        QCOMPARE(deleted.Description, QStringLiteral("Item 42 of Unknown"));
        QCOMPARE(deleted.FontInfo.FontColor, QStringLiteral("#010203"));
        QVERIFY(deleted.IsNodeOrEntry());
        QCOMPARE(deleted.Date, QDate::currentDate());
        QVERIFY(!deleted.Flag);
        QVERIFY(!DeletedItemInfo(GalleryInfo()).IsNodeOrEntry());
        MVDM().UnregisterDecoder(decoder);
        delete decoder;
    }

    void kinds_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("node");
        QTest::addColumn<bool>("entry");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("colour");
        QTest::newRow("title") << 1001 << true << false << 1 << "#C0C0C0";
        QTest::newRow("node") << 1002 << true << false << 1 << "#FF0000";
        QTest::newRow("entry") << 1003 << false << true << 2 << "#FF0000";
        QTest::newRow("participant") << 1004 << false << false << 2 << "#FF0000";
        QTest::newRow("table") << 1006 << false << false << 2 << "#FF0000";
        QTest::newRow("BIM entry") << 1007 << false << true << 2 << "#FF0000";
    }

    void kinds()
    {
        QFETCH(int, type);
        QFETCH(bool, node);
        QFETCH(bool, entry);
        NodeInfo item;
        item.SetNodeType(ItemType(type));
        QCOMPARE(item.IsNode(), node);
        QCOMPARE(item.IsEntry(), entry);
        QCOMPARE(item.IsNodeOrEntry(), node || entry);
        QCOMPARE(ItemInfo::IsNodeOrEntry(ItemType(type)), node || entry);
        QTEST(item.FontInfo.FontIcon, "icon");
        QTEST(item.FontInfo.FontIconColor, "colour");
    }

    void nodePermissionMasks_data()
    {
        QTest::addColumn<int>("partType");
        QTest::addColumn<int>("full");
        QTest::newRow("1") << 1 << 17;
        QTest::newRow("2") << 2 << 51;
        QTest::newRow("4") << 4 << 51;
        QTest::newRow("3") << 3 << 119;
        QTest::newRow("5") << 5 << 119;
        QTest::newRow("6") << 6 << 255;
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("7") << 7 << 0;
    }

    void nodePermissionMasks()
    {
        NodeInfo node;
        QFETCH(int, partType);
        QFETCH(int, full);
        node.PartType = partType;
        const int user = 4;
        QVERIFY(!node.HasAllViewPermission(user));
        QVERIFY(!node.HasAnyViewPermission(user));
        node.SetAllEditPermission(user);
        QCOMPARE(node.Permissions.value(user, -1), full);
        QCOMPARE(node.HasAllEditPermission(user), full != 0);
        QCOMPARE(node.HasAllViewPermission(user), full != 0);
        node.ResetAllEditPermission(user);
        QCOMPARE(node.Permissions.value(user), full & 15);
        QVERIFY(!node.HasAnyEditPermission(user));
    }

    void nodeCheckPermissions_data()
    {
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("result");
        QTest::newRow("second zone without frame") << 51 << 17;
        QTest::newRow("edit without view") << 48 << -1;
        QTest::newRow("full first zone") << 17 << 17;
    }

    void nodeCheckPermissions()
    {
        NodeInfo node;
        node.PartType = 2;
        node.FrameZone1 = 1;
        QFETCH(int, bits);
        node.Permissions.insert(9, bits);
        node.CheckPermissions();
        QTEST(node.Permissions.value(9, -1), "result");
    }

    void itemCheckPermissions()
    {
        GalleryInfo gallery;
        gallery.Permissions = {{1, 16}, {2, 17}, {3, 0}};
        gallery.CheckPermissions();
        QCOMPARE(gallery.Permissions, (QMap<int, int>{{2, 17}}));
        gallery.SetAllViewPermission(5);
        QVERIFY(gallery.HasAnyViewPermission(5));
        QVERIFY(!gallery.HasAnyEditPermission(5));
        gallery.CopyPermissions(2, 6);
        gallery.CopyPermissions(8, 7);
        QCOMPARE(gallery.Permissions.value(6), 17);
        QVERIFY(!gallery.Permissions.contains(7));
    }

    void permittedUsers()
    {
        NodeInfo node;
        node.Permissions = {{5, 1}, {3, 3}, {1, 2}};
        QList<int> users{3};
        node.GetPermittedUsers(users, 0);
        QCOMPARE(users, (QList<int>{3, 5}));
        QVERIFY(node.HasPermission(1, 1));
        node.ResetPermission(1, 1);
        QVERIFY(!node.HasPermission(1, 1));
        QVERIFY(node.Permissions.contains(1));
        int view = -7;
        int edit = -7;
        QVERIFY(!ItemInfo::GetPerms(5, view, edit));
        QCOMPARE(view, -7);
        QVERIFY(ItemInfo::GetPerms(3, view, edit));
        QCOMPARE(view, 2);
        QCOMPARE(edit, 6);
    }

    void copiesRenumberHistory()
    {
        ParticipantInfo source(QStringLiteral("Objector"), 5, 1);
        source.History = {historyOf(QStringLiteral("a"), 1), historyOf(QStringLiteral("b"), 0),
                          historyOf(QString(), 2)};
        source.Permissions.insert(2, 17);
        source.Flag2 = true;
        source.HtmFile = QStringLiteral("page.htm");
        source.Name1 = QStringLiteral("Smith");
        source.Order = 6;
        source.New = false;
        int counter = 10;
        const ParticipantInfo moved(&source, 40, 2, &counter);
        QCOMPARE(counter, 13);
        QCOMPARE(moved.History.at(0).ID, 11);
        QCOMPARE(moved.History.at(2).ID, 13);
        QCOMPARE(moved.ID, 40);
        QCOMPARE(moved.ParentID, 2);
        QVERIFY(moved.qUuid != source.qUuid);
        QCOMPARE(moved.Order, 0);
        QVERIFY(moved.New);
        QVERIFY(moved.AnyFlag);
        QCOMPARE(moved.Description, source.Description);
        QCOMPARE(moved.Permissions, source.Permissions);
        QCOMPARE(moved.Name1, source.Name1);
        QVERIFY(moved.HtmFile.isEmpty());

        const ParticipantInfo duplicate(&source, nullptr);
        QCOMPARE(duplicate.qUuid, source.qUuid);
        QCOMPARE(duplicate.History.first().ID, 0);

        ParticipantInfo target;
        target.AnyFlag = true;
        ParticipantInfo plain;
        target.CopyInfo(&plain, nullptr);
        QVERIFY(target.AnyFlag);
    }

    void nodeCopy()
    {
        NodeInfo source(QStringLiteral("Node"), 3, 1, itEntry);
        source.PartType = 2;
        source.CreateFrame(7, 1);
        source.CreateFrame(8, 2);
        source.UserCreator = QStringLiteral("anna");
        source.NodeFlag = true;
        NodeInfo copy(&source, nullptr);
        QCOMPARE(copy.Type, itEntry);
        QCOMPARE(copy.FrameZone2, 8);
        QCOMPARE(copy.Frames.size(), 2);
        QCOMPARE(copy.UserCreator, QStringLiteral("anna"));
        QCOMPARE(copy.qUuid, source.qUuid);

        NodeInfo settingsOnly;
        settingsOnly.CopyNodeInfo(&source, nullptr);
        QCOMPARE(settingsOnly.PartType, 2);
        QCOMPARE(settingsOnly.FrameZone2, -1);
        QVERIFY(settingsOnly.Frames.isEmpty());
        QVERIFY(settingsOnly.Description.isEmpty());
    }

    void history()
    {
        GalleryInfo item;
        HistoryInfo yesterday = historyOf(QStringLiteral("a"), 0);
        yesterday.DateEditing = QDate::currentDate().addDays(-1);
        yesterday.DateChanged = QDateTime(QDate(2022, 3, 4), QTime(5, 6));
        item.History = {yesterday, historyOf(QString(), 4), historyOf(QStringLiteral("b"), 0)};
        QVERIFY(yesterday.HasData(true));
        QVERIFY(!yesterday.HasData(false));
        QCOMPARE(item.HistoryCount(), 0);
        item.History[2].Text1 = QStringLiteral("note");
        QCOMPARE(item.HistoryCount(), 1);
        QVERIFY(item.HasHistory(QStringLiteral("b")));
        QVERIFY(!item.HasHistory(QStringLiteral("B")));
        QVERIFY(item.HasHistory(true, true));
        QVERIFY(item.HasHistoryWithDateChanged(QDate(2022, 3, 4)));
        QVERIFY(item.HasHistoryWithDateEditing(QDate::currentDate().addDays(-1)));
        HistoryInfo all;
        all.FillValues(-1);
        QCOMPARE(all.GetValues(), 0x1FFFF);
    }

    void frameStates_data()
    {
        QTest::addColumn<int>("partType");
        QTest::addColumn<int>("frameNumber");
        QTest::addColumn<bool>("height");
        QTest::addColumn<bool>("width");
        QTest::newRow("1") << 1 << 1 << false << false;
        QTest::newRow("2") << 2 << 2 << true << false;
        QTest::newRow("4") << 4 << 1 << false << true;
        QTest::newRow("5 top") << 5 << 1 << true << true;
        QTest::newRow("5 bottom") << 5 << 3 << true << false;
        QTest::newRow("6 last") << 6 << 4 << true << false;
        QTest::newRow("5 fourth") << 5 << 4 << false << false;
    }

    void frameStates()
    {
        NodeFrameInfo frame;
        QFETCH(int, partType);
        QFETCH(int, frameNumber);
        frame.FrameNumber = frameNumber;
        bool height = true;
        bool width = true;
        frame.GetHeightWidthStates(partType, height, width);
        QVERIFY(height && width);
        frame.SetHeightWidthStates(partType);
        QTEST(frame.HasHeight, "height");
        QTEST(frame.HasWidth, "width");
    }

    void frameValidity_data()
    {
        QTest::addColumn<int>("heightType");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("valid");
        QTest::newRow("remaining space without value") << 0 << -1 << true;
        QTest::newRow("pixels without value") << 1 << -1 << false;
        QTest::newRow("pixels") << 1 << 200 << true;
        QTest::newRow("no type") << -1 << 200 << false;
    }

    void frameValidity()
    {
        NodeFrameInfo frame;
        QFETCH(int, heightType);
        QFETCH(int, height);
        frame.ZoneHeightType = heightType;
        frame.ZoneHeight = height;
        QTEST(frame.IsValid(2), "valid");
        QCOMPARE(frame.HasHeight, frame.IsValid(2));
        QVERIFY(frame.IsValid(1));
    }

    void nodeValidity_data()
    {
        QTest::addColumn<int>("templateType");
        QTest::addColumn<int>("partType");
        QTest::addColumn<int>("zones");
        QTest::addColumn<bool>("valid");
        QTest::newRow("template 2, side by side") << 2 << 4 << 2 << false;
        QTest::newRow("template 4, side by side") << 4 << 4 << 2 << true;
        QTest::newRow("template 2, three rows") << 2 << 3 << 3 << true;
        QTest::newRow("template 1 needs layout 2") << 1 << 2 << 2 << true;
        QTest::newRow("template 3, layout 1") << 3 << 1 << 1 << false;
        QTest::newRow("missing zone") << 4 << 6 << 3 << false;
        QTest::newRow("template 5") << 5 << 1 << 1 << false;
        QTest::newRow("no first zone") << 4 << 1 << 0 << false;
    }

    void nodeValidity()
    {
        NodeInfo node;
        QFETCH(int, templateType);
        QFETCH(int, partType);
        QFETCH(int, zones);
        node.TemplateType = templateType;
        node.PartType = partType;
        for (int zone = 1; zone <= zones; ++zone)
            node.CreateFrame(10 + zone, zone);
        QTEST(node.IsValid(), "valid");
    }

    void frames()
    {
        NodeInfo node;
        node.PartType = 6;
        NodeFrameInfo frame;
        frame.FileName = QStringLiteral("a.pdf");
        node.CreateFrame(1, 1, frame);
        node.CreateFrame(2, 2, frame);
        frame.FileName = QStringLiteral("b.pdf");
        frame.StartPosition = 4;
        frame.ZoneJump = QStringLiteral("Mark");
        frame.ZoneHeight = 300;
        node.CreateFrame(3, 3, frame);
        node.CreateFrame(4, 9);
        QCOMPARE(node.GetFrameIDs(), (QList<int>{1, 2, 3, -1}));
        QCOMPARE(node.GetFrameFile(3), QStringLiteral("b.pdf"));
        QVERIFY(node.GetFrameFile(4).isEmpty());

        QStringList files;
        node.GetFiles(files, false);
        QCOMPARE(files, (QStringList{"a.pdf", "b.pdf"}));
        files.clear();
        node.GetFiles(files, true);
        QCOMPARE(files, QStringList{"a.pdf"});

        node.Permissions = {{1, 15}, {2, 3}};
        files.clear();
        node.GetFilesWithoutPerm({1, 2}, files);
        QCOMPARE(files, QStringList{"b.pdf"});
        files.clear();
        node.GetFilesWithoutPerm({}, files);
        QVERIFY(files.isEmpty());

        node.CopyFrameFileInfo(3, 1);
        QCOMPARE(node.Frames.value(1).FileName, QStringLiteral("b.pdf"));
        QCOMPARE(node.Frames.value(1).ZoneJump, QStringLiteral("Mark"));
        QCOMPARE(node.Frames.value(1).ZoneHeight, -1);

        int view = 0;
        int edit = 0;
        QCOMPARE(node.GetFrameID(2, &view, &edit), 2);
        QCOMPARE(edit, 5);
        QCOMPARE(node.GetFrameID(7, &view, &edit), -1);
        QCOMPARE(view, 0);
        QCOMPARE(edit, 4);

        node.Permissions = {{1, 0x22 | 0x2 | 0x11}};
        node.DeleteFrame(2, 2);
        QCOMPARE(node.FrameZone2, -1);
        QVERIFY(!node.Frames.contains(2));
        QCOMPARE(node.Permissions.value(1), 0x11);
        node.DeleteFrame(1, 1);
        QCOMPARE(node.FrameZone1, 1);
        QVERIFY(!node.Frames.contains(1));
    }

    void convertedNode()
    {
        NodeInfo node;
        QVERIFY(!node.IsConvertedNode());
        node.FontInfo.FontIcon = 3;
        QVERIFY(node.IsConvertedNode());
        node.SetNodeType(itEntry);
        QVERIFY(!node.IsConvertedNode());
    }

    void tableExternInfo()
    {
        TableInfo table(QStringLiteral("Objections"), 14, 1);
        table.Table.sorted_column = QStringLiteral("col");
        NoluTest::TestFolder folder;
        const QString path = folder.filePath(QStringLiteral("table.dat"));
        QVERIFY(table.SaveExternInfo(nullptr, path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QDataStream in(&file);
        ProgTableInfo definition;
        qint32 id = 0;
        QString description;
        QUuid uuid;
        in >> definition >> id >> description >> uuid;
        QCOMPARE(in.status(), QDataStream::Ok);
        QVERIFY(in.atEnd());
        QCOMPARE(definition.sorted_column, QStringLiteral("col"));
        QCOMPARE(id, 14);
        QCOMPARE(description, QStringLiteral("Objections"));
        QCOMPARE(uuid, table.qUuid);
    }
};

NOLU_TEST_MAIN(TestItemInfo)
#include "tst_iteminfo.moc"
