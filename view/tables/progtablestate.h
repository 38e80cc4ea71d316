#pragma once

#include "columnimportinfo.h"
#include "linkedidinfov3.h"
#include "nolu_view_global.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class QDataStream;

// One process state of an objection table: its columns, cell values and links per sheet, and the
// associations between its objections.
class NOLU_VIEW_EXPORT ProgTableState
{
public:
    // Sheet name to column key to column.
    QMap<QString, QMap<QString, ColumnImportInfo>> columns;
    // Sheet name to column key to the cell texts in row order.
    QMap<QString, QMap<QString, QStringList>> values;
    // Parallel to values.
    QMap<QString, QMap<QString, QStringList>> links;
    // Column name to tooltip.
    QMap<QString, QString> arg_col_tooltips;
    // Sheet name to row numbers.
    QMap<QString, QList<int>> address_nomatch;
    QMap<QString, QList<int>> house_nomatch;
    QMap<QString, QList<int>> address_diffs;
    // Value index to the associated entry's state id to its value index.
    QMap<int, QMap<int, QMap<int, LinkedIDInfoV3>>> linked_ids;
};

NOLU_VIEW_EXPORT QDataStream &operator<<(QDataStream &stream, const ProgTableState &state);
// From a failed container on, the containers stay empty; the stream keeps its failed status.
NOLU_VIEW_EXPORT QDataStream &operator>>(QDataStream &stream, ProgTableState &state);
