#pragma once

#include "nolu_base_global.h"

class QDateTime;
class QString;

namespace Ruv {

NOLU_BASE_EXPORT bool ReadTextFromFile(const QString &path, QString &text);
NOLU_BASE_EXPORT bool WriteTextToFile(const QString &path, const QString &text);
// Both fail for a missing file. Linux file systems keep no settable birth time: that one always fails.
NOLU_BASE_EXPORT bool SetFileCreationTime(const QString &path, const QDateTime &time);
NOLU_BASE_EXPORT bool SetFileModifiedTime(const QString &path, const QDateTime &time);
// Appends "date;user;text" to a processing log.
NOLU_BASE_EXPORT void AppendLogEntry(const QString &logFile, const QString &text);

} // namespace Ruv
