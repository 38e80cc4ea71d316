#include "ttfcmapsub.h"

TtfCmapSub::TtfCmapSub() : m_glyphs(0x10000, 0) {}

int TtfCmapSub::Read(const QByteArray &, qint64)
{
    return 0;
}
