#pragma once

#include "nolu_view_global.h"

// The process-wide facade of the record management. Until it exists it keeps the availability it
// is given.
class NOLU_VIEW_EXPORT NoluDozFacadeI
{
public:
    static NoluDozFacadeI &Instance();

    void SetAvailable(bool available) { m_available = available; }
    bool IsAvailable() const { return m_available; }

private:
    NoluDozFacadeI() = default;

    bool m_available = false;
};
