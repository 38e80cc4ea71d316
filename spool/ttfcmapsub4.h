#pragma once

#include "ttfcmapsub.h"
#include "ttfrecords.h"

// A format 4 (segment mapping) subtable.
class PAGESPOOL_EXPORT TtfCmapSub4 : public TtfCmapSub
{
public:
    int Read(const QByteArray &font, qint64 pos) override;
    void BuildMaps() override;

    quint16 length = 0;
    quint16 language = 0;
    quint16 segCountX2 = 0;
    quint16 searchRange = 0;
    quint16 entrySelector = 0;
    quint16 rangeShift = 0;
    quint16 reservedPad = 0;
    qint64 start = 0; // position of the format field
    qint64 end = 0;
    std::vector<TtfCmapSeg> segments;

private:
    const QByteArray *m_font = nullptr; // the bytes Read was given, only while the maps are built
};
