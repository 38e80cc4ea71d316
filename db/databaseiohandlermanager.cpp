#include "databaseiohandlermanager.h"

#include "databaseiohandler.h"

DatabaseIOHandlerManager::DatabaseIOHandlerManager(const DatabaseIOHandlerManager &other)
{
    for (DatabaseIOHandler *handler : other.m_handlers)
        RegisterDatabaseIOHandler(handler);
}

DatabaseIOHandlerManager &DatabaseIOHandlerManager::operator=(const DatabaseIOHandlerManager &other)
{
    if (this == &other)
        return *this;
    unregisterAll();
    for (DatabaseIOHandler *handler : other.m_handlers)
        RegisterDatabaseIOHandler(handler);
    return *this;
}

DatabaseIOHandlerManager::~DatabaseIOHandlerManager()
{
    unregisterAll();
}

void DatabaseIOHandlerManager::RegisterDatabaseIOHandler(DatabaseIOHandler *handler)
{
    if (!handler)
        return;
    m_handlers.insert(handler);
    handler->m_managers.insert(this);
}

void DatabaseIOHandlerManager::UnregisterDatabaseIOHandler(DatabaseIOHandler *handler)
{
    if (!handler || !m_handlers.remove(handler))
        return;
    handler->m_managers.remove(this);
}

void DatabaseIOHandlerManager::CreateTables(QSqlDatabase &database)
{
    const QSet<DatabaseIOHandler *> handlers = m_handlers;
    for (DatabaseIOHandler *handler : handlers)
        handler->CreateTables(database);
}

void DatabaseIOHandlerManager::LoadFromDatabase(QSqlDatabase &database)
{
    const QSet<DatabaseIOHandler *> handlers = m_handlers;
    for (DatabaseIOHandler *handler : handlers) {
        handler->LoadFromDatabase(database);
        handler->EmitOnAfterLoad();
    }
}

void DatabaseIOHandlerManager::SaveToDatabase(QSqlDatabase &database)
{
    const QSet<DatabaseIOHandler *> handlers = m_handlers;
    for (DatabaseIOHandler *handler : handlers) {
        handler->EmitOnBeforeSave();
        handler->SaveToDatabase(database);
    }
}

void DatabaseIOHandlerManager::unregisterAll()
{
    for (DatabaseIOHandler *handler : qAsConst(m_handlers))
        handler->m_managers.remove(this);
    m_handlers.clear();
}
