#include "dozdatabaseprofilemanager.h"

#include "dozdatabaseconnection.h"
#include "dozdatabasedriver.h"
#include "dozdatabasedrivermanager.h"
#include "dozsetupconnectiondrivervisitor.h"
#include "odbcdrivers.h"
#include "simplecrypt.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryFile>

#include <cstdio>

namespace {

// A setting of the application, so that each installation can choose its own key; files written
// with the same key stay readable.
const QString kScramblingKeySetting = QStringLiteral("Database/ProfileScramblingKey");
constexpr quint64 kDefaultScramblingKey = (quint64(0x4e6f6c75u) << 32) | quint64(0x50726f66u);

quint64 scramblingKey()
{
    bool ok = false;
    const quint64 key = QSettings().value(kScramblingKeySetting).toString().toULongLong(&ok, 16);
    return ok && key ? key : kDefaultScramblingKey;
}

QString scramble(const QString &text)
{
    SimpleCrypt crypt(scramblingKey());
    return crypt.encryptToString(text);
}

QString descramble(const QString &text)
{
    SimpleCrypt crypt(scramblingKey());
    return crypt.decryptToString(text);
}

const QString kDatabaseProfiles = QStringLiteral("DatabaseProfiles");
const QString kServerProfiles = QStringLiteral("ServerProfiles");

} // namespace

DozDatabaseProfileManager::DozDatabaseProfileManager() = default;

DozDatabaseProfileManager::~DozDatabaseProfileManager()
{
    ClearConnectionProfiles();
    ClearServerProfiles();
}

quint64 DozDatabaseProfileManager::ScramblingKey()
{
    return scramblingKey();
}

void DozDatabaseProfileManager::SetScramblingKey(quint64 key)
{
    QSettings().setValue(kScramblingKeySetting, QString::number(key, 16).toUpper());
}

bool DozDatabaseProfileManager::Initialize()
{
    m_initialized = true;
    return true;
}

void DozDatabaseProfileManager::Shutdown()
{
}

bool DozDatabaseProfileManager::HasValidFile() const
{
    return QFileInfo::exists(m_profilesFilePath);
}

bool DozDatabaseProfileManager::LoadFromFile()
{
    ClearConnectionProfiles();
    if (!HasValidFile())
        return false;
    QSettings settings(m_profilesFilePath, QSettings::IniFormat);
    QList<DozDatabaseConnectionProfile *> connections;
    LoadConnectionProfilesFromSettings(settings, connections);
    for (DozDatabaseConnectionProfile *profile : qAsConst(connections))
        AddConnectionProfile(std::unique_ptr<DozDatabaseConnectionProfile>(profile));
    QList<DozDatabaseServerProfile *> servers;
    const bool hadServers = LoadServerProfilesFromSettings(settings, servers);
    for (DozDatabaseServerProfile *profile : qAsConst(servers))
        AddServerProfile(std::unique_ptr<DozDatabaseServerProfile>(profile));
    return hadServers;
}

