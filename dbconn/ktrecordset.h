#pragma once

#include "ktdbconn_global.h"

#include <memory>
#include <string>

class KTDatabase;
class KTStatement;

// The rows of a query, read forward. Columns are numbered from 0. Without an open transaction of
// the database the recordset reads in a transaction of its own, ended by Close.
class KTDBCONN_EXPORT KTRecordset
{
public:
    KTRecordset();
    ~KTRecordset();
    KTRecordset(const KTRecordset &) = delete;
    KTRecordset &operator=(const KTRecordset &) = delete;

    bool Open(KTDatabase &database, const char *sql);
    // Runs a prepared statement with its bound values.
    bool Open(KTStatement &statement);
    // Moves to the next row; false at the end or on failure (then LastError() is set).
    bool Next();
    void Close();

    int ColumnCount() const;
    std::string ColumnName(int column) const;
    bool IsNull(int column) const;
    long long GetInt(int column) const;
    double GetDouble(int column) const;
    // Raw bytes; fixed-length columns keep their padding, the caller trims.
    std::string GetText(int column) const;
    std::string GetBlob(int column) const;

    const std::string &LastError() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
