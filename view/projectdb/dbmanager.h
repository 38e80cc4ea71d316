#pragma once

#include "copydbinfo.h"
#include "dbmanagerthread.h"
#include "dbupdatecommand.h"
#include "district.h"
#include "districtareas.h"
#include "eupdatemode.h"
#include "favoritesinfo.h"
#include "geoimportitem.h"
#include "itemfontinfo.h"
#include "keywordinfo.h"
#include "linktemplate.h"
#include "measureobject.h"
#include "nodefileinfo.h"
#include "nodeframeinfo.h"
#include "nolu_view_global.h"
#include "pinobject.h"
#include "pointf.h"
#include "projectbuildings.h"
#include "roadobjects.h"
#include "shapetopic.h"
#include "totalinfo.h"
#include "usersinfo.h"

#include <QList>
#include <QMap>
#include <QMultiMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class DatabaseIOHandlerManager;
class GalleryInfo;
class ItemInfo;
class NodeInfo;
class ParticipantInfo;
class PinColumns;
class ProjectDbReader;
class ProjectFileWrite;
class ProjectState;
class QDateTime;
class QDialog;
class QIODevice;
class QProgressDialog;
class QSettings;
class QSqlDatabase;
class QTreeWidgetItem;
class QWidget;
class SearchOptions;
class TableInfo;
class TimeLogger;

// The project database manager: creates, upgrades and writes the project database file and holds
// the tables of the project loaded last.
class NOLU_VIEW_EXPORT DBManager : public QObject
{
    Q_OBJECT
public:
    DBManager(QWidget *parent, QSettings *settings, QString *errorTarget);
    ~DBManager() override;

    bool IsActive() const { return active; }
    void SetErrorTitle(const QString &title) { errorTitle = title; }
    void Retranslate();
    void SetLogger(TimeLogger *logger) { timeLogger = logger; }
    void SetDatabaseIOHandlerManager(DatabaseIOHandlerManager *manager) { ioHandlerManager = manager; }
    void SetMakeProjectMode(bool on) { makeProjectMode = on; }
    void SetMakingProject(const QString &text) { makingProjectText = text; }

    void CreateProgress(const QString &title, const QString &label, int maximum);
    void CloseProgress();

    void ClearData();
    void DeepClearData();
    void FillTotalInfo(TotalInfo &total);

    // A new, empty project database file with every fixed table.
    bool CreateProjectDatabase(const QString &path);
    bool UpdateNeeded(const QString &path);
    bool CheckVersion(const QString &title, EUpdateMode mode, QSqlDatabase &db, bool &changed, CopyDBInfo *copy,
                      ProjectInfo &info);
    bool CheckPageSize(const QString &title, QSqlDatabase &db, bool &changed);
    bool CheckTables(QSqlDatabase &db);
    bool LoadUpdateData(QList<DBUpdateCommand> &commands, int version, int minorVersion);
    bool NeedToMigrateGeneratedFiles() const { return migrateGeneratedFiles; }

    // Opens a project file and reads its tables; an outdated file is updated in place or on a
    // private temporary copy. The file's read-only state and, unless it was changed, its time
    // stamp are as before afterwards, also after a failure.
    bool OpenProject(EUpdateMode mode, ProjectInfo &info, const QString &path, const QString &title,
                     bool checkPassword, bool allowUpdate, QList<PinColumns> *pinColumns, bool inPlace,
                     CopyDBInfo *copyInfo);
    bool IsValidDatabase(const QString &path);
    // Only the last-write time can be set here; a creation time is left as the file system keeps it.
    static void SetProjectFileTime(const QString &path, const QDateTime &time, bool creation);
    // The "new" markers of nodes and participants, read without loading the project.
    bool ReadNewValues(const QString &path, QMap<int, bool> &nodeFlags, QMap<int, bool> &participantFlags);
    // Adds an entry to the predefined geo systems from a coordinate-system description header.
    static void ReadGeoSystemHeader(QIODevice &device);
    // The side files of a project whose pins lie apart; empty names when there is none.
    static void FindPinSideFiles(const QString &folder, const QString &projectNumber, QString &argumentFile,
                                 QString &pinFile);

