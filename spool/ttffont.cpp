#include "ttffont.h"

#include "spllogfont.h"
#include "ttfcmap.h"
#include "ttfglyf.h"
#include "ttfglyphuse.h"
#include "ttfname.h"
#include "ttfreader.h"

#include <QRawFont>

namespace {
const char *const kKeptTags[] = {"cmap", "head", "hhea", "hmtx", "maxp", "name", "OS/2",
                                 "post", "cvt ", "fpgm", "glyf", "loca", "prep"};

bool isKept(const QByteArray &tag)
{
    for (const char *kept : kKeptTags)
        if (tag == kept)
            return true;
    return false;
}

void putU16(QByteArray &buf, qint64 pos, quint16 v)
{
    if (pos + 2 > buf.size())
        buf.resize(int(pos + 2));
    qToBigEndian<quint16>(v, buf.data() + pos);
}

void putU32(QByteArray &buf, qint64 pos, quint32 v)
{
    if (pos + 4 > buf.size())
        buf.resize(int(pos + 4));
    qToBigEndian<quint32>(v, buf.data() + pos);
}
} // namespace

TtfFont::TtfFont() = default;
TtfFont::~TtfFont() = default;

quint32 TtfFont::TableChecksum(const QByteArray &bytes, qint64 start, qint64 length)
{
    quint32 sum = 0;
    const auto *d = reinterpret_cast<const uchar *>(bytes.constData());
    const qint64 end = qMin<qint64>(start + length, bytes.size());
    for (qint64 i = start; i < end; i += 4) {
        quint32 word = 0;
        for (int k = 0; k < 4; ++k)
            word = (word << 8) | (i + k < end ? d[i + k] : 0);
        sum += word;
    }
    return sum;
}

QByteArray TtfFont::SystemFontData(const SplLogFont &font)
{
    const QRawFont raw = QRawFont::fromFont(font.ToQFont());
    if (!raw.isValid())
        return QByteArray();
    std::map<QByteArray, QByteArray> tables;
    for (const char *tag : kKeptTags) {
        const QByteArray data = raw.fontTable(tag);
        if (!data.isEmpty())
            tables.emplace(QByteArray(tag), data);
    }
    if (!tables.count("glyf"))
        return QByteArray();
    return AssembleTables(tables);
}

QByteArray TtfFont::AssembleTables(const std::map<QByteArray, QByteArray> &tables)
{
    const quint16 n = quint16(tables.size());
    quint16 power = 1, selector = 0;
    while (power * 2 <= n) {
        power *= 2;
        ++selector;
    }
    QByteArray out;
    putU32(out, 0, 0x00010000);
    putU16(out, 4, n);
    putU16(out, 6, quint16(16 * power));
    putU16(out, 8, selector);
    putU16(out, 10, quint16(16 * n - 16 * power));
    qint64 dir = 12;
    qint64 p = 12 + 16 * qint64(n);
    out.resize(int(p));
    for (const auto &t : tables) {
        out.replace(int(dir), 4, t.first);
        putU32(out, dir + 4, TableChecksum(t.second, 0, t.second.size()));
        putU32(out, dir + 8, quint32(p));
        putU32(out, dir + 12, quint32(t.second.size()));
        out.append(t.second);
        out.append(QByteArray((4 - t.second.size() % 4) % 4, '\0'));
        p = out.size();
        dir += 16;
    }
    return out;
}

quint32 TtfFont::LoadSystemFont(const SplLogFont *font)
{
    if (!font)
        return 0;
    const QByteArray data = SystemFontData(*font);
    if (data.isEmpty())
        return 0;
    m_bytes = data;
    Parse();
    return DataSize();
}

quint32 TtfFont::LoadSystemFontIfEmpty(const SplLogFont *font)
{
    return DataSize() == 0 ? LoadSystemFont(font) : 0;
}

