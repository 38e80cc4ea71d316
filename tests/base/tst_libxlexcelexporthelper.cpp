#include "nolutestsupport.h"
#include "workbookinspector.h"

#include "dozmessagelogger.h"
#include "libxlexcelexporthelper.h"
#include "userdatamanager.h"

#include <QColor>
#include <QFont>
#include <QJsonArray>
#include <QSettings>
#include <QVariant>

namespace {

QJsonObject cellOf(const QJsonObject &sheet, const char *address)
{
    return sheet.value("cells").toObject().value(QLatin1String(address)).toObject();
}

// Records which virtual writer a variant reaches.
class RecordingExporter : public LibXLExcelExportHelper
{
public:
    using LibXLExcelExportHelper::SetCellValue;
    void SetCellValue(int, int, const QString &value, int formatId) override
    {
        calls << QStringLiteral("text:%1:%2").arg(value).arg(formatId);
    }
    void SetCellValue(int, int, const QTime &value, int formatId) override
    {
        calls << QStringLiteral("time:%1:%2").arg(value.toString(Qt::ISODate)).arg(formatId);
    }
    void SetCellValue(int, int, const QDateTime &value, int formatId) override
    {
        calls << QStringLiteral("datetime:%1:%2").arg(value.toString(Qt::ISODate)).arg(formatId);
    }
    void SetCellValue(int, int, const QDate &value, int formatId) override
    {
        calls << QStringLiteral("date:%1:%2").arg(value.toString(Qt::ISODate)).arg(formatId);
    }
    void SetCellValue(int, int, double value, int formatId) override
    {
        calls << QStringLiteral("double:%1:%2").arg(value).arg(formatId);
    }
    void SetCellValue(int, int, int value, int formatId) override
    {
        calls << QStringLiteral("int:%1:%2").arg(value).arg(formatId);
    }
    QStringList calls;
};

} // namespace

class TestLibXLExcelExportHelper : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void sheetNamesAndCurrentSheet();
    void textColourByLuminance_data();
    void textColourByLuminance();
    void oneFormatPerFillColour();
    void typedWritersAndDefaultFormats();
    void variantsGoThroughTheVirtualWriters_data();
    void variantsGoThroughTheVirtualWriters();
    void layoutAndPageSetup();
    void protectionPasswordIsASetting();
    void savingTwiceAndStartingOver();
    void overlongTextIsCutWithAMark();

private:
    QJsonObject saveAndDump(LibXLExcelExportHelper &exporter, const QString &name);
    NoluTest::TestFolder m_folder;
};

void TestLibXLExcelExportHelper::initTestCase()
{
    QVERIFY(m_folder.isValid());
}

void TestLibXLExcelExportHelper::cleanup()
{
    UserDataManagerI::Destroy();
}

QJsonObject TestLibXLExcelExportHelper::saveAndDump(LibXLExcelExportHelper &exporter, const QString &name)
{
    const QString path = m_folder.filePath(name);
    if (!exporter.SaveToFile(path)) {
        qWarning("save failed: %s", qPrintable(exporter.GetError()));
        return QJsonObject();
    }
    QString error;
    const QJsonObject dump = WorkbookInspector::dump(path, &error);
    if (!error.isEmpty())
        qWarning("independent reader: %s", qPrintable(error));
    return dump;
}

void TestLibXLExcelExportHelper::overlongTextIsCutWithAMark()
{
    DozMessageLoggerI::Instance().Clear(ErrorOutput);
    LibXLExcelExportHelper exporter;
    exporter.Initialize();
    QCOMPARE(exporter.AddSheet(QStringLiteral("Lang")), 0);
    exporter.SetCellValue(0, 0, QString(40000, QLatin1Char('a')), -1);
    exporter.SetCellValueBold(1, 0, QString(32767, QLatin1Char('b')));
    const QJsonObject dump = saveAndDump(exporter, QStringLiteral("long.xlsx"));
    const QString cut = cellOf(WorkbookInspector::sheet(dump, 0), "A1").value("value").toString();
    QCOMPARE(cut.size(), 32767);
    QVERIFY(cut.endsWith(QLatin1String(" [text cut]")));
    QVERIFY(cut.startsWith(QLatin1String("aaaa")));
    // A text that fits is written whole.
    QCOMPARE(cellOf(WorkbookInspector::sheet(dump, 0), "A2").value("value").toString().size(), 32767);
    QStringList errors;
    DozMessageLoggerI::Instance().GetMessages(ErrorOutput, errors);
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().contains(QLatin1String("A1")) && errors.first().contains(QLatin1String("'Lang'")),
             qPrintable(errors.first()));
}

