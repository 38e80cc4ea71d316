#pragma once

#include <QHash>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The words of an open index in memory, with the stored lists that are short enough to keep: a
// fragment query then finds its words without a pass over the table and reads from the database
// only the lists of frequent words.
class FtVocabulary
{
public:
    // Stored lists up to this size are kept; with Zipf-distributed text these are most words.
    static constexpr size_t KeptListLimit = 256;

    void Clear();
    // Words are added in ascending id order; list is null when the stored list is not kept.
    bool Add(int id, const QString &word, const std::string *list);
    // Makes the added words searchable.
    void Finish();

    size_t Size() const { return m_entries.size(); }
    int Id(size_t entry) const { return m_entries[entry].id; }
    bool HasKeptList(size_t entry) const { return m_entries[entry].kept; }
    std::string_view KeptList(size_t entry) const;

    // Entries of the words matching a lower-cased term in ascending id order: the word itself, or
    // with "*" in the term every word that the pattern matches.
    std::vector<size_t> Matching(const QString &term) const;

private:
    struct Entry
    {
        int id;
        uint32_t wordStart;
        uint32_t wordLength;
        uint32_t listStart;
        uint32_t listLength;
        bool kept;
    };

    QStringView word(size_t entry) const;
    size_t entryAt(int position) const;

    std::vector<Entry> m_entries;
    // Every word between "\n" marks, so that one string search over all words finds the words
    // holding a fragment, and a fragment at a word's start or end includes the mark.
    QString m_text;
    std::string m_lists;
    QHash<QStringView, uint32_t> m_entryOfWord;
};
