#pragma once

#include "nolu_view_global.h"

#include <QMap>
#include <QString>
#include <QStringList>

class QDataStream;

// The settings of one import source of an objection table.
class NOLU_VIEW_EXPORT TableImport
{
public:
    bool operator==(const TableImport &other) const;

    QString SourceFile;
    QString BatchFolder;
    QString BatchTemplate;
    QStringList ImportSheets;
    bool BatchMode = false;
};

// The import sources of a table; a new one holds one default source under key 1.
class NOLU_VIEW_EXPORT TableImports : public QMap<int, TableImport>
{
public:
    TableImports();
};

NOLU_VIEW_EXPORT QDataStream &operator<<(QDataStream &stream, const TableImport &import);
NOLU_VIEW_EXPORT QDataStream &operator>>(QDataStream &stream, TableImport &import);
NOLU_VIEW_EXPORT QDataStream &operator<<(QDataStream &stream, const TableImports &imports);
NOLU_VIEW_EXPORT QDataStream &operator>>(QDataStream &stream, TableImports &imports);
