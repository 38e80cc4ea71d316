#include "databaseiohandler.h"

#include "databaseiohandlermanager.h"

DatabaseIOHandler::DatabaseIOHandler() = default;

DatabaseIOHandler::~DatabaseIOHandler()
{
    // A manager must never call a handler that is gone.
    const QSet<DatabaseIOHandlerManager *> managers = m_managers;
    for (DatabaseIOHandlerManager *manager : managers)
        manager->UnregisterDatabaseIOHandler(this);
}

void DatabaseIOHandler::EmitOnAfterLoad()
{
    emit onAfterLoadFromDatabase();
}

void DatabaseIOHandler::EmitOnBeforeSave()
{
    emit onBeforeSaveToDatabase();
}
