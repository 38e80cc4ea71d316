#pragma once

#include "nolu_view_global.h"
#include "shapeimportaction.h"

#include <QMap>
#include <QString>
#include <QUuid>

class QDataStream;

// A topic of imported shapes, grouping the imports that brought them in.
class NOLU_VIEW_EXPORT ShapeTopic
{
public:
    ShapeTopic();

    bool HasPolygons() const;
    // The fixed German topic names 1 to 5; empty for any other kind.
    static QString GetTopicName(int kind);

    QUuid uuid;
    // Keyed by the import action's description.
    QMap<QString, ShapeImportAction> actions;
    // The ID of the topic's row in the project database, given by the save and read by the open;
    // not streamed.
    qint32 number = 1;
};

// Numbers every shape 1, 2, 3, ... by topic name, action key and list order; run after each load.
// Separate from the numbering of parcel pieces.
NOLU_VIEW_EXPORT void GenerateShapeIDs(QMap<QString, ShapeTopic> &topics);

NOLU_VIEW_EXPORT QDataStream &operator<<(QDataStream &stream, const ShapeTopic &topic);
NOLU_VIEW_EXPORT QDataStream &operator>>(QDataStream &stream, ShapeTopic &topic);
