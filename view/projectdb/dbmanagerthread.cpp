#include "dbmanagerthread.h"

#include "dozfirebirdadmin.h"
#include "projectdbconstants.h"
#include "projectdbschema.h"
#include "projectinfo.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <cstdio>
#include <memory>

namespace {

// Statements per transaction while rows are copied into a new file.
const int CopyBatchRows = 1000;
// Firebird refuses long IN lists; deletions go in parts of this size.
const int MaxIdsPerStatement = 900;
// Passwords, scrambled or not, never go into a message.
const QStringList SecretColumns{QStringLiteral("pass"), QStringLiteral("userpassword")};

QString tableMessage(const char *text, const QString &table, const QString &driverText, const QString &databaseText)
{
    return QCoreApplication::translate("DBManager", text).arg(table, driverText, databaseText);
}

const char LoadText[] = QT_TRANSLATE_NOOP("DBManager", "Cannot load %1 table.\n\nFirebird info:\n%2\n%3");
const char FillText[] = QT_TRANSLATE_NOOP("DBManager", "Cannot fill %1 table.\n\nFirebird info:\n%2\n%3");
const char CreateText[] = QT_TRANSLATE_NOOP("DBManager", "Cannot create %1 table.\n\nFirebird info:\n%2\n%3");
const char UpdateTableText[] = QT_TRANSLATE_NOOP("DBManager", "Cannot update %1 table.\n\nFirebird info:\n%2\n%3");
const char UpdateText[] =
    QT_TRANSLATE_NOOP("DBManager", "Cannot update project database.\n\nStatement:\n%1\n\nFirebird info:\n%2\n%3");

QString updateMessage(const QString &statement, const QSqlError &error)
{
    return QCoreApplication::translate("DBManager", UpdateText)
        .arg(statement, error.driverText(), error.databaseText());
}

// Runs one statement in a transaction of its own: a DDL must be committed before later statements
// see its effect.
bool execCommitted(QSqlDatabase &database, const QString &statement, QSqlError &error)
{
    if (!database.transaction()) {
        error = database.lastError();
        return false;
    }
    QSqlQuery query(database);
    if (!query.exec(statement)) {
        error = query.lastError();
        query.clear();
        database.rollback();
        return false;
    }
    query.clear();
    if (!database.commit()) {
        error = database.lastError();
        database.rollback();
        return false;
    }
    return true;
}

struct StoredColumn
{
    QString name;
    int position = 0;
};

bool readColumns(QSqlDatabase &database, const QString &table, QList<StoredColumn> &columns, QSqlError &error)
{
    QSqlQuery query(database);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT RDB$FIELD_NAME, RDB$FIELD_POSITION FROM RDB$RELATION_FIELDS "
                                 "WHERE RDB$RELATION_NAME = ? ORDER BY RDB$FIELD_POSITION"));
    query.addBindValue(table);
    if (!query.exec()) {
        error = query.lastError();
        return false;
    }
    while (query.next())
        columns.append(StoredColumn{query.value(0).toString().trimmed(), query.value(1).toInt()});
    if (query.lastError().isValid()) {
        error = query.lastError();
        return false;
    }
    return true;
}

// The column type of a table that the schema does not know, rebuilt from the system tables.
QString columnType(const QSqlRecord &field)
{
    const int type = field.value(0).toInt();
    const int subType = field.value(1).toInt();
    const int scale = field.value(3).toInt();
    const int precision = field.value(4).toInt();
    const int length = field.value(2).isNull() ? field.value(5).toInt() : field.value(2).toInt();
    const bool noCharset = !field.value(6).isNull() && field.value(6).toInt() == 0;
    const QString charset = noCharset ? QStringLiteral(" CHARACTER SET NONE") : QString();
    const bool numeric = subType == 1 || subType == 2 || scale < 0;
    const QString numericType = QStringLiteral("NUMERIC(%1,%2)").arg(precision > 0 ? precision : 18).arg(-scale);
    switch (type) {
    case 7:
        return numeric ? numericType : QStringLiteral("SMALLINT");
    case 8:
        return numeric ? numericType : QStringLiteral("INTEGER");
    case 16:
        return numeric ? numericType : QStringLiteral("BIGINT");
    case 10:
        return QStringLiteral("FLOAT");
    case 27:
        return QStringLiteral("DOUBLE PRECISION");
    case 12:
        return QStringLiteral("DATE");
    case 13:
        return QStringLiteral("TIME");
    case 35:
        return QStringLiteral("TIMESTAMP");
    case 14:
        return QStringLiteral("CHAR(%1)").arg(length) + charset;
    case 37:
        return QStringLiteral("VARCHAR(%1)").arg(length) + charset;
    case 261:
        return QStringLiteral("BLOB SUB_TYPE %1").arg(subType) + charset;
    default:
        return QString();
    }
}

