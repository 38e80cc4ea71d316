#include "linkedidinfov2.h"

#include "linkedidinfov1.h"

#include <QDataStream>

LinkedIDInfoV2::LinkedIDInfoV2() = default;

LinkedIDInfoV2::LinkedIDInfoV2(const LinkedIDInfoV1 &old)
    : bLinked(old.bLinked)
    , bSameStreet(old.bSameStreet)
    , bSameCity(old.bSameCity)
    , bManual(old.bManual)
{
}

bool LinkedIDInfoV2::operator==(const LinkedIDInfoV2 &o) const
{
    return bLinked == o.bLinked && bSameLastName == o.bSameLastName && bSameFirstName == o.bSameFirstName
        && bSameStreet == o.bSameStreet && bSamePostalCode == o.bSamePostalCode && bSameCity == o.bSameCity
        && bManual == o.bManual && bReverse == o.bReverse;
}

QDataStream &operator<<(QDataStream &stream, const LinkedIDInfoV2 &i)
{
    stream << i.bLinked << i.bSameLastName << i.bSameFirstName << i.bSameStreet << i.bSamePostalCode << i.bSameCity
           << i.bManual << i.bReverse;
    return stream;
}

QDataStream &operator>>(QDataStream &stream, LinkedIDInfoV2 &i)
{
    stream >> i.bLinked >> i.bSameLastName >> i.bSameFirstName >> i.bSameStreet >> i.bSamePostalCode >> i.bSameCity
        >> i.bManual >> i.bReverse;
    return stream;
}
