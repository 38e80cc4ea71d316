#include "ftsession.h"

#include "ftpostings.h"
#include "fttextreader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QUuid>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

QString fileKey(const QString &path)
{
    QString name = path;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return name.mid(name.lastIndexOf(QLatin1Char('/')) + 1).toLower();
}

// A name beside the target that no other file has, so the old index stays until the new one is done.
QString buildPath(const QString &indexPath)
{
    return indexPath + QLatin1Char('.') + QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral(".tmp");
}

constexpr size_t PrefetchDistance = 8;

// One term's spots grouped by searched file: the spots of slot s lie in [Begin(s), End(s)).
// Sizing first and filling one flat array avoids growing thousands of small lists.
class TermSpots
{
public:
    bool Collect(const std::vector<std::string_view> &lists, FtSpotCoding coding,
                 const std::vector<int> &slotOfFile, size_t slotCount, uint32_t shift)
    {
        auto slotOf = [&slotOfFile](uint32_t fileId) {
            return fileId < slotOfFile.size() ? slotOfFile[fileId] : -1;
        };
        // Group headers give the counts, so sizing needs no decoding.
        std::vector<size_t> starts(slotCount + 1, 0);
        for (size_t i = 0; i < lists.size(); ++i) {
            // The lists lie apart in memory; asking for the next ones early hides the wait.
            if (i + PrefetchDistance < lists.size())
                __builtin_prefetch(lists[i + PrefetchDistance].data());
            const std::string_view list = lists[i];
            const bool intact = FtPostings::ForEachGroup(
                list, coding, [&](uint32_t fileId, uint64_t count, const unsigned char *, const unsigned char *) {
                    const int slot = slotOf(fileId);
                    if (slot >= 0)
                        starts[size_t(slot) + 1] += size_t(count);
                    return true;
                });
            if (!intact)
                return false;
        }
        for (size_t s = 1; s <= slotCount; ++s)
            starts[s] += starts[s - 1];
        m_data.resize(starts[slotCount]);
        m_begins.assign(starts.begin(), starts.end() - 1);
        m_ends = m_begins;
        // A phrase's later words cannot stand at the very start of a page.
        for (std::string_view list : lists) {
            uint32_t lastFile = UINT32_MAX;
            int slot = -1;
            const bool intact = FtPostings::Decode(list, coding, [&](uint32_t fileId, FtSpot spot) {
                if (fileId != lastFile) {
                    lastFile = fileId;
                    slot = slotOf(fileId);
                }
                if (slot >= 0 && uint32_t(spot) >= shift)
                    m_data[m_ends[size_t(slot)]++] = spot - FtSpot(shift);
            });
            if (!intact)
                return false;
        }
        return true;
    }
    FtSpot *Begin(size_t slot) { return m_data.data() + m_begins[slot]; }
    FtSpot *End(size_t slot) { return m_data.data() + m_ends[slot]; }

private:
    std::vector<size_t> m_begins;
    std::vector<size_t> m_ends;
    std::vector<FtSpot> m_data;
};

} // namespace

FtSession::FtSession(int handle)
    : m_handle(handle)
{
}

void FtSession::report(FTPROGRESS progress, const QString &message, int percent) const
{
    if (progress)
        progress(m_handle, QFile::encodeName(message).constData(), percent);
}

int FtSession::AddDirectory(const QString &folder)
{
    QString normalized = folder;
    normalized.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (normalized.isEmpty())
        return FT_INVALID_ARGUMENT;
    if (!normalized.endsWith(QLatin1Char('/')))
        normalized += QLatin1Char('/');
    if (!m_folders.contains(normalized))
        m_folders << normalized;
    return FT_OK;
}

