#include "userdatamanager.h"

#include "dozpathmanager.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace {

UserDataManagerI *s_instance = nullptr;

const QString ConfigFolder = QStringLiteral("config");
const QString SettingsFileName = QStringLiteral("settings.ini");
const QString LayoutFileName = QStringLiteral("layout.ini");
const QString ModulesFolder = QStringLiteral("modules");
const QString ProjectsFolder = QStringLiteral("projects");

bool ensureFolder(const QString &path)
{
    return QDir(path).exists() || QDir().mkpath(path);
}

QSettings *openIni(const QString &path)
{
    return new QSettings(path, QSettings::IniFormat);
}

} // namespace

UserDataManagerI &UserDataManager()
{
    return UserDataManagerI::Instance();
}

UserDataManagerI &UserDataManagerI::Instance()
{
    if (!s_instance)
        s_instance = new UserDataManagerI();
    return *s_instance;
}

void UserDataManagerI::Destroy()
{
    delete s_instance;
    s_instance = nullptr;
}

UserDataManagerI::UserDataManagerI()
    : m_pathManager(new DozPathManager())
    , m_ownsPathManager(true)
    , m_fallbackSettings(new QSettings())
{
}

UserDataManagerI::~UserDataManagerI()
{
    CloseAll();
    delete m_fallbackSettings;
    if (m_ownsPathManager)
        delete m_pathManager;
}

void UserDataManagerI::Initialize()
{
    m_pathManager->Initialize();
    if (m_storageBaseDirectory.isEmpty())
        m_storageBaseDirectory = GetDefaultAppUserDataPath();
    const bool valid = PrepareStorageBaseDirectory();
    qDebug().noquote() << QStringLiteral("StorageBaseDirectory: ") + m_storageBaseDirectory
                              + (valid ? QStringLiteral(" (valid)") : QStringLiteral(" (invalid)"));
}

void UserDataManagerI::Shutdown()
{
    CloseAll();
}

void UserDataManagerI::CloseAll()
{
    CloseProjectConfigFiles();
    CloseUserConfigFiles();
}

void UserDataManagerI::SetPathManager(DozPathManager *pathManager, bool takeOwnership)
{
    if (m_ownsPathManager && m_pathManager != pathManager)
        delete m_pathManager;
    m_pathManager = pathManager;
    m_ownsPathManager = takeOwnership;
}

void UserDataManagerI::SetStorageBaseDirectory(const QString &path)
{
    m_storageBaseDirectory = QDir::cleanPath(m_pathManager ? m_pathManager->DecodePath(path) : path);
}

QString UserDataManagerI::GetStorageBaseDirectory(bool prepare)
{
    if (prepare)
        PrepareStorageBaseDirectory();
    return m_storageBaseDirectory;
}

QString UserDataManagerI::GetDefaultAppUserDataPath()
{
    return GetDefaultAppUserDataPath(QCoreApplication::organizationName(), QCoreApplication::applicationName());
}

QString UserDataManagerI::GetDefaultAppUserDataPath(const QString &organisation, const QString &application)
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (base.isEmpty())
        base = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    return QDir::cleanPath(base + QLatin1Char('/') + organisation + QLatin1Char('/') + application);
}

QSettings *UserDataManagerI::settingsFor(DataScopeId scope, bool layout) const
{
    if (scope == DataScopeId::User)
        return layout ? m_userLayoutFile : m_userSettingsFile;
    if (scope == DataScopeId::Project && m_projectOpen)
        return layout ? m_projectLayoutFile : m_projectSettingsFile;
    return nullptr;
}

QSettings &UserDataManagerI::settingsOrFallback(DataScopeId scope, bool layout, const char *operation)
{
    if (QSettings *settings = settingsFor(scope, layout))
        return *settings;
    qWarning().noquote() << QString::fromLatin1(operation) + QStringLiteral(": Requested data scope ")
                                + QString::number(int(scope)) + QStringLiteral(" not available");
    return *m_fallbackSettings;
}

