// Built with AddressSanitizer: any read or write outside the font bytes stops the test.
#include "nolutestsupport.h"
#include "ttfcmap.h"
#include "ttffont.h"
#include "ttftestfont.h"

#include <QRandomGenerator>

using namespace TtfTestFont;

class TestTtfHostile : public QObject
{
    Q_OBJECT
private slots:
    void truncatedFonts_data();
    void truncatedFonts();
    void craftedFields_data();
    void craftedFields();
    void randomDamage();
    void deepCompositeChain();
};

namespace {
// Loads, marks and builds both kinds of file; the answers may be anything, the memory must stay whole.
void exercise(const QByteArray &bytes)
{
    QByteArray data = bytes;
    TtfFont font;
    QString face;
    font.LoadDataGetName(data, &face);
    font.MarkChars(QStringLiteral("A\u00C4\u00A8x"));
    QByteArray out;
    if (font.BuildFontFile(&out, QStringLiteral("Qpf_1_2_3"), true)) {
        TtfFont again;
        again.LoadData(out);
        again.MarkChars(QStringLiteral("A"));
        QByteArray twice;
        again.BuildFontFile(&twice, QStringLiteral("Q"), false);
    }
    font.BuildFontFile(&out, QStringLiteral("Q"), false);
}

void put16(QByteArray &b, int pos, quint16 v)
{
    if (pos >= 0 && pos + 2 <= b.size())
        qToBigEndian<quint16>(v, b.data() + pos);
}

void put32(QByteArray &b, int pos, quint32 v)
{
    if (pos >= 0 && pos + 4 <= b.size())
        qToBigEndian<quint32>(v, b.data() + pos);
}

QByteArray small()
{
    return assemble(smallFont());
}

int entryOf(const QByteArray &font, const char *tag)
{
    for (int i = 0; i < u16(font, 4); ++i)
        if (font.mid(12 + 16 * i, 4) == QByteArray(tag))
            return 12 + 16 * i;
    return -1;
}
} // namespace

void TestTtfHostile::truncatedFonts_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray font = small();
    for (int n = 0; n < font.size(); ++n)
        QTest::addRow("small font cut at %d", n) << font.left(n);
    QFile f(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray dejavu = f.readAll();
    for (int n : {0, 11, 12, 100, 300, 301, 1000, 5000, 20000, 100000, 300000, dejavu.size() - 1})
        QTest::addRow("system font cut at %d", n) << dejavu.left(n);
}

void TestTtfHostile::truncatedFonts()
{
    QFETCH(QByteArray, bytes);
    exercise(bytes);
}

void TestTtfHostile::craftedFields_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray font = small();
    auto patched = [&](const char *tag, int field, quint32 value, bool wide) {
        QByteArray b = font;
        const int at = entryOf(b, tag);
        const int table = int(u32(b, at + 8));
        if (wide)
            put32(b, table + field, value);
        else
            put16(b, table + field, quint16(value));
        return b;
    };
    QByteArray manyTables = font;
    put16(manyTables, 4, 0xFFFF);
    QTest::newRow("table count 65535") << manyTables;
    QByteArray farTable = font;
    put32(farTable, entryOf(farTable, "glyf") + 8, 0xFFFFFFF0);
    QTest::newRow("glyph table offset past the end") << farTable;
    QByteArray longTable = font;
    put32(longTable, entryOf(longTable, "name") + 12, 0x7FFFFFFF);
    QTest::newRow("name table length past the end") << longTable;
    QTest::newRow("cmap with 65535 subtables") << patched("cmap", 2, 0xFFFF, false);
    QTest::newRow("cmap subtable offset past the end") << patched("cmap", 8, 0x7FFFFFF0, true);
    QTest::newRow("format 4 with 32767 segments") << patched("cmap", 12 + 6, 0xFFFE, false);
    QTest::newRow("format 4 length beyond the table") << patched("cmap", 12 + 2, 0xFFFF, false);
    QTest::newRow("65535 glyphs") << patched("maxp", 4, 0xFFFF, false);
    QTest::newRow("long offsets in a short table") << patched("head", 50, 1, false);
    QTest::newRow("name count 65535") << patched("name", 2, 0xFFFF, false);
    QTest::newRow("name strings far away") << patched("name", 4, 0xFFF0, false);
    QTest::newRow("name text length 65535") << patched("name", 6 + 8, 0xFFFF, false);
    // Glyph 3 is the composite: say that every component is followed by more, and instructions.
    QByteArray endless = font;
    const int glyf = int(u32(endless, entryOf(endless, "glyf") + 8));
    put16(endless, glyf + 54 + 10, 0x0021 | 0x0100);
    put16(endless, glyf + 54 + 16, 0x0021 | 0x0100);
    QTest::newRow("components without end") << endless;
    QByteArray selfLoop = font;
    put16(selfLoop, glyf + 54 + 12, 3);
    put16(selfLoop, glyf + 54 + 18, 3);
    QTest::newRow("composite of itself") << selfLoop;
}

void TestTtfHostile::craftedFields()
{
    QFETCH(QByteArray, bytes);
    exercise(bytes);
}

void TestTtfHostile::randomDamage()
{
    QRandomGenerator random(20261217);
    const QByteArray font = small();
    for (int round = 0; round < 3000; ++round) {
        QByteArray b = font;
        const int hits = 1 + int(random.bounded(4));
        for (int h = 0; h < hits; ++h)
            b[int(random.bounded(b.size()))] = char(random.bounded(256));
        exercise(b);
    }
}

void TestTtfHostile::deepCompositeChain()
{
    // Each glyph is made of the next one: marking the first walks 20000 levels.
    const int count = 20000;
    QVector<QByteArray> glyphs;
    for (int i = 0; i < count - 1; ++i)
        glyphs.append(compositeGlyph({quint16(i + 1)}));
    glyphs.append(simpleGlyph());
    const auto gl = glyfLoca(glyphs, true);
    Tables t = smallFont();
    for (auto &table : t) {
        if (table.first == "glyf")
            table.second = gl.first;
        else if (table.first == "loca")
            table.second = gl.second;
        else if (table.first == "maxp")
            table.second = maxp(quint16(count));
        else if (table.first == "head")
            table.second = head(1);
    }
    QByteArray data = assemble(t);
    TtfFont font;
    QVERIFY(font.LoadData(data) > 0);
    font.MarkChars(QStringLiteral("A")); // glyph 1
    QCOMPARE(font.UsedGlyphCount(), quint32(count - 1));
}

NOLU_TEST_MAIN(TestTtfHostile)
#include "tst_ttfhostile.moc"
