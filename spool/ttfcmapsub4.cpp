#include "ttfcmapsub4.h"

#include "ttfreader.h"

namespace {
// Well-formed segments never overlap, so 65536 characters cover every real subtable; more than
// that comes only from overlapping hostile segments and would make loading a font hang.
const qint64 kMaxCharsWalked = 2 * 0x10000;
} // namespace

int TtfCmapSub4::Read(const QByteArray &font, qint64 pos)
{
    start = pos - 2;
    TtfReader r(font);
    length = r.U16(pos);
    language = r.U16(pos + 2);
    segCountX2 = r.U16(pos + 4);
    searchRange = r.U16(pos + 6);
    entrySelector = r.U16(pos + 8);
    rangeShift = r.U16(pos + 10);
    end = qMin<qint64>(start + length, font.size());
    segments.clear();
    if (!r.ok)
        return 0;

    const qint64 segCount = segCountX2 / 2;
    TtfReader sub(font, start, end);
    const qint64 ends = pos + 12;
    reservedPad = sub.U16(ends + 2 * segCount);
    const qint64 starts = ends + 2 * segCount + 2;
    const qint64 deltas = starts + 2 * segCount;
    const qint64 ranges = deltas + 2 * segCount;
    segments.resize(size_t(segCount));
    for (qint64 i = 0; i < segCount; ++i) {
        TtfCmapSeg &s = segments[size_t(i)];
        s.endCode = sub.U16(ends + 2 * i);
        s.startCode = sub.U16(starts + 2 * i);
        s.idDelta = sub.I16(deltas + 2 * i);
        s.idRangeOffsetPos = ranges + 2 * i;
        s.idRangeOffset = sub.U16(s.idRangeOffsetPos);
    }
    if (!sub.ok) {
        segments.clear();
        return 0;
    }
    m_font = &font;
    BuildMaps();
    m_font = nullptr;
    return 0;
}

void TtfCmapSub4::BuildMaps()
{
    if (!m_font)
        return;
    TtfReader sub(*m_font, start, end);
    qint64 walked = 0;
    for (const TtfCmapSeg &s : segments) {
        walked += qMax(0, int(s.endCode) - int(s.startCode) + 1);
        if (walked > kMaxCharsWalked) {
            m_glyphs.assign(m_glyphs.size(), 0);
            return;
        }
        for (int ch = s.startCode; ch <= int(s.endCode); ++ch) {
            quint16 glyph;
            if (s.idRangeOffset == 0) {
                glyph = quint16(ch + s.idDelta);
            } else {
                const qint64 at = s.idRangeOffsetPos + 2 * (s.idRangeOffset / 2 + ch - s.startCode);
                glyph = sub.Has(at, 2) ? sub.U16(at) : 0;
                if (glyph != 0)
                    glyph = quint16(glyph + s.idDelta);
            }
            m_glyphs[size_t(ch)] = glyph;
        }
    }
}
