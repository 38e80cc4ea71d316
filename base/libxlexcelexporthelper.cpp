#include "libxlexcelexporthelper.h"

#include "dozmessagelogger.h"
#include "userdatamanager.h"

#include <xlsxbook.h>
#include <xlsxfont.h>
#include <xlsxformat.h>
#include <xlsxsheet.h>

#include <QColor>
#include <QCoreApplication>
#include <QDateTime>
#include <QFont>
#include <QHash>
#include <QMap>
#include <QSettings>
#include <QVariant>

#include <vector>

const char *LibXLExcelExportHelper::SheetProtectionPasswordKey = "Excel/SheetProtectionPassword";

namespace {

const char *const DefaultSheetProtectionPassword = "kem7260";

QString SheetProtectionPassword()
{
    QSettings *settings = UserDataManagerI::Instance().GetSettingsConfigFileH(DataScopeId::User);
    if (!settings)
        return QString::fromLatin1(DefaultSheetProtectionPassword);
    return settings->value(QLatin1String(LibXLExcelExportHelper::SheetProtectionPasswordKey),
                           QString::fromLatin1(DefaultSheetProtectionPassword))
        .toString();
}

} // namespace

class LibXLExcelExportHelper::Private
{
public:
    xlsx::Format *format(int id) const
    {
        return id >= 0 && id < int(formats.size()) ? formats[size_t(id)] : nullptr;
    }
    // The format for a writer: its default for -1, none for an id never handed out.
    xlsx::Format *formatOr(int id, xlsx::Format *fallback) const
    {
        return id == -1 ? fallback : format(id);
    }
    int enter(xlsx::Format *f)
    {
        formats.push_back(f);
        return int(formats.size()) - 1;
    }
    xlsx::Sheet *sheet(int index) const { return book ? book->sheet(index) : nullptr; }
    // An export writes its file whatever a cell holds: a text too long for a cell is cut, ends in a
    // mark the reader sees, and the cut is logged with its place.
    void writeStr(int row, int col, const QString &value, xlsx::Format *f)
    {
        if (!current)
            return;
        if (value.size() <= xlsx::Sheet::MaxCellTextLength) {
            current->writeStr(row, col, value, f);
            return;
        }
        const QString mark = QCoreApplication::translate("LibXLExcelExportHelper", " [text cut]");
        current->writeStr(row, col, value.left(xlsx::Sheet::MaxCellTextLength - mark.size()) + mark, f);
        DozAddErrorMessage(QStringLiteral("Excel export: the text of cell %1 on sheet '%2' was cut from %3 to %4 characters")
                               .arg(xlsx::Sheet::rowColToAddr(row, col), current->name())
                               .arg(value.size())
                               .arg(xlsx::Sheet::MaxCellTextLength));
    }

    std::unique_ptr<xlsx::Book> book;
    xlsx::Sheet *current = nullptr;
    QMap<QString, int> sheetIndexes;
    std::vector<xlsx::Format *> formats;
    QHash<QRgb, int> colorFormats;
    xlsx::Format *boldFormat = nullptr;
    xlsx::Format *dateFormat = nullptr;
    xlsx::Format *timeFormat = nullptr;
    xlsx::Format *dateTimeFormat = nullptr;
    xlsx::Font *blackFont = nullptr;
    xlsx::Font *whiteFont = nullptr;
    xlsx::Font *boldFont = nullptr;
    int unnamedSheetCounter = 0;
};

LibXLExcelExportHelper::LibXLExcelExportHelper() : d(std::make_unique<Private>()) {}

LibXLExcelExportHelper::~LibXLExcelExportHelper()
{
    Shutdown();
}

