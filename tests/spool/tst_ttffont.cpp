#include "nolutestsupport.h"
#include "ttfcmap.h"
#include "ttffont.h"
#include "ttfglyf.h"
#include "ttfglyphuse.h"
#include "ttfname.h"
#include "ttftestfont.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <set>
#include <tuple>

using namespace TtfTestFont;

// FreeType is the independent reader: what it makes of our font files is what a renderer sees.
class FreeTypeFace
{
public:
    explicit FreeTypeFace(const QByteArray &bytes) : m_bytes(bytes)
    {
        if (FT_Init_FreeType(&m_lib) == 0)
            FT_New_Memory_Face(m_lib, reinterpret_cast<const FT_Byte *>(m_bytes.constData()),
                               FT_Long(m_bytes.size()), 0, &m_face);
    }
    ~FreeTypeFace()
    {
        if (m_face)
            FT_Done_Face(m_face);
        if (m_lib)
            FT_Done_FreeType(m_lib);
    }
    FT_Face face() const { return m_face; }
    int points(unsigned glyph) const
    {
        if (FT_Load_Glyph(m_face, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) != 0)
            return -1;
        return m_face->glyph->format == FT_GLYPH_FORMAT_OUTLINE ? m_face->glyph->outline.n_points : 0;
    }
    // The direct components of a composite glyph; empty for other glyphs.
    QVector<unsigned> components(unsigned glyph) const
    {
        QVector<unsigned> out;
        if (FT_Load_Glyph(m_face, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_RECURSE) != 0
            || m_face->glyph->format != FT_GLYPH_FORMAT_COMPOSITE)
            return out;
        for (FT_UInt i = 0; i < m_face->glyph->num_subglyphs; ++i) {
            FT_Int index, arg1, arg2;
            FT_UInt flags;
            FT_Matrix m;
            FT_Get_SubGlyph_Info(m_face->glyph, i, &index, &flags, &arg1, &arg2, &m);
            out.append(unsigned(index));
        }
        return out;
    }

private:
    QByteArray m_bytes;
    FT_Library m_lib = nullptr;
    FT_Face m_face = nullptr;
};

class TestTtfFont : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void subsetOfASystemFont();
    void fullBuildKeepsEveryOutline();
    void fileLayout();
    void compositeMarksItsComponents_data();
    void compositeMarksItsComponents();
    void characterMapSelection_data();
    void characterMapSelection();
    void rangeOffsetMapping();
    void lastSegmentEndsTheWalk();
    void locaRepairs_data();
    void locaRepairs();
    void names();
    void buildsWithoutPostOrName_data();
    void buildsWithoutPostOrName();
    void withoutGlyfThereIsNothingToBuild();
    void longerFaceMovesTheTablesAfterTheName();

private:
    QByteArray m_dejavu;
};

namespace {
QByteArray fontFile(const char *name)
{
    for (const char *dir : {"/usr/share/fonts/truetype/dejavu/", "/usr/share/fonts/truetype/liberation/"}) {
        QFile f(QString::fromLatin1(dir) + QString::fromLatin1(name));
        if (f.open(QIODevice::ReadOnly))
            return f.readAll();
    }
    return QByteArray();
}

quint32 fileSum(const QByteArray &font)
{
    return TtfFont::TableChecksum(font, 0, font.size());
}

struct Entry
{
    QByteArray tag;
    quint32 checkSum, offset, length;
};

QVector<Entry> directory(const QByteArray &font)
{
    QVector<Entry> out;
    for (int i = 0; i < u16(font, 4); ++i) {
        const int at = 12 + 16 * i;
        out.append({font.mid(at, 4), u32(font, at + 4), u32(font, at + 8), u32(font, at + 12)});
    }
    return out;
}

Tables replaced(Tables tables, const char *tag, const QByteArray &bytes)
{
    for (auto &t : tables)
        if (t.first == tag)
            t.second = bytes;
    return tables;
}

Tables without(Tables tables, const char *tag)
{
    Tables out;
    for (auto &t : tables)
        if (t.first != tag)
            out.push_back(t);
    return out;
}
} // namespace

