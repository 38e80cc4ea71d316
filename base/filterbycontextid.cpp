#include "filterbycontextid.h"

#include "actiondata.h"

FilterByContextId::FilterByContextId(int applicationKinds, int features, int menus)
    : m_applicationKinds(static_cast<quint32>(applicationKinds))
    , m_features(static_cast<quint32>(features))
    , m_menus(static_cast<quint32>(menus))
{
}

bool FilterByContextId::Accepts(const ActionData *data)
{
    const quint32 context = static_cast<quint32>(data->contextMask);
    const quint32 kinds = context & 0xFFFF0000u;
    const quint32 features = context & 0x0000FFFFu;
    bool accepted = true;
    if (kinds != 0)
        accepted = (kinds & m_applicationKinds) != 0;
    if (features != 0)
        accepted = accepted && (features & m_features) != 0;
    return accepted && (static_cast<quint32>(data->menuMask) & m_menus) != 0;
}

FunctionFilter *MakeContextFunctionFilter(int applicationKinds, int features, int menus)
{
    return new FilterByContextId(applicationKinds, features, menus);
}
