#include "dbmanager.h"

#include "databaseiohandlermanager.h"
#include "tableinfo.h"

#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

namespace {

// The tree's item type of the project item.
const int ProjectItemType = 1001;
// The notice of a save stays at least this long, so that it can be read.
const int NoticeMilliseconds = 5000;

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
    auto *notice = new QDialog(parentWidget, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    notice->setWindowModality(Qt::ApplicationModal);
    auto *layout = new QVBoxLayout(notice);
    layout->addWidget(new QLabel(tr("The project is being saved..."), notice));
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
    active = true;
    bool saved = false;
    {
        QSqlDatabase database;
        if (!OpenDB(database, path, true)) {
            database = QSqlDatabase();
            CloseDB();
            return false;
        }
        QString error;
        if (!DBManagerThread::CreateTables(database, error)) {
            ReportError(errorTitle, error);
        } else {
            database.transaction();
            saved = FillDataBase(nullptr, total, true) && database.commit();
            if (!saved)
                database.rollback();
        }
        database.close();
    }
    CloseDB();
    active = false;
    return saved;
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

bool DBManager::DoSave(const QString &firstText, TotalInfo &total, QTreeWidgetItem *root, const QString &path,
                       bool createTables)
{
    Q_UNUSED(firstText)
    if (!root || root->type() != ProjectItemType) {
        ReportError(tr("Internal error"), tr("Tree error - top level item is not project."));
        return false;
    }
    emit SaveProgress(5);
    bool saved = false;
    {
        QSqlDatabase database;
        if (!OpenDB(database, path, true)) {
            database = QSqlDatabase();
            CloseDB();
            return false;
        }
        QString error;
        if (createTables && !DBManagerThread::CreateTables(database, error)) {
            ReportError(errorTitle, error);
        } else {
            // Table definitions are committed one by one, before the rows are written.
            // Names claimed twice are refused before any table of the file is dropped.
            bool ready = !total.tables || CheckDataTableNames(*total.tables);
            ready = ready && dropProgTables(database);
            if (ready && total.tables) {
                for (const TableInfo *table : qAsConst(*total.tables)) {
                    if (!(ready = CreateProgTables(table)))
                        break;
                }
            }
            if (ready) {
                emit SaveProgress(10);
                database.transaction();
                ready = createTables || ClearTables(total.districtsOn, total.shapesOn, total.users != nullptr);
            }
            if (ready) {
                emit SaveProgress(15);
                saved = FillDataBase(root, total, createTables) && database.commit();
            }
            if (saved && ioHandlerManager)
                ioHandlerManager->SaveToDatabase(database);
            if (!saved)
                database.rollback();
        }
        database.close();
    }
    CloseDB();
    if (saved)
        emit SaveProgress(100);
    return saved;
}

bool DBManager::FillDataBase(QTreeWidgetItem *root, TotalInfo &total, bool writeAnnObjUids)
{
    // The order of the items in the tree and the savers of the tree tables, pins and geo data join
    // this sequence at their places; the project's own tables are written here.
    Q_UNUSED(root)
    pageFileCounter = 0;
    keywordRowCounter = 0;
    permissionRowCounter = 0;
    CreateFileIDs(total.files, total.placeholders);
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
    if (!total.info.makeInfo.editFlags.f6 && !SavePins(total.pins, nullptr))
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
