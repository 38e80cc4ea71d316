#include "clipboardtext.h"
#include "galleryinfo.h"
#include "keywordinfo.h"
#include "nodefileinfo.h"
#include "nodeinfo.h"
#include "participantinfo.h"
#include "tableinfo.h"

#include "nolutestsupport.h"
#include "treefixtures.h"

#include <QDataStream>
#include <QLocale>
#include <QTextStream>

#include <functional>
#include <memory>

namespace {

using TreeFixtures::customFont;

template <typename T>
QByteArray bytesOf(const T &value)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << value;
    return bytes;
}

// The text cannot tell a null text from an empty one; the stream form can.
QByteArray framesOf(QMap<int, NodeFrameInfo> frames)
{
    for (NodeFrameInfo &frame : frames) {
        for (QString *text : {&frame.FileName, &frame.ZoneJump}) {
            if (text->isNull())
                *text = QLatin1String("");
        }
    }
    return bytesOf(frames);
}

NodeFrameInfo frameOf(const QString &file)
{
    NodeFrameInfo frame;
    frame.FileName = file;
    frame.ZoneHeight = frame.ZoneWidth = 50;
    frame.ZoneHeightType = frame.ZoneWidthType = 2;
    return frame;
}

// An entry of two zones that show the same file, once in upper and once in lower case.
NodeInfo sampleNode()
{
    NodeInfo node(QStringLiteral("   Plan sheets"), 5, 2, itEntry);
    node.Order = 4;
    node.TemplateType = 2;
    node.PartType = 2;
    node.Extern = -3;
    node.UserCreator = QStringLiteral("anna");
    node.UserModifier = QStringLiteral("ben");
    node.SelectedZone = 2;
    node.BIMViewer = QStringLiteral("viewer");
    node.BIMModel = QStringLiteral("model");
    NodeFrameInfo first = frameOf(QStringLiteral("Plan.PDF"));
    first.StartPosition = 4;
    first.ZoneJump = QStringLiteral("North gate");
    first.LeftFix = 0.5;
    first.ZoneOpenFactor = 1.25;
    first.ObjectZoomType = 2;
    first.ZoomObject = -1.5;
    first.HasPeripheralFactor = true;
    first.PeripheralFactor = 2.5;
    node.CreateFrame(10, 1, first);
    node.CreateFrame(11, 2, frameOf(QStringLiteral("plan.pdf")));
    node.SetHeightWidthStates();
    node.FontInfo = customFont();
    node.Permissions = {{3, 51}, {7, 1}};
    return node;
}

QString textOf(const std::function<void(QTextStream &)> &write)
{
    QString text;
    QTextStream stream(&text);
    write(stream);
    stream.flush();
    return text;
}

// The remaining lines that are not empty.
QStringList rest(QTextStream &stream)
{
    QStringList lines;
    while (!stream.atEnd()) {
        const QString line = stream.readLine().trimmed();
        if (!line.isEmpty())
            lines.append(line);
    }
    return lines;
}

NodeFileInfo sampleFile()
{
    NodeFileInfo file;
    file.ID = 8;
    file.FilePath = QStringLiteral("Plans/Plan.PDF");
    file.HasResolution = true;
    file.Resolution = 0.25;
    file.Angle = 90;
    file.Crop = true;
    file.ConvertTest = 2;
    file.Gamma = 1.5;
    file.Compression = 4;
    file.AllPages = false;
    file.ConvertEndPage = 7;
    file.CoverSheets = 2;
    file.ScaleLength = 500;
    file.ScaleHeight = 250;
    file.FreezeArea = QStringLiteral("1|2|3|4");
    file.PointsArea = QStringLiteral("5|6");
    file.Time = 4000000000u;
    file.IsGeoOn = true;
    file.Keywords = {1, 2, 5};
    file.Geo.GeoDepends = QStringList{QStringLiteral("a.pdf"), QStringLiteral("b.pdf")};
    file.Geo.Point1 = QStringLiteral("999999|1|2|3|4");
    file.Geo.Point2 = QStringLiteral("999999|5|6|7|8");
    file.Geo.Area = QStringLiteral("0|0|100|100");
    file.Geo.Type = 1;
    file.Geo.NorthCorner = 2;
    file.Geo.UseOffset = true;
    file.Geo.OffsetX = QStringLiteral("10.5");
    file.Geo.OffsetY = QStringLiteral("-3");
    file.Geo.PageScaleID = QStringLiteral("A1");
    return file;
}