bool recreateTable(QSqlDatabase &source, QSqlDatabase &target, const QString &table, QString &error)
{
    QSqlQuery query(source);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral(
        "SELECT F.RDB$FIELD_TYPE, F.RDB$FIELD_SUB_TYPE, F.RDB$CHARACTER_LENGTH, F.RDB$FIELD_SCALE, "
        "F.RDB$FIELD_PRECISION, F.RDB$FIELD_LENGTH, F.RDB$CHARACTER_SET_ID, R.RDB$FIELD_NAME, R.RDB$NULL_FLAG "
        "FROM RDB$RELATION_FIELDS R JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE "
        "WHERE R.RDB$RELATION_NAME = ? ORDER BY R.RDB$FIELD_POSITION"));
    query.addBindValue(table);
    if (!query.exec()) {
        error = tableMessage(LoadText, QStringLiteral("RDB$RELATION_FIELDS"), query.lastError().driverText(),
                             query.lastError().databaseText());
        return false;
    }
    QStringList columns;
    while (query.next()) {
        const QString name = query.value(7).toString().trimmed();
        const QString type = columnType(query.record());
        if (type.isEmpty()) {
            const QString unknown = QCoreApplication::translate("DBManager", "unknown type of %1").arg(name);
            error = tableMessage(CreateText, table, unknown, QString());
            return false;
        }
        QString column = QLatin1Char('"') + name + QStringLiteral("\" ") + type;
        if (query.value(8).toInt() == 1)
            column += QStringLiteral(" NOT NULL");
        columns << column;
    }
    QSqlError sqlError;
    // The primary key of these tables is always ID.
    QString statement = QStringLiteral("CREATE TABLE \"%1\" (%2").arg(table, columns.join(QStringLiteral(", ")));
    if (columns.first().startsWith(QStringLiteral("\"ID\" ")) && columns.first().endsWith(QStringLiteral("NOT NULL")))
        statement += QStringLiteral(", PRIMARY KEY (\"ID\")");
    statement += QLatin1Char(')');
    if (!execCommitted(target, statement, sqlError)) {
        error = tableMessage(CreateText, table, sqlError.driverText(), sqlError.databaseText());
        return false;
    }
    return true;
}

// The font table of older databases; an icon colour that is not stored is derived from the old icon
// number.
bool readFontInfo(QSqlDatabase &database, QMap<int, ItemFontInfo> &fonts, QString &error)
{
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("select * from FONT_INFO"))) {
        error = DBManagerThread::LoadMessage(QStringLiteral("FONT_INFO"), query);
        return false;
    }
    while (query.next()) {
        ItemFontInfo font;
        font.FontFamily = query.value(1).toString().trimmed();
        font.FontTemplate = query.value(2).toString().trimmed();
        font.FontSize = query.value(3).toInt();
        font.FontIcon = query.value(4).toInt();
        font.FontBold = query.value(5).toInt() != 0;
        font.FontItalic = query.value(6).toInt() != 0;
        font.FontColor = query.value(7).toString().trimmed();
        font.FontStandard = query.value(8).toInt() != 0;
        if (query.isNull(9))
            font.ConvertOldIcon();
        else
            font.FontIconColor = query.value(9).toString().trimmed();
        fonts[query.value(0).toInt()] = font;
    }
    return true;
}

} // namespace

