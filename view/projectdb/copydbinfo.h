#pragma once

#include <QString>

// Filled by the version check when the user chose to work on a copy instead of updating.
struct CopyDBInfo
{
    int state = 0;
    QString rootFolder; // with a trailing "/"
    QString projectId;
    QString description;
};