quint32 TtfFont::LoadData(QByteArray &data)
{
    if (data.isEmpty())
        return 0;
    m_bytes = data;
    Parse();
    if (RepairCount != 0)
        data = m_bytes;
    return DataSize();
}

int TtfFont::LoadDataGetName(QByteArray &data, QString *name)
{
    if (name)
        name->clear();
    if (LoadData(data) == 0)
        return 0;
    if (m_name)
        m_name->GetFaceName(name);
    return 1;
}

void TtfFont::ResetTables()
{
    m_cmap.reset();
    m_loca.reset();
    m_head.reset();
    m_maxp.reset();
    m_glyf.reset();
    m_name.reset();
    m_tables.clear();
    m_stage = NotParsed;
    if (m_use) {
        m_use->glyf = nullptr;
        m_use->cmap = nullptr;
    }
}

const TtfTableRec *TtfFont::Table(const char *tag) const
{
    const auto it = m_tables.find(QByteArray(tag));
    return it == m_tables.end() ? nullptr : &it->second;
}

bool TtfFont::ReadDirectory()
{
    TtfReader r(m_bytes);
    sfntVersion = r.U32(0);
    numTables = r.U16(4);
    searchRange = r.U16(6);
    entrySelector = r.U16(8);
    rangeShift = r.U16(10);
    if (!r.ok)
        return false;
    for (qint64 i = 0; i < numTables; ++i) {
        const qint64 at = 12 + 16 * i;
        if (!r.Has(at, 16))
            return false;
        TtfTableRec rec;
        rec.tag = m_bytes.mid(int(at), 4);
        rec.checkSum = r.U32(at + 4);
        rec.offset = r.U32(at + 8);
        rec.length = r.U32(at + 12);
        if (!isKept(rec.tag))
            continue;
        // A kept table is copied into font files, so it has to lie inside the bytes.
        if (!r.Has(rec.offset, rec.length))
            return false;
        m_tables[rec.tag] = rec;
    }
    return true;
}

void TtfFont::ReadHead(const TtfTableRec &rec)
{
    TtfReader r(m_bytes, rec.offset, qint64(rec.offset) + rec.length);
    const qint64 s = rec.offset;
    TtfHead &h = *m_head;
    h.version = r.U32(s);
    h.fontRevision = r.U32(s + 4);
    h.checkSumAdjustment = r.U32(s + 8);
    h.magicNumber = r.U32(s + 12);
    h.flags = r.U16(s + 16);
    h.unitsPerEm = r.U16(s + 18);
    h.created = r.I64(s + 20);
    h.modified = r.I64(s + 28);
    h.xMin = r.I16(s + 36);
    h.yMin = r.I16(s + 38);
    h.xMax = r.I16(s + 40);
    h.yMax = r.I16(s + 42);
    h.macStyle = r.U16(s + 44);
    h.lowestRecPPEM = r.U16(s + 46);
    h.fontDirectionHint = r.I16(s + 48);
    h.indexToLocFormat = r.I16(s + 50);
    h.glyphDataFormat = r.I16(s + 52);
}

void TtfFont::ReadMaxp(const TtfTableRec &rec)
{
    TtfReader r(m_bytes, rec.offset, qint64(rec.offset) + rec.length);
    const qint64 s = rec.offset;
    TtfMaxp &m = *m_maxp;
    m.version = r.U32(s);
    m.numGlyphs = r.U16(s + 4);
    m.maxPoints = r.U16(s + 6);
    m.maxContours = r.U16(s + 8);
    m.maxComponentPoints = r.U16(s + 10);
    m.maxComponentContours = r.U16(s + 12);
    m.maxZones = r.U16(s + 14);
    m.maxTwilightPoints = r.U16(s + 16);
    m.maxStorage = r.U16(s + 18);
    m.maxFunctionDefs = r.U16(s + 20);
    m.maxInstructionDefs = r.U16(s + 22);
    m.maxStackElements = r.U16(s + 24);
    m.maxSizeOfInstructions = r.U16(s + 26);
    m.maxComponentElements = r.U16(s + 28);
    m.maxComponentDepth = r.U16(s + 30);
}

