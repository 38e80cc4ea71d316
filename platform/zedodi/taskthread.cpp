#include "taskthread.h"

namespace Zedodi {

TaskThread::TaskThread() : m_thread([this] { Run(); }) {}

TaskThread::~TaskThread()
{
    Stop();
}

void TaskThread::Post(std::function<void()> task)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stopping)
            return;
        m_tasks.push_back(std::move(task));
    }
    m_wake.notify_one();
}

void TaskThread::Stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
        m_tasks.clear();
    }
    m_wake.notify_all();
    if (!m_thread.joinable())
        return;
    // From inside a task the thread cannot wait for itself; it ends once that task returns.
    if (IsCurrent())
        m_thread.detach();
    else
        m_thread.join();
}

bool TaskThread::IsCurrent() const
{
    return std::this_thread::get_id() == m_thread.get_id();
}

void TaskThread::Run()
{
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_tasks.empty(); });
            if (m_stopping)
                return;
            task = std::move(m_tasks.front());
            m_tasks.pop_front();
        }
        task();
    }
}

} // namespace Zedodi