const QString ItemLines = QStringLiteral("ID: 7\r\nParentID: 3\r\nqUuid: 00000000-0000-0000-0000-000000000001\r\n"
                                         "Description: Title\r\nOrder: 2\r\n");

} // namespace

class TestTreeClipboard : public QObject
{
    Q_OBJECT

private slots:
    void nodeRoundTrip()
    {
        const NodeInfo node = sampleNode();
        QStringList files;
        const QString text = textOf([&](QTextStream &s) { node.ToClipboard(QStringLiteral("  "), s, files, 9); });
        QCOMPARE(files, QStringList{QStringLiteral("Plan.PDF")});
        QVERIFY(text.startsWith(QStringLiteral("     Type: Entry\r\n     ID: 5 \r\n     ParentID: 9 \r\n")));
        QVERIFY(text.contains(QStringLiteral("     qUuid: ") + node.qUuid.toString(QUuid::WithoutBraces) + " \r\n"));
        QVERIFY(text.contains(QStringLiteral("\r\n\r\n     FrameZone2\r\n")));
        QVERIFY(!text.contains(QStringLiteral("FrameZone3\r\n")));
        QVERIFY(text.endsWith(QStringLiteral("  Permissions:\r\n        3;;;;51\r\n        7;;;;1\r\n"
                                             "   End of Permissions:\r\n")));

        QString input = text;
        QTextStream in(&input);
        QString type;
        QVERIFY(ParseProperty(in, type, QStringLiteral("Type:"), true));
        QCOMPARE(type, QStringLiteral("Entry"));
        NodeInfo read(Qt::Uninitialized);
        QVERIFY(read.FromClipboard(in));
        QCOMPARE(read.ID, 5);
        QCOMPARE(read.ParentID, 9);
        QCOMPARE(read.qUuid, node.qUuid);
        QCOMPARE(read.Description, node.Description);
        QCOMPARE(read.Order, 4);
        QCOMPARE(read.TemplateType, 2);
        QCOMPARE(read.PartType, 2);
        QCOMPARE(read.Extern, qint16(-3));
        QCOMPARE(read.UserCreator, QStringLiteral("anna"));
        QCOMPARE(read.UserModifier, QStringLiteral("ben"));
        QCOMPARE(read.SelectedZone, 2);
        QCOMPARE(read.FrameZone1, 10);
        QCOMPARE(read.FrameZone2, 11);
        QCOMPARE(read.FrameZone3, -1);
        QCOMPARE(read.BIMViewer, QStringLiteral("viewer"));
        QCOMPARE(read.BIMModel, QStringLiteral("model"));
        QCOMPARE(framesOf(read.Frames), framesOf(node.Frames));
        QVERIFY(read.FontInfo == node.FontInfo);
        QCOMPARE(read.Permissions, node.Permissions);
        QVERIFY(in.atEnd());
    }

    void nodeWithoutItsFirstFrameWritesADefaultOne()
    {
        NodeInfo node(QStringLiteral("Folder"), 4, 1, itNode);
        node.FrameZone1 = 30;
        QStringList files;
        const QString text = textOf([&](QTextStream &s) { node.ToClipboard(QString(), s, files, 1); });
        QVERIFY(files.isEmpty());
        QCOMPARE(text.count(QStringLiteral("FrameZone1\r\n")), 1);
        QVERIFY(!text.contains(QStringLiteral("FrameZone2\r\n")));

        QString input = text;
        QTextStream in(&input);
        QString type;
        QVERIFY(ParseProperty(in, type, QStringLiteral("Type:"), true));
        NodeInfo read(Qt::Uninitialized);
        read.Frames.insert(99, frameOf(QStringLiteral("kept.pdf")));
        QVERIFY(read.FromClipboard(in));
        QCOMPARE(read.Frames.keys(), (QList<int>{30, 99}));
        QCOMPARE(framesOf({{30, read.Frames.value(30)}}), framesOf({{30, NodeFrameInfo()}}));
    }

