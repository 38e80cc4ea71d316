#pragma once

#include "pagespool_global.h"

#include <QByteArray>
#include <QtGlobal>

#include <vector>

// Base of the character-map subtable readers: holds the character-to-glyph map.
class PAGESPOOL_EXPORT TtfCmapSub
{
public:
    TtfCmapSub();
    virtual ~TtfCmapSub() = default;
    TtfCmapSub(const TtfCmapSub &) = delete;
    TtfCmapSub &operator=(const TtfCmapSub &) = delete;

    // Reads the subtable whose format field ends at pos.
    virtual int Read(const QByteArray &font, qint64 pos);
    virtual void BuildMaps() {}

    quint16 CharToGlyph(quint16 code) const { return m_glyphs[code]; }

protected:
    // Indexed by character code; 0 for codes without a glyph.
    std::vector<quint16> m_glyphs;
};