QSettings &UserDataManagerI::GetSettingsConfigFile(DataScopeId scope)
{
    return settingsOrFallback(scope, false, Q_FUNC_INFO);
}

QSettings &UserDataManagerI::GetLayoutConfigFile(DataScopeId scope)
{
    return settingsOrFallback(scope, true, Q_FUNC_INFO);
}

QSettings *UserDataManagerI::GetSettingsConfigFileH(DataScopeId scope) const
{
    return settingsFor(scope, false);
}

QSettings *UserDataManagerI::GetLayoutConfigFileH(DataScopeId scope) const
{
    return settingsFor(scope, true);
}

void UserDataManagerI::OpenUserConfigFiles()
{
    CloseUserConfigFiles();
    const QString configFolder = m_storageBaseDirectory + QLatin1Char('/') + ConfigFolder;
    const QString layoutPath = configFolder + QLatin1Char('/') + LayoutFileName;
    const QString settingsPath = MakeSettingsConfigFilename();
    m_userLayoutFile = openIni(layoutPath);
    m_userSettingsFile = openIni(settingsPath);
    qDebug().noquote() << QStringLiteral("Layout File (User): ") + layoutPath;
    qDebug().noquote() << QStringLiteral("Settings File (User): ") + settingsPath;
    QSettings::setDefaultFormat(QSettings::IniFormat);
}

void UserDataManagerI::SaveUserConfigFiles()
{
    if (m_userSettingsFile)
        emit onSavingUserConfigFiles(*m_userSettingsFile);
    if (m_userLayoutFile)
        m_userLayoutFile->sync();
    if (m_userSettingsFile)
        m_userSettingsFile->sync();
}

void UserDataManagerI::CloseUserConfigFiles()
{
    SaveUserConfigFiles();
    delete m_userLayoutFile;
    m_userLayoutFile = nullptr;
    delete m_userSettingsFile;
    m_userSettingsFile = nullptr;
}

void UserDataManagerI::OpenProjectConfigFiles(const Ruv::ObjectId &projectId)
{
    CloseProjectConfigFiles();
    const QString configFolder = GetStorageDirectoryForProject(projectId) + QLatin1Char('/') + ConfigFolder;
    const QString layoutPath = configFolder + QLatin1Char('/') + LayoutFileName;
    const QString settingsPath = MakeSettingsConfigFilename(projectId);
    m_projectLayoutFile = openIni(layoutPath);
    m_projectSettingsFile = openIni(settingsPath);
    if (m_debugMode) {
        qDebug().noquote() << QStringLiteral("Layout File (Project): ") + layoutPath;
        qDebug().noquote() << QStringLiteral("Settings File (Project): ") + settingsPath;
    }
    m_currentProjectId = projectId;
    m_projectOpen = true;
}

void UserDataManagerI::SaveProjectConfigFiles()
{
    if (m_projectSettingsFile)
        emit onSavingProjectConfigFiles(*m_projectSettingsFile);
    if (m_projectLayoutFile)
        m_projectLayoutFile->sync();
    if (m_projectSettingsFile)
        m_projectSettingsFile->sync();
}

void UserDataManagerI::CloseProjectConfigFiles()
{
    SaveProjectConfigFiles();
    m_currentProjectId.SetToNull();
    m_projectOpen = false;
    delete m_projectLayoutFile;
    m_projectLayoutFile = nullptr;
    delete m_projectSettingsFile;
    m_projectSettingsFile = nullptr;
}

QString UserDataManagerI::MakeSettingsConfigFilename() const
{
    return m_storageBaseDirectory + QLatin1Char('/') + ConfigFolder + QLatin1Char('/') + SettingsFileName;
}