DBManagerThread::DBManagerThread(QObject *parent)
    : QThread(parent)
{
}

DBManagerThread::~DBManagerThread()
{
    wait();
}

void DBManagerThread::StartUpdate(const QList<DBUpdateCommand> &updateCommands, const QString &path,
                                  bool withMigrations, ProjectInfo *record)
{
    mode = ModeUpdate;
    commands = updateCommands;
    databasePath = path;
    runMigrations = withMigrations;
    projectRecord = record;
    errorText.clear();
    start(QThread::InheritPriority);
}

QString DBManagerThread::FreeBackupPath(const QString &path)
{
    QString backup = path + QStringLiteral(".bak");
    for (int number = 1; QFile::exists(backup); ++number)
        backup = path + QStringLiteral(".bak") + QString::number(number);
    return backup;
}

void DBManagerThread::StartCopy(const QString &path, const QString &backup)
{
    mode = ModeCopy;
    commands.clear();
    databasePath = path;
    backupPath = backup;
    runMigrations = false;
    projectRecord = nullptr;
    errorText.clear();
    start(QThread::InheritPriority);
}

bool DBManagerThread::OpenConnection(const QString &connectionName, const QString &path, QSqlDatabase &database,
                                     QString &error)
{
    database = connectionName.isEmpty() ? QSqlDatabase::addDatabase(QLatin1String(PROJECT_DB_DRIVER))
                                        : QSqlDatabase::addDatabase(QLatin1String(PROJECT_DB_DRIVER), connectionName);
    database.setDatabaseName(path);
    database.setUserName(QLatin1String(PROJECT_DB_USER));
    database.setPassword(ProjectDbAdminPassword());
    if (!database.open()) {
        error = database.lastError().text();
        return false;
    }
    return true;
}

bool DBManagerThread::OpenDatabase(QSqlDatabase &database, const QString &path, QString *error,
                                   const QString &connectionName)
{
    QString text;
    if (!OpenConnection(connectionName, path, database, text)) {
        if (error)
            *error = tr("Cannot open created database.\n\nFirebird info:\n%1\n%2")
                         .arg(database.lastError().driverText(), database.lastError().databaseText());
        return false;
    }
    db = database;
    return true;
}

void DBManagerThread::CloseConnection(const QString &connectionName)
{
    const QString name = connectionName.isEmpty() ? QString::fromLatin1(QSqlDatabase::defaultConnection)
                                                  : connectionName;
    {
        QSqlDatabase database = QSqlDatabase::database(name, false);
        if (database.isOpen())
            database.close();
    }
    QSqlDatabase::removeDatabase(name);
}

QString DBManagerThread::LoadMessage(const QString &table, const QSqlQuery &query)
{
    return tableMessage(LoadText, table, query.lastError().driverText(), query.lastError().databaseText());
}

QString DBManagerThread::LoadMessage(const QString &table, const QString &databaseText)
{
    return tableMessage(LoadText, table, QString(), databaseText);
}

QString DBManagerThread::FillMessage(const QString &table, const QSqlQuery &query)
{
    return tableMessage(FillText, table, query.lastError().driverText(), query.lastError().databaseText());
}

QString DBManagerThread::CreateMessage(const QString &table, const QString &driverText, const QString &databaseText)
{
    return tableMessage(CreateText, table, driverText, databaseText);
}

bool DBManagerThread::ReadFontInfo(QMap<int, ItemFontInfo> *fonts)
{
    if (!fonts)
        return true;
    QSqlDatabase database = tableDatabase();
    return readFontInfo(database, *fonts, errorText);
}

QSqlDatabase DBManagerThread::tableDatabase() const
{
    return db.isValid() ? db : QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
}

