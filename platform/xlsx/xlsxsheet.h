#pragma once

#include "xlsx_global.h"
#include "xlsxenums.h"

#include <QRgb>
#include <QString>

#include <map>
#include <vector>

namespace xlsx {

class Book;
class Format;

// One worksheet of a book: its cells (compact, 16 bytes each; texts live in
// the book's string table), its layout and its page set-up.
class XLSX_EXPORT Sheet
{
public:
    static constexpr int MaxRows = 1048576;
    static constexpr int MaxColumns = 16384;

    Sheet(Book *book, const QString &name);

    QString name() const { return m_name; }
    // The longest text a cell may hold; writeStr refuses a longer one, with the book's error message set.
    static constexpr int MaxCellTextLength = 32767;

    CellType cellType(int row, int col) const;
    bool writeStr(int row, int col, const QString &value, Format *format = nullptr);
    bool writeNum(int row, int col, double value, Format *format = nullptr);
    bool writeBool(int row, int col, bool value, Format *format = nullptr);
    bool writeBlank(int row, int col, Format *format);
    // The text of a string cell; empty for every other cell.
    QString readStr(int row, int col) const;
    double readNum(int row, int col) const;
    bool readBool(int row, int col) const;
    Format *cellFormat(int row, int col) const;
    bool setCellFormat(int row, int col, Format *format);

    // One past the last row and column that hold a cell; 0 for an empty sheet.
    int lastRow() const { return m_lastRow; }
    int lastCol() const { return m_lastCol; }

    void setCol(int first, int last, double width, Format *format = nullptr, bool hidden = false);
    void setRow(int row, double height, Format *format = nullptr, bool hidden = false);
    bool setMerge(int rowFirst, int rowLast, int colFirst, int colLast);
    // Freezes the rows above `row` and the columns left of `col`.
    void split(int row, int col);
    void setAutoFilter(int rowFirst, int rowLast, int colFirst, int colLast);

    void setDisplayGridlines(bool show) { m_displayGridlines = show; }
    void setPrintGridlines(bool print) { m_printGridlines = print; }
    void setLandscape(bool landscape) { m_landscape = landscape; }
    void setPaper(Paper paper) { m_paper = paper; }
    void setPrintFit(int pagesWide, int pagesTall);
    void setPrintArea(int rowFirst, int rowLast, int colFirst, int colLast);
    // Margins are in inches.
    void setHeader(const QString &text, double margin);
    void setFooter(const QString &text, double margin);
    void setHCenter(bool center) { m_hCenter = center; }
    void setVCenter(bool center) { m_vCenter = center; }
    void setMarginLeft(double inches) { m_marginLeft = inches; }
    void setMarginRight(double inches) { m_marginRight = inches; }
    void setMarginTop(double inches) { m_marginTop = inches; }
    void setMarginBottom(double inches) { m_marginBottom = inches; }
    void setTabColor(QRgb color);
    void setProtect(bool protect, const QString &password = QString(),
                    EnhancedProtection what = EnhancedProtection::Default);

    // "B2" style address; relative parts have no dollar sign.
    static QString rowColToAddr(int row, int col, bool rowRelative = true, bool colRelative = true);
    // Parses "B2" or "$B$2"; false for anything else.
    static bool addrToRowCol(const QString &addr, int *row, int *col);

private:
    friend class PackageWriter;
    friend class PackageReader;

    struct Cell
    {
        union {
            double number;
            quint32 text;
            bool boolean;
        };
        qint32 format = -1;
        CellType type = CellType::Empty;
        Cell() : number(0) {}
    };
    struct Range
    {
        int rowFirst = -1;
        int rowLast = -1;
        int colFirst = -1;
        int colLast = -1;
        bool isValid() const { return rowFirst >= 0 && colFirst >= 0; }
    };
    struct ColumnSpec
    {
        int first;
        int last;
        double width;
        int format;
        bool hidden;
    };
    struct RowSpec
    {
        double height = -1;
        int format = -1;
        bool hidden = false;
    };

    // A row holds only the cells written, ascending by column: one far column costs one cell.
    struct PlacedCell
    {
        int col;
        Cell cell;
    };
    using Row = std::vector<PlacedCell>;

    const Cell *cell(int row, int col) const;
    Cell *touch(int row, int col);

    Book *m_book;
    QString m_name;
    std::vector<Row> m_rows;
    int m_lastRow = 0;
    int m_lastCol = 0;

    std::vector<ColumnSpec> m_columns;
    std::map<int, RowSpec> m_rowSpecs;
    std::vector<Range> m_merges;
    int m_freezeRow = 0;
    int m_freezeCol = 0;
    Range m_autoFilter;
    Range m_printArea;

    bool m_displayGridlines = true;
    bool m_printGridlines = false;
    bool m_landscape = false;
    Paper m_paper = Paper::Default;
    bool m_fitToPage = false;
    int m_fitWidth = 1;
    int m_fitHeight = 1;
    QString m_header;
    QString m_footer;
    double m_headerMargin = 0.3;
    double m_footerMargin = 0.3;
    bool m_hCenter = false;
    bool m_vCenter = false;
    double m_marginLeft = 0.7;
    double m_marginRight = 0.7;
    double m_marginTop = 0.75;
    double m_marginBottom = 0.75;
    bool m_hasTabColor = false;
    QRgb m_tabColor = 0;
    bool m_protected = false;
    QString m_passwordHash;
    EnhancedProtection m_protection = EnhancedProtection::Default;
};

} // namespace xlsx
