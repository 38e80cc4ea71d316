#include "databaseiohandler.h"
#include "databaseiohandlermanager.h"
#include "nolutestsupport.h"

#include <QSqlDatabase>

namespace {

class LoggingHandler : public DatabaseIOHandler
{
public:
    explicit LoggingHandler(QStringList *log)
        : m_log(log)
    {
        connect(this, &DatabaseIOHandler::onAfterLoadFromDatabase, [this] { *m_log << "after load"; });
        connect(this, &DatabaseIOHandler::onBeforeSaveToDatabase, [this] { *m_log << "before save"; });
    }
    bool LoadFromDatabase(QSqlDatabase &) override
    {
        *m_log << "load";
        return true;
    }
    bool SaveToDatabase(QSqlDatabase &) override
    {
        *m_log << "save";
        return false;
    }
    bool CreateTables(QSqlDatabase &) override
    {
        *m_log << "create";
        return true;
    }

private:
    QStringList *m_log;
};

} // namespace

class TestDatabaseIOHandler : public QObject
{
    Q_OBJECT
private slots:
    void callsInOrder();
    void registeredOnceUnregisteredGone();
    void destroyedHandlerLeavesItsManagers();
    void copiesHaveTheirOwnSet();
};

void TestDatabaseIOHandler::callsInOrder()
{
    QSqlDatabase database;
    DatabaseIOHandlerManager manager;
    manager.CreateTables(database);
    QStringList log;
    LoggingHandler handler(&log);
    manager.RegisterDatabaseIOHandler(&handler);
    manager.RegisterDatabaseIOHandler(&handler);
    manager.RegisterDatabaseIOHandler(nullptr);
    manager.CreateTables(database);
    manager.LoadFromDatabase(database);
    manager.SaveToDatabase(database);
    QCOMPARE(log, (QStringList{"create", "load", "after load", "before save", "save"}));
}

void TestDatabaseIOHandler::registeredOnceUnregisteredGone()
{
    QSqlDatabase database;
    QStringList log;
    LoggingHandler handler(&log);
    LoggingHandler other(&log);
    DatabaseIOHandlerManager manager;
    manager.RegisterDatabaseIOHandler(&handler);
    manager.UnregisterDatabaseIOHandler(&other);
    manager.UnregisterDatabaseIOHandler(&handler);
    manager.LoadFromDatabase(database);
    QVERIFY(log.isEmpty());
}

void TestDatabaseIOHandler::destroyedHandlerLeavesItsManagers()
{
    QSqlDatabase database;
    QStringList log;
    DatabaseIOHandlerManager first;
    DatabaseIOHandlerManager second;
    {
        LoggingHandler handler(&log);
        first.RegisterDatabaseIOHandler(&handler);
        second.RegisterDatabaseIOHandler(&handler);
    }
    first.LoadFromDatabase(database);
    second.SaveToDatabase(database);
    QVERIFY(log.isEmpty());
    // A manager that goes first leaves no trace in the handler either.
    LoggingHandler survivor(&log);
    {
        DatabaseIOHandlerManager shortLived;
        shortLived.RegisterDatabaseIOHandler(&survivor);
    }
}

void TestDatabaseIOHandler::copiesHaveTheirOwnSet()
{
    QSqlDatabase database;
    QStringList log;
    LoggingHandler handler(&log);
    DatabaseIOHandlerManager original;
    original.RegisterDatabaseIOHandler(&handler);
    DatabaseIOHandlerManager copy(original);
    DatabaseIOHandlerManager assigned;
    assigned = original;
    original.UnregisterDatabaseIOHandler(&handler);
    copy.CreateTables(database);
    assigned.CreateTables(database);
    original.CreateTables(database);
    QCOMPARE(log, (QStringList{"create", "create"}));
}

NOLU_TEST_MAIN(TestDatabaseIOHandler)
#include "tst_databaseiohandler.moc"
