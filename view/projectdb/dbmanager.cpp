#include "dbmanager.h"

#include "dozfirebirdadmin.h"
#include "galleryinfo.h"
#include "nodeinfo.h"
#include "participantinfo.h"
#include "pincolumns.h"
#include "projectdbconstants.h"
#include "tableinfo.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>
#include <QThread>

#include <cmath>

namespace {

const char CreateText[] = "Cannot create %1 table.\n\nFirebird info:\n%2\n%3";
const char ClearText[] = "Cannot clear %1 table.\n\nFirebird info:\n%2\n%3";
// Firebird 3 names are at most 31 characters.
const int MaxIdentifierLength = 31;

// Items of the tree own their stored records; the maps hold the only pointers.
template <typename Map>
void deleteItems(Map &map)
{
    qDeleteAll(map);
    map.clear();
}

QString stateSuffix(int state)
{
    return state == 1 ? QString() : QStringLiteral("_%1_").arg(state);
}

} // namespace

DBManager::DBManager(QWidget *parent, QSettings *settingsStore, QString *target)
    : QObject(nullptr)
    , parentWidget(parent)
    , settings(settingsStore)
    , errorTarget(target)
{
    connect(&worker, &DBManagerThread::SetProgress, this, &DBManager::SetProgress, Qt::QueuedConnection);
    errorTitle = tr("FireBird error");
    ClearData();
}

DBManager::~DBManager()
{
    worker.wait();
    ClearData();
    delete progressDlg.data();
}

void DBManager::ReportError(const QString &title, const QString &text)
{
    if (errorTarget) {
        *errorTarget = text;
        return;
    }
    QMessageBox::critical(parentWidget, title, text, QMessageBox::Ok);
}

void DBManager::SetProgress(int iProgress)
{
    if (!progressDlg)
        return;
    progressDlg->setValue(iProgress);
    QCoreApplication::processEvents();
}

