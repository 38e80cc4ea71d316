#include "dbmanager.h"

#include "databaseiohandlermanager.h"
#include "infodlg.h"
#include "itemtype.h"
#include "nodeinfo.h"
#include "projectfilewrite.h"
#include "tableinfo.h"
#include "treewidget.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>
#include <QTreeWidgetItem>

namespace {

// The notice of a save stays at least this long, so that it can be read.
const int NoticeMilliseconds = 5000;

// The tree shows the order and the opened nodes the user left; the records take them over.
void takeTreeState(const QTreeWidgetItem *parent, const TotalInfo &total)
{
    for (int position = 0; position < parent->childCount(); ++position) {
        const QTreeWidgetItem *child = parent->child(position);
        if (ItemInfo *record =
                TreeWidget::FindItemInfo(child, total.nodes, total.participants, total.galleries, total.tables)) {
            record->Order = position;
            if (record->IsNodeOrEntry())
                record->Expanded1 = child->isExpanded();
        }
        takeTreeState(child, total);
    }
}

} // namespace

bool DBManager::SaveProject(const QString &firstText, TotalInfo &total, QTreeWidgetItem *root, const QString &path,
                            bool createTables, bool showNotice)
{
    active = true;
    QElapsedTimer timer;
    timer.start();
    if (!showNotice) {
        const bool saved = DoSave(firstText, total, root, path, createTables);
        active = false;
        return saved;
    }
    auto *notice = new InfoDlg(parentWidget);
    infoDlg = notice;
    notice->installEventFilter(this);
    notice->show();
    QCoreApplication::processEvents();
    const bool saved = DoSave(firstText, total, root, path, createTables);
    if (infoDlg) {
        const qint64 elapsed = timer.elapsed();
        if (elapsed >= NoticeMilliseconds)
            RemoveInfoDlg();
        else // a coarse timer may fire early
            QTimer::singleShot(int(NoticeMilliseconds - elapsed), Qt::PreciseTimer, this, &DBManager::RemoveInfoDlg);
    }
    active = false;
    return saved;
}

bool DBManager::SaveProjectOld(TotalInfo &total, const QString &path)
{
    return writeFile(path, false, [&](QSqlDatabase &database) {
        QString error;
        if (!DBManagerThread::CreateTables(database, error)) {
            ReportError(errorTitle, error);
            return false;
        }
        database.transaction();
        return FillDataBase(nullptr, total, true) && database.commit();
    });
}

bool DBManager::runWrite(ProjectFileWrite &write, bool switchReadOnly,
                         const std::function<bool(QSqlDatabase &)> &work)
{
    active = true;
    QString error;
    if (!write.Begin(switchReadOnly, error)) {
        ReportError(errorTitle, error);
        active = false;
        return false;
    }
    bool written = false;
    {
        QSqlDatabase database;
        if (OpenDB(database, write.WorkingPath(), true)) {
            written = work(database);
            if (!written && database.isOpen())
                database.rollback();
            database.close();
        }
    }
    CloseDB();
    if (!written)
        write.Abandon();
    active = false;
    return written;
}

bool DBManager::finishWrite(ProjectFileWrite &write, bool switchReadOnly)
{
    emit SaveProgress(98);
    QString error;
    if (write.Commit(switchReadOnly || write.WasReadOnly(), error))
        return true;
    ReportError(errorTitle, error);
    return false;
}

bool DBManager::writeFile(const QString &path, bool switchReadOnly, const std::function<bool(QSqlDatabase &)> &work)
{
    ProjectFileWrite write(path);
    return runWrite(write, switchReadOnly, work) && finishWrite(write, switchReadOnly);
}

bool DBManager::dropProgTables(QSqlDatabase &database)
{
    QString error;
    const QStringList tables = DBManagerThread::UserTables(database, error);
    if (!error.isEmpty()) {
        ReportError(errorTitle, error);
        return false;
    }
    for (const QString &table : tables) {
        if (table.startsWith(QLatin1String("PROG_TABLE_DATA_"), Qt::CaseInsensitive)
            && !execStatement(QStringLiteral("PROG_TABLE_DATA_"), QStringLiteral("DROP TABLE ") + table,
                              "Cannot clear %1 table.\n\nFirebird info:\n%2\n%3"))
            return false;
    }
    return true;
}

bool DBManager::recreateProgTables(QSqlDatabase &database, const QMap<int, TableInfo *> *tables)
{
    // The engine commits table definitions on their own; on the working copy that is harmless.
    if (!dropProgTables(database))
        return false;
    if (tables) {
        for (const TableInfo *table : qAsConst(*tables)) {
            if (!CreateProgTables(table))
                return false;
        }
    }
    return true;
}

