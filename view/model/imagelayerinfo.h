#pragma once

#include <QString>

// One layer of a document page.
struct ImageLayerInfo
{
    QString name;
    bool visible = false;
    int id = 0;
    // -1 at the top level.
    int parentId = -1;
    int page = 1;
};
