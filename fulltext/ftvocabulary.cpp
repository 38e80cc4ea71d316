#include "ftvocabulary.h"

#include "fttextreader.h"

#include <algorithm>
#include <cstring>
#include <functional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

const char Mark = '\n';

// The first place of needle (two bytes or more) in [from, end), or null. The needle's first and
// last bytes are compared at sixteen places at once and the rest only where both agree, which
// passes over the vocabulary several times faster than a general search restarted per hit.
const char *findBytes(const char *from, const char *end, std::string_view needle)
{
    const size_t n = needle.size();
    if (size_t(end - from) < n)
        return nullptr;
    const char *const lastStart = end - n;
    const char *p = from;
#if defined(__SSE2__)
    const __m128i first = _mm_set1_epi8(needle.front());
    const __m128i last = _mm_set1_epi8(needle.back());
    for (; lastStart - p >= 15; p += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + n - 1));
        unsigned mask = unsigned(_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, first), _mm_cmpeq_epi8(b, last))));
        while (mask) {
            const char *candidate = p + __builtin_ctz(mask);
            if (std::memcmp(candidate + 1, needle.data() + 1, n - 2) == 0)
                return candidate;
            mask &= mask - 1;
        }
    }
#endif
    return static_cast<const char *>(memmem(p, size_t(end - p), needle.data(), n));
}

} // namespace

void FtVocabulary::Clear()
{
    m_entries.clear();
    m_text.clear();
    m_starts.clear();
    m_lists.clear();
    m_slots.clear();
}

bool FtVocabulary::Add(int id, const std::string &word, const std::string *list)
{
    if ((!m_entries.empty() && id <= m_entries.back().id) || word.empty() || word.find(Mark) != std::string::npos
        || m_text.size() + word.size() + 2 > UINT32_MAX || (list && m_lists.size() + list->size() > UINT32_MAX))
        return false;
    if (m_text.empty())
        m_text += Mark;
    m_starts.push_back(uint32_t(m_text.size()));
    m_text += word;
    m_text += Mark;
    Entry entry{id, uint32_t(m_lists.size()), 0, list != nullptr};
    if (list) {
        entry.listLength = uint32_t(list->size());
        m_lists += *list;
    }
    m_entries.push_back(entry);
    return true;
}

void FtVocabulary::Finish()
{
    m_starts.push_back(uint32_t(m_text.size()));
    m_text.shrink_to_fit();
    m_lists.shrink_to_fit();
    size_t slots = 16;
    while (slots < m_entries.size() * 2)
        slots *= 2;
    m_slots.assign(slots, 0);
    for (size_t i = 0; i < m_entries.size(); ++i) {
        size_t slot = std::hash<std::string_view>()(word(i)) & (slots - 1);
        while (m_slots[slot])
            slot = (slot + 1) & (slots - 1);
        m_slots[slot] = uint32_t(i + 1);
    }
}

std::string_view FtVocabulary::KeptList(size_t entry) const
{
    const Entry &e = m_entries[entry];
    return std::string_view(m_lists.data() + e.listStart, e.listLength);
}

std::string_view FtVocabulary::word(size_t entry) const
{
    return std::string_view(m_text.data() + m_starts[entry], m_starts[entry + 1] - m_starts[entry] - 1);
}

size_t FtVocabulary::entryAt(size_t position, size_t from) const
{
    // Hits come in text order and are often near each other: gallop from the last one.
    size_t step = 1;
    size_t low = from;
    while (low + step < m_starts.size() && m_starts[low + step] <= position) {
        low += step;
        step *= 2;
    }
    const auto high = m_starts.begin() + long(std::min(low + step, m_starts.size()));
    return size_t(std::upper_bound(m_starts.begin() + long(low), high, uint32_t(position)) - m_starts.begin()) - 1;
}

size_t FtVocabulary::find(std::string_view wanted) const
{
    if (m_slots.empty())
        return m_entries.size();
    const size_t mask = m_slots.size() - 1;
    for (size_t slot = std::hash<std::string_view>()(wanted) & mask; m_slots[slot]; slot = (slot + 1) & mask)
        if (word(m_slots[slot] - 1) == wanted)
            return m_slots[slot] - 1;
    return m_entries.size();
}

std::vector<size_t> FtVocabulary::Matching(const QString &term) const
{
    std::vector<size_t> entries;
    if (!term.contains(QLatin1Char('*'))) {
        const QByteArray exact = term.left(FtTextReader::MaxWordLength).toUtf8();
        const size_t entry = find(std::string_view(exact.constData(), size_t(exact.size())));
        if (entry < m_entries.size())
            entries.push_back(entry);
        return entries;
    }
    // The longest run of the pattern without "*", with the marks of an anchored start or end,
    // must occur in every matching word; the whole pattern then decides.
    const QByteArray pattern = term.toUtf8();
    const QByteArray marked = Mark + pattern + Mark;
    std::string_view needle;
    int runs = 0;
    int runStart = 0;
    for (int i = 0; i <= marked.size(); ++i) {
        if (i == marked.size() || marked.at(i) == '*') {
            const std::string_view run(marked.constData() + runStart, size_t(i - runStart));
            if (run.find_first_not_of(Mark) != std::string_view::npos) {
                ++runs;
                if (run.size() > needle.size())
                    needle = run;
            }
            runStart = i + 1;
        }
    }
    if (m_entries.empty())
        return entries;
    if (runs == 0) {
        for (size_t i = 0; i < m_entries.size(); ++i)
            entries.push_back(i);
        return entries;
    }
    // A pattern of one run matches wherever its run, marks included, is found.
    const bool oneRun = runs == 1;
    const size_t offset = needle[0] == Mark ? 1 : 0;
    const char *const text = m_text.data();
    const char *const end = text + m_text.size();
    const char *from = text;
    size_t entry = 0;
    auto next = [&]() {
        return needle.size() == 1 ? static_cast<const char *>(std::memchr(from, needle[0], size_t(end - from)))
                                  : findBytes(from, end, needle);
    };
    while (const char *found = next()) {
        entry = entryAt(size_t(found - text) + offset, entry);
        const std::string_view candidate = word(entry);
        if (oneRun || WildcardMatch(pattern.constData(), pattern.size(), candidate.data(), int(candidate.size())))
            entries.push_back(entry);
        from = candidate.data() + candidate.size();
    }
    return entries;
}
