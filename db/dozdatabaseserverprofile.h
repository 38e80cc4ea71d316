#pragma once

#include "nolu_db_global.h"

#include <QString>
#include <QUuid>

// One server's three pairs of credentials and its backup settings.
struct NOLU_DB_EXPORT DozDatabaseServerProfile
{
    DozDatabaseServerProfile() = default;
    DozDatabaseServerProfile(const QUuid &profileUid, const QString &profileName)
        : uid(profileUid)
        , name(profileName)
    {
    }

    QUuid uid;
    QString name;
    QString adminUserName;
    QString adminUserPassword;
    QString masterUserName;
    QString masterUserPassword;
    QString dataUserName;
    QString dataUserPassword;
    bool backupCompression = true;
    bool backupCopyOnly = true;
    int backupRetention = 30;
};