void TestLibXLExcelExportHelper::sheetNamesAndCurrentSheet()
{
    LibXLExcelExportHelper exporter;
    exporter.Initialize();
    QCOMPARE(exporter.AddSheet(QString()), 0);
    QCOMPARE(exporter.AddSheet(QString()), 1);
    QCOMPARE(exporter.GenerateUnnamedSheetName(QStringLiteral("All")), QStringLiteral("All2"));
    QVERIFY(exporter.HasSheet(QStringLiteral("Unnamed 0")));
    QVERIFY(exporter.HasSheet(QStringLiteral("Unnamed 1")));

    QCOMPARE(exporter.AddSheet(QStringLiteral("Topics")), 2);
    // A taken name is replaced by a generated one that does not clash.
    QVERIFY(exporter.HasSheet(QStringLiteral("Topics")));
    const QString generated = exporter.GenerateUnnamedSheetName(QStringLiteral("Topics"));
    QCOMPARE(generated, QStringLiteral("Topics3"));
    QCOMPARE(exporter.AddSheet(generated), 3);
    exporter.SetCellValue(0, 0, QStringLiteral("on Topics3"), -1);

    // A name added before is refused and the current sheet stays.
    QCOMPARE(exporter.AddSheet(QStringLiteral("Topics")), -1);
    exporter.SetCellValue(1, 0, QStringLiteral("still Topics3"), -1);
    QCOMPARE(exporter.SheetCount(), 4);

    // Choosing the shown sheet by name leaves writes on the current sheet.
    QCOMPARE(exporter.CurrentSheetIndex(), 0);
    QVERIFY(exporter.SetCurrentSheetByName(QStringLiteral("Unnamed 1")));
    QCOMPARE(exporter.CurrentSheetIndex(), 1);
    QVERIFY(!exporter.SetCurrentSheetByName(QStringLiteral("Nowhere")));
    exporter.SetCellValue(2, 0, QStringLiteral("after choosing"), -1);
    exporter.SetCurrentSheetIndex(2);
    exporter.SetCellValue(0, 0, QStringLiteral("on Topics"), -1);

    const QJsonObject dump = saveAndDump(exporter, QStringLiteral("names.xlsx"));
    QCOMPARE(dump.value("active").toInt(), 2);
    QStringList names;
    for (int i = 0; i < 4; ++i)
        names << WorkbookInspector::sheet(dump, i).value("name").toString();
    QCOMPARE(names, QStringList({"Unnamed 0", "Unnamed 1", "Topics", "Topics3"}));
    const QJsonObject topics3 = WorkbookInspector::sheet(dump, 3);
    QCOMPARE(cellOf(topics3, "A1").value("value").toString(), QStringLiteral("on Topics3"));
    QCOMPARE(cellOf(topics3, "A2").value("value").toString(), QStringLiteral("still Topics3"));
    QCOMPARE(cellOf(topics3, "A3").value("value").toString(), QStringLiteral("after choosing"));
    QCOMPARE(cellOf(WorkbookInspector::sheet(dump, 2), "A1").value("value").toString(),
             QStringLiteral("on Topics"));
    QVERIFY(WorkbookInspector::sheet(dump, 1).value("cells").toObject().isEmpty());
}

void TestLibXLExcelExportHelper::textColourByLuminance_data()
{
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<QString>("text");
    QTest::newRow("blue") << QColor(0, 0, 255) << "FFFFFFFF";
    QTest::newRow("yellow") << QColor(255, 255, 0) << "FF000000";
    QTest::newRow("green, 149.685") << QColor(0, 255, 0) << "FFFFFFFF";
    QTest::newRow("grey, exactly 160") << QColor(160, 160, 160) << "FFFFFFFF";
    QTest::newRow("grey just above") << QColor(161, 161, 161) << "FF000000";
}