    // Tree and small tables: USERS_INFO, USERS_PERMS, FONT_TEMPLATES, FONT_TEMPLATES_CUSTOM, GEO_DATA,
    // KEYWORDS, KEYWORD_ZUORD, NODE_FILE, NODE_FRAME, NODE, GALLERY, PARTICIPANT, CATEGORIES, FAV_GROUPS,
    // FAV_DIRS, PROCESS_STATES, SEARCH_OPTIONS and LINK_TEMPLATES.
    bool LoadUsers(QMap<int, UsersInfo> *users, bool unscramble);
    bool LoadUsersPermissions(QMap<int, QMap<int, int>> &permissions);
    bool SaveUsersPermissions(TotalInfo &total);
    static QString JoinUserIDs(const QList<int> &ids, const QMap<int, UsersInfo> *users);
    void ParseUserIDs(QList<int> &ids, const QString &text) const;
    int HighestUserId() const { return highestUserId; }
    void LoadFontDefaultTemplates();
    void LoadFontTemplatesLocal();
    void SaveLocalFontTemplates();
    bool LoadFontTemplatesProject(QMap<QString, ItemFontInfo> &templates);
    bool LoadFontTemplatesCustom(QMap<int, ItemFontInfo> &fonts);
    bool SaveProjectFontTemplates(const QMap<QString, ItemFontInfo> *templates);
    bool SaveProjectFontTemplatesCustom(const TotalInfo &total);
    bool SaveProjectFontTemplatesCustom(const QMap<int, ItemFontInfo> &fonts);
    const QMap<QString, ItemFontInfo> &LocalFontTemplates() const { return localFontTemplates; }
    bool LoadGeoData(QMap<int, GeoData> &byId, QMap<QUuid, GeoData> &byUuid);
    bool SaveGeoData(class QSqlQuery &query, const NodeFileInfo &file);
    bool SaveGeoData(const QMap<QString, NodeFileInfo> *files);
    bool LoadKeywords();
    // Fills the file names by file ID, for the frames.
    bool LoadFilesData(QMap<int, QString> &fileNames);
    // With a root, only the file rows are written, made relative to it.
    bool SaveNodeFiles(const TotalInfo &total, const QString *root);
    bool SaveNodeFiles(const QMap<QString, NodeFileInfo> *files, const QString *root);
    static int FileType(const QString &name);
    bool LoadFramesData(const QMap<int, QString> &fileNames);
    bool SaveNodeFrames(const TotalInfo &total);
    bool LoadNodesData(const QMap<int, QMap<int, int>> &permissions);
    bool SaveNodes(const QMap<int, NodeInfo *> *nodes, const QMap<int, UsersInfo> *users);
    bool LoadGalleryData(const QMap<int, QMap<int, int>> &permissions);
    bool LoadParticipantsData(const QMap<int, QMap<int, int>> &permissions);
    bool SaveGallery(const TotalInfo &total, const QMap<QString, QString> *paths, const QString *root);
    bool SaveParticipants(const TotalInfo &total, const QString *root);
    bool LoadCategories(QStringList &list, bool report);
    bool LoadFavorites();
    bool LoadProcessStates(QList<ProjectState> &states);
    bool LoadSearchData(SearchOptions &options);
    bool LoadLinkTemplatesProject();
    bool SaveProjectLinkTemplates(const QList<LinkTemplate> *templates);
    const QList<LinkTemplate> &ProjectLinkTemplates() const { return projectLinkTemplates; }
    // The files' rows stored into a database file on their own, in one transaction; the files are
    // numbered in key order first.
    void SaveNodeFiles(QMap<QString, NodeFileInfo> *files, const QString &path, bool create);
    void SaveGeoData(QMap<QString, NodeFileInfo> *files, const QString &path, bool newDatabase);

private:
    bool saveFilesApart(QMap<QString, NodeFileInfo> *files, const QString &path, bool create,
                        const QStringList &clearedTables, bool (DBManager::*write)(const QMap<QString, NodeFileInfo> *),
                        const char *report);
    bool writeNodeFiles(const QMap<QString, NodeFileInfo> *files);

public:
    const QMap<int, NodeInfo *> &NodeMap() const { return nodeMap; }
    const QMap<QString, NodeFileInfo> &FileMap() const { return fileMap; }
    const QMap<QString, NodeFileInfo> &PlaceholderMap() const { return placeholderMap; }
    const QMultiMap<int, ItemInfo *> &ParentMap() const { return parentMap; }
    const QMap<int, KeywordInfo> &KeywordMap() const { return keywordMap; }
    const QMap<QString, ItemFontInfo> &ProjectFontTemplates() const { return projectFontTemplates; }

