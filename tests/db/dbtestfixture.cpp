#include "dbtestfixture.h"

#include "dozdatabasedriver.h"
#include "dozdatabasedrivermanager.h"
#include "dozfirebirdadmin.h"
#include "dozmessagelogger.h"
#include "fbengine.h"

#include <QSqlError>
#include <QSqlQuery>

FirebirdTestDatabase::FirebirdTestDatabase(const QString &fileName)
    : m_filePath(m_folder.filePath(fileName))
{
    if (!FB_CreateNewDatabaseFile(m_filePath, m_error))
        return;
    m_connection = std::make_unique<DozDatabaseConnection>(
        DozDatabaseDriverManager::Instance()->ConnectionParametersFromFilePath(m_filePath));
    if (!m_connection->OpenDatabase(true))
        m_error = m_connection->LastError();
}

FirebirdTestDatabase::~FirebirdTestDatabase() = default;

bool FirebirdTestDatabase::execute(const QStringList &statements)
{
    for (const QString &statement : statements) {
        // An own transaction, as the engine reports some refusals only at commit.
        if (!database().transaction()) {
            m_error = database().lastError().text();
            return false;
        }
        QSqlQuery query(database());
        const bool executed = query.exec(statement);
        const QString queryError = query.lastError().text();
        query.clear();
        if (!executed || !database().commit()) {
            m_error = statement + QStringLiteral(": ") + (executed ? database().lastError().text() : queryError);
            database().rollback();
            return false;
        }
    }
    return true;
}

QVariantList FirebirdTestDatabase::column(const QString &statement)
{
    QVariantList values;
    QSqlQuery query(database());
    if (!query.exec(statement)) {
        m_error = query.lastError().text();
        return values;
    }
    while (query.next())
        values << query.value(0);
    return values;
}

DozDatabaseConnectionParameters serverParameters(const NoluTest::FirebirdServer &server, const QString &path)
{
    DozDatabaseConnectionParameters parameters;
    DozDatabaseDriverManager::Instance()->DriverById(DozFirebird25DriverId)->SetDefaults(parameters);
    parameters.hostName = server.host;
    parameters.port = server.port;
    parameters.databaseName = path;
    parameters.userName = server.user;
    parameters.password = server.password;
    return parameters;
}

QStringList takeLoggedMessages(int category)
{
    QStringList messages;
    DozMessageLoggerI::Instance().GetMessages(static_cast<DozMessageCategoryId>(category), messages);
    DozMessageLoggerI::Instance().Clear(static_cast<DozMessageCategoryId>(category));
    return messages;
}

void shutdownFirebird()
{
    Fb::Shutdown();
}
