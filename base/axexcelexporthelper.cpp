#include "axexcelexporthelper.h"

#include <QString>

#include <stdexcept>

AxExcelExportHelper::AxExcelExportHelper(bool closeAtShutdown) : m_closeAtShutdown(closeAtShutdown) {}

AxExcelExportHelper::~AxExcelExportHelper()
{
    Shutdown();
}

void AxExcelExportHelper::Initialize()
{
    // No automation object of Excel can be created on this platform.
    throw std::invalid_argument("Failed to initialize interop with Excel (probably Excel is not installed)");
}

void AxExcelExportHelper::SaveAs(const QString &fileName)
{
    if (fileName.isEmpty())
        throw std::invalid_argument("'fileName' is empty!");
    if (fileName.contains(QLatin1Char('/')))
        throw std::invalid_argument("'/' character in 'fileName' is not supported by excel!");
    // There is never a workbook to save here, and an existing file is not removed
    // when nothing would take its place.
}

void AxExcelExportHelper::Shutdown()
{
    // Nothing to hand over or close: no Excel application was started.
}

void AxExcelExportHelper::SetCellValue(int, int, const QString &, int) {}

void AxExcelExportHelper::SetCellValue(int, int, const QTime &, int) {}

void AxExcelExportHelper::SetCellValue(int, int, const QDateTime &, int) {}

void AxExcelExportHelper::SetCellValue(int, int, const QDate &, int) {}

void AxExcelExportHelper::SetCellValue(int, int, double, int) {}

void AxExcelExportHelper::SetCellValue(int, int, int, int) {}

void AxExcelExportHelper::SetCellValueHtml(int, int, const QString &) {}

QString AxExcelExportHelper::WrapHtmlForExcel(const QString &html)
{
    const QString open = QStringLiteral("<html>");
    const QString close = QStringLiteral("</html>");
    const int start = html.indexOf(open);
    const int end = html.indexOf(close);
    if (start < 0 || end < 0)
        return html;
    const int contentStart = start + open.size();
    const QString content = end > contentStart ? html.mid(contentStart, end - contentStart) : QString();
    return open
           + QStringLiteral("<head>\n<style>\nbr {mso-data-placement:same-cell;}\n"
                            "p {mso-data-placement:same-cell;}\ntr {mso-data-placement:same-cell;}\n"
                            "td {mso-data-placement:same-cell;}\n</style>\n</head>\n")
           + QStringLiteral("<body>") + QStringLiteral("<TABLE>\n<TBODY>\n<TR>\n<TD>\n") + content
           + QStringLiteral("</TD>\n</TR>\n</TBODY>\n</TABLE>\n") + QStringLiteral("</body>") + close;
}
