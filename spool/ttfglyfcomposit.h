#pragma once

#include "ttfglyfbase.h"

// A glyph built from other glyphs.
class PAGESPOOL_EXPORT TtfGlyfComposit : public TtfGlyfBase
{
public:
    // Collects the component indices; answers the number of bytes walked.
    int Parse(const QByteArray &font, qint64 pos, qint64 end) override;
    const std::vector<quint16> *Components() const override { return &m_components; }

private:
    std::vector<quint16> m_components;
};
