#pragma once

#include "nolu_base_global.h"

class ActionData;

// Decides whether a registered action is offered in a given place.
class NOLU_BASE_EXPORT FunctionFilter
{
public:
    virtual ~FunctionFilter() = default;
    virtual bool Accepts(const ActionData *data) = 0;
};
