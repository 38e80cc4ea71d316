#pragma once

#include "nolu_base_global.h"

class QSettings;
class QString;
class QStringList;

// Most-recently-used text lists, kept as the array "MRU.Array" in a settings group.
// Appends the stored texts, then drops duplicates from the whole list keeping first occurrences.
NOLU_BASE_EXPORT void ReadHistoryFromFile(QSettings &settings, const QString &group, QStringList &list);
NOLU_BASE_EXPORT void WriteHistoryToFile(QSettings &settings, const QString &group, const QStringList &list);
