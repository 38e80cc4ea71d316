#pragma once

#include "nolu_base_global.h"

class QString;

// Replaces the characters a file name may not hold by "_"; the length never changes.
NOLU_BASE_EXPORT QString NormalizeFileName(const QString &name, bool includeSeparators);
NOLU_BASE_EXPORT void RemoveInvalidFilenameChars(QString &name, bool includeSeparators);
// "#ROOT#" and "#APPDIR#" both stand for the program's folder.
NOLU_BASE_EXPORT QString DecodePath(const QString &path);
// "Description (*.ext)", whether or not the extension starts with a dot.
NOLU_BASE_EXPORT QString MakeFilter(const QString &description, const QString &extension);
