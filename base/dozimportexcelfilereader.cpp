#include "dozimportexcelfilereader.h"

#include <xlsxbook.h>
#include <xlsxfont.h>
#include <xlsxformat.h>
#include <xlsxsheet.h>

#include <QColor>
#include <QDate>
#include <QVector>

class DozImportExcelFileReader::Private
{
public:
    Private() : book(std::make_unique<xlsx::Book>()) {}

    const xlsx::Sheet *sheet(int index) const
    {
        return index >= 0 && index < sheets.size() ? sheets[index] : nullptr;
    }

    std::unique_ptr<xlsx::Book> book;
    QVector<xlsx::Sheet *> sheets;
};

DozImportExcelFileReader::DozImportExcelFileReader() : d(std::make_unique<Private>()) {}

DozImportExcelFileReader::~DozImportExcelFileReader() = default;

void DozImportExcelFileReader::Initialize() {}

void DozImportExcelFileReader::SetSourceFilePath(const QString &path)
{
    m_sourceFilePath = path;
}

bool DozImportExcelFileReader::LoadFromFile()
{
    if (m_sourceFilePath.isEmpty())
        return false;
    // Loading replaces the book's sheets, so the old list must not outlive them.
    d->sheets.clear();
    if (!d->book->load(m_sourceFilePath)) {
        m_lastError = d->book->errorMessage();
        return false;
    }
    if (d->book->sheetCount() == 0)
        return false;
    for (int i = 0; i < d->book->sheetCount(); ++i)
        d->sheets.append(d->book->sheet(i));
    return true;
}

void DozImportExcelFileReader::Clear()
{
    d = std::make_unique<Private>();
}

int DozImportExcelFileReader::SheetCount() const
{
    return d->sheets.size();
}

QStringList DozImportExcelFileReader::SheetNames() const
{
    QStringList names;
    for (const xlsx::Sheet *sheet : qAsConst(d->sheets))
        names.append(sheet->name());
    return names;
}

QString DozImportExcelFileReader::SheetNameByIndex(int sheet) const
{
    const xlsx::Sheet *s = d->sheet(sheet);
    return s ? s->name() : QString();
}

int DozImportExcelFileReader::RowCount(int sheet) const
{
    const xlsx::Sheet *s = d->sheet(sheet);
    return s ? s->lastRow() : -1;
}

int DozImportExcelFileReader::ColumnCount(int sheet) const
{
    const xlsx::Sheet *s = d->sheet(sheet);
    return s ? s->lastCol() : -1;
}

QVariant DozImportExcelFileReader::CellValue(int sheet, int row, int col) const
{
    const xlsx::Sheet *s = d->sheet(sheet);
    if (!s)
        return QVariant();
    switch (s->cellType(row, col)) {
    case xlsx::CellType::Number:
        return s->readNum(row, col);
    case xlsx::CellType::String: {
        const QString text = s->readStr(row, col).trimmed();
        return text.isEmpty() ? QVariant() : QVariant(text);
    }
    case xlsx::CellType::Boolean:
        return s->readBool(row, col);
    default:
        return QVariant();
    }
}

QString DozImportExcelFileReader::CellValueAsString(int sheet, int row, int col) const
{
    const xlsx::Sheet *s = d->sheet(sheet);
    return s ? s->readStr(row, col).trimmed() : QString();
}

QList<QVariant> DozImportExcelFileReader::CellValues(int sheet, int row) const
{
    QList<QVariant> values;
    const int columns = ColumnCount(sheet);
    values.reserve(qMax(columns, 0));
    for (int col = 0; col < columns; ++col)
        values.append(CellValue(sheet, row, col));
    return values;
}

QString DozImportExcelFileReader::CellAddress(int sheet, int row, int col) const
{
    return d->sheet(sheet) ? xlsx::Sheet::rowColToAddr(row, col) : QString();
}

QColor DozImportExcelFileReader::CellBackgroundColor(int sheet, int row, int col) const
{
    const xlsx::Sheet *s = d->sheet(sheet);
    const xlsx::Format *format = s ? s->cellFormat(row, col) : nullptr;
    if (!format || !format->hasPatternForegroundColor())
        return QColor();
    int red, green, blue;
    xlsx::Book::colorUnpack(format->patternForegroundColor(), &red, &green, &blue);
    return QColor(red, green, blue);
}

bool DozImportExcelFileReader::HasStrikeOutFont(int sheet, int row, int col) const
{
    const xlsx::Sheet *s = d->sheet(sheet);
    const xlsx::Format *format = s ? s->cellFormat(row, col) : nullptr;
    return format && format->font() && format->font()->strikeOut();
}

QDate FromExcelDateInteger(int serial)
{
    if (serial <= 0)
        return QDate();
    return QDate(1899, 12, 30).addDays(serial);
}
