#pragma once

#include <QString>

// One statement of the update file with the version from which it applies.
struct DBUpdateCommand
{
    QString statement;
    int version = 0;
    int minorVersion = 0;
};