    // Writes the whole project into the file: the tables are emptied (or created) and filled in one
    // transaction. A notice stays visible for at least five seconds when asked for.
    bool SaveProject(const QString &firstText, TotalInfo &total, QTreeWidgetItem *root, const QString &path,
                     bool createTables, bool showNotice);
    bool SaveProjectOld(TotalInfo &total, const QString &path);
    bool DoSave(const QString &firstText, TotalInfo &total, QTreeWidgetItem *root, const QString &path,
                bool createTables);
    // Without writePins the pins are left to their side file.
    bool FillDataBase(QTreeWidgetItem *root, TotalInfo &total, bool writeAnnObjUids, bool writePins = true);

    // Objection tables: PROG_TABLE, IMPORT_COLS, PROG_TABLE_DATA_*, ARG_COL_TOOLTIPS, LINKED_IDS, MARK_INFO,
    // ADDRESS_DIFFS, ADDRESS_NOMATCH, HOUSE_NOMATCH; PINS and the pin side databases; FILE_OBJECTS.
    bool LoadTableData(const QMap<int, QMap<int, int>> &permissions);
    bool SaveTables(const TotalInfo &total);
    // Rewrites one table's cells and every table's side rows in a file, without a full save.
    bool SaveTable(TableInfo *table, QMap<int, TableInfo *> *tables, const QString &path, bool createTables);
    bool LoadImportColumns(TableInfo *table);
    bool SaveImportColumns(const TableInfo *table, int &nextId);
    bool LoadImportValues(TableInfo *table);
    bool SaveImportValues(const TableInfo *table, bool dropGeo, bool dropDistrict, const QString *root);
    bool SaveImportValues(const TotalInfo &total, bool dropGeo, bool dropDistrict, const QString *root);
    bool LoadColumnTooltips(TableInfo *table);
    bool LoadLinkedIDs(TableInfo *table);
    bool LoadMarkInfo(TableInfo *table);
    bool SaveColumnTooltips(const TableInfo *table, int &nextId);
    bool SaveLinkedIDs(const TableInfo *table, int &nextId);
    bool SaveMarkInfo(const TableInfo *table, int &nextId, const QString *root);
    bool SaveMarkInfo(const TotalInfo &total, const QString *root);
    bool LoadAddressDiffs(TableInfo *table);
    bool LoadAddressNomatch(TableInfo *table);
    bool LoadHouseNomatch(TableInfo *table);
    bool SaveAddressDiffs(const TableInfo *table, int &nextId);
    bool SaveAddressNomatch(const TableInfo *table, int &nextId);
    bool SaveHouseNomatch(const TableInfo *table, int &nextId);
    static QString ProgDataTableName(int tableId, int state, int sheet);
    // False, with a message, when two tables' sheets would share one data table name or a name is too long.
    bool CheckDataTableNames(const QMap<int, TableInfo *> &tables);
    bool LoadPinsData(PinsFileMap &pins);
    // Reads every pin of the reader's database; false with the reason when a row cannot be read.
    static bool ReadPins(ProjectDbReader &reader, PinsFileMap &pins, QString &error);
    bool LoadPins(const QString &path, PinsFileMap &pins);
    bool LoadTablesPins(const QString &path, PinsFileMap *pins, QMap<int, TableInfo *> *tables);
    bool LoadDBEPins(const QString &path);
    bool LoadDBE(const QString &path, QList<PinColumns> *list);
    bool LoadDBE(QSqlDatabase &database, QList<PinColumns> *list);
    bool LoadDBETablesStates(QSqlDatabase &database, QList<PinColumns> &list);
    bool LoadDBEEditors(QList<PinColumns> &list);
    bool LoadDBETooltips(QList<PinColumns> &list);
    bool LoadDBETopics(QList<PinColumns> &list);
    bool LoadDBEEditorTopics(QList<PinColumns> &list);
    bool LoadDBEArgs(QSqlDatabase &database, QList<PinColumns> &list);
    bool LoadDBEResponses(QSqlDatabase &database, QList<PinColumns> &list);
    // The argument side file and the first pin side file of a made project whose pins lie apart.
    void LoadPinSideFiles(const QString &folder, const QString &projectNumber, QList<PinColumns> *list);
    bool SavePins(const PinsFileMap *pins, const QMap<QString, NodeFileInfo> *files);
    // With sideFile, every table of the file is dropped first: only a pin file holding nothing but
    // its pins is accepted.
    bool SavePins(const PinsFileMap *pins, const QMap<QString, NodeFileInfo> *files, const QString &path,
                  bool createTables, bool sideFile);
    bool SaveDBETablesStates(const QList<PinColumns> &list);
    bool SaveDBEEditors(const QList<PinColumns> &list);
    bool SaveDBETooltips(const QList<PinColumns> &list);
    bool SaveDBETopics(const QList<PinColumns> &list);
    bool SaveDBEArgs(const QList<PinColumns> &list);
    bool SaveDBEEditorTopics(const QList<PinColumns> &list);
    bool SaveDBEResponses(const QList<PinColumns> &list);
    bool SaveDBEProjectNumber(const QString &projectNumber);
    bool LoadAnnObjUIDs(ProjectInfo &info);
    bool SaveAnnObjUIDs(const TotalInfo &total);
    // Adds the objects of one file that have no row yet; with synchronise, rows of objects no longer
    // listed are deleted and the list is left with the new objects only.
    bool SaveAnnObjUIDs(const QUuid &file, QList<QUuid> &objects, bool synchronise);
    bool SaveAnnObjUIDs(const QUuid &file, QList<QUuid> &objects, const QString &path, bool createTables,
                        bool switchReadOnly, bool synchronise);
private:
    bool rewriteTable(QSqlDatabase &database, const TableInfo *table, const QMap<int, TableInfo *> &tables,
                      bool createTables);
    bool preparePinTable(QSqlDatabase &database, bool createTables);
    bool readSideTable(const char *family, const PinColumns &columns, class QSqlQuery &query);
    bool loadTextsWithObjector(QSqlDatabase &database, const char *family, QList<PinColumns> &list);
    bool insertSideRows(const char *family, const PinColumns &columns, const QStringList &names,
                        const QList<QVariantList> &values);
    bool saveTextsWithObjector(const char *family, const char *textColumn, const PinColumns &columns,
                               const QList<const QStringList *> &lists);

public:

