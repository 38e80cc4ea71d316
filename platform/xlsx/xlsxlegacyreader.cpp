#include "xlsxlegacyreader.h"

#include "xlsxbook.h"
#include "xlsxformat.h"
#include "xlsxsheet.h"

#include <freexl.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>

namespace xlsx {

namespace {

// Closes the legacy reader's handle on every path, as it asks even after a failed open.
class Handle
{
public:
    ~Handle()
    {
        if (m_handle)
            freexl_close(m_handle);
    }
    const void **operator&() { return &m_handle; }
    const void *get() const { return m_handle; }

private:
    const void *m_handle = nullptr;
};

} // namespace

LegacyReader::LegacyReader(Book &book) : m_book(book) {}

// The reader library gives no cell formats; a date keeps at least the built-in format of its kind,
// so that it is still known for a date once read.
Format *LegacyReader::dateFormat(int cellType)
{
    const int id = cellType == FREEXL_CELL_DATE ? 14 : cellType == FREEXL_CELL_TIME ? 21 : 22;
    Format *&format = m_dateFormats[id];
    if (!format) {
        format = m_book.addFormat();
        format->setNumFormat(id);
    }
    return format;
}

bool LegacyReader::read(const QString &path)
{
    Handle handle;
    const int opened = freexl_open(QFile::encodeName(path).constData(), &handle);
    if (opened != FREEXL_OK) {
        m_error = QCoreApplication::translate("xlsx::Book", "'%1' is not a readable .xls workbook (error %2).")
                      .arg(path)
                      .arg(opened);
        return false;
    }
    unsigned int sheetCount = 0;
    freexl_get_info(handle.get(), FREEXL_BIFF_SHEET_COUNT, &sheetCount);
    for (unsigned int s = 0; s < sheetCount; ++s) {
        const char *name = nullptr;
        if (freexl_get_worksheet_name(handle.get(), static_cast<unsigned short>(s), &name) != FREEXL_OK
            || freexl_select_active_worksheet(handle.get(), static_cast<unsigned short>(s)) != FREEXL_OK) {
            m_error = QCoreApplication::translate("xlsx::Book", "Cannot read sheet %1 of '%2'.")
                          .arg(s + 1)
                          .arg(path);
            return false;
        }
        Sheet *sheet = m_book.addSheet(QString::fromUtf8(name));
        if (!sheet) {
            m_error = m_book.errorMessage();
            return false;
        }
        unsigned int rows = 0;
        unsigned short cols = 0;
        if (freexl_worksheet_dimensions(handle.get(), &rows, &cols) != FREEXL_OK)
            continue;
        for (unsigned int r = 0; r < rows; ++r) {
            for (unsigned short c = 0; c < cols; ++c) {
                FreeXL_CellValue value;
                if (freexl_get_cell_value(handle.get(), r, c, &value) != FREEXL_OK)
                    continue;
                const int row = int(r);
                const int col = int(c);
                switch (value.type) {
                case FREEXL_CELL_INT:
                    sheet->writeNum(row, col, value.value.int_value);
                    break;
                case FREEXL_CELL_DOUBLE:
                    sheet->writeNum(row, col, value.value.double_value);
                    break;
                case FREEXL_CELL_TEXT:
                case FREEXL_CELL_SST_TEXT:
                    sheet->writeStr(row, col, QString::fromUtf8(value.value.text_value));
                    break;
                case FREEXL_CELL_DATE:
                case FREEXL_CELL_DATETIME:
                case FREEXL_CELL_TIME: {
                    // Dates arrive as texts; they become serial numbers as in .xlsx files.
                    const QString text = QString::fromUtf8(value.value.text_value);
                    const QDateTime when = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
                    const QDate date = value.type == FREEXL_CELL_DATE
                                           ? QDate::fromString(text, QStringLiteral("yyyy-MM-dd"))
                                           : when.date();
                    const QTime time = value.type == FREEXL_CELL_TIME
                                           ? QTime::fromString(text, QStringLiteral("HH:mm:ss"))
                                           : when.time();
                    sheet->writeNum(row, col,
                                    Book::datePack(date.isValid() ? date.year() : 0,
                                                   date.isValid() ? date.month() : 0,
                                                   date.isValid() ? date.day() : 0,
                                                   time.isValid() ? time.hour() : 0,
                                                   time.isValid() ? time.minute() : 0,
                                                   time.isValid() ? time.second() : 0),
                                    dateFormat(value.type));
                    break;
                }
                default:
                    break;
                }
            }
        }
    }
    return true;
}

} // namespace xlsx
