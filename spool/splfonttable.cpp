#include "splfonttable.h"

SplFont *SplFontTable::FindFont(const SplLogFont &lf, qint32 fontSetId) const
{
    const auto it = m_fonts.find(Key{fontSetId, lf});
    return it == m_fonts.end() ? nullptr : it->second.get();
}

SplFont *SplFontTable::FindOrAddFont(const char *logFontW, qint64 size, qint32 fontSetId)
{
    SplFont candidate;
    if (!candidate.lf.FromWideBytes(logFontW, size))
        return nullptr;
    candidate.fontSetId = fontSetId;
    if (SplFont *found = FindFont(candidate.lf, fontSetId))
        return found;
    return AddFont(candidate);
}

SplFont *SplFontTable::AddFont(const SplFont &font)
{
    SplLogFont check;
    check.Assign(font.lf);
    if (!check.IsTrueType())
        return nullptr;
    Key key{font.fontSetId, font.lf};
    if (m_fonts.count(key))
        return nullptr;
    auto copy = std::make_unique<SplFont>(font);
    SplFont *stored = copy.get();
    m_fonts.emplace(key, std::move(copy));
    return stored;
}

std::unique_ptr<SplFont> SplFontTable::Take(SplFont *font)
{
    for (auto it = m_fonts.begin(); it != m_fonts.end(); ++it) {
        if (it->second.get() == font) {
            std::unique_ptr<SplFont> out = std::move(it->second);
            m_fonts.erase(it);
            return out;
        }
    }
    return nullptr;
}

qint32 SplFontTable::MaxFontSetId() const
{
    return m_fonts.empty() ? 0 : m_fonts.rbegin()->first.fontSetId;
}

std::vector<SplFont *> SplFontTable::FontsOfSets(const std::set<qint32> &ids) const
{
    std::vector<SplFont *> out;
    for (const auto &f : m_fonts)
        if (ids.count(f.first.fontSetId))
            out.push_back(f.second.get());
    return out;
}

std::vector<SplFont *> SplFontTable::Fonts() const
{
    std::vector<SplFont *> out;
    for (const auto &f : m_fonts)
        out.push_back(f.second.get());
    return out;
}

bool SplFontTable::FirstFontFlag() const
{
    return !m_fonts.empty() && m_fonts.begin()->second->IsZtr();
}

void SplFontTable::PrepareAll()
{
    for (auto &f : m_fonts)
        f.second->PrepareFont();
}

void SplFontTable::EmbedAll()
{
    for (auto &f : m_fonts)
        f.second->EmbedFont();
}

void SplFontTable::EmbedAllCollected()
{
    for (auto &f : m_fonts)
        f.second->EmbedCollectedFont();
}

void SplFontTable::RenameAll()
{
    for (auto &f : m_fonts)
        f.second->RenameFont();
}

void SplFontTable::UninstallAll()
{
    for (auto &f : m_fonts)
        f.second->UninstallFont();
}
