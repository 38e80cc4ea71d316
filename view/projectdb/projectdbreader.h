#pragma once

#include "fbreader.h"
#include "nolu_view_global.h"

#include <QSqlDatabase>
#include <QStringList>

// Reads the rows of a project database opened through the Qt driver straight from the engine, on
// the driver's own attachment: the large tables load without a variant per value.
class NOLU_VIEW_EXPORT ProjectDbReader : public Fb::Reader
{
public:
    explicit ProjectDbReader(const QSqlDatabase &database);
    explicit ProjectDbReader(unsigned int databaseHandle);

    // The text of a column without the white space around it, as the loads keep texts.
    QString Trimmed(int column) const { return Text(column).trimmed(); }
    bool Flag(int column) const { return Integer(column) != 0; }
    int Int(int column) const { return int(Integer(column)); }

    // A SELECT of the columns in this order; each padded column (a CHAR) comes without its
    // trailing blanks, which the engine drops more cheaply than it pads and hands them over.
    static QString Select(const QString &table, const QStringList &columns, const QStringList &padded,
                          const QString &rest = QString());

    // A SELECT of every column of a fixed table in the schema's order, its CHAR columns trimmed.
    static QString SelectAll(const QString &table, const QString &rest = QString());

    // The engine's handle of the driver's attachment; 0 for a connection that is not open.
    static unsigned int DriverHandle(const QSqlDatabase &database);
};
