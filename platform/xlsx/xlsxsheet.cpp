#include "xlsxsheet.h"

#include "xlsxbook.h"
#include "xlsxformat.h"

#include <QCoreApplication>

#include <algorithm>

namespace xlsx {

namespace {

bool inSheet(int row, int col)
{
    return row >= 0 && col >= 0 && row < Sheet::MaxRows && col < Sheet::MaxColumns;
}

QString columnName(int col)
{
    QString name;
    for (int c = col + 1; c > 0; c = (c - 1) / 26)
        name.prepend(QChar('A' + (c - 1) % 26));
    return name;
}

} // namespace

Sheet::Sheet(Book *book, const QString &name) : m_book(book), m_name(name) {}

const Sheet::Cell *Sheet::cell(int row, int col) const
{
    if (row < 0 || col < 0 || row >= int(m_rows.size()))
        return nullptr;
    const Row &cells = m_rows[size_t(row)];
    const auto it = std::lower_bound(cells.begin(), cells.end(), col,
                                     [](const PlacedCell &placed, int c) { return placed.col < c; });
    if (it == cells.end() || it->col != col || it->cell.type == CellType::Empty)
        return nullptr;
    return &it->cell;
}

Sheet::Cell *Sheet::touch(int row, int col)
{
    if (!inSheet(row, col))
        return nullptr;
    if (row >= int(m_rows.size()))
        m_rows.resize(size_t(row) + 1);
    Row &cells = m_rows[size_t(row)];
    auto it = std::lower_bound(cells.begin(), cells.end(), col,
                               [](const PlacedCell &placed, int c) { return placed.col < c; });
    if (it == cells.end() || it->col != col)
        it = cells.insert(it, PlacedCell{col, Cell()});
    m_lastRow = std::max(m_lastRow, row + 1);
    m_lastCol = std::max(m_lastCol, col + 1);
    return &it->cell;
}

CellType Sheet::cellType(int row, int col) const
{
    const Cell *c = cell(row, col);
    return c ? c->type : CellType::Empty;
}

bool Sheet::writeStr(int row, int col, const QString &value, Format *format)
{
    // Spreadsheet programs refuse or silently cut longer cell texts; better a clear refusal here.
    if (value.size() > MaxCellTextLength) {
        m_book->setError(QCoreApplication::translate("xlsx::Book",
                                                     "The text for cell %1 on sheet '%2' has %3 characters; "
                                                     "a cell holds at most %4.")
                             .arg(rowColToAddr(row, col), m_name)
                             .arg(value.size())
                             .arg(MaxCellTextLength));
        return false;
    }
    Cell *c = touch(row, col);
    if (!c)
        return false;
    c->type = CellType::String;
    c->text = m_book->addString(value);
    c->format = format ? format->index() : -1;
    return true;
}

bool Sheet::writeNum(int row, int col, double value, Format *format)
{
    Cell *c = touch(row, col);
    if (!c)
        return false;
    c->type = CellType::Number;
    c->number = value;
    c->format = format ? format->index() : -1;
    return true;
}

bool Sheet::writeBool(int row, int col, bool value, Format *format)
{
    Cell *c = touch(row, col);
    if (!c)
        return false;
    c->type = CellType::Boolean;
    c->number = 0;
    c->boolean = value;
    c->format = format ? format->index() : -1;
    return true;
}

bool Sheet::writeBlank(int row, int col, Format *format)
{
    Cell *c = touch(row, col);
    if (!c)
        return false;
    c->type = CellType::Blank;
    c->format = format ? format->index() : -1;
    return true;
}

QString Sheet::readStr(int row, int col) const
{
    const Cell *c = cell(row, col);
    if (!c || c->type != CellType::String)
        return QString();
    return m_book->string(c->text);
}

double Sheet::readNum(int row, int col) const
{
    const Cell *c = cell(row, col);
    return c && c->type == CellType::Number ? c->number : 0.0;
}

bool Sheet::readBool(int row, int col) const
{
    const Cell *c = cell(row, col);
    return c && c->type == CellType::Boolean && c->boolean;
}

Format *Sheet::cellFormat(int row, int col) const
{
    const Cell *c = cell(row, col);
    return c ? m_book->format(c->format) : nullptr;
}

bool Sheet::setCellFormat(int row, int col, Format *format)
{
    Cell *c = touch(row, col);
    if (!c)
        return false;
    if (c->type == CellType::Empty)
        c->type = CellType::Blank;
    c->format = format ? format->index() : -1;
    return true;
}

void Sheet::setCol(int first, int last, double width, Format *format, bool hidden)
{
    first = std::max(first, 0);
    last = std::min(last, MaxColumns - 1);
    if (first > last)
        return;
    m_columns.push_back({first, last, width, format ? format->index() : -1, hidden});
}

void Sheet::setRow(int row, double height, Format *format, bool hidden)
{
    if (row < 0 || row >= MaxRows)
        return;
    RowSpec &spec = m_rowSpecs[row];
    spec.height = height;
    spec.format = format ? format->index() : -1;
    spec.hidden = hidden;
}

bool Sheet::setMerge(int rowFirst, int rowLast, int colFirst, int colLast)
{
    if (!inSheet(rowFirst, colFirst) || !inSheet(rowLast, colLast) || rowFirst > rowLast
        || colFirst > colLast || (rowFirst == rowLast && colFirst == colLast))
        return false;
    m_merges.push_back({rowFirst, rowLast, colFirst, colLast});
    return true;
}

void Sheet::split(int row, int col)
{
    m_freezeRow = std::max(row, 0);
    m_freezeCol = std::max(col, 0);
}

void Sheet::setAutoFilter(int rowFirst, int rowLast, int colFirst, int colLast)
{
    if (inSheet(rowFirst, colFirst) && inSheet(rowLast, colLast) && rowFirst <= rowLast
        && colFirst <= colLast)
        m_autoFilter = {rowFirst, rowLast, colFirst, colLast};
    else
        m_autoFilter = Range();
}

void Sheet::setPrintFit(int pagesWide, int pagesTall)
{
    m_fitToPage = true;
    m_fitWidth = std::max(pagesWide, 0);
    m_fitHeight = std::max(pagesTall, 0);
}

void Sheet::setPrintArea(int rowFirst, int rowLast, int colFirst, int colLast)
{
    if (inSheet(rowFirst, colFirst) && inSheet(rowLast, colLast) && rowFirst <= rowLast
        && colFirst <= colLast)
        m_printArea = {rowFirst, rowLast, colFirst, colLast};
    else
        m_printArea = Range();
}

void Sheet::setHeader(const QString &text, double margin)
{
    m_header = text;
    m_headerMargin = margin;
}

void Sheet::setFooter(const QString &text, double margin)
{
    m_footer = text;
    m_footerMargin = margin;
}

void Sheet::setTabColor(QRgb color)
{
    m_hasTabColor = true;
    m_tabColor = color | 0xff000000u;
}

void Sheet::setProtect(bool protect, const QString &password, EnhancedProtection what)
{
    m_protected = protect;
    m_protection = what;
    m_passwordHash.clear();
    if (!protect || password.isEmpty())
        return;
    // The workbook format keeps only this 16-bit hash of a sheet password.
    quint32 hash = 0;
    int position = 1;
    for (const QChar ch : password) {
        quint32 value = quint32(ch.unicode()) << position++;
        hash ^= (value & 0x7fff) | ((value >> 15) & 0x7fff);
    }
    hash ^= quint32(password.size());
    hash ^= 0xce4b;
    m_passwordHash = QString::number(hash & 0xffff, 16).toUpper();
}

QString Sheet::rowColToAddr(int row, int col, bool rowRelative, bool colRelative)
{
    if (!inSheet(row, col))
        return QString();
    return (colRelative ? QString() : QStringLiteral("$")) + columnName(col)
           + (rowRelative ? QString() : QStringLiteral("$")) + QString::number(row + 1);
}

bool Sheet::addrToRowCol(const QString &addr, int *row, int *col)
{
    int i = 0;
    const int n = addr.size();
    if (i < n && addr[i] == QLatin1Char('$'))
        ++i;
    int c = 0;
    const int letters = i;
    while (i < n && addr[i] >= QLatin1Char('A') && addr[i] <= QLatin1Char('Z') && c <= MaxColumns)
        c = c * 26 + (addr[i++].unicode() - 'A' + 1);
    if (i == letters)
        return false;
    if (i < n && addr[i] == QLatin1Char('$'))
        ++i;
    int r = 0;
    const int digits = i;
    while (i < n && addr[i].isDigit() && r <= MaxRows)
        r = r * 10 + addr[i++].digitValue();
    if (i == digits || i != n || r < 1 || !inSheet(r - 1, c - 1))
        return false;
    *row = r - 1;
    *col = c - 1;
    return true;
}

} // namespace xlsx
