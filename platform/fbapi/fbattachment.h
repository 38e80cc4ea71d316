#pragma once

#include "fbapi_global.h"

#include <QString>

namespace Fb {

// Where and as whom to reach a database: an empty host means the embedded engine.
struct FBAPI_EXPORT DatabaseLocation
{
    QString host;
    QString path;
    QString user;
    QString password;
    // The attachment's character set; empty leaves the engine's default.
    QString characterSet;
};

// One attachment to a database, detached by the destructor. All texts go to the engine as UTF-8
// bytes without a file-name flag, as the Qt SQL driver passes them, so both name the same file.
class FBAPI_EXPORT Attachment
{
public:
    Attachment() = default;
    ~Attachment();
    Attachment(const Attachment &) = delete;
    Attachment &operator=(const Attachment &) = delete;

    // Creates the database file and stays attached to it. An empty collation is left out.
    bool Create(const DatabaseLocation &location, unsigned int pageSize, const QString &characterSet,
                const QString &collation, int sqlDialect);
    bool Connect(const DatabaseLocation &location);
    bool Disconnect();
    // Removes the attached database, its file included; the attachment ends either way it goes.
    bool Drop();
    bool IsConnected() const { return m_handle != 0; }
    // The engine's handle of the attachment, for a Reader over it; 0 when not connected.
    unsigned int Handle() const { return m_handle; }

    bool PageSize(int &pageSize);

    QString LastError() const { return m_lastError; }

private:
    unsigned int m_handle = 0;
    QString m_lastError;
};

// The text of a string literal in the engine's SQL: quotes around it, inner quotes doubled.
FBAPI_EXPORT QString SqlStringLiteral(const QString &text);
// "host:path" for a server, the path alone for the embedded engine.
FBAPI_EXPORT QString ConnectionString(const QString &host, const QString &path);

} // namespace Fb
