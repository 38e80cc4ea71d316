#pragma once

#include "dozdatabaseconnectionprofile.h"
#include "dozdatabaseserverprofile.h"
#include "nolu_db_global.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QUuid>

#include <memory>

class DozDatabaseConnection;
class QSettings;

// Whose credentials a connection uses.
// A fixed type, so that any number a caller passes is a value the functions can refuse.
enum DozSecurityContextId : int { DozSecurityContextAdmin = 1, DozSecurityContextMaster = 2, DozSecurityContextUser = 3 };

// Connection and server profiles, kept in a profiles file of their own (INI arrays "DatabaseProfiles"
// and "ServerProfiles") with scrambled credentials, and turned into connections with the credentials
// of the current security context. The file is written owner-only and replaced atomically.
class NOLU_DB_EXPORT DozDatabaseProfileManager : public QObject
{
    Q_OBJECT
public:
    DozDatabaseProfileManager();
    ~DozDatabaseProfileManager() override;

    // The key that scrambles stored credentials: the setting "Database/ProfileScramblingKey" (hex),
    // a fixed default when unset. Every writer and reader of a file must share it.
    static quint64 ScramblingKey();
    static void SetScramblingKey(quint64 key);

    bool Initialize();
    void Shutdown();
    void SetProfilesFilePath(const QString &path) { m_profilesFilePath = path; }
    QString ProfilesFilePath() const { return m_profilesFilePath; }
    bool HasValidFile() const;
    bool LoadFromFile();
    bool SaveToFile();

    void AddConnectionProfile(std::unique_ptr<DozDatabaseConnectionProfile> profile);
    void AddServerProfile(std::unique_ptr<DozDatabaseServerProfile> profile);
    void ClearConnectionProfiles();
    void ClearServerProfiles();
    QList<DozDatabaseConnectionProfile *> ConnectionProfiles() const { return m_connectionProfiles.values(); }
    QList<DozDatabaseServerProfile *> ServerProfiles() const { return m_serverProfiles.values(); }
    DozDatabaseConnectionProfile *ConnectionProfileByUid(const QUuid &uid) const;
    DozDatabaseConnectionProfile *ConnectionProfileByName(const QString &name) const;
    DozDatabaseServerProfile *ServerProfileByUid(const QUuid &uid) const;
    void SetConnectionProfiles(const QList<DozDatabaseConnectionProfile *> &profiles);
    void SetServerProfiles(const QList<DozDatabaseServerProfile *> &profiles);

    DozSecurityContextId CurrentSecurityContextId() const { return m_securityContext; }
    void SetCurrentSecurityContextId(DozSecurityContextId context) { m_securityContext = context; }

    static std::unique_ptr<DozDatabaseConnectionProfile> MakeNewConnectionProfile();
    bool SetupParametersWithCredentialsFromProfile(const DozDatabaseConnectionProfile &profile,
                                                   DozDatabaseConnectionParameters &parameters) const;
    QSharedPointer<DozDatabaseConnection> MakeConnectionFromProfile(const DozDatabaseConnectionProfile &profile) const;
    QSharedPointer<DozDatabaseConnection> MakeConnectionFromProfile(const QUuid &uid) const;
    bool TestConnection(const DozDatabaseConnectionProfile &profile, QString &error) const;

signals:
    void onProfilesChanged();

private:
    bool m_initialized = false;
    QString m_profilesFilePath;
    QMap<QUuid, DozDatabaseConnectionProfile *> m_connectionProfiles;
    QMap<QUuid, DozDatabaseServerProfile *> m_serverProfiles;
    DozSecurityContextId m_securityContext = DozSecurityContextUser;
};

// Read and write the two arrays in any settings file (also for import and export). Loaded objects
// belong to the caller; the load functions report whether the array had an entry.
NOLU_DB_EXPORT bool LoadConnectionProfilesFromSettings(QSettings &settings,
                                                       QList<DozDatabaseConnectionProfile *> &profiles);
NOLU_DB_EXPORT bool LoadServerProfilesFromSettings(QSettings &settings, QList<DozDatabaseServerProfile *> &profiles);
NOLU_DB_EXPORT bool SaveConnectionProfilesToSettings(QSettings &settings,
                                                     const QList<DozDatabaseConnectionProfile *> &profiles);
NOLU_DB_EXPORT bool SaveServerProfilesToSettings(QSettings &settings,
                                                 const QList<DozDatabaseServerProfile *> &profiles, bool scramble);
NOLU_DB_EXPORT QString SecurityContextTextById(DozSecurityContextId context);
