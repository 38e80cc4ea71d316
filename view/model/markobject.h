#pragma once

#include "markcommentbase.h"
#include "nolu_view_global.h"

#include <QMap>

// The mark of one table cell.
class NOLU_VIEW_EXPORT MarkObject : public MarkCommentBase
{
public:
    // False, and nothing changes, when the mark is already set; stamping records who changed it.
    bool SetMark(int iMark, bool bStamp);

    // 0 no mark, 1 to 5 a mark symbol of the table.
    int markIndex = 0;
};

// Column kind to row id to mark.
typedef QMap<int, QMap<int, MarkObject>> TableMarks;
