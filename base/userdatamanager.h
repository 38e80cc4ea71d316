#pragma once

#include "nolu_base_global.h"
#include "ruvobjectid.h"

#include <QObject>
#include <QString>

class QSettings;
class DozPathManager;

enum class DataScopeId { User = 0, Project = 1 };

// Process-wide owner of the per-user and per-project settings and layout files and of the storage
// folders in which every library keeps its own data.
class NOLU_BASE_EXPORT UserDataManagerI : public QObject
{
    Q_OBJECT
public:
    static UserDataManagerI &Instance();
    static void Destroy();

    void Initialize();
    void Shutdown();
    void CloseAll();

    // Uses the given path manager; takeOwnership says whether this manager deletes it.
    void SetPathManager(DozPathManager *pathManager, bool takeOwnership);
    DozPathManager *PathManager() const { return m_pathManager; }

    void SetDebugModeEnabled(bool enabled) { m_debugMode = enabled; }
    void SetUseProjectSubDirectory(bool use) { m_useProjectSubDirectory = use; }
    void SetProjectDataDirectory(const QString &path) { m_projectDataDirectory = path; }
    QString ProjectDataDirectory() const { return m_projectDataDirectory; }

    // Placeholders of the path manager are allowed; the result is cleaned.
    void SetStorageBaseDirectory(const QString &path);
    QString GetStorageBaseDirectory(bool prepare = false);

    static QString GetDefaultAppUserDataPath();
    static QString GetDefaultAppUserDataPath(const QString &organisation, const QString &application);

    // Never dangling: a scope that is not available yields the fallback settings and a warning.
    QSettings &GetSettingsConfigFile(DataScopeId scope);
    QSettings &GetLayoutConfigFile(DataScopeId scope);
    // Null, without a warning, when the scope is not available.
    QSettings *GetSettingsConfigFileH(DataScopeId scope) const;
    QSettings *GetLayoutConfigFileH(DataScopeId scope) const;

    bool UserConfigFilesOpen() const { return m_userLayoutFile != nullptr; }
    bool HasOpenProject() const { return m_projectOpen; }
    Ruv::ObjectId CurrentProjectUid() const { return m_currentProjectId; }

    void OpenUserConfigFiles();
    void CloseUserConfigFiles();
    void SaveUserConfigFiles();
    void OpenProjectConfigFiles(const Ruv::ObjectId &projectId);
    void CloseProjectConfigFiles();
    void SaveProjectConfigFiles();

    QString MakeSettingsConfigFilename() const;
    QString MakeSettingsConfigFilename(const Ruv::ObjectId &projectId) const;

    QString GetPathForUserSpecificFile(const QString &fileName) const;
    QString GetPathForModuleSpecificFile(const QString &moduleName, const QString &fileName) const;
    QString GetPathForProjectSpecificFile(const Ruv::ObjectId &projectId, const QString &fileName) const;
    QString GetPathForProjectModuleSpecificFile(const Ruv::ObjectId &projectId, const QString &moduleName,
                                                const QString &fileName) const;

    QString GetStorageDirectoryForModule(const QString &moduleName, bool prepare = false);
    QString GetStorageDirectoryForProject(const Ruv::ObjectId &projectId) const;
    QString GetStorageDirectoryForProjectModule(const Ruv::ObjectId &projectId, const QString &moduleName,
                                                bool prepare = false);

    bool PrepareStorageBaseDirectory();
    bool PrepareStorageDirectoryForModule(const QString &moduleName);
    bool PrepareStorageDirectoryForProject(const Ruv::ObjectId &projectId);
    bool PrepareStorageDirectoryForProjectModule(const Ruv::ObjectId &projectId, const QString &moduleName);

signals:
    // Emitted just before a settings file (never a layout file) is written.
    void onSavingUserConfigFiles(QSettings &userConfigFile);
    void onSavingProjectConfigFiles(QSettings &projectConfigFile);

private:
    UserDataManagerI();
    ~UserDataManagerI() override;

    QSettings *settingsFor(DataScopeId scope, bool layout) const;
    QSettings &settingsOrFallback(DataScopeId scope, bool layout, const char *operation);
    static QString projectIdText(const Ruv::ObjectId &projectId);

    bool m_debugMode = false;
    DozPathManager *m_pathManager = nullptr;
    bool m_ownsPathManager = false;
    QString m_projectDataDirectory;
    QString m_storageBaseDirectory;
    bool m_useProjectSubDirectory = false;
    QSettings *m_fallbackSettings = nullptr;
    QSettings *m_userLayoutFile = nullptr;
    QSettings *m_projectLayoutFile = nullptr;
    QSettings *m_userSettingsFile = nullptr;
    QSettings *m_projectSettingsFile = nullptr;
    bool m_projectOpen = false;
    Ruv::ObjectId m_currentProjectId;
};

// The singleton, created on first call.
NOLU_BASE_EXPORT UserDataManagerI &UserDataManager();
