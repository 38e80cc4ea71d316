#include "freezearea.h"

#include "geostreamlist.h"

#include <QDataStream>

bool FreezeArea::operator==(const FreezeArea &other) const
{
    return points == other.points && appearance == other.appearance && firstPage == other.firstPage
        && lastPage == other.lastPage;
}

bool FreezeArea::operator!=(const FreezeArea &other) const
{
    return !(*this == other);
}

QDataStream &operator<<(QDataStream &stream, const FreezeArea &area)
{
    stream << area.points << area.appearance << qint32(area.firstPage) << qint32(area.lastPage);
    return stream;
}

QDataStream &operator>>(QDataStream &stream, FreezeArea &area)
{
    GeoStream::readList(stream, area.points, GeoStream::PointFBytes);
    stream >> area.appearance >> area.firstPage >> area.lastPage;
    return stream;
}
