#include "nolutestsupport.h"

#include "axexcelexporthelper.h"
#include "excelexportutility.h"

#include <stdexcept>

class TestAxExcelExportHelper : public QObject
{
    Q_OBJECT

private slots:
    void initializeReportsMissingExcel();
    void saveAsRefusesBadNames_data();
    void saveAsRefusesBadNames();
    void wrapHtmlForExcel_data();
    void wrapHtmlForExcel();
    void fileDialogTexts();
};

void TestAxExcelExportHelper::initializeReportsMissingExcel()
{
    AxExcelExportHelper exporter(true);
    QVERIFY(exporter.ClosesAtShutdown());
    QVERIFY(!AxExcelExportHelper().ClosesAtShutdown());
    try {
        exporter.Initialize();
        QFAIL("Initialize must fail without Excel");
    } catch (const std::invalid_argument &e) {
        QCOMPARE(QString::fromUtf8(e.what()),
                 QStringLiteral("Failed to initialize interop with Excel (probably Excel is not installed)"));
    }
}

void TestAxExcelExportHelper::saveAsRefusesBadNames_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << "" << "'fileName' is empty!";
    QTest::newRow("slash") << "folder/book.xlsx" << "'/' character in 'fileName' is not supported by excel!";
}

void TestAxExcelExportHelper::saveAsRefusesBadNames()
{
    QFETCH(QString, fileName);
    QFETCH(QString, message);
    NoluTest::TestFolder folder;
    const QString existing = folder.write(QStringLiteral("folder/book.xlsx"), "keep me");
    AxExcelExportHelper exporter;
    try {
        exporter.SaveAs(fileName);
        QFAIL("SaveAs must refuse the name");
    } catch (const std::invalid_argument &e) {
        QCOMPARE(QString::fromUtf8(e.what()), message);
    }
    QCOMPARE(folder.read(QStringLiteral("folder/book.xlsx")), QByteArray("keep me"));
    Q_UNUSED(existing)
}

void TestAxExcelExportHelper::wrapHtmlForExcel_data()
{
    const QString head = QStringLiteral(
        "<head>\n<style>\nbr {mso-data-placement:same-cell;}\np {mso-data-placement:same-cell;}\n"
        "tr {mso-data-placement:same-cell;}\ntd {mso-data-placement:same-cell;}\n</style>\n</head>\n");
    QCOMPARE(head.size(), 171);
    const QString wrapped = QStringLiteral("<html>") + head
                            + QStringLiteral("<body><TABLE>\n<TBODY>\n<TR>\n<TD>\n%1</TD>\n</TR>\n</TBODY>\n"
                                             "</TABLE>\n</body></html>");
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("expected");
    QTest::newRow("document type line before the html element")
        << "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\">\n<html><p>one</p><p>two</p></html>"
        << wrapped.arg("<p>one</p><p>two</p>");
    QTest::newRow("only the first html element counts")
        << "<html>a</html><html>b</html>" << wrapped.arg("a");
    QTest::newRow("no html element") << "<p>plain</p>" << "<p>plain</p>";
    QTest::newRow("opening tag only") << "<html><p>x</p>" << "<html><p>x</p>";
    QTest::newRow("tags in upper case are not the element") << "<HTML>x</HTML>" << "<HTML>x</HTML>";
}

void TestAxExcelExportHelper::wrapHtmlForExcel()
{
    QFETCH(QString, html);
    QFETCH(QString, expected);
    QCOMPARE(AxExcelExportHelper::WrapHtmlForExcel(html), expected);
}

void TestAxExcelExportHelper::fileDialogTexts()
{
    QCOMPARE(MakeExcelExportExtensionXLS(), QStringLiteral(".xls"));
    QCOMPARE(MakeExcelExportExtensionXLSX(), QStringLiteral(".xlsx"));
    QCOMPARE(MakeExcelFileDescription(), QStringLiteral("Excel Files"));
    QCOMPARE(MakeExcelExportFilterXLS(), QStringLiteral("Excel Files (*.xls)"));
    QCOMPARE(MakeExcelExportFilterXLSX(), QStringLiteral("Excel Files (*.xlsx)"));
}

NOLU_TEST_MAIN(TestAxExcelExportHelper)
#include "tst_axexcelexporthelper.moc"