bool DozDatabaseProfileManager::SaveToFile()
{
    // The credentials are scrambled, not encrypted: the file is readable by its owner alone, and it
    // is written beside the target and renamed over it so that a failure never leaves half a file.
    const QFileInfo target(m_profilesFilePath);
    if (!QDir().mkpath(target.absolutePath()))
        return false;
    QString temporaryPath;
    {
        QTemporaryFile temporary(target.absoluteFilePath() + QStringLiteral(".XXXXXX"));
        temporary.setAutoRemove(false);
        if (!temporary.open())
            return false;
        temporaryPath = temporary.fileName();
        // Other groups of an existing file are kept.
        QFile existing(target.absoluteFilePath());
        if (existing.open(QIODevice::ReadOnly))
            temporary.write(existing.readAll());
    }
    bool saved = false;
    {
        QSettings settings(temporaryPath, QSettings::IniFormat);
        const bool connections = SaveConnectionProfilesToSettings(settings, ConnectionProfiles());
        const bool servers = SaveServerProfilesToSettings(settings, ServerProfiles(), true);
        settings.sync();
        saved = connections && servers && settings.status() == QSettings::NoError;
    }
    saved = saved && QFile::setPermissions(temporaryPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    saved = saved
        && std::rename(QFile::encodeName(temporaryPath).constData(),
                       QFile::encodeName(target.absoluteFilePath()).constData())
            == 0;
    if (!saved)
        QFile::remove(temporaryPath);
    return saved;
}

void DozDatabaseProfileManager::AddConnectionProfile(std::unique_ptr<DozDatabaseConnectionProfile> profile)
{
    if (!profile)
        return;
    const QUuid uid = profile->uid;
    delete m_connectionProfiles.take(uid);
    m_connectionProfiles.insert(uid, profile.release());
}

void DozDatabaseProfileManager::AddServerProfile(std::unique_ptr<DozDatabaseServerProfile> profile)
{
    if (!profile)
        return;
    const QUuid uid = profile->uid;
    delete m_serverProfiles.take(uid);
    m_serverProfiles.insert(uid, profile.release());
}

void DozDatabaseProfileManager::ClearConnectionProfiles()
{
    qDeleteAll(m_connectionProfiles);
    m_connectionProfiles.clear();
}

void DozDatabaseProfileManager::ClearServerProfiles()
{
    qDeleteAll(m_serverProfiles);
    m_serverProfiles.clear();
}

DozDatabaseConnectionProfile *DozDatabaseProfileManager::ConnectionProfileByUid(const QUuid &uid) const
{
    return m_connectionProfiles.value(uid, nullptr);
}

DozDatabaseConnectionProfile *DozDatabaseProfileManager::ConnectionProfileByName(const QString &name) const
{
    for (DozDatabaseConnectionProfile *profile : m_connectionProfiles) {
        if (profile->name == name)
            return profile;
    }
    return nullptr;
}

DozDatabaseServerProfile *DozDatabaseProfileManager::ServerProfileByUid(const QUuid &uid) const
{
    return m_serverProfiles.value(uid, nullptr);
}

void DozDatabaseProfileManager::SetConnectionProfiles(const QList<DozDatabaseConnectionProfile *> &profiles)
{
    for (DozDatabaseConnectionProfile *profile : profiles) {
        if (!profile)
            continue;
        DozDatabaseConnectionProfile *stored = m_connectionProfiles.take(profile->uid);
        if (stored != profile)
            delete stored;
        m_connectionProfiles.insert(profile->uid, profile);
    }
    emit onProfilesChanged();
}

void DozDatabaseProfileManager::SetServerProfiles(const QList<DozDatabaseServerProfile *> &profiles)
{
    for (DozDatabaseServerProfile *profile : profiles) {
        if (!profile)
            continue;
        DozDatabaseServerProfile *stored = m_serverProfiles.take(profile->uid);
        if (stored != profile)
            delete stored;
        m_serverProfiles.insert(profile->uid, profile);
    }
    emit onProfilesChanged();
}

std::unique_ptr<DozDatabaseConnectionProfile> DozDatabaseProfileManager::MakeNewConnectionProfile()
{
    DozDatabaseDriverManager *manager = DozDatabaseDriverManager::Instance();
    DozDatabaseDriver *driver = manager->DriverById(manager->DefaultDriverId());
    if (!driver)
        return nullptr;
    auto profile = std::make_unique<DozDatabaseConnectionProfile>();
    profile->uid = QUuid::createUuid();
    profile->name = tr("%1-Profile").arg(driver->Name());
    profile->parameters.profileUid = profile->uid;
    driver->SetDefaults(profile->parameters);
    return profile;
}

bool DozDatabaseProfileManager::SetupParametersWithCredentialsFromProfile(
    const DozDatabaseConnectionProfile &profile, DozDatabaseConnectionParameters &parameters) const
{
    DozDatabaseDriver *driver = DozDatabaseDriverManager::Instance()->DriverById(profile.parameters.driverId);
    if (!driver)
        return false;
    QString userName;
    QString password;
    if (const DozDatabaseServerProfile *server = ServerProfileByUid(profile.serverProfileUid)) {
        switch (m_securityContext) {
        case DozSecurityContextAdmin:
            userName = server->adminUserName;
            password = server->adminUserPassword;
            break;
        case DozSecurityContextMaster:
            userName = server->masterUserName;
            password = server->masterUserPassword;
            break;
        case DozSecurityContextUser:
            userName = server->dataUserName;
            password = server->dataUserPassword;
            break;
        }
    }
    DozSetupConnectionDriverVisitor visitor;
    visitor.SetConnectionParameters(profile.parameters);
    visitor.SetUserName(userName);
    visitor.SetPassWord(password);
    visitor.SetOdbcDriverName(
        Odbc::DefaultDriverName(profile.stored ? Odbc::ProfileOrigin::Stored : Odbc::ProfileOrigin::New));
    driver->AcceptVisitor(visitor);
    parameters = visitor.ModifiedParameters();
    return true;
}

QSharedPointer<DozDatabaseConnection>
DozDatabaseProfileManager::MakeConnectionFromProfile(const DozDatabaseConnectionProfile &profile) const
{
    DozDatabaseConnectionParameters parameters;
    SetupParametersWithCredentialsFromProfile(profile, parameters);
    return QSharedPointer<DozDatabaseConnection>(new DozDatabaseConnection(parameters));
}

QSharedPointer<DozDatabaseConnection> DozDatabaseProfileManager::MakeConnectionFromProfile(const QUuid &uid) const
{
    const DozDatabaseConnectionProfile *profile = ConnectionProfileByUid(uid);
    return profile ? MakeConnectionFromProfile(*profile) : QSharedPointer<DozDatabaseConnection>();
}

bool DozDatabaseProfileManager::TestConnection(const DozDatabaseConnectionProfile &profile, QString &error) const
{
    QSharedPointer<DozDatabaseConnection> connection = MakeConnectionFromProfile(profile);
    const bool opened = connection->OpenDatabase(false);
    if (!opened)
        error = connection->LastError();
    return opened;
}

bool LoadConnectionProfilesFromSettings(QSettings &settings, QList<DozDatabaseConnectionProfile *> &profiles)
{
    const int count = settings.beginReadArray(kDatabaseProfiles);
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        auto *profile = new DozDatabaseConnectionProfile;
        profile->uid = QUuid::fromString(settings.value(QStringLiteral("ProfileUid")).toString());
        profile->name = settings.value(QStringLiteral("ProfileName")).toString();
        profile->serverProfileUid = settings.value(QStringLiteral("ServerProfileUid")).toUuid();
        profile->isActive = settings.value(QStringLiteral("IsActive"), true).toBool();
        DozDatabaseConnectionParameters &p = profile->parameters;
        p.driverId = static_cast<DozDatabaseDriverId>(settings.value(QStringLiteral("DatabaseDriverId"), 0).toInt());
        p.qtDriverName = settings.value(QStringLiteral("QtDriverName")).toString();
        p.hostName = settings.value(QStringLiteral("DatabaseHost")).toString();
        p.port = settings.value(QStringLiteral("DatabasePort"), 0).toInt();
        p.databaseName = settings.value(QStringLiteral("DatabaseName")).toString();
        p.userName = settings.value(QStringLiteral("DatabaseUser")).toString();
        const QString password = settings.value(QStringLiteral("DatabasePassword")).toString();
        p.password = settings.value(QStringLiteral("Encryption"), false).toBool() ? descramble(password) : password;
        p.serverDatabaseName = settings.value(QStringLiteral("ServerDatabaseName")).toString();
        p.canChangeDatabase
            = settings.value(QStringLiteral("CanChangeDatabase"), !p.serverDatabaseName.isEmpty()).toBool();
        p.serverCreateDatabase = settings.value(QStringLiteral("ServerCreateDatabase"), false).toBool();
        p.serverUseDatabase = settings.value(QStringLiteral("ServerUseDatabase"), false).toBool();
        p.profileUid = profile->uid;
        profile->stored = true;
        profiles << profile;
    }
    settings.endArray();
    return count > 0;
}

