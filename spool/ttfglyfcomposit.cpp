#include "ttfglyfcomposit.h"

#include "ttfreader.h"

namespace {
enum : quint16 {
    ArgsAreWords = 0x0001,
    HaveScale = 0x0008,
    MoreComponents = 0x0020,
    HaveXYScale = 0x0040,
    HaveTwoByTwo = 0x0080,
    HaveInstructions = 0x0100
};
} // namespace

int TtfGlyfComposit::Parse(const QByteArray &font, qint64 pos, qint64 end)
{
    m_components.clear();
    TtfReader r(font, pos, end);
    qint64 at = pos;
    quint16 flags = 0;
    do {
        flags = r.U16(at);
        const quint16 glyph = r.U16(at + 2);
        if (!r.ok)
            return int(at - pos);
        m_components.push_back(glyph);
        at += 4;
        at += (flags & ArgsAreWords) ? 4 : 2;
        if (flags & HaveScale)
            at += 2;
        else if (flags & HaveXYScale)
            at += 4;
        else if (flags & HaveTwoByTwo)
            at += 8;
    } while ((flags & MoreComponents) && at < end);
    if (flags & HaveInstructions) {
        const quint16 count = r.U16(at);
        if (r.ok)
            at += 2 + count;
    }
    return int(at - pos);
}
