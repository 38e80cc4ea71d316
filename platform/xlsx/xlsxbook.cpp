#include "xlsxbook.h"

#include "xlsxfont.h"
#include "xlsxformat.h"
#include "xlsxlegacyreader.h"
#include "xlsxpackagereader.h"
#include "xlsxpackagewriter.h"
#include "xlsxsheet.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QFileInfo>

namespace xlsx {

Book::Book() = default;

Book::~Book() = default;

void Book::clear()
{
    m_sheets.clear();
    m_formats.clear();
    m_fonts.clear();
    m_customNumFormats.clear();
    m_strings.clear();
    m_stringIndex.clear();
    m_activeSheet = 0;
}

Sheet *Book::addSheet(const QString &name)
{
    static const QString forbidden = QStringLiteral("[]:*?/\\");
    if (name.isEmpty() || name.size() > 31 || name.startsWith(QLatin1Char('\''))
        || name.endsWith(QLatin1Char('\''))) {
        m_error = QCoreApplication::translate("xlsx::Book", "Invalid sheet name '%1'.").arg(name);
        return nullptr;
    }
    for (const QChar ch : name) {
        if (forbidden.contains(ch) || ch.unicode() < 0x20) {
            m_error = QCoreApplication::translate("xlsx::Book", "Invalid sheet name '%1'.").arg(name);
            return nullptr;
        }
    }
    for (const auto &sheet : m_sheets) {
        if (sheet->name().compare(name, Qt::CaseInsensitive) == 0) {
            m_error = QCoreApplication::translate("xlsx::Book", "A sheet named '%1' already exists.")
                          .arg(name);
            return nullptr;
        }
    }
    m_sheets.push_back(std::make_unique<Sheet>(this, name));
    return m_sheets.back().get();
}

Sheet *Book::sheet(int index) const
{
    return index >= 0 && index < sheetCount() ? m_sheets[size_t(index)].get() : nullptr;
}

void Book::setActiveSheet(int index)
{
    if (index >= 0 && index < sheetCount())
        m_activeSheet = index;
}

Format *Book::addFormat()
{
    m_formats.push_back(std::make_unique<Format>(formatCount()));
    return m_formats.back().get();
}

Format *Book::format(int index) const
{
    return index >= 0 && index < formatCount() ? m_formats[size_t(index)].get() : nullptr;
}

Font *Book::addFont()
{
    m_fonts.push_back(std::make_unique<Font>(fontCount()));
    return m_fonts.back().get();
}

Font *Book::font(int index) const
{
    return index >= 0 && index < fontCount() ? m_fonts[size_t(index)].get() : nullptr;
}

int Book::addCustomNumFormat(const QString &pattern)
{
    if (pattern.isEmpty())
        return 0;
    int index = m_customNumFormats.indexOf(pattern);
    if (index < 0) {
        index = m_customNumFormats.size();
        m_customNumFormats.append(pattern);
    }
    return FirstCustomNumFormat + index;
}

QString Book::customNumFormat(int id) const
{
    return m_customNumFormats.value(id - FirstCustomNumFormat);
}

bool Book::isDateNumFormat(int id, const QString &pattern)
{
    if ((id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) || (id >= 50 && id <= 58))
        return true;
    if (id < FirstCustomNumFormat || pattern.isEmpty())
        return false;
    bool quoted = false;
    bool bracket = false;
    QString bracketText;
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (quoted) {
            quoted = c != QLatin1Char('"');
            continue;
        }
        if (bracket) {
            if (c == QLatin1Char(']')) {
                bracket = false;
                // Elapsed-time fields such as [h] or [mm] are times; colours and locales are not.
                const QString field = bracketText.toLower();
                if (!field.isEmpty() && field.count(field.at(0)) == field.size()
                    && QStringLiteral("hms").contains(field.at(0)))
                    return true;
            } else {
                bracketText += c;
            }
            continue;
        }
        if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char('[')) {
            bracket = true;
            bracketText.clear();
        } else if (c == QLatin1Char('\\') || c == QLatin1Char('_') || c == QLatin1Char('*')) {
            ++i; // the next character is shown as it stands
        } else if (QStringLiteral("dmyhsDMYHS").contains(c)) {
            return true;
        }
    }
    return false;
}

bool Book::isDateFormat(const Format *format) const
{
    if (!format)
        return false;
    const int id = format->numFormat();
    return isDateNumFormat(id, customNumFormat(id));
}

double Book::datePack(int year, int month, int day, int hour, int minute, int second, int msec)
{
    const double time = ((hour * 60.0 + minute) * 60.0 + second + msec / 1000.0) / 86400.0;
    if (year == 0 && month == 0 && day == 0)
        return time;
    const QDate date(year, month, day);
    if (!date.isValid())
        return 0;
    qint64 serial = QDate(1899, 12, 30).daysTo(date);
    // Day 60 of the format is 29 February 1900, a day that never was.
    if (serial < 61)
        --serial;
    return double(serial) + time;
}

QRgb Book::colorPack(int red, int green, int blue)
{
    return qRgb(red, green, blue);
}

void Book::colorUnpack(QRgb color, int *red, int *green, int *blue)
{
    *red = qRed(color);
    *green = qGreen(color);
    *blue = qBlue(color);
}

bool Book::save(const QString &path)
{
    m_error.clear();
    PackageWriter writer(*this);
    if (!writer.write(path)) {
        m_error = writer.errorMessage();
        return false;
    }
    return true;
}

bool Book::load(const QString &path)
{
    m_error.clear();
    clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = QCoreApplication::translate("xlsx::Book", "Cannot open '%1': %2")
                      .arg(path, file.errorString());
        return false;
    }
    const QByteArray magic = file.read(8);
    file.close();
    bool ok;
    if (magic.startsWith("\xd0\xcf\x11\xe0")) {
        LegacyReader reader(*this);
        ok = reader.read(path);
        if (!ok)
            m_error = reader.errorMessage();
    } else {
        PackageReader reader(*this);
        ok = reader.read(path);
        if (!ok)
            m_error = reader.errorMessage();
    }
    if (!ok)
        clear();
    return ok;
}

quint32 Book::addString(const QString &text)
{
    auto it = m_stringIndex.constFind(text);
    if (it != m_stringIndex.constEnd())
        return it.value();
    const quint32 index = quint32(m_strings.size());
    m_strings.append(text);
    m_stringIndex.insert(text, index);
    return index;
}

const QString &Book::string(quint32 index) const
{
    static const QString empty;
    return index < quint32(m_strings.size()) ? m_strings[int(index)] : empty;
}

} // namespace xlsx
