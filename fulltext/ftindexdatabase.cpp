#include "ftindexdatabase.h"

#include <ktdatabase.h>
#include <ktrecordset.h>
#include <ktstatement.h>

#include <QFile>

#include <algorithm>

namespace {

const char *const Schema[] = {
    "CREATE TABLE FT_META (ID INTEGER NOT NULL PRIMARY KEY, FORMAT INTEGER NOT NULL, "
    "CREATED TIMESTAMP, PATTERNS VARCHAR(1024))",
    "CREATE TABLE FT_FILES (ID INTEGER NOT NULL PRIMARY KEY, "
    "FILE_NAME VARCHAR(2048) CHARACTER SET OCTETS NOT NULL, FILE_KEY VARCHAR(1024) NOT NULL, "
    "FILE_SIZE BIGINT, FILE_TIME BIGINT, PAGES INTEGER)",
    "CREATE TABLE FT_WORDS (ID INTEGER NOT NULL PRIMARY KEY, WORD VARCHAR(64) NOT NULL, "
    "INLINE_POSTINGS VARCHAR(4000) CHARACTER SET OCTETS, POSTINGS BLOB SUB_TYPE 0)",
    "CREATE UNIQUE INDEX FT_WORDS_WORD ON FT_WORDS (WORD)",
};

// Above this share of the vocabulary one pass over the table beats single look-ups.
constexpr size_t ScanDivisor = 20;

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
    if (!rs.Open(*m_db, "SELECT FORMAT FROM FT_META WHERE ID = 1") || !rs.Next() || rs.GetInt(0) != Format) {
        fail("not an index of format 3");
        Close();
        return false;
    }
    return true;
}

void FtIndexDatabase::Close()
{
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
    KTStatement byId;
    if (!byId.Prepare(*m_db, "SELECT INLINE_POSTINGS, POSTINGS FROM FT_WORDS WHERE ID = ?"))
        return fail(byId.LastError());
    for (size_t i = 0; i < wordIds.size(); ++i) {
        KTRecordset rs;
        if (!byId.BindInt(1, wordIds[i]) || !rs.Open(byId))
            return fail(rs.LastError().empty() ? byId.LastError() : rs.LastError());
        if (rs.Next())
            lists[i] = storedPostings(rs, 0, 1);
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
    return true;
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
    if (postings.size() <= InlineLimit)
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
