#pragma once

#include "pagespool_global.h"

#include <QtGlobal>

// A marked range of characters of one text run, ends inclusive.
class PAGESPOOL_EXPORT EmfTxtInside
{
public:
    enum Flag {
        Invert = 1,
        Bold = 2,
        Italic = 4,
        Underline = 8,
        UseBackColor = 16,
        UseTextColor = 32
    };

    EmfTxtInside() = default;
    EmfTxtInside(qint32 s, qint32 e, qint32 f = 0, quint32 back = 0, quint32 text = 0)
        : start(s), end(e), flags(f), backColor(back), textColor(text)
    {
    }

    bool Contains(qint32 i) const { return start <= i && i <= end; }
    bool Overlaps(const EmfTxtInside &o) const { return end >= o.start && o.end >= start; }
    // The order of ranges in a layer: overlapping ranges count as the same key.
    bool operator<(const EmfTxtInside &o) const { return !Overlaps(o) && start < o.start; }
    bool operator==(const EmfTxtInside &o) const
    {
        return start == o.start && end == o.end && flags == o.flags && backColor == o.backColor
            && textColor == o.textColor && removal == o.removal;
    }
    bool operator!=(const EmfTxtInside &o) const { return !(*this == o); }

    qint32 start = 0;
    qint32 end = 0;
    qint32 flags = 0;
    quint32 backColor = 0;
    quint32 textColor = 0;
    qint32 removal = 0;
};
