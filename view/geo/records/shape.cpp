#include "shape.h"

#include "geostreamlist.h"
#include "streamvalues.h"

#include <QDataStream>

QDataStream &operator<<(QDataStream &stream, const Shape &shape)
{
    return stream << shape.uuid << shape.outlines << shape.holes << shape.properties;
}

QDataStream &operator>>(QDataStream &stream, Shape &shape)
{
    stream >> shape.uuid;
    GeoStream::readListOfLists(stream, shape.outlines, GeoStream::PointFBytes);
    GeoStream::readListOfLists(stream, shape.holes, GeoStream::PointFBytes);
    StreamValues::read(stream, shape.properties);
    return stream;
}