    // The three-argument writer is the item's: a node written through it has no frames.
    void itemWriterOfANodeWritesTheItemLinesOnly()
    {
        const NodeInfo node = sampleNode();
        const ItemInfo &item = node;
        const QString text = textOf([&](QTextStream &s) { item.ToClipboard(QString(), s, 2); });
        QCOMPARE(text.count(QStringLiteral("\r\n")), 6);
        QVERIFY(text.endsWith(QStringLiteral("   Order: 4\r\n")));
    }

    void projectTitleAndTableWriteNoKind()
    {
        const NodeInfo title(QStringLiteral("Project"), 1, -1, itProjectTitle);
        const ItemInfo &item = title;
        QVERIFY(textOf([&](QTextStream &s) { item.ToClipboard(QString(), s, -1); }).startsWith("   ID: 1 \r\n"));

        const TableInfo table(QStringLiteral("Objections"), 14, 1);
        QVERIFY(textOf([&](QTextStream &s) { table.ToClipboard(QStringLiteral(" "), s, 1); }).isEmpty());
        QString input = QStringLiteral("ID: 3\r\n");
        QTextStream in(&input);
        TableInfo read;
        QVERIFY(read.FromClipboard(in));
        QCOMPARE(in.readLine(), QStringLiteral("ID: 3"));
    }

    void terminatedItems_data()
    {
        QTest::addColumn<bool>("gallery");
        QTest::newRow("gallery") << true;
        QTest::newRow("participant") << false;
    }

    void terminatedItems()
    {
        QFETCH(bool, gallery);
        std::unique_ptr<ItemInfo> item;
        std::unique_ptr<ItemInfo> read;
        if (gallery) {
            auto written = std::make_unique<GalleryInfo>(QStringLiteral("Photos"), 8, 1);
            written->Gallery = QStringLiteral("Pictures/2023");
            written->GalleryFilter = QStringLiteral("*.png");
            item = std::move(written);
            read = std::make_unique<GalleryInfo>();
        } else {
            auto written = std::make_unique<ParticipantInfo>(QStringLiteral("Agency"), 8, 1);
            written->Name1 = QStringLiteral("Road Agency");
            written->Address.Load(QStringLiteral("Main St 1"), QStringLiteral("12345"), QStringLiteral("Town"));
            written->EMail = QStringLiteral("info@example.org");
            written->Internet = QStringLiteral("example.org");
            item = std::move(written);
            read = std::make_unique<ParticipantInfo>();
        }
        item->FontInfo = customFont();
        item->Permissions = {{2, 17}};
        const QString text = textOf([&](QTextStream &s) { item->ToClipboard(QStringLiteral("  "), s, 1); });
        QVERIFY(text.contains(gallery ? QStringLiteral("Type: Gallery") : QStringLiteral("Type: Participant")));

        // Without the terminator the read fails after the permission block.
        QString unterminated = text;
        QTextStream in(&unterminated);
        QString type;
        QVERIFY(ParseProperty(in, type, QStringLiteral("Type:"), true));
        QVERIFY(!read->FromClipboard(in));
        QCOMPARE(read->Permissions, item->Permissions);

        QString terminated = text + QStringLiteral("End of TreeItem: 8\r\n");
        QTextStream again(&terminated);
        QVERIFY(ParseProperty(again, type, QStringLiteral("Type:"), true));
        QVERIFY(read->FromClipboard(again));
        QVERIFY(again.atEnd());
        QVERIFY(read->FontInfo == item->FontInfo);
        QCOMPARE(read->Description, item->Description);
        if (gallery) {
            QCOMPARE(static_cast<GalleryInfo *>(read.get())->Gallery, QStringLiteral("Pictures/2023"));
            QCOMPARE(static_cast<GalleryInfo *>(read.get())->GalleryFilter, QStringLiteral("*.png"));
        } else {
            const auto *participant = static_cast<ParticipantInfo *>(read.get());
            QCOMPARE(participant->Name1, QStringLiteral("Road Agency"));
            QVERIFY(participant->Address == static_cast<ParticipantInfo *>(item.get())->Address);
            QCOMPARE(participant->EMail, QStringLiteral("info@example.org"));
            QCOMPARE(participant->Internet, QStringLiteral("example.org"));
        }
    }

