#pragma once

#include "pagespool_global.h"
#include "ttfrecords.h"

#include <QByteArray>
#include <QString>

#include <map>
#include <memory>

class SplLogFont;
class TtfCmap;
class TtfGlyf;
class TtfGlyphUse;
class TtfName;

// One TrueType font's bytes and what subsetting needs of them: directory, character map, glyph
// offsets and outlines, names; and the font files built from it.
class PAGESPOOL_EXPORT TtfFont
{
public:
    TtfFont();
    ~TtfFont();
    TtfFont(const TtfFont &) = delete;
    TtfFont &operator=(const TtfFont &) = delete;

    // The font the system draws the description with, as a font file; 0 when it has no TrueType data.
    quint32 LoadSystemFont(const SplLogFont *font);
    quint32 LoadSystemFontIfEmpty(const SplLogFont *font);
    // Takes a copy of the bytes; hands repaired bytes back when glyph offsets had to be mended.
    quint32 LoadData(QByteArray &data);
    int LoadDataGetName(QByteArray &data, QString *name);
    quint32 DataSize() const { return quint32(m_bytes.size()); }
    const QByteArray &Data() const { return m_bytes; }
    int Parse();

    void MarkChars(const QString &text);
    quint32 UsedGlyphCount() const;
    // A complete font file in which only the marked glyphs (or, without subset, all glyphs) keep their
    // outlines and whose Windows family and full names are the given face.
    int BuildFontFile(QByteArray *out, const QString &faceName, bool subset);

    // The system's font file for a description, assembled from the tables the font engine holds.
    static QByteArray SystemFontData(const SplLogFont &font);
    // A font file of the given tables, in tag order, with their checksums.
    static QByteArray AssembleTables(const std::map<QByteArray, QByteArray> &tables);
    static quint32 TableChecksum(const QByteArray &bytes, qint64 start, qint64 length);

    const TtfCmap *Cmap() const { return m_cmap.get(); }
    const TtfGlyf *Glyf() const { return m_glyf.get(); }
    const TtfName *Name() const { return m_name.get(); }
    const TtfHead *Head() const { return m_head.get(); }
    const TtfMaxp *Maxp() const { return m_maxp.get(); }
    const TtfLoca *Loca() const { return m_loca.get(); }
    TtfGlyphUse *GlyphUse() const { return m_use.get(); }
    const std::map<QByteArray, TtfTableRec> &Tables() const { return m_tables; }

    quint32 sfntVersion = 0;
    quint16 numTables = 0;
    quint16 searchRange = 0;
    quint16 entrySelector = 0;
    quint16 rangeShift = 0;
    quint32 RepairCount = 0;

private:
    enum Stage { NotParsed, PastDirectory, GlyfRead, Complete };

    void ResetTables();
    bool ReadDirectory();
    void ReadHead(const TtfTableRec &rec);
    void ReadMaxp(const TtfTableRec &rec);
    void ReadLoca(const TtfTableRec &rec, quint32 glyfLength);
    const TtfTableRec *Table(const char *tag) const;
    void WriteName(QByteArray &buf, qint64 &p, const QString &faceName);
    void WriteGlyfLoca(QByteArray &buf, qint64 &p, bool subset);

    QByteArray m_bytes;
    std::unique_ptr<TtfCmap> m_cmap;
    std::unique_ptr<TtfLoca> m_loca;
    std::unique_ptr<TtfHead> m_head;
    std::unique_ptr<TtfMaxp> m_maxp;
    std::unique_ptr<TtfGlyf> m_glyf;
    std::unique_ptr<TtfName> m_name;
    std::map<QByteArray, TtfTableRec> m_tables;
    std::unique_ptr<TtfGlyphUse> m_use;
    Stage m_stage = NotParsed;
};
