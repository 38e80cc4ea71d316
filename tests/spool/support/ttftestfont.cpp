#include "ttftestfont.h"

#include <QtEndian>

#include <tuple>

namespace TtfTestFont {

namespace {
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

void pad4(QByteArray &b)
{
    while (b.size() % 4)
        b.append('\0');
}
} // namespace

quint16 u16(const QByteArray &b, int pos)
{
    return qFromBigEndian<quint16>(b.constData() + pos);
}

quint32 u32(const QByteArray &b, int pos)
{
    return qFromBigEndian<quint32>(b.constData() + pos);
}

QByteArray assemble(const Tables &tables)
{
    const int n = int(tables.size());
    QByteArray out = be32(0x00010000) + be16(quint16(n)) + be16(0) + be16(0) + be16(0);
    QByteArray dir;
    QByteArray body;
    const int base = 12 + 16 * n;
    for (const auto &t : tables) {
        dir += t.first.left(4) + be32(0) + be32(quint32(base + body.size())) + be32(quint32(t.second.size()));
        body += t.second;
        pad4(body);
    }
    return out + dir + body;
}

QByteArray head(qint16 indexToLocFormat)
{
    QByteArray b = be32(0x00010000) + be32(0x00010000) + be32(0) + be32(0x5F0F3CF5);
    b += be16(0) + be16(1000) + QByteArray(16, '\0');
    b += be16(0) + be16(0) + be16(1000) + be16(1000);
    b += be16(0) + be16(8) + be16(2) + be16(quint16(indexToLocFormat)) + be16(0);
    return b;
}

QByteArray maxp(quint16 numGlyphs)
{
    return be32(0x00010000) + be16(numGlyphs) + QByteArray(26, '\0');
}

QByteArray post()
{
    return be32(0x00030000) + QByteArray(28, '\0');
}

QByteArray cmap4(const std::vector<Segment> &segmentsIn, const QVector<quint16> &glyphIds)
{
    std::vector<Segment> segs = segmentsIn;
    segs.push_back({0xFFFF, 0xFFFF, 1, 0});
    const quint16 segCount = quint16(segs.size());
    QByteArray body = be16(0) + be16(quint16(segCount * 2)) + be16(0) + be16(0) + be16(0);
    for (const Segment &s : segs)
        body += be16(s.end);
    body += be16(0);
    for (const Segment &s : segs)
        body += be16(s.start);
    for (const Segment &s : segs)
        body += be16(quint16(s.delta));
    for (const Segment &s : segs)
        body += be16(s.rangeOffset);
    for (quint16 g : glyphIds)
        body += be16(g);
    // Format and length first; the language field opens the body.
    return be16(4) + be16(quint16(body.size() + 4)) + body;
}

QByteArray cmap(const std::vector<std::tuple<quint16, quint16, QByteArray>> &subtables)
{
    QByteArray head = be16(0) + be16(quint16(subtables.size()));
    QByteArray body;
    const int base = 4 + 8 * int(subtables.size());
    for (const auto &s : subtables) {
        head += be16(std::get<0>(s)) + be16(std::get<1>(s)) + be32(quint32(base + body.size()));
        body += std::get<2>(s);
        pad4(body);
    }
    return head + body;
}

QByteArray simpleGlyph()
{
    QByteArray g = be16(1) + be16(0) + be16(0) + be16(10) + be16(10);
    g += be16(0) + be16(0);
    g.append(char(0x37)).append(char(10)).append(char(10)).append('\0');
    return g;
}

QByteArray compositeGlyph(const QVector<quint16> &components)
{
    QByteArray g = be16(0xFFFF) + be16(0) + be16(0) + be16(10) + be16(10);
    for (int i = 0; i < components.size(); ++i) {
        const quint16 flags = quint16((i + 1 < components.size() ? 0x0020 : 0) | 0x0002);
        g += be16(flags) + be16(components[i]);
        g.append('\0').append('\0');
    }
    return g;
}

std::pair<QByteArray, QByteArray> glyfLoca(const QVector<QByteArray> &glyphs, bool longFormat)
{
    QByteArray glyf;
    QByteArray loca;
    auto entry = [&](quint32 off) { loca += longFormat ? be32(off) : be16(quint16(off / 2)); };
    for (const QByteArray &g : glyphs) {
        entry(quint32(glyf.size()));
        glyf += g;
        if (glyf.size() % 2)
            glyf.append('\0');
    }
    entry(quint32(glyf.size()));
    return {glyf, loca};
}

QByteArray name(const std::vector<std::tuple<quint16, quint16, quint16, QString>> &records)
{
    const quint16 count = quint16(records.size());
    QByteArray head = be16(0) + be16(count) + be16(quint16(6 + 12 * count));
    QByteArray strings;
    for (const auto &r : records) {
        QByteArray text;
        const QString &s = std::get<3>(r);
        if (std::get<0>(r) == 1) {
            text = s.toLatin1();
        } else {
            for (QChar c : s)
                text += be16(c.unicode());
        }
        head += be16(std::get<0>(r)) + be16(std::get<1>(r)) + be16(0x409) + be16(std::get<2>(r));
        head += be16(quint16(text.size())) + be16(quint16(strings.size()));
        strings += text;
    }
    return head + strings;
}

Tables smallFont()
{
    const auto gl = glyfLoca({simpleGlyph(), simpleGlyph(), simpleGlyph(), compositeGlyph({1, 2})}, false);
    const QByteArray map = cmap4({{0x41, 0x41, qint16(1 - 0x41), 0}, {0xA8, 0xA8, qint16(2 - 0xA8), 0},
                                  {0xC4, 0xC4, qint16(3 - 0xC4), 0}});
    return {{"head", head(0)},
            {"maxp", maxp(4)},
            {"cmap", cmap({std::make_tuple(quint16(3), quint16(1), map)})},
            {"loca", gl.second},
            {"glyf", gl.first},
            {"post", post()},
            {"name", name({std::make_tuple(quint16(3), quint16(1), quint16(1), QStringLiteral("Tiny")),
                           std::make_tuple(quint16(3), quint16(1), quint16(2), QStringLiteral("Regular"))})}};
}

std::pair<quint32, quint32> tableOf(const QByteArray &font, const char *tag)
{
    const int n = u16(font, 4);
    for (int i = 0; i < n; ++i) {
        const int at = 12 + 16 * i;
        if (font.mid(at, 4) == QByteArray(tag))
            return {u32(font, at + 8), u32(font, at + 12)};
    }
    return {0, 0};
}

} // namespace TtfTestFont