bool DBManagerThread::CheckTextLengths(QSqlDatabase &database, const QString &table, const QStringList &columns,
                                       const QList<QVariantList> &values, QString &error)
{
    // The driver cuts over-long texts without a word; a text that does not fit is an error here.
    // Column sizes count characters, not bytes.
    for (int column = 0; column < columns.size(); ++column) {
        int length = -2;
        for (const QVariant &value : values.at(column)) {
            if (value.type() != QVariant::String)
                continue;
            if (length == -2)
                length = FB_GetCharacterFieldLength(database, table, columns.at(column).toUpper());
            if (length >= 0 && value.toString().size() > length) {
                // The start of the text helps to find it, unless it is a password.
                const bool secret = SecretColumns.contains(columns.at(column), Qt::CaseInsensitive);
                const QString reason = QCoreApplication::translate("DBManager",
                                                                   "The text of column %1 is longer than %2 characters.")
                                           .arg(columns.at(column))
                                           .arg(length);
                error = tableMessage(FillText, table, reason, secret ? QString() : value.toString().left(80));
                return false;
            }
        }
    }
    return true;
}

bool DBManagerThread::InsertRows(QSqlDatabase &database, const QString &table, const QStringList &columns,
                                 const QList<QVariantList> &values, QString &error)
{
    if (values.isEmpty() || values.first().isEmpty())
        return true;
    if (!CheckTextLengths(database, table, columns, values, error))
        return false;
    QStringList marks;
    for (int column = 0; column < columns.size(); ++column)
        marks << QStringLiteral("?");
    QSqlQuery query(database);
    const bool prepared = query.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                            .arg(table, columns.join(QStringLiteral(", ")),
                                                 marks.join(QStringLiteral(", "))));
    if (prepared) {
        for (const QVariantList &column : values)
            query.addBindValue(column);
    }
    if (!prepared || !query.execBatch()) {
        error = FillMessage(table, query);
        return false;
    }
    return true;
}

QStringList DBManagerThread::UserTables(QSqlDatabase &database, QString &error)
{
    QStringList tables;
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT RDB$RELATION_NAME FROM RDB$RELATIONS WHERE "
                                   "COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$VIEW_BLR IS NULL"))) {
        error = LoadMessage(QStringLiteral("RDB$RELATIONS"), query);
        return tables;
    }
    while (query.next())
        tables << query.value(0).toString().trimmed();
    return tables;
}

bool DBManagerThread::PageSize(QSqlDatabase &database, int &pageSize, QString &error)
{
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("SELECT MON$PAGE_SIZE FROM MON$DATABASE")) || !query.next()) {
        error = LoadMessage(QStringLiteral("MON$DATABASE"), query);
        return false;
    }
    pageSize = query.value(0).toInt();
    return true;
}

bool DBManagerThread::CreateTables(QSqlDatabase &database, QString &error)
{
    QString listError;
    const QStringList existing = UserTables(database, listError);
    if (!listError.isEmpty()) {
        error = listError;
        return false;
    }
    for (const ProjectDbSchema::Table &table : ProjectDbSchema::Tables()) {
        if (existing.contains(table.name))
            continue;
        QSqlError sqlError;
        if (!execCommitted(database, ProjectDbSchema::CreateStatement(table), sqlError)) {
            error = CreateMessage(table.name, sqlError.driverText(), sqlError.databaseText());
            return false;
        }
    }
    return true;
}