void TtfFont::ReadLoca(const TtfTableRec &rec, quint32 glyfLength)
{
    const quint32 numGlyphs = m_maxp->numGlyphs;
    const bool longFormat = m_head->indexToLocFormat != 0;
    const qint64 entry = longFormat ? 4 : 2;
    const qint64 tableEnd = qint64(rec.offset) + rec.length;
    m_loca->offsets.assign(numGlyphs + 1, 0);
    RepairCount = 0;
    quint32 prev = 0;
    qint64 bytesRead = 0;
    for (quint32 i = 0; i <= numGlyphs; ++i) {
        const qint64 at = rec.offset + qint64(i) * entry;
        TtfReader r(m_bytes);
        const quint32 raw = longFormat ? r.U32(at) : r.U16(at);
        quint32 offset = longFormat ? raw : raw * 2;
        if (offset > glyfLength || offset < prev) {
            ++RepairCount;
            const quint32 half = prev + quint32(offset - prev) / 2;
            if (!longFormat && i == numGlyphs && half == glyfLength) {
                offset = half;
                if (r.Has(at, 2))
                    putU16(m_bytes, at, quint16(half / 2));
            } else {
                offset = prev;
                // Every later entry then holds the same bad value and is mended the same way.
                const qint64 next = at + entry;
                if (i < numGlyphs && next + entry <= tableEnd) {
                    if (longFormat)
                        putU32(m_bytes, next, raw);
                    else
                        putU16(m_bytes, next, quint16(raw));
                }
            }
        }
        m_loca->offsets[i] = offset;
        prev = offset;
        bytesRead += entry;
        if (bytesRead > rec.length)
            break;
    }
}

int TtfFont::Parse()
{
    ResetTables();
    if (!ReadDirectory()) {
        m_tables.clear();
        return 0;
    }
    const TtfTableRec *glyf = Table("glyf");
    if (!glyf)
        return 0;
    m_head = std::make_unique<TtfHead>();
    m_cmap = std::make_unique<TtfCmap>();
    m_maxp = std::make_unique<TtfMaxp>();
    m_loca = std::make_unique<TtfLoca>();
    m_glyf = std::make_unique<TtfGlyf>();
    m_name = std::make_unique<TtfName>();
    if (!m_use)
        m_use = std::make_unique<TtfGlyphUse>();
    m_use->glyf = m_glyf.get();
    m_use->cmap = m_cmap.get();
    m_stage = PastDirectory;

    const TtfTableRec *head = Table("head");
    if (!head)
        return 0;
    ReadHead(*head);
    const TtfTableRec *cmap = Table("cmap");
    if (!cmap)
        return 0;
    m_cmap->Read(m_bytes, cmap->offset, qint64(cmap->offset) + cmap->length);
    const TtfTableRec *maxp = Table("maxp");
    if (!maxp)
        return 0;
    ReadMaxp(*maxp);
    const TtfTableRec *loca = Table("loca");
    if (!loca)
        return 0;
    ReadLoca(*loca, glyf->length);
    m_glyf->Read(m_bytes, glyf->offset, glyf->length, *m_loca, m_maxp->numGlyphs);
    m_stage = GlyfRead;
    if (!Table("post"))
        return 0;
    const TtfTableRec *name = Table("name");
    if (!name)
        return 0;
    m_name->Read(m_bytes, name->offset, qint64(name->offset) + name->length);
    m_stage = Complete;
    return 1;
}

void TtfFont::MarkChars(const QString &text)
{
    if (m_stage == NotParsed || !m_use)
        return;
    for (const QChar c : text) {
        if (c.unicode() == 0)
            break;
        m_use->MarkChar(c.unicode());
    }
}

quint32 TtfFont::UsedGlyphCount() const
{
    return m_use ? quint32(m_use->used.size()) : 0;
}
