#pragma once

#include "editflags.h"

#include <QString>

// The settings of one run that makes (record 1) or publishes (record 2) a distributable project.
struct MakeProjectInfo
{
    QString destination;
    bool o1 = false;
    bool o2 = false;
    bool o3 = false;
    bool o4 = true;
    bool o5 = false;
    bool o6 = false;
    bool o7 = false;
    bool o8 = false;
    EditFlags editFlags;
};
