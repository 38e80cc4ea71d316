// The value encodings of annotation file lines, written and read back, and the side-file name
// of a document.
#include "annhelperbase.h"
#include "annobject.h"
#include "nolutestsupport.h"
#include "pointf.h"
#include "zoneinfo.h"

#include <QFont>

class TestAnnValues : public QObject
{
    Q_OBJECT
private slots:
    void annForFile_data();
    void annForFile();
    void typeCodesBothWays();
    void kindsWithoutCodeWriteEmptyType();
    void colours_data();
    void colours();
    void points_data();
    void points();
    void consecutiveDuplicatePointsAreDropped();
    void fonts_data();
    void fonts();
    void fontRoundTrip();
    void perms_data();
    void perms();
    void contentWindows_data();
    void contentWindows();
    void contentWindowRoundTrip();
    void oldZoom_data();
    void oldZoom();
};

namespace {

// The value of a single written line, without its tag and its CR LF.
QString valueOf(const QString &line, const QString &tag)
{
    if (!line.startsWith(tag) || !line.endsWith(QLatin1String("\r\n")))
        return QStringLiteral("<malformed: %1>").arg(line);
    return line.mid(tag.size(), line.size() - tag.size() - 2);
}

} // namespace

void TestAnnValues::annForFile_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "Plan 12.pdf" << ".ann" << "Plan 12pdf.ann";
    QTest::newRow("protected shares the file") << "Plan 12.pdfenc" << ".ann" << "Plan 12pdf.ann";
    QTest::newRow("protected upper case") << "Plan 12.PDFENC" << ".ann" << "Plan 12PDF.ann";
    QTest::newRow("with folder") << "/data/proj/Plan 12.pdf" << ".ann" << "/data/proj/Plan 12pdf.ann";
    QTest::newRow("only the last dot") << "a.b.tif" << ".json" << "a.btif.json";
    QTest::newRow("no dot") << "/x/readme" << ".ann" << "/x/readme.ann";
    QTest::newRow("relative folder") << "sub/Plan.pdf" << ".ann" << "sub/Planpdf.ann";
}

void TestAnnValues::annForFile()
{
    QFETCH(QString, document);
    QFETCH(QString, extension);
    QFETCH(QString, expected);
    QCOMPARE(AnnForFile(document, extension), expected);
}

void TestAnnValues::typeCodesBothWays()
{
    const QList<QPair<int, int>> table{{9, 0},  {15, 1},  {8, 2},  {12, 3},    {4, 4},  {10, 5},
                                       {11, 6}, {18, 7},  {16, 8}, {16384, 9}, {19, 10}, {20, 13},
                                       {21, 14}, {22, 15}, {23, 16}, {24, 17}};
    for (const auto &row : table) {
        QCOMPARE(AnnHelperBase::AnnTypeFromCode(row.first), row.second);
        AnnObject object(eAnnType(row.second));
        QString out;
        AnnHelperBase::SaveAnnType(out, object);
        QCOMPARE(out, QStringLiteral("GT=%1\r\n").arg(row.first));
    }
    for (const int code : {0, -1, 9287, 222, 231, 17, 25})
        QCOMPARE(AnnHelperBase::AnnTypeFromCode(code), -1);
}

void TestAnnValues::kindsWithoutCodeWriteEmptyType()
{
    for (const eAnnType kind : {AnnNone, AnnReserved12}) {
        QString out;
        AnnHelperBase::SaveAnnType(out, AnnObject(kind));
        QCOMPARE(out, QStringLiteral("GT=\r\n"));
    }
}

void TestAnnValues::colours_data()
{
    QTest::addColumn<qint64>("stored");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("written");
    QTest::newRow("red") << qint64(255) << QColor(255, 0, 0) << "255";
    QTest::newRow("blue") << qint64(16711680) << QColor(0, 0, 255) << "16711680";
    QTest::newRow("green") << qint64(0x00FF00) << QColor(0, 255, 0) << "65280";
    QTest::newRow("mixed") << qint64(0x123456) << QColor(0x56, 0x34, 0x12) << "1193046";
    QTest::newRow("black") << qint64(0) << QColor(0, 0, 0) << "0";
    // Bits above the colour never reach a channel.
    QTest::newRow("negative") << qint64(-1) << QColor(255, 255, 255) << "16777215";
    QTest::newRow("high bits") << qint64(0x7F0000FF) << QColor(255, 0, 0) << "255";
}

