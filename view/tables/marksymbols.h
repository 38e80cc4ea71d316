#pragma once

#include "nolu_view_global.h"

#include <QStringList>

class QDataStream;

// The five mark symbols of a table; mark n uses entry n - 1 of both lists.
class NOLU_VIEW_EXPORT MarkSymbols
{
public:
    MarkSymbols();

    bool operator==(const MarkSymbols &other) const;

    QStringList paths;
    QStringList tooltips;
};

NOLU_VIEW_EXPORT QDataStream &operator<<(QDataStream &stream, const MarkSymbols &symbols);
NOLU_VIEW_EXPORT QDataStream &operator>>(QDataStream &stream, MarkSymbols &symbols);
