#pragma once

#include "dbupdatecommand.h"
#include "district.h"
#include "districtareas.h"
#include "itemfontinfo.h"
#include "measureobject.h"
#include "nolu_view_global.h"
#include "pointf.h"
#include "shapetopic.h"
#include "totalinfo.h"
#include "usersinfo.h"

#include <QList>
#include <QMap>
#include <QSqlDatabase>
#include <QString>
#include <QThread>
#include <QUuid>
#include <QVariant>
#include <QVariantList>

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
    // The font table of older databases, by item ID; the message of a failure goes to ErrorText.
    bool ReadFontInfo(QMap<int, ItemFontInfo> *fonts);
    bool WriteFontTemplates(const QMap<QString, ItemFontInfo> &templates, QString &error);
    bool WriteFontTemplatesCustom(const QMap<int, ItemFontInfo> &fonts, QString &error);
    // Writes the fonts of the items that use no template, by item ID.
    bool CollectCustomFonts(const TotalInfo &total, QString &error);

    // Boundaries of an area table's owners, outer ones and holes, by owner number.
    bool ReadAreaPolygons(const QString &table, QMap<int, QList<QList<PointF>>> &outer,
                          QMap<int, QList<QList<PointF>>> &holes, QString *error);
    // The old layout has neither the community area map of a district nor the identifier of a piece.
    bool ReadDistricts(QMap<int, District> &districts, QMap<int, DistrictAreas> &areas, bool oldLayout,
                       QString &error);
    bool ReadDistrictPieces(QMap<int, DistrictAreas> &areas, bool oldLayout, QString &error);
    bool WriteDistricts(const QMap<int, District> *districts, const QMap<int, DistrictAreas> *areas, bool oldLayout,
                        QString &error);
    bool WriteDistrictPieces(const QMap<int, DistrictAreas> *areas, bool oldLayout, QString &error);
    // The topic map is touched only once everything below it was read.
    bool ReadShapeTopics(QMap<QString, ShapeTopic> &topics, QString &error);
    bool ReadShapeImportActions(QMap<int, QMap<QString, ShapeImportAction>> &actions, QString &error);
    bool ReadShapes(QMap<int, QList<Shape>> &shapes, QString &error);
    bool ReadShapeProps(QMap<int, QMap<QString, QVariant>> &properties, QString &error);
    // The topics and actions keep the numbers of their rows, which the rows below them refer to.
    bool WriteShapeTopics(QMap<QString, ShapeTopic> *topics, QString &error);
    bool WriteShapeImportActions(QMap<QString, ShapeTopic> *topics, QString &error);
    bool WriteShapes(const QMap<QString, ShapeTopic> *topics, QString &error);
    bool ReadLots(ProjectLots &lots, QString &error);
    bool WriteLots(const ProjectLots *lots, QString &error);

    // Every text against the size of its column, before anything is bound.
    static bool CheckTextLengths(QSqlDatabase &database, const QString &table, const QStringList &columns,
                                 const QList<QVariantList> &values, QString &error);
    // One prepared INSERT of whole columns as one batch; texts are checked against their column.
    static bool InsertRows(QSqlDatabase &database, const QString &table, const QStringList &columns,
                           const QList<QVariantList> &values, QString &error);

    static QString LoadMessage(const QString &table, const QSqlQuery &query);
    static QString LoadMessage(const QString &table, const QString &databaseText);
    static QString FillMessage(const QString &table, const QSqlQuery &query);
    static QString CreateMessage(const QString &table, const QString &driverText, const QString &databaseText);

signals:
    void SetProgress(int iProgress);

protected:
    void run() override;

private:
    // The database opened last; without one, the application's default connection, on which the
    // manager reads and writes its other tables.
    QSqlDatabase tableDatabase() const;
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
