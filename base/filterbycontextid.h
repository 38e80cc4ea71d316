#pragma once

#include "functionfilter.h"

#include <QtGlobal>

// Offers an action when its context mask matches the application kinds and view features and its
// menu mask matches the menus; a zero half of the context mask matches everything.
class NOLU_BASE_EXPORT FilterByContextId : public FunctionFilter
{
public:
    FilterByContextId(int applicationKinds, int features, int menus);
    bool Accepts(const ActionData *data) override;

private:
    quint32 m_applicationKinds;
    quint32 m_features;
    quint32 m_menus;
};

// Owned by the caller.
NOLU_BASE_EXPORT FunctionFilter *MakeContextFunctionFilter(int applicationKinds, int features, int menus);
