#pragma once

#include "ktdbconn_global.h"

#include <cstddef>
#include <memory>
#include <string>

class KTDatabase;
class KTRecordset;

// A prepared statement with "?" placeholders. Values are always bound, never formatted into the
// SQL text. It can be executed again with new values for batches.
class KTDBCONN_EXPORT KTStatement
{
public:
    KTStatement();
    ~KTStatement();
    KTStatement(const KTStatement &) = delete;
    KTStatement &operator=(const KTStatement &) = delete;

    bool Prepare(KTDatabase &database, const char *sql);
    int ParameterCount() const;

    // Parameters are numbered from 1.
    bool BindInt(int index, long long value);
    bool BindDouble(int index, double value);
    bool BindText(int index, const std::string &value);
    bool BindBlob(int index, const void *data, size_t size);
    bool BindNull(int index);

    // Runs the statement in the database's open transaction, or else in one of its own.
    bool Execute();

    const std::string &LastError() const;

private:
    friend class KTRecordset;
    struct Private;
    std::unique_ptr<Private> d;
};
