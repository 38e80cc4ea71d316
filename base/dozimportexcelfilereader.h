#pragma once

#include "nolu_base_global.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class QColor;
class QDate;

// Reads the sheets and cells of an Excel workbook (.xlsx, and legacy .xls) for the
// importers. Sheets count from 0 in the book's order; -1 or any index outside the
// loaded sheets gives each reading function its empty result.
class NOLU_BASE_EXPORT DozImportExcelFileReader
{
public:
    DozImportExcelFileReader();
    ~DozImportExcelFileReader();
    DozImportExcelFileReader(const DozImportExcelFileReader &) = delete;
    DozImportExcelFileReader &operator=(const DozImportExcelFileReader &) = delete;

    void Initialize();
    void SetSourceFilePath(const QString &path);
    QString SourceFilePath() const { return m_sourceFilePath; }
    bool LoadFromFile();
    // Forgets the loaded workbook; needed before loading another file.
    void Clear();
    QString LastError() const { return m_lastError; }

    int SheetCount() const;
    QStringList SheetNames() const;
    QString SheetNameByIndex(int sheet) const;
    // One past the last row (column) that holds a cell; -1 for no sheet.
    int RowCount(int sheet) const;
    int ColumnCount(int sheet) const;
    // A double, a trimmed non-empty text or a bool; invalid for anything else.
    QVariant CellValue(int sheet, int row, int col) const;
    QString CellValueAsString(int sheet, int row, int col) const;
    QList<QVariant> CellValues(int sheet, int row) const;
    QString CellAddress(int sheet, int row, int col) const;
    QColor CellBackgroundColor(int sheet, int row, int col) const;
    bool HasStrikeOutFont(int sheet, int row, int col) const;

private:
    class Private;
    QString m_sourceFilePath;
    std::unique_ptr<Private> d;
    QString m_lastError;
};

// The date of an Excel day number (days after 30 December 1899); null for 0 or less.
NOLU_BASE_EXPORT QDate FromExcelDateInteger(int serial);
