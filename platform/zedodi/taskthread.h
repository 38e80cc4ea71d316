#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Zedodi {

// A thread of the kit that runs posted tasks one after the other.
class TaskThread
{
public:
    TaskThread();
    ~TaskThread();
    TaskThread(const TaskThread &) = delete;
    TaskThread &operator=(const TaskThread &) = delete;

    void Post(std::function<void()> task);
    // Drops the queued tasks, waits for the running one and ends the thread.
    void Stop();
    bool IsCurrent() const;

private:
    void Run();

    std::mutex m_mutex;   // guards m_tasks and m_stopping
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_tasks;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace Zedodi
