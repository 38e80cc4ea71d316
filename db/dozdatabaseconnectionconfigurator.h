#pragma once

#include "nolu_db_global.h"

#include <QString>

class DozDatabaseConnection;
class DozPathManager;
class QSettings;
namespace Ruv {
class ObjectId;
}

// Turns a folder with path placeholders and a base name into the parameters of a file database,
// creating the file when it is missing. A copy shares the path manager and never owns it.
class NOLU_DB_EXPORT DozDatabaseConnectionConfigurator
{
public:
    DozDatabaseConnectionConfigurator();
    DozDatabaseConnectionConfigurator(const DozDatabaseConnectionConfigurator &other);
    DozDatabaseConnectionConfigurator &operator=(const DozDatabaseConnectionConfigurator &other);
    ~DozDatabaseConnectionConfigurator();

    void SetSettings(QSettings *settings) { m_settings = settings; }
    void SetPathManager(DozPathManager *pathManager);
    void Initialize();
    void SetCurrentProjectUid(const Ruv::ObjectId &id);
    void SetDatabaseDirPath(const QString &path) { m_databaseDirPath = path; }
    void SetDatabaseName(const QString &name) { m_databaseName = name; }

    bool SetupDatabaseConnection(DozDatabaseConnection &connection, bool newId);
    QString LastError() const { return m_lastError; }

private:
    QSettings *m_settings = nullptr;
    DozPathManager *m_pathManager = nullptr;
    QString m_databaseDirPath;
    QString m_databaseName;
    bool m_ownsPathManager = false;
    QString m_lastError;
};