void TestTtfFont::initTestCase()
{
    m_dejavu = fontFile("DejaVuSans.ttf");
    QVERIFY2(!m_dejavu.isEmpty(), "DejaVu Sans (fonts-dejavu-core) is needed");
}

void TestTtfFont::subsetOfASystemFont()
{
    FreeTypeFace source(m_dejavu);
    QVERIFY(source.face());
    // A composite accented capital of the Latin-1 range, whose components are outlines of their own.
    ushort accented = 0;
    unsigned composite = 0;
    QVector<unsigned> parts;
    for (ushort c = 0xC0; c <= 0xDD && !accented; ++c) {
        const unsigned g = FT_Get_Char_Index(source.face(), c);
        parts = source.components(g);
        if (parts.size() >= 2) {
            accented = c;
            composite = g;
        }
    }
    QVERIFY2(accented, "no composite glyph found in the font");

    TtfFont font;
    QByteArray data = m_dejavu;
    QString face;
    QCOMPARE(font.LoadDataGetName(data, &face), 1);
    QCOMPARE(face, QStringLiteral("DejaVu Sans"));
    font.MarkChars(QStringLiteral("B") + QChar(accented) + QChar(0) + QStringLiteral("Z"));
    QByteArray subset;
    QCOMPARE(font.BuildFontFile(&subset, QStringLiteral("Qpf_1a_2b_3c"), true), 1);

    std::set<unsigned> expected{0, FT_Get_Char_Index(source.face(), 'B'), composite};
    for (int i = 0; i < parts.size(); ++i) {
        expected.insert(parts[i]);
        for (unsigned deeper : source.components(parts[i]))
            expected.insert(deeper);
    }
    QCOMPARE(font.UsedGlyphCount(), quint32(expected.size()));

    FreeTypeFace result(subset);
    QVERIFY2(result.face(), "FreeType refused the subset");
    QCOMPARE(QString::fromLatin1(result.face()->family_name), QStringLiteral("Qpf_1a_2b_3c"));
    QCOMPARE(result.face()->num_glyphs, source.face()->num_glyphs);
    for (unsigned g = 0; g < unsigned(source.face()->num_glyphs); ++g) {
        const bool kept = expected.count(g) != 0;
        const int had = source.points(g);
        const int has = result.points(g);
        if (kept)
            QVERIFY2(has == had, qPrintable(QStringLiteral("glyph %1 lost its outline").arg(g)));
        else
            QVERIFY2(has == 0, qPrintable(QStringLiteral("glyph %1 kept an outline").arg(g)));
    }
    QVERIFY(result.points(FT_Get_Char_Index(result.face(), 'Z')) == 0);
    QCOMPARE(fileSum(subset), 0xB1B0AFBAu);
}

void TestTtfFont::fullBuildKeepsEveryOutline()
{
    TtfFont font;
    QByteArray data = fontFile("LiberationSans-Regular.ttf");
    QVERIFY(!data.isEmpty());
    QVERIFY(font.LoadData(data) > 0);
    QByteArray full;
    QCOMPARE(font.BuildFontFile(&full, QStringLiteral("Qpf_9_8_7"), false), 1);
    FreeTypeFace source(data);
    FreeTypeFace result(full);
    QVERIFY(result.face());
    QCOMPARE(QString::fromLatin1(result.face()->family_name), QStringLiteral("Qpf_9_8_7"));
    for (unsigned g = 0; g < unsigned(source.face()->num_glyphs); g += 7)
        QCOMPARE(result.points(g), source.points(g));
    QCOMPARE(fileSum(full), 0xB1B0AFBAu);
}

