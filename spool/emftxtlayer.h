#pragma once

#include "emftxtinside.h"
#include "pagespool_global.h"

#include <set>

// One layer of marks on a text run; no two of its ranges overlap.
class PAGESPOOL_EXPORT EmfTxtLayer
{
public:
    explicit EmfTxtLayer(qint32 layerId = 0) : id(layerId) {}

    // The new range wins where it overlaps older ranges, which are cut back to the parts outside it.
    void Merge(const EmfTxtInside &range);

    qint32 id;
    std::set<EmfTxtInside> ranges;
};
