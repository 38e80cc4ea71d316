#pragma once

#include "gmatrix.h"

#include <QtGlobal>

struct EmfObjectEntry;

// One saved or current device-context state as the metafile's records build it up.
struct EmfDcState
{
    quint32 textAlign = 0;
    qint32 curX = 0;
    qint32 curY = 0;
    // Refers to an entry of the object table, so a redefined object index is seen by every state.
    const EmfObjectEntry *font = nullptr;
    GMatrix world;
    qint32 viewportOrgX = 0;
    qint32 viewportOrgY = 0;
    qint32 viewportExtX = 1;
    qint32 viewportExtY = 1;
    qint32 windowOrgX = 0;
    qint32 windowOrgY = 0;
    qint32 windowExtX = 1;
    qint32 windowExtY = 1;
};