void TestTtfFont::fileLayout()
{
    TtfFont font;
    QByteArray data = m_dejavu;
    font.LoadData(data);
    QByteArray out;
    QCOMPARE(font.BuildFontFile(&out, QStringLiteral("X"), true), 1);

    const QVector<Entry> dir = directory(out);
    const int n = dir.size();
    QCOMPARE(u32(out, 0), 0x00010000u);
    QCOMPARE(int(u16(out, 4)), n);
    int power = 1, e = 0;
    while (power * 2 <= n) {
        power *= 2;
        ++e;
    }
    QCOMPARE(int(u16(out, 6)), 16 * power);
    QCOMPARE(int(u16(out, 8)), e);
    QCOMPARE(int(u16(out, 10)), 16 * n - 16 * power);

    // Layout tables of the source are dropped; only the kept ones remain, in tag byte order.
    const QList<QByteArray> kept{"OS/2", "cmap", "cvt ", "fpgm", "glyf", "head", "hhea",
                                 "hmtx", "loca", "maxp", "name", "post", "prep"};
    QList<QByteArray> tags;
    for (const Entry &en : dir)
        tags.append(en.tag);
    QList<QByteArray> expectedTags;
    for (const QByteArray &t : kept)
        if (tableOf(m_dejavu, t.constData()).second != 0)
            expectedTags.append(t);
    QCOMPARE(tags, expectedTags);
    QVERIFY(tableOf(m_dejavu, "GSUB").second != 0);

    // Tables follow one another in the builder's order, each on a four-byte boundary.
    const QList<QByteArray> order{"hhea", "hmtx", "maxp", "OS/2", "cvt ", "fpgm", "prep",
                                  "cmap", "post", "name", "glyf", "loca", "head"};
    quint32 expectedOffset = 12 + 16 * quint32(n);
    for (const QByteArray &t : order) {
        const auto it = std::find_if(dir.begin(), dir.end(), [&](const Entry &en) { return en.tag == t; });
        if (it == dir.end())
            continue;
        QCOMPARE(it->offset, expectedOffset);
        if (t != "head")
            QCOMPARE(it->checkSum, TtfFont::TableChecksum(out, it->offset, it->length));
        expectedOffset = (it->offset + it->length + 3) & ~3u;
    }
    QCOMPARE(quint32(out.size()), expectedOffset);
    // The head entry keeps the source's checksum: only checkSumAdjustment, which it leaves out, changed.
    const QVector<Entry> sourceDir = directory(m_dejavu);
    const auto sourceHead = std::find_if(sourceDir.begin(), sourceDir.end(), [](const Entry &en) { return en.tag == "head"; });
    const auto head = std::find_if(dir.begin(), dir.end(), [](const Entry &en) { return en.tag == "head"; });
    QCOMPARE(head->checkSum, sourceHead->checkSum);
    QCOMPARE(fileSum(out), 0xB1B0AFBAu);
}

void TestTtfFont::compositeMarksItsComponents_data()
{
    QTest::addColumn<QVector<QByteArray>>("glyphs");
    QTest::addColumn<QString>("marked");
    QTest::addColumn<QList<int>>("used");
    const QByteArray s = simpleGlyph();
    QTest::newRow("A and A-diaeresis") << QVector<QByteArray>{s, s, s, compositeGlyph({1, 2})}
                                       << QStringLiteral("A\u00C4") << QList<int>{0, 1, 2, 3};
    QTest::newRow("nothing marked") << QVector<QByteArray>{s, s, s, compositeGlyph({1, 2})} << QString()
                                    << QList<int>{0};
    QTest::newRow("names itself") << QVector<QByteArray>{s, s, s, compositeGlyph({3, 1})}
                                  << QStringLiteral("\u00C4") << QList<int>{0, 1, 3};
    QTest::newRow("component beyond the glyphs") << QVector<QByteArray>{s, s, s, compositeGlyph({40, 2})}
                                                 << QStringLiteral("\u00C4") << QList<int>{0, 2, 3};
    QTest::newRow("composite glyph zero") << QVector<QByteArray>{compositeGlyph({2}), s, s, s}
                                          << QString() << QList<int>{0, 2};
}

