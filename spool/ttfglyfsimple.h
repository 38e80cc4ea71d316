#pragma once

#include "ttfglyfbase.h"

// A glyph with its own outline, or an empty glyph.
class PAGESPOOL_EXPORT TtfGlyfSimple : public TtfGlyfBase
{
public:
    int Parse(const QByteArray &, qint64, qint64) override { return 1; }
};
