#include "dozdatabaseconnection.h"

#include "dozdatabasedriver.h"
#include "dozdatabasedrivermanager.h"
#include "dozkeytemptable.h"
#include "dozmessagelogger.h"
#include "lockfilekeeper.h"
#include "odbcdrivers.h"

#include <QDateTime>
#include <QFile>
#include <QLockFile>
#include <QSqlError>

#include <atomic>

quint32 DozDatabaseConnection::lastConnectionId_ = 0;

DozDatabaseConnection::DozDatabaseConnection()
    : m_connectionId(MakeNewConnectionId())
{
}

DozDatabaseConnection::DozDatabaseConnection(const DozDatabaseConnectionParameters &parameters)
    : m_parameters(parameters)
    , m_connectionId(MakeNewConnectionId())
{
}

DozDatabaseConnection::~DozDatabaseConnection()
{
    if (m_database.isOpen()) {
        m_database.close();
        if (m_locked)
            UnlockDatabase();
    }
    releaseLockFile();
    if (m_registered) {
        // The handle must be gone before Qt SQL forgets the name, or it warns about a connection in use.
        m_database = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_registeredName);
    }
}

QString DozDatabaseConnection::MakeNewConnectionId()
{
    ++lastConnectionId_;
    return QStringLiteral("NOLU_DB_C") + QString::number(lastConnectionId_);
}

bool DozDatabaseConnection::TestConnection(const DozDatabaseConnectionParameters &parameters)
{
    DozDatabaseConnection connection(parameters);
    return connection.OpenDatabase(false);
}

void DozDatabaseConnection::AddDatabase()
{
    m_database = QSqlDatabase::addDatabase(m_parameters.qtDriverName, m_connectionId);
    m_registeredName = m_connectionId;
    m_registered = true;
}

bool DozDatabaseConnection::OpenDatabase(bool useDatabase)
{
    if (m_database.isOpen())
        return true;
    DozDatabaseDriver *driver = DozDriver();
    if (driver && driver->ConnectionStringMode()
        && !Odbc::CheckDriverInstalled(m_parameters.databaseName, m_lastError)) {
        DozAddDebugMessage(QStringLiteral("DozDatabaseConnection::OpenDatabase ") + m_lastError);
        return false;
    }
    if (!m_registered)
        AddDatabase();
    if (!m_parameters.hostName.isEmpty())
        m_database.setHostName(m_parameters.hostName);
    if (m_parameters.port > 0)
        m_database.setPort(m_parameters.port);
    m_database.setDatabaseName(m_parameters.databaseName);
    m_database.setUserName(m_parameters.userName);
    m_database.setPassword(m_parameters.password);
    if (driver)
        m_database.setConnectOptions(driver->ConnectOptions());

    if (m_database.open()) {
        if (DozDriverQueryFactory *dialect = QueryFactory())
            PrepareKeyTempTables(m_database, *dialect);
        if (useDatabase && m_parameters.serverUseDatabase)
            return UseDatabase();
        return true;
    }
    m_lastError = m_database.lastError().text();
    DozAddDebugMessage(QStringLiteral("DozDatabaseConnection::OpenDatabase ") + m_lastError);
    CloseDatabase();
    return false;
}

void DozDatabaseConnection::CloseDatabase()
{
    if (!m_database.isOpen())
        return;
    m_database.close();
    if (m_locked)
        UnlockDatabase();
}

DozDatabaseDriver *DozDatabaseConnection::DozDriver() const
{
    return DozDatabaseDriverManager::Instance()->DriverById(m_parameters.driverId);
}

DozDriverQueryFactory *DozDatabaseConnection::QueryFactory() const
{
    DozDatabaseDriver *driver = DozDriver();
    return driver ? driver->QueryFactory() : nullptr;
}

QString DozDatabaseConnection::DatabaseDisplayName(bool trimmed) const
{
    if (DozDatabaseDriver *driver = DozDriver())
        return driver->DatabaseNameFromParameters(m_parameters, trimmed);
    return m_parameters.DisplayName();
}

QString DozDatabaseConnection::HostDisplayName() const
{
    if (DozDatabaseDriver *driver = DozDriver())
        return driver->HostNameFromParameters(m_parameters);
    return m_parameters.hostName;
}

bool DozDatabaseConnection::LockDatabase()
{
    if (!m_parameters.isFileDatabase) {
        DozDatabaseDriver *driver = DozDriver();
        m_locked = driver && driver->LockDatabase(*this, m_lastError);
        return m_locked;
    }
    if (m_locked)
        UnlockDatabase();
    m_lockFilePath = m_parameters.databaseName + QStringLiteral(".lock");
    m_lockFile = std::make_unique<QLockFile>(m_lockFilePath);
    m_lockFile->setStaleLockTime(LockStaleTime());
    m_lockFile->tryLock(0);
    m_locked = m_lockFile->isLocked();
    if (m_locked)
        LockFileKeeper::Instance().Add(m_lockFilePath);
    return m_locked;
}

bool DozDatabaseConnection::UnlockDatabase()
{
    if (!m_locked)
        return true;
    if (m_parameters.isFileDatabase) {
        releaseLockFile();
        m_locked = false;
        return true;
    }
    DozDatabaseDriver *driver = DozDriver();
    const bool unlocked = driver && driver->UnlockDatabase(*this, m_lastError);
    if (unlocked)
        m_locked = false;
    return unlocked;
}

bool DozDatabaseConnection::UseDatabase()
{
    if (!m_parameters.serverUseDatabase)
        return true;
    DozDatabaseDriver *driver = DozDriver();
    if (!driver)
        return false;
    if (m_parameters.serverDatabaseName.isEmpty())
        return true;
    return driver->UseDatabase(*this, m_lastError);
}

QSharedPointer<DozDatabaseConnection> DozDatabaseConnection::Clone() const
{
    return QSharedPointer<DozDatabaseConnection>(new DozDatabaseConnection(m_parameters));
}

namespace {
std::atomic<int> lockStaleTimeMs{DozDatabaseConnection::LockStaleTimeMs};
}

void DozDatabaseConnection::SetLockStaleTime(int milliseconds)
{
    lockStaleTimeMs = milliseconds;
}

int DozDatabaseConnection::LockStaleTime()
{
    return lockStaleTimeMs;
}

void DozDatabaseConnection::releaseLockFile()
{
    if (m_lockFile && m_lockFile->isLocked())
        LockFileKeeper::Instance().Remove(m_lockFilePath);
    m_lockFile.reset();
}
