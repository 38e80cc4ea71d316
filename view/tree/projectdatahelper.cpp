#include "projectdatahelper.h"

#include "dbmanagerthread.h"
#include "dozfirebirdadmin.h"
#include "filehelpers.h"
#include "projectdbconstants.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

namespace {

const QString PeekConnection = QStringLiteral("DB_PEEK_C1");

QString trimmed(const QSqlQuery &query, const QString &column)
{
    return query.value(column).toString().trimmed();
}

// The first row of a query, or false when it fails or gives none.
bool firstRow(QSqlQuery &query, const QString &statement)
{
    query.setForwardOnly(true);
    return query.exec(statement) && query.next();
}

void readProject(QSqlDatabase &database, const QString &path, QuickPeekProjectInfo &info)
{
    QSqlQuery query(database);
    if (firstRow(query, QStringLiteral("SELECT * FROM PROJECT_DATA WHERE id = 1"))) {
        info.projectUid = trimmed(query, QStringLiteral("project_uid"));
        info.projectId = trimmed(query, QStringLiteral("project_id"));
        info.projectNumber = trimmed(query, QStringLiteral("project_number"));
        info.rootDir = trimmed(query, QStringLiteral("root_dir"));
        info.projectVersion = trimmed(query, QStringLiteral("project_version"));
        int pageSize = 0;
        QString error;
        if (FB_GetPageSize(path, pageSize, error))
            info.pageSize = pageSize;
        const QVariant geoSystem = query.value(QStringLiteral("geosystem"));
        if (!info.geoSystem.Deserialize(geoSystem.toString().trimmed()))
            info.geoSystem.InitFromOldSystem(geoSystem.toInt());
    }
    query.clear();
    if (firstRow(query, QStringLiteral("SELECT * FROM NODE WHERE id = 1")))
        info.description = trimmed(query, QStringLiteral("description"));
    query.clear();

    bool hasOriginal = false;
    query.setForwardOnly(true);
    if (query.exec(QStringLiteral("SELECT * FROM PROJECT_DATA_KV"))) {
        while (query.next()) {
            const QString key = trimmed(query, QStringLiteral("KEY"));
            const QString data = trimmed(query, QStringLiteral("DATA"));
            if (key == QLatin1String(NOLU_DBK_ORIGINAL_DATABASE)) {
                info.originalDatabase = data;
                hasOriginal = true;
            } else if (key == QLatin1String(NOLU_DBK_SVN_REVISION)) {
                info.revision = data;
            } else if (key == QLatin1String(NOLU_DBK_PROJECT_CREATOR)) {
                info.creator = data;
            } else if (key == QLatin1String(NOLU_DBK_PROJECT_MOFIDIER)) {
                info.modifier = data;
            }
        }
    }
    query.clear();
    if (!hasOriginal && firstRow(query, QStringLiteral("SELECT * FROM BACKUP_DATA WHERE id = 1")))
        info.originalDatabase = trimmed(query, QStringLiteral("ORIGINAL_DATABASE"));
}

} // namespace

void ProjectDataHelper::FillProjectInfoFromDatabase(const QString &path, QuickPeekProjectInfo &info)
{
    const QDateTime modified = QFileInfo(path).lastModified();
    {
        QSqlDatabase database;
        QString error;
        if (DBManagerThread::OpenConnection(PeekConnection, path, database, error))
            readProject(database, path, info);
        database.close();
    }
    // Only once no handle of the connection is left can it be removed.
    DBManagerThread::CloseConnection(PeekConnection);
    if (modified.isValid())
        Ruv::SetFileModifiedTime(path, modified);
}

bool ProjectDataHelper::UpdateRootDirPathInDatabase(const QString &path, const QString &rootDir)
{
    bool updated = false;
    {
        QSqlDatabase database;
        QString error;
        if (DBManagerThread::OpenConnection(PeekConnection, path, database, error)) {
            QSqlQuery query(database);
            query.prepare(QStringLiteral("UPDATE PROJECT_DATA SET ROOT_DIR = ? WHERE id = 1"));
            query.addBindValue(rootDir);
            updated = query.exec();
        }
        database.close();
    }
    DBManagerThread::CloseConnection(PeekConnection);
    return updated;
}
