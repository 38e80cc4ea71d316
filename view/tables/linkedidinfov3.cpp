#include "linkedidinfov3.h"

#include <QDataStream>

LinkedIDInfoV3::LinkedIDInfoV3() = default;

LinkedIDInfoV3::LinkedIDInfoV3(const LinkedIDInfoV2 &old)
    : LinkedIDInfoV2(old)
{
}

bool LinkedIDInfoV3::operator==(const LinkedIDInfoV3 &other) const
{
    return LinkedIDInfoV2::operator==(other) && eType == other.eType;
}

bool LinkedIDInfoV3::HasStrongMatch() const
{
    return bSameLastName && bSameFirstName && bSameStreet && bSamePostalCode && bSameCity;
}

QDataStream &operator<<(QDataStream &stream, const LinkedIDInfoV3 &info)
{
    stream << static_cast<const LinkedIDInfoV2 &>(info) << qint32(info.eType);
    return stream;
}

QDataStream &operator>>(QDataStream &stream, LinkedIDInfoV3 &info)
{
    qint32 type = 0;
    stream >> static_cast<LinkedIDInfoV2 &>(info) >> type;
    info.eType = eLinkedIDType(type);
    return stream;
}
