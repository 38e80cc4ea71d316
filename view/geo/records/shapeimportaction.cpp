#include "shapeimportaction.h"

#include "geostreamlist.h"
#include "streamvalues.h"

#include <QDataStream>

namespace {

// Uuid, two empty ring lists and an empty property map.
constexpr qint64 ShapeBytes = 16 + 4 + 4 + 4;

} // namespace

ShapeImportAction::ShapeImportAction()
    : uuid(QUuid::createUuid())
    , importTime(QDateTime::currentDateTime())
{
}

bool ShapeImportAction::HasPolygons() const
{
    return HasAnyOutline(shapes);
}

QDataStream &operator<<(QDataStream &stream, const ShapeImportAction &action)
{
    return stream << action.uuid << action.filePath << action.userName << action.importTime << action.shapes;
}

QDataStream &operator>>(QDataStream &stream, ShapeImportAction &action)
{
    stream >> action.uuid >> action.filePath >> action.userName;
    StreamValues::read(stream, action.importTime);
    GeoStream::readList(stream, action.shapes, ShapeBytes);
    return stream;
}
