#include "ktstatement_p.h"

#include <cstring>

namespace {

constexpr unsigned short MaxSegment = 32768;

} // namespace

bool KTStatement::Private::IsSelect() const
{
    return type == isc_info_sql_stmt_select || type == isc_info_sql_stmt_select_for_upd;
}

void KTStatement::Private::Free()
{
    if (stmt) {
        ISC_STATUS_ARRAY status;
        isc_dsql_free_statement(status, &stmt, DSQL_drop);
    }
    stmt = 0;
    type = 0;
    values.clear();
}

bool KTStatement::Private::fail(const ISC_STATUS *status, const std::string &context)
{
    return fail(context + ": " + KTInternal::StatusText(status));
}

bool KTStatement::Private::fail(const std::string &text)
{
    lastError = text;
    KTInternal::SetThreadError(text);
    return false;
}

bool KTStatement::Private::bind(int index, Value value)
{
    if (!stmt)
        return fail("Bind: statement not prepared");
    if (index < 1 || index > int(values.size()))
        return fail("Bind: parameter " + std::to_string(index) + " out of range");
    values[size_t(index - 1)] = std::move(value);
    return true;
}

bool KTStatement::Private::PrepareInput(isc_tr_handle *tr)
{
    XSQLDA *sqlda = in.get();
    for (size_t i = 0; i < values.size(); ++i) {
        Value &v = values[i];
        XSQLVAR &var = sqlda->sqlvar[i];
        const short described = describedInTypes[i];
        var.sqlscale = 0;
        v.indicator = 0;
        var.sqlind = &v.indicator;
        Kind kind = v.kind;
        if (kind == Kind::Unset)
            return fail("Execute: parameter " + std::to_string(i + 1) + " not bound");
        if (kind == Kind::Text && (described & ~1) == SQL_BLOB)
            kind = Kind::Blob;
        switch (kind) {
        case Kind::Null:
            v.buffer.assign(8, 0);
            var.sqltype = SQL_TEXT | 1;
            var.sqllen = 0;
            v.indicator = -1;
            break;
        case Kind::Int:
            v.buffer.resize(sizeof(ISC_INT64));
            std::memcpy(v.buffer.data(), &v.i, sizeof(ISC_INT64));
            var.sqltype = SQL_INT64 | 1;
            var.sqllen = sizeof(ISC_INT64);
            break;
        case Kind::Double:
            v.buffer.resize(sizeof(double));
            std::memcpy(v.buffer.data(), &v.f, sizeof(double));
            var.sqltype = SQL_DOUBLE | 1;
            var.sqllen = sizeof(double);
            break;
        case Kind::Text: {
            if (v.bytes.size() > 32765)
                return fail("Execute: text of parameter " + std::to_string(i + 1) + " is too long");
            v.buffer.assign(v.bytes.begin(), v.bytes.end());
            v.buffer.push_back(0);
            const short base = short(described & ~1);
            var.sqltype = SQL_TEXT | 1;
            var.sqllen = ISC_SHORT(v.bytes.size());
            // Keep the column's character set, so raw bytes reach OCTETS columns unchanged.
            var.sqlsubtype = (base == SQL_TEXT || base == SQL_VARYING) ? describedInSubtypes[i] : 0;
            break;
        }
        case Kind::Blob: {
            ISC_STATUS_ARRAY status;
            isc_blob_handle blob = 0;
            v.blobId = ISC_QUAD{};
            isc_create_blob2(status, &database->d->db, tr, &blob, &v.blobId, 0, nullptr);
            if (KTInternal::Failed(status))
                return fail(status, "Execute: create blob");
            size_t offset = 0;
            while (offset < v.bytes.size()) {
                const size_t chunk = std::min<size_t>(MaxSegment, v.bytes.size() - offset);
                isc_put_segment(status, &blob, static_cast<unsigned short>(chunk), v.bytes.data() + offset);
                if (KTInternal::Failed(status)) {
                    ISC_STATUS_ARRAY ignored;
                    isc_cancel_blob(ignored, &blob);
                    return fail(status, "Execute: write blob");
                }
                offset += chunk;
            }
            isc_close_blob(status, &blob);
            if (KTInternal::Failed(status))
                return fail(status, "Execute: close blob");
            v.buffer.resize(sizeof(ISC_QUAD));
            std::memcpy(v.buffer.data(), &v.blobId, sizeof(ISC_QUAD));
            var.sqltype = SQL_BLOB | 1;
            var.sqllen = sizeof(ISC_QUAD);
            break;
        }
        case Kind::Unset:
            break;
        }
        var.sqldata = v.buffer.data();
    }
    return true;
}

KTStatement::KTStatement()
    : d(new Private)
{
}

KTStatement::~KTStatement()
{
    d->Free();
}

