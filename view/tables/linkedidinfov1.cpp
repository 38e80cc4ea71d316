#include "linkedidinfov1.h"

#include <QDataStream>

bool LinkedIDInfoV1::operator==(const LinkedIDInfoV1 &o) const
{
    return bLinked == o.bLinked && bSameStreet == o.bSameStreet && bSameCity == o.bSameCity
        && bManual == o.bManual;
}

QDataStream &operator<<(QDataStream &stream, const LinkedIDInfoV1 &info)
{
    stream << info.bLinked << info.bSameStreet << info.bSameCity << info.bManual;
    return stream;
}

QDataStream &operator>>(QDataStream &stream, LinkedIDInfoV1 &info)
{
    stream >> info.bLinked >> info.bSameStreet >> info.bSameCity >> info.bManual;
    return stream;
}
