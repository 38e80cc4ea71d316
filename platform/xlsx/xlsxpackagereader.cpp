#include "xlsxpackagereader.h"

#include "xlsxbook.h"
#include "xlsxfont.h"
#include "xlsxformat.h"
#include "xlsxsheet.h"
#include "xlsxtext.h"

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QXmlStreamReader>

namespace xlsx {

namespace {

// A damaged part (bad deflate data) is an error before its end that atEnd() never reports while
// the archive device is not at its end, so every loop also stops at the reader's error.
bool readable(const QXmlStreamReader &xml)
{
    return !xml.atEnd() && !xml.hasError();
}

QString resolvePart(const QString &base, const QString &target)
{
    if (target.startsWith(QLatin1Char('/')))
        return target.mid(1);
    return QDir::cleanPath(base + target);
}

QString folderOf(const QString &part)
{
    const int slash = part.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : part.left(slash + 1);
}

// A boolean attribute of the format: absent gives `absent`, "0" and "false" give false.
bool flag(const QXmlStreamAttributes &attributes, const char *name, bool absent)
{
    const QStringRef value = attributes.value(QLatin1String(name));
    if (value.isNull())
        return absent;
    return value != QLatin1String("0") && value != QLatin1String("false");
}

QStringRef relationId(const QXmlStreamAttributes &attributes)
{
    for (const QXmlStreamAttribute &attribute : attributes) {
        if (attribute.name() == QLatin1String("id") && !attribute.namespaceUri().isEmpty())
            return attribute.value();
    }
    return QStringRef();
}

} // namespace

PackageReader::PackageReader(Book &book) : m_book(book) {}

bool PackageReader::read(const QString &path)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdUnzip)) {
        m_error = QCoreApplication::translate("xlsx::Book", "'%1' is not a workbook.").arg(path);
        return false;
    }
    QString workbookPart = QStringLiteral("xl/workbook.xml");
    const Relations root = readRelations(zip, QStringLiteral("_rels/.rels"));
    for (const auto &rel : root) {
        if (rel.first.endsWith(QLatin1String("/officeDocument")))
            workbookPart = rel.second;
    }
    const QString base = folderOf(workbookPart);
    m_relations = readRelations(zip, base + QStringLiteral("_rels/")
                                         + workbookPart.mid(base.size()) + QStringLiteral(".rels"));
    if (!readPart(zip, workbookPart, true, &PackageReader::readWorkbook))
        return false;
    auto partOfType = [this](const char *type) {
        for (const auto &rel : qAsConst(m_relations)) {
            if (rel.first.endsWith(QLatin1String(type)))
                return rel.second;
        }
        return QString();
    };
    const QString theme = partOfType("/theme");
    const QString styles = partOfType("/styles");
    const QString strings = partOfType("/sharedStrings");
    if ((!theme.isEmpty() && !readPart(zip, theme, false, &PackageReader::readTheme))
        || (!styles.isEmpty() && !readPart(zip, styles, true, &PackageReader::readStyles))
        || (!strings.isEmpty() && !readPart(zip, strings, true, &PackageReader::readSharedStrings)))
        return false;
    for (const auto &ref : qAsConst(m_sheetRefs)) {
        const auto rel = m_relations.value(ref.second);
        m_sheet = m_book.addSheet(ref.first);
        if (!m_sheet) {
            m_error = m_book.errorMessage();
            return false;
        }
        // A chart sheet or a missing part leaves an empty sheet, so indexes keep the book's order.
        if (rel.first.endsWith(QLatin1String("/worksheet"))
            && !readPart(zip, rel.second, true, &PackageReader::readSheet))
            return false;
    }
    m_book.setActiveSheet(m_activeSheet);
    return true;
}

bool PackageReader::readPart(QuaZip &zip, const QString &part, bool required,
                             bool (PackageReader::*body)(QXmlStreamReader &))
{
    if (!zip.setCurrentFile(part, QuaZip::csInsensitive)) {
        if (required)
            m_error = QCoreApplication::translate("xlsx::Book", "The workbook has no part '%1'.").arg(part);
        return !required;
    }
    QuaZipFile file(&zip);
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = QCoreApplication::translate("xlsx::Book", "Cannot read the part '%1'.").arg(part);
        return false;
    }
    QXmlStreamReader xml(&file);
    const bool ok = (this->*body)(xml);
    if (!ok || xml.hasError()) {
        if (m_error.isEmpty())
            m_error = QCoreApplication::translate("xlsx::Book", "The part '%1' is damaged: %2")
                          .arg(part, xml.errorString());
        return false;
    }
    return true;
}

