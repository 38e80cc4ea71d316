#include "xlsxlegacyreader.h"

#include "xlsxbook.h"
#include "xlsxformat.h"
#include "xlsxsheet.h"

#include "guardedchild.h"

#include <freexl.h>

#include <QCoreApplication>
#include <QDataStream>
#include <QDateTime>
#include <QFile>

#include <climits>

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

QString refusedText(const QString &path)
{
    return QCoreApplication::translate("xlsx::Book", "'%1' was refused: it is damaged or too large.").arg(path);
}

// What the child sends back, one tagged record after the other.
enum Record : quint8 { OpenFailed = 'O', SheetFailed = 'F', SheetStart = 'S', Number = 'N', Date = 'D', Text = 'T' };

// Reads the whole workbook through the legacy reader library into records. Runs in the child.
void readRecords(const QByteArray &fileName, QDataStream &out)
{
    Handle handle;
    const int opened = freexl_open(fileName.constData(), &handle);
    if (opened != FREEXL_OK) {
        out << quint8(OpenFailed) << qint32(opened);
        return;
    }
    unsigned int sheetCount = 0;
    freexl_get_info(handle.get(), FREEXL_BIFF_SHEET_COUNT, &sheetCount);
    for (unsigned int s = 0; s < sheetCount; ++s) {
        const char *name = nullptr;
        if (freexl_get_worksheet_name(handle.get(), static_cast<unsigned short>(s), &name) != FREEXL_OK
            || freexl_select_active_worksheet(handle.get(), static_cast<unsigned short>(s)) != FREEXL_OK) {
            out << quint8(SheetFailed) << quint32(s);
            return;
        }
        out << quint8(SheetStart) << QString::fromUtf8(name);
        unsigned int rows = 0;
        unsigned short cols = 0;
        if (freexl_worksheet_dimensions(handle.get(), &rows, &cols) != FREEXL_OK)
            continue;
        for (unsigned int r = 0; r < rows; ++r) {
            for (unsigned short c = 0; c < cols; ++c) {
                FreeXL_CellValue value;
                if (freexl_get_cell_value(handle.get(), r, c, &value) != FREEXL_OK)
                    continue;
                const quint32 row = r;
                const quint32 col = c;
                switch (value.type) {
                case FREEXL_CELL_INT:
                    out << quint8(Number) << row << col << double(value.value.int_value);
                    break;
                case FREEXL_CELL_DOUBLE:
                    out << quint8(Number) << row << col << value.value.double_value;
                    break;
                case FREEXL_CELL_TEXT:
                case FREEXL_CELL_SST_TEXT:
                    out << quint8(Text) << row << col << QString::fromUtf8(value.value.text_value);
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
                    out << quint8(Date) << row << col << qint32(value.type)
                        << Book::datePack(date.isValid() ? date.year() : 0, date.isValid() ? date.month() : 0,
                                          date.isValid() ? date.day() : 0, time.isValid() ? time.hour() : 0,
                                          time.isValid() ? time.minute() : 0, time.isValid() ? time.second() : 0);
                    break;
                }
                default:
                    break;
                }
            }
        }
    }
}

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
    // The legacy reader library over-reads and grows to gigabytes on some damaged files: it runs
    // in a child process with memory and time limits, and only its records come back.
    const QByteArray fileName = QFile::encodeName(path);
    QByteArray records;
    const Guard::ChildOutcome outcome = Guard::RunInChild(
        [&fileName](QByteArray &result) {
            QDataStream out(&result, QIODevice::WriteOnly);
            readRecords(fileName, out);
            return out.status() == QDataStream::Ok;
        },
        Guard::ChildLimits(), &records);
    if (outcome == Guard::ChildOutcome::OutOfTime) {
        m_error = QCoreApplication::translate("xlsx::Book", "'%1' was refused: reading it takes too long.").arg(path);
        return false;
    }
    if (outcome != Guard::ChildOutcome::Done) {
        m_error = refusedText(path);
        return false;
    }
    QDataStream in(records);
    Sheet *sheet = nullptr;
    while (!in.atEnd()) {
        quint8 tag = 0;
        qint32 code = 0;
        quint32 row = 0;
        quint32 col = 0;
        double number = 0;
        QString text;
        in >> tag;
        switch (tag) {
        case OpenFailed:
            in >> code;
            m_error = QCoreApplication::translate("xlsx::Book", "'%1' is not a readable .xls workbook (error %2).")
                          .arg(path)
                          .arg(code);
            return false;
        case SheetFailed:
            in >> row;
            m_error = QCoreApplication::translate("xlsx::Book", "Cannot read sheet %1 of '%2'.").arg(row + 1).arg(path);
            return false;
        case SheetStart:
            in >> text;
            sheet = m_book.addSheet(text);
            if (!sheet) {
                m_error = m_book.errorMessage();
                return false;
            }
            break;
        case Number:
            in >> row >> col >> number;
            if (sheet)
                sheet->writeNum(int(qMin(row, quint32(INT_MAX))), int(qMin(col, quint32(INT_MAX))), number);
            break;
        case Date:
            in >> row >> col >> code >> number;
            if (sheet)
                sheet->writeNum(int(qMin(row, quint32(INT_MAX))), int(qMin(col, quint32(INT_MAX))), number,
                                dateFormat(code));
            break;
        case Text:
            in >> row >> col >> text;
            if (sheet)
                sheet->writeStr(int(qMin(row, quint32(INT_MAX))), int(qMin(col, quint32(INT_MAX))), text);
            break;
        default:
            in.setStatus(QDataStream::ReadCorruptData);
            break;
        }
        if (in.status() != QDataStream::Ok) {
            m_error = refusedText(path);
            return false;
        }
    }
    return true;
}

} // namespace xlsx