bool KTStatement::Prepare(KTDatabase &database, const char *sql)
{
    d->Free();
    d->database = &database;
    if (!database.IsConnected())
        return d->fail("Prepare: not connected");
    ISC_STATUS_ARRAY status;
    isc_db_handle *db = &database.d->db;
    isc_dsql_allocate_statement(status, db, &d->stmt);
    if (KTInternal::Failed(status)) {
        d->stmt = 0;
        return d->fail(status, "Prepare");
    }
    // Preparing needs a transaction: the open one, or a short one of our own.
    isc_tr_handle tr = database.d->tr;
    const bool own = tr == 0;
    if (own && !KTInternal::StartTransaction(db, &tr, true, status)) {
        d->Free();
        return d->fail(status, "Prepare");
    }
    d->out.Resize(8);
    isc_dsql_prepare(status, &tr, &d->stmt, 0, sql, SQL_DIALECT_V6, d->out.get());
    bool ok = !KTInternal::Failed(status);
    std::string error = ok ? std::string() : "Prepare: " + KTInternal::StatusText(status);
    if (ok && d->out.get()->sqld > d->out.get()->sqln) {
        const int n = d->out.get()->sqld;
        d->out.Resize(n);
        isc_dsql_describe(status, &d->stmt, SQL_DIALECT_V6, d->out.get());
        ok = !KTInternal::Failed(status);
        if (!ok)
            error = "Prepare: " + KTInternal::StatusText(status);
    }
    if (ok) {
        d->in.Resize(8);
        isc_dsql_describe_bind(status, &d->stmt, SQL_DIALECT_V6, d->in.get());
        if (!KTInternal::Failed(status) && d->in.get()->sqld > d->in.get()->sqln) {
            const int n = d->in.get()->sqld;
            d->in.Resize(n);
            isc_dsql_describe_bind(status, &d->stmt, SQL_DIALECT_V6, d->in.get());
        }
        ok = !KTInternal::Failed(status);
        if (!ok)
            error = "Prepare: " + KTInternal::StatusText(status);
    }
    if (ok) {
        const char items[] = {isc_info_sql_stmt_type};
        char buffer[16] = {};
        isc_dsql_sql_info(status, &d->stmt, sizeof(items), items, sizeof(buffer), buffer);
        ok = !KTInternal::Failed(status) && buffer[0] == isc_info_sql_stmt_type;
        if (ok) {
            const short length = short(isc_vax_integer(buffer + 1, 2));
            d->type = int(isc_vax_integer(buffer + 3, length));
        } else {
            error = "Prepare: cannot read the statement type";
        }
    }
    if (own) {
        ISC_STATUS_ARRAY ignored;
        isc_commit_transaction(ignored, &tr);
    }
    if (!ok) {
        d->Free();
        return d->fail(error);
    }
    d->out.AllocateBuffers();
    const int params = d->in.get()->sqld;
    d->values.assign(size_t(params), Private::Value());
    d->describedInTypes.resize(size_t(params));
    d->describedInSubtypes.resize(size_t(params));
    for (int i = 0; i < params; ++i) {
        d->describedInTypes[size_t(i)] = d->in.get()->sqlvar[i].sqltype;
        d->describedInSubtypes[size_t(i)] = d->in.get()->sqlvar[i].sqlsubtype;
    }
    d->lastError.clear();
    return true;
}

int KTStatement::ParameterCount() const
{
    return int(d->values.size());
}

bool KTStatement::BindInt(int index, long long value)
{
    Private::Value v;
    v.kind = Private::Kind::Int;
    v.i = value;
    return d->bind(index, std::move(v));
}

bool KTStatement::BindDouble(int index, double value)
{
    Private::Value v;
    v.kind = Private::Kind::Double;
    v.f = value;
    return d->bind(index, std::move(v));
}

bool KTStatement::BindText(int index, const std::string &value)
{
    Private::Value v;
    v.kind = Private::Kind::Text;
    v.bytes = value;
    return d->bind(index, std::move(v));
}

bool KTStatement::BindBlob(int index, const void *data, size_t size)
{
    Private::Value v;
    v.kind = Private::Kind::Blob;
    v.bytes.assign(static_cast<const char *>(data), size);
    return d->bind(index, std::move(v));
}

bool KTStatement::BindNull(int index)
{
    Private::Value v;
    v.kind = Private::Kind::Null;
    return d->bind(index, std::move(v));
}

bool KTStatement::Execute()
{
    if (!d->stmt)
        return d->fail("Execute: statement not prepared");
    KTDatabase::Private *db = d->database->d.get();
    if (!db->db)
        return d->fail("Execute: not connected");
    ISC_STATUS_ARRAY status;
    isc_tr_handle tr = db->tr;
    const bool own = tr == 0;
    if (own && !KTInternal::StartTransaction(&db->db, &tr, db->readOnlyAccess, status))
        return d->fail(status, "Execute");
    bool ok = d->PrepareInput(&tr);
    if (ok) {
        XSQLDA *out = (!d->IsSelect() && d->out.get()->sqld > 0) ? d->out.get() : nullptr;
        isc_dsql_execute2(status, &tr, &d->stmt, SQL_DIALECT_V6, d->in.get()->sqld ? d->in.get() : nullptr, out);
        ok = !KTInternal::Failed(status);
        if (!ok)
            d->fail(status, "Execute");
        if (ok && d->IsSelect()) {
            isc_dsql_free_statement(status, &d->stmt, DSQL_close);
        }
    }
    if (own) {
        ISC_STATUS_ARRAY endStatus;
        if (ok) {
            isc_commit_transaction(endStatus, &tr);
            if (KTInternal::Failed(endStatus)) {
                ok = d->fail(endStatus, "Execute: commit");
                isc_rollback_transaction(endStatus, &tr);
            }
        } else {
            isc_rollback_transaction(endStatus, &tr);
        }
    }
    if (ok) {
        d->lastError.clear();
        KTInternal::SetThreadError(std::string());
    }
    return ok;
}

const std::string &KTStatement::LastError() const
{
    return d->lastError;
}
