#include "dozsetupconnectiondrivervisitor.h"

#include "dozdatabaseconnection.h"

#include "odbcdrivers.h"

void DozSetupConnectionDriverVisitor::SetConnectionParameters(const DozDatabaseConnectionParameters &parameters)
{
    m_parameters = parameters;
    m_modifiedParameters = parameters;
}

QSharedPointer<DozDatabaseConnection> DozSetupConnectionDriverVisitor::MakeConnection() const
{
    return QSharedPointer<DozDatabaseConnection>(new DozDatabaseConnection(m_modifiedParameters));
}

void DozSetupConnectionDriverVisitor::Visit(DozMsSqlDriver *)
{
    if (m_parameters.isFileDatabase)
        return;
    // Keys already in the connection string win over the server profile's credentials.
    QString connectionString = Odbc::AddMissingKey(m_parameters.databaseName, QStringLiteral("UID"), m_userName);
    connectionString = Odbc::AddMissingKey(connectionString, QStringLiteral("PWD"), m_password);
    m_modifiedParameters.databaseName = Odbc::WithDriver(connectionString, m_odbcDriverName);
}

void DozSetupConnectionDriverVisitor::Visit(DozFirebird25Driver *)
{
    if (m_parameters.isFileDatabase)
        return;
    if (!m_userName.isEmpty())
        m_modifiedParameters.userName = m_userName;
    if (!m_password.isEmpty())
        m_modifiedParameters.password = m_password;
}
