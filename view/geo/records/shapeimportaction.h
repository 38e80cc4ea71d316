#pragma once

#include "nolu_view_global.h"
#include "shape.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QUuid>

class QDataStream;

// One import of shapes: the file, the user, the time and the shapes it delivered.
class NOLU_VIEW_EXPORT ShapeImportAction
{
public:
    ShapeImportAction();

    bool HasPolygons() const;

    QUuid uuid;
    QString filePath;
    QString userName;
    QDateTime importTime;
    QList<Shape> shapes;
    // The import record's id; not streamed.
    qint32 importId = -1;
    // The ID of the action's row in the project database, given by the save and read by the open;
    // not streamed.
    qint32 number = 1;
};

NOLU_VIEW_EXPORT QDataStream &operator<<(QDataStream &stream, const ShapeImportAction &action);
NOLU_VIEW_EXPORT QDataStream &operator>>(QDataStream &stream, ShapeImportAction &action);
