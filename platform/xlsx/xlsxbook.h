#pragma once

#include "xlsx_global.h"

#include <QHash>
#include <QRgb>
#include <QString>
#include <QVector>

#include <memory>
#include <vector>

namespace xlsx {

class Font;
class Format;
class Sheet;

// An in-memory workbook: sheets, formats, fonts, custom number formats and the
// shared text table. Saved as and loaded from .xlsx; .xls files are loaded too.
class XLSX_EXPORT Book
{
public:
    static constexpr int FirstCustomNumFormat = 164;

    Book();
    ~Book();
    Book(const Book &) = delete;
    Book &operator=(const Book &) = delete;

    // A new sheet at the end; nullptr (and an error message) for a name that is
    // not allowed or that another sheet has, compared without regard to case.
    Sheet *addSheet(const QString &name);
    Sheet *sheet(int index) const;
    int sheetCount() const { return int(m_sheets.size()); }
    // The sheet shown when the file is opened.
    int activeSheet() const { return m_activeSheet; }
    void setActiveSheet(int index);

    Format *addFormat();
    Format *format(int index) const;
    int formatCount() const { return int(m_formats.size()); }
    Font *addFont();
    Font *font(int index) const;
    int fontCount() const { return int(m_fonts.size()); }
    // Registers a number-format pattern and returns its id (from
    // FirstCustomNumFormat on); the same pattern gives the same id.
    int addCustomNumFormat(const QString &pattern);
    QString customNumFormat(int id) const;
    // Whether a number format shows a date or a time: the built-in date and time formats, and
    // patterns with day, month, year, hour or second fields outside quotes and brackets.
    static bool isDateNumFormat(int id, const QString &pattern);
    bool isDateFormat(const Format *format) const;
    // Day numbers count from 1904 in workbooks of that date system; the book itself always holds
    // them in the 1900 system, which is this many days ahead.
    static constexpr int Date1904Offset = 1462;

    // Excel's serial number of a date and time; year, month and day 0 give a time only.
    static double datePack(int year, int month, int day, int hour = 0, int minute = 0,
                           int second = 0, int msec = 0);
    static QRgb colorPack(int red, int green, int blue);
    static void colorUnpack(QRgb color, int *red, int *green, int *blue);

    // Writes the book; an existing file is replaced only when writing succeeded.
    bool save(const QString &path);
    // Replaces the book's content with the file's; .xls files go through the legacy reader.
    bool load(const QString &path);
    QString errorMessage() const { return m_error; }

    quint32 addString(const QString &text);
    const QString &string(quint32 index) const;
    int stringCount() const { return m_strings.size(); }

private:
    friend class PackageWriter;
    friend class PackageReader;
    friend class LegacyReader;
    friend class Sheet;

    void clear();
    void setError(const QString &error) { m_error = error; }

    std::vector<std::unique_ptr<Sheet>> m_sheets;
    std::vector<std::unique_ptr<Format>> m_formats;
    std::vector<std::unique_ptr<Font>> m_fonts;
    QVector<QString> m_customNumFormats;
    QVector<QString> m_strings;
    QHash<QString, quint32> m_stringIndex;
    int m_activeSheet = 0;
    QString m_error;
};

} // namespace xlsx
