#pragma once

#include "pagespool_global.h"

#include <QByteArray>

// The library's own symbol-encoded TrueType font with family "Symbol": 192 glyphs reached through a
// Windows symbol character map (U+F020-U+F07E and U+F0A0-U+F0FE). It stands in for the system's
// Symbol font, so documents captured with symbol text embed the same font everywhere.
namespace SplSymbolFont {
PAGESPOOL_EXPORT const QByteArray &Data();
}
