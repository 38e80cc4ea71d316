#include "ftindexdatabase.h"

#include "ftvocabulary.h"

#include <ktdatabase.h>
#include <ktrecordset.h>
#include <ktstatement.h>

#include <QFile>

#include <algorithm>

namespace {

// The engine stores the unused rest of a VARCHAR as runs of about two bytes per 128, so a narrow
// inline column keeps the rows of rare words small; format 3 files had 4000 bytes.
const char *const Schema[] = {
    "CREATE TABLE FT_META (ID INTEGER NOT NULL PRIMARY KEY, FORMAT INTEGER NOT NULL, "
    "CREATED TIMESTAMP, PATTERNS VARCHAR(1024))",
    "CREATE TABLE FT_FILES (ID INTEGER NOT NULL PRIMARY KEY, "
    "FILE_NAME VARCHAR(2048) CHARACTER SET OCTETS NOT NULL, FILE_KEY VARCHAR(1024) NOT NULL, "
    "FILE_SIZE BIGINT, FILE_TIME BIGINT, PAGES INTEGER)",
    "CREATE TABLE FT_WORDS (ID INTEGER NOT NULL PRIMARY KEY, WORD VARCHAR(64) NOT NULL, "
    "INLINE_POSTINGS VARCHAR(1000) CHARACTER SET OCTETS, POSTINGS BLOB SUB_TYPE 0)",
    "CREATE UNIQUE INDEX FT_WORDS_WORD ON FT_WORDS (WORD)",
};

size_t inlineLimit(int format)
{
    return format == 3 ? 4000 : 1000;
}

// Above this share of the vocabulary one pass over the table beats single look-ups.
constexpr size_t ScanDivisor = 20;
// How many lists one look-up statement reads. Places a batch leaves unused still cost a look-up
// each, so a batch takes the smallest statement that holds it, or the next smaller one when more
// than half of its places would be unused.
constexpr size_t BatchSizes[] = {1, 8, 64};

std::string storedPostings(const KTRecordset &rs, int inlineColumn, int blobColumn)
{
    return rs.IsNull(blobColumn) ? rs.GetText(inlineColumn) : rs.GetBlob(blobColumn);
}

} // namespace

FtIndexDatabase::FtIndexDatabase() = default;

FtIndexDatabase::~FtIndexDatabase()
{
    Close();
}

bool FtIndexDatabase::fail(const std::string &text)
{
    m_lastError = QString::fromStdString(text);
    return false;
}

bool FtIndexDatabase::Create(const QString &path, const QString &patterns)
{
    Close();
    m_db.reset(new KTDatabase(DBAD(KT_DB_FIREBIRD, std::string(), QFile::encodeName(path).toStdString(),
                                   std::string(), std::string())));
    if (!m_db->Create(8192, "UTF8"))
        return fail(m_db->LastError());
    for (const char *sql : Schema)
        if (!m_db->Execute(sql))
            return fail(m_db->LastError());
    KTStatement meta;
    if (!meta.Prepare(*m_db, "INSERT INTO FT_META (ID, FORMAT, CREATED, PATTERNS) "
                             "VALUES (1, ?, CURRENT_TIMESTAMP, ?)")
        || !meta.BindInt(1, Format) || !meta.BindText(2, patterns.left(1024).toStdString()) || !meta.Execute())
        return fail(meta.LastError());
    m_format = Format;
    m_inlineLimit = inlineLimit(m_format);
    return true;
}

bool FtIndexDatabase::Open(const QString &path, bool readOnly)
{
    Close();
    m_db.reset(new KTDatabase(DBAD(KT_DB_FIREBIRD, std::string(), QFile::encodeName(path).toStdString(),
                                   std::string(), std::string())));
    m_db->SetReadOnlyAccess(readOnly);
    if (!m_db->Connect())
        return fail(m_db->LastError());
    KTRecordset rs;
    if (!rs.Open(*m_db, "SELECT FORMAT FROM FT_META WHERE ID = 1") || !rs.Next()
        || (rs.GetInt(0) != 3 && rs.GetInt(0) != Format)) {
        fail("not an index of format 3 or 4");
        Close();
        return false;
    }
    m_format = int(rs.GetInt(0));
    m_inlineLimit = inlineLimit(m_format);
    return true;
}