bool DBManagerThread::AddMissingColumns(QSqlDatabase &database, QString &error)
{
    QString listError;
    const QStringList existing = UserTables(database, listError);
    if (!listError.isEmpty()) {
        error = listError;
        return false;
    }
    for (const ProjectDbSchema::Table &table : ProjectDbSchema::Tables()) {
        if (!existing.contains(table.name))
            continue;
        QList<StoredColumn> stored;
        QSqlError sqlError;
        if (!readColumns(database, table.name, stored, sqlError)) {
            error = tableMessage(UpdateTableText, table.name, sqlError.driverText(), sqlError.databaseText());
            return false;
        }
        QStringList storedNames;
        for (const StoredColumn &column : qAsConst(stored))
            storedNames << column.name;
        bool changed = false;
        for (const ProjectDbSchema::Column &column : table.columns) {
            if (storedNames.contains(ProjectDbSchema::StoredName(column.name)))
                continue;
            const QString statement = QStringLiteral("ALTER TABLE %1 ADD %2 %3").arg(table.name, column.name,
                                                                                   column.definition);
            if (!execCommitted(database, statement, sqlError)) {
                error = tableMessage(UpdateTableText, table.name, sqlError.driverText(), sqlError.databaseText());
                return false;
            }
            changed = true;
        }
        if (changed) {
            stored.clear();
            if (!readColumns(database, table.name, stored, sqlError)) {
                error = tableMessage(UpdateTableText, table.name, sqlError.driverText(), sqlError.databaseText());
                return false;
            }
        }
        // The readers take columns by position, and ADD appends: every column goes to its place.
        for (int index = 0; index < table.columns.size(); ++index) {
            const QString name = ProjectDbSchema::StoredName(table.columns.at(index).name);
            bool inPlace = false;
            for (const StoredColumn &column : qAsConst(stored))
                inPlace = inPlace || (column.name == name && column.position == index);
            if (inPlace)
                continue;
            const QString statement = QStringLiteral("ALTER TABLE %1 ALTER %2 POSITION %3")
                                          .arg(table.name, table.columns.at(index).name)
                                          .arg(index + 1);
            if (!execCommitted(database, statement, sqlError)) {
                error = tableMessage(UpdateTableText, table.name, sqlError.driverText(), sqlError.databaseText());
                return false;
            }
            stored.clear();
            if (!readColumns(database, table.name, stored, sqlError)) {
                error = tableMessage(UpdateTableText, table.name, sqlError.driverText(), sqlError.databaseText());
                return false;
            }
        }
    }
    return CreateTables(database, error);
}

bool DBManagerThread::GetFieldCharsetId(const QString &table, const QString &field, QString &error, int &number,
                                        QSqlDatabase *database)
{
    QSqlQuery query(database ? *database : db);
    query.prepare(QStringLiteral("select RDB$CHARACTER_SET_ID FROM RDB$FIELDS where RDB$FIELD_NAME = (select "
                                 "RDB$FIELD_SOURCE from RDB$RELATION_FIELDS T2 where T2.RDB$RELATION_NAME = ? "
                                 "and T2.RDB$FIELD_NAME = ?)"));
    query.addBindValue(table);
    query.addBindValue(field);
    if (!query.exec() || !query.next()) {
        error = LoadMessage(QStringLiteral("RDB$FIELDS"), query);
        return false;
    }
    number = query.value(0).toInt();
    return true;
}

bool DBManagerThread::GetUnicodeCharsetId(int &number, QString &error, QSqlDatabase *database)
{
    QSqlQuery query(database ? *database : db);
    if (!query.exec(QStringLiteral("select RDB$CHARACTER_SET_ID from RDB$CHARACTER_SETS where "
                                   "RDB$CHARACTER_SET_NAME = 'UNICODE_FSS'"))
        || !query.next()) {
        error = LoadMessage(QStringLiteral("RDB$CHARACTER_SETS"), query);
        return false;
    }
    number = query.value(0).toInt();
    return true;
}

bool DBManagerThread::AnalyzeFileObjects(const QString &fileId, QList<QUuid> &objects, bool synchronise,
                                         int &highestId, QString *error, QSqlDatabase *database)
{
    QSqlDatabase &target = database ? *database : db;
    QSqlQuery query(target);
    query.setForwardOnly(true);
    const QString statement = synchronise ? QStringLiteral("select ID, qUuidFile, qUuidObj from FILE_OBJECTS")
                                          : QStringLiteral("select ID from FILE_OBJECTS");
    if (!query.exec(statement)) {
        if (error)
            *error = LoadMessage(QStringLiteral("FILE_OBJECTS"), query);
        return false;
    }
    QStringList obsolete;
    while (query.next()) {
        const int id = query.value(0).toInt();
        highestId = qMax(highestId, id);
        if (!synchronise || query.value(1).toString().trimmed() != fileId)
            continue;
        const QUuid object(query.value(2).toString().trimmed());
        if (objects.contains(object))
            objects.removeAll(object);
        else
            obsolete << QString::number(id);
    }
    query.clear();
    for (int start = 0; start < obsolete.size(); start += MaxIdsPerStatement) {
        const QStringList part = obsolete.mid(start, MaxIdsPerStatement);
        QSqlQuery remove(target);
        if (!remove.exec(QStringLiteral("DELETE FROM FILE_OBJECTS WHERE ID IN(%1)").arg(part.join(QLatin1Char(','))))) {
            if (error)
                *error = FillMessage(QStringLiteral("FILE_OBJECTS"), remove);
            return false;
        }
    }
    return true;
}