PackageReader::Relations PackageReader::readRelations(QuaZip &zip, const QString &part)
{
    Relations relations;
    if (!zip.setCurrentFile(part, QuaZip::csInsensitive))
        return relations;
    QuaZipFile file(&zip);
    if (!file.open(QIODevice::ReadOnly))
        return relations;
    const QString base = folderOf(folderOf(part).chopped(1)); // the folder above "_rels/"
    QXmlStreamReader xml(&file);
    while (readable(xml)) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("Relationship")) {
            const QXmlStreamAttributes a = xml.attributes();
            if (a.value(QLatin1String("TargetMode")) == QLatin1String("External"))
                continue;
            relations.insert(a.value(QLatin1String("Id")).toString(),
                             {a.value(QLatin1String("Type")).toString(),
                              resolvePart(base, a.value(QLatin1String("Target")).toString())});
        }
    }
    return relations;
}

bool PackageReader::readWorkbook(QXmlStreamReader &xml)
{
    while (readable(xml)) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == QLatin1String("sheet"))
            m_sheetRefs.append({a.value(QLatin1String("name")).toString(), relationId(a).toString()});
        else if (xml.name() == QLatin1String("workbookView"))
            m_activeSheet = a.value(QLatin1String("activeTab")).toInt();
        else if (xml.name() == QLatin1String("workbookPr"))
            m_date1904 = a.value(QLatin1String("date1904")) == QLatin1String("1")
                         || a.value(QLatin1String("date1904")) == QLatin1String("true");
    }
    return true;
}

bool PackageReader::readTheme(QXmlStreamReader &xml)
{
    static const char *const schemeSlots[] = {"dk1", "lt1", "dk2", "lt2", "accent1", "accent2",
                                        "accent3", "accent4", "accent5", "accent6", "hlink",
                                        "folHlink"};
    QVector<QRgb> scheme(12, 0);
    int slot = -1;
    bool inScheme = false;
    while (readable(xml)) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("clrScheme"))
            break;
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("clrScheme")) {
            inScheme = true;
            continue;
        }
        if (!inScheme)
            continue;
        for (int i = 0; i < 12; ++i) {
            if (xml.name() == QLatin1String(schemeSlots[i]))
                slot = i;
        }
        const QXmlStreamAttributes a = xml.attributes();
        if (slot >= 0 && xml.name() == QLatin1String("srgbClr"))
            scheme[slot] = a.value(QLatin1String("val")).toUInt(nullptr, 16);
        else if (slot >= 0 && xml.name() == QLatin1String("sysClr"))
            scheme[slot] = a.value(QLatin1String("lastClr")).toUInt(nullptr, 16);
    }
    if (inScheme)
        m_palette.setScheme(scheme);
    return true;
}

bool PackageReader::readColor(QXmlStreamReader &xml, QRgb *color) const
{
    const QXmlStreamAttributes a = xml.attributes();
    if (a.hasAttribute(QLatin1String("rgb"))) {
        *color = a.value(QLatin1String("rgb")).toUInt(nullptr, 16) | 0xff000000u;
        return true;
    }
    if (a.hasAttribute(QLatin1String("theme"))) {
        *color = m_palette.theme(a.value(QLatin1String("theme")).toInt(),
                                 a.value(QLatin1String("tint")).toDouble());
        return true;
    }
    if (a.hasAttribute(QLatin1String("indexed"))) {
        *color = m_palette.indexed(a.value(QLatin1String("indexed")).toInt());
        return true;
    }
    return false;
}

