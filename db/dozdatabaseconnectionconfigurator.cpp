#include "dozdatabaseconnectionconfigurator.h"

#include "dozdatabaseconnection.h"
#include "dozdatabasedriver.h"
#include "dozdatabasedrivermanager.h"
#include "dozpathmanager.h"

#include <QDir>

DozDatabaseConnectionConfigurator::DozDatabaseConnectionConfigurator()
    : m_pathManager(new DozPathManager)
    , m_ownsPathManager(true)
{
}

DozDatabaseConnectionConfigurator::DozDatabaseConnectionConfigurator(const DozDatabaseConnectionConfigurator &other)
    : m_settings(other.m_settings)
    , m_pathManager(other.m_pathManager)
    , m_databaseDirPath(other.m_databaseDirPath)
    , m_databaseName(other.m_databaseName)
    , m_ownsPathManager(false)
    , m_lastError(other.m_lastError)
{
}

DozDatabaseConnectionConfigurator &
DozDatabaseConnectionConfigurator::operator=(const DozDatabaseConnectionConfigurator &other)
{
    if (this == &other)
        return *this;
    if (m_ownsPathManager)
        delete m_pathManager;
    m_settings = other.m_settings;
    m_pathManager = other.m_pathManager;
    m_databaseDirPath = other.m_databaseDirPath;
    m_databaseName = other.m_databaseName;
    m_ownsPathManager = false;
    m_lastError = other.m_lastError;
    return *this;
}

DozDatabaseConnectionConfigurator::~DozDatabaseConnectionConfigurator()
{
    if (m_ownsPathManager)
        delete m_pathManager;
}

void DozDatabaseConnectionConfigurator::SetPathManager(DozPathManager *pathManager)
{
    if (m_ownsPathManager)
        delete m_pathManager;
    m_pathManager = pathManager;
    m_ownsPathManager = false;
}

void DozDatabaseConnectionConfigurator::Initialize()
{
    if (m_pathManager)
        m_pathManager->Initialize();
}

void DozDatabaseConnectionConfigurator::SetCurrentProjectUid(const Ruv::ObjectId &id)
{
    if (m_pathManager)
        m_pathManager->SetCurrentProjectId(id);
}

bool DozDatabaseConnectionConfigurator::SetupDatabaseConnection(DozDatabaseConnection &connection, bool newId)
{
    DozDatabaseDriver *driver = DozDatabaseDriverManager::Instance()->DefaultFileDatabaseDriver();
    if (!driver)
        return false;
    const QString decoded = m_pathManager ? m_pathManager->DecodePath(m_databaseDirPath) : m_databaseDirPath;
    const QString folder = QDir::cleanPath(decoded);
    const QString filePath = folder + QLatin1Char('/') + m_databaseName + QLatin1Char('.')
        + driver->DefaultFileDatabaseSuffix();

    bool result = true;
    if (!driver->FileDatabaseExists(filePath)) {
        QString error;
        result = driver->CreateFileDatabase(filePath, error);
        m_lastError = error;
    }

    DozDatabaseConnectionParameters parameters;
    driver->SetDefaults(parameters);
    driver->SetupParametersForFile(filePath, parameters);
    connection.SetConnectionParameters(parameters);
    if (newId)
        connection.SetConnectionId(DozDatabaseConnection::MakeNewConnectionId());
    return result;
}
