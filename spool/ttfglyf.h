#pragma once

#include "pagespool_global.h"
#include "ttfglyfbase.h"

#include <memory>
#include <vector>

struct TtfLoca;

// The glyph table: one glyph object per glyph index.
class PAGESPOOL_EXPORT TtfGlyf
{
public:
    void Read(const QByteArray &font, qint64 start, quint32 length, const TtfLoca &loca, quint16 numGlyphs);
    // Null for an index at or beyond the glyph count.
    TtfGlyfBase *Glyph(quint32 index) const;
    quint32 Count() const { return quint32(glyphs.size()); }

    std::vector<std::unique_ptr<TtfGlyfBase>> glyphs;
};