bool LoadServerProfilesFromSettings(QSettings &settings, QList<DozDatabaseServerProfile *> &profiles)
{
    const int count = settings.beginReadArray(kServerProfiles);
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        auto *profile = new DozDatabaseServerProfile;
        profile->uid = QUuid::fromString(settings.value(QStringLiteral("ProfileUid")).toString());
        profile->name = settings.value(QStringLiteral("ProfileName")).toString();
        const bool scrambled = settings.value(QStringLiteral("Encryption"), false).toBool();
        auto credential = [&settings, scrambled](const QString &key) {
            const QString text = settings.value(key).toString();
            return scrambled ? descramble(text) : text;
        };
        profile->adminUserName = credential(QStringLiteral("AdminUserName"));
        profile->adminUserPassword = credential(QStringLiteral("AdminUserPassword"));
        profile->masterUserName = credential(QStringLiteral("MasterUserName"));
        profile->masterUserPassword = credential(QStringLiteral("MasterUserPassword"));
        profile->dataUserName = credential(QStringLiteral("DataUserName"));
        profile->dataUserPassword = credential(QStringLiteral("DataUserPassword"));
        profile->backupCompression = settings.value(QStringLiteral("BackupCompression"), true).toBool();
        profile->backupCopyOnly = settings.value(QStringLiteral("BackupCopyOnly"), true).toBool();
        profile->backupRetention = settings.value(QStringLiteral("BackupRetention"), 0).toInt();
        profiles << profile;
    }
    settings.endArray();
    return count > 0;
}