void FtIndexDatabase::Close()
{
    m_lookups.clear();
    RollbackWrite();
    if (m_db)
        m_db->Disconnect();
    m_db.reset();
}

bool FtIndexDatabase::IsOpen() const
{
    return m_db && m_db->IsConnected();
}

bool FtIndexDatabase::LoadFiles(std::vector<FtIndexedFile> &files)
{
    files.clear();
    KTRecordset rs;
    if (!rs.Open(*m_db, "SELECT ID, FILE_NAME, FILE_KEY FROM FT_FILES ORDER BY ID"))
        return fail(rs.LastError());
    while (rs.Next())
        files.push_back({int(rs.GetInt(0)), rs.GetText(1), QString::fromStdString(rs.GetText(2))});
    return rs.LastError().empty() || fail(rs.LastError());
}

bool FtIndexDatabase::LoadWords(std::vector<FtWord> &words)
{
    words.clear();
    KTRecordset rs;
    if (!rs.Open(*m_db, "SELECT ID, WORD FROM FT_WORDS"))
        return fail(rs.LastError());
    while (rs.Next())
        words.push_back({int(rs.GetInt(0)), QString::fromStdString(rs.GetText(1))});
    return rs.LastError().empty() || fail(rs.LastError());
}

bool FtIndexDatabase::LoadVocabulary(FtVocabulary &vocabulary)
{
    static_assert(FtVocabulary::KeptListLimit == 1000, "the query names the limit");
    vocabulary.Clear();
    KTRecordset rs;
    if (!rs.Open(*m_db, "SELECT ID, WORD, IIF(OCTET_LENGTH(INLINE_POSTINGS) <= 1000, "
                        "CAST(INLINE_POSTINGS AS VARCHAR(1000) CHARACTER SET OCTETS), NULL) "
                        "FROM FT_WORDS ORDER BY ID"))
        return fail(rs.LastError());
    while (rs.Next()) {
        const std::string list = rs.GetText(2);
        const std::string *kept = rs.IsNull(2) ? nullptr : &list;
        if (!vocabulary.Add(int(rs.GetInt(0)), rs.GetText(1), kept))
            return fail("damaged word list");
    }
    if (!rs.LastError().empty())
        return fail(rs.LastError());
    vocabulary.Finish();
    return true;
}

FtSpotCoding FtIndexDatabase::Coding() const
{
    return m_format == 3 ? FtSpotCoding::SpotDeltas : FtSpotCoding::PageSteps;
}

bool FtIndexDatabase::LoadPostings(const std::vector<int> &wordIds, size_t vocabularySize,
                                   std::vector<std::string> &lists)
{
    lists.assign(wordIds.size(), std::string());
    if (wordIds.empty())
        return true;
    if (wordIds.size() > vocabularySize / ScanDivisor) {
        KTRecordset rs;
        if (!rs.Open(*m_db, "SELECT ID, INLINE_POSTINGS, POSTINGS FROM FT_WORDS"))
            return fail(rs.LastError());
        while (rs.Next()) {
            const int id = int(rs.GetInt(0));
            const auto it = std::lower_bound(wordIds.begin(), wordIds.end(), id);
            if (it != wordIds.end() && *it == id)
                lists[size_t(it - wordIds.begin())] = storedPostings(rs, 1, 2);
        }
        return rs.LastError().empty() || fail(rs.LastError());
    }
    // Rows come in the engine's order; the batch statement's unused places repeat the batch's
    // last id, which matches no further row.
    for (size_t first = 0; first < wordIds.size();) {
        const size_t left = wordIds.size() - first;
        size_t kind = 0;
        while (kind + 1 < m_lookups.size() && BatchSizes[kind] < left)
            ++kind;
        if (kind > 0 && BatchSizes[kind] > 2 * left)
            --kind;
        const size_t count = std::min(BatchSizes[kind], wordIds.size() - first);
        KTStatement &byIds = *m_lookups[kind];
        for (size_t k = 0; k < BatchSizes[kind]; ++k)
            if (!byIds.BindInt(int(k) + 1, wordIds[first + std::min(k, count - 1)]))
                return fail(byIds.LastError());
        KTRecordset rs;
        if (!rs.Open(byIds))
            return fail(rs.LastError());
        while (rs.Next()) {
            const int id = int(rs.GetInt(0));
            const auto batchEnd = wordIds.begin() + long(first + count);
            const auto it = std::lower_bound(wordIds.begin() + long(first), batchEnd, id);
            if (it != batchEnd && *it == id)
                lists[size_t(it - wordIds.begin())] = storedPostings(rs, 1, 2);
        }
        if (!rs.LastError().empty())
            return fail(rs.LastError());
        first += count;
    }
    return true;
}

