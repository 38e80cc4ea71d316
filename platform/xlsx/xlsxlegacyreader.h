#pragma once

#include <QHash>
#include <QString>

namespace xlsx {

class Book;
class Format;

// Reads the sheets and cell values of a legacy .xls workbook. Of the cell
// formats only the kind of a date, date-time or time is kept.
class LegacyReader
{
public:
    explicit LegacyReader(Book &book);

    bool read(const QString &path);
    QString errorMessage() const { return m_error; }

private:
    Format *dateFormat(int numFormat);

    Book &m_book;
    QHash<int, Format *> m_dateFormats; // by built-in number format
    QString m_error;
};

} // namespace xlsx
