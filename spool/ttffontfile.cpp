// Building font files from a parsed TtfFont.
#include "ttffont.h"

#include "ttfglyf.h"
#include "ttfglyphuse.h"
#include "ttfname.h"

#include <QtEndian>

#include <cstring>

#include <vector>

namespace {
const char *const kCopiedTags[] = {"hhea", "hmtx", "maxp", "OS/2", "cvt ", "fpgm", "prep", "cmap", "post"};
const quint32 kChecksumMagic = 0xB1B0AFBA;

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

void putBytes(QByteArray &buf, qint64 pos, const char *data, qint64 length)
{
    if (pos + length > buf.size())
        buf.resize(int(pos + length));
    if (length > 0)
        std::memcpy(buf.data() + pos, data, size_t(length));
}

qint64 padded(qint64 n)
{
    return (n + 3) & ~qint64(3);
}

// Ends every table on a four-byte boundary with zero bytes.
void padTo(QByteArray &buf, qint64 end)
{
    if (end > buf.size())
        buf.resize(int(end));
}

// Tables that the builder rebuilds are listed even when the source gave them no bytes.
bool isListed(const TtfTableRec &rec)
{
    return rec.length != 0 || rec.tag == "glyf" || rec.tag == "loca" || rec.tag == "name";
}

void setEntry(QByteArray &buf, TtfTableRec &rec, qint64 offset, qint64 length, quint32 checksum)
{
    rec.newOffset = quint32(offset);
    rec.newLength = quint32(length);
    putU32(buf, rec.directoryPos + 4, checksum);
    putU32(buf, rec.directoryPos + 8, rec.newOffset);
    putU32(buf, rec.directoryPos + 12, rec.newLength);
}
} // namespace

void TtfFont::WriteName(QByteArray &buf, qint64 &p, const QString &faceName)
{
    TtfTableRec &rec = m_tables.at("name");
    const qint64 start = p;
    const auto count = quint16(m_name->records.size());
    putU16(buf, start, m_name->format);
    putU16(buf, start + 2, count);
    putU16(buf, start + 4, m_name->stringOffset);
    quint32 running = 0;
    qint64 end = start + 6 + 12 * qint64(count);
    for (int i = 0; i < count; ++i) {
        const TtfNameRec &n = m_name->records[size_t(i)];
        QByteArray text;
        if (n.nameID == 0 || n.nameID == 5 || (n.nameID >= 7 && n.nameID <= 19)) {
            // Dropped: copyright, version, trademark and the other descriptive names.
        } else if ((n.nameID == 1 || n.nameID == 4) && n.platformID == 3) {
            text.resize(faceName.size() * 2);
            for (int k = 0; k < faceName.size(); ++k)
                qToBigEndian<quint16>(faceName.at(k).unicode(), text.data() + 2 * k);
        } else {
            text = QByteArray(n.length, '\0');
            if (n.platformID == 1) {
                text.replace(0, n.bytes.size(), n.bytes);
            } else {
                for (int k = 0; k < n.text.size(); ++k)
                    qToBigEndian<quint16>(n.text.at(k).unicode(), text.data() + 2 * k);
            }
            text.truncate(n.length);
        }
        // Offsets are 16 bits wide: a text that would pass them is dropped.
        if (running + quint32(text.size()) > 0xFFFF)
            text.clear();
        const qint64 at = start + 6 + 12 * qint64(i);
        putU16(buf, at, n.platformID);
        putU16(buf, at + 2, n.encodingID);
        putU16(buf, at + 4, n.languageID);
        putU16(buf, at + 6, n.nameID);
        putU16(buf, at + 8, quint16(text.size()));
        putU16(buf, at + 10, quint16(running));
        const qint64 textAt = start + m_name->stringOffset + running;
        putBytes(buf, textAt, text.constData(), text.size());
        end = qMax(end, textAt + text.size());
        running += quint32(text.size());
    }
    const qint64 length = qMax<qint64>(6 + 12 * qint64(count) + running, end - start);
    padTo(buf, start + length);
    setEntry(buf, rec, start, length, TableChecksum(buf, start, length));
    p = padded(start + length);
    padTo(buf, p);
}