bool PackageReader::readStyles(QXmlStreamReader &xml)
{
    QVector<Fill> fills;
    QString section;
    Font *font = nullptr;
    Fill *fill = nullptr;
    Format *format = nullptr;
    while (readable(xml)) {
        xml.readNext();
        if (xml.isEndElement()) {
            if (xml.name() == QLatin1String("font"))
                font = nullptr;
            else if (xml.name() == QLatin1String("fill"))
                fill = nullptr;
            else if (xml.name() == QLatin1String("xf"))
                format = nullptr;
            continue;
        }
        if (!xml.isStartElement())
            continue;
        const QStringRef name = xml.name();
        const QXmlStreamAttributes a = xml.attributes();
        if (name == QLatin1String("numFmt")) {
            const int id = a.value(QLatin1String("numFmtId")).toInt();
            if (id >= Book::FirstCustomNumFormat && id < Book::FirstCustomNumFormat + 4096) {
                const int index = id - Book::FirstCustomNumFormat;
                if (m_book.m_customNumFormats.size() <= index)
                    m_book.m_customNumFormats.resize(index + 1);
                m_book.m_customNumFormats[index] = a.value(QLatin1String("formatCode")).toString();
            }
        } else if (name == QLatin1String("fonts") || name == QLatin1String("fills")
                   || name == QLatin1String("cellXfs") || name == QLatin1String("cellStyleXfs")
                   || name == QLatin1String("dxfs") || name == QLatin1String("borders")) {
            section = name.toString();
        } else if (section == QLatin1String("fonts")) {
            if (name == QLatin1String("font"))
                font = m_book.addFont();
            else if (!font)
                continue;
            else if (name == QLatin1String("b"))
                font->setBold(flag(a, "val", true));
            else if (name == QLatin1String("i"))
                font->setItalic(flag(a, "val", true));
            else if (name == QLatin1String("strike"))
                font->setStrikeOut(flag(a, "val", true));
            else if (name == QLatin1String("u"))
                font->setUnderline(a.value(QLatin1String("val")) == QLatin1String("none")
                                       ? Underline::None
                                       : a.value(QLatin1String("val")).startsWith(QLatin1String("double"))
                                             ? Underline::Double
                                             : Underline::Single);
            else if (name == QLatin1String("sz"))
                font->setSize(a.value(QLatin1String("val")).toDouble());
            else if (name == QLatin1String("name"))
                font->setName(a.value(QLatin1String("val")).toString());
            else if (name == QLatin1String("color")) {
                QRgb color;
                if (readColor(xml, &color))
                    font->setColor(color);
            }
        } else if (section == QLatin1String("fills")) {
            if (name == QLatin1String("fill")) {
                fills.append(Fill());
                fill = &fills.last();
            } else if (!fill) {
                continue;
            } else if (name == QLatin1String("patternFill")) {
                fill->solid = a.value(QLatin1String("patternType")) == QLatin1String("solid");
            } else if (name == QLatin1String("fgColor")) {
                fill->hasColor = readColor(xml, &fill->color);
            }
        } else if (section == QLatin1String("cellXfs")) {
            if (name == QLatin1String("xf")) {
                format = m_book.addFormat();
                format->setNumFormat(a.value(QLatin1String("numFmtId")).toInt());
                format->setFont(m_book.font(a.value(QLatin1String("fontId")).toInt()));
                const Fill f = fills.value(a.value(QLatin1String("fillId")).toInt());
                if (f.solid)
                    format->setFillPattern(FillPattern::Solid);
                if (f.hasColor)
                    format->setPatternForegroundColor(f.color);
            } else if (!format) {
                continue;
            } else if (name == QLatin1String("alignment")) {
                static const char *const horizontal[] = {"left", "center", "right", "fill",
                                                         "justify", "distributed"};
                static const AlignH hValues[] = {AlignH::Left, AlignH::Center, AlignH::Right,
                                                 AlignH::Fill, AlignH::Justify, AlignH::Distributed};
                for (int i = 0; i < 6; ++i) {
                    if (a.value(QLatin1String("horizontal")) == QLatin1String(horizontal[i]))
                        format->setAlignH(hValues[i]);
                }
                const QStringRef v = a.value(QLatin1String("vertical"));
                if (v == QLatin1String("top"))
                    format->setAlignV(AlignV::Top);
                else if (v == QLatin1String("center"))
                    format->setAlignV(AlignV::Center);
                format->setWrap(flag(a, "wrapText", false));
            } else if (name == QLatin1String("protection")) {
                format->setLocked(flag(a, "locked", true));
            }
        }
    }
    return true;
}

QString PackageReader::readRichText(QXmlStreamReader &xml)
{
    // Reads the content of <si> or <is>: plain text or runs; phonetic hints are left out.
    const QString element = xml.name().toString();
    QString text;
    int phonetic = 0;
    while (readable(xml)) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("rPh"))
                ++phonetic;
            else if (xml.name() == QLatin1String("t") && phonetic == 0)
                text += xml.readElementText();
        } else if (xml.isEndElement()) {
            if (xml.name() == QLatin1String("rPh"))
                --phonetic;
            else if (xml.name() == element)
                break;
        }
    }
    return decodeText(text);
}

bool PackageReader::readSharedStrings(QXmlStreamReader &xml)
{
    while (readable(xml)) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("sst")) {
                const int count = xml.attributes().value(QLatin1String("uniqueCount")).toInt();
                if (count > 0 && count < 16 * 1024 * 1024)
                    m_book.m_strings.reserve(count);
            } else if (xml.name() == QLatin1String("si")) {
                m_book.m_strings.append(readRichText(xml));
            }
        }
    }
    return true;
}

