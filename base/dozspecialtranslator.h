#pragma once

#include "nolu_base_global.h"

class QString;

// A component that translates itself outside Qt's translators.
class NOLU_BASE_EXPORT DozSpecialTranslator
{
public:
    virtual ~DozSpecialTranslator() = default;
    virtual bool LoadTranslation(const QString &localeName) = 0;
};
