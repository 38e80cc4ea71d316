#include "ktfirebird_p.h"

#include <fbattachment.h>

#include <sys/stat.h>

namespace {

void appendDpbText(std::string &dpb, char tag, const std::string &value)
{
    const size_t length = value.size() > 255 ? 255 : value.size();
    dpb += tag;
    dpb += static_cast<char>(length);
    dpb.append(value, 0, length);
}

bool isIdentifier(const char *text)
{
    if (!text || !*text)
        return false;
    for (const char *c = text; *c; ++c)
        if (!((*c >= 'A' && *c <= 'Z') || (*c >= 'a' && *c <= 'z') || (*c >= '0' && *c <= '9') || *c == '_'))
            return false;
    return true;
}

} // namespace

DBAD::DBAD(int type_, const std::string &server_, const std::string &database_, const std::string &user_,
           const std::string &password_)
    : type(type_)
    , server(server_)
    , database(database_)
    , user(user_)
    , password(password_)
{
}

std::string DBAD::ConnectionString() const
{
    return server.empty() ? database : server + ":" + database;
}

KTDatabase::KTDatabase(const DBAD &address)
    : d(new Private)
{
    d->address = address;
}

KTDatabase::~KTDatabase()
{
    Disconnect();
}

bool KTDatabase::Create(int pageSize, const char *charset)
{
    if (d->address.type != KT_DB_FIREBIRD) {
        d->fail("Create: unsupported database type");
        return false;
    }
    if (!isIdentifier(charset)) {
        d->fail("Create: invalid character set name");
        return false;
    }
    Disconnect();
    struct stat info;
    if (d->address.server.empty() && ::stat(d->address.database.c_str(), &info) == 0) {
        d->fail("Create: the file exists: " + d->address.database);
        return false;
    }
    Fb::Attachment creator;
    Fb::DatabaseLocation location;
    location.host = QString::fromLocal8Bit(d->address.server.c_str());
    location.path = QString::fromLocal8Bit(d->address.database.c_str());
    location.user = QString::fromStdString(d->address.user);
    location.password = QString::fromStdString(d->address.password);
    if (!creator.Create(location, unsigned(pageSize), QString::fromLatin1(charset), QString(), SQL_DIALECT_V6)) {
        d->fail("Create " + d->address.database + ": " + creator.LastError().toStdString());
        return false;
    }
    creator.Disconnect();
    return Connect();
}

bool KTDatabase::Connect()
{
    if (d->db) {
        d->succeed();
        return true;
    }
    if (d->address.type != KT_DB_FIREBIRD) {
        d->fail("Connect: unsupported database type");
        return false;
    }
    std::string dpb(1, char(isc_dpb_version1));
    if (!d->address.user.empty())
        appendDpbText(dpb, isc_dpb_user_name, d->address.user);
    if (!d->address.password.empty())
        appendDpbText(dpb, isc_dpb_password, d->address.password);
    appendDpbText(dpb, isc_dpb_lc_ctype, "UTF8");
    const std::string path = d->address.ConnectionString();
    ISC_STATUS_ARRAY status;
    isc_attach_database(status, 0, path.c_str(), &d->db, short(dpb.size()), dpb.data());
    if (KTInternal::Failed(status)) {
        d->db = 0;
        return d->fail(status, "Connect " + d->address.database);
    }
    d->succeed();
    return true;
}

void KTDatabase::Disconnect()
{
    ISC_STATUS_ARRAY status;
    if (d->tr)
        isc_rollback_transaction(status, &d->tr);
    d->tr = 0;
    if (d->db)
        isc_detach_database(status, &d->db);
    d->db = 0;
}

bool KTDatabase::IsConnected() const
{
    return d->db != 0;
}

bool KTDatabase::Drop()
{
    if (!d->db && !Connect())
        return false;
    ISC_STATUS_ARRAY status;
    if (d->tr)
        isc_rollback_transaction(status, &d->tr);
    d->tr = 0;
    isc_drop_database(status, &d->db);
    if (KTInternal::Failed(status))
        return d->fail(status, "Drop " + d->address.database);
    d->db = 0;
    d->succeed();
    return true;
}

void KTDatabase::SetReadOnlyAccess(bool readOnly)
{
    d->readOnlyAccess = readOnly;
}

bool KTDatabase::ReadOnlyAccess() const
{
    return d->readOnlyAccess;
}

bool KTDatabase::BeginTransaction()
{
    if (!d->db) {
        d->fail("BeginTransaction: not connected");
        return false;
    }
    if (d->tr) {
        d->fail("BeginTransaction: a transaction is already open");
        return false;
    }
    ISC_STATUS_ARRAY status;
    if (!KTInternal::StartTransaction(&d->db, &d->tr, d->readOnlyAccess, status)) {
        d->tr = 0;
        return d->fail(status, "BeginTransaction");
    }
    d->succeed();
    return true;
}

bool KTDatabase::Commit()
{
    if (!d->tr) {
        d->fail("Commit: no open transaction");
        return false;
    }
    ISC_STATUS_ARRAY status;
    isc_commit_transaction(status, &d->tr);
    if (KTInternal::Failed(status))
        return d->fail(status, "Commit");
    d->tr = 0;
    d->succeed();
    return true;
}

bool KTDatabase::Rollback()
{
    if (!d->tr) {
        d->fail("Rollback: no open transaction");
        return false;
    }
    ISC_STATUS_ARRAY status;
    isc_rollback_transaction(status, &d->tr);
    d->tr = 0;
    if (KTInternal::Failed(status))
        return d->fail(status, "Rollback");
    d->succeed();
    return true;
}

bool KTDatabase::InTransaction() const
{
    return d->tr != 0;
}

bool KTDatabase::Execute(const char *sql)
{
    if (!d->db) {
        d->fail("Execute: not connected");
        return false;
    }
    ISC_STATUS_ARRAY status;
    const bool own = d->tr == 0;
    isc_tr_handle tr = d->tr;
    if (own && !KTInternal::StartTransaction(&d->db, &tr, d->readOnlyAccess, status))
        return d->fail(status, "Execute");
    isc_dsql_execute_immediate(status, &d->db, &tr, 0, sql, SQL_DIALECT_V6, nullptr);
    if (KTInternal::Failed(status)) {
        const std::string text = KTInternal::StatusText(status);
        if (own)
            isc_rollback_transaction(status, &tr);
        d->fail("Execute: " + text);
        return false;
    }
    if (own) {
        isc_commit_transaction(status, &tr);
        if (KTInternal::Failed(status)) {
            const std::string text = KTInternal::StatusText(status);
            isc_rollback_transaction(status, &tr);
            d->fail("Execute: " + text);
            return false;
        }
    }
    d->succeed();
    return true;
}

const std::string &KTDatabase::LastError() const
{
    return d->lastError;
}

const DBAD &KTDatabase::Address() const
{
    return d->address;
}