void TestAnnValues::colours()
{
    QFETCH(qint64, stored);
    QFETCH(QColor, colour);
    QFETCH(QString, written);
    QCOMPARE(AnnHelperBase::ConvertColor(stored), colour);
    QColor translucent = colour;
    translucent.setAlpha(17);
    QCOMPARE(AnnHelperBase::ConvertColor(translucent), written);
}

void TestAnnValues::points_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<bool>("flag");
    QTest::newRow("plain") << "120.5|88" << true << 120.5 << 88.0 << false;
    QTest::newRow("flagged") << "120.5|88|1" << true << 120.5 << 88.0 << true;
    QTest::newRow("third part not 1") << "1|2|0" << true << 1.0 << 2.0 << false;
    QTest::newRow("negative") << "-0.125|-3" << true << -0.125 << -3.0 << false;
    QTest::newRow("blanks") << " 4 | 5 " << true << 4.0 << 5.0 << false;
    QTest::newRow("y not a number") << "4|x" << false << 0.0 << 0.0 << false;
    QTest::newRow("one part") << "4" << false << 0.0 << 0.0 << false;
    QTest::newRow("empty") << "" << false << 0.0 << 0.0 << false;
    QTest::newRow("empty y") << "4|" << false << 0.0 << 0.0 << false;
}

void TestAnnValues::points()
{
    QFETCH(QString, value);
    QFETCH(bool, valid);
    PointF point(7, 7);
    QCOMPARE(AnnHelperBase::ParsePoint(value, point), valid);
    if (!valid) {
        QCOMPARE(point, PointF(7, 7));
        return;
    }
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(bool, flag);
    QCOMPARE(point.x, x);
    QCOMPARE(point.y, y);
    QCOMPARE(point.tag, flag);

    QString out;
    AnnHelperBase::SavePoint(out, point);
    PointF back;
    QVERIFY(AnnHelperBase::ParsePoint(valueOf(out, QStringLiteral("PT=")), back));
    QCOMPARE(back.x, x);
    QCOMPARE(back.y, y);
    QCOMPARE(back.tag, flag);
}

void TestAnnValues::consecutiveDuplicatePointsAreDropped()
{
    QList<PointF> points;
    QVERIFY(AnnHelperBase::AddPoint(points, QStringLiteral("1|2")));
    QVERIFY(!AnnHelperBase::AddPoint(points, QStringLiteral("1|2|1")));
    QVERIFY(AnnHelperBase::AddPoint(points, QStringLiteral("3|4")));
    QVERIFY(AnnHelperBase::AddPoint(points, QStringLiteral("1|2")));
    QVERIFY(!AnnHelperBase::AddPoint(points, QStringLiteral("5|y")));
    QCOMPARE(points.size(), 3);
    QCOMPARE(points.at(0), PointF(1, 2));
    QVERIFY(!points.at(0).tag);
    QCOMPARE(points.at(2), PointF(1, 2));

    QString out;
    AnnHelperBase::SavePoint(out, PointF(120.5, 88));
    QCOMPARE(out, QStringLiteral("PT=120.5|88\r\n"));
}

void TestAnnValues::fonts_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("styles"); // bold 1, italic 2, underline 4, strike-out 8
    QTest::newRow("default") << "8|Arial|0|0|0|0" << true << 8 << "Arial" << 0;
    QTest::newRow("four parts") << "12| Times |-1|1" << true << 12 << "Times" << 3;
    QTest::newRow("five parts") << "10|Courier|0|0|-1" << true << 10 << "Courier" << 4;
    QTest::newRow("six parts") << "9|Arial|-1|0|0|-1" << true << 9 << "Arial" << 9;
    QTest::newRow("bad size keeps it") << "x|Arial|0|0" << true << 20 << "Arial" << 0;
    QTest::newRow("three parts") << "8|Arial|0" << false << 20 << "Start" << 0;
}

