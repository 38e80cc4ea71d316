#pragma once

#include "nolu_db_global.h"

#include <QString>
#include <QUuid>

enum DozDatabaseDriverId : qint32 { DozNoDatabaseDriver = -1, DozFirebird25DriverId = 100, DozMsSqlDriverId = 200 };

// The description of one database connection.
class NOLU_DB_EXPORT DozDatabaseConnectionParameters
{
public:
    DozDatabaseConnectionParameters() = default;
    DozDatabaseConnectionParameters(const DozDatabaseConnectionParameters &) = default;
    DozDatabaseConnectionParameters(DozDatabaseConnectionParameters &&) = default;
    DozDatabaseConnectionParameters &operator=(const DozDatabaseConnectionParameters &) = default;
    DozDatabaseConnectionParameters &operator=(DozDatabaseConnectionParameters &&) = default;
    ~DozDatabaseConnectionParameters() = default;

    QString DisplayName() const;

    DozDatabaseDriverId driverId = DozNoDatabaseDriver;
    QString qtDriverName;
    QString hostName;
    int port = -1;
    QString databaseName;
    QString userName;
    QString password;
    bool isFileDatabase = false;
    bool canChangeDatabase = false;
    QString serverDatabaseName;
    bool serverUseDatabase = true;
    bool serverCreateDatabase = true;
    QUuid profileUid;
};

// "... " and the last 32 characters of a longer name when trimming is asked for.
NOLU_DB_EXPORT QString TrimmedDatabaseName(QString name, bool trimmed);
