#pragma once

#include "nolu_view_global.h"

#include <QList>
#include <QString>
#include <QStringList>

// The fixed tables of a project database with their columns in the order the readers rely on:
// several tables are read by column position, so this order is a file format.
class NOLU_VIEW_EXPORT ProjectDbSchema
{
public:
    struct Column
    {
        QString name;       // as written in the statement; "KEY" and "DATA" keep their quotes
        QString definition; // the type and constraints after the name
    };
    struct Table
    {
        QString name;
        QList<Column> columns;
    };

    // Every fixed table, in the order in which a new database creates them.
    static const QList<Table> &Tables();
    static const Table *FindTable(const QString &name);
    static QStringList TableNames();
    static QString CreateStatement(const Table &table);
    // The name as the system tables store it: upper case, without quotes.
    static QString StoredName(const QString &name);
};