void LibXLExcelExportHelper::Initialize()
{
    Shutdown();
    d->book = std::make_unique<xlsx::Book>();
    xlsx::Book &book = *d->book;
    d->dateFormat = book.addFormat();
    d->dateFormat->setNumFormat(book.addCustomNumFormat(QStringLiteral("d.mm.yyyy")));
    d->dateFormat->setBorder(xlsx::BorderStyle::Thin);
    d->timeFormat = book.addFormat();
    d->timeFormat->setNumFormat(book.addCustomNumFormat(QStringLiteral("hh:mm:ss")));
    d->dateTimeFormat = book.addFormat();
    d->dateTimeFormat->setNumFormat(book.addCustomNumFormat(QStringLiteral("d.MM.yyyy hh:mm:ss")));
    d->dateTimeFormat->setAlignH(xlsx::AlignH::Center);
    d->blackFont = book.addFont();
    d->blackFont->setColor(qRgb(0, 0, 0));
    d->whiteFont = book.addFont();
    d->whiteFont->setColor(qRgb(255, 255, 255));
    d->boldFont = book.addFont();
    d->boldFont->setBold(true);
    d->boldFormat = book.addFormat();
    d->boldFormat->setFont(d->boldFont);
}

void LibXLExcelExportHelper::Shutdown()
{
    if (!d->book)
        return;
    d->current = nullptr;
    d->sheetIndexes.clear();
    d->formats.clear();
    d->colorFormats.clear();
    d->boldFormat = d->dateFormat = d->timeFormat = d->dateTimeFormat = nullptr;
    d->blackFont = d->whiteFont = d->boldFont = nullptr;
    d->book.reset();
}

int LibXLExcelExportHelper::AddSheet(const QString &name)
{
    if (!d->book)
        return -1;
    const QString sheetName = name.isEmpty() ? GenerateUnnamedSheetName(QString()) : name;
    if (d->sheetIndexes.contains(sheetName))
        return -1;
    const int index = d->book->sheetCount();
    xlsx::Sheet *sheet = d->book->addSheet(sheetName);
    if (!sheet)
        return -1;
    d->sheetIndexes.insert(sheetName, index);
    d->current = sheet;
    return index;
}

bool LibXLExcelExportHelper::HasSheet(const QString &name) const
{
    return d->sheetIndexes.contains(name);
}

QString LibXLExcelExportHelper::GenerateUnnamedSheetName(const QString &prefix)
{
    const int n = d->unnamedSheetCounter++;
    if (prefix.isEmpty())
        return QCoreApplication::translate("LibXLExportImpl", "Unnamed %1").arg(n);
    return prefix + QString::number(n);
}

int LibXLExcelExportHelper::SheetCount() const
{
    return d->book ? d->book->sheetCount() : 0;
}

int LibXLExcelExportHelper::CurrentSheetIndex() const
{
    return d->book ? d->book->activeSheet() : -1;
}

void LibXLExcelExportHelper::SetCurrentSheetIndex(int index)
{
    if (!d->book)
        return;
    d->book->setActiveSheet(index);
    d->current = d->book->sheet(index);
}

bool LibXLExcelExportHelper::SetCurrentSheetByName(const QString &name)
{
    const auto it = d->sheetIndexes.constFind(name);
    if (!d->book || it == d->sheetIndexes.constEnd())
        return false;
    d->book->setActiveSheet(it.value());
    return true;
}

void LibXLExcelExportHelper::SetCellValue(int row, int col, const QString &value, int formatId)
{
    d->writeStr(row, col, value, d->formatOr(formatId, nullptr));
}

void LibXLExcelExportHelper::SetCellValue(int row, int col, const QTime &value, int formatId)
{
    if (d->current)
        d->current->writeNum(row, col,
                             xlsx::Book::datePack(0, 0, 0, value.hour(), value.minute(), value.second(), 0),
                             d->formatOr(formatId, d->timeFormat));
}

void LibXLExcelExportHelper::SetCellValue(int row, int col, const QDateTime &value, int formatId)
{
    if (!d->current)
        return;
    const QDate date = value.date();
    const QTime time = value.time();
    d->current->writeNum(row, col,
                         xlsx::Book::datePack(date.year(), date.month(), date.day(), time.hour(),
                                              time.minute(), time.second(), 0),
                         d->formatOr(formatId, d->dateTimeFormat));
}

