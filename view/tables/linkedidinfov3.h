#pragma once

#include "linkedidinfov2.h"
#include "linkedidtype.h"
#include "nolu_view_global.h"

class QDataStream;

// One association between objections as seen from one entry.
class NOLU_VIEW_EXPORT LinkedIDInfoV3 : public LinkedIDInfoV2
{
public:
    LinkedIDInfoV3();
    // An older association is one of identical objectors.
    explicit LinkedIDInfoV3(const LinkedIDInfoV2 &old);

    bool operator==(const LinkedIDInfoV3 &other) const;

    // All five field-equal flags are set.
    bool HasStrongMatch() const;

    eLinkedIDType eType = ltIdenticalObjector;
};

NOLU_VIEW_EXPORT QDataStream &operator<<(QDataStream &stream, const LinkedIDInfoV3 &info);
NOLU_VIEW_EXPORT QDataStream &operator>>(QDataStream &stream, LinkedIDInfoV3 &info);
