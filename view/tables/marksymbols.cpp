#include "marksymbols.h"

#include "recordfields.h"

#include <QDataStream>

MarkSymbols::MarkSymbols()
{
    for (int i = 0; i < 5; ++i) {
        paths.append(QString());
        tooltips.append(QString());
    }
}

bool MarkSymbols::operator==(const MarkSymbols &other) const
{
    return paths == other.paths && tooltips == other.tooltips;
}

QDataStream &operator<<(QDataStream &stream, const MarkSymbols &symbols)
{
    stream << symbols.paths << symbols.tooltips;
    return stream;
}

QDataStream &operator>>(QDataStream &stream, MarkSymbols &symbols)
{
    RecordFields::readContainer(stream, symbols.paths);
    RecordFields::readContainer(stream, symbols.tooltips);
    return stream;
}