void LibXLExcelExportHelper::SetCellValue(int row, int col, const QDate &value, int formatId)
{
    if (d->current)
        d->current->writeNum(row, col, xlsx::Book::datePack(value.year(), value.month(), value.day()),
                             d->formatOr(formatId, d->dateFormat));
}

void LibXLExcelExportHelper::SetCellValue(int row, int col, double value, int formatId)
{
    if (d->current)
        d->current->writeNum(row, col, value, d->formatOr(formatId, nullptr));
}

void LibXLExcelExportHelper::SetCellValue(int row, int col, int value, int formatId)
{
    if (d->current)
        d->current->writeNum(row, col, double(value), d->formatOr(formatId, nullptr));
}

void LibXLExcelExportHelper::SetCellValueHtml(int row, int col, const QString &html)
{
    d->writeStr(row, col, html, nullptr);
}

void LibXLExcelExportHelper::SetCellValueBold(int row, int col, const QString &value)
{
    d->writeStr(row, col, value, d->boldFormat);
}

void LibXLExcelExportHelper::SetCellValueColored(int row, int col, const QString &value, const QColor &fill)
{
    const int id = FormatIdForColor(fill, true);
    if (id >= 0)
        d->writeStr(row, col, value, d->format(id));
}

void LibXLExcelExportHelper::SetCellValueDT(int row, int col, const QDateTime &value)
{
    if (!d->current)
        return;
    const QDate date = value.date();
    const QTime time = value.time();
    d->current->writeNum(row, col,
                         xlsx::Book::datePack(date.year(), date.month(), date.day(), time.hour(),
                                              time.minute(), time.second(), 0),
                         d->dateTimeFormat);
}

void LibXLExcelExportHelper::SetCellValueFromVariant(int row, int col, const QVariant &value, int formatId)
{
    switch (value.userType()) {
    case QMetaType::Bool:
        SetCellValue(row, col,
                     value.toBool() ? QCoreApplication::translate("LibXLExport", "Yes")
                                    : QCoreApplication::translate("LibXLExport", "No"),
                     formatId);
        break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        SetCellValue(row, col, value.toInt(), formatId);
        break;
    case QMetaType::Double:
        SetCellValue(row, col, value.toDouble(), formatId);
        break;
    case QMetaType::QDate:
        SetCellValue(row, col, value.toDate(), formatId);
        break;
    case QMetaType::QTime:
        SetCellValue(row, col, value.toTime(), formatId);
        break;
    case QMetaType::QDateTime:
        SetCellValue(row, col, value.toDateTime(), formatId);
        break;
    default:
        SetCellValue(row, col, value.toString(), formatId);
        break;
    }
}

void LibXLExcelExportHelper::SetCellFormat(int row, int col, int formatId)
{
    xlsx::Format *format = d->format(formatId);
    if (d->current && format)
        d->current->setCellFormat(row, col, format);
}

int LibXLExcelExportHelper::AddFormat(const QColor &fill)
{
    if (!d->book)
        return -1;
    xlsx::Format *format = d->book->addFormat();
    format->setBorder(xlsx::BorderStyle::Thin);
    format->setFillPattern(xlsx::FillPattern::Solid);
    format->setPatternForegroundColor(xlsx::Book::colorPack(fill.red(), fill.green(), fill.blue()));
    // Luminance 0.299 R + 0.587 G + 0.114 B against 160, in whole numbers so that 160 stays 160.
    const int luminance1000 = 299 * fill.red() + 587 * fill.green() + 114 * fill.blue();
    format->setFont(luminance1000 <= 160000 ? d->whiteFont : d->blackFont);
    return d->enter(format);
}

int LibXLExcelExportHelper::AddFormat(Qt::Alignment alignment, int numberFormat, bool wrap)
{
    const int id = AddFormat(alignment, wrap);
    if (xlsx::Format *format = d->format(id))
        format->setNumFormat(numberFormat);
    return id;
}