void TestLibXLExcelExportHelper::textColourByLuminance()
{
    QFETCH(QColor, fill);
    QFETCH(QString, text);
    LibXLExcelExportHelper exporter;
    exporter.Initialize();
    exporter.AddSheet(QStringLiteral("Colours"));
    exporter.SetCellValueColored(0, 0, QStringLiteral("x"), fill);
    const QJsonObject a1 = cellOf(WorkbookInspector::sheet(saveAndDump(exporter, "colour.xlsx"), 0), "A1");
    QCOMPARE(a1.value("fontColor").toString(), text);
    QCOMPARE(a1.value("fill").toString(), QStringLiteral("FF%1").arg(fill.rgb() & 0xffffff, 6, 16, QLatin1Char('0')).toUpper());
    QCOMPARE(a1.value("pattern").toString(), QStringLiteral("solid"));
    QCOMPARE(a1.value("border").toString(), QStringLiteral("thin"));
}

void TestLibXLExcelExportHelper::oneFormatPerFillColour()
{
    LibXLExcelExportHelper exporter;
    exporter.Initialize();
    exporter.AddSheet(QStringLiteral("Fills"));
    const QColor fill(10, 20, 30);
    QCOMPARE(exporter.FormatIdForColor(fill, false), -1);
    for (int row = 0; row < 50; ++row)
        exporter.SetCellValueColored(row, 0, QStringLiteral("same"), fill);
    QColor translucent = fill;
    translucent.setAlpha(40);
    exporter.SetCellValueColored(50, 0, QStringLiteral("alpha"), translucent);
    QCOMPARE(exporter.FormatIdForColor(translucent, false), 0);
    // AddFormat itself always makes a new format, which the colour lookup does not know.
    QCOMPARE(exporter.AddFormat(QColor(1, 2, 3)), 1);
    QCOMPARE(exporter.FormatIdForColor(QColor(1, 2, 3), false), -1);
    QCOMPARE(exporter.FormatIdForColor(QColor(1, 2, 3), true), 2);
    QCOMPARE(exporter.AddFormat(Qt::AlignLeft, false), 3);
}

