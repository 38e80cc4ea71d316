#pragma once

#include "dbupdatecommand.h"
#include "itemfontinfo.h"
#include "nolu_view_global.h"
#include "usersinfo.h"

#include <QList>
#include <QMap>
#include <QSqlDatabase>
#include <QString>
#include <QThread>
#include <QUuid>

class QSqlQuery;
struct ProjectInfo;

// The project database manager's worker. Upgrades and page-size rebuilds run in its own thread on
// a connection it opens there; its table members also run in the manager's thread on the
// database opened last, and put their failure message into an error text instead of showing it.
class NOLU_VIEW_EXPORT DBManagerThread : public QThread
{
    Q_OBJECT
public:
    enum Mode { ModeUpdate = 0, ModeCopy = 1 };

    explicit DBManagerThread(QObject *parent = nullptr);
    ~DBManagerThread() override;

    void StartUpdate(const QList<DBUpdateCommand> &commands, const QString &path, bool runMigrations,
                     ProjectInfo *projectRecord);
    // Rebuilds the file with the standard page size; a copy of the old file is kept at backup.
    void StartCopy(const QString &path, const QString &backup);
    // The first free name of the form path + ".bak" (+ a number).
    static QString FreeBackupPath(const QString &path);
    QString ErrorText() const { return errorText; }

    // Opens a Firebird file as the named connection; the default connection when the name is empty.
    static bool OpenConnection(const QString &connectionName, const QString &path, QSqlDatabase &database,
                               QString &error);
    static void CloseConnection(const QString &connectionName);
    // Opens the file as OpenConnection does and makes it the database of the table members.
    bool OpenDatabase(QSqlDatabase &database, const QString &path, QString *error, const QString &connectionName);
    // Lets go of that database, so that its connection can be removed.
    void ForgetDatabase() { db = QSqlDatabase(); }

    static bool CreateTables(QSqlDatabase &database, QString &error);
    // Adds the columns a fixed table lacks and moves every column to its place in the schema;
    // creates fixed tables that are missing.
    static bool AddMissingColumns(QSqlDatabase &database, QString &error);
    static QStringList UserTables(QSqlDatabase &database, QString &error);
    static bool PageSize(QSqlDatabase &database, int &pageSize, QString &error);

    bool GetFieldCharsetId(const QString &table, const QString &field, QString &error, int &number,
                           QSqlDatabase *database = nullptr);
    bool GetUnicodeCharsetId(int &number, QString &error, QSqlDatabase *database = nullptr);
    bool AnalyzeFileObjects(const QString &fileId, QList<QUuid> &objects, bool synchronise, int &highestId,
                            QString *error, QSqlDatabase *database = nullptr);
    bool WriteFileObjects(const QUuid &file, QList<QUuid> &objects, QString *error, bool synchronise);

    // USERS_INFO of the database opened last, passwords in plain text when asked; the map is not
    // emptied first. The highest identifier read goes to highestId when given.
    bool ReadUsers(QMap<int, UsersInfo> *users, bool unscramble, QString *error, int *highestId = nullptr);
    // The project's font templates, by name, and the items' own fonts, by item ID; a family that is
    // not installed becomes the standard one.
    bool ReadFontTemplates(QMap<QString, ItemFontInfo> &templates, QString &error);
    bool ReadFontTemplatesCustom(QMap<int, ItemFontInfo> &fonts, QString &error);

    static QString LoadMessage(const QString &table, const QSqlQuery &query);
    static QString FillMessage(const QString &table, const QSqlQuery &query);
    static QString CreateMessage(const QString &table, const QString &driverText, const QString &databaseText);

signals:
    void SetProgress(int iProgress);

protected:
    void run() override;

private:
    bool runUpdate(QSqlDatabase &database);
    bool runMigrationSteps(QSqlDatabase &database);
    bool migrateFontInfo(QSqlDatabase &database);
    bool migrateDistrictPieces(QSqlDatabase &database);
    bool runCopy();
    bool copyInto(QSqlDatabase &source, QSqlDatabase &target);

    int mode = ModeUpdate;
    QList<DBUpdateCommand> commands;
    QString databasePath;
    QString backupPath;
    bool runMigrations = false;
    ProjectInfo *projectRecord = nullptr;
    QString errorText;
    QSqlDatabase db;
};
