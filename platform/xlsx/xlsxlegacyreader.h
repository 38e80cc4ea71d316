#pragma once

#include <QString>

namespace xlsx {

class Book;

// Reads the sheets and cell values of a legacy .xls workbook; the format
// keeps no cell formats that this reader hands on.
class LegacyReader
{
public:
    explicit LegacyReader(Book &book);

    bool read(const QString &path);
    QString errorMessage() const { return m_error; }

private:
    Book &m_book;
    QString m_error;
};

} // namespace xlsx
