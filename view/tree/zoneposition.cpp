#include "zoneposition.h"

#include "recordfields.h"
#include "viewenums.h"
#include "zoneinfo.h"

#include <QByteArray>
#include <QDataStream>
#include <QVariant>

namespace RecordFields {
// Two ints and four doubles.
template <>
constexpr qint64 minimumBytes<ZonePosition>()
{
    return 2 * 4 + 4 * 8;
}
} // namespace RecordFields

ZonePositionEx::ZonePositionEx() = default;

ZonePositionEx::ZonePositionEx(const ZonePosition &position)
{
    Page = position.Page;
    Rect = position.Rect;
}

void ZonePositionEx::InitZoneInfo(ZoneInfo &zone) const
{
    zone.page = Page - PageOffset;
    zone.pageOrigin = Page;
    zone.viewRect = Rect;
    zone.blink = Blink;
    zone.viewKind = Rect.IsCustomScale() ? eviCustomScale : eviCustomRect;
}

QDataStream &operator<<(QDataStream &stream, const ZonePosition &position)
{
    stream << qint32(position.Page) << qint32(position.PageCount) << position.Rect.x1 << position.Rect.y1
           << position.Rect.x2 << position.Rect.y2;
    return stream;
}

QDataStream &operator>>(QDataStream &stream, ZonePosition &position)
{
    stream >> position.Page >> position.PageCount >> position.Rect.x1 >> position.Rect.y1 >> position.Rect.x2
        >> position.Rect.y2;
    return stream;
}

QByteArray SaveZonePositions(int nodeId, const QList<ZonePosition> &positions)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << qint32(nodeId) << positions;
    return bytes;
}

void LoadZonePositions(const QVariant &value, int &nodeId, QList<ZonePosition> &positions)
{
    const QByteArray bytes = value.toByteArray();
    QDataStream stream(bytes);
    stream >> nodeId;
    RecordFields::readContainer(stream, positions);
}
