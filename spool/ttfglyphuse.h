#pragma once

#include "pagespool_global.h"

#include <QtGlobal>

#include <map>
#include <set>

class TtfCmap;
class TtfGlyf;

// The glyphs of one font that the captured text needs. Marks only accumulate, across reloads of the
// font's bytes, because glyph indices of one font never change.
class PAGESPOOL_EXPORT TtfGlyphUse
{
public:
    void MarkChar(quint16 code);
    quint16 GlyphOfChar(quint16 code);
    // Marks the glyph and, for a composite, its components; 0 for an index beyond the glyph count.
    int MarkGlyph(quint16 index);
    bool IsUsed(quint16 index) const { return used.count(index) != 0; }

    std::set<quint16> used;
    const TtfGlyf *glyf = nullptr; // not owned: the font's current tables
    const TtfCmap *cmap = nullptr;
    std::map<quint16, quint16> cache;
};
