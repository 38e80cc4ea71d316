#pragma once

#include "ktdbconn.h"

#include <memory>
#include <string>

class KTStatement;
class KTRecordset;

// One attachment to a Firebird database. Used only by the thread that made it.
class KTDBCONN_EXPORT KTDatabase
{
public:
    explicit KTDatabase(const DBAD &address);
    ~KTDatabase();
    KTDatabase(const KTDatabase &) = delete;
    KTDatabase &operator=(const KTDatabase &) = delete;

    // Makes a new database file and stays connected to it; fails when the file exists.
    bool Create(int pageSize = 8192, const char *charset = "UTF8");
    bool Connect();
    void Disconnect();
    bool IsConnected() const;
    // Deletes the database file; the object is disconnected afterwards.
    bool Drop();

    // Every transaction of this attachment is read-only when set: for files that must not change.
    void SetReadOnlyAccess(bool readOnly);
    bool ReadOnlyAccess() const;

    bool BeginTransaction();
    bool Commit();
    bool Rollback();
    bool InTransaction() const;

    // Runs one statement without parameters, in the open transaction or else in its own.
    bool Execute(const char *sql);

    const std::string &LastError() const;
    const DBAD &Address() const;

private:
    friend class KTStatement;
    friend class KTRecordset;
    struct Private;
    std::unique_ptr<Private> d;
};