    bool LoadProjectDataKV(QMap<QString, QVariant> &values);
    bool SaveProjectDataKV(const QMap<QString, QVariant> &values);
    bool LoadMadeProject(MakeProjectInfo &make, MakeProjectInfo *publish);
    // The reverse of PackSearchOptions; a text of another form leaves the options as they are.
    static void LoadSearchOptions(const QString &packed, SearchOptions &options);
    static void ToIntList(const QString &text, QList<int> &list);
    static void ToStrData(const QList<int> &list, QString &result);

    bool CreateProgTables(const TableInfo *table);
    bool CreatePinColumnTables(const QList<PinColumns> &pinColumns);
    // Writes the pin column lists into the side file, which is read-only afterwards.
    bool ExportPinColumns(const QString &projectNumber, const QList<PinColumns> &pinColumns, const QString &path);
    // Made projects, category import and user listing over another project file: MAKE_PROJECT,
    // PROJECT_DATA_KV, CATEGORIES, USERS_INFO, PROJECT_DATA.
    bool AddMadeProjectInfo(const QString &path, const MakeProjectInfo &make, const MakeProjectInfo *publish,
                            const QMap<QString, QVariant> *keyValues);
    QStringList ImportProjectCategories(const QString &path);
    bool GetProjectUsers(const QString &path, QMap<int, UsersInfo> *users, bool &loginRequired);
    // Rewrites the file paths, participants, galleries and objection cells of a copied project
    // relative to the copy's folder.
    bool ConvertToMadeProject(const QString &path, TotalInfo &total, const QMap<QString, QString> *galleryFolders,
                              bool dropGeo, bool dropDistrict);
    bool ClearTables(bool districts, bool shapes, bool users = true);

