#include "projectdbreader.h"

#include "projectdbschema.h"

#include <QSqlDriver>
#include <QVariant>

#include <cstring>

ProjectDbReader::ProjectDbReader(const QSqlDatabase &database)
    : Fb::Reader(DriverHandle(database))
{
}

ProjectDbReader::ProjectDbReader(unsigned int databaseHandle)
    : Fb::Reader(databaseHandle)
{
}

unsigned int ProjectDbReader::DriverHandle(const QSqlDatabase &database)
{
    if (!database.isOpen() || !database.driver())
        return 0;
    // The Firebird driver hands out its attachment as a variant of the engine's handle type, which
    // is an alias of an unsigned integer.
    const QVariant handle = database.driver()->handle();
    if (handle.userType() != QMetaType::UInt && qstrcmp(handle.typeName(), "isc_db_handle") != 0)
        return 0;
    unsigned int value = 0;
    std::memcpy(&value, handle.constData(), sizeof value);
    return value;
}

QString ProjectDbReader::Select(const QString &table, const QStringList &columns, const QStringList &padded,
                                const QString &rest)
{
    QStringList items;
    items.reserve(columns.size());
    for (const QString &column : columns)
        items << (padded.contains(column) ? QStringLiteral("trim(trailing from %1)").arg(column) : column);
    QString statement = QStringLiteral("select ") + items.join(QStringLiteral(", ")) + QStringLiteral(" from ") + table;
    if (!rest.isEmpty())
        statement += QLatin1Char(' ') + rest;
    return statement;
}

QString ProjectDbReader::SelectAll(const QString &table, const QString &rest)
{
    QStringList columns;
    QStringList padded;
    if (const ProjectDbSchema::Table *schema = ProjectDbSchema::FindTable(table)) {
        for (const ProjectDbSchema::Column &column : schema->columns) {
            columns << column.name;
            if (column.definition.startsWith(QLatin1String("CHAR(")))
                padded << column.name;
        }
    }
    return Select(table, columns, padded, rest);
}
