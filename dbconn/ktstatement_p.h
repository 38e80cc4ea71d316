#pragma once

#include "ktfirebird_p.h"
#include "ktstatement.h"

struct KTStatement::Private
{
    enum class Kind { Unset, Null, Int, Double, Text, Blob };
    struct Value
    {
        Kind kind = Kind::Unset;
        long long i = 0;
        double f = 0.0;
        std::string bytes;
        std::vector<char> buffer; // what the engine reads
        short indicator = 0;
        ISC_QUAD blobId{};
    };

    KTDatabase *database = nullptr;
    isc_stmt_handle stmt = 0;
    int type = 0; // isc_info_sql_stmt_*
    KTInternal::Descriptor in;
    KTInternal::Descriptor out;
    std::vector<Value> values;
    std::vector<short> describedInTypes;
    std::vector<short> describedInSubtypes;
    std::string lastError;

    bool IsSelect() const;
    void Free();
    bool fail(const ISC_STATUS *status, const std::string &context);
    bool fail(const std::string &text);
    bool bind(int index, Value value);
    // Fills the input descriptor from the bound values; blobs are written in the given transaction.
    bool PrepareInput(isc_tr_handle *tr);
};