void DBManagerThread::run()
{
    const QString connection = QLatin1String(PROJECT_DB_WORKER_CONNECTION);
    if (mode == ModeCopy) {
        runCopy();
        return;
    }
    {
        QSqlDatabase database;
        QString error;
        if (!OpenConnection(connection, databasePath, database, error))
            errorText = updateMessage(QString(), database.lastError());
        else
            runUpdate(database);
    }
    CloseConnection(connection);
}

bool DBManagerThread::runUpdate(QSqlDatabase &database)
{
    QSqlError sqlError;
    for (int index = 0; index < commands.size(); ++index) {
        if (!execCommitted(database, commands.at(index).statement, sqlError)) {
            errorText = updateMessage(commands.at(index).statement, sqlError);
            return false;
        }
        emit SetProgress((index + 1) * 100 / commands.size());
    }
    if (runMigrations) {
        if (!runMigrationSteps(database))
            return false;
    }
    const QString statement = QStringLiteral("UPDATE PROJECT_DATA SET project_version = %1, project_version_minor = "
                                             "%2 WHERE ID = 1")
                                  .arg(PROJECT_DB_VERSION)
                                  .arg(PROJECT_DB_VERSION_MINOR);
    if (!execCommitted(database, statement, sqlError)) {
        errorText = updateMessage(statement, sqlError);
        return false;
    }
    if (projectRecord) {
        projectRecord->version = PROJECT_DB_VERSION;
        projectRecord->versionMinor = PROJECT_DB_VERSION_MINOR;
    }
    return true;
}

bool DBManagerThread::runMigrationSteps(QSqlDatabase &database)
{
    QString error;
    const QStringList tables = UserTables(database, error);
    if (!error.isEmpty()) {
        errorText = error;
        return false;
    }
    if (tables.contains(QStringLiteral("FONT_INFO")) && !migrateFontInfo(database))
        return false;
    QList<StoredColumn> pieceColumns;
    QSqlError sqlError;
    bool piecesWithoutIds = false;
    if (tables.contains(QStringLiteral("DISTRICT_PIECES"))) {
        if (!readColumns(database, QStringLiteral("DISTRICT_PIECES"), pieceColumns, sqlError)) {
            errorText = tableMessage(LoadText, QStringLiteral("DISTRICT_PIECES"), sqlError.driverText(),
                                     sqlError.databaseText());
            return false;
        }
        piecesWithoutIds = true;
        for (const StoredColumn &column : qAsConst(pieceColumns))
            piecesWithoutIds = piecesWithoutIds && column.name != QStringLiteral("QUUID");
    }
    if (!AddMissingColumns(database, errorText))
        return false;
    return !piecesWithoutIds || migrateDistrictPieces(database);
}

