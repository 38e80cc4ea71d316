#include "pinobject.h"

#include "recordfields.h"

#include <QDataStream>

namespace RecordFields {
// Six texts of at least their length each.
template <>
constexpr qint64 minimumBytes<PinObjection>()
{
    return 6 * GeoStream::StringBytes;
}
} // namespace RecordFields

namespace {

template <typename Pin>
auto streamedFields(Pin &p)
{
    return std::tie(p.position, p.editor, p.objections, p.canShow, p.canEdit, p.id, p.sourceTableId, p.preparer,
                    p.points, p.type, p.alpha, p.width, p.areaPoints, p.pieces, p.holes);
}

template <typename Pin>
auto allFields(Pin &p)
{
    return std::tuple_cat(streamedFields(p), std::tie(p.selected, p.visible, p.selectable, p.sideFileLinked,
                                                      p.sideFileQueried));
}

} // namespace

PinObject::PinObject()
    : objections{PinObjection()}
    , pieces{QList<PointF>()}
{
    position.SetNull();
}

bool PinObject::operator==(const PinObject &other) const
{
    return RecordFields::equal(allFields(*this), allFields(other));
}

bool PinObject::operator!=(const PinObject &other) const
{
    return !(*this == other);
}

bool PinObject::IsPiece() const
{
    return type == 3 || type == 4;
}

bool PinObject::IsPolyline() const
{
    return type == 2 || IsPiece();
}

QString PinObject::GetObjectionFields(int index) const
{
    if (index < 0 || index >= objections.size())
        return QString();
    return objections.at(index).GetObjectionFields();
}

QDataStream &operator<<(QDataStream &stream, const PinObject &pin)
{
    RecordFields::write(stream, streamedFields(pin));
    return stream;
}

QDataStream &operator>>(QDataStream &stream, PinObject &pin)
{
    RecordFields::readAll(stream, streamedFields(pin));
    return stream;
}
