#include "nolutestsupport.h"
#include "workbookinspector.h"

#include "dozimportexcelfilereader.h"
#include "libxlexcelexporthelper.h"

#include <QColor>
#include <QDate>

class TestDozImportExcelFileReader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fromExcelDateInteger_data();
    void fromExcelDateInteger();
    void readsWorkbookOfAnotherWriter();
    void sheetsOutsideTheBookGiveEmptyResults_data();
    void sheetsOutsideTheBookGiveEmptyResults();
    void loadFailuresAndClear();
    void readsWhatTheExporterWrote();

private:
    NoluTest::TestFolder m_folder;
    QString m_fixture;
};

void TestDozImportExcelFileReader::initTestCase()
{
    m_fixture = m_folder.filePath(QStringLiteral("fixture.xlsx"));
    QString error;
    QVERIFY2(WorkbookInspector::makeFixture(m_fixture, &error), qPrintable(error));
}

void TestDozImportExcelFileReader::fromExcelDateInteger_data()
{
    QTest::addColumn<int>("serial");
    QTest::addColumn<QDate>("date");
    QTest::newRow("15 March 2023") << 45000 << QDate(2023, 3, 15);
    QTest::newRow("2") << 2 << QDate(1900, 1, 1);
    QTest::newRow("1") << 1 << QDate(1899, 12, 31);
    QTest::newRow("61") << 61 << QDate(1900, 3, 1);
    QTest::newRow("0") << 0 << QDate();
    QTest::newRow("negative") << -5 << QDate();
}

void TestDozImportExcelFileReader::fromExcelDateInteger()
{
    QFETCH(int, serial);
    QFETCH(QDate, date);
    QCOMPARE(FromExcelDateInteger(serial), date);
}

void TestDozImportExcelFileReader::readsWorkbookOfAnotherWriter()
{
    DozImportExcelFileReader reader;
    reader.Initialize();
    reader.SetSourceFilePath(m_fixture);
    QCOMPARE(reader.SourceFilePath(), m_fixture);
    QVERIFY2(reader.LoadFromFile(), qPrintable(reader.LastError()));
    QCOMPARE(reader.SheetCount(), 2);
    QCOMPARE(reader.SheetNames(), QStringList({"Objections", "Second"}));
    QCOMPARE(reader.SheetNameByIndex(1), QStringLiteral("Second"));
    QCOMPARE(reader.RowCount(0), 4);
    QCOMPARE(reader.ColumnCount(0), 4);

    // Shared, padded, rich and inline texts; numbers, dates and booleans.
    QCOMPARE(reader.CellValue(0, 0, 0), QVariant(QStringLiteral("Name")));
    QCOMPARE(reader.CellValue(0, 1, 0), QVariant(QStringLiteral("Meier")));
    QCOMPARE(reader.CellValueAsString(0, 1, 0), QStringLiteral("Meier"));
    QCOMPARE(reader.CellValue(0, 2, 0), QVariant(QStringLiteral("Bold and plain")));
    QCOMPARE(reader.CellValue(0, 1, 1).userType(), int(QMetaType::Double));
    QCOMPARE(reader.CellValue(0, 1, 1).toDouble(), 45000.0);
    QCOMPARE(FromExcelDateInteger(reader.CellValue(0, 1, 1).toInt()), QDate(2023, 3, 15));
    QCOMPARE(FromExcelDateInteger(int(reader.CellValue(0, 2, 1).toDouble())), QDate(2020, 1, 31));
    QCOMPARE(reader.CellValue(0, 1, 2), QVariant(42.0));
    QCOMPARE(reader.CellValue(0, 1, 3), QVariant(true));
    QCOMPARE(reader.CellValue(0, 2, 3), QVariant(false));
    QCOMPARE(reader.CellValue(1, 4, 2), QVariant(QStringLiteral("last")));

    // A cell of blanks is no value.
    QVERIFY(!reader.CellValue(0, 3, 0).isValid());
    QCOMPARE(reader.CellValueAsString(0, 3, 0), QString());
    const QList<QVariant> row = reader.CellValues(0, 3);
    QCOMPARE(row.size(), 4);
    QVERIFY(!row[0].isValid() && !row[1].isValid() && !row[2].isValid());
    QCOMPARE(row[3], QVariant(QStringLiteral("Name")));
    QCOMPARE(reader.CellValueAsString(0, 1, 2), QString()); // a number has no text

    QCOMPARE(reader.CellAddress(0, 1, 1), QStringLiteral("B2"));
    QCOMPARE(reader.CellAddress(0, 0, 0), QStringLiteral("A1"));
    QCOMPARE(reader.CellAddress(0, 0, 27), QStringLiteral("AB1"));

    // Theme accent 1 lightened by 40 %, indexed red, plain RGB; none without a format.
    const QColor theme = reader.CellBackgroundColor(0, 1, 0);
    QVERIFY(qAbs(theme.red() - 0x95) <= 1 && qAbs(theme.green() - 0xB3) <= 1 && qAbs(theme.blue() - 0xD7) <= 1);
    QCOMPARE(theme.alpha(), 255);
    QCOMPARE(reader.CellBackgroundColor(0, 2, 0), QColor(255, 0, 0));
    QCOMPARE(reader.CellBackgroundColor(0, 1, 2), QColor(0x00, 0xB0, 0x50));
    QVERIFY(!reader.CellBackgroundColor(0, 0, 0).isValid());
    QVERIFY(reader.HasStrikeOutFont(0, 2, 0));
    QVERIFY(!reader.HasStrikeOutFont(0, 1, 0));
    QVERIFY(!reader.HasStrikeOutFont(0, 0, 0));
}

