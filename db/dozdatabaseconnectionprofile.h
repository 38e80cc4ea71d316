#pragma once

#include "dozdatabaseconnectionparameters.h"
#include "nolu_db_global.h"

#include <QString>
#include <QUuid>

// A named way to one database: its parameters and the server profile whose credentials it uses.
struct NOLU_DB_EXPORT DozDatabaseConnectionProfile
{
    QUuid uid;
    QString name;
    bool isActive = true;
    QUuid serverProfileUid;
    DozDatabaseConnectionParameters parameters;
    // Read from a profiles file (perhaps written on another system) rather than made here; decides
    // which ODBC driver a connection string without one gets. Not itself stored.
    bool stored = false;
};
