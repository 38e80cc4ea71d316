#pragma once

#include "nolu_base_global.h"

class QString;

// String measures for tolerant matching of recognised texts.
class NOLU_BASE_EXPORT QgsStringUtils
{
public:
    // The number of single-character insertions, deletions and substitutions turning one string
    // into the other.
    static int levenshteinDistance(const QString &string1, const QString &string2, bool caseSensitive = false);
};