bool FtIndexDatabase::BeginRead()
{
    if (!m_db->BeginTransaction())
        return fail(m_db->LastError());
    return prepareLookups();
}

bool FtIndexDatabase::prepareLookups()
{
    m_lookups.clear();
    for (const size_t size : BatchSizes) {
        std::string sql = "SELECT ID, INLINE_POSTINGS, POSTINGS FROM FT_WORDS WHERE ID IN (?";
        for (size_t k = 1; k < size; ++k)
            sql += ", ?";
        sql += ")";
        m_lookups.emplace_back(new KTStatement());
        if (!m_lookups.back()->Prepare(*m_db, sql.c_str()))
            return fail(m_lookups.back()->LastError());
    }
    return true;
}

bool FtIndexDatabase::BeginWrite()
{
    if (!m_db->BeginTransaction())
        return fail(m_db->LastError());
    m_insertFile.reset(new KTStatement());
    m_insertWord.reset(new KTStatement());
    m_updateWord.reset(new KTStatement());
    if (!m_insertFile->Prepare(*m_db, "INSERT INTO FT_FILES (ID, FILE_NAME, FILE_KEY) VALUES (?, ?, ?)"))
        return fail(m_insertFile->LastError());
    if (!m_insertWord->Prepare(*m_db, "INSERT INTO FT_WORDS (INLINE_POSTINGS, POSTINGS, ID, WORD) "
                                      "VALUES (?, ?, ?, ?)"))
        return fail(m_insertWord->LastError());
    if (!m_updateWord->Prepare(*m_db, "UPDATE FT_WORDS SET INLINE_POSTINGS = ?, POSTINGS = ? WHERE ID = ?"))
        return fail(m_updateWord->LastError());
    return prepareLookups();
}

bool FtIndexDatabase::AddFile(const FtIndexedFile &file)
{
    KTStatement &insert = *m_insertFile;
    if (!insert.BindInt(1, file.id) || !insert.BindText(2, file.name)
        || !insert.BindText(3, file.key.left(1024).toStdString()) || !insert.Execute())
        return fail(insert.LastError());
    return true;
}

bool FtIndexDatabase::bindPostings(KTStatement &statement, const std::string &postings)
{
    if (postings.size() <= m_inlineLimit)
        return statement.BindText(1, postings) && statement.BindNull(2);
    return statement.BindNull(1) && statement.BindBlob(2, postings.data(), postings.size());
}

bool FtIndexDatabase::AddWord(int id, const QString &word, const std::string &postings)
{
    KTStatement &insert = *m_insertWord;
    if (!bindPostings(insert, postings) || !insert.BindInt(3, id) || !insert.BindText(4, word.toStdString())
        || !insert.Execute())
        return fail(insert.LastError());
    return true;
}

bool FtIndexDatabase::AppendToWord(int id, const std::string &postings)
{
    std::vector<std::string> stored;
    if (!LoadPostings({id}, size_t(-1), stored))
        return false;
    KTStatement &update = *m_updateWord;
    if (!bindPostings(update, stored.front() + postings) || !update.BindInt(3, id) || !update.Execute())
        return fail(update.LastError());
    return true;
}

bool FtIndexDatabase::CommitWrite()
{
    m_insertFile.reset();
    m_insertWord.reset();
    m_updateWord.reset();
    return m_db->Commit() || fail(m_db->LastError());
}

void FtIndexDatabase::RollbackWrite()
{
    m_insertFile.reset();
    m_insertWord.reset();
    m_updateWord.reset();
    if (m_db && m_db->InTransaction())
        m_db->Rollback();
}