void TestAnnValues::fonts()
{
    QFETCH(QString, value);
    QFETCH(bool, valid);
    QFETCH(int, size);
    QFETCH(QString, family);
    QFETCH(int, styles);
    QFont font(QStringLiteral("Start"), 20);
    QCOMPARE(AnnHelperBase::ParseFont(font, value), valid);
    QCOMPARE(font.pointSize(), size);
    QCOMPARE(font.family(), family);
    QCOMPARE(font.bold(), bool(styles & 1));
    QCOMPARE(font.italic(), bool(styles & 2));
    QCOMPARE(font.underline(), bool(styles & 4));
    QCOMPARE(font.strikeOut(), bool(styles & 8));
}

void TestAnnValues::fontRoundTrip()
{
    QFont font(QStringLiteral("Arial"), 8);
    QString out;
    AnnHelperBase::SaveFont(out, font, QStringLiteral("FT="));
    QCOMPARE(out, QStringLiteral("FT=8|Arial|0|0|0|0\r\n"));

    font = QFont(QStringLiteral("Courier"), 14);
    font.setItalic(true);
    font.setStrikeOut(true);
    out.clear();
    AnnHelperBase::SaveFont(out, font, QStringLiteral("FT="));
    QFont back;
    QVERIFY(AnnHelperBase::ParseFont(back, valueOf(out, QStringLiteral("FT="))));
    QCOMPARE(back.pointSize(), 14);
    QCOMPARE(back.family(), QStringLiteral("Courier"));
    QVERIFY(!back.bold() && back.italic() && !back.underline() && back.strikeOut());
}

void TestAnnValues::perms_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("canShow");
    QTest::addColumn<bool>("canEdit");
    QTest::newRow("both") << "-1|-1" << true << true << true;
    QTest::newRow("show only") << "-1|0" << true << true << false;
    QTest::newRow("edit only") << "0|-1" << true << false << true;
    QTest::newRow("neither") << "0|0" << true << false << false;
    QTest::newRow("one part") << "0" << false << true << true;
    QTest::newRow("three parts") << "0|0|0" << false << true << true;
}

void TestAnnValues::perms()
{
    QFETCH(QString, value);
    QFETCH(bool, valid);
    QFETCH(bool, canShow);
    QFETCH(bool, canEdit);
    AnnObject object;
    QCOMPARE(AnnHelperBase::ParsePerms(value, object), valid);
    QCOMPARE(object.visible, canShow);
    QCOMPARE(object.selectable, canEdit);
    if (valid) {
        QString out;
        AnnHelperBase::SavePerms(out, object);
        QCOMPARE(out, QStringLiteral("PRM=%1\r\n").arg(value));
    }
}

void TestAnnValues::contentWindows_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("viewKind");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("customRect");
    QTest::addColumn<bool>("zoneFlag");
    QTest::newRow("six parts") << "5| a.pdf |3|2|mark|1.5" << true << 5 << "a.pdf" << 3 << 2 << false << false;
    QTest::newRow("seven parts") << "5|a.pdf|3|2|mark|1.5|0" << false << -1 << "" << 0 << 1 << false << true;
    QTest::newRow("ten parts") << "5|a.pdf|9|0|mark|2|1|2|30|40" << true << 5 << "a.pdf" << 5 << 1 << true
                               << false;
    QTest::newRow("scale only rectangle") << "5|a.pdf|1|1|m|1|3|2|3|40" << true << 5 << "a.pdf" << 1 << 1 << false
                                          << false;
    QTest::newRow("eleven parts") << "6|b.pdf|-2|4||1|0.0|0.0|0.0|0.0|-1" << true << 6 << "b.pdf" << 0 << 4
                                  << false << true;
    QTest::newRow("twelve parts") << "6|b.pdf|1|4||1|0|0|0|0|-1|x" << false << -1 << "" << 0 << 1 << false
                                  << true;
}

