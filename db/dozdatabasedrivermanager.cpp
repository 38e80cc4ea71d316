#include "dozdatabasedrivermanager.h"

#include "dozdatabaseconnection.h"
#include "dozdatabasedriver.h"
#include "dozfirebird25driver.h"
#include "dozmssqldriver.h"

#include <QFileInfo>

DozDatabaseDriverManager *DozDatabaseDriverManager::instance__ = nullptr;

DozDatabaseDriverManager *DozDatabaseDriverManager::Instance()
{
    if (!instance__) {
        instance__ = new DozDatabaseDriverManager;
        qAddPostRoutine(destroyAtExit);
    }
    return instance__;
}

void DozDatabaseDriverManager::Destroy()
{
    qRemovePostRoutine(destroyAtExit);
    delete instance__;
    instance__ = nullptr;
}

void DozDatabaseDriverManager::destroyAtExit()
{
    delete instance__;
    instance__ = nullptr;
}

DozDatabaseDriverManager::DozDatabaseDriverManager()
{
    RegisterDriver(std::make_unique<DozFirebird25Driver>());
    RegisterDriver(std::make_unique<DozMsSqlDriver>());
}

DozDatabaseDriverManager::~DozDatabaseDriverManager()
{
    qDeleteAll(m_drivers);
}

void DozDatabaseDriverManager::RegisterDriver(std::unique_ptr<DozDatabaseDriver> driver)
{
    if (driver)
        m_drivers.append(driver.release());
}

QList<DozDatabaseDriver *> DozDatabaseDriverManager::Drivers()
{
    return m_drivers;
}

QStringList DozDatabaseDriverManager::DriverNames() const
{
    QStringList names;
    for (const DozDatabaseDriver *driver : m_drivers)
        names << driver->Name();
    return names;
}

DozDatabaseDriver *DozDatabaseDriverManager::DriverById(DozDatabaseDriverId id) const
{
    for (DozDatabaseDriver *driver : m_drivers) {
        if (driver->Id() == id)
            return driver;
    }
    return nullptr;
}

bool DozDatabaseDriverManager::HasDriverById(DozDatabaseDriverId id) const
{
    return DriverById(id) != nullptr;
}

DozDatabaseDriver *DozDatabaseDriverManager::DriverByParameters(const DozDatabaseConnectionParameters &parameters) const
{
    return DriverById(parameters.driverId);
}

DozDatabaseDriver *DozDatabaseDriverManager::DriverByFileExtension(const QString &extension) const
{
    // A name without a suffix must not land on a driver that simply has no file suffix.
    if (extension.isEmpty())
        return nullptr;
    for (DozDatabaseDriver *driver : m_drivers) {
        if (driver->DefaultFileDatabaseSuffix().compare(extension, Qt::CaseInsensitive) == 0)
            return driver;
    }
    return nullptr;
}

DozDatabaseDriver *DozDatabaseDriverManager::DriverByFileName(const QString &fileName) const
{
    return DriverByFileExtension(QFileInfo(fileName).suffix());
}

DozDatabaseDriver *DozDatabaseDriverManager::DefaultDriver() const
{
    if (DozDatabaseDriver *driver = DriverById(DozFirebird25DriverId))
        return driver;
    return m_drivers.isEmpty() ? nullptr : m_drivers.first();
}

DozDatabaseDriverId DozDatabaseDriverManager::DefaultDriverId() const
{
    const DozDatabaseDriver *driver = DefaultDriver();
    return driver ? driver->Id() : DozNoDatabaseDriver;
}

DozDatabaseDriver *DozDatabaseDriverManager::DefaultFileDatabaseDriver() const
{
    if (DozDatabaseDriver *driver = DriverById(DozFirebird25DriverId))
        return driver;
    for (DozDatabaseDriver *driver : m_drivers) {
        if (driver->HasFileDatabaseSupport())
            return driver;
    }
    return nullptr;
}

bool DozDatabaseDriverManager::HasAnyFileDatabaseDrivers() const
{
    for (const DozDatabaseDriver *driver : m_drivers) {
        if (driver->HasFileDatabaseSupport())
            return true;
    }
    return false;
}

QString DozDatabaseDriverManager::FilterForFiles() const
{
    QStringList patterns;
    for (const DozDatabaseDriver *driver : m_drivers) {
        if (!driver->HasFileDatabaseSupport())
            continue;
        for (const QString &extension : driver->FileDatabaseExtensions())
            patterns << QStringLiteral("*.") + extension;
    }
    if (patterns.isEmpty())
        return QString();
    return tr("Database Files (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

QString DozDatabaseDriverManager::HostNameFromParameters(const DozDatabaseConnectionParameters &parameters) const
{
    if (const DozDatabaseDriver *driver = DriverByParameters(parameters))
        return driver->HostNameFromParameters(parameters);
    return parameters.hostName;
}

QString DozDatabaseDriverManager::DatabaseNameFromParameters(const DozDatabaseConnectionParameters &parameters) const
{
    if (const DozDatabaseDriver *driver = DriverByParameters(parameters))
        return driver->DatabaseNameFromParameters(parameters, false);
    return parameters.DisplayName();
}

DozDatabaseConnectionParameters DozDatabaseDriverManager::ConnectionParametersFromFilePath(const QString &filePath)
{
    DozDatabaseConnectionParameters parameters;
    const QString suffix = QFileInfo(filePath).suffix();
    for (DozDatabaseDriver *driver : qAsConst(m_drivers)) {
        if (!driver->HasFileDatabaseSupport())
            continue;
        const QStringList extensions = driver->FileDatabaseExtensions();
        for (const QString &extension : extensions) {
            if (extension.compare(suffix, Qt::CaseInsensitive) == 0) {
                driver->SetupParametersForFile(filePath, parameters);
                return parameters;
            }
        }
    }
    return parameters;
}

DozDatabaseConnectionParameters DozDatabaseDriverManager::ConnectionParametersFromFilePath(const QString &filePath,
                                                                                         DozDatabaseDriverId id)
{
    DozDatabaseConnectionParameters parameters;
    if (DozDatabaseDriver *driver = DriverById(id))
        driver->SetupParametersForFile(filePath, parameters);
    return parameters;
}

QSharedPointer<DozDatabaseConnection> DozDatabaseDriverManager::ConnectionFromFilePath(const QString &filePath,
                                                                                      bool open)
{
    QSharedPointer<DozDatabaseConnection> connection(
        new DozDatabaseConnection(ConnectionParametersFromFilePath(filePath)));
    if (open)
        connection->OpenDatabase(true);
    return connection;
}

bool DozDatabaseDriverManager::CreateFileBackup(const DozDatabaseConnectionParameters &parameters,
                                                const QString &backupFilePath, QString &error)
{
    DozDatabaseDriver *driver = DriverByParameters(parameters);
    return driver && driver->CreateFileBackup(parameters, backupFilePath, error);
}
