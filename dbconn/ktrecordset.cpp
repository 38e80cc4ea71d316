#include "ktrecordset.h"

#include "ktstatement_p.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>

struct KTRecordset::Private
{
    std::unique_ptr<KTStatement> ownStatement;
    KTStatement *statement = nullptr;
    KTDatabase *database = nullptr;
    isc_tr_handle ownTr = 0;
    bool cursorOpen = false;
    bool singleRowPending = false; // a statement with RETURNING delivers its one row at execution
    bool onRow = false;
    std::string lastError;

    isc_tr_handle *transaction()
    {
        return ownTr ? &ownTr : &database->d->tr;
    }
    const XSQLVAR *column(int index) const
    {
        if (!statement || !onRow)
            return nullptr;
        const XSQLDA *out = statement->d->out.get();
        if (index < 0 || index >= out->sqld)
            return nullptr;
        return &out->sqlvar[index];
    }
    bool fail(const std::string &text)
    {
        lastError = text;
        KTInternal::SetThreadError(text);
        return false;
    }
};

namespace {

bool isNull(const XSQLVAR *var)
{
    return !var || ((var->sqltype & 1) && var->sqlind && *var->sqlind < 0);
}

long long scaledInteger(const XSQLVAR *var, long long raw)
{
    for (int s = var->sqlscale; s < 0; ++s)
        raw /= 10;
    return raw;
}

double scaledDouble(const XSQLVAR *var, long long raw)
{
    return double(raw) * std::pow(10.0, var->sqlscale);
}

bool rawInteger(const XSQLVAR *var, long long &value)
{
    switch (var->sqltype & ~1) {
    case SQL_SHORT: {
        short v;
        std::memcpy(&v, var->sqldata, sizeof v);
        value = v;
        return true;
    }
    case SQL_LONG: {
        ISC_LONG v;
        std::memcpy(&v, var->sqldata, sizeof v);
        value = v;
        return true;
    }
    case SQL_INT64: {
        ISC_INT64 v;
        std::memcpy(&v, var->sqldata, sizeof v);
        value = v;
        return true;
    }
    case SQL_BOOLEAN:
        value = var->sqldata[0] ? 1 : 0;
        return true;
    default:
        return false;
    }
}

std::string formatTime(const struct tm &t, bool date, bool time)
{
    char buffer[64];
    if (date && time)
        std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", t.tm_year + 1900, t.tm_mon + 1,
                      t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
    else if (date)
        std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
    else
        std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", t.tm_hour, t.tm_min, t.tm_sec);
    return buffer;
}

} // namespace

KTRecordset::KTRecordset()
    : d(new Private)
{
}

KTRecordset::~KTRecordset()
{
    Close();
}

bool KTRecordset::Open(KTDatabase &database, const char *sql)
{
    Close();
    d->ownStatement.reset(new KTStatement());
    if (!d->ownStatement->Prepare(database, sql)) {
        const std::string error = d->ownStatement->LastError();
        d->ownStatement.reset();
        return d->fail(error);
    }
    return Open(*d->ownStatement);
}

bool KTRecordset::Open(KTStatement &statement)
{
    if (&statement != d->ownStatement.get()) {
        Close();
    }
    KTStatement::Private *s = statement.d.get();
    if (!s->stmt)
        return d->fail("Open: statement not prepared");
    d->statement = &statement;
    d->database = s->database;
    KTDatabase::Private *db = d->database->d.get();
    if (!db->db)
        return d->fail("Open: not connected");
    ISC_STATUS_ARRAY status;
    if (!db->tr && !KTInternal::StartTransaction(&db->db, &d->ownTr, db->readOnlyAccess, status)) {
        d->ownTr = 0;
        return d->fail("Open: " + KTInternal::StatusText(status));
    }
    if (!s->PrepareInput(d->transaction())) {
        const std::string error = s->lastError;
        Close();
        return d->fail(error);
    }
    XSQLDA *in = s->in.get()->sqld ? s->in.get() : nullptr;
    if (s->IsSelect()) {
        isc_dsql_execute(status, d->transaction(), &s->stmt, SQL_DIALECT_V6, in);
        d->cursorOpen = !KTInternal::Failed(status);
    } else {
        isc_dsql_execute2(status, d->transaction(), &s->stmt, SQL_DIALECT_V6, in,
                          s->out.get()->sqld ? s->out.get() : nullptr);
        d->singleRowPending = !KTInternal::Failed(status) && s->out.get()->sqld > 0;
    }
    if (KTInternal::Failed(status)) {
        const std::string error = "Open: " + KTInternal::StatusText(status);
        Close();
        return d->fail(error);
    }
    d->lastError.clear();
    return true;
}

bool KTRecordset::Next()
{
    d->onRow = false;
    if (d->singleRowPending) {
        d->singleRowPending = false;
        d->onRow = true;
        return true;
    }
    if (!d->cursorOpen)
        return false;
    ISC_STATUS_ARRAY status;
    const ISC_STATUS result =
        isc_dsql_fetch(status, &d->statement->d->stmt, SQL_DIALECT_V6, d->statement->d->out.get());
    if (result == 0) {
        d->onRow = true;
        return true;
    }
    if (result != 100)
        d->fail("Next: " + KTInternal::StatusText(status));
    return false;
}

