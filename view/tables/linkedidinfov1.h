#pragma once

#include "nolu_view_global.h"

class QDataStream;

// The oldest stored form of an association.
class NOLU_VIEW_EXPORT LinkedIDInfoV1
{
public:
    bool operator==(const LinkedIDInfoV1 &other) const;

    bool bLinked = false;
    bool bSameStreet = true;
    bool bSameCity = true;
    bool bManual = false;
};

NOLU_VIEW_EXPORT QDataStream &operator<<(QDataStream &stream, const LinkedIDInfoV1 &info);
NOLU_VIEW_EXPORT QDataStream &operator>>(QDataStream &stream, LinkedIDInfoV1 &info);
