#pragma once

#include "emftxtlayer.h"
#include "pagespool_global.h"

#include <map>

// The mark layers of one text run, at most one per id, in ascending id.
class PAGESPOOL_EXPORT EmfTxtLayers
{
public:
    EmfTxtLayer &Layer(qint32 id);
    const EmfTxtLayer *FindLayer(qint32 id) const;

    std::map<qint32, EmfTxtLayer> layers;
};