    bool FillProcessStates(const QList<ProjectState> &states);
    bool FillUsersTable(const QMap<int, UsersInfo> &users);
    bool FillFavorites(const FavoritesInfo &favoritesInfo);
    bool SaveGeoImport(const TotalInfo &total);
    bool FillKeywordsTable(const QMap<int, KeywordInfo> &keywords);
    bool FillSearchData(const SearchOptions &options);
    bool FillCategories(const QStringList &categoryList);
    // PROJECT_DATA record 1 and the two MAKE_PROJECT records; a failure leaves its message in error.
    bool FillProjectTable(const TotalInfo &total, QString &error);

    bool FillItemInfo(ItemInfo *item, const QMap<int, QMap<int, int>> &permissions, bool useFont,
                      const ItemFontInfo &font, const QString &templateName);
    static void FillFilesPermissions(QMap<QString, NodeFileInfo> *files, QMap<int, NodeInfo *> *nodes,
                                     bool hasUsers);
    void CreateFileIDs(QMap<QString, NodeFileInfo> *files, QMap<QString, NodeFileInfo> *placeholders);
    void CheckFileRootPath(QString &name, const QString *root) const;
    static void ConvertZoomType(NodeFrameInfo &frame);
    static void AddStandardFontTemplates(QMap<QString, ItemFontInfo> &templates);

    // The packed search options of PROJECT_DATA. Over maximumLength, the search texts are cut from
    // their ends, each keeping a fair share, the district list at a whole identifier; false when
    // even empty texts do not make it fit.
    static bool PackSearchOptions(const SearchOptions &options, int maximumLength, QString &packed);

    // Geo tables: GEOIMPORT_ALK, DISTRICT_IMPORT_ALK, SHAPE_IMPORT_ALK, BUILDINGS, ROAD, DISTRICTS,
    // DISTRICT_PIECES, DISTRICT_AREAS, SHAPE_TOPICS, SHAPE_IMPORT_ACTIONS, SHAPES, SHAPE_PROPS,
    // SHAPE_AREAS, SCALE and LOTS.
    bool LoadGeoImport();
    bool LoadBuildingData();
    bool SaveBuildingData(const ProjectBuildings *store);
    bool LoadRoadData();
    bool SaveRoadData(const RoadObjects *store);
    // The old layout has neither the community area map of a district nor the identifier of a piece.
    bool LoadDistricts(QMap<int, District> &districts, QMap<int, DistrictAreas> &areas, bool oldLayout);
    bool SaveDistricts(const QMap<int, District> *districts, const QMap<int, DistrictAreas> *areas, bool oldLayout);
    bool LoadShapes(QMap<QString, ShapeTopic> &topics);
    // Gives the topics and actions the numbers of their rows.
    bool SaveShapes(QMap<QString, ShapeTopic> *topics);
    bool LoadScaleData();
    bool SaveScaleData(const QMap<int, QMap<QString, QList<PointF>>> *scale);
    bool LoadLotData(ProjectLots &projectLots);
    bool SaveLotData(const ProjectLots *projectLots);
    // Stores the lots into a file on their own, in one transaction.
    bool SaveLots(const ProjectLots *projectLots, const QString &path, bool newDatabase);
    const QMap<int, GeoImportItem> &GeoImportLog() const { return geoImportLog; }
    const QMap<int, GeoImportItem> &DistrictImportLog() const { return districtImportLog; }
    const QMap<int, GeoImportItem> &ShapeImportLog() const { return shapeImportLog; }
    const ProjectBuildings &Buildings() const { return buildings; }
    const RoadObjects &Roads() const { return roads; }
    const QMap<int, QMap<QString, QList<PointF>>> &ScaleMap() const { return scaleMap; }

signals:
    // The progress of a write, in percent; 98 just before the written file replaces the original.
    void SaveProgress(int iProgress);

public slots:
    void SetProgress(int iProgress);

private slots:
    void RemoveInfoDlg();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool fillMakeRecords(const MakeProjectInfo &make, const MakeProjectInfo *publish, QString &error);
    void ReportError(const QString &title, const QString &text);
    void StartReport();
    void AddReport(const char *label);
    void SetProgressTitle(const QString &label);
    bool OpenDB(QSqlDatabase &db, const QString &path, bool report, const QString &connectionName = QString());
    void CloseDB();
    bool LoadDataBase(const QString &title, EUpdateMode mode, ProjectInfo &info, QSqlDatabase &db,
                      bool checkPassword, bool &changed, CopyDBInfo *copyInfo);
    bool LoadProjectData(ProjectInfo &info, bool checkPassword);
    bool LoadTables(ProjectInfo &info);
    static void SetReadOnly(const QString &path, bool readOnly);
    bool dropProgTables(QSqlDatabase &database);
    // Every data table of the file dropped, and those of the given tables created empty.
    bool recreateProgTables(QSqlDatabase &database, const QMap<int, TableInfo *> *tables);
    // False, with the create message of the family, for a name longer than the engine takes.
    bool checkIdentifierLength(const QString &family, const QString &name);
    // The one way a database file is written: work runs on the file that write prepares (begun with
    // the read-only switch turned off when switchReadOnly), and finishWrite lets it replace the
    // original only when work succeeded, read-only afterwards when switchReadOnly or as before.
    bool runWrite(ProjectFileWrite &write, bool switchReadOnly, const std::function<bool(QSqlDatabase &)> &work);
    bool finishWrite(ProjectFileWrite &write, bool switchReadOnly);
    bool writeFile(const QString &path, bool switchReadOnly, const std::function<bool(QSqlDatabase &)> &work);
    // Leaves a side file with nothing but an empty PINS table; false for a file holding other tables.
    bool replacePinTable(QSqlDatabase &database, const QString &path);
    bool runWorker();
    // Every text against the size of its column, before anything is bound.
    bool CheckTextLengths(const QString &table, const QStringList &columns, const QList<QVariantList> &values,
                          QString &error);
    bool execStatement(const QString &table, const QString &statement, const char *message);
    // One prepared INSERT of whole columns as one batch; texts are checked against their column.
    bool insertRows(const QString &table, const QStringList &columns, const QList<QVariantList> &values,
                    QString &error);
    bool insertRows(const QString &table, const QStringList &columns, const QList<QVariantList> &values);

