#pragma once

#include "pagespool_global.h"

#include <QMutex>

#include <set>
#include <vector>

class CSplPage;
class CSplString;

// Every live page handle of the process, so that erasing a page can detach the handles on it.
class PAGESPOOL_EXPORT SplPageSet
{
public:
    static SplPageSet &Instance();

    void Insert(CSplPage *page);
    void Remove(CSplPage *page);
    std::vector<CSplPage *> Snapshot() const;
    int Count() const;
    // String handles are kept as well, so that they are detached with their page.
    void InsertString(CSplString *string);
    void RemoveString(CSplString *string);
    std::vector<CSplString *> StringSnapshot() const;

    SplPageSet(const SplPageSet &) = delete;
    SplPageSet &operator=(const SplPageSet &) = delete;

private:
    SplPageSet() = default;

    mutable QMutex m_mutex; // guards both sets: handles are made and dropped on several render threads
    std::set<CSplPage *> m_pages;
    std::set<CSplString *> m_strings;
};
