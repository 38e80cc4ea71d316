#include "markobject.h"

bool MarkObject::SetMark(int iMark, bool bStamp)
{
    if (markIndex == iMark)
        return false;
    markIndex = iMark;
    if (bStamp)
        Stamp();
    return true;
}
