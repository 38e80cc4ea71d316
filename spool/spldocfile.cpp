// The page-document file: header "SplEmfVec", LZO-compressed page metafiles, fonts and the font
// set ids of pages and fonts.
#include "spldoc.h"

#include "gmatrix.h"
#include "lzobuffer.h"

#include <QFile>
#include <QSaveFile>
#include <QtEndian>

#include <cstring>
#include <vector>

namespace {
const char kMagic[16] = {'S', 'p', 'l', 'E', 'm', 'f', 'V', 'e', 'c', 0, 0, 0, 0, 0, 0, 0};
const int kHeaderSize = 24;
const int kLogFontW = 92;
// LZO1X expands at most about 256 times (a long run costs one byte per 255 bytes); a claimed
// length beyond that cannot come from the stored bytes and is not allocated.
const qint64 kMaxExpansion = 256;

class Cursor
{
public:
    explicit Cursor(const QByteArray &bytes) : m_bytes(bytes) {}
    qint64 Pos() const { return m_pos; }
    qint64 Remaining() const { return m_bytes.size() - m_pos; }
    bool AtEnd() const { return m_pos >= m_bytes.size(); }
    bool U32(quint32 *v)
    {
        if (Remaining() < 4)
            return false;
        *v = qFromLittleEndian<quint32>(m_bytes.constData() + m_pos);
        m_pos += 4;
        return true;
    }
    const char *Take(qint64 n)
    {
        if (n < 0 || Remaining() < n)
            return nullptr;
        const char *p = m_bytes.constData() + m_pos;
        m_pos += n;
        return p;
    }
    bool Seek(qint64 pos)
    {
        if (pos < 0 || pos > m_bytes.size())
            return false;
        m_pos = pos;
        return true;
    }

private:
    const QByteArray &m_bytes;
    qint64 m_pos = 0;
};

bool writeU32(QIODevice *d, quint32 v)
{
    char b[4];
    qToLittleEndian<quint32>(v, b);
    return d->write(b, 4) == 4;
}

// Stored data: empty, raw (stored length equal to the original length) or LZO1X-1.
bool writeData(QIODevice *d, LzoBuffer &lzo, const QByteArray &data)
{
    const int packed = lzo.Compress(data.constData(), data.size());
    if (!writeU32(d, quint32(data.size())))
        return false;
    if (data.isEmpty())
        return writeU32(d, 0);
    if (packed == 0)
        return writeU32(d, quint32(data.size())) && d->write(data) == data.size();
    return writeU32(d, quint32(packed)) && d->write(lzo.Data(), packed) == packed;
}

// The original bytes of stored data; ok is false when the lengths do not fit the file.
QByteArray readData(Cursor &c, quint32 length, quint32 stored, bool *ok)
{
    *ok = true;
    if (stored == 0)
        return QByteArray();
    const char *data = c.Take(stored);
    if (!data) {
        *ok = false;
        return QByteArray();
    }
    if (stored == length)
        return QByteArray(data, int(stored));
    if (length == 0 || qint64(length) > kMaxExpansion * stored + 4096 || length > 0x7FFFFFF0u)
        return QByteArray();
    QByteArray out(int(length), '\0');
    const int produced = LzoBuffer::Decompress(data, int(stored), out.data(), int(length));
    if (produced < 0)
        return QByteArray();
    out.truncate(produced);
    return out;
}

QByteArray wideLogFont(const SplLogFont &lf)
{
    return lf.ToWideBytes();
}
} // namespace

int SplDoc::SerializeFile(const QString &path, int mode)
{
    GMatrix identity;
    matrix = &identity;
    int result = 0;
    if (mode == WriteFile) {
        QSaveFile file(path);
        if (file.open(QIODevice::WriteOnly)) {
            result = Serialize(&file, mode);
            if (!file.commit())
                result = 0;
        }
    } else {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            result = Serialize(&file, mode);
        else
            m_lastError = tr("Cannot open %1: %2").arg(path, file.errorString());
    }
    matrix = nullptr;
    return result;
}

int SplDoc::Serialize(QIODevice *device, int mode)
{
    if (!device)
        return 0;
    m_lastError.clear();
    switch (mode) {
    case ReadHeader: {
        const QByteArray header = device->read(kHeaderSize);
        if (header.size() < kHeaderSize)
            return 0;
        return int(qFromLittleEndian<quint32>(header.constData() + 20));
    }
    case ReadFile:
        return Read(device->readAll()) ? 1 : 0;
    case WriteFile:
        return Write(device) ? 1 : 0;
    default:
        return 1;
    }
}

