#pragma once

#include "pagespool_global.h"
#include "ttfcmapsub4.h"

#include <memory>

// The character map: the last Windows format 4 subtable in record order is the one used.
class PAGESPOOL_EXPORT TtfCmap
{
public:
    void Read(const QByteArray &font, qint64 start, qint64 end);
    // 0 when no subtable qualified.
    quint16 CharToGlyph(quint16 code) const { return subtable ? subtable->CharToGlyph(code) : 0; }

    quint16 version = 0;
    quint16 numTables = 0;
    quint16 platformID = 0;
    quint16 encodingID = 0;
    quint32 offset = 0;
    quint16 format = 0;
    std::unique_ptr<TtfCmapSub4> subtable;
};
