#pragma once

#include "ftpostings.h"

#include <QString>

#include <memory>
#include <string>
#include <vector>

class FtVocabulary;
class KTDatabase;
class KTStatement;

struct FtIndexedFile
{
    int id = 0;
    std::string name; // path bytes as found
    QString key;      // lower-case file-name part
};

struct FtWord
{
    int id = 0;
    QString word;
};

// The index database file: its tables, and reading and writing of files and words.
class FtIndexDatabase
{
public:
    // New files have format 4; files of format 3 are read and extended in their own coding.
    static constexpr int Format = 4;

    FtIndexDatabase();
    ~FtIndexDatabase();
    FtIndexDatabase(const FtIndexDatabase &) = delete;
    FtIndexDatabase &operator=(const FtIndexDatabase &) = delete;

    bool Create(const QString &path, const QString &patterns);
    // readOnly: every transaction only reads (for index files from elsewhere).
    bool Open(const QString &path, bool readOnly);
    void Close();
    bool IsOpen() const;

    bool LoadFiles(std::vector<FtIndexedFile> &files);
    bool LoadWords(std::vector<FtWord> &words);
    // Fills the vocabulary with every word and the lists short enough to keep.
    bool LoadVocabulary(FtVocabulary &vocabulary);
    // Reads the stored lists of the given words (ids ascending); lists[i] belongs to wordIds[i].
    bool LoadPostings(const std::vector<int> &wordIds, size_t vocabularySize, std::vector<std::string> &lists);

    // Starts the read-only transaction in which the lists of an open index are read.
    bool BeginRead();
    bool BeginWrite();
    bool AddFile(const FtIndexedFile &file);
    bool AddWord(int id, const QString &word, const std::string &postings);
    bool AppendToWord(int id, const std::string &postings);
    bool CommitWrite();
    void RollbackWrite();

    FtSpotCoding Coding() const;
    QString LastError() const { return m_lastError; }

private:
    bool fail(const std::string &text);
    bool prepareLookups();
    bool bindPostings(KTStatement &statement, const std::string &postings);

    std::unique_ptr<KTDatabase> m_db;
    int m_format = Format;
    // Lists up to this size stay in the row; longer ones go to a blob.
    size_t m_inlineLimit = 0;
    // Prepared once per write, executed for every row.
    std::unique_ptr<KTStatement> m_insertFile;
    std::unique_ptr<KTStatement> m_insertWord;
    std::unique_ptr<KTStatement> m_updateWord;
    // Statements reading the lists of 1, 8 and 64 words, prepared once per transaction.
    std::vector<std::unique_ptr<KTStatement>> m_lookups;
    QString m_lastError;
};
