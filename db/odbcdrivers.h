#pragma once

#include "nolu_db_global.h"

#include <QString>
#include <QStringList>

// The ODBC driver named in an SQL Server connection string. Profiles written on Windows name the
// Windows driver or none at all; this machine's unixODBC knows its drivers by other names, so the
// name put into a string that lacks one is a setting, and a name this machine lacks is refused
// before the ODBC layer gives its own, less helpful, answer.
namespace Odbc {

enum class ProfileOrigin {
    Stored, // read from a profiles file, possibly written on another system
    New     // made on this machine
};

// Settings keys of the driver name put into a connection string without one.
NOLU_DB_EXPORT QString StoredProfileDriverSetting();
NOLU_DB_EXPORT QString NewProfileDriverSetting();

// The drivers unixODBC lists (the sections of odbcinst.ini, in the folder ODBCSYSINI names, else /etc).
NOLU_DB_EXPORT QStringList InstalledDrivers();

// The setting, else "SQL Server" for stored profiles and, for new ones, "FreeTDS" when it is
// installed, else the first installed driver, else "FreeTDS".
NOLU_DB_EXPORT QString DefaultDriverName(ProfileOrigin origin);

// The value of the "Driver" key (any case), braces removed; empty when there is none.
NOLU_DB_EXPORT QString DriverName(const QString &connectionString);

// The string with a "Driver" key added when it has none.
NOLU_DB_EXPORT QString WithDriver(const QString &connectionString, const QString &driverName);

// False, with a message naming the driver and listing the installed ones, when the string names a
// driver this machine lacks.
NOLU_DB_EXPORT bool CheckDriverInstalled(const QString &connectionString, QString &error);

} // namespace Odbc