void TestTtfFont::compositeMarksItsComponents()
{
    QFETCH(QVector<QByteArray>, glyphs);
    QFETCH(QString, marked);
    QFETCH(QList<int>, used);
    const auto gl = glyfLoca(glyphs, false);
    QByteArray data = assemble(replaced(replaced(smallFont(), "glyf", gl.first), "loca", gl.second));
    TtfFont font;
    QVERIFY(font.LoadData(data) > 0);
    font.MarkChars(marked);
    QByteArray out;
    QCOMPARE(font.BuildFontFile(&out, QStringLiteral("F"), true), 1);
    QList<int> got(font.GlyphUse()->used.begin(), font.GlyphUse()->used.end());
    QCOMPARE(got, used);

    // Only the used glyphs' bytes are in the new glyph table, and every offset points at them.
    const auto glyf = tableOf(out, "glyf");
    const auto loca = tableOf(out, "loca");
    int expectedLength = 0;
    for (int g : used)
        expectedLength += glyphs[g].size() + glyphs[g].size() % 2;
    QCOMPARE(int(glyf.second), expectedLength);
    quint32 prev = 0;
    for (int g = 0; g <= glyphs.size(); ++g) {
        const quint32 off = quint32(u16(out, int(loca.first) + 2 * g)) * 2;
        QVERIFY(off >= prev);
        if (g > 0) {
            const bool hasBytes = off > prev;
            QCOMPARE(hasBytes, used.contains(g - 1));
        }
        prev = off;
    }
    QCOMPARE(prev, glyf.second);
}

void TestTtfFont::characterMapSelection_data()
{
    QTest::addColumn<QByteArray>("cmapTable");
    QTest::addColumn<int>("glyphOfA");
    const QByteArray toOne = cmap4({{0x41, 0x41, qint16(1 - 0x41), 0}});
    const QByteArray toTwo = cmap4({{0x41, 0x41, qint16(2 - 0x41), 0}});
    QByteArray format12 = QByteArray::fromHex("000c0000000000280000000000000002") + QByteArray(24, '\0');
    QTest::newRow("format 12 record after format 4")
        << cmap({std::make_tuple(quint16(3), quint16(1), toOne), std::make_tuple(quint16(3), quint16(10), format12)})
        << 1;
    QTest::newRow("later format 4 record wins")
        << cmap({std::make_tuple(quint16(3), quint16(0), toOne), std::make_tuple(quint16(3), quint16(1), toTwo)})
        << 2;
    QTest::newRow("other platforms are skipped")
        << cmap({std::make_tuple(quint16(3), quint16(1), toOne), std::make_tuple(quint16(0), quint16(3), toTwo)})
        << 1;
    QTest::newRow("no Windows subtable") << cmap({std::make_tuple(quint16(1), quint16(0), toTwo)}) << 0;
}

void TestTtfFont::characterMapSelection()
{
    QFETCH(QByteArray, cmapTable);
    QFETCH(int, glyphOfA);
    QByteArray data = assemble(replaced(smallFont(), "cmap", cmapTable));
    TtfFont font;
    font.LoadData(data);
    QCOMPARE(int(font.Cmap()->CharToGlyph('A')), glyphOfA);

    // A directory that lists the character map twice uses the later record.
    Tables twice = smallFont();
    twice.insert(twice.begin(), {"cmap", cmap({std::make_tuple(quint16(3), quint16(1), cmap4({}))})});
    twice.push_back({"cmap", cmapTable});
    QByteArray both = assemble(twice);
    TtfFont later;
    later.LoadData(both);
    QCOMPARE(int(later.Cmap()->CharToGlyph('A')), glyphOfA);
}

void TestTtfFont::rangeOffsetMapping()
{
    // Segment 0 maps 'a'..'c' through the glyph id array with idDelta 1: the array holds 2, 0, 65535.
    // Its idRangeOffset counts from its own entry: 2 segments (with the closing one) = 4 bytes.
    const QByteArray map = cmap4({{0x61, 0x63, 1, 4}}, {2, 0, 65535});
    QByteArray data = assemble(replaced(smallFont(), "cmap", cmap({std::make_tuple(quint16(3), quint16(1), map)})));
    TtfFont font;
    font.LoadData(data);
    QCOMPARE(int(font.Cmap()->CharToGlyph('a')), 3);
    QCOMPARE(int(font.Cmap()->CharToGlyph('b')), 0);
    QCOMPARE(int(font.Cmap()->CharToGlyph('c')), 0); // 65535 + 1 wraps to 0
    QCOMPARE(int(font.Cmap()->CharToGlyph('d')), 0);
}

