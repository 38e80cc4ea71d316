#pragma once

#include "editflags.h"
#include "nolu_view_global.h"

#include <QString>

// The settings of one run that makes (record 1) or publishes (record 2) a distributable project.
// Twenty-one of the flags travel as one bit mask; the pins-excluded flag (editFlags.f6) has a
// column of its own.
class NOLU_VIEW_EXPORT MakeProjectInfo
{
public:
    void FillValues(unsigned mask);
    // Sets the bit of every flag that is on and clears none; force also sets bit 8.
    void GetValues(unsigned &mask, bool force) const;

    QString destination;
    bool o1 = false;
    bool o2 = false;
    bool o3 = false;
    bool o4 = true;
    bool o5 = false;
    bool o6 = false;
    bool o7 = false;
    bool o8 = false;
    // A project keeps its pins in its own file until a make run puts them apart.
    EditFlags editFlags = PinsKeptIn();

private:
    static EditFlags PinsKeptIn();
};
