#pragma once

#include "zedodi.h"

#include <map>
#include <memory>
#include <mutex>

namespace Zedodi {

class KitInstance;

// The live instances by handle. A call holds its instance through a shared pointer, so vgCleanup on
// another thread never frees an instance that a call is still using.
class KitRegistry
{
public:
    static KitRegistry &Instance();

    VAD_HANDLE Add(VAD_DOCTYPE type);
    std::shared_ptr<KitInstance> Find(VAD_HANDLE handle) const;
    std::shared_ptr<KitInstance> Take(VAD_HANDLE handle);

private:
    mutable std::mutex m_mutex;   // guards m_instances and m_next
    std::map<VAD_HANDLE, std::shared_ptr<KitInstance>> m_instances;
    VAD_HANDLE m_next = 1;
};

} // namespace Zedodi
