#include "fulltext.h"

#include "ftsession.h"
#include "fttextreader.h"

#include <QFile>

#include <map>
#include <memory>
#include <mutex>

namespace {

// Handles are small integers, so that callers keeping them in an int hold them whole.
class HandleTable
{
public:
    int Create()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_next <= 0)
            return 0;
        const int handle = m_next++;
        m_sessions.emplace(handle, std::make_shared<FtSession>(handle));
        return handle;
    }
    std::shared_ptr<FtSession> Find(int handle)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_sessions.find(handle);
        return it == m_sessions.end() ? nullptr : it->second;
    }
    bool Destroy(int handle)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_sessions.erase(handle) > 0;
    }

private:
    std::mutex m_mutex; // guards m_sessions and m_next: handles may be made on several threads
    std::map<int, std::shared_ptr<FtSession>> m_sessions;
    int m_next = 1;
};

HandleTable &handles()
{
    static HandleTable table;
    return table;
}

QString text8(const char *text, int length)
{
    if (!text)
        return QString();
    const QByteArray bytes = length > 0 ? QByteArray(text, length) : QByteArray(text);
    return FtTextReader::Decode(bytes);
}

QString path8(const char *text, int length)
{
    if (!text)
        return QString();
    return QFile::decodeName(length > 0 ? QByteArray(text, length) : QByteArray(text));
}

template <typename Call>
int onSession(FTHANDLE handle, Call call)
{
    const std::shared_ptr<FtSession> session = handles().Find(handle);
    if (!session)
        return FT_INVALID_HANDLE;
    session->lastStatus = call(*session);
    return session->lastStatus;
}

} // namespace

FTHANDLE CreateHnd()
{
    return handles().Create();
}

int DestroyHnd(FTHANDLE handle)
{
    if (const std::shared_ptr<FtSession> session = handles().Find(handle))
        session->CloseIndex();
    return handles().Destroy(handle) ? FT_OK : FT_INVALID_HANDLE;
}

int LastOpStatus(FTHANDLE handle)
{
    const std::shared_ptr<FtSession> session = handles().Find(handle);
    return session ? session->lastStatus : FT_INVALID_HANDLE;
}

int AddDirectory(FTHANDLE handle, const char *folder, int)
{
    return onSession(handle, [&](FtSession &s) { return s.AddDirectory(path8(folder, 0)); });
}

int CreateIndex(FTHANDLE handle, const char *indexPath, int length, const char *patterns, FTPROGRESS progress,
                int update)
{
    return onSession(handle, [&](FtSession &s) {
        return s.CreateIndex(path8(indexPath, length), text8(patterns, 0), progress, update != 0);
    });
}

int OpenIndex(FTHANDLE handle, const char *indexPath, int length)
{
    return onSession(handle, [&](FtSession &s) { return s.OpenIndex(path8(indexPath, length)); });
}

int Search(FTHANDLE handle, const char *query, int length, int, int *matchCount, FTPROGRESS progress,
           const std::vector<std::string> *fileFilter)
{
    return onSession(handle,
                     [&](FtSession &s) { return s.Search(text8(query, length), matchCount, progress, fileFilter); });
}

int GetMatch(FTHANDLE handle, int n, char *buffer, int size, std::vector<int> *pages)
{
    return onSession(handle, [&](FtSession &s) { return s.GetMatch(n, buffer, size, pages); });
}

int CloseIndex(FTHANDLE handle)
{
    return onSession(handle, [&](FtSession &s) { return s.CloseIndex(); });
}