bool DBManagerThread::migrateFontInfo(QSqlDatabase &database)
{
    QSet<QString> templates;
    {
        QSqlQuery query(database);
        if (!query.exec(QStringLiteral("select Template from FONT_TEMPLATES"))) {
            errorText = LoadMessage(QStringLiteral("FONT_TEMPLATES"), query);
            return false;
        }
        while (query.next())
            templates.insert(query.value(0).toString().trimmed());
    }
    QMap<int, ItemFontInfo> fonts;
    if (!readFontInfo(database, fonts, errorText))
        return false;
    if (!database.transaction()) {
        errorText = updateMessage(QStringLiteral("FONT_INFO"), database.lastError());
        return false;
    }
    const QStringList itemTables{QStringLiteral("NODE"), QStringLiteral("PARTICIPANT"), QStringLiteral("GALLERY"),
                                 QStringLiteral("PROG_TABLE")};
    for (auto font = fonts.cbegin(); font != fonts.cend(); ++font) {
        const QString &templateName = font->FontTemplate;
        if (!templateName.isEmpty() && templates.contains(templateName)) {
            for (const QString &table : itemTables) {
                QSqlQuery update(database);
                update.prepare(QStringLiteral("UPDATE %1 SET Template = ? WHERE ID = ?").arg(table));
                update.addBindValue(templateName);
                update.addBindValue(font.key());
                if (!update.exec()) {
                    errorText = FillMessage(table, update);
                    database.rollback();
                    return false;
                }
            }
            continue;
        }
        QSqlQuery insert(database);
        insert.prepare(QStringLiteral("UPDATE OR INSERT INTO FONT_TEMPLATES_CUSTOM (ID, Font_Family, Font_Size, Icon, "
                                      "IsBold, IsItalic, Font_Color, Determine, Icon_Color, IsUnderline, IsStrikeOut) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0)"));
        insert.addBindValue(font.key());
        insert.addBindValue(font->FontFamily);
        insert.addBindValue(font->FontSize);
        insert.addBindValue(font->FontIcon);
        insert.addBindValue(int(font->FontBold));
        insert.addBindValue(int(font->FontItalic));
        insert.addBindValue(font->FontColor);
        insert.addBindValue(int(font->FontStandard));
        insert.addBindValue(font->FontIconColor);
        if (!insert.exec()) {
            errorText = FillMessage(QStringLiteral("FONT_TEMPLATES_CUSTOM"), insert);
            database.rollback();
            return false;
        }
    }
    if (!database.commit()) {
        errorText = updateMessage(QStringLiteral("FONT_INFO"), database.lastError());
        database.rollback();
        return false;
    }
    QSqlError sqlError;
    const QString drop = QStringLiteral("DROP TABLE FONT_INFO");
    if (!execCommitted(database, drop, sqlError)) {
        errorText = updateMessage(drop, sqlError);
        return false;
    }
    return true;
}

bool DBManagerThread::migrateDistrictPieces(QSqlDatabase &database)
{
    // Pieces of the older layout had no identifier of their own: each gets a new one.
    QList<int> ids;
    {
        QSqlQuery query(database);
        query.setForwardOnly(true);
        if (!query.exec(QStringLiteral("select ID from DISTRICT_PIECES where qUuid is null"))) {
            errorText = LoadMessage(QStringLiteral("DISTRICT_PIECES"), query);
            return false;
        }
        while (query.next())
            ids << query.value(0).toInt();
    }
    if (!database.transaction()) {
        errorText = updateMessage(QStringLiteral("DISTRICT_PIECES"), database.lastError());
        return false;
    }
    QSqlQuery update(database);
    update.prepare(QStringLiteral("UPDATE DISTRICT_PIECES SET qUuid = ? WHERE ID = ?"));
    for (int id : qAsConst(ids)) {
        update.bindValue(0, QUuid::createUuid().toString(QUuid::WithoutBraces));
        update.bindValue(1, id);
        if (!update.exec()) {
            errorText = FillMessage(QStringLiteral("DISTRICT_PIECES"), update);
            database.rollback();
            return false;
        }
    }
    update.clear();
    if (!database.commit()) {
        errorText = updateMessage(QStringLiteral("DISTRICT_PIECES"), database.lastError());
        database.rollback();
        return false;
    }
    return true;
}