QStringList FtSession::sourceFiles(const QString &patterns) const
{
    QStringList filters;
    for (const QString &p : patterns.split(QLatin1Char(';')))
        if (!p.trimmed().isEmpty())
            filters << p.trimmed();
    QStringList files;
    for (const QString &folder : m_folders) {
        QDir dir(folder);
        // Without QDir::CaseSensitive the name filters ignore case.
        for (const QString &name : dir.entryList(filters, QDir::Files | QDir::Readable, QDir::Name))
            files << folder + name;
    }
    return files;
}

int FtSession::CreateIndex(const QString &indexPath, const QString &patterns, FTPROGRESS progress, bool update)
{
    report(progress, QCoreApplication::translate("FtSession", "Preparing index database file"), 0);
    if (indexPath.isEmpty())
        return FT_INVALID_ARGUMENT;
    if (!QFileInfo(indexPath).absoluteDir().exists())
        return FT_CANNOT_CREATE;
    const QString temporary = buildPath(indexPath);
    const bool extend = update && QFile::exists(indexPath);
    FtIndexDatabase db;
    std::vector<FtIndexedFile> files;
    std::vector<FtWord> existingWords;
    if (extend) {
        if (!QFile::copy(indexPath, temporary))
            return FT_IO_ERROR;
        if (!db.Open(temporary, false) || !db.LoadFiles(files) || !db.LoadWords(existingWords)) {
            db.Close();
            QFile::remove(temporary);
            return FT_CANNOT_OPEN;
        }
    } else if (!db.Create(temporary, patterns)) {
        db.Close();
        QFile::remove(temporary);
        return FT_CANNOT_CREATE;
    }

    report(progress, QCoreApplication::translate("FtSession", "Searching for files in directories"), 5);
    QSet<QByteArray> known;
    int nextFileId = 1;
    for (const FtIndexedFile &f : files) {
        known.insert(QByteArray::fromStdString(f.name));
        nextFileId = std::max(nextFileId, f.id + 1);
    }
    QStringList toParse;
    for (const QString &path : sourceFiles(patterns))
        if (!known.contains(QFile::encodeName(path)))
            toParse << path;

    report(progress, QCoreApplication::translate("FtSession", "Parsing files..."), 10);
    struct Entry
    {
        int id;
        QString word;
        bool stored;
        std::string added;
    };
    std::vector<Entry> entries;
    QHash<QString, int> entryOf;
    int nextWordId = 1;
    for (const FtWord &w : existingWords) {
        entryOf.insert(w.word, int(entries.size()));
        entries.push_back({w.id, w.word, true, std::string()});
        nextWordId = std::max(nextWordId, w.id + 1);
    }
    std::vector<FtIndexedFile> added;
    std::vector<std::pair<int, FtSpot>> occurrences;
    std::vector<FtSpot> spots;
    const int n = toParse.size();
    const QString parsingFile = QCoreApplication::translate("FtSession", "Parsing file ");
    for (int i = 0; i < n; ++i) {
        const QString &path = toParse.at(i);
        report(progress, parsingFile + path, 10 + i * 90 / n);
        occurrences.clear();
        const bool read = FtTextReader::ReadFile(path, [&](int page, int position, const QString &word) {
            auto it = entryOf.constFind(word);
            int index;
            if (it == entryOf.cend()) {
                index = int(entries.size());
                entryOf.insert(word, index);
                entries.push_back({nextWordId++, word, false, std::string()});
            } else {
                index = it.value();
            }
            occurrences.emplace_back(index, MakeSpot(uint32_t(page), uint32_t(position)));
        });
        if (!read)
            continue; // an unreadable source file is skipped, not an error
        const int fileId = nextFileId++;
        std::sort(occurrences.begin(), occurrences.end());
        for (size_t k = 0; k < occurrences.size();) {
            const int index = occurrences[k].first;
            spots.clear();
            for (; k < occurrences.size() && occurrences[k].first == index; ++k)
                spots.push_back(occurrences[k].second);
            FtPostings::AppendGroup(entries[size_t(index)].added, uint32_t(fileId), spots, db.Coding());
        }
        added.push_back({fileId, QFile::encodeName(path).toStdString(), fileKey(path)});
    }

    bool ok = db.BeginWrite();
    for (size_t k = 0; ok && k < added.size(); ++k)
        ok = db.AddFile(added[k]);
    for (size_t k = 0; ok && k < entries.size(); ++k) {
        const Entry &e = entries[k];
        if (e.added.empty())
            continue;
        ok = e.stored ? db.AppendToWord(e.id, e.added) : db.AddWord(e.id, e.word, e.added);
    }
    ok = ok && db.CommitWrite();
    db.Close();
    if (!ok) {
        QFile::remove(temporary);
        return FT_DB_ERROR;
    }
    // rename(2) replaces the old index in one step; it stays intact on every failure before this.
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(indexPath).constData()) != 0) {
        QFile::remove(temporary);
        return FT_IO_ERROR;
    }
    report(progress, QCoreApplication::translate("FtSession", "Search index created successfully"), 100);
    return FT_OK;
}

