#include "dbmanager.h"

#include "databaseiohandlermanager.h"
#include "nodeinfo.h"
#include "pinsloadtask.h"
#include "projectfilewrite.h"
#include "timelogger.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressDialog>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <memory>

void DBManager::Retranslate()
{
    errorTitle = tr("FireBird error");
}

void DBManager::StartReport()
{
    if (timeLogger)
        timeLogger->ResetTimer();
}

void DBManager::AddReport(const char *label)
{
    if (timeLogger)
        timeLogger->AddReport(QLatin1String(label));
}

void DBManager::SetProgressTitle(const QString &label)
{
    if (!progressDlg)
        return;
    progressDlg->setLabelText(
        tr("<html><head/><body style=\"font-family:'MS Shell Dlg 2'; font-size:8.25pt; font-weight:400;\">"
           "<p><span style=\"font-size:12pt; font-weight:600;\">%1</span></p>"
           "<p style=\"font-size:6pt;\"><br/></p>"
           "<p><span style=\"font-size:8pt;\">This may take several minutes</span></p></body></html>")
            .arg(label.toHtmlEscaped()));
}

void DBManager::RemoveInfoDlg()
{
    delete infoDlg.data();
    infoDlg = nullptr;
}

void DBManager::ToIntList(const QString &text, QList<int> &list)
{
    if (text.isEmpty())
        return;
    const QStringList parts = text.split(QLatin1Char(','));
    for (const QString &part : parts)
        list.append(part.toInt(nullptr, 10));
}

void DBManager::ToStrData(const QList<int> &list, QString &result)
{
    QStringList parts;
    for (int value : list)
        parts << QString::number(value);
    result = parts.join(QLatin1Char(','));
}

bool DBManager::OpenDB(QSqlDatabase &db, const QString &path, bool report, const QString &connectionName)
{
    StartReport();
    // A write of the file by a process that died may have left its copy behind.
    ProjectFileWrite::RecoverLeftovers(path);
    QString error;
    if (worker.OpenDatabase(db, path, &error, connectionName)) {
        AddReport("DBOpenDone");
        return true;
    }
    if (report)
        ReportError(errorTitle, error);
    active = false;
    return false;
}

void DBManager::CloseDB()
{
    worker.ForgetDatabase();
    DBManagerThread::CloseConnection(QString());
}

void DBManager::SetReadOnly(const QString &path, bool readOnly)
{
    QString error;
    ProjectFileWrite::SetReadOnlySwitch(path, readOnly, error);
}

void DBManager::SetProjectFileTime(const QString &path, const QDateTime &time, bool creation)
{
    if (creation)
        return;
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadWrite))
        return;
    file.setFileTime(time.toUTC(), QFileDevice::FileModificationTime);
    file.close();
}

bool DBManager::IsValidDatabase(const QString &path)
{
    const QDateTime modified = QFileInfo(path).lastModified();
    bool opened = false;
    {
        QSqlDatabase database;
        opened = OpenDB(database, path, false);
        database.close();
    }
    CloseDB();
    if (opened)
        SetProjectFileTime(path, modified, false);
    return opened;
}

