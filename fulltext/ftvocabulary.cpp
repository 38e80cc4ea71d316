#include "ftvocabulary.h"

#include "ftsession.h"
#include "fttextreader.h"

#include <algorithm>

namespace {

const QChar Mark = QLatin1Char('\n');

} // namespace

void FtVocabulary::Clear()
{
    m_entries.clear();
    m_text.clear();
    m_lists.clear();
    m_entryOfWord.clear();
}

bool FtVocabulary::Add(int id, const QString &word, const std::string *list)
{
    if ((!m_entries.empty() && id <= m_entries.back().id) || word.isEmpty() || word.contains(Mark)
        || size_t(m_text.size()) + size_t(word.size()) + 2 > size_t(INT32_MAX)
        || (list && m_lists.size() + list->size() > UINT32_MAX))
        return false;
    if (m_text.isEmpty())
        m_text += Mark;
    Entry entry{id, uint32_t(m_text.size()), uint32_t(word.size()), uint32_t(m_lists.size()), 0, list != nullptr};
    m_text += word;
    m_text += Mark;
    if (list) {
        entry.listLength = uint32_t(list->size());
        m_lists += *list;
    }
    m_entries.push_back(entry);
    return true;
}

void FtVocabulary::Finish()
{
    m_text.squeeze();
    m_lists.shrink_to_fit();
    m_entryOfWord.clear();
    m_entryOfWord.reserve(int(m_entries.size()));
    for (size_t i = 0; i < m_entries.size(); ++i)
        m_entryOfWord.insert(word(i), uint32_t(i));
}

std::string_view FtVocabulary::KeptList(size_t entry) const
{
    const Entry &e = m_entries[entry];
    return std::string_view(m_lists.data() + e.listStart, e.listLength);
}

QStringView FtVocabulary::word(size_t entry) const
{
    return QStringView(m_text.constData() + m_entries[entry].wordStart, qsizetype(m_entries[entry].wordLength));
}

size_t FtVocabulary::entryAt(int position) const
{
    const auto it = std::upper_bound(m_entries.begin(), m_entries.end(), uint32_t(position),
                                     [](uint32_t p, const Entry &e) { return p < e.wordStart; });
    return size_t(it - m_entries.begin()) - 1;
}

std::vector<size_t> FtVocabulary::Matching(const QString &term) const
{
    std::vector<size_t> entries;
    if (!term.contains(QLatin1Char('*'))) {
        const QString exact = term.left(FtTextReader::MaxWordLength);
        const auto it = m_entryOfWord.constFind(QStringView(exact));
        if (it != m_entryOfWord.cend())
            entries.push_back(it.value());
        return entries;
    }
    // The longest run of the pattern without "*", with the marks of an anchored start or end,
    // must occur in every matching word; the whole pattern then decides.
    const QString marked = Mark + term + Mark;
    QString needle;
    int runStart = 0;
    for (int i = 0; i <= marked.size(); ++i) {
        if (i == marked.size() || marked.at(i) == QLatin1Char('*')) {
            if (i - runStart > needle.size())
                needle = marked.mid(runStart, i - runStart);
            runStart = i + 1;
        }
    }
    if (m_entries.empty())
        return entries;
    if (needle.isEmpty() || needle == QString(Mark)) {
        for (size_t i = 0; i < m_entries.size(); ++i)
            entries.push_back(i);
        return entries;
    }
    const int offset = needle.startsWith(Mark) ? 1 : 0;
    int from = 0;
    for (;;) {
        const int found = m_text.indexOf(needle, from);
        if (found < 0)
            break;
        const size_t entry = entryAt(found + offset);
        const QStringView candidate = word(entry);
        if (FtSession::WildcardMatch(term, QString::fromRawData(candidate.data(), int(candidate.size()))))
            entries.push_back(entry);
        from = int(m_entries[entry].wordStart + m_entries[entry].wordLength);
    }
    return entries;
}