void TtfFont::WriteGlyfLoca(QByteArray &buf, qint64 &p, bool subset)
{
    const bool longFormat = m_head->indexToLocFormat != 0;
    const qint64 glyfStart = p;
    quint32 running = 0;
    qint64 appended = 0;
    std::vector<quint32> offsets;
    offsets.reserve(m_glyf->Count() + 1);
    for (quint32 i = 0; i < m_glyf->Count(); ++i) {
        TtfGlyfBase *g = m_glyf->Glyph(i);
        g->newOffset = running;
        offsets.push_back(running);
        if (g->length == 0 || (subset && !m_use->IsUsed(quint16(i))))
            continue;
        putBytes(buf, glyfStart + appended, m_bytes.constData() + g->position, g->length);
        appended += g->length;
        running += longFormat ? g->length : g->length / 2;
    }
    offsets.push_back(running);
    padTo(buf, glyfStart + appended);
    setEntry(buf, m_tables.at("glyf"), glyfStart, appended, TableChecksum(buf, glyfStart, appended));
    p = padded(glyfStart + appended);
    padTo(buf, p);

    const qint64 locaStart = p;
    const qint64 entry = longFormat ? 4 : 2;
    for (size_t i = 0; i < offsets.size(); ++i) {
        if (longFormat)
            putU32(buf, locaStart + qint64(i) * entry, offsets[i]);
        else
            putU16(buf, locaStart + qint64(i) * entry, quint16(offsets[i]));
    }
    const qint64 locaLength = qint64(offsets.size()) * entry;
    setEntry(buf, m_tables.at("loca"), locaStart, locaLength, TableChecksum(buf, locaStart, locaLength));
    p = padded(locaStart + locaLength);
    padTo(buf, p);
}

int TtfFont::BuildFontFile(QByteArray *out, const QString &faceName, bool subset)
{
    if (!out || m_stage < GlyfRead || !m_use)
        return 0;
    std::vector<TtfTableRec *> listed;
    for (auto &t : m_tables)
        if (isListed(t.second))
            listed.push_back(&t.second);
    const auto n = quint16(listed.size());
    quint16 power = n ? 1 : 0, selector = 0;
    while (power && power * 2 <= n) {
        power *= 2;
        ++selector;
    }

    QByteArray buf;
    putU32(buf, 0, 0x00010000);
    putU16(buf, 4, n);
    putU16(buf, 6, quint16(16 * power));
    putU16(buf, 8, selector);
    putU16(buf, 10, quint16(16 * n - 16 * power));
    qint64 p = 12;
    for (TtfTableRec *rec : listed) {
        rec->directoryPos = quint32(p);
        putBytes(buf, p, rec->tag.constData(), 4);
        putU32(buf, p + 4, rec->checkSum);
        putU32(buf, p + 8, rec->offset);
        putU32(buf, p + 12, rec->length);
        p += 16;
    }

    for (const char *tag : kCopiedTags) {
        const auto it = m_tables.find(QByteArray(tag));
        if (it == m_tables.end() || !isListed(it->second))
            continue;
        TtfTableRec &rec = it->second;
        putBytes(buf, p, m_bytes.constData() + rec.offset, rec.length);
        setEntry(buf, rec, p, rec.length, TableChecksum(buf, p, rec.length));
        p = padded(p + rec.length);
        padTo(buf, p);
    }
    if (subset)
        m_use->MarkGlyph(0);
    if (m_tables.count("name"))
        WriteName(buf, p, faceName);
    WriteGlyfLoca(buf, p, subset);

    const auto head = m_tables.find(QByteArray("head"));
    if (head != m_tables.end() && isListed(head->second)) {
        TtfTableRec &rec = head->second;
        const qint64 start = p;
        putBytes(buf, start, m_bytes.constData() + rec.offset, rec.length);
        setEntry(buf, rec, start, rec.length, rec.checkSum);
        p = padded(start + rec.length);
        padTo(buf, p);
        if (rec.length >= 12) {
            putU32(buf, start + 8, 0);
            putU32(buf, start + 8, kChecksumMagic - TableChecksum(buf, 0, p));
        }
    }
    *out = buf.left(int(p));
    return 1;
}
