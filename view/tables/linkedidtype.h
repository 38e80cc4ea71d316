#pragma once

#include <QtGlobal>

// How two associated objections belong together.
enum eLinkedIDType : qint32 {
    ltIdenticalObjector = 0,
    ltNeighbor = 1,
    ltFamilyMember = 2
};