void TestLibXLExcelExportHelper::typedWritersAndDefaultFormats()
{
    LibXLExcelExportHelper exporter;
    exporter.Initialize();
    exporter.AddSheet(QStringLiteral("Types"));
    exporter.SetCellValue(0, 0, QDate(2020, 1, 31), -1);
    exporter.SetCellValue(1, 0, QTime(13, 5, 9, 500), -1);
    exporter.SetCellValue(2, 0, QDateTime(QDate(2021, 6, 5), QTime(7, 8, 9, 999)), -1);
    exporter.SetCellValueDT(3, 0, QDateTime(QDate(2021, 6, 5), QTime(7, 8, 9)));
    exporter.SetCellValue(4, 0, 5, -1);
    exporter.SetCellValue(5, 0, 2.25, -1);
    exporter.SetCellValueHtml(6, 0, QStringLiteral("<b>bold</b> &amp; more"));
    exporter.SetCellValueBold(7, 0, QStringLiteral("heading"));
    exporter.SetCellValue(8, 0, QStringLiteral("0012"), 99); // never handed out: no format
    const int percent = exporter.AddFormat(Qt::AlignHCenter | Qt::AlignTop,
                                           exporter.AddNumberFormat(L"0.0%"), true);
    exporter.SetCellValue(9, 0, 0.25, percent);
    exporter.SetCellValue(10, 0, QStringLiteral("formatted later"), -1);
    exporter.SetCellFormat(10, 0, percent);
    const int plain = exporter.AddFormat(Qt::AlignVCenter, false);
    exporter.SetCellValue(11, 0, QStringLiteral("right"), plain);
    exporter.SetFormatFont(plain, QFont(QStringLiteral("Arial"), 12, QFont::Bold, true), QColor(255, 0, 0));
    exporter.SetFormatBorderStyle(plain, xlsx::BorderStyle::Medium);
    exporter.SetFormatLocked(plain, false);
    exporter.SetCellValue(12, 0, QStringLiteral("filled"), percent);
    exporter.SetFormatForegroundColor(percent, QColor(0, 128, 0));

    const QJsonObject s = WorkbookInspector::sheet(saveAndDump(exporter, "types.xlsx"), 0);
    const QJsonObject date = cellOf(s, "A1");
    QCOMPARE(date.value("value").toString(), QStringLiteral("2020-01-31T00:00:00"));
    QCOMPARE(date.value("format").toString(), QStringLiteral("d.mm.yyyy"));
    QCOMPARE(date.value("border").toString(), QStringLiteral("thin"));
    QCOMPARE(cellOf(s, "A2").value("value").toString(), QStringLiteral("13:05:09"));
    QCOMPARE(cellOf(s, "A2").value("format").toString(), QStringLiteral("hh:mm:ss"));
    QCOMPARE(cellOf(s, "A3").value("value").toString(), QStringLiteral("2021-06-05T07:08:09"));
    QCOMPARE(cellOf(s, "A3").value("format").toString(), QStringLiteral("d.MM.yyyy hh:mm:ss"));
    QCOMPARE(cellOf(s, "A3").value("horizontal").toString(), QStringLiteral("center"));
    QCOMPARE(cellOf(s, "A4").value("format").toString(), QStringLiteral("d.MM.yyyy hh:mm:ss"));
    QCOMPARE(cellOf(s, "A5").value("value").toDouble(), 5.0);
    QCOMPARE(cellOf(s, "A5").value("type").toString(), QStringLiteral("n"));
    QCOMPARE(cellOf(s, "A6").value("value").toDouble(), 2.25);
    QCOMPARE(cellOf(s, "A7").value("value").toString(), QStringLiteral("<b>bold</b> &amp; more"));
    QVERIFY(cellOf(s, "A8").value("bold").toBool());
    QCOMPARE(cellOf(s, "A9").value("value").toString(), QStringLiteral("0012"));
    QCOMPARE(cellOf(s, "A9").value("format").toString(), QStringLiteral("General"));
    const QJsonObject pct = cellOf(s, "A10");
    QCOMPARE(pct.value("format").toString(), QStringLiteral("0.0%"));
    QCOMPARE(pct.value("horizontal").toString(), QStringLiteral("center"));
    QCOMPARE(pct.value("vertical").toString(), QStringLiteral("top"));
    QVERIFY(pct.value("wrap").toBool());
    QCOMPARE(cellOf(s, "A11").value("format").toString(), QStringLiteral("0.0%"));
    const QJsonObject right = cellOf(s, "A12");
    QCOMPARE(right.value("horizontal").toString(), QStringLiteral("right"));
    QCOMPARE(right.value("vertical").toString(), QStringLiteral("center"));
    QCOMPARE(right.value("fontName").toString(), QStringLiteral("Arial"));
    QCOMPARE(right.value("fontSize").toDouble(), 12.0);
    QVERIFY(right.value("bold").toBool() && right.value("italic").toBool());
    QCOMPARE(right.value("fontColor").toString(), QStringLiteral("FFFF0000"));
    QCOMPARE(right.value("border").toString(), QStringLiteral("medium"));
    QCOMPARE(right.value("locked").toBool(), false);
    QCOMPARE(cellOf(s, "A13").value("fill").toString(), QStringLiteral("FF008000"));
    QCOMPARE(cellOf(s, "A13").value("border").toString(), QStringLiteral("thin"));
}

void TestLibXLExcelExportHelper::variantsGoThroughTheVirtualWriters_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("call");
    QTest::newRow("true") << QVariant(true) << "text:Yes:7";
    QTest::newRow("false") << QVariant(false) << "text:No:7";
    QTest::newRow("int") << QVariant(-3) << "int:-3:7";
    QTest::newRow("unsigned") << QVariant(3u) << "int:3:7";
    QTest::newRow("64-bit") << QVariant(qlonglong(42)) << "int:42:7";
    QTest::newRow("unsigned 64-bit") << QVariant(qulonglong(43)) << "int:43:7";
    QTest::newRow("double") << QVariant(1.5) << "double:1.5:7";
    QTest::newRow("date") << QVariant(QDate(2020, 1, 31)) << "date:2020-01-31:7";
    QTest::newRow("time") << QVariant(QTime(13, 5, 9)) << "time:13:05:09:7";
    QTest::newRow("date-time") << QVariant(QDateTime(QDate(2020, 1, 31), QTime(1, 2, 3)))
                               << "datetime:2020-01-31T01:02:03:7";
    QTest::newRow("text") << QVariant(QStringLiteral("abc")) << "text:abc:7";
    QTest::newRow("byte array as text") << QVariant(QByteArray("raw")) << "text:raw:7";
    QTest::newRow("invalid") << QVariant() << "text::7";
}

