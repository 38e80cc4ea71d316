#pragma once

#include "dozdatabaseconnectionparameters.h"
#include "nolu_db_global.h"

#include <QCoreApplication>
#include <QList>
#include <QSharedPointer>
#include <QStringList>

#include <memory>

class DozDatabaseConnection;
class DozDatabaseDriver;

// The process-wide registry of drivers; owns every driver it holds. Lookups run in registration order.
class NOLU_DB_EXPORT DozDatabaseDriverManager
{
    Q_DECLARE_TR_FUNCTIONS(DozDatabaseDriverManager)
public:
    static DozDatabaseDriverManager *Instance();
    static void Destroy();

    DozDatabaseDriverManager(const DozDatabaseDriverManager &) = delete;
    DozDatabaseDriverManager &operator=(const DozDatabaseDriverManager &) = delete;

    void RegisterDriver(std::unique_ptr<DozDatabaseDriver> driver);
    QList<DozDatabaseDriver *> Drivers();
    QStringList DriverNames() const;
    DozDatabaseDriver *DriverById(DozDatabaseDriverId id) const;
    bool HasDriverById(DozDatabaseDriverId id) const;
    DozDatabaseDriver *DriverByParameters(const DozDatabaseConnectionParameters &parameters) const;
    DozDatabaseDriver *DriverByFileExtension(const QString &extension) const;
    DozDatabaseDriver *DriverByFileName(const QString &fileName) const;
    DozDatabaseDriver *DefaultDriver() const;
    DozDatabaseDriverId DefaultDriverId() const;
    DozDatabaseDriver *DefaultFileDatabaseDriver() const;
    bool HasAnyFileDatabaseDrivers() const;
    QString FilterForFiles() const;
    QString HostNameFromParameters(const DozDatabaseConnectionParameters &parameters) const;
    QString DatabaseNameFromParameters(const DozDatabaseConnectionParameters &parameters) const;
    DozDatabaseConnectionParameters ConnectionParametersFromFilePath(const QString &filePath);
    DozDatabaseConnectionParameters ConnectionParametersFromFilePath(const QString &filePath,
                                                                     DozDatabaseDriverId id);
    QSharedPointer<DozDatabaseConnection> ConnectionFromFilePath(const QString &filePath, bool open);
    bool CreateFileBackup(const DozDatabaseConnectionParameters &parameters, const QString &backupFilePath,
                          QString &error);

    static DozDatabaseDriverManager *instance__;

private:
    DozDatabaseDriverManager();
    ~DozDatabaseDriverManager();
    static void destroyAtExit();

    QList<DozDatabaseDriver *> m_drivers;
};
