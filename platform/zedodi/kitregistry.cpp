#include "kitregistry.h"

#include "kitinstance.h"

namespace Zedodi {

namespace {
// Handles stay below 2^31 so that callers may keep them in an int.
const VAD_HANDLE kLastHandle = 0x7fffffff;
}

KitRegistry &KitRegistry::Instance()
{
    static KitRegistry registry;
    return registry;
}

VAD_HANDLE KitRegistry::Add(VAD_DOCTYPE type)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Handles are not reused soon, so a stale handle does not reach a newer instance.
    for (VAD_HANDLE tries = 0; tries < kLastHandle; ++tries) {
        const VAD_HANDLE handle = m_next;
        m_next = m_next >= kLastHandle ? 1 : m_next + 1;
        if (m_instances.count(handle) == 0) {
            m_instances.emplace(handle, std::make_shared<KitInstance>(handle, type));
            return handle;
        }
    }
    return 0;
}

std::shared_ptr<KitInstance> KitRegistry::Find(VAD_HANDLE handle) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_instances.find(handle);
    return it == m_instances.end() ? nullptr : it->second;
}

std::shared_ptr<KitInstance> KitRegistry::Take(VAD_HANDLE handle)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_instances.find(handle);
    if (it == m_instances.end())
        return nullptr;
    std::shared_ptr<KitInstance> instance = it->second;
    m_instances.erase(it);
    return instance;
}

} // namespace Zedodi
