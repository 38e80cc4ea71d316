#pragma once

#include "area.h"
#include "nolu_view_global.h"

#include <QMap>
#include <QString>
#include <QVariant>

class QDataStream;

// An imported polygon with a free set of attributes.
class NOLU_VIEW_EXPORT Shape : public Area
{
public:
    // Attribute name to value, as imported.
    QMap<QString, QVariant> properties;
};

// The text, flags, id and page polygons are not carried; ids are given again after each load.
NOLU_VIEW_EXPORT QDataStream &operator<<(QDataStream &stream, const Shape &shape);
NOLU_VIEW_EXPORT QDataStream &operator>>(QDataStream &stream, Shape &shape);