bool DBManager::OpenProject(EUpdateMode mode, ProjectInfo &info, const QString &path, const QString &title,
                            bool checkPassword, bool allowUpdate, QList<PinColumns> *pinColumns, bool inPlace,
                            CopyDBInfo *copyInfo)
{
    active = true;
    migrateGeneratedFiles = false;
    // A write of this file by a process that died may have left its working copy behind.
    ProjectFileWrite::RecoverLeftovers(path);
    QString workingPath = path;
    const QDateTime modified = QFileInfo(path).lastModified();
    // A private folder of its own, so that no other user can put a file where the copy goes.
    std::unique_ptr<QTemporaryDir> temporaryFolder;
    // An update in place runs on a copy that replaces the file only once it ran through.
    ProjectFileWrite update(path);

    if (allowUpdate && !UpdateNeeded(path))
        allowUpdate = false;
    if (allowUpdate) {
        // Looking at the version must not make the file look changed.
        SetProjectFileTime(path, modified, false);
        QString error;
        if (!inPlace) {
            temporaryFolder = std::make_unique<QTemporaryDir>();
            workingPath = temporaryFolder->path() + QLatin1Char('/')
                          + QString::number(QDateTime::currentSecsSinceEpoch()) + QFileInfo(path).fileName();
            if (!temporaryFolder->isValid() || !QFile::copy(path, workingPath)) {
                ReportError(errorTitle, tr("Cannot copy %1 to %2.").arg(path, workingPath));
                active = false;
                return false;
            }
            SetReadOnly(workingPath, false);
        } else if (!update.Begin(true, error)) {
            ReportError(errorTitle, error);
            active = false;
            return false;
        } else {
            workingPath = update.WorkingPath();
            updatedFile = path;
        }
    }

    bool loaded = false;
    bool changed = false;
    {
        QSqlDatabase database;
        if (!OpenDB(database, workingPath, true)) {
            database = QSqlDatabase();
            CloseDB();
            updatedFile.clear();
            return false;
        }
        ClearData();
        fdvMode = workingPath.endsWith(QLatin1String("fdv"), Qt::CaseInsensitive);
        loaded = LoadDataBase(title, mode, info, database, checkPassword, changed, copyInfo);
        fdvMode = false;
        database.close();
    }
    CloseDB();
    updatedFile.clear();
    if (!changed)
        SetProjectFileTime(workingPath, modified, false);
    // An update that ran through replaces the file also when the load stops later on.
    QString error;
    if (allowUpdate && inPlace && changed && !update.Commit(update.WasReadOnly(), error)) {
        ReportError(errorTitle, error);
        loaded = false;
    }
    temporaryFolder.reset();

    // The pins of a project that keeps them apart come from its side files next to the given path;
    // the pin columns of an ordinary project come from its objection tables.
    if (loaded && pinColumns && info.makeInfo.editFlags.f6)
        LoadPinSideFiles(QFileInfo(path).absolutePath(), info.projectNumber, pinColumns);

    if (progressDlg) {
        progressDlg->setValue(95);
        QCoreApplication::processEvents();
    }
    active = false;
    CloseProgress();
    return loaded;
}

void DBManager::FindPinSideFiles(const QString &folder, const QString &projectNumber, QString &argumentFile,
                                 QString &pinFile)
{
    const QDir directory(folder);
    argumentFile = directory.filePath(projectNumber + QStringLiteral("_arg.dbe"));
    if (!QFileInfo(argumentFile).isFile())
        argumentFile.clear();
    const QStringList pinFiles =
        directory.entryList({projectNumber + QStringLiteral("_pin_*.dbe")},
                            QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Unsorted);
    pinFile = pinFiles.isEmpty() ? QString() : directory.filePath(pinFiles.first());
}

bool DBManager::LoadDataBase(const QString &title, EUpdateMode mode, ProjectInfo &info, QSqlDatabase &db,
                             bool checkPassword, bool &changed, CopyDBInfo *copyInfo)
{
    if (!CheckVersion(title, mode, db, changed, copyInfo, info) || !CheckPageSize(title, db, changed))
        return false;
    CreateProgress(title, tr("Loading project..."), 100);
    AddReport("DBCheckVersion");
    if (!CheckTables(db))
        return false;
    AddReport("DBCheckTables");
    SetProgress(5);
    if (!LoadProjectData(info, checkPassword))
        return false;
    if (!LoadProjectDataKV(info.keyValues))
        return false;
    if (!nodeMap.contains(1)) {
        ReportError(errorTitle, tr("Invalid \"NODE\" table - absent record"));
        return false;
    }
    FillFilesPermissions(&fileMap, &nodeMap, !userMap.isEmpty());
    AddReport("DBFilePerms");
    if (ioHandlerManager)
        ioHandlerManager->LoadFromDatabase(db);
    AddReport("DBIO");
    return true;
}

