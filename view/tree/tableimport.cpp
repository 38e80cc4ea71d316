#include "tableimport.h"

#include "recordfields.h"

#include <QDataStream>

bool TableImport::operator==(const TableImport &other) const
{
    return SourceFile == other.SourceFile && BatchFolder == other.BatchFolder
        && BatchTemplate == other.BatchTemplate && ImportSheets == other.ImportSheets
        && BatchMode == other.BatchMode;
}

TableImports::TableImports()
{
    insert(1, TableImport());
}

QDataStream &operator<<(QDataStream &stream, const TableImport &import)
{
    stream << import.SourceFile << import.BatchFolder << import.BatchTemplate << import.ImportSheets
           << import.BatchMode;
    return stream;
}

QDataStream &operator>>(QDataStream &stream, TableImport &import)
{
    stream >> import.SourceFile >> import.BatchFolder >> import.BatchTemplate;
    RecordFields::readContainer(stream, import.ImportSheets);
    stream >> import.BatchMode;
    return stream;
}

QDataStream &operator<<(QDataStream &stream, const TableImports &imports)
{
    RecordFields::writeValue(stream, static_cast<const QMap<int, TableImport> &>(imports));
    return stream;
}

QDataStream &operator>>(QDataStream &stream, TableImports &imports)
{
    RecordFields::readContainer(stream, static_cast<QMap<int, TableImport> &>(imports));
    return stream;
}
