#include "splpageset.h"

#include <QMutexLocker>

SplPageSet &SplPageSet::Instance()
{
    static SplPageSet set;
    return set;
}

void SplPageSet::Insert(CSplPage *page)
{
    QMutexLocker lock(&m_mutex);
    m_pages.insert(page);
}

void SplPageSet::Remove(CSplPage *page)
{
    QMutexLocker lock(&m_mutex);
    m_pages.erase(page);
}

std::vector<CSplPage *> SplPageSet::Snapshot() const
{
    QMutexLocker lock(&m_mutex);
    return std::vector<CSplPage *>(m_pages.begin(), m_pages.end());
}

int SplPageSet::Count() const
{
    QMutexLocker lock(&m_mutex);
    return int(m_pages.size());
}

void SplPageSet::InsertString(CSplString *string)
{
    QMutexLocker lock(&m_mutex);
    m_strings.insert(string);
}

void SplPageSet::RemoveString(CSplString *string)
{
    QMutexLocker lock(&m_mutex);
    m_strings.erase(string);
}

std::vector<CSplString *> SplPageSet::StringSnapshot() const
{
    QMutexLocker lock(&m_mutex);
    return std::vector<CSplString *>(m_strings.begin(), m_strings.end());
}