bool DBManager::LoadTables(ProjectInfo &info)
{
    // The tables are read in a fixed order: later tables refer to what earlier ones loaded. Each
    // table's loader takes its place in this sequence; the milestones stay where they are. The
    // pins refer to nothing else and come meanwhile on an attachment of their own.
    PinsLoadTask pinsTask(QSqlDatabase::database().databaseName());
    if (!LoadProcessStates(info.states) || !LoadUsers(&userMap, true) || !LoadFavorites())
        return false;
    if (!LoadGeoImport())
        return false;
    if (!LoadKeywords())
        return false;
    AddReport("DBKeywords");
    if (!LoadSearchData(info.searchOptions))
        return false;
    AddReport("DBSearchData");
    if (!LoadCategories(categories, true))
        return false;
    AddReport("DBCategories");
    SetProgress(20);
    QMap<int, QString> fileNames;
    if (!LoadFilesData(fileNames))
        return false;
    AddReport("DBFilesData");
    SetProgress(25);
    if (!LoadMadeProject(info.makeInfo, &info.publishInfo))
        return false;
    if (!LoadFontTemplatesProject(projectFontTemplates) || !LoadFontTemplatesCustom(customFonts)
        || !LoadLinkTemplatesProject())
        return false;
    AddReport("DBFontsData");
    SetProgress(30);
    QMap<int, QMap<int, int>> permissions;
    if (!LoadUsersPermissions(permissions))
        return false;
    AddReport("DBUsersPerms");
    if (!LoadParticipantsData(permissions))
        return false;
    AddReport("DBParticipants");
    if (!LoadGalleryData(permissions))
        return false;
    AddReport("DBGallery");
    SetProgress(35);
    if (!LoadTableData(permissions))
        return false;
    AddReport("DBProgTables");
    if (!LoadFramesData(fileNames))
        return false;
    SetProgress(45);
    AddReport("DBDistricts");
    if (!LoadDistricts(districtMap, districtAreaMap, false))
        return false;
    GenerateDistrictIDs(districtAreaMap);
    SetProgress(55);
    AddReport("DBShapes");
    if (!LoadShapes(shapeTopicMap))
        return false;
    GenerateShapeIDs(shapeTopicMap);
    SetProgress(65);
    AddReport("DBFramesData");
    if (!LoadNodesData(permissions))
        return false;
    AddReport("DBNodesData");
    SetProgress(70);
    QString pinsError;
    switch (pinsTask.Take(pinMap, pinsError)) {
    case PinsLoadTask::Loaded:
        break;
    case PinsLoadTask::NotAttached:
        if (!LoadPinsData(pinMap))
            return false;
        break;
    case PinsLoadTask::Failed:
        ReportError(errorTitle, DBManagerThread::LoadMessage(QStringLiteral("PINS"), pinsError));
        return false;
    }
    SetProgress(75);
    if (!LoadScaleData() || !LoadRoadData())
        return false;
    SetProgress(80);
    if (!LoadBuildingData() || !LoadLotData(lots))
        return false;
    if (!LoadAnnObjUIDs(info))
        return false;
    SetProgress(85);
    return true;
}

bool DBManager::ReadNewValues(const QString &path, QMap<int, bool> &nodeFlags, QMap<int, bool> &participantFlags)
{
    active = true;
    const QDateTime modified = QFileInfo(path).lastModified();
    bool read = false;
    {
        QSqlDatabase database;
        if (!OpenDB(database, path, false)) {
            database = QSqlDatabase();
            CloseDB();
            return false;
        }
        QSqlQuery query(database);
        query.setForwardOnly(true);
        QString table = QStringLiteral("PARTICIPANT");
        if (query.exec(QStringLiteral("select ID, NEW from PARTICIPANT"))) {
            while (query.next())
                participantFlags[query.value(0).toInt()] = query.value(1).toInt() != 0;
            query.clear();
            table = QStringLiteral("NODE");
            if (query.exec(QStringLiteral("select ID, NEW from NODE"))) {
                while (query.next())
                    nodeFlags[query.value(0).toInt()] = query.value(1).toInt() != 0;
                read = true;
            }
        }
        if (!read)
            ReportError(errorTitle, DBManagerThread::LoadMessage(table, query));
        query.clear();
        database.close();
    }
    CloseDB();
    SetProjectFileTime(path, modified, false);
    active = false;
    return read;
}
