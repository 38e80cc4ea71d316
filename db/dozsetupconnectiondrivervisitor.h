#pragma once

#include "dozdatabaseconnectionparameters.h"
#include "dozdatabasedrivervisitor.h"
#include "nolu_db_global.h"

#include <QSharedPointer>
#include <QString>

class DozDatabaseConnection;

// Works a server profile's credentials into connection parameters in each driver's own form:
// Firebird takes them as user and password, SQL Server inside its ODBC connection string.
class NOLU_DB_EXPORT DozSetupConnectionDriverVisitor : public DozDatabaseDriverVisitor
{
public:
    void SetConnectionParameters(const DozDatabaseConnectionParameters &parameters);
    void SetUserName(const QString &userName) { m_userName = userName; }
    void SetPassWord(const QString &password) { m_password = password; }
    // Put into an SQL Server connection string that names no ODBC driver.
    void SetOdbcDriverName(const QString &driverName) { m_odbcDriverName = driverName; }
    DozDatabaseConnectionParameters ModifiedParameters() const { return m_modifiedParameters; }
    QSharedPointer<DozDatabaseConnection> MakeConnection() const;

protected:
    void Visit(DozMsSqlDriver *driver) override;
    void Visit(DozFirebird25Driver *driver) override;

private:
    DozDatabaseConnectionParameters m_parameters;
    DozDatabaseConnectionParameters m_modifiedParameters;
    QString m_userName;
    QString m_password;
    QString m_odbcDriverName;
};

namespace Odbc {

// Adds a key with its value unless the connection string has it already (keys compare
// case-insensitively); values are read and written with ODBC's {...} quoting, and empty parts go.
NOLU_DB_EXPORT QString AddMissingKey(const QString &connectionString, const QString &key, const QString &value);

} // namespace Odbc
