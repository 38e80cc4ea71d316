#pragma once

#include "excelexporthelper.h"
#include "nolu_base_global.h"

#include <xlsxenums.h>

#include <QList>
#include <QtGlobal>

#include <memory>

class QColor;
class QFont;
class QString;
class QVariant;

// Writes .xlsx workbooks: sheets, numbered cell formats, fonts and colours, layout, page
// set-up and protection. Cell and layout operations work on the current sheet, page
// set-up on a sheet given by index. Format ids are this exporter's own, from 0 on.
class NOLU_BASE_EXPORT LibXLExcelExportHelper : public ExcelExportHelper
{
public:
    LibXLExcelExportHelper();
    ~LibXLExcelExportHelper() override;
    LibXLExcelExportHelper(const LibXLExcelExportHelper &) = delete;
    LibXLExcelExportHelper &operator=(const LibXLExcelExportHelper &) = delete;

    // Starts a new, empty book with the default fonts and formats.
    void Initialize();
    // Forgets the book and everything that belongs to it.
    void Shutdown();

    // Index of the new sheet, which becomes the current sheet; -1 for a name added before.
    int AddSheet(const QString &name);
    bool HasSheet(const QString &name) const;
    QString GenerateUnnamedSheetName(const QString &prefix);
    int SheetCount() const;
    // The sheet shown when the file is opened.
    int CurrentSheetIndex() const;
    void SetCurrentSheetIndex(int index);
    // Makes the named sheet the one shown; the current sheet for writing stays as it was.
    bool SetCurrentSheetByName(const QString &name);

    void SetCellValue(int row, int col, const QString &value, int formatId) override;
    void SetCellValue(int row, int col, const QTime &value, int formatId) override;
    void SetCellValue(int row, int col, const QDateTime &value, int formatId) override;
    void SetCellValue(int row, int col, const QDate &value, int formatId) override;
    void SetCellValue(int row, int col, double value, int formatId) override;
    void SetCellValue(int row, int col, int value, int formatId) override;
    void SetCellValueHtml(int row, int col, const QString &html) override;
    void SetCellValueBold(int row, int col, const QString &value);
    void SetCellValueColored(int row, int col, const QString &value, const QColor &fill);
    void SetCellValueDT(int row, int col, const QDateTime &value);
    void SetCellValueFromVariant(int row, int col, const QVariant &value, int formatId);
    void SetCellFormat(int row, int col, int formatId);

    int AddFormat(const QColor &fill);
    int AddFormat(Qt::Alignment alignment, int numberFormat, bool wrap);
    int AddFormat(Qt::Alignment alignment, bool wrap);
    // Registers a number-format pattern; the result is the book's number-format id for
    // AddFormat, not a format id.
    int AddNumberFormat(const wchar_t *pattern);
    int FormatIdForColor(const QColor &fill, bool create);
    void SetFormatBorderStyle(int formatId, xlsx::BorderStyle style);
    void SetFormatFont(int formatId, const QFont &font, const QColor &color);
    void SetFormatForegroundColor(int formatId, const QColor &fill);
    void SetFormatLocked(int formatId, bool locked);

    void SetColumnWidth(int col, double width);
    void SetColumnWidths(const QList<double> &widths);
    void SetColumnWidths(int firstCol, int lastCol, double width);
    void SetRowFormat(int row, double height, int formatId, bool hidden);
    void SetMerge(int rowFirst, int rowLast, int colFirst, int colLast);
    void Freeze(int row, int col);
    void SetFilterRange(int rowFirst, int rowLast, int colFirst, int colLast);

    void SetDisplayGridLines(int sheet, bool show);
    void SetPrintGridLines(int sheet, bool print);
    void SetLandScape(int sheet, bool landscape);
    void SetSheetPaper(int sheet, xlsx::Paper paper);
    void SetPrintFit(int sheet, int pagesWide, int pagesTall);
    void SetPrintArea(int sheet, int rowFirst, int rowLast, int colFirst, int colLast);
    // Margins are in centimetres; -1 leaves a margin as it is.
    void SetHeader(int sheet, const QString &text, double marginCm);
    void SetFooter(int sheet, const QString &text, double marginCm);
    void SetHCenter(int sheet, bool center);
    void SetVCenter(int sheet, bool center);
    void SetMargins(int sheet, double left, double top, double bottom, double right);
    void SetSheetColor(int sheet, const QColor &color);
    void SetSheetProtected(int sheet, bool protect);
    void SetSheetProtection(int sheet, bool protect, xlsx::EnhancedProtection enhanced);

    bool SaveToFile(const QString &path);
    QString GetError() const;

    // The settings key of the sheet-protection password in the user settings file.
    static const char *SheetProtectionPasswordKey;

private:
    class Private;
    std::unique_ptr<Private> d;
};
