#pragma once

#include "marksymbols.h"
#include "nolu_view_global.h"
#include "notecolumnssettings.h"
#include "progtablestate.h"

#include <QList>
#include <QMap>
#include <QString>

class QDataStream;

// A whole objection table: one state per process state, and its shown states and settings.
class NOLU_VIEW_EXPORT ProgTableInfo
{
public:
    // By state id, the 1-based position of the process state in the project's list.
    QMap<int, ProgTableState> states;
    // The state ids that the table shows.
    QList<int> lstStates;
    NoteColumnsSettings note_settings;
    MarkSymbols mark_symbols;
    QString sorted_column;
    QString frozen_column;
    bool compress_mode = false;
    bool single_objection = false;
    // Carried through unchanged.
    int Version = 2;
};

NOLU_VIEW_EXPORT QDataStream &operator<<(QDataStream &stream, const ProgTableInfo &table);
NOLU_VIEW_EXPORT QDataStream &operator>>(QDataStream &stream, ProgTableInfo &table);