int FtSession::OpenIndex(const QString &indexPath)
{
    CloseIndex();
    // Index files may come from a downloaded project: read them, never change them.
    if (!m_index.Open(indexPath, true) || !m_index.LoadFiles(m_files) || !m_index.LoadVocabulary(m_vocabulary)
        || !m_index.BeginRead()) {
        CloseIndex();
        return FT_CANNOT_OPEN;
    }
    return FT_OK;
}

int FtSession::CloseIndex()
{
    m_index.Close();
    m_files.clear();
    m_vocabulary.Clear();
    m_matches.clear();
    m_pages.clear();
    return FT_OK;
}

bool FtSession::WildcardMatch(const QString &pattern, const QString &word)
{
    return FtVocabulary::WildcardMatch(pattern.constData(), pattern.size(), word.constData(), word.size());
}

QStringList FtSession::QueryTerms(const QString &query)
{
    QStringList terms;
    const QString lower = query.toLower();
    QString current;
    for (const QChar c : lower) {
        if (c.isLetterOrNumber() || c == QLatin1Char('*')) {
            current += c;
        } else if (!current.isEmpty()) {
            terms << current;
            current.clear();
        }
    }
    if (!current.isEmpty())
        terms << current;
    return terms;
}

int FtSession::Search(const QString &query, int *matchCount, FTPROGRESS progress,
                      const std::vector<std::string> *filter)
{
    m_matches.clear();
    m_pages.clear();
    if (matchCount)
        *matchCount = 0;
    if (!m_index.IsOpen())
        return FT_NOT_OPEN;

    // The files to search, as indexes into m_files.
    std::vector<size_t> searched;
    if (filter) {
        QSet<QString> wanted;
        for (const std::string &name : *filter) {
            const QString text = FtTextReader::Decode(QByteArray::fromStdString(name));
            if (text.size() > 4)
                wanted.insert(fileKey(text));
        }
        for (size_t i = 0; i < m_files.size(); ++i)
            if (wanted.contains(m_files[i].key))
                searched.push_back(i);
    } else {
        for (size_t i = 0; i < m_files.size(); ++i)
            searched.push_back(i);
    }

    const QStringList terms = QueryTerms(query);
    if (terms.isEmpty() || searched.empty()) {
        report(progress, QCoreApplication::translate("FtSession", "Search is complete."), 100);
        return FT_OK;
    }
    // Lists kept with the vocabulary are read in memory; the others, of frequent words, in a few
    // statements together.
    std::vector<std::vector<size_t>> termEntries;
    std::vector<size_t> allEntries;
    for (const QString &term : terms) {
        termEntries.push_back(m_vocabulary.Matching(term));
        allEntries.insert(allEntries.end(), termEntries.back().begin(), termEntries.back().end());
    }
    std::sort(allEntries.begin(), allEntries.end());
    allEntries.erase(std::unique(allEntries.begin(), allEntries.end()), allEntries.end());
    std::vector<int> storedIds;
    for (size_t entry : allEntries)
        if (!m_vocabulary.HasKeptList(entry))
            storedIds.push_back(m_vocabulary.Id(entry));
    std::vector<std::string> stored;
    if (!m_index.LoadPostings(storedIds, m_vocabulary.Size(), stored))
        return FT_DB_ERROR;

    auto listOf = [&](size_t entry) {
        if (m_vocabulary.HasKeptList(entry))
            return m_vocabulary.KeptList(entry);
        const int id = m_vocabulary.Id(entry);
        return std::string_view(stored[size_t(std::lower_bound(storedIds.begin(), storedIds.end(), id)
                                              - storedIds.begin())]);
    };

    // Spots of every term per searched file, each shifted back by the term's place in the phrase,
    // so that a phrase hit is a spot present in every term's list. File ids are small and dense:
    // a plain table finds a file's slot without hashing every spot.
    int maxFileId = 0;
    for (const FtIndexedFile &f : m_files)
        maxFileId = std::max(maxFileId, f.id);
    std::vector<int> slotOfFile(size_t(maxFileId) + 1, -1);
    for (size_t s = 0; s < searched.size(); ++s)
        slotOfFile[size_t(m_files[searched[s]].id)] = int(s);
    std::vector<TermSpots> spots(size_t(terms.size()));
    for (int t = 0; t < terms.size(); ++t) {
        std::vector<std::string_view> termLists;
        for (size_t entry : termEntries[size_t(t)])
            termLists.push_back(listOf(entry));
        if (!spots[size_t(t)].Collect(termLists, m_index.Coding(), slotOfFile, searched.size(), uint32_t(t)))
            return FT_DB_ERROR;
    }

    std::vector<FtSpot> hits;
    std::vector<FtSpot> next;
    const QString searching = QCoreApplication::translate("FtSession", "Searching string in index...");
    for (size_t s = 0; s < searched.size(); ++s) {
        report(progress, searching, int(s * 100 / searched.size()));
        const size_t first = m_pages.size();
        if (terms.size() == 1) {
            FtPostings::AppendPagesInOrder(spots[0].Begin(s), spots[0].End(s), m_pages);
        } else {
            hits.assign(spots[0].Begin(s), spots[0].End(s));
            std::sort(hits.begin(), hits.end());
            for (int t = 1; t < terms.size() && !hits.empty(); ++t) {
                std::sort(spots[size_t(t)].Begin(s), spots[size_t(t)].End(s));
                next.clear();
                std::set_intersection(hits.begin(), hits.end(), spots[size_t(t)].Begin(s), spots[size_t(t)].End(s),
                                      std::back_inserter(next));
                hits.swap(next);
            }
            for (FtSpot spot : hits)
                m_pages.push_back(SpotPage(spot));
        }
        if (m_pages.size() > first)
            m_matches.push_back({searched[s], first, m_pages.size()});
    }
    if (matchCount)
        *matchCount = int(m_matches.size());
    report(progress, QCoreApplication::translate("FtSession", "Search is complete."), 100);
    return FT_OK;
}

int FtSession::GetMatch(int n, char *buffer, int size, std::vector<int> *pages) const
{
    if (n < 0 || size_t(n) >= m_matches.size())
        return FT_NO_SUCH_MATCH;
    if (!buffer || size < 0)
        return FT_INVALID_ARGUMENT;
    const Match &match = m_matches[size_t(n)];
    const std::string &name = m_files[match.file].name;
    if (name.size() > size_t(size))
        return FT_BUFFER_TOO_SMALL;
    std::memcpy(buffer, name.data(), name.size());
    buffer[name.size()] = 0;
    if (pages)
        pages->insert(pages->end(), m_pages.begin() + long(match.pagesBegin), m_pages.begin() + long(match.pagesEnd));
    return FT_OK;
}
