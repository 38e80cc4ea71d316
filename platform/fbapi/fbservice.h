#pragma once

#include "fbapi_global.h"

#include <QString>

namespace Fb {

// One attachment to the engine's service manager, detached by the destructor.
class FBAPI_EXPORT Service
{
public:
    Service() = default;
    ~Service();
    Service(const Service &) = delete;
    Service &operator=(const Service &) = delete;

    // An empty host reaches the embedded engine's service manager.
    bool Connect(const QString &host, const QString &user, const QString &password);
    bool Disconnect();

    // Switches the database between read-only and read-write; waits until the engine has done it.
    bool SetReadOnly(const QString &databasePath, bool readOnly);

    QString LastError() const { return m_lastError; }

private:
    bool waitForCompletion();

    unsigned int m_handle = 0;
    QString m_lastError;
};

} // namespace Fb
