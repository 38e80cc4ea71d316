#include "dbmanager.h"

#include "tableinfo.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

bool DBManager::AddMadeProjectInfo(const QString &path, const MakeProjectInfo &make, const MakeProjectInfo *publish,
                                   const QMap<QString, QVariant> *keyValues)
{
    return writeFile(path, false, [&](QSqlDatabase &database) {
        QString error;
        if (!database.transaction()
            || !execStatement(QStringLiteral("MAKE_PROJECT"), QStringLiteral("DELETE FROM MAKE_PROJECT"),
                              "Cannot clear %1 table.\n\nFirebird info:\n%2\n%3"))
            return false;
        if (!fillMakeRecords(make, publish, error)) {
            ReportError(errorTitle, error);
            return false;
        }
        return (!keyValues || SaveProjectDataKV(*keyValues)) && database.commit();
    });
}

QStringList DBManager::ImportProjectCategories(const QString &path)
{
    // Reading another project must not make it look changed.
    const QDateTime modified = QFileInfo(path).lastModified();
    active = true;
    QStringList list;
    {
        QSqlDatabase database;
        if (OpenDB(database, path, false)) {
            LoadCategories(list, false);
            database.close();
        }
        database = QSqlDatabase();
    }
    CloseDB();
    SetProjectFileTime(path, modified, false);
    active = false;
    return list;
}

bool DBManager::GetProjectUsers(const QString &path, QMap<int, UsersInfo> *users, bool &loginRequired)
{
    const QDateTime modified = QFileInfo(path).lastModified();
    loginRequired = false;
    QMap<int, UsersInfo> own;
    QMap<int, UsersInfo> *target = users ? users : &own;
    bool read = false;
    {
        QSqlDatabase database;
        if (!OpenDB(database, path, true)) {
            database = QSqlDatabase();
            CloseDB();
            return false;
        }
        // The users of another file leave the highest user id of the loaded project alone.
        QString error;
        read = worker.ReadUsers(target, true, &error);
        if (!read) {
            ReportError(errorTitle, error);
        } else {
            QSqlQuery query(database);
            read = query.exec(QStringLiteral("select ID from PROJECT_DATA where ID = 1")) && query.next();
            if (!read)
                ReportError(errorTitle, DBManagerThread::LoadMessage(QStringLiteral("PROJECT_DATA"), query));
        }
        database.close();
    }
    CloseDB();
    SetProjectFileTime(path, modified, false);
    // A project with users asks who is working.
    loginRequired = read && !target->isEmpty();
    return read;
}

bool DBManager::ConvertToMadeProject(const QString &path, TotalInfo &total,
                                     const QMap<QString, QString> *galleryFolders, bool dropGeo, bool dropDistrict)
{
    const QString root = QFileInfo(path).absolutePath();
    if (total.tables && !CheckDataTableNames(*total.tables))
        return false;
    return writeFile(path, false, [&](QSqlDatabase &database) {
        // The data tables are written anew, as by a whole save.
        if (!recreateProgTables(database, total.tables))
            return false;
        if (!database.transaction())
            return false;
        pageFileCounter = 0;
        for (const char *table : {"NODE_FILE", "PARTICIPANT", "GALLERY", "MARK_INFO"}) {
            const QString name = QLatin1String(table);
            if (!execStatement(name, QStringLiteral("DELETE FROM ") + name,
                               "Cannot clear %1 table.\n\nFirebird info:\n%2\n%3"))
                return false;
        }
        return SaveNodeFiles(total, &root) && SaveParticipants(total, &root) && SaveGallery(total, galleryFolders, &root)
               && (!total.tables
                   || (SaveImportValues(total, dropGeo, dropDistrict, &root) && SaveMarkInfo(total, &root)))
               && database.commit();
    });
}
