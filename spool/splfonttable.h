#pragma once

#include "pagespool_global.h"
#include "splfont.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

// The TrueType fonts of one page document, at most one per font set id and face, italic and weight.
class PAGESPOOL_EXPORT SplFontTable
{
public:
    SplFontTable() = default;
    SplFontTable(const SplFontTable &) = delete;
    SplFontTable &operator=(const SplFontTable &) = delete;

    // From the 92 bytes of a wide logical font; null when the description is no TrueType font.
    SplFont *FindOrAddFont(const char *logFontW, qint64 size, qint32 fontSetId);
    SplFont *FindFont(const SplLogFont &lf, qint32 fontSetId) const;
    // Null when the copy is no TrueType font or an equal one is present.
    SplFont *AddFont(const SplFont &font);
    qint32 MaxFontSetId() const;
    std::vector<SplFont *> FontsOfSets(const std::set<qint32> &ids) const;
    std::vector<SplFont *> Fonts() const;
    int Count() const { return int(m_fonts.size()); }
    // The document's symbol translation flag: the first font's ZTR flag.
    bool FirstFontFlag() const;
    void Clear() { m_fonts.clear(); }
    // Takes a font out of the table (its set id is about to change).
    std::unique_ptr<SplFont> Take(SplFont *font);

    void PrepareAll();
    void EmbedAll();
    void EmbedAllCollected();
    void RenameAll();
    void UninstallAll();

private:
    struct Key
    {
        qint32 fontSetId;
        SplLogFont lf;
        bool operator<(const Key &o) const
        {
            if (fontSetId != o.fontSetId)
                return fontSetId < o.fontSetId;
            return lf < o.lf;
        }
    };

    std::map<Key, std::unique_ptr<SplFont>> m_fonts;
};
