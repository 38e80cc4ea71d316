#pragma once

#include "nolu_db_global.h"

#include <QSet>

class DatabaseIOHandler;
class QSqlDatabase;

// Calls every registered handler when the project database is created, loaded or saved. It owns no
// handler; the order of the calls follows no registration order.
class NOLU_DB_EXPORT DatabaseIOHandlerManager
{
public:
    DatabaseIOHandlerManager() = default;
    DatabaseIOHandlerManager(const DatabaseIOHandlerManager &other);
    DatabaseIOHandlerManager &operator=(const DatabaseIOHandlerManager &other);
    ~DatabaseIOHandlerManager();

    void RegisterDatabaseIOHandler(DatabaseIOHandler *handler);
    void UnregisterDatabaseIOHandler(DatabaseIOHandler *handler);

    void CreateTables(QSqlDatabase &database);
    void LoadFromDatabase(QSqlDatabase &database);
    void SaveToDatabase(QSqlDatabase &database);

private:
    void unregisterAll();

    QSet<DatabaseIOHandler *> m_handlers;
};
