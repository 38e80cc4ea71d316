#include "nolutestsupport.h"
#include "workbookinspector.h"

#include "xlsxbook.h"
#include "xlsxfont.h"
#include "xlsxformat.h"
#include "xlsxsheet.h"

#include <QJsonArray>
#include <QLocale>
#include <QScopeGuard>

using xlsx::Book;
using xlsx::CellType;
using xlsx::Sheet;

class TestXlsxBook : public QObject
{
    Q_OBJECT

private slots:
    void sheetNames_data();
    void sheetNames();
    void datePack_data();
    void datePack();
    void addresses_data();
    void addresses();
    void badAddresses_data();
    void badAddresses();
    void roundTripKeepsValuesAndFormats();
    void independentReaderSeesLayoutAndPageSetup();
    void readsWorkbookOfAnotherWriter();
    void readsLegacyWorkbook();
    void cellTextLimit();
    void reads1904Workbook();
    void dateNumFormats_data();
    void dateNumFormats();
    void farColumnsKeepTheirCells();
    void damagedPartIsAnError();
    void loadFailures_data();
    void loadFailures();
    void saveFailureKeepsExistingFile();

private:
    NoluTest::TestFolder m_folder;
};

void TestXlsxBook::sheetNames_data()
{
    QTest::addColumn<QString>("existing");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("plain") << "" << "Data" << true;
    QTest::newRow("umlauts and spaces") << "" << "Grüße Ä 1" << true;
    QTest::newRow("31 characters") << "" << QString(31, 'x') << true;
    QTest::newRow("32 characters") << "" << QString(32, 'x') << false;
    QTest::newRow("empty") << "" << "" << false;
    QTest::newRow("slash") << "" << "a/b" << false;
    QTest::newRow("brackets") << "" << "a[1]" << false;
    QTest::newRow("leading quote") << "" << "'a" << false;
    QTest::newRow("same name other case") << "Data" << "DATA" << false;
    QTest::newRow("different name") << "Data" << "Data2" << true;
}

void TestXlsxBook::sheetNames()
{
    QFETCH(QString, existing);
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    Book book;
    if (!existing.isEmpty())
        QVERIFY(book.addSheet(existing));
    const int before = book.sheetCount();
    Sheet *sheet = book.addSheet(name);
    QCOMPARE(sheet != nullptr, accepted);
    QCOMPARE(book.sheetCount(), before + (accepted ? 1 : 0));
    QCOMPARE(book.errorMessage().isEmpty(), accepted);
}

void TestXlsxBook::datePack_data()
{
    QTest::addColumn<QDateTime>("when");
    QTest::addColumn<double>("serial");
    QTest::newRow("first day") << QDateTime(QDate(1900, 1, 1), QTime(0, 0)) << 1.0;
    QTest::newRow("before the false leap day") << QDateTime(QDate(1900, 2, 28), QTime(0, 0)) << 59.0;
    QTest::newRow("after the false leap day") << QDateTime(QDate(1900, 3, 1), QTime(0, 0)) << 61.0;
    QTest::newRow("15 March 2023") << QDateTime(QDate(2023, 3, 15), QTime(0, 0)) << 45000.0;
    QTest::newRow("with time") << QDateTime(QDate(2020, 1, 31), QTime(13, 5, 9)) << 43861.54524305555;
}

void TestXlsxBook::datePack()
{
    QFETCH(QDateTime, when);
    QFETCH(double, serial);
    const QDate d = when.date();
    const QTime t = when.time();
    QCOMPARE(Book::datePack(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()), serial);
    QCOMPARE(Book::datePack(0, 0, 0, 18, 0, 0), 0.75);
}

void TestXlsxBook::addresses_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("address");
    QTest::newRow("A1") << 0 << 0 << "A1";
    QTest::newRow("B2") << 1 << 1 << "B2";
    QTest::newRow("Z") << 0 << 25 << "Z1";
    QTest::newRow("AA") << 0 << 26 << "AA1";
    QTest::newRow("ZZ") << 0 << 701 << "ZZ1";
    QTest::newRow("AAA") << 0 << 702 << "AAA1";
    QTest::newRow("last cell") << 1048575 << 16383 << "XFD1048576";
}

