#include "xlsxpackagewriter.h"

#include "xlsxbook.h"
#include "xlsxfont.h"
#include "xlsxformat.h"
#include "xlsxsheet.h"
#include "xlsxtext.h"

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <QCoreApplication>
#include <QLocale>
#include <QSaveFile>
#include <QXmlStreamWriter>

namespace xlsx {

namespace {

const QString MainNs = QStringLiteral("http://schemas.openxmlformats.org/spreadsheetml/2006/main");
const QString RelNs =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
const QString PackageRelNs =
    QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships");

QString number(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString argb(QRgb color)
{
    return QStringLiteral("%1").arg(color | 0xff000000u, 8, 16, QLatin1Char('0')).toUpper();
}

QString quotedSheetName(const QString &name)
{
    QString quoted = name;
    quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

const char *borderName(BorderStyle style)
{
    static const char *const names[] = {"none", "thin", "medium", "dashed", "dotted",
                                        "thick", "double", "hair", "mediumDashed", "dashDot",
                                        "mediumDashDot", "dashDotDot", "mediumDashDotDot",
                                        "slantDashDot"};
    const int i = int(style);
    return i >= 0 && i < int(sizeof names / sizeof *names) ? names[i] : "none";
}

const char *alignHName(AlignH align)
{
    switch (align) {
    case AlignH::Left: return "left";
    case AlignH::Center: return "center";
    case AlignH::Right: return "right";
    case AlignH::Fill: return "fill";
    case AlignH::Justify: return "justify";
    case AlignH::Distributed: return "distributed";
    case AlignH::General: break;
    }
    return nullptr;
}

const char *alignVName(AlignV align)
{
    switch (align) {
    case AlignV::Top: return "top";
    case AlignV::Center: return "center";
    case AlignV::Justify: return "justify";
    case AlignV::Distributed: return "distributed";
    case AlignV::Bottom: break;
    }
    return nullptr;
}

QString rangeRef(int rowFirst, int rowLast, int colFirst, int colLast, bool absolute = false)
{
    return Sheet::rowColToAddr(rowFirst, colFirst, !absolute, !absolute) + QLatin1Char(':')
           + Sheet::rowColToAddr(rowLast, colLast, !absolute, !absolute);
}

// Collects the XML writer's many small pieces and hands them to the zip entry in large
// blocks; the entry's compressor and checksum are slow on tiny writes.
class BlockDevice : public QIODevice
{
public:
    explicit BlockDevice(QIODevice *target) : m_target(target)
    {
        m_block.reserve(BlockSize);
        open(QIODevice::WriteOnly);
    }
    bool flushBlock()
    {
        const bool ok = m_block.isEmpty() || m_target->write(m_block) == m_block.size();
        m_block.clear();
        m_ok = m_ok && ok;
        return m_ok;
    }
    bool isOk() const { return m_ok; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        m_block.append(data, int(size));
        if (m_block.size() >= BlockSize && !flushBlock())
            return -1;
        return size;
    }

private:
    static constexpr int BlockSize = 256 * 1024;
    QIODevice *m_target;
    QByteArray m_block;
    bool m_ok = true;
};

} // namespace

PackageWriter::PackageWriter(const Book &book) : m_book(book) {}

bool PackageWriter::write(const QString &path)
{
    if (m_book.sheetCount() == 0) {
        m_error = QCoreApplication::translate("xlsx::Book", "A workbook needs at least one sheet.");
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        m_error = QCoreApplication::translate("xlsx::Book", "Cannot write '%1': %2")
                      .arg(path, file.errorString());
        return false;
    }
    QuaZip zip(&file);
    zip.setAutoClose(false);
    zip.setUtf8Enabled(true);
    if (!zip.open(QuaZip::mdCreate)) {
        m_error = QCoreApplication::translate("xlsx::Book", "Cannot write '%1'.").arg(path);
        return false;
    }
    bool ok = writePart(zip, QStringLiteral("[Content_Types].xml"), &PackageWriter::writeContentTypes)
              && writePart(zip, QStringLiteral("_rels/.rels"), &PackageWriter::writeRootRels)
              && writePart(zip, QStringLiteral("xl/workbook.xml"), &PackageWriter::writeWorkbook)
              && writePart(zip, QStringLiteral("xl/_rels/workbook.xml.rels"),
                           &PackageWriter::writeWorkbookRels)
              && writePart(zip, QStringLiteral("xl/styles.xml"), &PackageWriter::writeStyles)
              && writePart(zip, QStringLiteral("xl/sharedStrings.xml"),
                           &PackageWriter::writeSharedStrings);
    for (m_sheetIndex = 0; ok && m_sheetIndex < m_book.sheetCount(); ++m_sheetIndex) {
        m_sheet = m_book.sheet(m_sheetIndex);
        ok = writePart(zip, QStringLiteral("xl/worksheets/sheet%1.xml").arg(m_sheetIndex + 1),
                       &PackageWriter::writeCurrentSheet);
    }
    zip.close();
    if (ok && zip.getZipError() != 0)
        ok = false;
    if (!ok || !file.commit()) {
        if (m_error.isEmpty())
            m_error = QCoreApplication::translate("xlsx::Book", "Cannot write '%1': %2")
                          .arg(path, file.errorString());
        return false;
    }
    return true;
}

bool PackageWriter::writePart(QuaZip &zip, const QString &name,
                              void (PackageWriter::*body)(QXmlStreamWriter &))
{
    QuaZipFile part(&zip);
    if (!part.open(QIODevice::WriteOnly, QuaZipNewInfo(name))) {
        m_error = QCoreApplication::translate("xlsx::Book", "Cannot write the part '%1'.").arg(name);
        return false;
    }
    BlockDevice block(&part);
    QXmlStreamWriter xml(&block);
    xml.writeStartDocument(QStringLiteral("1.0"), true);
    (this->*body)(xml);
    xml.writeEndDocument();
    const bool written = block.flushBlock();
    part.close();
    if (!written || xml.hasError() || part.getZipError() != 0) {
        m_error = QCoreApplication::translate("xlsx::Book", "Cannot write the part '%1'.").arg(name);
        return false;
    }
    return true;
}

void PackageWriter::writeContentTypes(QXmlStreamWriter &xml)
{
    xml.writeStartElement(QStringLiteral("Types"));
    xml.writeDefaultNamespace(
        QStringLiteral("http://schemas.openxmlformats.org/package/2006/content-types"));
    auto writeDefault = [&xml](const char *ext, const char *type) {
        xml.writeEmptyElement(QStringLiteral("Default"));
        xml.writeAttribute(QStringLiteral("Extension"), QLatin1String(ext));
        xml.writeAttribute(QStringLiteral("ContentType"), QLatin1String(type));
    };
    auto writeOverride = [&xml](const QString &part, const char *type) {
        xml.writeEmptyElement(QStringLiteral("Override"));
        xml.writeAttribute(QStringLiteral("PartName"), part);
        xml.writeAttribute(QStringLiteral("ContentType"), QLatin1String(type));
    };
    writeDefault("rels", "application/vnd.openxmlformats-package.relationships+xml");
    writeDefault("xml", "application/xml");
    writeOverride(QStringLiteral("/xl/workbook.xml"),
                  "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml");
    writeOverride(QStringLiteral("/xl/styles.xml"),
                  "application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml");
    writeOverride(QStringLiteral("/xl/sharedStrings.xml"),
                  "application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml");
    for (int i = 0; i < m_book.sheetCount(); ++i)
        writeOverride(QStringLiteral("/xl/worksheets/sheet%1.xml").arg(i + 1),
                      "application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml");
    xml.writeEndElement();
}

void PackageWriter::writeRootRels(QXmlStreamWriter &xml)
{
    xml.writeStartElement(QStringLiteral("Relationships"));
    xml.writeDefaultNamespace(PackageRelNs);
    xml.writeEmptyElement(QStringLiteral("Relationship"));
    xml.writeAttribute(QStringLiteral("Id"), QStringLiteral("rId1"));
    xml.writeAttribute(QStringLiteral("Type"), RelNs + QStringLiteral("/officeDocument"));
    xml.writeAttribute(QStringLiteral("Target"), QStringLiteral("xl/workbook.xml"));
    xml.writeEndElement();
}

void PackageWriter::writeWorkbook(QXmlStreamWriter &xml)
{
    xml.writeStartElement(QStringLiteral("workbook"));
    xml.writeDefaultNamespace(MainNs);
    xml.writeNamespace(RelNs, QStringLiteral("r"));
    xml.writeStartElement(QStringLiteral("bookViews"));
    xml.writeEmptyElement(QStringLiteral("workbookView"));
    xml.writeAttribute(QStringLiteral("activeTab"), QString::number(m_book.activeSheet()));
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("sheets"));
    for (int i = 0; i < m_book.sheetCount(); ++i) {
        xml.writeEmptyElement(QStringLiteral("sheet"));
        xml.writeAttribute(QStringLiteral("name"), m_book.sheet(i)->name());
        xml.writeAttribute(QStringLiteral("sheetId"), QString::number(i + 1));
        xml.writeAttribute(RelNs, QStringLiteral("id"), QStringLiteral("rId%1").arg(i + 1));
    }
    xml.writeEndElement();
    bool namesOpen = false;
    auto writeName = [&](const char *name, int sheet, const QString &ref, bool hidden) {
        if (!namesOpen) {
            xml.writeStartElement(QStringLiteral("definedNames"));
            namesOpen = true;
        }
        xml.writeStartElement(QStringLiteral("definedName"));
        xml.writeAttribute(QStringLiteral("name"), QLatin1String(name));
        xml.writeAttribute(QStringLiteral("localSheetId"), QString::number(sheet));
        if (hidden)
            xml.writeAttribute(QStringLiteral("hidden"), QStringLiteral("1"));
        xml.writeCharacters(quotedSheetName(m_book.sheet(sheet)->name()) + QLatin1Char('!') + ref);
        xml.writeEndElement();
    };
    for (int i = 0; i < m_book.sheetCount(); ++i) {
        const Sheet &sheet = *m_book.sheet(i);
        const Sheet::Range &filter = sheet.m_autoFilter;
        if (filter.isValid())
            writeName("_xlnm._FilterDatabase", i,
                      rangeRef(filter.rowFirst, filter.rowLast, filter.colFirst, filter.colLast, true),
                      true);
        const Sheet::Range &area = sheet.m_printArea;
        if (area.isValid())
            writeName("_xlnm.Print_Area", i,
                      rangeRef(area.rowFirst, area.rowLast, area.colFirst, area.colLast, true), false);
    }
    if (namesOpen)
        xml.writeEndElement();
    xml.writeEndElement();
}

void PackageWriter::writeWorkbookRels(QXmlStreamWriter &xml)
{
    xml.writeStartElement(QStringLiteral("Relationships"));
    xml.writeDefaultNamespace(PackageRelNs);
    auto writeRel = [&xml](int id, const QString &type, const QString &target) {
        xml.writeEmptyElement(QStringLiteral("Relationship"));
        xml.writeAttribute(QStringLiteral("Id"), QStringLiteral("rId%1").arg(id));
        xml.writeAttribute(QStringLiteral("Type"), RelNs + type);
        xml.writeAttribute(QStringLiteral("Target"), target);
    };
    const int sheets = m_book.sheetCount();
    for (int i = 0; i < sheets; ++i)
        writeRel(i + 1, QStringLiteral("/worksheet"), QStringLiteral("worksheets/sheet%1.xml").arg(i + 1));
    writeRel(sheets + 1, QStringLiteral("/styles"), QStringLiteral("styles.xml"));
    writeRel(sheets + 2, QStringLiteral("/sharedStrings"), QStringLiteral("sharedStrings.xml"));
    xml.writeEndElement();
}

void PackageWriter::writeStyles(QXmlStreamWriter &xml)
{
    xml.writeStartElement(QStringLiteral("styleSheet"));
    xml.writeDefaultNamespace(MainNs);

    if (!m_book.m_customNumFormats.isEmpty()) {
        xml.writeStartElement(QStringLiteral("numFmts"));
        xml.writeAttribute(QStringLiteral("count"), QString::number(m_book.m_customNumFormats.size()));
        for (int i = 0; i < m_book.m_customNumFormats.size(); ++i) {
            xml.writeEmptyElement(QStringLiteral("numFmt"));
            xml.writeAttribute(QStringLiteral("numFmtId"),
                               QString::number(Book::FirstCustomNumFormat + i));
            xml.writeAttribute(QStringLiteral("formatCode"), m_book.m_customNumFormats[i]);
        }
        xml.writeEndElement();
    }

    // Font 0 is the book's default; the book's fonts follow it.
    xml.writeStartElement(QStringLiteral("fonts"));
    xml.writeAttribute(QStringLiteral("count"), QString::number(m_book.fontCount() + 1));
    auto writeFont = [&xml](const Font &font) {
        xml.writeStartElement(QStringLiteral("font"));
        if (font.bold())
            xml.writeEmptyElement(QStringLiteral("b"));
        if (font.italic())
            xml.writeEmptyElement(QStringLiteral("i"));
        if (font.strikeOut())
            xml.writeEmptyElement(QStringLiteral("strike"));
        if (font.underline() != Underline::None) {
            xml.writeEmptyElement(QStringLiteral("u"));
            if (font.underline() == Underline::Double)
                xml.writeAttribute(QStringLiteral("val"), QStringLiteral("double"));
        }
        xml.writeEmptyElement(QStringLiteral("sz"));
        xml.writeAttribute(QStringLiteral("val"), number(font.size()));
        if (font.hasColor()) {
            xml.writeEmptyElement(QStringLiteral("color"));
            xml.writeAttribute(QStringLiteral("rgb"), argb(font.color()));
        }
        xml.writeEmptyElement(QStringLiteral("name"));
        xml.writeAttribute(QStringLiteral("val"), font.name());
        xml.writeEndElement();
    };
    writeFont(Font(-1));
    for (int i = 0; i < m_book.fontCount(); ++i)
        writeFont(*m_book.font(i));
    xml.writeEndElement();

    // Fills 0 and 1 are reserved by the format; equal fills and borders are written once.
    QStringList fills;
    QHash<QString, int> fillIds;
    QStringList borders;
    QHash<QString, int> borderIds;
    QVector<int> formatFill(m_book.formatCount(), 0);
    QVector<int> formatBorder(m_book.formatCount(), 0);
    for (int i = 0; i < m_book.formatCount(); ++i) {
        const Format &format = *m_book.format(i);
        if (format.fillPattern() != FillPattern::None) {
            const QString key = format.hasPatternForegroundColor() ? argb(format.patternForegroundColor())
                                                                   : QString();
            auto it = fillIds.find(key);
            if (it == fillIds.end()) {
                it = fillIds.insert(key, fills.size() + 2);
                fills.append(key);
            }
            formatFill[i] = it.value();
        }
        if (format.border() != BorderStyle::None) {
            const QString key = QLatin1String(borderName(format.border()));
            auto it = borderIds.find(key);
            if (it == borderIds.end()) {
                it = borderIds.insert(key, borders.size() + 1);
                borders.append(key);
            }
            formatBorder[i] = it.value();
        }
    }

    xml.writeStartElement(QStringLiteral("fills"));
    xml.writeAttribute(QStringLiteral("count"), QString::number(fills.size() + 2));
    for (const char *pattern : {"none", "gray125"}) {
        xml.writeStartElement(QStringLiteral("fill"));
        xml.writeEmptyElement(QStringLiteral("patternFill"));
        xml.writeAttribute(QStringLiteral("patternType"), QLatin1String(pattern));
        xml.writeEndElement();
    }
    for (const QString &color : qAsConst(fills)) {
        xml.writeStartElement(QStringLiteral("fill"));
        xml.writeStartElement(QStringLiteral("patternFill"));
        xml.writeAttribute(QStringLiteral("patternType"), QStringLiteral("solid"));
        if (!color.isEmpty()) {
            xml.writeEmptyElement(QStringLiteral("fgColor"));
            xml.writeAttribute(QStringLiteral("rgb"), color);
        }
        xml.writeEmptyElement(QStringLiteral("bgColor"));
        xml.writeAttribute(QStringLiteral("indexed"), QStringLiteral("64"));
        xml.writeEndElement();
        xml.writeEndElement();
    }
    xml.writeEndElement();

    xml.writeStartElement(QStringLiteral("borders"));
    xml.writeAttribute(QStringLiteral("count"), QString::number(borders.size() + 1));
    const char *const sides[] = {"left", "right", "top", "bottom"};
    xml.writeStartElement(QStringLiteral("border"));
    for (const char *side : sides)
        xml.writeEmptyElement(QLatin1String(side));
    xml.writeEmptyElement(QStringLiteral("diagonal"));
    xml.writeEndElement();
    for (const QString &style : qAsConst(borders)) {
        xml.writeStartElement(QStringLiteral("border"));
        for (const char *side : sides) {
            xml.writeStartElement(QLatin1String(side));
            xml.writeAttribute(QStringLiteral("style"), style);
            xml.writeEmptyElement(QStringLiteral("color"));
            xml.writeAttribute(QStringLiteral("indexed"), QStringLiteral("64"));
            xml.writeEndElement();
        }
        xml.writeEmptyElement(QStringLiteral("diagonal"));
        xml.writeEndElement();
    }
    xml.writeEndElement();

    xml.writeStartElement(QStringLiteral("cellStyleXfs"));
    xml.writeAttribute(QStringLiteral("count"), QStringLiteral("1"));
    xml.writeEmptyElement(QStringLiteral("xf"));
    xml.writeAttribute(QStringLiteral("numFmtId"), QStringLiteral("0"));
    xml.writeAttribute(QStringLiteral("fontId"), QStringLiteral("0"));
    xml.writeAttribute(QStringLiteral("fillId"), QStringLiteral("0"));
    xml.writeAttribute(QStringLiteral("borderId"), QStringLiteral("0"));
    xml.writeEndElement();

    // Cell format 0 is the plain default; format i of the book is cell format i + 1.
    xml.writeStartElement(QStringLiteral("cellXfs"));
    xml.writeAttribute(QStringLiteral("count"), QString::number(m_book.formatCount() + 1));
    xml.writeEmptyElement(QStringLiteral("xf"));
    xml.writeAttribute(QStringLiteral("numFmtId"), QStringLiteral("0"));
    xml.writeAttribute(QStringLiteral("fontId"), QStringLiteral("0"));
    xml.writeAttribute(QStringLiteral("fillId"), QStringLiteral("0"));
    xml.writeAttribute(QStringLiteral("borderId"), QStringLiteral("0"));
    xml.writeAttribute(QStringLiteral("xfId"), QStringLiteral("0"));
    for (int i = 0; i < m_book.formatCount(); ++i) {
        const Format &format = *m_book.format(i);
        const char *alignH = alignHName(format.alignH());
        const char *alignV = alignVName(format.alignV());
        const bool alignment = alignH || alignV || format.wrap();
        xml.writeStartElement(QStringLiteral("xf"));
        xml.writeAttribute(QStringLiteral("numFmtId"), QString::number(format.numFormat()));
        xml.writeAttribute(QStringLiteral("fontId"),
                           QString::number(format.font() ? format.font()->index() + 1 : 0));
        xml.writeAttribute(QStringLiteral("fillId"), QString::number(formatFill[i]));
        xml.writeAttribute(QStringLiteral("borderId"), QString::number(formatBorder[i]));
        xml.writeAttribute(QStringLiteral("xfId"), QStringLiteral("0"));
        if (format.numFormat() != 0)
            xml.writeAttribute(QStringLiteral("applyNumberFormat"), QStringLiteral("1"));
        if (format.font())
            xml.writeAttribute(QStringLiteral("applyFont"), QStringLiteral("1"));
        if (formatFill[i])
            xml.writeAttribute(QStringLiteral("applyFill"), QStringLiteral("1"));
        if (formatBorder[i])
            xml.writeAttribute(QStringLiteral("applyBorder"), QStringLiteral("1"));
        if (alignment)
            xml.writeAttribute(QStringLiteral("applyAlignment"), QStringLiteral("1"));
        if (!format.locked())
            xml.writeAttribute(QStringLiteral("applyProtection"), QStringLiteral("1"));
        if (alignment) {
            xml.writeEmptyElement(QStringLiteral("alignment"));
            if (alignH)
                xml.writeAttribute(QStringLiteral("horizontal"), QLatin1String(alignH));
            if (alignV)
                xml.writeAttribute(QStringLiteral("vertical"), QLatin1String(alignV));
            if (format.wrap())
                xml.writeAttribute(QStringLiteral("wrapText"), QStringLiteral("1"));
        }
        if (!format.locked()) {
            xml.writeEmptyElement(QStringLiteral("protection"));
            xml.writeAttribute(QStringLiteral("locked"), QStringLiteral("0"));
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();

    xml.writeStartElement(QStringLiteral("cellStyles"));
    xml.writeAttribute(QStringLiteral("count"), QStringLiteral("1"));
    xml.writeEmptyElement(QStringLiteral("cellStyle"));
    xml.writeAttribute(QStringLiteral("name"), QStringLiteral("Normal"));
    xml.writeAttribute(QStringLiteral("xfId"), QStringLiteral("0"));
    xml.writeAttribute(QStringLiteral("builtinId"), QStringLiteral("0"));
    xml.writeEndElement();

    xml.writeEndElement();
}

void PackageWriter::writeSharedStrings(QXmlStreamWriter &xml)
{
    xml.writeStartElement(QStringLiteral("sst"));
    xml.writeDefaultNamespace(MainNs);
    const QString count = QString::number(m_book.stringCount());
    xml.writeAttribute(QStringLiteral("count"), count);
    xml.writeAttribute(QStringLiteral("uniqueCount"), count);
    for (const QString &text : m_book.m_strings) {
        xml.writeStartElement(QStringLiteral("si"));
        xml.writeStartElement(QStringLiteral("t"));
        if (!text.isEmpty() && (text.front().isSpace() || text.back().isSpace()))
            xml.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
        xml.writeCharacters(encodeText(text));
        xml.writeEndElement();
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

const QString &PackageWriter::columnName(int col)
{
    while (m_columnNames.size() <= col) {
        QString name = Sheet::rowColToAddr(0, m_columnNames.size());
        name.chop(1);
        m_columnNames.append(name);
    }
    return m_columnNames[col];
}

void PackageWriter::writeCurrentSheet(QXmlStreamWriter &xml)
{
    const Sheet &sheet = *m_sheet;
    xml.writeStartElement(QStringLiteral("worksheet"));
    xml.writeDefaultNamespace(MainNs);
    xml.writeNamespace(RelNs, QStringLiteral("r"));

    if (sheet.m_hasTabColor || sheet.m_fitToPage) {
        xml.writeStartElement(QStringLiteral("sheetPr"));
        if (sheet.m_hasTabColor) {
            xml.writeEmptyElement(QStringLiteral("tabColor"));
            xml.writeAttribute(QStringLiteral("rgb"), argb(sheet.m_tabColor));
        }
        if (sheet.m_fitToPage) {
            xml.writeEmptyElement(QStringLiteral("pageSetUpPr"));
            xml.writeAttribute(QStringLiteral("fitToPage"), QStringLiteral("1"));
        }
        xml.writeEndElement();
    }

    xml.writeEmptyElement(QStringLiteral("dimension"));
    xml.writeAttribute(QStringLiteral("ref"),
                       sheet.m_lastRow > 0 ? rangeRef(0, sheet.m_lastRow - 1, 0, sheet.m_lastCol - 1)
                                           : QStringLiteral("A1"));

    xml.writeStartElement(QStringLiteral("sheetViews"));
    xml.writeStartElement(QStringLiteral("sheetView"));
    if (m_sheetIndex == m_book.activeSheet())
        xml.writeAttribute(QStringLiteral("tabSelected"), QStringLiteral("1"));
    if (!sheet.m_displayGridlines)
        xml.writeAttribute(QStringLiteral("showGridLines"), QStringLiteral("0"));
    xml.writeAttribute(QStringLiteral("workbookViewId"), QStringLiteral("0"));
    if (sheet.m_freezeRow > 0 || sheet.m_freezeCol > 0) {
        xml.writeEmptyElement(QStringLiteral("pane"));
        if (sheet.m_freezeCol > 0)
            xml.writeAttribute(QStringLiteral("xSplit"), QString::number(sheet.m_freezeCol));
        if (sheet.m_freezeRow > 0)
            xml.writeAttribute(QStringLiteral("ySplit"), QString::number(sheet.m_freezeRow));
        xml.writeAttribute(QStringLiteral("topLeftCell"),
                           Sheet::rowColToAddr(sheet.m_freezeRow, sheet.m_freezeCol));
        const char *pane = sheet.m_freezeRow == 0 ? "topRight"
                           : sheet.m_freezeCol == 0 ? "bottomLeft" : "bottomRight";
        xml.writeAttribute(QStringLiteral("activePane"), QLatin1String(pane));
        xml.writeAttribute(QStringLiteral("state"), QStringLiteral("frozen"));
    }
    xml.writeEndElement();
    xml.writeEndElement();

    xml.writeEmptyElement(QStringLiteral("sheetFormatPr"));
    xml.writeAttribute(QStringLiteral("defaultRowHeight"), QStringLiteral("15"));

    if (!sheet.m_columns.empty()) {
        // Later settings win; the ranges are cut into pieces that do not overlap.
        std::vector<int> bounds;
        for (const auto &spec : sheet.m_columns) {
            bounds.push_back(spec.first);
            bounds.push_back(spec.last + 1);
        }
        std::sort(bounds.begin(), bounds.end());
        bounds.erase(std::unique(bounds.begin(), bounds.end()), bounds.end());
        xml.writeStartElement(QStringLiteral("cols"));
        for (size_t b = 0; b + 1 < bounds.size(); ++b) {
            const int first = bounds[b];
            const int last = bounds[b + 1] - 1;
            const Sheet::ColumnSpec *spec = nullptr;
            for (auto it = sheet.m_columns.rbegin(); it != sheet.m_columns.rend() && !spec; ++it) {
                if (first >= it->first && first <= it->last)
                    spec = &*it;
            }
            if (!spec)
                continue;
            xml.writeEmptyElement(QStringLiteral("col"));
            xml.writeAttribute(QStringLiteral("min"), QString::number(first + 1));
            xml.writeAttribute(QStringLiteral("max"), QString::number(last + 1));
            if (spec->width >= 0) {
                xml.writeAttribute(QStringLiteral("width"), number(spec->width));
                xml.writeAttribute(QStringLiteral("customWidth"), QStringLiteral("1"));
            }
            if (m_book.format(spec->format))
                xml.writeAttribute(QStringLiteral("style"), QString::number(spec->format + 1));
            if (spec->hidden)
                xml.writeAttribute(QStringLiteral("hidden"), QStringLiteral("1"));
        }
        xml.writeEndElement();
    }

    writeCells(xml, sheet);

    if (sheet.m_protected) {
        xml.writeEmptyElement(QStringLiteral("sheetProtection"));
        if (!sheet.m_passwordHash.isEmpty())
            xml.writeAttribute(QStringLiteral("password"), sheet.m_passwordHash);
        xml.writeAttribute(QStringLiteral("sheet"), QStringLiteral("1"));
        static const char *const actions[] = {
            "objects", "scenarios", "formatCells", "formatColumns", "formatRows",
            "insertColumns", "insertRows", "insertHyperlinks", "deleteColumns", "deleteRows",
            "selectLockedCells", "sort", "autoFilter", "pivotTables", "selectUnlockedCells"};
        if (sheet.m_protection == EnhancedProtection::Default) {
            xml.writeAttribute(QStringLiteral("objects"), QStringLiteral("1"));
            xml.writeAttribute(QStringLiteral("scenarios"), QStringLiteral("1"));
        } else {
            // The attributes name what is forbidden; the flags name what stays allowed.
            for (int bit = 0; bit < int(sizeof actions / sizeof *actions); ++bit) {
                const bool allowed = int(sheet.m_protection) & (1 << bit);
                xml.writeAttribute(QLatin1String(actions[bit]),
                                   allowed ? QStringLiteral("0") : QStringLiteral("1"));
            }
        }
    }

    if (sheet.m_autoFilter.isValid()) {
        const Sheet::Range &f = sheet.m_autoFilter;
        xml.writeEmptyElement(QStringLiteral("autoFilter"));
        xml.writeAttribute(QStringLiteral("ref"), rangeRef(f.rowFirst, f.rowLast, f.colFirst, f.colLast));
    }

    if (!sheet.m_merges.empty()) {
        xml.writeStartElement(QStringLiteral("mergeCells"));
        xml.writeAttribute(QStringLiteral("count"), QString::number(sheet.m_merges.size()));
        for (const auto &m : sheet.m_merges) {
            xml.writeEmptyElement(QStringLiteral("mergeCell"));
            xml.writeAttribute(QStringLiteral("ref"), rangeRef(m.rowFirst, m.rowLast, m.colFirst, m.colLast));
        }
        xml.writeEndElement();
    }

    if (sheet.m_hCenter || sheet.m_vCenter || sheet.m_printGridlines) {
        xml.writeEmptyElement(QStringLiteral("printOptions"));
        if (sheet.m_hCenter)
            xml.writeAttribute(QStringLiteral("horizontalCentered"), QStringLiteral("1"));
        if (sheet.m_vCenter)
            xml.writeAttribute(QStringLiteral("verticalCentered"), QStringLiteral("1"));
        if (sheet.m_printGridlines)
            xml.writeAttribute(QStringLiteral("gridLines"), QStringLiteral("1"));
    }

    xml.writeEmptyElement(QStringLiteral("pageMargins"));
    xml.writeAttribute(QStringLiteral("left"), number(sheet.m_marginLeft));
    xml.writeAttribute(QStringLiteral("right"), number(sheet.m_marginRight));
    xml.writeAttribute(QStringLiteral("top"), number(sheet.m_marginTop));
    xml.writeAttribute(QStringLiteral("bottom"), number(sheet.m_marginBottom));
    xml.writeAttribute(QStringLiteral("header"), number(sheet.m_headerMargin));
    xml.writeAttribute(QStringLiteral("footer"), number(sheet.m_footerMargin));

    xml.writeEmptyElement(QStringLiteral("pageSetup"));
    if (sheet.m_paper != Paper::Default)
        xml.writeAttribute(QStringLiteral("paperSize"), QString::number(int(sheet.m_paper)));
    if (sheet.m_fitToPage) {
        xml.writeAttribute(QStringLiteral("fitToWidth"), QString::number(sheet.m_fitWidth));
        xml.writeAttribute(QStringLiteral("fitToHeight"), QString::number(sheet.m_fitHeight));
    }
    xml.writeAttribute(QStringLiteral("orientation"),
                       sheet.m_landscape ? QStringLiteral("landscape") : QStringLiteral("portrait"));

    if (!sheet.m_header.isEmpty() || !sheet.m_footer.isEmpty()) {
        xml.writeStartElement(QStringLiteral("headerFooter"));
        if (!sheet.m_header.isEmpty())
            xml.writeTextElement(QStringLiteral("oddHeader"), encodeText(sheet.m_header));
        if (!sheet.m_footer.isEmpty())
            xml.writeTextElement(QStringLiteral("oddFooter"), encodeText(sheet.m_footer));
        xml.writeEndElement();
    }

    xml.writeEndElement();
}

void PackageWriter::writeCells(QXmlStreamWriter &xml, const Sheet &sheet)
{
    xml.writeStartElement(QStringLiteral("sheetData"));
    auto spec = sheet.m_rowSpecs.begin();
    const int rowCount = std::max(int(sheet.m_rows.size()),
                                  sheet.m_rowSpecs.empty() ? 0 : sheet.m_rowSpecs.rbegin()->first + 1);
    for (int r = 0; r < rowCount; ++r) {
        const bool hasSpec = spec != sheet.m_rowSpecs.end() && spec->first == r;
        const Sheet::Row *cells =
            r < int(sheet.m_rows.size()) ? &sheet.m_rows[size_t(r)] : nullptr;
        const bool hasCells = cells && !cells->empty();
        if (!hasSpec && !hasCells)
            continue;
        const QString rowNumber = QString::number(r + 1);
        xml.writeStartElement(QStringLiteral("row"));
        xml.writeAttribute(QStringLiteral("r"), rowNumber);
        if (hasSpec) {
            const Sheet::RowSpec &rs = spec->second;
            if (rs.height >= 0) {
                xml.writeAttribute(QStringLiteral("ht"), number(rs.height));
                xml.writeAttribute(QStringLiteral("customHeight"), QStringLiteral("1"));
            }
            if (m_book.format(rs.format)) {
                xml.writeAttribute(QStringLiteral("s"), QString::number(rs.format + 1));
                xml.writeAttribute(QStringLiteral("customFormat"), QStringLiteral("1"));
            }
            if (rs.hidden)
                xml.writeAttribute(QStringLiteral("hidden"), QStringLiteral("1"));
            ++spec;
        }
        for (int i = 0; hasCells && i < int(cells->size()); ++i) {
            const int c = (*cells)[size_t(i)].col;
            const Sheet::Cell &cell = (*cells)[size_t(i)].cell;
            if (cell.type == CellType::Empty)
                continue;
            xml.writeStartElement(QStringLiteral("c"));
            xml.writeAttribute(QStringLiteral("r"), columnName(c) + rowNumber);
            if (m_book.format(cell.format))
                xml.writeAttribute(QStringLiteral("s"), QString::number(cell.format + 1));
            switch (cell.type) {
            case CellType::Number:
                // The format has no infinity or NaN; Excel shows such results as #NUM!.
                if (!qIsFinite(cell.number)) {
                    xml.writeAttribute(QStringLiteral("t"), QStringLiteral("e"));
                    xml.writeTextElement(QStringLiteral("v"), QStringLiteral("#NUM!"));
                } else {
                    xml.writeTextElement(QStringLiteral("v"), number(cell.number));
                }
                break;
            case CellType::String:
                xml.writeAttribute(QStringLiteral("t"), QStringLiteral("s"));
                xml.writeTextElement(QStringLiteral("v"), QString::number(cell.text));
                break;
            case CellType::Boolean:
                xml.writeAttribute(QStringLiteral("t"), QStringLiteral("b"));
                xml.writeTextElement(QStringLiteral("v"), cell.boolean ? QStringLiteral("1")
                                                                       : QStringLiteral("0"));
                break;
            case CellType::Error:
                xml.writeAttribute(QStringLiteral("t"), QStringLiteral("e"));
                xml.writeTextElement(QStringLiteral("v"), QStringLiteral("#N/A"));
                break;
            case CellType::Blank:
            case CellType::Empty:
                break;
            }
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

} // namespace xlsx
