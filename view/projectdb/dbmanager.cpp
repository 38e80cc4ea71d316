#include "dbmanager.h"

#include "annhelperbase.h"
#include "dozfirebirdadmin.h"
#include "galleryinfo.h"
#include "nodeinfo.h"
#include "participantinfo.h"
#include "pincolumns.h"
#include "projectdbconstants.h"
#include "projectdbfunctions.h"
#include "projectfilewrite.h"
#include "projectstate.h"
#include "searchoptions.h"
#include "tableinfo.h"

#include <QCoreApplication>
#include <QDataStream>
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

#include <algorithm>
#include <cmath>

namespace {

const char CreateText[] = QT_TRANSLATE_NOOP("DBManager", "Cannot create %1 table.\n\nFirebird info:\n%2\n%3");
const char ClearText[] = QT_TRANSLATE_NOOP("DBManager", "Cannot clear %1 table.\n\nFirebird info:\n%2\n%3");
// Firebird 3 names are at most 31 characters.
const int MaxIdentifierLength = 31;

// Items of the tree own their stored records; the maps hold the only pointers.
template <typename Map>
void deleteItems(Map &map)
{
    qDeleteAll(map);
    map.clear();
}

// Parts of budget for texts of the given lengths: equal, a short text's rest going to the others.
QVector<int> fairShares(const QVector<int> &lengths, int budget)
{
    // Each text gets an equal part; a text shorter than its part leaves the rest to the others.
    QVector<int> shares(lengths.size(), 0);
    QVector<int> open;
    for (int index = 0; index < lengths.size(); ++index)
        open << index;
    std::sort(open.begin(), open.end(), [&](int a, int b) { return lengths.at(a) < lengths.at(b); });
    int left = qMax(0, budget);
    for (int position = 0; position < open.size(); ++position) {
        const int index = open.at(position);
        const int part = left / (open.size() - position);
        shares[index] = qMin(lengths.at(index), part);
        left -= shares.at(index);
    }
    return shares;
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
    LoadFontTemplatesLocal();
}

DBManager::~DBManager()
{
    worker.wait();
    SaveLocalFontTemplates();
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
    // The progress dialog has no cancel button; closing it must not stop the work behind it. The
    // save notice goes by itself. The event type comes first: a dialog being destroyed still sends
    // events here, and taking its guarded pointer would cast an object that is no dialog any more.
    if (event->type() == QEvent::Close && (watched == progressDlg.data() || watched == infoDlg.data())) {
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
    // The file is made beside its place and moved there whole, so that a failure leaves nothing.
    QString error;
    const QString working = ProjectFileWrite::WorkingCopyPath(path);
    if (QFileInfo::exists(path)
        || !FB_CreateNewDatabaseFile(working, QLatin1String(PROJECT_DB_CHARSET), QString(), PROJECT_DB_PAGE_SIZE,
                                     error)) {
        QFile::remove(working);
        ReportError(errorTitle, tr("Cannot create database file %1.").arg(path) + QLatin1Char('\n') + error);
        return false;
    }
    // A connection of its own, so that the application's default connection stays as it is.
    const QString connection = QStringLiteral("DBM_CREATE_DATABASE");
    bool created = false;
    {
        QSqlDatabase database;
        if (!DBManagerThread::OpenConnection(connection, working, database, error))
            ReportError(errorTitle, tr("Cannot create database file %1.").arg(path) + QLatin1Char('\n') + error);
        else if (!DBManagerThread::CreateTables(database, error))
            ReportError(errorTitle, error);
        else
            created = true;
    }
    DBManagerThread::CloseConnection(connection);
    if (created && !QFile::rename(working, path)) {
        ReportError(errorTitle, tr("Cannot create database file %1.").arg(path));
        created = false;
    }
    if (!created)
        QFile::remove(working);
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
    // The backup lies beside the file the user opened, not beside the working copy of an update.
    worker.StartCopy(path, DBManagerThread::FreeBackupPath(updatedFile.isEmpty() ? path : updatedFile));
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

bool DBManager::checkIdentifierLength(const QString &family, const QString &name)
{
    if (name.size() <= MaxIdentifierLength)
        return true;
    ReportError(errorTitle, tr(CreateText).arg(family, tr("The name %1 is too long.").arg(name), QString()));
    return false;
}

bool DBManager::CreateProgTables(const TableInfo *table)
{
    const QString family = QStringLiteral("PROG_TABLE_DATA_");
    // Every name is checked before the first table is created.
    QStringList statements;
    for (auto state = table->Table.states.cbegin(); state != table->Table.states.cend(); ++state) {
        const QStringList sheets = state.value().columns.keys();
        for (int sheet = 0; sheet < sheets.size(); ++sheet) {
            const int count = state.value().values.value(sheets.at(sheet)).size();
            if (count == 0)
                continue;
            const QString name = ProgDataTableName(table->ID, state.key(), sheet);
            if (!checkIdentifierLength(family, name))
                return false;
            QString statement = QStringLiteral("create table %1 (ID int NOT NULL primary key").arg(name);
            for (int column = 0; column < count; ++column)
                statement += QStringLiteral(", COL%1 BLOB SUB_TYPE 1").arg(column);
            for (int column = 0; column < count; ++column)
                statement += QStringLiteral(", COL_L%1 BLOB SUB_TYPE 1 CHARACTER SET NONE").arg(column);
            statements << statement + QLatin1Char(')');
        }
    }
    for (const QString &statement : qAsConst(statements)) {
        if (!execStatement(family, statement, CreateText))
            return false;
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
            if (!checkIdentifierLength(table.first.chopped(1), name))
                return false;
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

bool DBManager::ExportPinColumns(const QString &projectNumber, const QList<PinColumns> &pinColumns,
                                 const QString &path)
{
    return writeFile(path, true, [&](QSqlDatabase &database) {
        return CreatePinColumnTables(pinColumns) && database.transaction() && SaveDBETablesStates(pinColumns)
               && SaveDBEEditors(pinColumns) && SaveDBETooltips(pinColumns) && SaveDBETopics(pinColumns)
               && SaveDBEArgs(pinColumns) && SaveDBEEditorTopics(pinColumns) && SaveDBEResponses(pinColumns)
               && SaveDBEProjectNumber(projectNumber) && database.commit();
    });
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
        frame.ZoomObject = AnnHelperBase::ZoomFactorToSteps(frame.PeripheralFactor);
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

bool DBManager::CheckTextLengths(const QString &table, const QStringList &columns, const QList<QVariantList> &values,
                                 QString &error)
{
    QSqlDatabase database = QSqlDatabase::database();
    return DBManagerThread::CheckTextLengths(database, table, columns, values, error);
}

bool DBManager::insertRows(const QString &table, const QStringList &columns, const QList<QVariantList> &values,
                           QString &error)
{
    QSqlDatabase database = QSqlDatabase::database();
    return DBManagerThread::InsertRows(database, table, columns, values, error);
}

bool DBManager::insertRows(const QString &table, const QStringList &columns, const QList<QVariantList> &values)
{
    QString error;
    if (insertRows(table, columns, values, error))
        return true;
    ReportError(errorTitle, error);
    return false;
}

bool DBManager::FillProcessStates(const QList<ProjectState> &states)
{
    QList<QVariantList> values{{}, {}, {}, {}, {}, {}};
    for (int index = 0; index < states.size(); ++index) {
        const ProjectState &state = states.at(index);
        values[0] << index + 1;
        values[1] << state.description;
        values[2] << state.state_date;
        values[3] << state.state_color;
        values[4] << state.state_uid.toString(QUuid::WithoutBraces);
        values[5] << state.state_short_desc;
    }
    return insertRows(QStringLiteral("PROCESS_STATES"),
                      {"ID", "description", "state_date", "state_color", "state_uid", "state_short_desc"}, values);
}

bool DBManager::FillUsersTable(const QMap<int, UsersInfo> &users)
{
    QList<QVariantList> values{{}, {}, {}};
    for (auto it = users.cbegin(); it != users.cend(); ++it) {
        QString password = it->password;
        ScrambleText(password);
        values[0] << it.key();
        values[1] << it->name;
        values[2] << password;
    }
    return insertRows(QStringLiteral("USERS_INFO"), {"ID", "username", "userpassword"}, values);
}

bool DBManager::FillFavorites(const FavoritesInfo &favoritesInfo)
{
    QList<QVariantList> groups{{}, {}};
    for (auto it = favoritesInfo.groups.cbegin(); it != favoritesInfo.groups.cend(); ++it) {
        groups[0] << it.key();
        groups[1] << it.value();
    }
    if (!insertRows(QStringLiteral("FAV_GROUPS"), {"ID", "Name"}, groups))
        return false;
    QList<QVariantList> dirs{{}, {}, {}, {}};
    for (auto it = favoritesInfo.dirs.cbegin(); it != favoritesInfo.dirs.cend(); ++it) {
        dirs[0] << it.key();
        dirs[1] << it->name;
        dirs[2] << it->path;
        dirs[3] << it->groupId;
    }
    return insertRows(QStringLiteral("FAV_DIRS"), {"ID", "Name", "Path", "GroupID"}, dirs);
}

bool DBManager::SaveGeoImport(const TotalInfo &total)
{
    const QMap<int, GeoImportItem> empty;
    const QMap<int, GeoImportItem> &geo = total.geoImportLog ? *total.geoImportLog : empty;
    const QMap<int, GeoImportItem> &districts = total.districtImportLog ? *total.districtImportLog : empty;
    const QMap<int, GeoImportItem> &shapes = total.shapeImportLog ? *total.shapeImportLog : empty;

    auto common = [](const QMap<int, GeoImportItem> &log, bool withGeoSystem) {
        QList<QVariantList> values{{}, {}, {}, {}};
        for (auto it = log.cbegin(); it != log.cend(); ++it) {
            values[0] << it.key();
            values[1] << it->Path;
            values[2] << it->Description;
            values[3] << it->UserName;
        }
        if (withGeoSystem) {
            values << QVariantList();
            for (const GeoImportItem &item : log)
                values.last() << item.GeoSystem.Serialize();
        }
        return values;
    };
    const QStringList commonColumns{"ID", "Path", "Description", "UserName"};

    QList<QVariantList> geoValues = common(geo, true);
    for (int column = 0; column < 5; ++column)
        geoValues << QVariantList();
    for (const GeoImportItem &item : geo) {
        geoValues[5] << item.ImportAction;
        geoValues[6] << item.DataCount;
        geoValues[7] << item.ImportTime;
        geoValues[8] << item.TotalCount;
        geoValues[9] << item.Duplicates;
    }
    const QStringList geoColumns = commonColumns + QStringList{"GeoSystem", "ImportAction", "DataCount", "ImportTime",
                                                              "TotalCount", "Duplicates"};
    if (!insertRows(QStringLiteral("GEOIMPORT_ALK"), geoColumns, geoValues))
        return false;

    QList<QVariantList> districtValues = common(districts, false);
    for (int column = 0; column < 4; ++column)
        districtValues << QVariantList();
    for (const GeoImportItem &item : districts) {
        districtValues[4] << item.ImportAction;
        districtValues[5] << item.DataCount;
        districtValues[6] << item.ImportTime;
        districtValues[7] << item.DataCount2;
    }
    if (!insertRows(QStringLiteral("DISTRICT_IMPORT_ALK"),
                    commonColumns + QStringList{"ImportAction", "DataCount", "ImportTime", "DataCount2"},
                    districtValues))
        return false;

    QList<QVariantList> shapeValues = common(shapes, true);
    for (int column = 0; column < 8; ++column)
        shapeValues << QVariantList();
    for (const GeoImportItem &item : shapes) {
        shapeValues[5] << item.ImportAction;
        shapeValues[6] << item.DataCount;
        shapeValues[7] << item.ImportTime;
        shapeValues[8] << item.TotalCount;
        shapeValues[9] << item.Duplicates;
        shapeValues[10] << item.Attribs.Save();
        shapeValues[11] << (item.OverwriteDuplicates ? 1 : 0);
        shapeValues[12] << item.Theme;
    }
    return insertRows(QStringLiteral("SHAPE_IMPORT_ALK"),
                      geoColumns + QStringList{"Attribs", "OverwriteDuplicates", "Theme"}, shapeValues);
}

bool DBManager::FillKeywordsTable(const QMap<int, KeywordInfo> &keywords)
{
    QList<QVariantList> values{{}, {}, {}};
    for (auto it = keywords.cbegin(); it != keywords.cend(); ++it) {
        values[0] << it.key();
        values[1] << it->text;
        values[2] << (it->local ? 1 : 0);
    }
    return insertRows(QStringLiteral("KEYWORDS"), {"ID", "Text", "islocal"}, values);
}

bool DBManager::FillSearchData(const SearchOptions &options)
{
    QList<QVariantList> values;
    for (int column = 0; column < 14; ++column)
        values << QVariantList();
    int id = 0;
    for (auto it = options.results.cbegin(); it != options.results.cend(); ++it, ++id) {
        const SearchResult &result = it.value();
        QByteArray piece;
        {
            QDataStream stream(&piece, QIODevice::WriteOnly);
            stream << result.districtPiece;
        }
        QByteArray pages;
        {
            QDataStream stream(&pages, QIODevice::WriteOnly);
            stream << quint32(result.pageHits.size());
            for (auto page = result.pageHits.cend(); page != result.pageHits.cbegin();) {
                --page;
                stream << qint32(page.key()) << qint32(page.value());
            }
        }
        values[0] << id;
        values[1] << it.key();
        values[2] << result.text;
        values[3] << result.zone;
        values[4] << result.nodeId;
        values[5] << (result.isLink ? 1 : 0);
        values[6] << result.geoPoint.pagePoint.x;
        values[7] << result.geoPoint.pagePoint.y;
        values[8] << result.geoPoint.label;
        values[9] << result.geoPoint.geoX;
        values[10] << result.geoPoint.geoY;
        values[11] << piece;
        values[12] << result.address.Label(QStringLiteral("_|_"));
        values[13] << pages;
    }
    return insertRows(QStringLiteral("SEARCH_OPTIONS"),
                      {"ID", "iMapKey", "strLabel", "iZone", "iNodeID", "bLink", "pointX", "pointY", "pointLabel",
                       "GaussX", "GaussY", "district_piece", "search_address", "pages"},
                      values);
}

bool DBManager::FillCategories(const QStringList &categoryList)
{
    QList<QVariantList> values{{}, {}};
    for (int index = 0; index < categoryList.size(); ++index) {
        values[0] << index + 1;
        values[1] << categoryList.at(index);
    }
    return insertRows(QStringLiteral("CATEGORIES"), {"ID", "Text"}, values);
}

bool DBManager::PackSearchOptions(const SearchOptions &options, int maximumLength, QString &packed)
{
    const auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    const int decimals = options.geoSystem.GetDecimals();
    const auto pack = [&](const QString &text, const QString &lastText, const QString &byId) {
        const QStringList parts{QStringLiteral("SEARCH_OPTS_V6"),
                                text,
                                lastText,
                                flag(options.searchForward),
                                flag(options.textInProject),
                                flag(options.addressInProject),
                                flag(options.areaInProject),
                                flag(options.coordinateInProject),
                                flag(options.includeTreeEntries),
                                flag(options.conditionsExpanded),
                                QString::number(options.kind),
                                options.address.Label(QStringLiteral("_|_")),
                                options.districtSettings.community,
                                QString::number(options.districtSettings.districtNumber),
                                QString::number(options.districtSettings.corridor),
                                options.districtSettings.sector,
                                QString::number(options.coordinateX, 'f', decimals),
                                QString::number(options.coordinateY, 'f', decimals),
                                options.geoSystem.Serialize(),
                                flag(options.districtInProject),
                                byId};
        return parts.join(QStringLiteral("_|_"));
    };
    packed = pack(options.text, options.lastText, options.districtsByIdText);
    if (packed.size() <= maximumLength)
        return true;
    // The search texts are the only parts that can grow without bound; they share what the others
    // leave. The district list ends at a whole identifier, and what that leaves goes to the texts.
    const int budget = maximumLength - pack(QString(), QString(), QString()).size();
    if (budget < 0)
        return false;
    const QVector<int> shares =
        fairShares({options.text.size(), options.lastText.size(), options.districtsByIdText.size()}, budget);
    QString byId = options.districtsByIdText.left(shares.at(2));
    if (byId.size() < options.districtsByIdText.size()) {
        int end = byId.size();
        if (options.districtsByIdText.at(end).isLetterOrNumber()) {
            while (end > 0 && byId.at(end - 1).isLetterOrNumber())
                --end;
        }
        // No separator is left dangling at the end.
        while (end > 0 && !byId.at(end - 1).isLetterOrNumber())
            --end;
        byId.truncate(end);
    }
    const QVector<int> texts = fairShares({options.text.size(), options.lastText.size()}, budget - byId.size());
    packed = pack(options.text.left(texts.at(0)), options.lastText.left(texts.at(1)), byId);
    return true;
}

bool DBManager::FillProjectTable(const TotalInfo &total, QString &error)
{
    const ProjectInfo &info = total.info;
    QSqlDatabase database = QSqlDatabase::database();
    QVariant version = PROJECT_DB_VERSION;
    QVariant minor = PROJECT_DB_VERSION_MINOR;
    QVariantList factors{1.0, 1.0, 1.0};
    {
        QSqlQuery stored(database);
        if (stored.exec(QStringLiteral("select project_version, project_version_minor, building_factor, lot_factor, "
                                       "district_factor from PROJECT_DATA where ID = 1"))
            && stored.next()) {
            if (!stored.value(0).isNull())
                version = stored.value(0).toInt();
            if (!stored.value(1).isNull())
                minor = stored.value(1).toInt();
            for (int index = 0; index < 3; ++index) {
                if (!stored.value(2 + index).isNull())
                    factors[index] = stored.value(2 + index).toDouble();
            }
        }
    }
    QString searchOptions;
    if (!PackSearchOptions(info.searchOptions, 512, searchOptions)) {
        error = tr("Cannot fill %1 table.\n\nFirebird info:\n%2\n%3")
                    .arg(QStringLiteral("PROJECT_DATA"), tr("The search options do not fit into 512 characters."),
                         QString());
        return false;
    }
    // A project without a password stores a marker, because an empty password stops the load.
    QString password = total.password.isEmpty() ? EmptyPasswordMarker(info.projectId) : total.password;
    ScrambleText(password);
    const auto flag = [](bool on) { return QVariant(on ? 1 : 0); };
    const QVariant maxZoom = info.treeOptions.hasMaxZoom ? QVariant(info.treeOptions.maxZoom)
                                                         : QVariant(QVariant::Double);

    QSqlQuery clear(database);
    if (!clear.exec(QStringLiteral("DELETE FROM PROJECT_DATA")) || !clear.exec(QStringLiteral("DELETE FROM MAKE_PROJECT"))) {
        error = tr("Cannot clear %1 table.\n\nFirebird info:\n%2\n%3")
                    .arg(QStringLiteral("PROJECT_DATA"), clear.lastError().driverText(), clear.lastError().databaseText());
        return false;
    }
    const QStringList columns{"ID",
                              "emblem",
                              "display_centered",
                              "bcolor_tree",
                              "bcolor_start_page",
                              "bcolor_doc",
                              "max_zoom",
                              "last_used_id",
                              "maked_project",
                              "pass",
                              "project_id",
                              "active_item1",
                              "active_item2",
                              "root_dir",
                              "project_version",
                              "enc_on_makeproject",
                              "search_options",
                              "geos_on",
                              "project_number",
                              "geosystem",
                              "ntv2",
                              "project_text1",
                              "project_text2",
                              "project_text3",
                              "zoning",
                              "building_factor",
                              "lot_factor",
                              "district_factor",
                              "project_uid",
                              "IsBuildingsOn",
                              "IsDistrictsOn",
                              "IsRoadOn",
                              "IsLotsOn",
                              "IsDistrictsStatusOn",
                              "IsShapesOn",
                              "project_version_minor"};
    const QVariantList row{1,
                           info.emblem,
                           flag(info.treeOptions.centered),
                           info.treeOptions.GetTreeColors(),
                           info.treeOptions.startPageColor,
                           info.treeOptions.docColor,
                           maxZoom,
                           lastUsedId,
                           makeProjectMode ? makingProjectText : madeProjectText,
                           password,
                           info.projectId,
                           info.activeItem1,
                           info.activeItem2,
                           info.rootDir,
                           version,
                           flag(info.encryptOnMake),
                           searchOptions,
                           flag(info.geoFunctions),
                           info.projectNumber,
                           info.geoSystem.Serialize(),
                           info.ntv2,
                           info.projectText1,
                           info.projectText2,
                           info.projectText3,
                           info.zoning,
                           factors.at(0),
                           factors.at(1),
                           factors.at(2),
                           QString::fromLatin1(info.projectUid.c_str()),
                           flag(info.buildingsOn),
                           flag(info.districtsOn),
                           flag(info.roadOn),
                           flag(info.lotsOn),
                           flag(info.districtsStatusOn),
                           flag(info.shapesOn),
                           minor};
    QList<QVariantList> values;
    for (const QVariant &value : row)
        values << QVariantList{value};
    if (!insertRows(QStringLiteral("PROJECT_DATA"), columns, values, error))
        return false;

    return fillMakeRecords(info.makeInfo, &info.publishInfo, error);
}

bool DBManager::fillMakeRecords(const MakeProjectInfo &make, const MakeProjectInfo *publish, QString &error)
{
    const auto flag = [](bool on) { return QVariant(on ? 1 : 0); };
    const QVariant none(QVariant::Int);
    unsigned makeProps = 0;
    make.GetValues(makeProps, false);
    // Record 1 carries the flags of both; record 2 only the publishing destination.
    QList<QVariantList> values{{1}, {make.destination}, {makeProps}, {none}, {flag(make.editFlags.f6)}, {none}};
    if (publish) {
        unsigned publishProps = 0;
        publish->GetValues(publishProps, false);
        values[3] = {publishProps};
        values[5] = {flag(publish->editFlags.f6)};
        values[0] << 2;
        values[1] << publish->destination;
        for (int column = 2; column < values.size(); ++column)
            values[column] << none;
    }
    return insertRows(QStringLiteral("MAKE_PROJECT"),
                      {"ID", "destination", "PROPS", "PROPS_PUBLISH", "pins_excluded", "pins_excluded_publish"},
                      values, error);
}

bool DBManager::FillItemInfo(ItemInfo *item, const QMap<int, QMap<int, int>> &permissions, bool useFont,
                             const ItemFontInfo &font, const QString &templateName)
{
    if (useFont)
        item->FontInfo = font;
    if (customFonts.contains(item->ID))
        item->FontInfo = customFonts.value(item->ID);
    else if (projectFontTemplates.contains(templateName))
        item->FontInfo = projectFontTemplates.value(templateName);
    const auto rights = permissions.constFind(item->ID);
    if (rights != permissions.cend()) {
        item->Permissions = rights.value();
        item->CheckPermissions();
    }
    parentMap.insert(item->ParentID, item);
    return true;
}

void DBManager::FillFilesPermissions(QMap<QString, NodeFileInfo> *files, QMap<int, NodeInfo *> *nodes, bool hasUsers)
{
    if (!files)
        return;
    for (auto file = files->begin(); file != files->end(); ++file)
        file->PermittedUsers.clear();
    if (!hasUsers || !nodes)
        return;
    for (const NodeInfo *node : qAsConst(*nodes)) {
        QStringList names;
        node->GetFiles(names, false);
        for (auto user = node->Permissions.cbegin(); user != node->Permissions.cend(); ++user) {
            if (!node->HasAnyViewPermission(user.key()))
                continue;
            for (const QString &name : qAsConst(names)) {
                const auto file = files->find(name.toLower());
                if (file != files->end() && !file->PermittedUsers.contains(user.key()))
                    file->PermittedUsers.append(user.key());
            }
        }
    }
    for (auto file = files->begin(); file != files->end(); ++file)
        std::sort(file->PermittedUsers.begin(), file->PermittedUsers.end());
}