QString UserDataManagerI::MakeSettingsConfigFilename(const Ruv::ObjectId &projectId) const
{
    return GetStorageDirectoryForProject(projectId) + QLatin1Char('/') + ConfigFolder + QLatin1Char('/')
           + SettingsFileName;
}

QString UserDataManagerI::projectIdText(const Ruv::ObjectId &projectId)
{
    return projectId.IsEmpty() ? QStringLiteral("0") : QString::fromLatin1(projectId.c_str());
}

QString UserDataManagerI::GetPathForUserSpecificFile(const QString &fileName) const
{
    return m_storageBaseDirectory + QLatin1Char('/') + fileName;
}

QString UserDataManagerI::GetPathForModuleSpecificFile(const QString &moduleName, const QString &fileName) const
{
    return m_storageBaseDirectory + QLatin1Char('/') + ModulesFolder + QLatin1Char('/') + moduleName
           + QLatin1Char('/') + fileName;
}

QString UserDataManagerI::GetPathForProjectSpecificFile(const Ruv::ObjectId &projectId, const QString &fileName) const
{
    return GetStorageDirectoryForProject(projectId) + QLatin1Char('/') + fileName;
}

QString UserDataManagerI::GetPathForProjectModuleSpecificFile(const Ruv::ObjectId &projectId,
                                                              const QString &moduleName,
                                                              const QString &fileName) const
{
    return GetStorageDirectoryForProject(projectId) + QLatin1Char('/') + ModulesFolder + QLatin1Char('/')
           + moduleName + QLatin1Char('/') + fileName;
}

QString UserDataManagerI::GetStorageDirectoryForModule(const QString &moduleName, bool prepare)
{
    if (prepare)
        PrepareStorageDirectoryForModule(moduleName);
    return m_storageBaseDirectory + QLatin1Char('/') + ModulesFolder + QLatin1Char('/') + moduleName;
}

QString UserDataManagerI::GetStorageDirectoryForProject(const Ruv::ObjectId &projectId) const
{
    QString path = m_storageBaseDirectory + QLatin1Char('/');
    if (m_useProjectSubDirectory)
        path += ProjectsFolder + QLatin1Char('/');
    path += projectIdText(projectId);
    return QDir(path).absolutePath();
}

QString UserDataManagerI::GetStorageDirectoryForProjectModule(const Ruv::ObjectId &projectId,
                                                              const QString &moduleName, bool prepare)
{
    if (prepare)
        PrepareStorageDirectoryForProjectModule(projectId, moduleName);
    return GetStorageDirectoryForProject(projectId) + QLatin1Char('/') + ModulesFolder + QLatin1Char('/')
           + moduleName;
}

bool UserDataManagerI::PrepareStorageBaseDirectory()
{
    if (!m_storageBaseDirectory.isEmpty() && ensureFolder(m_storageBaseDirectory))
        return true;
    m_storageBaseDirectory = QStandardPaths::writableLocation(QStandardPaths::HomeLocation) + QLatin1Char('/')
                             + QCoreApplication::organizationName() + QLatin1Char('/')
                             + QCoreApplication::applicationName();
    return ensureFolder(m_storageBaseDirectory);
}

bool UserDataManagerI::PrepareStorageDirectoryForModule(const QString &moduleName)
{
    return ensureFolder(m_storageBaseDirectory + QLatin1Char('/') + ModulesFolder + QLatin1Char('/') + moduleName);
}

bool UserDataManagerI::PrepareStorageDirectoryForProject(const Ruv::ObjectId &projectId)
{
    PrepareStorageBaseDirectory();
    return ensureFolder(GetStorageDirectoryForProject(projectId));
}

bool UserDataManagerI::PrepareStorageDirectoryForProjectModule(const Ruv::ObjectId &projectId,
                                                               const QString &moduleName)
{
    return ensureFolder(GetStorageDirectoryForProject(projectId) + QLatin1Char('/') + ModulesFolder
                        + QLatin1Char('/') + moduleName);
}
