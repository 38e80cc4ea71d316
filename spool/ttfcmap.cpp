#include "ttfcmap.h"

#include "ttfreader.h"

void TtfCmap::Read(const QByteArray &font, qint64 start, qint64 end)
{
    TtfReader r(font, start, end);
    version = r.U16(start);
    numTables = r.U16(start + 2);
    for (qint64 i = 0; i < numTables && r.ok; ++i) {
        const qint64 rec = start + 4 + 8 * i;
        platformID = r.U16(rec);
        encodingID = r.U16(rec + 2);
        offset = r.U32(rec + 4);
        if (!r.ok)
            break;
        TtfReader at(font, start, end);
        format = at.U16(start + offset);
        if (!at.ok || format != 4 || platformID != 3 || encodingID > 2)
            continue;
        subtable = std::make_unique<TtfCmapSub4>();
        subtable->Read(font, start + offset + 2);
    }
}
