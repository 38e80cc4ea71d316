#pragma once

// A plain database and recordset interface over Firebird, free of Qt so that it needs no
// application object. No exception leaves this library: failures are reported by results,
// LastError() of the object and KTGetLastError() of the calling thread.

#include "ktdbconn_global.h"

#include <string>

// The only database type that works.
constexpr int KT_DB_FIREBIRD = 1;

// Address of a database. An empty server means a local file, opened by the embedded engine.
struct KTDBCONN_EXPORT DBAD
{
    DBAD() = default;
    DBAD(int type, const std::string &server, const std::string &database, const std::string &user,
         const std::string &password);

    // "server:path" for a server, the plain path for a local file.
    std::string ConnectionString() const;

    int type = KT_DB_FIREBIRD;
    std::string server;
    std::string database;
    std::string user;
    std::string password;
};

// Switches the database file's own access mode through the services API: read-only when readOnly
// is non-zero, read-write when zero. Needs exclusive access to the file. Does nothing for other
// database types. A failure is recorded in KTGetLastError() and reported through the message
// handler when messages are switched on.
KTDBCONN_EXPORT void KTSetDBReadOnly(DBAD &address, int readOnly);

// Whether failures of KTSetDBReadOnly are reported to the message handler (default: off).
KTDBCONN_EXPORT void KTSetShowMessages(bool show);
KTDBCONN_EXPORT bool KTGetShowMessages();

// Who shows messages; without a handler they go to standard error. Title and text follow the
// installed translation of the library's catalogue ":/ktdbconn/ktdbconn_de.qm", in UTF-8.
using KTMessageHandler = void (*)(const char *title, const char *text);
KTDBCONN_EXPORT void KTSetMessageHandler(KTMessageHandler handler);

// Text of the last failure in the calling thread; empty after a success.
KTDBCONN_EXPORT const char *KTGetLastError();