    void nodeReadLeavesTheTerminator()
    {
        const NodeInfo node = sampleNode();
        QStringList files;
        QString text = textOf([&](QTextStream &s) { node.ToClipboard(QString(), s, files, 2); })
            + QStringLiteral("End of TreeItem: 5\r\n");
        QTextStream in(&text);
        QString type;
        QVERIFY(ParseProperty(in, type, QStringLiteral("Type:"), true));
        NodeInfo read(Qt::Uninitialized);
        QVERIFY(read.FromClipboard(in));
        QCOMPARE(rest(in), QStringList{QStringLiteral("End of TreeItem: 5")});
    }

    void keysIgnoreCaseIndentationAndEmptyLines()
    {
        QString text = QStringLiteral("\r\n\n  id: 7\n\r\n  PARENTID: 3\n"
                                      "  QUUID: {00000000-0000-0000-0000-00000000000A}\n"
                                      "\n  description:  Title\n  ORDER: 2\n");
        QTextStream in(&text);
        GalleryInfo item;
        QVERIFY(item.ItemInfo::FromClipboard(in));
        QCOMPARE(item.ID, 7);
        QCOMPARE(item.ParentID, 3);
        QCOMPARE(item.qUuid, QUuid(QStringLiteral("00000000-0000-0000-0000-00000000000a")));
        QCOMPARE(item.Description, QStringLiteral(" Title"));
        QCOMPARE(item.Order, 2);
    }

