#include "dbmanager.h"

#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

const QStringList FileObjectColumns{"ID", "qUuidFile", "qUuidObj"};

} // namespace

bool DBManager::LoadAnnObjUIDs(ProjectInfo &info)
{
    info.annObjectUids.clear();
    QSqlQuery query(QSqlDatabase::database());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("select * from FILE_OBJECTS"))) {
        ReportError(errorTitle, DBManagerThread::LoadMessage(QStringLiteral("FILE_OBJECTS"), query));
        return false;
    }
    while (query.next())
        info.annObjectUids[QUuid(query.value(1).toString().trimmed())] << QUuid(query.value(2).toString().trimmed());
    return true;
}

bool DBManager::SaveAnnObjUIDs(const TotalInfo &total)
{
    QList<QVariantList> values{{}, {}, {}};
    int id = 0;
    const QMap<QUuid, QList<QUuid>> &uids = total.info.annObjectUids;
    for (auto file = uids.cbegin(); file != uids.cend(); ++file) {
        for (const QUuid &object : file.value()) {
            values[0] << id++;
            values[1] << file.key().toString(QUuid::WithoutBraces);
            values[2] << object.toString(QUuid::WithoutBraces);
        }
    }
    return insertRows(QStringLiteral("FILE_OBJECTS"), FileObjectColumns, values);
}

bool DBManager::SaveAnnObjUIDs(const QUuid &file, QList<QUuid> &objects, bool synchronise)
{
    QString error;
    if (!worker.WriteFileObjects(file, objects, &error, synchronise)) {
        ReportError(errorTitle, error);
        return false;
    }
    AddReport("AnalyzeAnnObjUIDs");
    AddReport("SaveAnnObjUIDs");
    return true;
}

bool DBManager::SaveAnnObjUIDs(const QUuid &file, QList<QUuid> &objects, const QString &path, bool createTables,
                               bool switchReadOnly, bool synchronise)
{
    const bool saved = writeFile(path, switchReadOnly, [&](QSqlDatabase &database) {
        QString error;
        if (createTables && !DBManagerThread::CreateTables(database, error)) {
            ReportError(errorTitle, error);
            return false;
        }
        database.transaction();
        return SaveAnnObjUIDs(file, objects, synchronise) && database.commit();
    });
    if (saved)
        AddReport("SaveAnnObjUIDsDone");
    return saved;
}

bool DBManagerThread::WriteFileObjects(const QUuid &file, QList<QUuid> &objects, QString *error, bool synchronise)
{
    const QString fileId = file.toString(QUuid::WithoutBraces);
    int highestId = -1;
    if (!AnalyzeFileObjects(fileId, objects, synchronise, highestId, error))
        return false;
    if (objects.isEmpty())
        return true;
    QSqlQuery insert(db);
    QVariantList ids, files, uids;
    for (const QUuid &object : qAsConst(objects)) {
        ids << ++highestId;
        files << fileId;
        uids << object.toString(QUuid::WithoutBraces);
    }
    if (!insert.prepare(QStringLiteral("INSERT INTO FILE_OBJECTS (ID, qUuidFile, qUuidObj)  VALUES (?, ?, ?)"))) {
        if (error)
            *error = FillMessage(QStringLiteral("FILE_OBJECTS"), insert);
        return false;
    }
    insert.addBindValue(ids);
    insert.addBindValue(files);
    insert.addBindValue(uids);
    if (!insert.execBatch()) {
        if (error)
            *error = FillMessage(QStringLiteral("FILE_OBJECTS"), insert);
        return false;
    }
    return true;
}