bool SaveConnectionProfilesToSettings(QSettings &settings, const QList<DozDatabaseConnectionProfile *> &profiles)
{
    settings.beginWriteArray(kDatabaseProfiles, profiles.size());
    for (int i = 0; i < profiles.size(); ++i) {
        settings.setArrayIndex(i);
        const DozDatabaseConnectionProfile &profile = *profiles.at(i);
        const DozDatabaseConnectionParameters &p = profile.parameters;
        settings.setValue(QStringLiteral("ProfileUid"), profile.uid.toString(QUuid::WithoutBraces));
        settings.setValue(QStringLiteral("ProfileName"), profile.name);
        settings.setValue(QStringLiteral("ServerProfileUid"), QVariant::fromValue(profile.serverProfileUid));
        settings.setValue(QStringLiteral("IsActive"), profile.isActive);
        settings.setValue(QStringLiteral("DatabaseDriverId"), int(p.driverId));
        settings.setValue(QStringLiteral("QtDriverName"), p.qtDriverName);
        settings.setValue(QStringLiteral("DatabaseHost"), p.hostName);
        settings.setValue(QStringLiteral("DatabasePort"), p.port);
        // A profile made here is written with its driver named, so that reading it back does not
        // take it for one from another system.
        const bool namesOwnDriver = p.driverId == DozMsSqlDriverId && !profile.stored;
        settings.setValue(QStringLiteral("DatabaseName"),
                          namesOwnDriver ? Odbc::WithDriver(p.databaseName, Odbc::DefaultDriverName(Odbc::ProfileOrigin::New))
                                         : p.databaseName);
        settings.setValue(QStringLiteral("DatabaseUser"), p.userName);
        settings.setValue(QStringLiteral("DatabasePassword"), scramble(p.password));
        settings.setValue(QStringLiteral("Encryption"), true);
        settings.setValue(QStringLiteral("ServerDatabaseName"), p.serverDatabaseName);
        settings.setValue(QStringLiteral("CanChangeDatabase"), p.canChangeDatabase);
        settings.setValue(QStringLiteral("ServerCreateDatabase"), p.serverCreateDatabase);
        settings.setValue(QStringLiteral("ServerUseDatabase"), p.serverUseDatabase);
    }
    settings.endArray();
    return true;
}

bool SaveServerProfilesToSettings(QSettings &settings, const QList<DozDatabaseServerProfile *> &profiles,
                                  bool scrambleCredentials)
{
    settings.beginWriteArray(kServerProfiles, profiles.size());
    for (int i = 0; i < profiles.size(); ++i) {
        settings.setArrayIndex(i);
        const DozDatabaseServerProfile &profile = *profiles.at(i);
        auto credential = [scrambleCredentials](const QString &text) {
            return scrambleCredentials ? scramble(text) : text;
        };
        settings.setValue(QStringLiteral("ProfileUid"), profile.uid.toString(QUuid::WithoutBraces));
        settings.setValue(QStringLiteral("ProfileName"), profile.name);
        settings.setValue(QStringLiteral("Encryption"), scrambleCredentials);
        settings.setValue(QStringLiteral("AdminUserName"), credential(profile.adminUserName));
        settings.setValue(QStringLiteral("AdminUserPassword"), credential(profile.adminUserPassword));
        settings.setValue(QStringLiteral("MasterUserName"), credential(profile.masterUserName));
        settings.setValue(QStringLiteral("MasterUserPassword"), credential(profile.masterUserPassword));
        settings.setValue(QStringLiteral("DataUserName"), credential(profile.dataUserName));
        settings.setValue(QStringLiteral("DataUserPassword"), credential(profile.dataUserPassword));
        settings.setValue(QStringLiteral("BackupCompression"), profile.backupCompression);
        settings.setValue(QStringLiteral("BackupCopyOnly"), profile.backupCopyOnly);
        settings.setValue(QStringLiteral("BackupRetention"), profile.backupRetention);
    }
    settings.endArray();
    return true;
}

QString SecurityContextTextById(DozSecurityContextId context)
{
    switch (context) {
    case DozSecurityContextAdmin:
        return DozDatabaseProfileManager::tr("Admin");
    case DozSecurityContextMaster:
        return DozDatabaseProfileManager::tr("Master");
    case DozSecurityContextUser:
        return DozDatabaseProfileManager::tr("User");
    }
    return QString();
}