    void description_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("expected");
        QTest::newRow("four blanks before, two after") << "Description:    text  " << "   text";
        QTest::newRow("blanks only") << "Description:      " << "";
        QTest::newRow("no blank after the colon") << "Description:text" << "text";
        QTest::newRow("tab after the blank stays") << "Description: \ttext\t" << "\ttext";
    }

    void description()
    {
        QFETCH(QString, line);
        QFETCH(QString, expected);
        QString text =
            QStringLiteral("ID: 1\r\nParentID: 0\r\nqUuid: \r\n") + line + QStringLiteral("\r\nOrder: 0\r\n");
        QTextStream in(&text);
        GalleryInfo item;
        QVERIFY(item.ItemInfo::FromClipboard(in));
        QCOMPARE(item.Description, expected);
    }

    void unparsableIdentifierGivesTheNullOne()
    {
        QString text = ItemLines;
        text.replace(QStringLiteral("00000000-0000-0000-0000-000000000001"), QStringLiteral("not an identifier"));
        QTextStream in(&text);
        GalleryInfo item;
        QVERIFY(item.ItemInfo::FromClipboard(in));
        QVERIFY(item.qUuid.isNull());
        QCOMPARE(item.Order, 2);
    }

    void failingItemLines_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("id");
        QTest::newRow("ID that is no number") << "ID: 7" << "ID: seven" << 0;
        QTest::newRow("missing parent") << "ParentID: 3" << "Parent: 3" << 7;
        QTest::newRow("order that is no number") << "Order: 2" << "Order: 2x" << 7;
    }

    // Nothing is rolled back, but the title is stored only after a whole block.
    void failingItemLines()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(int, id);
        QString text = ItemLines;
        text.replace(from, to);
        QTextStream in(&text);
        GalleryInfo item;
        item.Description = QStringLiteral("before");
        QVERIFY(!item.ItemInfo::FromClipboard(in));
        QCOMPARE(item.ID, id);
        QCOMPARE(item.Description, QStringLiteral("before"));
    }

    void permissions_data()
    {
        QTest::addColumn<QString>("lines");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("expected");
        QTest::newRow("two users") << "  2;;;;17\r\n  9;;;;1\r\n   end of permissions:\r\n" << true << "1:5 2:17 9:1";
        QTest::newRow("three parts") << "  1;;;;2;;;;3\r\n   End of Permissions:\r\n" << false << "1:5";
        QTest::newRow("user that is no number") << "x;;;;6\r\nEnd of Permissions:\r\n" << true << "0:6 1:5";
        QTest::newRow("stream ends inside the list") << "  2;;;;17\r\n" << false << "1:5 2:17";
    }

    void permissions()
    {
        QFETCH(QString, lines);
        QFETCH(bool, ok);
        QFETCH(QString, expected);
        QString text = QStringLiteral("   Permissions:\r\n") + lines;
        QTextStream in(&text);
        GalleryInfo item;
        item.Permissions = {{1, 5}};
        QCOMPARE(item.FromClipboardPersmissions(in), ok);
        QStringList entries;
        for (auto it = item.Permissions.cbegin(); it != item.Permissions.cend(); ++it)
            entries.append(QStringLiteral("%1:%2").arg(it.key()).arg(it.value()));
        QCOMPARE(entries.join(QLatin1Char(' ')), expected);
    }

    void typedProperties_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("integer");
        QTest::addColumn<short>("shortValue");
        QTest::addColumn<bool>("flag");
        QTest::newRow("negative") << "Key: -12" << true << -12 << short(-12) << true;
        QTest::newRow("zero is false") << "key:0" << true << 0 << short(0) << false;
        QTest::newRow("short keeps the low 16 bits") << "KEY: 65537" << true << 65537 << short(1) << true;
        QTest::newRow("no number stores 0") << "Key: 1.5" << false << 0 << short(0) << false;
    }

    void typedProperties()
    {
        QFETCH(QString, line);
        QFETCH(bool, ok);
        QFETCH(int, integer);
        QFETCH(short, shortValue);
        QFETCH(bool, flag);
        QString text = line + "\n" + line + "\n" + line + "\n";
        QTextStream in(&text);
        int i = 99;
        short s = 99;
        bool b = true;
        QCOMPARE(ParseProperty(in, i, QStringLiteral("Key:")), ok);
        QCOMPARE(ParseProperty(in, s, QStringLiteral("Key:")), ok);
        QCOMPARE(ParseProperty(in, b, QStringLiteral("Key:")), ok);
        QCOMPARE(i, integer);
        QCOMPARE(s, shortValue);
        QCOMPARE(b, flag);
    }

    void wrongKeyLeavesTheTarget()
    {
        QString text = QStringLiteral("Other: 5\r\n");
        QTextStream in(&text);
        int value = 3;
        QVERIFY(!ParseProperty(in, value, QStringLiteral("Key:")));
        QCOMPARE(value, 3);
        QString textValue;
        QString again = QStringLiteral("  Other: 5  \r\n");
        QTextStream second(&again);
        QVERIFY(!ParseProperty(second, textValue, QStringLiteral("Key:"), true));
        QCOMPARE(textValue, QStringLiteral("Other: 5"));
    }

    // Numbers in the text are C-locale numbers whatever the user's locale.
    void realsAtSixSignificantDigits()
    {
        const QLocale previous;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        NodeFrameInfo frame;
        frame.LeftFix = 0.123456789;
        frame.TopFix = 1234567.0;
        QStringList files;
        const QString text = textOf([&](QTextStream &s) { frame.ToClipboard(QString(), s, files); });
        QVERIFY(text.contains(QStringLiteral("   LeftFix: 0.123457\r\n")));
        QVERIFY(text.contains(QStringLiteral("   TopFix: 1.23457e+06\r\n")));
        QString input = text;
        QTextStream in(&input);
        NodeFrameInfo read;
        const bool ok = read.FromClipboard(in, 1);
        QLocale::setDefault(previous);
        QVERIFY(ok);
        QCOMPARE(read.LeftFix, 0.123457);
        QCOMPARE(read.TopFix, 1234570.0);
    }

    void frameSizesComeFromTheLayout()
    {
        NodeFrameInfo frame = frameOf(QStringLiteral("a.pdf"));
        frame.HasWidth = true;
        frame.HasHeight = true;
        QStringList files{QStringLiteral("A.PDF")};
        const QString text = textOf([&](QTextStream &s) { frame.ToClipboard(QString(), s, files); });
        QCOMPARE(files, QStringList{QStringLiteral("A.PDF")});
        QString input = text;
        QTextStream in(&input);
        NodeFrameInfo read;
        QVERIFY(read.FromClipboard(in, 1));
        QVERIFY(!read.HasWidth);
        QVERIFY(!read.HasHeight);
    }

    void fileBlockRoundTrip()
    {
        const NodeFileInfo file = sampleFile();
        const QMap<int, KeywordInfo> keywords{{1, KeywordInfo(QStringLiteral("Road"), false)},
                                              {2, KeywordInfo(QStringLiteral("Bridge"), true)}};
        const QString text = textOf([&](QTextStream &s) {
            file.ToClipboard(s, QStringLiteral("plan.pdf"), &keywords, QStringLiteral("notes/plan.ann"));
        });
        QVERIFY(text.startsWith(QStringLiteral("\r\nFile: plan.pdf\r\n   FilePath: Plans/Plan.PDF\r\n")));
        QVERIFY(text.contains(QStringLiteral("   IsValid: 1\r\n\r\n   GeoDepends: a.pdf|b.pdf\r\n")));
        QVERIFY(text.contains(QStringLiteral("   Keywords:\r\n      Road\r\n      Bridge\r\n      \r\n")));
        QVERIFY(text.endsWith(QStringLiteral("   End of Keywords:\r\n\r\nEnd of File: plan.pdf\r\n")));

        QString input = text;
        QTextStream in(&input);
        QString key;
        QVERIFY(ParseProperty(in, key, QStringLiteral("File:"), true));
        QCOMPARE(key, QStringLiteral("plan.pdf"));
        // Identity does not travel: the caller gives the pasted file its own.
        NodeFileInfo read(Qt::Uninitialized);
        read.ID = file.ID;
        read.qUuid = file.qUuid;
        QStringList keywordTexts{QStringLiteral("Bridge")};
        QString annFilePath;
        QVERIFY(read.FromClipboard(in, QStringLiteral("PLAN.PDF"), keywordTexts, annFilePath));
        QCOMPARE(annFilePath, QStringLiteral("notes/plan.ann"));
        // Positions in the caller's keyword list; the keyword without a text is lost.
        QCOMPARE(keywordTexts, (QStringList{QStringLiteral("Bridge"), QStringLiteral("Road")}));
        QCOMPARE(read.Keywords, (QList<int>{1, 0}));
        read.Keywords = file.Keywords;
        QVERIFY(read == file);
        QCOMPARE(read.IsGeoOn, true);
        QCOMPARE(bytesOf(read.Geo), bytesOf(file.Geo));
        QCOMPARE(read.Geo.NorthCorner, 2);
        QCOMPARE(read.Geo.UseOffset, true);
        QCOMPARE(read.Geo.OffsetX, QStringLiteral("10.5"));
        QCOMPARE(read.Geo.OffsetY, QStringLiteral("-3"));
        QCOMPARE(read.Geo.PageScaleID, QStringLiteral("A1"));
        QVERIFY(in.atEnd());
    }

    void fileBlockFailures_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("other file key") << "End of File: plan.pdf" << "End of File: other.pdf";
        QTest::newRow("keyword list without end") << "   End of Keywords:\r\n\r\nEnd of File: plan.pdf\r\n" << "";
        QTest::newRow("time that is no number") << "Time: 4000000000" << "Time: -1";
    }

    void fileBlockFailures()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        const NodeFileInfo file = sampleFile();
        QString text = textOf([&](QTextStream &s) { file.ToClipboard(s, QStringLiteral("plan.pdf"), nullptr, {}); });
        QVERIFY(text.contains(from));
        text.replace(from, to);
        QTextStream in(&text);
        QString key;
        QVERIFY(ParseProperty(in, key, QStringLiteral("File:"), true));
        NodeFileInfo read;
        QStringList keywordTexts;
        QString annFilePath;
        QVERIFY(!read.FromClipboard(in, QStringLiteral("plan.pdf"), keywordTexts, annFilePath));
    }

    void emptyGeoDependsIsOneEmptyText()
    {
        GeoData geo;
        const QString text = textOf([&](QTextStream &s) { geo.ToClipboard(s); });
        QVERIFY(text.startsWith(QStringLiteral("   GeoDepends: \r\n   Point1: \r\n")));
        QString input = text;
        QTextStream in(&input);
        GeoData read;
        read.GeoSource = QStringLiteral("kept.pdf");
        QVERIFY(read.FromClipboard(in));
        QCOMPARE(read.GeoDepends, QStringList{QString()});
        QCOMPARE(read.GeoSource, QStringLiteral("kept.pdf"));
    }

    void trimDescription_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << "" << "";
        QTest::newRow("leading blanks stay") << "  a b" << "  a b";
        QTest::newRow("trailing white space goes") << " a \t\r\n " << " a";
        QTest::newRow("blanks only") << "   " << "";
    }

    void trimDescription()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(TrimDescription(text), expected);
    }
};

NOLU_TEST_MAIN(TestTreeClipboard)
#include "tst_treeclipboard.moc"
