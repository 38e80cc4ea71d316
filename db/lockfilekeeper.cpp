#include "lockfilekeeper.h"

#include <QFile>

#include <chrono>

#include <fcntl.h>
#include <sys/stat.h>

LockFileKeeper &LockFileKeeper::Instance()
{
    static LockFileKeeper keeper;
    return keeper;
}

LockFileKeeper::~LockFileKeeper()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void LockFileKeeper::Add(const QString &path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_paths[path];
    if (!m_thread.joinable())
        m_thread = std::thread([this] { run(); });
}

void LockFileKeeper::Remove(const QString &path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_paths.find(path);
    if (it != m_paths.end() && --it.value() <= 0)
        m_paths.erase(it);
}

bool LockFileKeeper::Holds(const QString &path) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_paths.contains(path);
}

void LockFileKeeper::SetRefreshInterval(int milliseconds)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_intervalMs = qMax(1, milliseconds);
    }
    m_wake.notify_all();
}

int LockFileKeeper::RefreshInterval() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_intervalMs;
}

void LockFileKeeper::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_stop) {
        // Touching takes the mutex's time only for a handful of files: a utimensat each.
        for (auto it = m_paths.cbegin(); it != m_paths.cend(); ++it)
            ::utimensat(AT_FDCWD, QFile::encodeName(it.key()).constData(), nullptr, 0);
        m_wake.wait_for(lock, std::chrono::milliseconds(m_intervalMs));
    }
}