void KTRecordset::Close()
{
    ISC_STATUS_ARRAY status;
    if (d->cursorOpen && d->statement && d->statement->d->stmt)
        isc_dsql_free_statement(status, &d->statement->d->stmt, DSQL_close);
    d->cursorOpen = false;
    d->singleRowPending = false;
    d->onRow = false;
    if (d->ownTr) {
        isc_commit_transaction(status, &d->ownTr);
        if (KTInternal::Failed(status))
            isc_rollback_transaction(status, &d->ownTr);
    }
    d->ownTr = 0;
    d->statement = nullptr;
    d->ownStatement.reset();
}

int KTRecordset::ColumnCount() const
{
    return d->statement ? d->statement->d->out.get()->sqld : 0;
}

std::string KTRecordset::ColumnName(int column) const
{
    if (!d->statement || column < 0 || column >= ColumnCount())
        return std::string();
    const XSQLVAR &var = d->statement->d->out.get()->sqlvar[column];
    if (var.aliasname_length > 0)
        return std::string(var.aliasname, size_t(var.aliasname_length));
    return std::string(var.sqlname, size_t(var.sqlname_length));
}

bool KTRecordset::IsNull(int column) const
{
    return isNull(d->column(column));
}

long long KTRecordset::GetInt(int column) const
{
    const XSQLVAR *var = d->column(column);
    if (isNull(var))
        return 0;
    long long raw = 0;
    if (rawInteger(var, raw))
        return scaledInteger(var, raw);
    switch (var->sqltype & ~1) {
    case SQL_FLOAT:
    case SQL_DOUBLE:
        return static_cast<long long>(GetDouble(column));
    default:
        return std::atoll(GetText(column).c_str());
    }
}

double KTRecordset::GetDouble(int column) const
{
    const XSQLVAR *var = d->column(column);
    if (isNull(var))
        return 0.0;
    long long raw = 0;
    if (rawInteger(var, raw))
        return scaledDouble(var, raw);
    switch (var->sqltype & ~1) {
    case SQL_FLOAT: {
        float v;
        std::memcpy(&v, var->sqldata, sizeof v);
        return v;
    }
    case SQL_DOUBLE: {
        double v;
        std::memcpy(&v, var->sqldata, sizeof v);
        return v;
    }
    default:
        return std::atof(GetText(column).c_str());
    }
}

std::string KTRecordset::GetText(int column) const
{
    const XSQLVAR *var = d->column(column);
    if (isNull(var))
        return std::string();
    long long raw = 0;
    switch (var->sqltype & ~1) {
    case SQL_TEXT:
        return std::string(var->sqldata, size_t(var->sqllen));
    case SQL_VARYING: {
        short length;
        std::memcpy(&length, var->sqldata, sizeof length);
        return std::string(var->sqldata + sizeof(short), size_t(length));
    }
    case SQL_BLOB:
        return GetBlob(column);
    case SQL_FLOAT:
    case SQL_DOUBLE: {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.17g", GetDouble(column));
        return buffer;
    }
    case SQL_TIMESTAMP: {
        struct tm t {};
        isc_decode_timestamp(reinterpret_cast<ISC_TIMESTAMP *>(var->sqldata), &t);
        return formatTime(t, true, true);
    }
    case SQL_TYPE_DATE: {
        struct tm t {};
        isc_decode_sql_date(reinterpret_cast<ISC_DATE *>(var->sqldata), &t);
        return formatTime(t, true, false);
    }
    case SQL_TYPE_TIME: {
        struct tm t {};
        isc_decode_sql_time(reinterpret_cast<ISC_TIME *>(var->sqldata), &t);
        return formatTime(t, false, true);
    }
    default:
        if (rawInteger(var, raw)) {
            if (var->sqlscale < 0) {
                char buffer[64];
                std::snprintf(buffer, sizeof buffer, "%.*f", -var->sqlscale, scaledDouble(var, raw));
                return buffer;
            }
            return std::to_string(raw);
        }
        return std::string();
    }
}

std::string KTRecordset::GetBlob(int column) const
{
    const XSQLVAR *var = d->column(column);
    if (isNull(var))
        return std::string();
    if ((var->sqltype & ~1) != SQL_BLOB)
        return GetText(column);
    ISC_STATUS_ARRAY status;
    isc_blob_handle blob = 0;
    ISC_QUAD id;
    std::memcpy(&id, var->sqldata, sizeof id);
    isc_open_blob2(status, &d->database->d->db, d->transaction(), &blob, &id, 0, nullptr);
    if (KTInternal::Failed(status)) {
        d->fail("GetBlob: " + KTInternal::StatusText(status));
        return std::string();
    }
    std::string content;
    char buffer[32768];
    for (;;) {
        unsigned short got = 0;
        const ISC_STATUS result = isc_get_segment(status, &blob, &got, sizeof buffer, buffer);
        if (result == isc_segstr_eof)
            break;
        if (result != 0 && result != isc_segment) {
            d->fail("GetBlob: " + KTInternal::StatusText(status));
            break;
        }
        content.append(buffer, got);
    }
    isc_close_blob(status, &blob);
    return content;
}

const std::string &KTRecordset::LastError() const
{
    return d->lastError;
}
