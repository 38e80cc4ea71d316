#include "ttfglyphuse.h"

#include "ttfcmap.h"
#include "ttfglyf.h"

#include <vector>

void TtfGlyphUse::MarkChar(quint16 code)
{
    MarkGlyph(GlyphOfChar(code));
}

quint16 TtfGlyphUse::GlyphOfChar(quint16 code)
{
    const auto it = cache.find(code);
    if (it != cache.end())
        return it->second;
    const quint16 glyph = cmap ? cmap->CharToGlyph(code) : 0;
    cache.emplace(code, glyph);
    return glyph;
}

int TtfGlyphUse::MarkGlyph(quint16 index)
{
    if (used.count(index))
        return 1;
    if (!glyf || !glyf->Glyph(index))
        return 0;
    // Walked with a stack of our own: a hostile font may chain composites deeper than the call stack.
    std::vector<quint16> pending{index};
    while (!pending.empty()) {
        const quint16 g = pending.back();
        pending.pop_back();
        const TtfGlyfBase *glyph = glyf->Glyph(g);
        if (!glyph || !used.insert(g).second)
            continue;
        if (const std::vector<quint16> *parts = glyph->Components())
            pending.insert(pending.end(), parts->rbegin(), parts->rend());
    }
    return 1;
}