void TestDozImportExcelFileReader::sheetsOutsideTheBookGiveEmptyResults_data()
{
    QTest::addColumn<int>("sheet");
    QTest::newRow("no sheet") << -1;
    QTest::newRow("past the last sheet") << 2;
}

void TestDozImportExcelFileReader::sheetsOutsideTheBookGiveEmptyResults()
{
    QFETCH(int, sheet);
    DozImportExcelFileReader reader;
    reader.SetSourceFilePath(m_fixture);
    QVERIFY(reader.LoadFromFile());
    QCOMPARE(reader.SheetNameByIndex(sheet), QString());
    QCOMPARE(reader.RowCount(sheet), -1);
    QCOMPARE(reader.ColumnCount(sheet), -1);
    QVERIFY(!reader.CellValue(sheet, 0, 0).isValid());
    QCOMPARE(reader.CellValueAsString(sheet, 0, 0), QString());
    QVERIFY(reader.CellValues(sheet, 0).isEmpty());
    QCOMPARE(reader.CellAddress(sheet, 0, 0), QString());
    QVERIFY(!reader.CellBackgroundColor(sheet, 1, 0).isValid());
    QVERIFY(!reader.HasStrikeOutFont(sheet, 2, 0));
}

void TestDozImportExcelFileReader::loadFailuresAndClear()
{
    DozImportExcelFileReader reader;
    QVERIFY(!reader.LoadFromFile());
    QCOMPARE(reader.LastError(), QString());
    QCOMPARE(reader.RowCount(0), -1);

    reader.SetSourceFilePath(m_folder.write(QStringLiteral("plain.txt"), "not a workbook"));
    QVERIFY(!reader.LoadFromFile());
    QVERIFY(!reader.LastError().isEmpty());
    QCOMPARE(reader.SheetCount(), 0);

    reader.SetSourceFilePath(m_fixture);
    QVERIFY(reader.LoadFromFile());
    // The error of the failed load stays after a successful one.
    QVERIFY(!reader.LastError().isEmpty());
    QCOMPARE(reader.SheetCount(), 2);
    reader.Clear();
    QCOMPARE(reader.SheetCount(), 0);
    QVERIFY(reader.SheetNames().isEmpty());
    QVERIFY(!reader.CellValue(0, 0, 0).isValid());
    QCOMPARE(reader.CellAddress(0, 0, 0), QString());
    QVERIFY(reader.LoadFromFile());
    QCOMPARE(reader.SheetCount(), 2);
    // Loading again without Clear replaces the sheets rather than adding to them.
    QVERIFY(reader.LoadFromFile());
    QCOMPARE(reader.SheetCount(), 2);
    QCOMPARE(reader.CellValue(0, 0, 0), QVariant(QStringLiteral("Name")));
}

void TestDozImportExcelFileReader::readsWhatTheExporterWrote()
{
    LibXLExcelExportHelper exporter;
    exporter.Initialize();
    exporter.AddSheet(QStringLiteral("Export"));
    exporter.SetCellValue(0, 0, QStringLiteral("  padded  "), -1);
    exporter.SetCellValue(0, 1, QDate(2023, 3, 15), -1);
    exporter.SetCellValueColored(0, 2, QStringLiteral("red"), QColor(200, 10, 10));
    exporter.SetCellValueFromVariant(0, 3, true, -1);
    const int struck = exporter.AddFormat(Qt::AlignLeft, false);
    QFont font(QStringLiteral("Arial"));
    font.setStrikeOut(true);
    exporter.SetFormatFont(struck, font, Qt::black);
    exporter.SetCellValue(1, 0, 7, struck);
    const QString path = m_folder.filePath(QStringLiteral("export.xlsx"));
    QVERIFY(exporter.SaveToFile(path));

    DozImportExcelFileReader reader;
    reader.SetSourceFilePath(path);
    QVERIFY2(reader.LoadFromFile(), qPrintable(reader.LastError()));
    QCOMPARE(reader.CellValue(0, 0, 0), QVariant(QStringLiteral("padded")));
    QCOMPARE(FromExcelDateInteger(reader.CellValue(0, 0, 1).toInt()), QDate(2023, 3, 15));
    QCOMPARE(reader.CellBackgroundColor(0, 0, 2), QColor(200, 10, 10));
    QCOMPARE(reader.CellValue(0, 0, 3), QVariant(QStringLiteral("Yes")));
    QCOMPARE(reader.CellValue(0, 1, 0), QVariant(7.0));
    QVERIFY(reader.HasStrikeOutFont(0, 1, 0));
    QVERIFY(!reader.HasStrikeOutFont(0, 0, 0));
}

NOLU_TEST_MAIN(TestDozImportExcelFileReader)
#include "tst_dozimportexcelfilereader.moc"