bool DBManager::eventFilter(QObject *watched, QEvent *event)
{
    // The progress dialog has no cancel button; closing it must not stop the work behind it.
    if (watched == progressDlg.data() && event->type() == QEvent::Close) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void DBManager::CreateProgress(const QString &title, const QString &label, int maximum)
{
    delete progressDlg.data();
    progressDlg = new QProgressDialog(QString(), QString(), 0, maximum, parentWidget);
    progressDlg->setLabelText(label);
    progressDlg->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    progressDlg->setWindowTitle(title);
    progressDlg->setCancelButton(nullptr);
    progressDlg->setWindowModality(Qt::ApplicationModal);
    progressDlg->installEventFilter(this);
    if (maximum == 0)
        progressDlg->setStyleSheet(QStringLiteral("QProgressBar::chunk { background-color: #0B2772; width: 1px; }"));
    progressDlg->show();
    if (maximum != 0) {
        progressDlg->setValue(0);
        QCoreApplication::processEvents();
    }
}

void DBManager::CloseProgress()
{
    if (!progressDlg)
        return;
    progressDlg->setValue(99);
    QCoreApplication::processEvents();
    delete progressDlg.data();
    progressDlg = nullptr;
    QCoreApplication::processEvents();
}

void DBManager::ClearData()
{
    deleteItems(nodeMap);
    deleteItems(participantMap);
    deleteItems(galleryMap);
    deleteItems(tableMap);
    frameMap.clear();
    fileMap.clear();
    placeholderMap.clear();
    parentMap.clear();
    keywordMap.clear();
    highestKeywordId = 0;
    categories.clear();
    projectLinkTemplates.clear();
    favorites = FavoritesInfo();
    userMap.clear();
    pinMap.clear();
    projectFontTemplates.clear();
    customFonts.clear();
    geoImportLog.clear();
    districtImportLog.clear();
    shapeImportLog.clear();
    districtMap.clear();
    districtAreaMap.clear();
    shapeTopicMap.clear();
    scaleMap.clear();
    roads = RoadObjects();
    buildings = ProjectBuildings();
    lots.clear();
}

void DBManager::DeepClearData()
{
    ClearData();
    projectPassword.clear();
    madeProjectText.clear();
    lastUsedId = 0;
    keywordRowCounter = 0;
    pageFileCounter = 0;
    permissionRowCounter = 0;
    highestUserId = 0;
    fdvMode = false;
    migrateGeneratedFiles = false;
}

void DBManager::FillTotalInfo(TotalInfo &total)
{
    total.nodes = &nodeMap;
    total.participants = &participantMap;
    total.galleries = &galleryMap;
    total.tables = &tableMap;
    total.users = &userMap;
    total.pins = &pinMap;
    total.files = &fileMap;
    total.placeholders = &placeholderMap;
    total.fontTemplates = &projectFontTemplates;
    total.keywords = &keywordMap;
    total.categories = &categories;
    total.linkTemplates = &projectLinkTemplates;
    total.favorites = &favorites;
    total.geoImportLog = &geoImportLog;
    total.districtImportLog = &districtImportLog;
    total.shapeImportLog = &shapeImportLog;
    total.districts = &districtMap;
    total.districtAreas = &districtAreaMap;
    total.shapeTopics = &shapeTopicMap;
    total.scale = &scaleMap;
    total.roads = &roads;
    total.buildings = &buildings;
    total.lots = &lots;
    total.password = projectPassword;
    total.keywordCount = keywordMap.size();
    total.userCount = userMap.size();
    int highest = 1;
    for (auto it = nodeMap.cbegin(); it != nodeMap.cend(); ++it)
        highest = qMax(highest, it.key());
    for (auto it = participantMap.cbegin(); it != participantMap.cend(); ++it)
        highest = qMax(highest, it.key());
    for (auto it = galleryMap.cbegin(); it != galleryMap.cend(); ++it)
        highest = qMax(highest, it.key());
    for (auto it = tableMap.cbegin(); it != tableMap.cend(); ++it)
        highest = qMax(highest, it.key());
    total.highestItemId = highest;
}

bool DBManager::CreateProjectDatabase(const QString &path)
{
    QString error;
    if (!FB_CreateNewDatabaseFile(path, QLatin1String(PROJECT_DB_CHARSET), QString(), PROJECT_DB_PAGE_SIZE, error)) {
        ReportError(errorTitle, tr("Cannot create database file %1.").arg(path) + QLatin1Char('\n') + error);
        return false;
    }
    bool created = false;
    {
        QSqlDatabase database;
        if (!DBManagerThread::OpenConnection(QString(), path, database, error))
            ReportError(errorTitle, tr("Cannot create database file %1.").arg(path) + QLatin1Char('\n') + error);
        else if (!DBManagerThread::CreateTables(database, error))
            ReportError(errorTitle, error);
        else
            created = true;
    }
    DBManagerThread::CloseConnection(QString());
    return created;
}

bool DBManager::UpdateNeeded(const QString &path)
{
    int version = 0;
    int minor = 1;
    int pageSize = PROJECT_DB_PAGE_SIZE;
    bool opened = false;
    {
        QSqlDatabase database;
        QString error;
        opened = DBManagerThread::OpenConnection(QString(), path, database, error);
        if (opened) {
            QSqlQuery query(database);
            if (query.exec(QStringLiteral(
                    "select project_version, project_version_minor from PROJECT_DATA where ID = 1"))
                && query.next()) {
                if (!query.value(0).isNull())
                    version = query.value(0).toInt();
                if (!query.value(1).isNull())
                    minor = query.value(1).toInt();
            }
            query.clear();
            DBManagerThread::PageSize(database, pageSize, error);
        }
    }
    DBManagerThread::CloseConnection(QString());
    if (!opened)
        return false;
    return pageSize != PROJECT_DB_PAGE_SIZE || version < PROJECT_DB_VERSION
           || (version == PROJECT_DB_VERSION && minor < PROJECT_DB_VERSION_MINOR);
}

bool DBManager::LoadUpdateData(QList<DBUpdateCommand> &commands, int version, int minorVersion)
{
    const QString title = tr("Project update");
    QFile file(QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(PROJECT_DB_UPDATES_FILE));
    if (!file.exists() || !file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        ReportError(title, tr("Cannot open updates.cfg."));
        return false;
    }
    bool current = false;
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    while (!stream.atEnd()) {
        const QString line = stream.readLine().trimmed();
        const int separator = line.indexOf(QStringLiteral("::"));
        if (!line.startsWith(QLatin1Char('v'), Qt::CaseInsensitive) || separator < 2)
            continue;
        const QStringList parts = line.mid(1, separator - 1).split(QLatin1Char('.'));
        const int major = parts.at(0).toInt();
        const bool hasMinor = parts.size() > 1;
        const int minor = hasMinor ? parts.at(1).toInt() : 1;
        if (major == PROJECT_DB_VERSION && minor == PROJECT_DB_VERSION_MINOR)
            current = true;
        bool taken = major >= 1 && major >= version && major <= PROJECT_DB_VERSION;
        if (hasMinor)
            taken = taken && minor >= 1 && (major != PROJECT_DB_VERSION || minor <= PROJECT_DB_VERSION_MINOR)
                    && (major != version || minor > minorVersion);
        else
            taken = taken && major != version;
        if (taken)
            commands.append(DBUpdateCommand{line.mid(separator + 2).trimmed(), major, minor});
    }
    file.close();
    if (!current) {
        ReportError(title, tr("Outdated updates.cfg."));
        return false;
    }
    return true;
}

bool DBManager::runWorker()
{
    while (!worker.isFinished()) {
        QCoreApplication::processEvents();
        QThread::msleep(100);
    }
    worker.wait();
    // The last progress reports are still queued.
    QCoreApplication::processEvents();
    return worker.ErrorText().isEmpty();
}

bool DBManager::CheckVersion(const QString &title, EUpdateMode mode, QSqlDatabase &db, bool &changed,
                             CopyDBInfo *copy, ProjectInfo &info)
{
    const QString updateTitle = tr("Project update");
    info.version = 0;
    info.versionMinor = 1;
    {
        QSqlQuery query(db);
        if (query.exec(QStringLiteral("select project_version, project_version_minor from PROJECT_DATA where ID = 1"))
            && query.next()) {
            if (!query.value(0).isNull())
                info.version = query.value(0).toInt();
            if (!query.value(1).isNull())
                info.versionMinor = query.value(1).toInt();
        }
    }
    if (info.version > PROJECT_DB_VERSION) {
        ReportError(updateTitle, tr("Unable to load: Project Database has a greater version!"));
        return false;
    }
    if (info.version > PROJECT_DB_VERSION
        || (info.version == PROJECT_DB_VERSION && info.versionMinor >= PROJECT_DB_VERSION_MINOR))
        return true;

    if (mode == eumAsk || mode == eumAskOrCopy) {
        QMessageBox box(QMessageBox::Question, updateTitle,
                        tr("A Project Database of \"%1\"has an older version.\nShould the database be updated from "
                           "version %2.%3 to version %4.%5?")
                            .arg(title)
                            .arg(info.version)
                            .arg(info.versionMinor)
                            .arg(PROJECT_DB_VERSION)
                            .arg(PROJECT_DB_VERSION_MINOR),
                        QMessageBox::Yes | QMessageBox::No, parentWidget);
        QPushButton *copyButton = nullptr;
        if (mode == eumAskOrCopy && copy)
            copyButton = box.addButton(tr("Create a copy"), QMessageBox::ActionRole);
        box.exec();
        if (copyButton && box.clickedButton() == copyButton) {
            copy->state = 1;
            QString root;
            QSqlQuery query(db);
            if (query.exec(QStringLiteral("select project_id, root_dir from PROJECT_DATA where ID = 1"))
                && query.next()) {
                copy->projectId = query.value(0).toString().trimmed();
                root = query.value(1).toString().trimmed();
            }
            if (!root.endsWith(QLatin1Char('/')))
                root += QLatin1Char('/');
            copy->rootFolder = root;
            QSqlQuery node(db);
            if (node.exec(QStringLiteral("select description from NODE where ID = 1")) && node.next())
                copy->description = node.value(0).toString().trimmed();
            return false;
        }
        if (box.standardButton(box.clickedButton()) != QMessageBox::Yes)
            return false;
    }
    if (info.version < 8)
        migrateGeneratedFiles = true;
    QList<DBUpdateCommand> commands;
    if (!LoadUpdateData(commands, info.version, info.versionMinor))
        return false;
    const QString path = db.databaseName();
    db.close();
    worker.StartUpdate(commands, path, true, &info);
    const bool updated = runWorker();
    db.open();
    if (!updated) {
        ReportError(updateTitle, worker.ErrorText());
        return false;
    }
    changed = true;
    return true;
}

bool DBManager::CheckPageSize(const QString &title, QSqlDatabase &db, bool &changed)
{
    int pageSize = 0;
    QString error;
    if (!DBManagerThread::PageSize(db, pageSize, error)) {
        ReportError(errorTitle, error);
        return false;
    }
    if (pageSize == PROJECT_DB_PAGE_SIZE)
        return true;
    if (!errorTarget)
        QMessageBox::information(parentWidget, title,
                                 tr("The selected database does not have the current standard features. The database "
                                    "is therefore updated. The old database is backed up beforehand."));
    const QString path = db.databaseName();
    db.close();
    worker.StartCopy(path);
    const bool copied = runWorker();
    db.open();
    if (!copied) {
        ReportError(tr("Project update"), worker.ErrorText());
        return false;
    }
    changed = true;
    return true;
}

bool DBManager::CheckTables(QSqlDatabase &db)
{
    QString error;
    if (!DBManagerThread::AddMissingColumns(db, error)) {
        ReportError(errorTitle, error);
        return false;
    }
    return true;
}

bool DBManager::execStatement(const QString &table, const QString &statement, const char *message)
{
    QSqlQuery query(QSqlDatabase::database());
    if (query.exec(statement))
        return true;
    ReportError(errorTitle, tr(message).arg(table, query.lastError().driverText(), query.lastError().databaseText()));
    return false;
}

bool DBManager::CreateProgTables(const TableInfo *table)
{
    const QString family = QStringLiteral("PROG_TABLE_DATA_");
    for (auto state = table->Table.states.cbegin(); state != table->Table.states.cend(); ++state) {
        const QStringList sheets = state.value().columns.keys();
        for (int sheet = 0; sheet < sheets.size(); ++sheet) {
            const int count = state.value().values.value(sheets.at(sheet)).size();
            if (count == 0)
                continue;
            const QString name = family + QString::number(table->ID) + stateSuffix(state.key())
                                 + QString::number(sheet);
            if (name.size() > MaxIdentifierLength) {
                ReportError(errorTitle, tr(CreateText).arg(family, tr("The name %1 is too long.").arg(name), QString()));
                return false;
            }
            QString statement = QStringLiteral("create table %1 (ID int NOT NULL primary key").arg(name);
            for (int column = 0; column < count; ++column)
                statement += QStringLiteral(", COL%1 BLOB SUB_TYPE 1").arg(column);
            for (int column = 0; column < count; ++column)
                statement += QStringLiteral(", COL_L%1 BLOB SUB_TYPE 1 CHARACTER SET NONE").arg(column);
            statement += QLatin1Char(')');
            if (!execStatement(family, statement, CreateText))
                return false;
        }
    }
    return true;
}

bool DBManager::CreatePinColumnTables(const QList<PinColumns> &pinColumns)
{
    QStringList statements{
        QStringLiteral("create table PROG_TBL_STATE_INFO (ID INTEGER NOT NULL PRIMARY KEY, table_id INTEGER, "
                       "state_id INTEGER, table_name CHAR(300), state_name CHAR(300))"),
        QStringLiteral("create table PROJ_NUM (ID INTEGER NOT NULL PRIMARY KEY, proj_num CHAR(100))")};
    QStringList families{QStringLiteral("PROG_TBL_STATE_INFO"), QStringLiteral("PROJ_NUM")};
    const QList<QPair<QString, QString>> tables{
        {QStringLiteral("EDITOR_"), QStringLiteral("editor CHAR(255), topic CHAR(100)")},
        {QStringLiteral("TOOLTIPS_"), QStringLiteral("topic CHAR(100), tooltip BLOB SUB_TYPE 1 CHARACTER SET NONE")},
        {QStringLiteral("TOPICS_"), QStringLiteral("topic CHAR(100), objector CHAR(100), argument CHAR(100)")},
        {QStringLiteral("ARGS_"),
         QStringLiteral("argument CHAR(100), argument_text BLOB SUB_TYPE 1 CHARACTER SET NONE, objector CHAR(100)")},
        {QStringLiteral("RESPONSES_"),
         QStringLiteral("argument CHAR(100), response_text BLOB SUB_TYPE 1 CHARACTER SET NONE, objector CHAR(100)")},
        {QStringLiteral("EDITOR_TOPICS_"), QStringLiteral("topic CHAR(100)")}};
    for (const PinColumns &set : pinColumns) {
        // A set without a state is read back without the state part of the name.
        const QString suffix = QString::number(set.iTableID)
                               + (set.iStateID == -1 ? QString() : QStringLiteral("_%1").arg(set.iStateID));
        for (const auto &table : tables) {
            const QString name = table.first + suffix;
            if (name.size() > MaxIdentifierLength) {
                ReportError(errorTitle, tr(CreateText).arg(table.first.chopped(1),
                                                           tr("The name %1 is too long.").arg(name), QString()));
                return false;
            }
            statements << QStringLiteral("create table %1 (ID INTEGER NOT NULL PRIMARY KEY, %2)")
                              .arg(name, table.second);
            families << table.first.chopped(1);
        }
    }
    for (int index = 0; index < statements.size(); ++index) {
        if (!execStatement(families.at(index), statements.at(index), CreateText))
            return false;
    }
    return true;
}

bool DBManager::ClearTables(bool districts, bool shapes, bool users)
{
    QStringList tables{"ARG_COL_TOOLTIPS", "IMPORT_COLS", "ADDRESS_DIFFS", "ADDRESS_NOMATCH", "HOUSE_NOMATCH",
                       "LINKED_IDS",       "MARK_INFO",   "GEO_DATA",      "NODE_FILE",       "KEYWORD_ZUORD",
                       "PINS",             "LOTS",        "PARTICIPANT",   "MAKE_PROJECT",    "GALLERY"};
    if (districts)
        tables << "DISTRICTS" << "DISTRICT_PIECES" << "DISTRICT_AREAS";
    if (shapes)
        tables << "SHAPE_TOPICS" << "SHAPE_IMPORT_ACTIONS" << "SHAPES" << "SHAPE_PROPS" << "SHAPE_AREAS";
    tables << "PROJECT_DATA_KV" << "SCALE" << "ROAD" << "BUILDINGS" << "PROG_TABLE" << "NODE" << "NODE_FRAME"
           << "KEYWORDS" << "FAV_GROUPS" << "FAV_DIRS";
    tables << "GEOIMPORT_ALK" << "DISTRICT_IMPORT_ALK" << "SHAPE_IMPORT_ALK";
    tables << "SEARCH_OPTIONS" << "CATEGORIES" << "FONT_TEMPLATES" << "FONT_TEMPLATES_CUSTOM" << "LINK_TEMPLATES"
           << "PROCESS_STATES";
    // Without a user map the save writes no users, so it must not delete them either.
    if (users)
        tables << "USERS_INFO" << "USERS_PERMS";
    for (const QString &table : qAsConst(tables)) {
        if (!execStatement(table, QStringLiteral("DELETE FROM ") + table, ClearText))
            return false;
    }
    return true;
}

void DBManager::CreateFileIDs(QMap<QString, NodeFileInfo> *files, QMap<QString, NodeFileInfo> *placeholders)
{
    int id = 1;
    if (files) {
        for (auto it = files->begin(); it != files->end(); ++it)
            it->ID = id++;
    }
    if (placeholders) {
        for (auto it = placeholders->begin(); it != placeholders->end(); ++it)
            it->ID = id++;
    }
}

void DBManager::CheckFileRootPath(QString &name, const QString *root) const
{
    if (makeProjectMode) {
        name = QFileInfo(QString(name).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
        return;
    }
    if (!root)
        return;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!name.startsWith(*root))
        return;
    name = name.mid(root->size());
    if (!name.startsWith(QLatin1Char('/')))
        name.prepend(QLatin1Char('/'));
}

void DBManager::ConvertZoomType(NodeFrameInfo &frame)
{
    if (frame.StartPosition == 4) {
        frame.ObjectZoomType = 3;
        const double factor = frame.PeripheralFactor;
        frame.ZoomObject = (factor == 1.0 || factor == 0.0) ? 0.0 : -std::log(factor) / std::log(1.25);
    } else if (frame.StartPosition == 5) {
        frame.ZoomObject = frame.PeripheralFactor;
        frame.StartPosition = 4;
        frame.ObjectZoomType = 2;
    } else {
        return;
    }
    frame.PeripheralFactor = 0;
    frame.HasPeripheralFactor = false;
}

void DBManager::AddStandardFontTemplates(QMap<QString, ItemFontInfo> &templates)
{
    int iconOne = 0;
    int others = 0;
    for (const ItemFontInfo &font : qAsConst(templates)) {
        if (!font.FontStandard)
            continue;
        if (font.FontIcon == 1)
            ++iconOne;
        else
            ++others;
    }
    if (iconOne == 1 && others == 1)
        return;
    for (auto it = templates.begin(); it != templates.end(); ++it)
        it->FontStandard = it.key() == QStringLiteral("Standard Node") || it.key() == QStringLiteral("Standard Entry");
}