void TestTtfFont::lastSegmentEndsTheWalk()
{
    const QByteArray map = cmap4({{0xF000, 0xFFFE, qint16(-0xF000 + 1), 0}});
    QByteArray data = assemble(replaced(smallFont(), "cmap", cmap({std::make_tuple(quint16(3), quint16(1), map)})));
    TtfFont font;
    font.LoadData(data);
    QCOMPARE(int(font.Cmap()->CharToGlyph(0xF000)), 1);
    QCOMPARE(int(font.Cmap()->CharToGlyph(0xF002)), 3);
    QCOMPARE(int(font.Cmap()->CharToGlyph(0xFFFF)), 0); // the closing segment: 0xFFFF + 1
}

void TestTtfFont::locaRepairs_data()
{
    QTest::addColumn<QByteArray>("loca");
    QTest::addColumn<int>("repairs");
    QTest::addColumn<QList<quint32>>("offsets");
    QTest::addColumn<QByteArray>("handedBack");
    // Four glyphs of 18 bytes: offsets 0, 18, 36, 54, 72 (short entries are halves).
    auto shortLoca = [](std::initializer_list<quint16> halves) {
        QByteArray b;
        for (quint16 h : halves)
            b.append(char(h >> 8)).append(char(h & 0xFF));
        return b;
    };
    QTest::newRow("sound") << shortLoca({0, 9, 18, 27, 36}) << 0 << QList<quint32>{0, 18, 36, 54, 72}
                           << shortLoca({0, 9, 18, 27, 36});
    QTest::newRow("last entry overshoots by the last glyph") << shortLoca({0, 9, 18, 27, 45}) << 1
                                                             << QList<quint32>{0, 18, 36, 54, 72}
                                                             << shortLoca({0, 9, 18, 27, 36});
    QTest::newRow("one decreasing entry") << shortLoca({0, 9, 4, 27, 36}) << 3
                                          << QList<quint32>{0, 18, 18, 18, 18}
                                          << shortLoca({0, 9, 4, 4, 4});
    // The entry that crosses the table's end is read from the bytes after it (here the glyph table's
    // first word, 1) and mended; the rest stay 0.
    QTest::newRow("table shorter than the glyphs") << shortLoca({0, 9}) << 1 << QList<quint32>{0, 18, 18, 0, 0}
                                                   << shortLoca({0, 9});
}

void TestTtfFont::locaRepairs()
{
    QFETCH(QByteArray, loca);
    QFETCH(int, repairs);
    QFETCH(QList<quint32>, offsets);
    QFETCH(QByteArray, handedBack);
    const QByteArray s = simpleGlyph();
    const QByteArray glyf = glyfLoca({s, s, s, s}, false).first;
    QByteArray data = assemble(replaced(replaced(smallFont(), "glyf", glyf), "loca", loca));
    const QByteArray original = data;
    TtfFont font;
    QVERIFY(font.LoadData(data) > 0);
    QCOMPARE(int(font.RepairCount), repairs);
    QCOMPARE(QList<quint32>(font.Loca()->offsets.begin(), font.Loca()->offsets.end()), offsets);
    const auto at = tableOf(data, "loca");
    QCOMPARE(data.mid(int(at.first), loca.size()), handedBack);
    if (repairs == 0)
        QCOMPARE(data, original);
    for (int g = 0; g < 4; ++g)
        QCOMPARE(font.Glyf()->Glyph(quint32(g))->length, offsets[g + 1] > offsets[g] ? offsets[g + 1] - offsets[g] : 0u);
}

