#pragma once

#include "nolu_view_global.h"

#include <QString>

// The version a project database has once it is current.
constexpr int PROJECT_DB_VERSION = 79;
constexpr int PROJECT_DB_VERSION_MINOR = 1;
constexpr int PROJECT_DB_PAGE_SIZE = 8192;

inline constexpr char PROJECT_DB_FOLDER[] = "Daten";
inline constexpr char PROJECT_DB_FILE[] = "Treedata.dbi";
inline constexpr char FULLTEXT_INDEX_FILE[] = "Index/INDEX_V3.dbi";
inline constexpr char PROJECT_DB_DRIVER[] = "QIBASE";
inline constexpr char PROJECT_DB_USER[] = "SYSDBA";
inline constexpr char PROJECT_DB_CHARSET[] = "UTF8";
inline constexpr char PROJECT_DB_UPDATES_FILE[] = "updates.cfg";
inline constexpr char PROJECT_DB_WORKER_CONNECTION[] = "DBMANAGER_WORKER";
inline constexpr char PROJECT_DB_IMPORT_CONNECTION[] = "DBM_IMPORT_CATEGORIES";

// Keys of PROJECT_DATA_KV that several parts of the program use.
inline constexpr char NOLU_DBK_ORIGINAL_DATABASE[] = "OriginalDatabase";
inline constexpr char NOLU_DBK_SVN_REVISION[] = "SVNRevisionNumber";
inline constexpr char NOLU_DBK_PROJECT_CREATOR[] = "ProjectCreator";
inline constexpr char NOLU_DBK_PROJECT_MOFIDIER[] = "ProjectModifier";
inline constexpr char DOZ_DBK_DATABASE_PATH[] = "DozDatabasePath";

// The administrator password of project databases: the Firebird driver's setting, so that the
// application sets it in one place. Never logged.
NOLU_VIEW_EXPORT QString ProjectDbAdminPassword();
