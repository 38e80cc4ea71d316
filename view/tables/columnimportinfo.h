#pragma once

#include "columntype.h"
#include "nolu_view_global.h"

#include <QString>

class QDataStream;

// One column of a sheet of an objection table, with the names of its project table columns.
class NOLU_VIEW_EXPORT ColumnImportInfo
{
public:
    // The name, the second order number, the sheet and the sheet offset take no part.
    bool operator==(const ColumnImportInfo &other) const;
    bool operator!=(const ColumnImportInfo &other) const;

    bool IsAuto() const;
    static bool IsAuto(int type);
    bool IsComment() const;
    static bool IsComment(int type);
    bool IsMark() const;
    static bool IsMark(int type);
    bool IsDateRef() const;
    static bool IsDateRef(int type);
    bool IsHidden() const;
    static bool IsHidden(int type);
    bool VisibleByDefault() const;
    static bool VisibleByDefault(int type);
    static bool IsPLZ(int type);
    bool IsLinkedParticipant() const;
    bool IsToeb() const;

    // A sheet name may end in "_|_" and a decimal sheet identifier.
    static QString SheetID(const QString &sheetName);
    // 0 when there is none or it is no number.
    static int SheetIDAsInt(const QString &sheetName);
    QString GetSheetID() const;
    QString SheetWithoutID() const;

    eColumnType col_type = ctPlain;
    // Unique within its sheet.
    QString col_name;
    // 0 or less: no place in the ordered column set.
    int col_order = 0;
    int col_order_orig = 0;
    // Below 1: no width set.
    int col_width = -1;
    int import_start_row = 1;
    int import_end_row = 0;
    bool col_visible = true;
    // Added by the viewer, not imported.
    bool col_generated = false;
    QString display_name;
    QString sheet;
    QString import_col_index;
    // The order offset of the column's sheet; a negative one adds nothing.
    int col_order_base = 0;
};

NOLU_VIEW_EXPORT QDataStream &operator<<(QDataStream &stream, const ColumnImportInfo &column);
NOLU_VIEW_EXPORT QDataStream &operator>>(QDataStream &stream, ColumnImportInfo &column);