int LibXLExcelExportHelper::AddFormat(Qt::Alignment alignment, bool wrap)
{
    if (!d->book)
        return -1;
    xlsx::Format *format = d->book->addFormat();
    if (alignment & Qt::AlignRight)
        format->setAlignH(xlsx::AlignH::Right);
    else if (alignment & Qt::AlignLeft)
        format->setAlignH(xlsx::AlignH::Left);
    else if (alignment & Qt::AlignHCenter)
        format->setAlignH(xlsx::AlignH::Center);
    else
        format->setAlignH(xlsx::AlignH::Right);
    if (alignment & Qt::AlignBottom)
        format->setAlignV(xlsx::AlignV::Bottom);
    else if (alignment & Qt::AlignTop)
        format->setAlignV(xlsx::AlignV::Top);
    else
        format->setAlignV(xlsx::AlignV::Center);
    format->setWrap(wrap);
    return d->enter(format);
}

int LibXLExcelExportHelper::AddNumberFormat(const wchar_t *pattern)
{
    if (!d->book || !pattern)
        return 0;
    return d->book->addCustomNumFormat(QString::fromWCharArray(pattern));
}

int LibXLExcelExportHelper::FormatIdForColor(const QColor &fill, bool create)
{
    const QRgb key = fill.rgb() | 0xff000000u;
    const auto it = d->colorFormats.constFind(key);
    if (it != d->colorFormats.constEnd())
        return it.value();
    if (!create)
        return -1;
    const int id = AddFormat(fill);
    if (id >= 0)
        d->colorFormats.insert(key, id);
    return id;
}

void LibXLExcelExportHelper::SetFormatBorderStyle(int formatId, xlsx::BorderStyle style)
{
    if (xlsx::Format *format = d->format(formatId))
        format->setBorder(style);
}

void LibXLExcelExportHelper::SetFormatFont(int formatId, const QFont &font, const QColor &color)
{
    xlsx::Format *format = d->format(formatId);
    if (!format)
        return;
    xlsx::Font *f = d->book->addFont();
    f->setName(font.family());
    f->setBold(font.weight() >= QFont::Bold);
    if (font.pointSizeF() > 0)
        f->setSize(font.pointSizeF());
    f->setStrikeOut(font.strikeOut());
    f->setItalic(font.italic());
    f->setUnderline(font.underline() ? xlsx::Underline::Single : xlsx::Underline::None);
    f->setColor(xlsx::Book::colorPack(color.red(), color.green(), color.blue()));
    format->setFont(f);
}

void LibXLExcelExportHelper::SetFormatForegroundColor(int formatId, const QColor &fill)
{
    xlsx::Format *format = d->format(formatId);
    if (!format)
        return;
    format->setBorder(xlsx::BorderStyle::Thin);
    format->setFillPattern(xlsx::FillPattern::Solid);
    format->setPatternForegroundColor(xlsx::Book::colorPack(fill.red(), fill.green(), fill.blue()));
}

void LibXLExcelExportHelper::SetFormatLocked(int formatId, bool locked)
{
    if (xlsx::Format *format = d->format(formatId))
        format->setLocked(locked);
}

void LibXLExcelExportHelper::SetColumnWidth(int col, double width)
{
    if (d->current)
        d->current->setCol(col, col, width);
}

void LibXLExcelExportHelper::SetColumnWidths(const QList<double> &widths)
{
    for (int i = 0; d->current && i < widths.size(); ++i)
        d->current->setCol(i, i, widths[i]);
}

void LibXLExcelExportHelper::SetColumnWidths(int firstCol, int lastCol, double width)
{
    if (d->current)
        d->current->setCol(firstCol, lastCol, width);
}

void LibXLExcelExportHelper::SetRowFormat(int row, double height, int formatId, bool hidden)
{
    if (d->current)
        d->current->setRow(row, height, d->format(formatId), hidden);
}

void LibXLExcelExportHelper::SetMerge(int rowFirst, int rowLast, int colFirst, int colLast)
{
    if (d->current)
        d->current->setMerge(rowFirst, rowLast, colFirst, colLast);
}

