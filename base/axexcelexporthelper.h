#pragma once

#include "excelexporthelper.h"
#include "nolu_base_global.h"

class QString;

// Exporter that drives an installed Excel through automation. This system has no
// Excel automation, so Initialize reports Excel as missing; the argument checks of
// SaveAs and the wrapping of HTML for pasting into one cell stay available.
class NOLU_BASE_EXPORT AxExcelExportHelper : public ExcelExportHelper
{
public:
    explicit AxExcelExportHelper(bool closeAtShutdown = false);
    ~AxExcelExportHelper() override;
    AxExcelExportHelper(const AxExcelExportHelper &) = delete;
    AxExcelExportHelper &operator=(const AxExcelExportHelper &) = delete;

    // Throws std::invalid_argument when Excel cannot be started.
    void Initialize();
    // Throws std::invalid_argument for an empty name or one with "/".
    void SaveAs(const QString &fileName);
    void Shutdown();

    bool ClosesAtShutdown() const { return m_closeAtShutdown; }

    // Cells of the worksheet; without a worksheet nothing is written.
    void SetCellValue(int row, int col, const QString &value, int formatId) override;
    void SetCellValue(int row, int col, const QTime &value, int formatId) override;
    void SetCellValue(int row, int col, const QDateTime &value, int formatId) override;
    void SetCellValue(int row, int col, const QDate &value, int formatId) override;
    void SetCellValue(int row, int col, double value, int formatId) override;
    void SetCellValue(int row, int col, int value, int formatId) override;
    void SetCellValueHtml(int row, int col, const QString &html) override;

    // The markup Excel pastes into a single cell: the html element's content in a
    // one-cell table, with line breaks and paragraphs kept inside the cell.
    static QString WrapHtmlForExcel(const QString &html);

private:
    bool m_closeAtShutdown;
};