void TestTtfFont::names()
{
    QByteArray platformOne = name({std::make_tuple(quint16(1), quint16(0), quint16(1), QStringLiteral("MacName")),
                                   std::make_tuple(quint16(3), quint16(1), quint16(4), QStringLiteral("Full Name")),
                                   std::make_tuple(quint16(3), quint16(1), quint16(1), QStringLiteral("Family"))});
    // An odd length on the Windows full name: five bytes read as two code units.
    platformOne[6 + 12 + 8 + 1] = char(5);
    QByteArray data = assemble(replaced(smallFont(), "name", platformOne));
    TtfFont font;
    QString face;
    QCOMPARE(font.LoadDataGetName(data, &face), 1);
    QCOMPARE(face, QStringLiteral("Fu"));
    QCOMPARE(font.Name()->records[0].bytes, QByteArray("MacName"));
    QVERIFY(font.Name()->records[0].text.isEmpty());

    QByteArray out;
    QCOMPARE(font.BuildFontFile(&out, QStringLiteral("Qpf_1_1_1"), false), 1);
    TtfFont rebuilt;
    QCOMPARE(rebuilt.LoadDataGetName(out, &face), 1);
    QCOMPARE(face, QStringLiteral("Qpf_1_1_1"));
    QCOMPARE(rebuilt.Name()->records[0].bytes, QByteArray("MacName"));
    QCOMPARE(rebuilt.Name()->records[2].text, QStringLiteral("Qpf_1_1_1"));
}

void TestTtfFont::buildsWithoutPostOrName_data()
{
    QTest::addColumn<QByteArray>("missing");
    QTest::addColumn<quint32>("nameLength");
    QTest::newRow("no post: empty name table") << QByteArray("post") << 6u;
    QTest::newRow("no name: no name table") << QByteArray("name") << 0u;
}

void TestTtfFont::buildsWithoutPostOrName()
{
    QFETCH(QByteArray, missing);
    QFETCH(quint32, nameLength);
    QByteArray data = assemble(without(smallFont(), missing.constData()));
    TtfFont font;
    QVERIFY(font.LoadData(data) > 0);
    QCOMPARE(font.Parse(), 0);
    QByteArray out;
    QCOMPARE(font.BuildFontFile(&out, QStringLiteral("N"), true), 1);
    QCOMPARE(tableOf(out, "name").second, nameLength);
    QCOMPARE(fileSum(out), 0xB1B0AFBAu);
}

void TestTtfFont::withoutGlyfThereIsNothingToBuild()
{
    QByteArray data = assemble(without(smallFont(), "glyf"));
    TtfFont font;
    QCOMPARE(font.LoadData(data), quint32(data.size()));
    QCOMPARE(font.Parse(), 0);
    font.MarkChars(QStringLiteral("A"));
    QCOMPARE(font.UsedGlyphCount(), 0u);
    QByteArray out("untouched");
    QCOMPARE(font.BuildFontFile(&out, QStringLiteral("N"), true), 0);
    QCOMPARE(out, QByteArray("untouched"));
}

void TestTtfFont::longerFaceMovesTheTablesAfterTheName()
{
    QByteArray data = assemble(smallFont());
    TtfFont font;
    font.LoadData(data);
    QByteArray shortFace, longFace;
    font.BuildFontFile(&shortFace, QStringLiteral("Q"), false);
    font.BuildFontFile(&longFace, QStringLiteral("Qpf_12345678_9abcdef0_1"), false);
    const int growth = 2 * (QStringLiteral("Qpf_12345678_9abcdef0_1").size() - 1);
    QCOMPARE(tableOf(longFace, "name").second, tableOf(shortFace, "name").second + quint32(growth));
    QVERIFY(tableOf(longFace, "glyf").first > tableOf(shortFace, "glyf").first);
    QCOMPARE(longFace.mid(int(tableOf(longFace, "glyf").first), int(tableOf(longFace, "glyf").second)),
             shortFace.mid(int(tableOf(shortFace, "glyf").first), int(tableOf(shortFace, "glyf").second)));
    QCOMPARE(fileSum(longFace), 0xB1B0AFBAu);
}

NOLU_TEST_MAIN(TestTtfFont)
#include "tst_ttffont.moc"