void LibXLExcelExportHelper::Freeze(int row, int col)
{
    if (d->current)
        d->current->split(row, col);
}

void LibXLExcelExportHelper::SetFilterRange(int rowFirst, int rowLast, int colFirst, int colLast)
{
    if (d->current)
        d->current->setAutoFilter(rowFirst, rowLast, colFirst, colLast);
}

void LibXLExcelExportHelper::SetDisplayGridLines(int sheet, bool show)
{
    if (xlsx::Sheet *s = d->sheet(sheet))
        s->setDisplayGridlines(show);
}

void LibXLExcelExportHelper::SetPrintGridLines(int sheet, bool print)
{
    if (xlsx::Sheet *s = d->sheet(sheet))
        s->setPrintGridlines(print);
}

void LibXLExcelExportHelper::SetLandScape(int sheet, bool landscape)
{
    if (xlsx::Sheet *s = d->sheet(sheet))
        s->setLandscape(landscape);
}

void LibXLExcelExportHelper::SetSheetPaper(int sheet, xlsx::Paper paper)
{
    if (xlsx::Sheet *s = d->sheet(sheet))
        s->setPaper(paper);
}

void LibXLExcelExportHelper::SetPrintFit(int sheet, int pagesWide, int pagesTall)
{
    if (xlsx::Sheet *s = d->sheet(sheet))
        s->setPrintFit(pagesWide, pagesTall);
}

void LibXLExcelExportHelper::SetPrintArea(int sheet, int rowFirst, int rowLast, int colFirst, int colLast)
{
    if (xlsx::Sheet *s = d->sheet(sheet))
        s->setPrintArea(rowFirst, rowLast, colFirst, colLast);
}

void LibXLExcelExportHelper::SetHeader(int sheet, const QString &text, double marginCm)
{
    if (xlsx::Sheet *s = d->sheet(sheet))
        s->setHeader(text, marginCm / 2.54);
}

void LibXLExcelExportHelper::SetFooter(int sheet, const QString &text, double marginCm)
{
    if (xlsx::Sheet *s = d->sheet(sheet))
        s->setFooter(text, marginCm / 2.54);
}

void LibXLExcelExportHelper::SetHCenter(int sheet, bool center)
{
    if (xlsx::Sheet *s = d->sheet(sheet))
        s->setHCenter(center);
}

void LibXLExcelExportHelper::SetVCenter(int sheet, bool center)
{
    if (xlsx::Sheet *s = d->sheet(sheet))
        s->setVCenter(center);
}

void LibXLExcelExportHelper::SetMargins(int sheet, double left, double top, double bottom, double right)
{
    xlsx::Sheet *s = d->sheet(sheet);
    if (!s)
        return;
    if (left != -1)
        s->setMarginLeft(left / 2.54);
    if (top != -1)
        s->setMarginTop(top / 2.54);
    if (bottom != -1)
        s->setMarginBottom(bottom / 2.54);
    if (right != -1)
        s->setMarginRight(right / 2.54);
}

void LibXLExcelExportHelper::SetSheetColor(int sheet, const QColor &color)
{
    if (xlsx::Sheet *s = d->sheet(sheet))
        s->setTabColor(xlsx::Book::colorPack(color.red(), color.green(), color.blue()));
}

void LibXLExcelExportHelper::SetSheetProtected(int sheet, bool protect)
{
    SetSheetProtection(sheet, protect, xlsx::EnhancedProtection::Default);
}

void LibXLExcelExportHelper::SetSheetProtection(int sheet, bool protect, xlsx::EnhancedProtection enhanced)
{
    if (xlsx::Sheet *s = d->sheet(sheet))
        s->setProtect(protect, SheetProtectionPassword(), enhanced);
}

bool LibXLExcelExportHelper::SaveToFile(const QString &path)
{
    return d->book && d->book->save(path);
}

QString LibXLExcelExportHelper::GetError() const
{
    return d->book ? d->book->errorMessage() : QString();
}
