#pragma once

#include "pagespool_global.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Text, path and system services shared by the whole library. ANSI text is Windows-1252 whatever
// the process locale says, because the stored documents were written in that code page.
namespace Spl {

// The version facts that decide the operating system kind.
struct OsVersion
{
    quint32 platformId = 2;
    quint32 major = 6;
    quint32 minor = 1;
    bool extendedInfo = true;
    quint16 suiteMask = 0;
};

// Kinds 2 and 3 are the Windows 9x family, 4 to 7 the NT family; this system answers an NT kind.
PAGESPOOL_EXPORT long OsKindFromVersion(const OsVersion &version);
PAGESPOOL_EXPORT long GetOsKind();
// Replaces the kind for the rest of the process (tests of the older layouts).
PAGESPOOL_EXPORT void SetOsKind(long kind);

PAGESPOOL_EXPORT int AnsiToWide(const QByteArray &bytes);
PAGESPOOL_EXPORT QString AnsiToWideString(const QByteArray &bytes);
// Bytes to reserve for the ANSI form: 2 * units + 2, 0 for an empty text.
PAGESPOOL_EXPORT int WideToAnsiSize(const QString &text);
// Characters the code page lacks become "_".
PAGESPOOL_EXPORT QByteArray WideToAnsi(const QString &text);

PAGESPOOL_EXPORT QString GetFileExtension(const QString &path);
PAGESPOOL_EXPORT QString GetDirectoryOfPath(const QString &path);

// A number read from a file or computed from one, as an int: truncated like a cast, but held to the
// int range (NaN gives 0), since converting a value outside the range is undefined.
PAGESPOOL_EXPORT qint32 ToInt32(double value);

PAGESPOOL_EXPORT void SwapBytes32(void *value);
PAGESPOOL_EXPORT void SwapBytes16(void *value);

} // namespace Spl