void TestLibXLExcelExportHelper::variantsGoThroughTheVirtualWriters()
{
    QFETCH(QVariant, value);
    QFETCH(QString, call);
    RecordingExporter exporter;
    exporter.Initialize();
    exporter.AddSheet(QStringLiteral("V"));
    exporter.SetCellValueFromVariant(0, 0, value, 7);
    QCOMPARE(exporter.calls, QStringList{call});
}

void TestLibXLExcelExportHelper::layoutAndPageSetup()
{
    LibXLExcelExportHelper exporter;
    exporter.Initialize();
    exporter.AddSheet(QStringLiteral("Layout"));
    exporter.AddSheet(QStringLiteral("Second"));
    exporter.SetCurrentSheetIndex(0);
    exporter.SetCellValue(0, 0, QStringLiteral("head"), -1);
    exporter.SetColumnWidths({12.5, 20});
    exporter.SetColumnWidths(4, 6, 8);
    exporter.SetColumnWidth(5, 30);
    const int rowFormat = exporter.AddFormat(QColor(200, 200, 0));
    exporter.SetRowFormat(1, 49.2, rowFormat, false);
    exporter.SetRowFormat(2, -1, -1, true);
    exporter.SetMerge(3, 4, 0, 2);
    exporter.Freeze(1, 1);
    exporter.SetFilterRange(0, 20, 0, 3);
    exporter.SetMargins(0, -1, 2.54, -1, -1);
    exporter.SetMargins(1, 0.5, 2, 2, 1.5);
    exporter.SetHeader(0, QStringLiteral("&CTitle"), 1.27);
    exporter.SetFooter(0, QStringLiteral("&R&P"), 2.54);
    exporter.SetSheetColor(0, QColor(0, 0, 255));
    exporter.SetDisplayGridLines(0, false);
    exporter.SetPrintGridLines(0, true);
    exporter.SetLandScape(0, true);
    exporter.SetSheetPaper(0, xlsx::Paper::A4);
    exporter.SetPrintFit(0, 1, 0);
    exporter.SetPrintArea(0, 0, 9, 0, 3);
    exporter.SetHCenter(0, true);
    exporter.SetVCenter(0, true);
    exporter.SetSheetProtected(0, true);
    exporter.SetSheetProtection(1, true, xlsx::EnhancedProtection::FormatCells);
    exporter.SetLandScape(7, true); // no such sheet: nothing happens

    const QJsonObject dump = saveAndDump(exporter, "layout.xlsx");
    const QJsonObject s = WorkbookInspector::sheet(dump, 0);
    const QJsonObject widths = s.value("widths").toObject();
    QCOMPARE(widths.value("A").toDouble(), 12.5);
    QCOMPARE(widths.value("B").toDouble(), 20.0);
    QCOMPARE(widths.value("E").toDouble(), 8.0);
    QCOMPARE(widths.value("F").toDouble(), 30.0);
    QCOMPARE(widths.value("G").toDouble(), 8.0);
    QVERIFY(!widths.contains("C"));
    const QJsonObject rows = s.value("rows").toObject();
    QCOMPARE(rows.value("2").toObject().value("height").toDouble(), 49.2);
    QVERIFY(rows.value("3").toObject().value("hidden").toBool());
    QCOMPARE(s.value("merges").toArray(), QJsonArray({"A4:C5"}));
    QCOMPARE(s.value("freeze").toString(), QStringLiteral("B2"));
    QCOMPARE(s.value("autoFilter").toString(), QStringLiteral("A1:D21"));
    const QJsonObject margins = s.value("margins").toObject();
    QCOMPARE(margins.value("top").toDouble(), 1.0);
    QCOMPARE(margins.value("left").toDouble(), 0.7);
    QCOMPARE(margins.value("right").toDouble(), 0.7);
    QCOMPARE(margins.value("bottom").toDouble(), 0.75);
    QCOMPARE(margins.value("header").toDouble(), 0.5);
    QCOMPARE(margins.value("footer").toDouble(), 1.0);
    QCOMPARE(s.value("header").toArray().at(1).toString(), QStringLiteral("Title"));
    QCOMPARE(s.value("footer").toArray().at(2).toString(), QStringLiteral("&P"));
    QCOMPARE(s.value("tabColor").toString(), QStringLiteral("FF0000FF"));
    QCOMPARE(s.value("showGridLines").toBool(), false);
    QVERIFY(s.value("printGridLines").toBool());
    QCOMPARE(s.value("orientation").toString(), QStringLiteral("landscape"));
    QCOMPARE(s.value("paperSize").toInt(), 9);
    QVERIFY(s.value("fitToPage").toBool());
    QCOMPARE(s.value("printArea").toArray(), QJsonArray({"$A$1:$D$10"}));
    QVERIFY(s.value("hCenter").toBool() && s.value("vCenter").toBool());
    QVERIFY(s.value("protected").toBool());
    QCOMPARE(s.value("password").toString(), QStringLiteral("DCD6")); // the default password
    QVERIFY(s.value("formatCells").toBool());

    const QJsonObject second = WorkbookInspector::sheet(dump, 1);
    const QJsonObject m2 = second.value("margins").toObject();
    QCOMPARE(m2.value("left").toDouble(), 0.5 / 2.54);
    QCOMPARE(m2.value("top").toDouble(), 2 / 2.54);
    QCOMPARE(m2.value("right").toDouble(), 1.5 / 2.54);
    QCOMPARE(second.value("orientation").toString(), QStringLiteral("portrait"));
    QVERIFY(second.value("protected").toBool());
    QVERIFY(!second.value("formatCells").toBool());
}

