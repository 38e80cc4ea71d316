#include "fbreader.h"

#include "fbstatus.h"

#include <QtEndian>

#include <cmath>
#include <cstring>

#include <ibase.h>

namespace Fb {

namespace {

XSQLDA *descriptor(const std::unique_ptr<char[]> &bytes)
{
    return reinterpret_cast<XSQLDA *>(bytes.get());
}

std::unique_ptr<char[]> newDescriptor(int columns)
{
    const int count = qMax(1, columns);
    std::unique_ptr<char[]> bytes(new char[XSQLDA_LENGTH(count)]());
    XSQLDA *area = descriptor(bytes);
    area->version = SQLDA_VERSION1;
    area->sqln = static_cast<ISC_SHORT>(count);
    return bytes;
}

// Bytes a column takes in the row buffer, aligned for the type that comes next.
qsizetype alignedSize(qsizetype size)
{
    return (size + 7) & ~qsizetype(7);
}

qint64 scaled(qint64 value, int scale)
{
    for (; scale > 0; --scale)
        value *= 10;
    for (; scale < 0; ++scale)
        value /= 10;
    return value;
}

double scaledDouble(qint64 value, int scale)
{
    return scale == 0 ? double(value) : double(value) * std::pow(10.0, scale);
}

bool readExact(const XSQLVAR &variable, qint64 &value)
{
    const char *data = variable.sqldata;
    switch (variable.sqltype & ~1) {
    case SQL_SHORT: {
        ISC_SHORT number;
        std::memcpy(&number, data, sizeof number);
        value = number;
        return true;
    }
    case SQL_LONG: {
        ISC_LONG number;
        std::memcpy(&number, data, sizeof number);
        value = number;
        return true;
    }
    case SQL_INT64: {
        ISC_INT64 number;
        std::memcpy(&number, data, sizeof number);
        value = number;
        return true;
    }
    default:
        return false;
    }
}

bool readFloating(const XSQLVAR &variable, double &value)
{
    switch (variable.sqltype & ~1) {
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        std::memcpy(&value, variable.sqldata, sizeof value);
        return true;
    case SQL_FLOAT: {
        float number;
        std::memcpy(&number, variable.sqldata, sizeof number);
        value = double(number);
        return true;
    }
    default:
        return false;
    }
}

} // namespace

Reader::Reader(unsigned int databaseHandle)
    : m_database(databaseHandle)
{
}

Reader::~Reader()
{
    Finish();
}

bool Reader::begin()
{
    if (m_transaction != 0)
        return true;
    static const char parameters[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_concurrency, isc_tpb_wait};
    Status status;
    isc_db_handle database = m_database;
    isc_tr_handle transaction = 0;
    if (isc_start_transaction(status.vector(), &transaction, 1, &database, short(sizeof parameters), parameters)) {
        m_lastError = status.message();
        return false;
    }
    m_transaction = transaction;
    return true;
}

void Reader::closeStatement()
{
    if (m_statement != 0) {
        Status status;
        isc_stmt_handle statement = m_statement;
        isc_dsql_free_statement(status.vector(), &statement, DSQL_drop);
        m_statement = 0;
    }
    m_descriptor.reset();
    m_rowBuffer.clear();
}

bool Reader::Finish()
{
    closeStatement();
    if (m_transaction == 0)
        return true;
    Status status;
    isc_tr_handle transaction = m_transaction;
    // Nothing was written: the read-only transaction ends without a trace either way.
    const bool failed = isc_commit_transaction(status.vector(), &transaction) != 0;
    if (failed) {
        m_lastError = status.message();
        isc_rollback_transaction(status.vector(), &transaction);
    }
    m_transaction = 0;
    return !failed;
}

bool Reader::Execute(const QString &select)
{
    closeStatement();
    m_lastError.clear();
    if (m_database == 0) {
        m_lastError = QStringLiteral("Not connected to a database");
        return false;
    }
    if (!begin())
        return false;
    Status status;
    isc_db_handle database = m_database;
    isc_tr_handle transaction = m_transaction;
    isc_stmt_handle statement = 0;
    if (isc_dsql_allocate_statement(status.vector(), &database, &statement)) {
        m_lastError = status.message();
        return false;
    }
    m_statement = statement;
    m_descriptor = newDescriptor(32);
    const QByteArray text = select.toUtf8();
    if (isc_dsql_prepare(status.vector(), &transaction, &statement, 0, text.constData(), SQL_DIALECT_V6,
                         descriptor(m_descriptor))) {
        m_lastError = status.message();
        closeStatement();
        return false;
    }
    const int columns = descriptor(m_descriptor)->sqld;
    if (columns > descriptor(m_descriptor)->sqln) {
        m_descriptor = newDescriptor(columns);
        if (isc_dsql_describe(status.vector(), &statement, SQL_DIALECT_V6, descriptor(m_descriptor))) {
            m_lastError = status.message();
            closeStatement();
            return false;
        }
    }
    // One buffer holds every column's value and null flag, each in a slot aligned for its type.
    XSQLDA *area = descriptor(m_descriptor);
    qsizetype size = 0;
    for (int index = 0; index < area->sqld; ++index) {
        const XSQLVAR &variable = area->sqlvar[index];
        const qsizetype extra = (variable.sqltype & ~1) == SQL_VARYING ? qsizetype(sizeof(ISC_USHORT)) : 0;
        size += alignedSize(variable.sqllen + extra) + alignedSize(sizeof(ISC_SHORT));
    }
    m_rowBuffer = QByteArray(int(qMax<qsizetype>(size, 1)), '\0');
    char *cursor = m_rowBuffer.data();
    for (int index = 0; index < area->sqld; ++index) {
        XSQLVAR &variable = area->sqlvar[index];
        const qsizetype extra = (variable.sqltype & ~1) == SQL_VARYING ? qsizetype(sizeof(ISC_USHORT)) : 0;
        variable.sqldata = cursor;
        cursor += alignedSize(variable.sqllen + extra);
        // Every column gets a null flag, so that reading one never depends on its declaration.
        variable.sqltype |= 1;
        variable.sqlind = reinterpret_cast<ISC_SHORT *>(cursor);
        cursor += alignedSize(sizeof(ISC_SHORT));
    }
    if (isc_dsql_execute(status.vector(), &transaction, &statement, SQL_DIALECT_V6, nullptr)) {
        m_lastError = status.message();
        closeStatement();
        return false;
    }
    return true;
}

bool Reader::Next()
{
    if (m_statement == 0)
        return false;
    Status status;
    isc_stmt_handle statement = m_statement;
    const ISC_STATUS result = isc_dsql_fetch(status.vector(), &statement, SQL_DIALECT_V6, descriptor(m_descriptor));
    if (result == 0)
        return true;
    if (result != 100)
        m_lastError = status.message();
    closeStatement();
    return false;
}

int Reader::ColumnCount() const
{
    return m_descriptor ? descriptor(m_descriptor)->sqld : 0;
}

const void *Reader::variable(int column) const
{
    if (!m_descriptor || column < 0 || column >= descriptor(m_descriptor)->sqld)
        return nullptr;
    return &descriptor(m_descriptor)->sqlvar[column];
}

bool Reader::IsNull(int column) const
{
    const auto *found = static_cast<const XSQLVAR *>(variable(column));
    return !found || *found->sqlind != 0;
}

qint64 Reader::Integer(int column) const
{
    if (IsNull(column))
        return 0;
    const auto &found = *static_cast<const XSQLVAR *>(variable(column));
    qint64 exact = 0;
    if (readExact(found, exact))
        return scaled(exact, found.sqlscale);
    double floating = 0;
    if (readFloating(found, floating))
        return qRound64(floating);
    return 0;
}

double Reader::Double(int column) const
{
    if (IsNull(column))
        return 0;
    const auto &found = *static_cast<const XSQLVAR *>(variable(column));
    double floating = 0;
    if (readFloating(found, floating))
        return floating;
    qint64 exact = 0;
    if (readExact(found, exact))
        return scaledDouble(exact, found.sqlscale);
    return 0;
}

QString Reader::Text(int column) const
{
    if (IsNull(column))
        return QString();
    const auto &found = *static_cast<const XSQLVAR *>(variable(column));
    const char *data = found.sqldata;
    switch (found.sqltype & ~1) {
    case SQL_TEXT: {
        int length = found.sqllen;
        while (length > 0 && data[length - 1] == ' ')
            --length;
        return QString::fromUtf8(data, length);
    }
    case SQL_VARYING: {
        ISC_USHORT length = 0;
        std::memcpy(&length, data, sizeof length);
        // The engine's length is checked against the room the column has.
        return QString::fromUtf8(data + sizeof length, qMin<int>(length, found.sqllen));
    }
    default:
        return QString();
    }
}

QByteArray Reader::Bytes(int column)
{
    if (IsNull(column))
        return QByteArray();
    const auto &found = *static_cast<const XSQLVAR *>(variable(column));
    if ((found.sqltype & ~1) != SQL_BLOB)
        return QByteArray();
    ISC_QUAD id;
    std::memcpy(&id, found.sqldata, sizeof id);
    Status status;
    isc_db_handle database = m_database;
    isc_tr_handle transaction = m_transaction;
    isc_blob_handle blob = 0;
    if (isc_open_blob2(status.vector(), &database, &transaction, &blob, &id, 0, nullptr)) {
        m_lastError = status.message();
        return QByteArray();
    }
    QByteArray bytes;
    char segment[32768];
    bool failed = false;
    for (;;) {
        unsigned short read = 0;
        const ISC_STATUS result =
            isc_get_segment(status.vector(), &blob, &read, static_cast<unsigned short>(sizeof segment), segment);
        if (result != 0 && result != isc_segment) {
            failed = result != isc_segstr_eof;
            break;
        }
        // The engine's count is checked against the room it was given.
        bytes.append(segment, qMin<int>(read, int(sizeof segment)));
    }
    if (failed)
        m_lastError = status.message();
    Status closing;
    isc_close_blob(closing.vector(), &blob);
    return failed ? QByteArray() : bytes;
}

} // namespace Fb
