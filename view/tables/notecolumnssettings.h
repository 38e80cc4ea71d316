#pragma once

#include "nolu_view_global.h"

class QDataStream;

// Which mark and comment columns a table has.
class NOLU_VIEW_EXPORT NoteColumnsSettings
{
public:
    // Switch n in bit n, objection mark first.
    unsigned GetValues() const;
    // Bits above the sixth are ignored.
    void FillValues(unsigned values);

    bool objectionMark = false;
    bool objectionComment = false;
    bool objectorMark = false;
    bool objectorComment = false;
    bool agencyMark = false;
    bool agencyComment = false;
};

NOLU_VIEW_EXPORT QDataStream &operator<<(QDataStream &stream, const NoteColumnsSettings &settings);
NOLU_VIEW_EXPORT QDataStream &operator>>(QDataStream &stream, NoteColumnsSettings &settings);
