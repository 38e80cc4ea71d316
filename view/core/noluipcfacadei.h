#pragma once

#include "nolu_view_global.h"

// The process-wide facade of the inter-process channel. Until the channel exists it keeps the two
// flags it is given.
class NOLU_VIEW_EXPORT NoluIPCFacadeI
{
public:
    static NoluIPCFacadeI &Instance();

    // Whether the channel may be used at all.
    void SetIPCModeAvailable(bool available) { m_available = available; }
    bool IsIPCModeAvailable() const { return m_available; }
    void SetIPCModeActive(bool active) { m_active = active; }
    bool IsIPCModeActive() const { return m_active; }

private:
    NoluIPCFacadeI() = default;

    bool m_available = false;
    bool m_active = false;
};
