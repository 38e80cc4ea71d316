#pragma once

#include "nolu_db_global.h"

#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

class DozDatabaseConnectionParameters;
class QSqlDatabase;

// What Qt SQL cannot do for Firebird: creating database files, reading their page size, the read-only
// switch, and names from the system tables. Failures are false with the engine's text, never thrown.
NOLU_DB_EXPORT unsigned int FB_GetDefaultPageSize();
NOLU_DB_EXPORT const QString &FB_GetDefaultCharacterSet();
NOLU_DB_EXPORT QString FB_GetDefaultCollation(Qt::CaseSensitivity sensitivity);

NOLU_DB_EXPORT bool FB_CreateNewDatabase(const DozDatabaseConnectionParameters &parameters,
                                         const QString &characterSet, const QString &collation,
                                         unsigned int pageSize, QString &error);
NOLU_DB_EXPORT bool FB_CreateNewDatabase(const DozDatabaseConnectionParameters &parameters, QString &error);
NOLU_DB_EXPORT bool FB_CreateNewDatabaseFile(const QString &filePath, const QString &characterSet,
                                             const QString &collation, unsigned int pageSize, QString &error);
NOLU_DB_EXPORT bool FB_CreateNewDatabaseFile(const QString &filePath, QString &error);
NOLU_DB_EXPORT bool FB_GetPageSize(const DozDatabaseConnectionParameters &parameters, int &pageSize, QString &error);
NOLU_DB_EXPORT bool FB_GetPageSize(const QString &filePath, int &pageSize, QString &error);
NOLU_DB_EXPORT bool FB_SetDatabaseReadOnly(const DozDatabaseConnectionParameters &parameters, bool readOnly,
                                           QString &error);
NOLU_DB_EXPORT bool FB_SetDatabaseReadOnly(const QString &filePath, bool readOnly, QString &error);

NOLU_DB_EXPORT QPair<bool, QString> FB_GetAllPrimaryKeysForDatabase(QSqlDatabase &database,
                                                                    QMap<QString, QString> &keys);
NOLU_DB_EXPORT QPair<bool, QString> FB_GetAllViewNamesForDatabase(QSqlDatabase &database, QStringList &names);
// The declared length of a character column of a table (not a view); -1 when there is none.
NOLU_DB_EXPORT int FB_GetCharacterFieldLength(QSqlDatabase &database, const QString &table, const QString &field);
