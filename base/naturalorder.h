#pragma once

#include "nolu_base_global.h"

class QString;

// Less-than predicates that sort "name2" before "name10". Safe to call from several threads.
NOLU_BASE_EXPORT bool caseInsensitiveNaturalOrderLessThen(const QString &a, const QString &b);
NOLU_BASE_EXPORT bool caseSensitiveNaturalOrderLessThen(const QString &a, const QString &b);