    QWidget *parentWidget = nullptr;
    QSettings *settings = nullptr;
    QString *errorTarget = nullptr;
    QString errorTitle;
    QPointer<QProgressDialog> progressDlg;
    QPointer<QDialog> infoDlg;
    TimeLogger *timeLogger = nullptr;
    DatabaseIOHandlerManager *ioHandlerManager = nullptr;
    bool active = false;
    bool makeProjectMode = false;
    bool fdvMode = false;
    bool migrateGeneratedFiles = false;
    QString makingProjectText;
    // The project file that an update in place replaces once it ran through; empty otherwise.
    QString updatedFile;
    QString madeProjectText;
    QString projectPassword;
    int lastUsedId = 0;
    DBManagerThread worker;
    QMap<int, NodeInfo *> nodeMap;
    QMap<int, NodeFrameInfo> frameMap;
    QMap<QString, NodeFileInfo> fileMap;
    QMap<QString, NodeFileInfo> placeholderMap;
    QMap<int, ParticipantInfo *> participantMap;
    QMap<int, GalleryInfo *> galleryMap;
    QMultiMap<int, ItemInfo *> parentMap;
    QMap<int, TableInfo *> tableMap;
    QMap<int, KeywordInfo> keywordMap;
    int highestKeywordId = 0;
    int keywordRowCounter = 0;
    int pageFileCounter = 0;
    int permissionRowCounter = 0;
    QStringList categories;
    QList<LinkTemplate> projectLinkTemplates;
    FavoritesInfo favorites;
    QMap<int, UsersInfo> userMap;
    int highestUserId = 0;
    PinsFileMap pinMap;
    QMap<QString, ItemFontInfo> projectFontTemplates;
    QMap<QString, ItemFontInfo> localFontTemplates;
    QMap<int, ItemFontInfo> customFonts;
    QMap<int, GeoImportItem> geoImportLog;
    QMap<int, GeoImportItem> districtImportLog;
    QMap<int, GeoImportItem> shapeImportLog;
    QMap<int, District> districtMap;
    QMap<int, DistrictAreas> districtAreaMap;
    QMap<QString, ShapeTopic> shapeTopicMap;
    QMap<int, QMap<QString, QList<PointF>>> scaleMap;
    RoadObjects roads;
    ProjectBuildings buildings;
    ProjectLots lots;
};
