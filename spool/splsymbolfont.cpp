#include "splsymbolfont.h"

#include "ttffont.h"

#include <QtEndian>

#include <map>

namespace {
const int kGlyphs = 192;
const int kEm = 1000;

QByteArray be16(quint16 v)
{
    QByteArray b(2, '\0');
    qToBigEndian<quint16>(v, b.data());
    return b;
}

QByteArray be32(quint32 v)
{
    QByteArray b(4, '\0');
    qToBigEndian<quint32>(v, b.data());
    return b;
}

// A box outline whose height and width vary with the glyph, so that glyphs can be told apart.
QByteArray boxGlyph(int index)
{
    const qint16 w = qint16(300 + (index * 37) % 300);
    const qint16 h = qint16(200 + (index * 53) % 500);
    QByteArray g = be16(1) + be16(50) + be16(0) + be16(quint16(50 + w)) + be16(quint16(h));
    g += be16(3) + be16(0);
    const char flags[4] = {0x01, 0x01, 0x01, 0x01};
    g.append(flags, 4);
    const qint16 xs[4] = {50, w, 0, qint16(-w)};
    const qint16 ys[4] = {0, 0, h, 0};
    for (qint16 x : xs)
        g += be16(quint16(x));
    for (qint16 y : ys)
        g += be16(quint16(y));
    return g;
}

QByteArray cmapTable()
{
    // Two segments and the closing one; deltas map U+F020 to glyph 1 and U+F0A0 to glyph 96.
    const quint16 ends[3] = {0xF07E, 0xF0FE, 0xFFFF};
    const quint16 starts[3] = {0xF020, 0xF0A0, 0xFFFF};
    const qint16 deltas[3] = {qint16(1 - 0xF020), qint16(96 - 0xF0A0), 1};
    QByteArray sub = be16(4) + be16(0) + be16(0) + be16(6) + be16(4) + be16(1) + be16(2);
    for (quint16 e : ends)
        sub += be16(e);
    sub += be16(0);
    for (quint16 s : starts)
        sub += be16(s);
    for (qint16 d : deltas)
        sub += be16(quint16(d));
    sub += be16(0) + be16(0) + be16(0);
    qToBigEndian<quint16>(quint16(sub.size()), sub.data() + 2);
    return be16(0) + be16(1) + be16(3) + be16(0) + be32(12) + sub;
}

QByteArray nameTable()
{
    const QString texts[2] = {QStringLiteral("Symbol"), QStringLiteral("Regular")};
    QByteArray head = be16(0) + be16(3) + be16(6 + 12 * 3);
    QByteArray strings;
    const quint16 ids[3] = {1, 2, 4};
    for (int i = 0; i < 3; ++i) {
        QByteArray text;
        for (QChar c : texts[i == 1 ? 1 : 0])
            text += be16(c.unicode());
        head += be16(3) + be16(0) + be16(0x409) + be16(ids[i]) + be16(quint16(text.size()))
            + be16(quint16(strings.size()));
        strings += text;
    }
    return head + strings;
}

QByteArray build()
{
    QByteArray glyf;
    QByteArray loca;
    for (int i = 0; i < kGlyphs; ++i) {
        loca += be16(quint16(glyf.size() / 2));
        glyf += boxGlyph(i);
    }
    loca += be16(quint16(glyf.size() / 2));
    QByteArray hmtx;
    for (int i = 0; i < kGlyphs; ++i)
        hmtx += be16(quint16(400 + (i * 37) % 300)) + be16(50);

    QByteArray head = be32(0x00010000) + be32(0x00010000) + be32(0) + be32(0x5F0F3CF5);
    head += be16(0x000B) + be16(kEm) + QByteArray(16, '\0');
    head += be16(0) + be16(quint16(-200)) + be16(700) + be16(800);
    head += be16(0) + be16(8) + be16(2) + be16(0) + be16(0);
    QByteArray hhea = be32(0x00010000) + be16(800) + be16(quint16(-200)) + be16(0) + be16(700);
    hhea += be16(0) + be16(0) + be16(650) + be16(1) + be16(0) + be16(0) + QByteArray(8, '\0');
    hhea += be16(0) + be16(kGlyphs);
    QByteArray maxp = be32(0x00010000) + be16(kGlyphs) + be16(4) + be16(1) + be16(0) + be16(0)
        + be16(2) + QByteArray(16, '\0');
    const QByteArray post = be32(0x00030000) + QByteArray(28, '\0');

    std::map<QByteArray, QByteArray> tables{{"cmap", cmapTable()}, {"glyf", glyf}, {"head", head},
                                           {"hhea", hhea},         {"hmtx", hmtx}, {"loca", loca},
                                           {"maxp", maxp},         {"name", nameTable()},
                                           {"post", post}};
    QByteArray font = TtfFont::AssembleTables(tables);
    const int headAt = font.indexOf(head);
    qToBigEndian<quint32>(0xB1B0AFBA - TtfFont::TableChecksum(font, 0, font.size()),
                          font.data() + headAt + 8);
    return font;
}
} // namespace

const QByteArray &SplSymbolFont::Data()
{
    static const QByteArray data = build();
    return data;
}
