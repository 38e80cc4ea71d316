#include "ttfglyf.h"

#include "ttfglyfcomposit.h"
#include "ttfglyfsimple.h"
#include "ttfreader.h"
#include "ttfrecords.h"

void TtfGlyf::Read(const QByteArray &font, qint64 start, quint32 length, const TtfLoca &loca,
                   quint16 numGlyphs)
{
    glyphs.clear();
    glyphs.reserve(numGlyphs);
    for (quint32 i = 0; i < numGlyphs; ++i) {
        const quint32 cur = i < loca.offsets.size() ? loca.offsets[i] : 0;
        const quint32 next = i + 1 < loca.offsets.size() ? loca.offsets[i + 1] : 0;
        std::unique_ptr<TtfGlyfBase> glyph;
        if (cur == next || cur > length || next > length || next < cur) {
            glyph = std::make_unique<TtfGlyfSimple>();
        } else {
            const qint64 at = start + cur;
            const qint64 end = start + next;
            TtfReader r(font, at, end);
            const qint16 contours = r.I16(at);
            if (contours < 0)
                glyph = std::make_unique<TtfGlyfComposit>();
            else
                glyph = std::make_unique<TtfGlyfSimple>();
            glyph->numberOfContours = contours;
            glyph->xMin = r.I16(at + 2);
            glyph->yMin = r.I16(at + 4);
            glyph->xMax = r.I16(at + 6);
            glyph->yMax = r.I16(at + 8);
            glyph->length = next - cur;
            glyph->position = at;
            glyph->Parse(font, at + 10, end);
        }
        glyph->index = quint16(i);
        glyphs.push_back(std::move(glyph));
    }
}

TtfGlyfBase *TtfGlyf::Glyph(quint32 index) const
{
    return index < glyphs.size() ? glyphs[index].get() : nullptr;
}
