#pragma once

// Shared internals of the Firebird objects: status texts, descriptor areas and transactions.

#include "ktdatabase.h"

#include <ibase.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace KTInternal {

// The engine's error text for a failed call, lines joined by "\n".
std::string StatusText(const ISC_STATUS *status);
bool Failed(const ISC_STATUS *status);
void SetThreadError(const std::string &text);
const char *ThreadError();

// An XSQLDA sized for n variables, with owned value buffers.
class Descriptor
{
public:
    explicit Descriptor(int count = 1);
    ~Descriptor();
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    XSQLDA *get() { return m_sqlda; }
    const XSQLDA *get() const { return m_sqlda; }
    void Resize(int count);
    // Gives every described variable a buffer and a null indicator of its type's size.
    void AllocateBuffers();
    int Count() const { return m_sqlda->sqld; }

private:
    XSQLDA *m_sqlda = nullptr;
    std::vector<std::vector<char>> m_buffers;
    std::vector<short> m_indicators;
};

// Starts a transaction on the attachment; read-only when asked.
bool StartTransaction(isc_db_handle *db, isc_tr_handle *tr, bool readOnly, ISC_STATUS *status);

} // namespace KTInternal

struct KTDatabase::Private
{
    DBAD address;
    isc_db_handle db = 0;
    isc_tr_handle tr = 0;
    bool readOnlyAccess = false;
    std::string lastError;

    bool fail(const ISC_STATUS *status, const std::string &context);
    void fail(const std::string &text);
    void succeed();
};