void TestAnnValues::contentWindows()
{
    QFETCH(QString, value);
    QFETCH(bool, valid);
    QFETCH(int, id);
    QFETCH(QString, file);
    QFETCH(int, viewKind);
    QFETCH(int, page);
    QFETCH(bool, customRect);
    QFETCH(bool, zoneFlag);
    ZoneInfo zone;
    int readId = -1;
    QCOMPARE(AnnHelperBase::ParseContentWindow(zone, readId, value), valid);
    QCOMPARE(readId, id);
    QCOMPARE(zone.file, file);
    QCOMPARE(zone.viewKind, viewKind);
    QCOMPARE(zone.page, page);
    QCOMPARE(zone.hasCustomRect, customRect);
    QCOMPARE(zone.zoneFlag, zoneFlag);
}

void TestAnnValues::contentWindowRoundTrip()
{
    ZoneInfo zone;
    zone.file = QStringLiteral("plan.pdf");
    zone.viewKind = 4;
    zone.page = 3;
    zone.bookmark = QStringLiteral("Nord");
    zone.zoomFactor = 1.23456789;
    zone.viewRect.x1 = 10.5;
    zone.viewRect.y1 = 20;
    zone.viewRect.x2 = 300.25;
    zone.viewRect.y2 = 400;
    zone.hasCustomRect = true;
    zone.zoneFlag = true;
    QString out;
    AnnHelperBase::SaveContentWindow(out, zone, 42);
    QCOMPARE(out, QStringLiteral("CNT=42|plan.pdf|4|3|Nord|1.23457|10.5|20|300.25|400|-1\r\n"));

    ZoneInfo back;
    int id = -1;
    QVERIFY(AnnHelperBase::ParseContentWindow(back, id, valueOf(out, QStringLiteral("CNT="))));
    QCOMPARE(id, 42);
    QCOMPARE(back.file, zone.file);
    QCOMPARE(back.bookmark, zone.bookmark);
    QCOMPARE(back.zoomFactor, 1.23457);
    QCOMPARE(back.viewRect.x2, 300.25);
    QVERIFY(back.hasCustomRect);
    QVERIFY(back.zoneFlag);

    // A zone without its own rectangle writes four zeros.
    zone.hasCustomRect = false;
    zone.zoneFlag = false;
    out.clear();
    AnnHelperBase::SaveContentWindow(out, zone, 1);
    QCOMPARE(out, QStringLiteral("CNT=1|plan.pdf|4|3|Nord|1.23457|0.0|0.0|0.0|0.0|0\r\n"));
}

void TestAnnValues::oldZoom_data()
{
    QTest::addColumn<int>("viewKind");
    QTest::addColumn<double>("factor");
    QTest::addColumn<int>("newViewKind");
    QTest::addColumn<int>("zoomMode");
    QTest::addColumn<double>("zoomValue");
    QTest::addColumn<double>("newFactor");
    QTest::newRow("kind 4, 1.25") << 4 << 1.25 << 4 << 3 << -1.0 << 0.0;
    QTest::newRow("kind 4, 0.8") << 4 << 0.8 << 4 << 3 << 1.0 << 0.0;
    QTest::newRow("kind 4, 1") << 4 << 1.0 << 4 << 3 << 0.0 << 0.0;
    QTest::newRow("kind 4, 0") << 4 << 0.0 << 4 << 3 << 0.0 << 0.0;
    QTest::newRow("kind 4, negative") << 4 << -2.0 << 4 << 3 << 0.0 << 0.0;
    QTest::newRow("kind 5") << 5 << 2.5 << 4 << 2 << 2.5 << 0.0;
    QTest::newRow("kind 2 untouched") << 2 << 2.5 << 2 << 1 << 7.0 << 2.5;
}

void TestAnnValues::oldZoom()
{
    QFETCH(int, viewKind);
    QFETCH(double, factor);
    ZoneInfo zone;
    zone.viewKind = viewKind;
    zone.zoomFactor = factor;
    zone.zoomMode = 1;
    zone.zoomValue = 7;
    AnnHelperBase::ConvertZoomType(zone);
    QTEST(zone.viewKind, "newViewKind");
    QTEST(zone.zoomMode, "zoomMode");
    QFETCH(double, zoomValue);
    QVERIFY2(qAbs(zone.zoomValue - zoomValue) < 1e-12, qPrintable(QString::number(zone.zoomValue)));
    QTEST(zone.zoomFactor, "newFactor");
}

NOLU_TEST_MAIN(TestAnnValues)
#include "tst_annvalues.moc"
