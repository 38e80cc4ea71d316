#pragma once

#include "nolu_view_global.h"

class QDataStream;

// Fourteen switches of a project's editing state; f6 keeps pins out.
class NOLU_VIEW_EXPORT EditFlags
{
public:
    bool f1 = true;
    bool f2 = false;
    bool f3 = true;
    bool f4 = true;
    bool f5 = false;
    bool f6 = true;
    bool f7 = false;
    bool f8 = false;
    bool f9 = false;
    bool f10 = true;
    // Neither written nor read.
    bool f11 = false;
    bool f12 = true;
    bool f13 = false;
    bool f14 = false;
};

NOLU_VIEW_EXPORT QDataStream &operator<<(QDataStream &stream, const EditFlags &flags);
NOLU_VIEW_EXPORT QDataStream &operator>>(QDataStream &stream, EditFlags &flags);
