#pragma once

#include "pagespool_global.h"

#include <QByteArray>
#include <QtGlobal>

#include <vector>

// One glyph of the glyph table: its header and where its bytes lie in the font.
class PAGESPOOL_EXPORT TtfGlyfBase
{
public:
    TtfGlyfBase() = default;
    virtual ~TtfGlyfBase() = default;
    TtfGlyfBase(const TtfGlyfBase &) = delete;
    TtfGlyfBase &operator=(const TtfGlyfBase &) = delete;

    // Reads what follows the glyph header, from pos up to end (the glyph's last byte + 1).
    virtual int Parse(const QByteArray &font, qint64 pos, qint64 end);
    // Indices of the glyphs this one is built from, or null.
    virtual const std::vector<quint16> *Components() const { return nullptr; }

    qint16 numberOfContours = 0;
    qint16 xMin = 0;
    qint16 yMin = 0;
    qint16 xMax = 0;
    qint16 yMax = 0;
    quint32 newOffset = 0;
    quint16 index = 0;
    quint32 length = 0;
    qint64 position = 0;
};