bool DBManager::DoSave(const QString &firstText, TotalInfo &total, QTreeWidgetItem *root, const QString &path,
                       bool createTables)
{
    Q_UNUSED(firstText)
    if (!root || root->type() != itProjectTitle) {
        ReportError(tr("Internal error"), tr("Tree error - top level item is not project."));
        return false;
    }
    emit SaveProgress(5);
    // Names claimed twice or too long are refused before anything is written.
    if (total.tables && !CheckDataTableNames(*total.tables))
        return false;
    // The pins of a project that keeps them apart go to its pin side file; without one they stay in
    // the project file, so that no save loses them.
    QString argumentFile;
    QString pinFile;
    if (total.info.makeInfo.editFlags.f6 && total.pins)
        FindPinSideFiles(QFileInfo(path).absolutePath(), total.info.projectNumber, argumentFile, pinFile);
    ProjectFileWrite sideWrite(pinFile);
    if (!pinFile.isEmpty()
        && !runWrite(sideWrite, true,
                     [&](QSqlDatabase &database) {
                         return replacePinTable(database, pinFile) && database.transaction()
                                && SavePins(total.pins, nullptr) && database.commit();
                     }))
        return false;
    const bool pinsInProject = pinFile.isEmpty();
    ProjectFileWrite write(path);
    bool saved = runWrite(write, false, [&](QSqlDatabase &database) {
        QString error;
        if (createTables && !DBManagerThread::CreateTables(database, error)) {
            ReportError(errorTitle, error);
            return false;
        }
        if (!recreateProgTables(database, total.tables))
            return false;
        emit SaveProgress(10);
        database.transaction();
        if (!createTables && !ClearTables(total.districtsOn, total.shapesOn, total.users != nullptr))
            return false;
        emit SaveProgress(15);
        if (!FillDataBase(root, total, createTables, pinsInProject) || !database.commit())
            return false;
        if (ioHandlerManager)
            ioHandlerManager->SaveToDatabase(database);
        return true;
    });
    // The side file goes first: should the project file then fail, its pins are newer, not lost.
    saved = saved && (pinsInProject || finishWrite(sideWrite, true)) && finishWrite(write, false);
    if (saved)
        emit SaveProgress(100);
    return saved;
}

bool DBManager::FillDataBase(QTreeWidgetItem *root, TotalInfo &total, bool writeAnnObjUids, bool writePins)
{
    pageFileCounter = 0;
    keywordRowCounter = 0;
    permissionRowCounter = 0;
    CreateFileIDs(total.files, total.placeholders);
    if (root) {
        if (NodeInfo *project = total.nodes ? total.nodes->value(1, nullptr) : nullptr)
            project->Expanded1 = root->isExpanded();
        takeTreeState(root, total);
    }
    const ProjectInfo &info = total.info;
    if (!FillProcessStates(info.states))
        return false;
    if (total.users && !FillUsersTable(*total.users))
        return false;
    if (total.favorites && !FillFavorites(*total.favorites))
        return false;
    if (!SaveGeoImport(total))
        return false;
    emit SaveProgress(20);
    if (total.keywords && !FillKeywordsTable(*total.keywords))
        return false;
    if (!FillSearchData(info.searchOptions))
        return false;
    if (total.categories && !FillCategories(*total.categories))
        return false;
    emit SaveProgress(30);
    QString error;
    if (!FillProjectTable(total, error)) {
        ReportError(errorTitle, error);
        return false;
    }
    if (!SaveProjectDataKV(info.keyValues))
        return false;
    emit SaveProgress(40);
    if (!SaveNodes(total.nodes, total.users) || !SaveParticipants(total, nullptr)
        || !SaveGallery(total, nullptr, nullptr))
        return false;
    if (!SaveTables(total))
        return false;
    if (total.districtsOn && !SaveDistricts(total.districts, total.districtAreas, false))
        return false;
    if (total.shapesOn && !SaveShapes(total.shapeTopics))
        return false;
    if (!SaveProjectFontTemplates(total.fontTemplates) || !SaveProjectFontTemplatesCustom(total)
        || !SaveProjectLinkTemplates(total.linkTemplates) || !SaveNodeFrames(total))
        return false;
    if (!total.withoutFiles && !SaveNodeFiles(total, nullptr))
        return false;
    if (writePins && !SavePins(total.pins, nullptr))
        return false;
    if (total.users && !SaveUsersPermissions(total))
        return false;
    if (!SaveScaleData(total.scale) || !SaveRoadData(total.roads) || !SaveBuildingData(total.buildings)
        || !SaveLotData(total.lots))
        return false;
    if (writeAnnObjUids && !SaveAnnObjUIDs(total))
        return false;
    emit SaveProgress(95);
    return true;
}
