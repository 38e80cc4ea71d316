#pragma once

#include <QString>

#include <ibase.h>

namespace Fb {

// The status vector of one client call and its readable message.
class Status
{
public:
    Status();

    ISC_STATUS *vector() { return m_vector; }
    bool failed() const { return m_vector[0] == 1 && m_vector[1] != 0; }
    // All lines of the engine's message, joined by line feeds.
    QString message() const;

private:
    ISC_STATUS_ARRAY m_vector;
};

} // namespace Fb
