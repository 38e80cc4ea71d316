#include "columnimportinfo.h"

#include <QDataStream>

#include <initializer_list>

namespace {

const QString SheetSeparator = QStringLiteral("_|_");

bool isOneOf(int value, std::initializer_list<int> values)
{
    for (int v : values) {
        if (v == value)
            return true;
    }
    return false;
}

} // namespace

bool ColumnImportInfo::operator==(const ColumnImportInfo &o) const
{
    return col_type == o.col_type && display_name == o.display_name && col_order == o.col_order
        && col_width == o.col_width && col_visible == o.col_visible && col_generated == o.col_generated
        && import_start_row == o.import_start_row && import_end_row == o.import_end_row
        && import_col_index == o.import_col_index;
}

bool ColumnImportInfo::operator!=(const ColumnImportInfo &other) const
{
    return !(*this == other);
}

bool ColumnImportInfo::IsAuto(int type)
{
    return isOneOf(type, {1, 2, 16, 23, 24, 25, 26, 51, 52, 53});
}

bool ColumnImportInfo::IsAuto() const
{
    return IsAuto(col_type);
}

bool ColumnImportInfo::IsComment(int type)
{
    return isOneOf(type, {46, 48, 50});
}

bool ColumnImportInfo::IsComment() const
{
    return IsComment(col_type);
}

bool ColumnImportInfo::IsMark(int type)
{
    return isOneOf(type, {45, 47, 49});
}

bool ColumnImportInfo::IsMark() const
{
    return IsMark(col_type);
}

bool ColumnImportInfo::IsDateRef(int type)
{
    return isOneOf(type, {19, 20, 21, 22});
}

bool ColumnImportInfo::IsDateRef() const
{
    return IsDateRef(col_type);
}

bool ColumnImportInfo::IsHidden(int type)
{
    return isOneOf(type, {5, 55});
}

bool ColumnImportInfo::IsHidden() const
{
    return IsHidden(col_type);
}

bool ColumnImportInfo::VisibleByDefault(int type)
{
    return !isOneOf(type, {3, 4, 5, 7, 8, 15, 17, 27, 54, 55});
}

bool ColumnImportInfo::VisibleByDefault() const
{
    return VisibleByDefault(col_type);
}

bool ColumnImportInfo::IsPLZ(int type)
{
    return isOneOf(type, {11, 36});
}

bool ColumnImportInfo::IsLinkedParticipant() const
{
    return isOneOf(col_type, {10, 11, 12, 28, 29, 31, 32, 35, 36, 37});
}

bool ColumnImportInfo::IsToeb() const
{
    return col_type >= 30 && col_type <= 39;
}

QString ColumnImportInfo::SheetID(const QString &sheetName)
{
    const int at = sheetName.indexOf(SheetSeparator);
    return at < 0 ? QString() : sheetName.mid(at + SheetSeparator.size());
}

int ColumnImportInfo::SheetIDAsInt(const QString &sheetName)
{
    return SheetID(sheetName).toInt();
}

QString ColumnImportInfo::GetSheetID() const
{
    return SheetID(sheet);
}

QString ColumnImportInfo::SheetWithoutID() const
{
    const int at = sheet.indexOf(SheetSeparator);
    return at < 0 ? sheet : sheet.left(at);
}

QDataStream &operator<<(QDataStream &stream, const ColumnImportInfo &c)
{
    stream << qint32(c.col_type) << c.col_name << qint32(c.col_order) << qint32(c.col_order_orig)
           << qint32(c.col_width) << qint32(c.import_start_row) << qint32(c.import_end_row) << c.col_visible
           << c.col_generated << c.display_name << c.sheet << c.import_col_index << qint32(c.col_order_base);
    return stream;
}

QDataStream &operator>>(QDataStream &stream, ColumnImportInfo &c)
{
    qint32 type = 0;
    stream >> type >> c.col_name >> c.col_order >> c.col_order_orig >> c.col_width >> c.import_start_row
        >> c.import_end_row >> c.col_visible >> c.col_generated >> c.display_name >> c.sheet >> c.import_col_index
        >> c.col_order_base;
    c.col_type = eColumnType(type);
    return stream;
}
