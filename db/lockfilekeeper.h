#pragma once

#include "nolu_db_global.h"

#include <QHash>
#include <QString>

#include <condition_variable>
#include <mutex>
#include <thread>

// Keeps the lock files of open file databases fresh. A lock is held by a connection that may live
// in any thread, with or without an event loop, so the files are touched by one small thread of
// their own rather than by timers of the connections.
class NOLU_DB_EXPORT LockFileKeeper
{
public:
    static LockFileKeeper &Instance();

    // A path added twice must be removed twice.
    void Add(const QString &path);
    void Remove(const QString &path);
    bool Holds(const QString &path) const;

    void SetRefreshInterval(int milliseconds);
    int RefreshInterval() const;

    LockFileKeeper(const LockFileKeeper &) = delete;
    LockFileKeeper &operator=(const LockFileKeeper &) = delete;

private:
    LockFileKeeper() = default;
    ~LockFileKeeper();
    void run();

    // Guards the paths, the interval and the stop flag.
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    QHash<QString, int> m_paths;
    int m_intervalMs = 60000;
    bool m_stop = false;
    std::thread m_thread;
};
