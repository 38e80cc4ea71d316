#pragma once

#include "fulltext.h"
#include "ftindexdatabase.h"
#include "ftvocabulary.h"

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

// The state behind one handle: its folders, its open index and the matches of its last search.
class FtSession
{
public:
    explicit FtSession(int handle);

    int AddDirectory(const QString &folder);
    int CreateIndex(const QString &indexPath, const QString &patterns, FTPROGRESS progress, bool update);
    int OpenIndex(const QString &indexPath);
    int CloseIndex();
    int Search(const QString &query, int *matchCount, FTPROGRESS progress, const std::vector<std::string> *filter);
    int GetMatch(int n, char *buffer, int size, std::vector<int> *pages) const;

    int lastStatus = FT_OK;

    // Whether a lower-cased word matches a pattern in which "*" stands for any run of characters.
    static bool WildcardMatch(const QString &pattern, const QString &word);
    // The phrase terms of a query: words of the query, "*" kept inside them, lower-cased.
    static QStringList QueryTerms(const QString &query);

private:
    // A matching file, as index into m_files, and its pages in m_pages.
    struct Match
    {
        size_t file;
        size_t pagesBegin;
        size_t pagesEnd;
    };

    void report(FTPROGRESS progress, const QString &message, int percent) const;
    QStringList sourceFiles(const QString &patterns) const;

    int m_handle;
    QStringList m_folders;
    FtIndexDatabase m_index;
    std::vector<FtIndexedFile> m_files;
    FtVocabulary m_vocabulary;
    std::vector<Match> m_matches;
    std::vector<int> m_pages;
};