bool SplDoc::Write(QIODevice *d)
{
    LzoBuffer lzo;
    if (d->write(kMagic, 16) != 16 || !writeU32(d, quint32(version)) || !writeU32(d, quint32(PageCount())))
        return false;
    long k = 0;
    for (const GdiEmf &page : m_pages) {
        if (!writeU32(d, 4) || !writeData(d, lzo, page.FetchBits()))
            return false;
        Report(++k);
    }
    const std::vector<SplFont *> all = fonts.Fonts();
    if (!writeU32(d, quint32(all.size())))
        return false;
    for (const SplFont *font : all) {
        if (!writeData(d, lzo, font->fontFile) || d->write(wideLogFont(font->lf)) != kLogFontW)
            return false;
    }
    // Two sections of chunks {length, version, value}, each opened by an empty chunk.
    auto section = [&](const std::vector<qint32> &ids) {
        if (!writeU32(d, 8) || !writeU32(d, 1))
            return false;
        for (qint32 id : ids)
            if (!writeU32(d, 12) || !writeU32(d, 1) || !writeU32(d, quint32(id)))
                return false;
        return true;
    };
    std::vector<qint32> pageIds, fontIds;
    for (const GdiEmf &page : m_pages)
        pageIds.push_back(page.fontSetId);
    for (const SplFont *font : all)
        fontIds.push_back(font->fontSetId);
    return section(pageIds) && section(fontIds);
}

bool SplDoc::Read(const QByteArray &bytes)
{
    Clear();
    if (bytes.size() < kHeaderSize)
        return true;
    Cursor c(bytes);
    auto fail = [&](const QString &why) {
        Clear();
        m_lastError = why;
        return false;
    };
    c.Take(16);
    quint32 fileVersion = 0, pageCount = 0;
    c.U32(&fileVersion);
    c.U32(&pageCount);
    version = qint32(fileVersion);
    if (qint64(pageCount) * 12 > c.Remaining())
        return fail(tr("The page count %1 does not fit the file.").arg(pageCount));
    for (quint32 k = 0; k < pageCount; ++k) {
        GdiEmf &page = AppendPage();
        quint32 kind = 0, length = 0, stored = 0;
        if (!c.U32(&kind) || !c.U32(&length) || !c.U32(&stored))
            return fail(tr("Page %1 is cut short.").arg(k + 1));
        bool ok = false;
        const QByteArray emf = readData(c, length, stored, &ok);
        if (!ok)
            return fail(tr("The data of page %1 does not fit the file.").arg(k + 1));
        if (!emf.isEmpty())
            page.SetFromBits(emf.constData(), emf.size(), true, this);
        Report(long(k + 1));
    }

    quint32 fontCount = 0;
    if (!c.U32(&fontCount))
        return fail(tr("The font section is missing."));
    fontCount &= ~0x10000u;
    if (qint64(fontCount) * (8 + kLogFontW) > c.Remaining())
        return fail(tr("The font count %1 does not fit the file.").arg(fontCount));
    std::vector<std::unique_ptr<SplFont>> listed;
    for (quint32 i = 0; i < fontCount; ++i) {
        auto font = std::make_unique<SplFont>();
        quint32 length = 0, stored = 0;
        if (!c.U32(&length) || !c.U32(&stored))
            return fail(tr("Font %1 is cut short.").arg(i + 1));
        bool ok = false;
        font->fontFile = readData(c, length, stored, &ok);
        const char *lf = ok ? c.Take(kLogFontW) : nullptr;
        if (!lf)
            return fail(tr("Font %1 does not fit the file.").arg(i + 1));
        font->lf.FromWideBytes(lf, kLogFontW);
        font->lf.lfFaceName[SplLogFont::FaceSize - 1] = 0;
        if (version > 3)
            listed.push_back(std::move(font));
        else
            fonts.AddFont(*font);
    }

    // Font set ids of pages and fonts, in two optional sections of chunks.
    auto readSection = [&](auto assign, int count) {
        const qint64 start = c.Pos();
        quint32 length = 0, chunkVersion = 0;
        if (!c.U32(&length) || !c.U32(&chunkVersion) || length < 8 || !c.Seek(start + length))
            return false;
        for (int i = 0; i < count; ++i) {
            const qint64 at = c.Pos();
            quint32 value = 0;
            if (!c.U32(&length) || !c.U32(&chunkVersion) || length < 8)
                return false;
            if (chunkVersion != 0 && (length < 12 || !c.U32(&value)))
                return false;
            assign(i, qint32(value));
            if (!c.Seek(at + length))
                return false;
        }
        return true;
    };
    bool fontsSectionRead = false;
    if (!c.AtEnd()) {
        if (!readSection([&](int i, qint32 id) { GetPage(i)->fontSetId = id; }, PageCount()))
            return fail(tr("The font sets of the pages do not fit the file."));
        if (!c.AtEnd()) {
            const std::vector<SplFont *> tableFonts = fonts.Fonts();
            const int n = version > 3 ? int(listed.size()) : int(tableFonts.size());
            std::vector<qint32> ids(size_t(n), 0);
            if (!readSection([&](int i, qint32 id) { ids[size_t(i)] = id; }, n))
                return fail(tr("The font sets of the fonts do not fit the file."));
            fontsSectionRead = true;
            if (version > 3) {
                for (size_t i = 0; i < listed.size(); ++i)
                    listed[i]->fontSetId = ids[i];
            } else {
                // The table orders by set id: its fonts are taken out and put back with theirs.
                for (size_t i = 0; i < tableFonts.size(); ++i) {
                    std::unique_ptr<SplFont> font = fonts.Take(tableFonts[i]);
                    font->fontSetId = ids[i];
                    listed.push_back(std::move(font));
                }
            }
        }
    }
    if (fontsSectionRead) {
        fonts.Clear();
        for (const auto &font : listed)
            fonts.AddFont(*font);
    }
    PrepareFonts(false);
    return true;
}
