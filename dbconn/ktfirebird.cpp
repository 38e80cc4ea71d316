#include "ktfirebird_p.h"

#include <cstring>

namespace KTInternal {

namespace {
thread_local std::string t_lastError;
}

std::string StatusText(const ISC_STATUS *status)
{
    std::string text;
    char line[1024];
    const ISC_STATUS *cursor = status;
    while (fb_interpret(line, sizeof(line), &cursor)) {
        if (!text.empty())
            text += '\n';
        text += line;
    }
    return text.empty() ? std::string("unknown Firebird error") : text;
}

bool Failed(const ISC_STATUS *status)
{
    return status[0] == 1 && status[1] != 0;
}

void SetThreadError(const std::string &text)
{
    t_lastError = text;
}

const char *ThreadError()
{
    return t_lastError.c_str();
}

Descriptor::Descriptor(int count)
{
    Resize(count);
}

Descriptor::~Descriptor()
{
    std::free(m_sqlda);
}

void Descriptor::Resize(int count)
{
    std::free(m_sqlda);
    const int n = count < 1 ? 1 : count;
    m_sqlda = static_cast<XSQLDA *>(std::calloc(1, XSQLDA_LENGTH(n)));
    m_sqlda->version = SQLDA_VERSION1;
    m_sqlda->sqln = static_cast<ISC_SHORT>(n);
    m_buffers.clear();
    m_indicators.clear();
}

void Descriptor::AllocateBuffers()
{
    const int n = m_sqlda->sqld;
    m_buffers.assign(size_t(n), std::vector<char>());
    m_indicators.assign(size_t(n), 0);
    for (int i = 0; i < n; ++i) {
        XSQLVAR &var = m_sqlda->sqlvar[i];
        size_t size = 0;
        switch (var.sqltype & ~1) {
        case SQL_VARYING:
            size = size_t(var.sqllen) + sizeof(short);
            break;
        case SQL_BLOB:
        case SQL_ARRAY:
            size = sizeof(ISC_QUAD);
            break;
        default:
            size = size_t(var.sqllen);
            break;
        }
        // Room for alignment-sensitive types; the engine writes at most sqllen (+2 for VARYING).
        m_buffers[size_t(i)].assign(size + 8, 0);
        var.sqldata = m_buffers[size_t(i)].data();
        var.sqlind = &m_indicators[size_t(i)];
    }
}

bool StartTransaction(isc_db_handle *db, isc_tr_handle *tr, bool readOnly, ISC_STATUS *status)
{
    const char writeTpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed, isc_tpb_rec_version,
                             isc_tpb_wait};
    const char readTpb[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed, isc_tpb_rec_version,
                            isc_tpb_wait};
    const char *tpb = readOnly ? readTpb : writeTpb;
    const short length = short(readOnly ? sizeof(readTpb) : sizeof(writeTpb));
    isc_start_transaction(status, tr, 1, db, length, tpb);
    return !Failed(status);
}

} // namespace KTInternal

bool KTDatabase::Private::fail(const ISC_STATUS *status, const std::string &context)
{
    fail(context + ": " + KTInternal::StatusText(status));
    return false;
}

void KTDatabase::Private::fail(const std::string &text)
{
    lastError = text;
    KTInternal::SetThreadError(text);
}

void KTDatabase::Private::succeed()
{
    lastError.clear();
    KTInternal::SetThreadError(std::string());
}
