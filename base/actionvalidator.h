#pragma once

#include "nolu_base_global.h"

class ActionData;

// Tells whether a registered action may be used in the current state of its host.
class NOLU_BASE_EXPORT ActionValidator
{
public:
    virtual bool IsActionValid(const ActionData *data) const = 0;
    virtual ~ActionValidator() = default;
};
