#pragma once

#include "nolu_view_global.h"

class LinkedIDInfoV1;
class QDataStream;

// The second stored form of an association, without its type.
class NOLU_VIEW_EXPORT LinkedIDInfoV2
{
public:
    LinkedIDInfoV2();
    // The name and postal-code flags are taken as equal.
    explicit LinkedIDInfoV2(const LinkedIDInfoV1 &old);

    bool operator==(const LinkedIDInfoV2 &other) const;

    bool bLinked = false;
    bool bSameLastName = true;
    bool bSameFirstName = true;
    bool bSameStreet = true;
    bool bSamePostalCode = true;
    bool bSameCity = true;
    bool bManual = false;
    bool bReverse = false;
};

NOLU_VIEW_EXPORT QDataStream &operator<<(QDataStream &stream, const LinkedIDInfoV2 &info);
NOLU_VIEW_EXPORT QDataStream &operator>>(QDataStream &stream, LinkedIDInfoV2 &info);