void TestLibXLExcelExportHelper::protectionPasswordIsASetting()
{
    UserDataManager().SetStorageBaseDirectory(m_folder.filePath(QStringLiteral("storage")));
    UserDataManager().OpenUserConfigFiles();
    UserDataManager().GetSettingsConfigFile(DataScopeId::User).setValue(
        QLatin1String(LibXLExcelExportHelper::SheetProtectionPasswordKey), QStringLiteral("secret"));
    LibXLExcelExportHelper exporter;
    exporter.Initialize();
    exporter.AddSheet(QStringLiteral("P"));
    exporter.SetSheetProtected(0, true);
    const QJsonObject s = WorkbookInspector::sheet(saveAndDump(exporter, "password.xlsx"), 0);
    QCOMPARE(s.value("password").toString(), QStringLiteral("DAA7"));
}

void TestLibXLExcelExportHelper::savingTwiceAndStartingOver()
{
    LibXLExcelExportHelper exporter;
    QVERIFY(!exporter.SaveToFile(m_folder.filePath(QStringLiteral("nobook.xlsx"))));
    QCOMPARE(exporter.AddSheet(QStringLiteral("NoBook")), -1);
    exporter.Initialize();
    exporter.AddSheet(QStringLiteral("Data"));
    exporter.SetCellValue(0, 0, 1, -1);
    const QString first = m_folder.filePath(QStringLiteral("first.xlsx"));
    QVERIFY(exporter.SaveToFile(first));
    exporter.SetCellValue(1, 0, 2, -1);
    QVERIFY(exporter.SaveToFile(first));
    const QJsonObject dump = saveAndDump(exporter, QStringLiteral("second.xlsx"));
    QCOMPARE(cellOf(WorkbookInspector::sheet(dump, 0), "A2").value("value").toDouble(), 2.0);
    QString error;
    const QJsonObject again = WorkbookInspector::dump(first, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(cellOf(WorkbookInspector::sheet(again, 0), "A2").value("value").toDouble(), 2.0);

    QVERIFY(!exporter.SaveToFile(m_folder.filePath(QStringLiteral("missing/folder/x.xlsx"))));
    QVERIFY(!exporter.GetError().isEmpty());

    exporter.Shutdown();
    exporter.Shutdown();
    QCOMPARE(exporter.SheetCount(), 0);
    exporter.Initialize();
    QCOMPARE(exporter.AddSheet(QStringLiteral("Data")), 0);
    // Format ids start again at 0 in the new book.
    QCOMPARE(exporter.FormatIdForColor(QColor(1, 1, 1), true), 0);
    const QJsonObject fresh = saveAndDump(exporter, QStringLiteral("fresh.xlsx"));
    QVERIFY(WorkbookInspector::sheet(fresh, 0).value("cells").toObject().isEmpty());
}

NOLU_TEST_MAIN(TestLibXLExcelExportHelper)
#include "tst_libxlexcelexporthelper.moc"