bool PackageReader::readSheet(QXmlStreamReader &xml)
{
    Sheet &sheet = *m_sheet;
    int row = -1;
    int col = -1;
    while (readable(xml)) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const QStringRef name = xml.name();
        if (name == QLatin1String("row")) {
            const QStringRef r = xml.attributes().value(QLatin1String("r"));
            row = r.isEmpty() ? row + 1 : r.toInt() - 1;
            col = -1;
            continue;
        }
        if (name == QLatin1String("mergeCell")) {
            int r1, c1, r2, c2;
            const QStringList parts =
                xml.attributes().value(QLatin1String("ref")).toString().split(QLatin1Char(':'));
            if (parts.size() == 2 && Sheet::addrToRowCol(parts[0], &r1, &c1)
                && Sheet::addrToRowCol(parts[1], &r2, &c2))
                sheet.setMerge(r1, r2, c1, c2);
            continue;
        }
        if (name != QLatin1String("c"))
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        const QStringRef ref = a.value(QLatin1String("r"));
        int cellRow = row;
        if (ref.isEmpty() || !Sheet::addrToRowCol(ref.toString(), &cellRow, &col))
            ++col;
        if (cellRow < 0)
            cellRow = 0;
        const QStringRef type = a.value(QLatin1String("t"));
        const QStringRef style = a.value(QLatin1String("s"));
        const int format = style.isEmpty() ? -1 : style.toInt();
        QString value;
        bool hasValue = false;
        QString inlineText;
        bool hasInline = false;
        while (readable(xml)) {
            xml.readNext();
            if (xml.isEndElement() && xml.name() == QLatin1String("c"))
                break;
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("v")) {
                value = xml.readElementText();
                hasValue = true;
            } else if (xml.name() == QLatin1String("is")) {
                inlineText = readRichText(xml);
                hasInline = true;
            } else {
                xml.skipCurrentElement();
            }
        }
        Sheet::Cell *cell = sheet.touch(cellRow, col);
        if (!cell)
            continue;
        cell->format = format;
        if (type == QLatin1String("inlineStr")) {
            cell->type = CellType::String;
            cell->text = m_book.addString(inlineText);
        } else if (!hasValue) {
            cell->type = hasInline ? CellType::String : CellType::Blank;
            if (hasInline)
                cell->text = m_book.addString(inlineText);
        } else if (type == QLatin1String("s")) {
            const uint index = value.toUInt();
            cell->type = CellType::String;
            cell->text = index < uint(m_book.m_strings.size()) ? index : m_book.addString(QString());
        } else if (type == QLatin1String("str")) {
            cell->type = CellType::String;
            cell->text = m_book.addString(decodeText(value));
        } else if (type == QLatin1String("b")) {
            cell->type = CellType::Boolean;
            cell->number = 0;
            cell->boolean = value.trimmed() == QLatin1String("1")
                            || value.trimmed() == QLatin1String("true");
        } else if (type == QLatin1String("e")) {
            cell->type = CellType::Error;
        } else if (type == QLatin1String("d")) {
            // ISO dates become serial numbers like every other date of the format.
            const QDateTime when = QDateTime::fromString(value.trimmed(), Qt::ISODateWithMs);
            const QTime time = when.isValid() ? when.time() : QTime::fromString(value.trimmed(), Qt::ISODate);
            const QDate date = when.isValid() ? when.date() : QDate::fromString(value.trimmed(), Qt::ISODate);
            if (!date.isValid() && !time.isValid()) {
                cell->type = CellType::Error;
                continue;
            }
            cell->type = CellType::Number;
            cell->number = Book::datePack(date.isValid() ? date.year() : 0,
                                          date.isValid() ? date.month() : 0,
                                          date.isValid() ? date.day() : 0,
                                          time.isValid() ? time.hour() : 0,
                                          time.isValid() ? time.minute() : 0,
                                          time.isValid() ? time.second() : 0,
                                          time.isValid() ? time.msec() : 0);
        } else {
            bool ok = false;
            double number = value.toDouble(&ok);
            if (ok && m_date1904 && m_book.isDateFormat(m_book.format(format)))
                number += Book::Date1904Offset;
            cell->type = ok ? CellType::Number : CellType::Blank;
            cell->number = ok ? number : 0;
        }
    }
    return true;
}

} // namespace xlsx