bool DBManagerThread::runCopy()
{
    const QString sourceName = QLatin1String(PROJECT_DB_WORKER_CONNECTION);
    const QString targetName = sourceName + QStringLiteral("_NEW");
    const QString newPath = databasePath + QStringLiteral(".new");
    QFile::remove(newPath);
    if (!QFile::copy(databasePath, backupPath)) {
        QFile::remove(backupPath);
        errorText = QCoreApplication::translate("DBManager", "Cannot back up %1.").arg(databasePath);
        return false;
    }
    QString error;
    bool copied = false;
    if (!FB_CreateNewDatabaseFile(newPath, QLatin1String(PROJECT_DB_CHARSET), QString(), PROJECT_DB_PAGE_SIZE,
                                  error)) {
        errorText = QCoreApplication::translate("DBManager", "Cannot create database file %1.").arg(newPath)
                    + QLatin1Char('\n') + error;
    } else {
        {
            QSqlDatabase source;
            QSqlDatabase target;
            if (!OpenConnection(sourceName, databasePath, source, error)
                || !OpenConnection(targetName, newPath, target, error))
                errorText = error;
            else
                copied = copyInto(source, target);
        }
        CloseConnection(sourceName);
        CloseConnection(targetName);
    }
    // The original is replaced only by a complete copy, in one step; after a failure it is as it
    // was, so neither the partial copy nor the backup is kept.
    if (copied
        && std::rename(QFile::encodeName(newPath).constData(), QFile::encodeName(databasePath).constData()) != 0) {
        errorText = QCoreApplication::translate("DBManager", "Cannot replace %1.").arg(databasePath);
        copied = false;
    }
    if (!copied) {
        QFile::remove(newPath);
        QFile::remove(backupPath);
    }
    return copied;
}

bool DBManagerThread::copyInto(QSqlDatabase &source, QSqlDatabase &target)
{
    QString error;
    const QStringList tables = UserTables(source, error);
    if (!error.isEmpty() || !CreateTables(target, error)) {
        errorText = error;
        return false;
    }
    for (const QString &table : tables) {
        if (!ProjectDbSchema::FindTable(table) && !recreateTable(source, target, table, errorText))
            return false;
    }
    if (!AddMissingColumns(target, errorText))
        return false;
    for (int index = 0; index < tables.size(); ++index) {
        const QString &table = tables.at(index);
        QList<StoredColumn> targetColumns;
        QSqlError sqlError;
        if (!readColumns(target, table, targetColumns, sqlError)) {
            errorText = tableMessage(LoadText, table, sqlError.driverText(), sqlError.databaseText());
            return false;
        }
        QSqlQuery rows(source);
        rows.setForwardOnly(true);
        if (!rows.exec(QStringLiteral("SELECT * FROM \"%1\"").arg(table))) {
            errorText = LoadMessage(table, rows);
            return false;
        }
        const QSqlRecord record = rows.record();
        QStringList names;
        QStringList marks;
        QList<int> sourceIndexes;
        for (const StoredColumn &column : qAsConst(targetColumns)) {
            const int sourceIndex = record.indexOf(column.name);
            if (sourceIndex < 0)
                continue;
            names << QLatin1Char('"') + column.name + QLatin1Char('"');
            marks << QStringLiteral("?");
            sourceIndexes << sourceIndex;
        }
        const QString statement = QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                                      .arg(table, names.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
        // A prepared statement belongs to the transaction it was prepared in: each batch prepares anew.
        std::unique_ptr<QSqlQuery> insert;
        int pending = 0;
        bool more = rows.next();
        while (more) {
            if (!insert) {
                if (!target.transaction()) {
                    errorText = tableMessage(FillText, table, target.lastError().driverText(),
                                             target.lastError().databaseText());
                    return false;
                }
                insert = std::make_unique<QSqlQuery>(target);
                insert->prepare(statement);
            }
            for (int column = 0; column < sourceIndexes.size(); ++column)
                insert->bindValue(column, rows.value(sourceIndexes.at(column)));
            if (!insert->exec()) {
                errorText = FillMessage(table, *insert);
                insert.reset();
                target.rollback();
                return false;
            }
            more = rows.next();
            if (++pending == CopyBatchRows || !more) {
                pending = 0;
                insert.reset();
                if (!target.commit()) {
                    errorText = tableMessage(FillText, table, target.lastError().driverText(),
                                             target.lastError().databaseText());
                    target.rollback();
                    return false;
                }
            }
        }
        if (rows.lastError().isValid()) {
            errorText = LoadMessage(table, rows);
            return false;
        }
        emit SetProgress((index + 1) * 100 / tables.size());
    }
    return true;
}
