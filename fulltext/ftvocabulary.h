#pragma once

#include <QString>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The words of an open index in memory, with the stored lists that are short enough to keep: a
// fragment query then finds its words without a pass over the table and reads from the database
// only the lists of frequent words. Words are held as the UTF-8 bytes the database gives.
class FtVocabulary
{
public:
    // Stored lists up to this size are kept; with Zipf-distributed text these are most words.
    static constexpr size_t KeptListLimit = 1000;

    void Clear();
    // Words are added in ascending id order; list is null when the stored list is not kept.
    bool Add(int id, const std::string &word, const std::string *list);
    // Makes the added words searchable.
    void Finish();

    size_t Size() const { return m_entries.size(); }
    int Id(size_t entry) const { return m_entries[entry].id; }
    bool HasKeptList(size_t entry) const { return m_entries[entry].kept; }
    std::string_view KeptList(size_t entry) const;

    // Entries of the words matching a lower-cased term in ascending id order: the word itself, or
    // with "*" in the term every word that the pattern matches.
    std::vector<size_t> Matching(const QString &term) const;

    // Whether a word matches a pattern in which "*" stands for any run of characters. On valid
    // UTF-8 a run of bytes between matched pieces is a run of characters, so bytes will do.
    template <typename Char>
    static bool WildcardMatch(const Char *p, int pn, const Char *w, int wn);

private:
    struct Entry
    {
        int id;
        uint32_t listStart;
        uint32_t listLength;
        bool kept;
    };

    std::string_view word(size_t entry) const;
    // The entry whose word holds a position of m_text at or after the word of entry from.
    size_t entryAt(size_t position, size_t from) const;
    size_t find(std::string_view word) const;

    std::vector<Entry> m_entries;
    // Every word between "\n" marks, so that one string search over all words finds the words
    // holding a fragment, and a fragment at a word's start or end includes the mark.
    std::string m_text;
    // Where each entry's word starts in m_text; one more for the end.
    std::vector<uint32_t> m_starts;
    std::string m_lists;
    // Open addressing over the words: entry + 1, 0 for a free slot.
    std::vector<uint32_t> m_slots;
};

template <typename Char>
bool FtVocabulary::WildcardMatch(const Char *p, int pn, const Char *w, int wn)
{
    int pi = 0;
    int wi = 0;
    int star = -1;
    int resume = 0;
    while (wi < wn) {
        if (pi < pn && p[pi] == Char('*')) {
            star = pi++;
            resume = wi;
        } else if (pi < pn && p[pi] == w[wi]) {
            ++pi;
            ++wi;
        } else if (star >= 0) {
            pi = star + 1;
            wi = ++resume;
        } else {
            return false;
        }
    }
    while (pi < pn && p[pi] == Char('*'))
        ++pi;
    return pi == pn;
}
