#pragma once

#include "nolu_db_global.h"

#include <QObject>
#include <QSet>

class DatabaseIOHandlerManager;
class QSqlDatabase;

// Keeps data of its own in the project database: creates its tables, loads and saves with the project.
// A handler leaves every manager it is registered with when it is destroyed.
class NOLU_DB_EXPORT DatabaseIOHandler : public QObject
{
    Q_OBJECT
public:
    DatabaseIOHandler();
    ~DatabaseIOHandler() override;

    void EmitOnAfterLoad();
    void EmitOnBeforeSave();

    virtual bool LoadFromDatabase(QSqlDatabase &database) = 0;
    virtual bool SaveToDatabase(QSqlDatabase &database) = 0;
    virtual bool CreateTables(QSqlDatabase &database) = 0;

signals:
    void onAfterLoadFromDatabase();
    void onBeforeSaveToDatabase();

private:
    friend class DatabaseIOHandlerManager;
    QSet<DatabaseIOHandlerManager *> m_managers;
};
