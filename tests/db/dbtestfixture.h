#pragma once

#include "dozdatabaseconnection.h"
#include "nolutestsupport.h"

#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include <memory>

// An embedded Firebird database, created by our own code in a private folder, opened and ready.
class FirebirdTestDatabase
{
public:
    explicit FirebirdTestDatabase(const QString &fileName = QStringLiteral("test.fdb"));
    ~FirebirdTestDatabase();

    bool isValid() const { return m_connection && m_connection->IsDatabaseOpen(); }
    QString error() const { return m_error; }
    QString filePath() const { return m_filePath; }
    const NoluTest::TestFolder &folder() const { return m_folder; }
    DozDatabaseConnection &connection() { return *m_connection; }
    QSqlDatabase &database() { return m_connection->Database(); }

    // Runs each statement in a committed transaction of its own; false with error() on the first failure.
    bool execute(const QStringList &statements);
    // The first column of every row of the statement.
    QVariantList column(const QString &statement);
    void close() { m_connection.reset(); }

private:
    NoluTest::TestFolder m_folder;
    QString m_filePath;
    QString m_error;
    std::unique_ptr<DozDatabaseConnection> m_connection;
};

// Firebird parameters of a database file reached through the server, as its administrator.
DozDatabaseConnectionParameters serverParameters(const NoluTest::FirebirdServer &server, const QString &path);

// Messages logged in one category since the last call.
QStringList takeLoggedMessages(int category);

// Ends the embedded engine; each test program calls it once all its connections are gone.
void shutdownFirebird();