void TestXlsxBook::addresses()
{
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QString, address);
    QCOMPARE(Sheet::rowColToAddr(row, col), address);
    int r = -1, c = -1;
    QVERIFY(Sheet::addrToRowCol(address, &r, &c));
    QCOMPARE(r, row);
    QCOMPARE(c, col);
    QVERIFY(Sheet::addrToRowCol(Sheet::rowColToAddr(row, col, false, false), &r, &c));
    QCOMPARE(r, row);
}

void TestXlsxBook::badAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("empty") << "";
    QTest::newRow("digits first") << "1A";
    QTest::newRow("row zero") << "A0";
    QTest::newRow("column past the last") << "XFE1";
    QTest::newRow("row past the last") << "A1048577";
    QTest::newRow("trailing text") << "A1B";
    QTest::newRow("lower case") << "a1";
}

void TestXlsxBook::badAddresses()
{
    QFETCH(QString, address);
    int r = -1, c = -1;
    QVERIFY(!Sheet::addrToRowCol(address, &r, &c));
    QCOMPARE(Sheet::rowColToAddr(-1, 0), QString());
}

void TestXlsxBook::roundTripKeepsValuesAndFormats()
{
    // Numbers in the file must not follow the user's locale.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const auto restore = qScopeGuard([&previous] { QLocale::setDefault(previous); });
    const QStringList texts = {QStringLiteral("  leading and trailing  "),
                               QStringLiteral("control\x01" "char"), QStringLiteral("_x0041_ literal"),
                               QStringLiteral("Grüße € <b>&amp;</b>"), QString(5000, QChar('w')),
                               QStringLiteral("line\nbreak")};
    Book book;
    Sheet *first = book.addSheet(QStringLiteral("First"));
    Sheet *second = book.addSheet(QStringLiteral("Second"));
    xlsx::Font *font = book.addFont();
    font->setStrikeOut(true);
    xlsx::Format *fill = book.addFormat();
    fill->setFillPattern(xlsx::FillPattern::Solid);
    fill->setPatternForegroundColor(qRgb(0x12, 0x34, 0x56));
    fill->setFont(font);
    for (int i = 0; i < texts.size(); ++i)
        QVERIFY(first->writeStr(i, 0, texts[i]));
    QVERIFY(first->writeNum(0, 1, 0.1));
    QVERIFY(first->writeNum(1, 1, -1e20, fill));
    QVERIFY(first->writeBool(2, 1, true));
    QVERIFY(first->writeBool(3, 1, false));
    QVERIFY(first->writeBlank(4, 1, fill));
    QVERIFY(first->writeNum(5, 1, qQNaN()));
    QVERIFY(second->writeStr(9, 4, QStringLiteral("far")));
    QVERIFY(!second->writeNum(Sheet::MaxRows, 0, 1));
    book.setActiveSheet(1);

    const QString path = m_folder.filePath(QStringLiteral("roundtrip.xlsx"));
    QVERIFY2(book.save(path), qPrintable(book.errorMessage()));
    // Saving again over the first file works too.
    QVERIFY2(book.save(path), qPrintable(book.errorMessage()));

    Book loaded;
    QVERIFY2(loaded.load(path), qPrintable(loaded.errorMessage()));
    QCOMPARE(loaded.sheetCount(), 2);
    QCOMPARE(loaded.activeSheet(), 1);
    const Sheet *s = loaded.sheet(0);
    QCOMPARE(s->name(), QStringLiteral("First"));
    QCOMPARE(s->lastRow(), texts.size());
    QCOMPARE(s->lastCol(), 2);
    for (int i = 0; i < texts.size(); ++i)
        QCOMPARE(s->readStr(i, 0), texts[i]);
    QCOMPARE(s->cellType(0, 1), CellType::Number);
    QCOMPARE(s->readNum(0, 1), 0.1);
    QCOMPARE(s->readNum(1, 1), -1e20);
    QCOMPARE(s->cellType(2, 1), CellType::Boolean);
    QVERIFY(s->readBool(2, 1));
    QVERIFY(!s->readBool(3, 1));
    QCOMPARE(s->cellType(4, 1), CellType::Blank);
    QCOMPARE(s->cellType(5, 1), CellType::Error);
    QCOMPARE(s->cellType(6, 1), CellType::Empty);
    QVERIFY(!s->cellFormat(0, 1));
    const xlsx::Format *format = s->cellFormat(1, 1);
    QVERIFY(format);
    QVERIFY(format->hasPatternForegroundColor());
    QCOMPARE(format->patternForegroundColor(), qRgb(0x12, 0x34, 0x56));
    QVERIFY(format->font() && format->font()->strikeOut());
    QCOMPARE(loaded.sheet(1)->readStr(9, 4), QStringLiteral("far"));
    QCOMPARE(loaded.sheet(1)->lastRow(), 10);
    QCOMPARE(loaded.sheet(1)->lastCol(), 5);

    QString error;
    const QJsonObject seen = WorkbookInspector::dump(path, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QJsonObject cells = WorkbookInspector::sheet(seen, 0).value("cells").toObject();
    QCOMPARE(cells.value("A1").toObject().value("value").toString(), texts[0]);
    QCOMPARE(cells.value("A4").toObject().value("value").toString(), texts[3]);
    QCOMPARE(cells.value("A5").toObject().value("value").toString().size(), 5000);
    QCOMPARE(cells.value("B3").toObject().value("value").toBool(), true);
    QCOMPARE(cells.value("B2").toObject().value("fill").toString(), QStringLiteral("FF123456"));
    QCOMPARE(cells.value("B6").toObject().value("value").toString(), QStringLiteral("#NUM!"));
}

void TestXlsxBook::independentReaderSeesLayoutAndPageSetup()
{
    Book book;
    Sheet *sheet = book.addSheet(QStringLiteral("Layout"));
    book.addSheet(QStringLiteral("Other's"));
    xlsx::Font *font = book.addFont();
    font->setName(QStringLiteral("Arial"));
    font->setSize(14);
    font->setBold(true);
    font->setItalic(true);
    font->setUnderline(xlsx::Underline::Single);
    font->setColor(qRgb(255, 255, 255));
    xlsx::Format *format = book.addFormat();
    format->setFont(font);
    format->setNumFormat(book.addCustomNumFormat(QStringLiteral("d.mm.yyyy")));
    format->setAlignH(xlsx::AlignH::Center);
    format->setAlignV(xlsx::AlignV::Top);
    format->setWrap(true);
    format->setBorder(xlsx::BorderStyle::Thin);
    format->setLocked(false);
    QCOMPARE(book.addCustomNumFormat(QStringLiteral("d.mm.yyyy")), format->numFormat());
    sheet->writeNum(0, 0, 43861, format);
    sheet->writeStr(1, 0, QStringLiteral("merged"));
    sheet->setMerge(1, 2, 0, 3);
    sheet->split(1, 2);
    sheet->setAutoFilter(0, 9, 0, 3);
    sheet->setPrintArea(0, 19, 0, 4);
    sheet->setCol(0, 5, 10);
    sheet->setCol(2, 2, 30);
    sheet->setRow(3, 49.2, nullptr, true);
    sheet->setTabColor(qRgb(255, 0, 0));
    sheet->setDisplayGridlines(false);
    sheet->setPrintGridlines(true);
    sheet->setHCenter(true);
    sheet->setLandscape(true);
    sheet->setPaper(xlsx::Paper::A3);
    sheet->setPrintFit(1, 0);
    sheet->setMarginTop(1);
    sheet->setHeader(QStringLiteral("&CHead"), 0.5);
    sheet->setFooter(QStringLiteral("&RPage &P"), 0.25);
    sheet->setProtect(true, QStringLiteral("kem7260"));
    book.sheet(1)->setProtect(true, QStringLiteral("secret"),
                              xlsx::EnhancedProtection::FormatCells | xlsx::EnhancedProtection::Sort);

    const QString path = m_folder.filePath(QStringLiteral("layout.xlsx"));
    QVERIFY2(book.save(path), qPrintable(book.errorMessage()));
    QString error;
    const QJsonObject seen = WorkbookInspector::dump(path, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QJsonObject s = WorkbookInspector::sheet(seen, 0);
    const QJsonObject a1 = s.value("cells").toObject().value("A1").toObject();
    QCOMPARE(a1.value("value").toString(), QStringLiteral("2020-01-31T00:00:00"));
    QCOMPARE(a1.value("format").toString(), QStringLiteral("d.mm.yyyy"));
    QCOMPARE(a1.value("fontName").toString(), QStringLiteral("Arial"));
    QCOMPARE(a1.value("fontSize").toDouble(), 14.0);
    QVERIFY(a1.value("bold").toBool() && a1.value("italic").toBool());
    QCOMPARE(a1.value("underline").toString(), QStringLiteral("single"));
    QCOMPARE(a1.value("fontColor").toString(), QStringLiteral("FFFFFFFF"));
    QCOMPARE(a1.value("horizontal").toString(), QStringLiteral("center"));
    QCOMPARE(a1.value("vertical").toString(), QStringLiteral("top"));
    QVERIFY(a1.value("wrap").toBool());
    QCOMPARE(a1.value("border").toString(), QStringLiteral("thin"));
    QCOMPARE(a1.value("locked").toBool(), false);
    QCOMPARE(s.value("merges").toArray(), QJsonArray({"A2:D3"}));
    QCOMPARE(s.value("freeze").toString(), QStringLiteral("C2"));
    QCOMPARE(s.value("autoFilter").toString(), QStringLiteral("A1:D10"));
    QCOMPARE(s.value("printArea").toArray(), QJsonArray({"$A$1:$E$20"}));
    QCOMPARE(s.value("tabColor").toString(), QStringLiteral("FFFF0000"));
    QCOMPARE(s.value("widths").toObject().value("B").toDouble(), 10.0);
    QCOMPARE(s.value("widths").toObject().value("C").toDouble(), 30.0);
    QCOMPARE(s.value("widths").toObject().value("F").toDouble(), 10.0);
    QCOMPARE(s.value("rows").toObject().value("4").toObject().value("height").toDouble(), 49.2);
    QVERIFY(s.value("rows").toObject().value("4").toObject().value("hidden").toBool());
    QCOMPARE(s.value("showGridLines").toBool(), false);
    QVERIFY(s.value("printGridLines").toBool());
    QVERIFY(s.value("hCenter").toBool());
    QVERIFY(!s.value("vCenter").toBool());
    QCOMPARE(s.value("orientation").toString(), QStringLiteral("landscape"));
    QCOMPARE(s.value("paperSize").toInt(), 8);
    QVERIFY(s.value("fitToPage").toBool());
    QCOMPARE(s.value("fitToWidth").toInt(), 1);
    QCOMPARE(s.value("fitToHeight").toInt(), 0);
    const QJsonObject margins = s.value("margins").toObject();
    QCOMPARE(margins.value("top").toDouble(), 1.0);
    QCOMPARE(margins.value("left").toDouble(), 0.7);
    QCOMPARE(margins.value("header").toDouble(), 0.5);
    QCOMPARE(margins.value("footer").toDouble(), 0.25);
    QCOMPARE(s.value("header").toArray().at(1).toString(), QStringLiteral("Head"));
    QCOMPARE(s.value("footer").toArray().at(2).toString(), QStringLiteral("Page &P"));
    QVERIFY(s.value("protected").toBool());
    QCOMPARE(s.value("password").toString(), QStringLiteral("DCD6"));
    QVERIFY(s.value("formatCells").toBool());
    const QJsonObject other = WorkbookInspector::sheet(seen, 1);
    QCOMPARE(other.value("name").toString(), QStringLiteral("Other's"));
    QCOMPARE(other.value("password").toString(), QStringLiteral("DAA7"));
    QVERIFY(!other.value("formatCells").toBool());
}

void TestXlsxBook::readsWorkbookOfAnotherWriter()
{
    const QString path = m_folder.filePath(QStringLiteral("fixture.xlsx"));
    QString error;
    QVERIFY2(WorkbookInspector::makeFixture(path, &error), qPrintable(error));
    Book book;
    QVERIFY2(book.load(path), qPrintable(book.errorMessage()));
    QCOMPARE(book.sheetCount(), 2);
    const Sheet *s = book.sheet(0);
    QCOMPARE(s->name(), QStringLiteral("Objections"));
    QCOMPARE(s->lastRow(), 4);
    QCOMPARE(s->lastCol(), 4);
    QCOMPARE(s->readStr(0, 0), QStringLiteral("Name"));
    QCOMPARE(s->readStr(1, 0), QStringLiteral("  Meier  "));
    QCOMPARE(s->readStr(2, 0), QStringLiteral("Bold and plain"));
    QCOMPARE(s->readNum(1, 1), 45000.0);
    QCOMPARE(s->readNum(2, 1), 43861.54524305555);
    QCOMPARE(s->readNum(1, 2), 42.0);
    QCOMPARE(s->cellType(1, 3), CellType::Boolean);
    QVERIFY(s->readBool(1, 3));
    QCOMPARE(s->readStr(3, 3), QStringLiteral("Name"));

    struct Expected { int row; int col; QRgb fill; };
    // Accent 1 of the default theme lightened by 40 %, indexed red, and a plain RGB fill.
    const Expected fills[] = {{1, 0, qRgb(0x95, 0xB3, 0xD7)}, {2, 0, qRgb(255, 0, 0)},
                              {1, 2, qRgb(0x00, 0xB0, 0x50)}};
    for (const Expected &e : fills) {
        const xlsx::Format *format = s->cellFormat(e.row, e.col);
        QVERIFY(format && format->hasPatternForegroundColor());
        const QRgb seen = format->patternForegroundColor();
        QVERIFY2(qAbs(qRed(seen) - qRed(e.fill)) <= 1 && qAbs(qGreen(seen) - qGreen(e.fill)) <= 1
                     && qAbs(qBlue(seen) - qBlue(e.fill)) <= 1,
                 qPrintable(QString::number(seen, 16)));
    }
    QVERIFY(s->cellFormat(2, 0)->font()->strikeOut());
    QVERIFY(!s->cellFormat(1, 0)->font()->strikeOut());
    QCOMPARE(book.customNumFormat(s->cellFormat(1, 1)->numFormat()), QStringLiteral("d.mm.yyyy"));
    QCOMPARE(book.sheet(1)->readStr(4, 2), QStringLiteral("last"));
    QCOMPARE(book.sheet(1)->lastRow(), 5);
}

void TestXlsxBook::readsLegacyWorkbook()
{
    const QString path = m_folder.filePath(QStringLiteral("legacy.xls"));
    QString error;
    QVERIFY2(WorkbookInspector::makeLegacyFixture(path, &error), qPrintable(error));
    Book book;
    QVERIFY2(book.load(path), qPrintable(book.errorMessage()));
    QCOMPARE(book.sheetCount(), 2);
    const Sheet *s = book.sheet(0);
    QCOMPARE(s->name(), QStringLiteral("Liste"));
    QCOMPARE(s->lastRow(), 3);
    QCOMPARE(s->lastCol(), 3);
    QCOMPARE(s->readStr(0, 2), QStringLiteral("Datum"));
    QCOMPARE(s->readStr(1, 0), QStringLiteral("  Meier "));
    QCOMPARE(s->readStr(2, 0), QStringLiteral("Grüße"));
    QCOMPARE(s->readNum(1, 1), 2.5);
    // A date-formatted number stays the day number, as in .xlsx files.
    QCOMPARE(s->cellType(1, 2), CellType::Number);
    QCOMPARE(s->readNum(1, 2), 45000.0);
    // ... and is still known for a date.
    QVERIFY(s->cellFormat(1, 2));
    QCOMPARE(s->cellFormat(1, 2)->numFormat(), 14);
    QVERIFY(book.isDateFormat(s->cellFormat(1, 2)));
    QVERIFY(!book.isDateFormat(s->cellFormat(1, 1)));
    QCOMPARE(s->readNum(2, 1), 42.0);
    QCOMPARE(s->cellType(2, 2), CellType::Empty);
    QCOMPARE(book.sheet(1)->name(), QStringLiteral("Zweite"));
    QCOMPARE(book.sheet(1)->readNum(3, 1), 7.0);
    QCOMPARE(book.sheet(1)->lastRow(), 4);
}

void TestXlsxBook::cellTextLimit()
{
    Book book;
    Sheet *s = book.addSheet(QStringLiteral("Einwände"));
    QVERIFY(s->writeStr(4, 2, QString(Sheet::MaxCellTextLength, QLatin1Char('x'))));
    QCOMPARE(s->readStr(4, 2).size(), Sheet::MaxCellTextLength);
    QVERIFY(!s->writeStr(4, 3, QString(Sheet::MaxCellTextLength + 1, QLatin1Char('x'))));
    QCOMPARE(book.errorMessage(), QStringLiteral("The text for cell D5 on sheet 'Einwände' has 32768 characters; "
                                                 "a cell holds at most 32767."));
    QCOMPARE(s->cellType(4, 3), CellType::Empty);
}

void TestXlsxBook::reads1904Workbook()
{
    const QString path = m_folder.filePath(QStringLiteral("mac.xlsx"));
    QString error;
    QVERIFY2(WorkbookInspector::make1904Fixture(path, &error), qPrintable(error));
    Book book;
    QVERIFY2(book.load(path), qPrintable(book.errorMessage()));
    const Sheet *s = book.sheet(0);
    // Day numbers of the 1900 system, as every reader of the book expects them.
    QCOMPARE(s->readNum(0, 0), 45000.0);
    QCOMPARE(s->readNum(1, 0), Book::datePack(2020, 1, 31, 12));
    QCOMPARE(s->readNum(2, 0), 100.0);
}

void TestXlsxBook::dateNumFormats_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("date");
    QTest::newRow("general") << 0 << QString() << false;
    QTest::newRow("built-in date") << 14 << QString() << true;
    QTest::newRow("built-in time") << 21 << QString() << true;
    QTest::newRow("built-in percent") << 10 << QString() << false;
    QTest::newRow("custom date") << 165 << "d.mm.yyyy" << true;
    QTest::newRow("custom number") << 165 << "#,##0.00" << false;
    QTest::newRow("colour and currency") << 165 << "[Red][$-407]#,##0 \"EUR\"" << false;
    QTest::newRow("quoted letters") << 165 << "0 \"days\"" << false;
    QTest::newRow("escaped letter") << 165 << "0\\d" << false;
    QTest::newRow("elapsed hours") << 165 << "[h]:mm" << true;
}

void TestXlsxBook::dateNumFormats()
{
    QFETCH(int, id);
    QFETCH(QString, pattern);
    QFETCH(bool, date);
    QCOMPARE(Book::isDateNumFormat(id, pattern), date);
}

void TestXlsxBook::farColumnsKeepTheirCells()
{
    // A row holds only its cells: one far column and cells written out of column order.
    const QString path = m_folder.filePath(QStringLiteral("far.xlsx"));
    {
        Book book;
        Sheet *sheet = book.addSheet(QStringLiteral("Weit"));
        for (int row = 0; row < 300; ++row) {
            QVERIFY(sheet->writeNum(row, Sheet::MaxColumns - 1 - row, row));
            QVERIFY(sheet->writeStr(row, 7, QStringLiteral("sieben")));
            QVERIFY(sheet->writeNum(row, 2, -row));
        }
        QVERIFY(sheet->writeStr(0, 7, QStringLiteral("neu")));
        QVERIFY2(book.save(path), qPrintable(book.errorMessage()));
    }
    Book book;
    QVERIFY2(book.load(path), qPrintable(book.errorMessage()));
    const Sheet *sheet = book.sheet(0);
    QCOMPARE(sheet->lastCol(), Sheet::MaxColumns);
    QCOMPARE(sheet->lastRow(), 300);
    for (int row = 0; row < 300; ++row) {
        QCOMPARE(sheet->readNum(row, Sheet::MaxColumns - 1 - row), double(row));
        QCOMPARE(sheet->readNum(row, 2), double(-row));
        QCOMPARE(sheet->readStr(row, 7), row == 0 ? QStringLiteral("neu") : QStringLiteral("sieben"));
        QCOMPARE(sheet->cellType(row, 3), CellType::Empty);
        QCOMPARE(sheet->cellType(row, Sheet::MaxColumns - 2 - row), CellType::Empty);
    }
}

void TestXlsxBook::damagedPartIsAnError()
{
    // Bad deflate data inside a part: the XML reader reports an early end of the part while the
    // archive is not at its end, which once kept the reader looping for minutes.
    const QString path = m_folder.filePath(QStringLiteral("damaged.xlsx"));
    {
        Book book;
        Sheet *sheet = book.addSheet(QStringLiteral("Daten"));
        for (int row = 0; row < 2000; ++row)
            QVERIFY(sheet->writeStr(row, row % 20, QStringLiteral("Zeile %1").arg(row * 7919)));
        QVERIFY2(book.save(path), qPrintable(book.errorMessage()));
    }
    QByteArray bytes = m_folder.read(QStringLiteral("damaged.xlsx"));
    // The part's data begins after its local header (30 bytes), its name and its extra field.
    const QByteArray part("xl/worksheets/sheet1.xml");
    int at = -1;
    for (int h = bytes.indexOf("PK\x03\x04"); h >= 0; h = bytes.indexOf("PK\x03\x04", h + 4)) {
        if (bytes.mid(h + 30, part.size()) == part) {
            const int extra = quint8(bytes.at(h + 28)) | quint8(bytes.at(h + 29)) << 8;
            at = h + 30 + part.size() + extra;
            break;
        }
    }
    QVERIFY(at > 0);
    for (int i = 200; i < 260; ++i)
        bytes[at + i] = char(0xff);
    m_folder.write(QStringLiteral("damaged.xlsx"), bytes);
    Book book;
    QVERIFY(!book.load(path));
    QVERIFY2(book.errorMessage().contains(QLatin1String("sheet1.xml")), qPrintable(book.errorMessage()));
}

void TestXlsxBook::loadFailures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("missing file") << "missing.xlsx" << QByteArray();
    QTest::newRow("not a zip") << "text.xlsx" << QByteArray("just text");
    QTest::newRow("damaged legacy file") << "broken.xls"
                                         << QByteArray("\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1garbage");
}

void TestXlsxBook::loadFailures()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    const QString path = content.isEmpty() ? m_folder.filePath(name) : m_folder.write(name, content);
    Book book;
    book.addSheet(QStringLiteral("Before"));
    QVERIFY(!book.load(path));
    QVERIFY(!book.errorMessage().isEmpty());
    QCOMPARE(book.sheetCount(), 0);
}

void TestXlsxBook::saveFailureKeepsExistingFile()
{
    Book empty;
    const QString path = m_folder.write(QStringLiteral("keep.xlsx"), QByteArray("old content"));
    QVERIFY(!empty.save(path));
    QVERIFY(!empty.errorMessage().isEmpty());
    QCOMPARE(m_folder.read(QStringLiteral("keep.xlsx")), QByteArray("old content"));

    Book book;
    book.addSheet(QStringLiteral("S"));
    QVERIFY(!book.save(m_folder.filePath(QStringLiteral("no/such/folder/out.xlsx"))));
    QVERIFY(!book.errorMessage().isEmpty());
}

NOLU_TEST_MAIN(TestXlsxBook)
#include "tst_xlsxbook.moc"
