#pragma once

#include "dozdatabaseconnectionparameters.h"
#include "nolu_db_global.h"

#include <QObject>
#include <QSharedPointer>
#include <QSqlDatabase>
#include <QString>

#include <memory>

class DozDatabaseDriver;
class DozDriverQueryFactory;
class QLockFile;
class QSqlDriver;

// One Qt SQL connection under a name of its own, with its parameters, its last error and, for a file
// database, the lock file beside it. Destroying it closes the database, releases the lock and removes
// the connection name from Qt SQL.
class NOLU_DB_EXPORT DozDatabaseConnection : public QObject
{
    Q_OBJECT
public:
    DozDatabaseConnection();
    explicit DozDatabaseConnection(const DozDatabaseConnectionParameters &parameters);
    ~DozDatabaseConnection() override;

    static QString MakeNewConnectionId();
    static bool TestConnection(const DozDatabaseConnectionParameters &parameters);

    QString ConnectionId() const { return m_connectionId; }
    void SetConnectionId(const QString &id) { m_connectionId = id; }
    const DozDatabaseConnectionParameters &ConnectionParameters() const { return m_parameters; }
    void SetConnectionParameters(const DozDatabaseConnectionParameters &parameters) { m_parameters = parameters; }

    void AddDatabase();
    bool OpenDatabase(bool useDatabase);
    void CloseDatabase();
    bool IsDatabaseOpen() const { return m_database.isOpen(); }
    bool IsFileDatabase() const { return m_parameters.isFileDatabase; }

    bool BeginTransaction() { return m_database.transaction(); }
    bool CommitTransaction() { return m_database.commit(); }
    bool RollbackTransaction() { return m_database.rollback(); }

    QSqlDatabase &Database() { return m_database; }
    QSqlDriver *Driver() const { return m_database.driver(); }
    DozDatabaseDriver *DozDriver() const;
    DozDriverQueryFactory *QueryFactory() const;

    QString DatabaseName() const { return m_parameters.databaseName; }
    QString ServerDatabaseName() const { return m_parameters.serverDatabaseName; }
    QString DatabaseDisplayName(bool trimmed) const;
    QString HostDisplayName() const;
    QString LastError() const { return m_lastError; }

    bool LockDatabase();
    bool UnlockDatabase();
    bool UseDatabase();

    QSharedPointer<DozDatabaseConnection> Clone() const;

    static quint32 lastConnectionId_;

    // A held lock file is touched this often (by LockFileKeeper), so that only an abandoned one ever
    // grows stale.
    static const int LockRefreshIntervalMs = 60000;
    static const int LockStaleTimeMs = 900000;
    // The age after which a lock file counts as abandoned; LockStaleTimeMs unless changed.
    static void SetLockStaleTime(int milliseconds);
    static int LockStaleTime();

private:
    void releaseLockFile();

    bool m_registered = false;
    DozDatabaseConnectionParameters m_parameters;
    QString m_connectionId;
    QString m_registeredName;
    QSqlDatabase m_database;
    std::unique_ptr<QLockFile> m_lockFile;
    QString m_lockFilePath;
    QString m_lastError;
    bool m_locked = false;
};
