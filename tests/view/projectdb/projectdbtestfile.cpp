#include "projectdbtestfile.h"

#include "dbmanagerthread.h"
#include "dozfirebirdadmin.h"
#include "fbengine.h"
#include "ktdbconn.h"
#include "projectdbconstants.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QUuid>
#include <QVariant>

ProjectDbTestFile::ProjectDbTestFile(const QString &path, int pageSize, bool withTables)
    : m_path(path)
    , m_connection(QStringLiteral("test_") + QUuid::createUuid().toString(QUuid::Id128))
{
    if (withTables) {
        // Creating the 46 tables takes a while; each page size is created once and copied.
        static QTemporaryDir templates;
        const QString templatePath = templates.filePath(QStringLiteral("template%1.dbi").arg(pageSize));
        if (!QFile::exists(templatePath)) {
            const QString connection = QStringLiteral("test_template");
            if (!FB_CreateNewDatabaseFile(templatePath, QStringLiteral("UTF8"), QString(), pageSize, m_error))
                return;
            {
                QSqlDatabase db;
                if (DBManagerThread::OpenConnection(connection, templatePath, db, m_error))
                    DBManagerThread::CreateTables(db, m_error);
            }
            DBManagerThread::CloseConnection(connection);
            if (!m_error.isEmpty()) {
                QFile::remove(templatePath);
                return;
            }
        }
        if (!QFile::copy(templatePath, path)) {
            m_error = QStringLiteral("cannot copy ") + templatePath;
            return;
        }
        reopen();
        return;
    }
    if (FB_CreateNewDatabaseFile(path, QStringLiteral("UTF8"), QString(), pageSize, m_error))
        reopen();
}

ProjectDbTestFile::ProjectDbTestFile(const QString &path)
    : m_path(path)
    , m_connection(QStringLiteral("test_") + QUuid::createUuid().toString(QUuid::Id128))
{
    reopen();
}

ProjectDbTestFile::~ProjectDbTestFile()
{
    close();
}

QSqlDatabase ProjectDbTestFile::database() const
{
    return QSqlDatabase::database(m_connection, false);
}

void ProjectDbTestFile::close()
{
    DBManagerThread::CloseConnection(m_connection);
}

bool ProjectDbTestFile::reopen()
{
    QSqlDatabase db;
    return DBManagerThread::OpenConnection(m_connection, m_path, db, m_error);
}

bool ProjectDbTestFile::execute(const QStringList &statements)
{
    QSqlDatabase db = database();
    for (const QString &statement : statements) {
        db.transaction();
        QSqlQuery query(db);
        if (!query.exec(statement)) {
            m_error = statement + QStringLiteral(": ") + query.lastError().text();
            query.clear();
            db.rollback();
            return false;
        }
        query.clear();
        if (!db.commit()) {
            m_error = statement + QStringLiteral(": ") + db.lastError().text();
            return false;
        }
    }
    return true;
}

QVariantList ProjectDbTestFile::column(const QString &statement)
{
    QVariantList values;
    QSqlQuery query(database());
    if (!query.exec(statement)) {
        m_error = query.lastError().text();
        return values;
    }
    while (query.next())
        values << query.value(0);
    return values;
}

QStringList ProjectDbTestFile::tables()
{
    QString error;
    QSqlDatabase db = database();
    QStringList names = DBManagerThread::UserTables(db, error);
    names.sort();
    return names;
}

int ProjectDbTestFile::rowCount(const QString &table)
{
    const QVariantList values = column(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(table));
    return values.isEmpty() ? -1 : values.first().toInt();
}

int ProjectDbTestFile::pageSize()
{
    int size = 0;
    QString error;
    QSqlDatabase db = database();
    DBManagerThread::PageSize(db, size, error);
    return size;
}

QStringList ProjectDbTestFile::columnsInOrder(const QString &table)
{
    QStringList names;
    QSqlQuery query(database());
    query.prepare(QStringLiteral("SELECT RDB$FIELD_NAME, RDB$FIELD_POSITION FROM RDB$RELATION_FIELDS WHERE "
                                 "RDB$RELATION_NAME = ? ORDER BY RDB$FIELD_POSITION"));
    query.addBindValue(table);
    query.exec();
    int expected = 0;
    while (query.next()) {
        // A gap or a repeated position would make readers by position take the wrong column.
        if (query.value(1).toInt() != expected++)
            names << QStringLiteral("<position %1>").arg(query.value(1).toInt());
        names << query.value(0).toString().trimmed();
    }
    return names;
}

DefaultConnection::DefaultConnection(const QString &path)
{
    QSqlDatabase db;
    DBManagerThread::OpenConnection(QString(), path, db, m_error);
}

DefaultConnection::~DefaultConnection()
{
    DBManagerThread::CloseConnection(QString());
}

FileState fileState(const QString &path)
{
    FileState state;
    const QFileInfo info(path);
    state.modified = info.lastModified().toUTC();
    state.folder = info.dir().entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                        QDir::Name);
    {
        ProjectDbTestFile file(path);
        state.readOnly = file.column(QStringLiteral("SELECT MON$READ_ONLY FROM MON$DATABASE")).value(0).toInt() == 1;
        for (const QString &table : file.tables()) {
            QList<QVariantList> &rows = state.rows[table];
            QSqlQuery query(file.database());
            query.setForwardOnly(true);
            if (!query.exec(QStringLiteral("SELECT * FROM \"%1\"").arg(table))) {
                rows << QVariantList{QStringLiteral("cannot read")};
                continue;
            }
            while (query.next()) {
                QVariantList row;
                for (int column = 0; column < query.record().count(); ++column)
                    row << query.value(column);
                rows << row;
            }
        }
    }
    // Reading a writable file touches its header.
    QFile file(path);
    if (file.open(QIODevice::ReadWrite))
        file.setFileTime(state.modified, QFileDevice::FileModificationTime);
    return state;
}

QString stateDifference(const FileState &before, const FileState &after)
{
    if (before.folder != after.folder)
        return QStringLiteral("folder %1 became %2").arg(before.folder.join(','), after.folder.join(','));
    if (before.readOnly != after.readOnly)
        return QStringLiteral("read-only %1 became %2").arg(before.readOnly).arg(after.readOnly);
    if (before.modified != after.modified)
        return QStringLiteral("time %1 became %2")
            .arg(before.modified.toString(Qt::ISODateWithMs), after.modified.toString(Qt::ISODateWithMs));
    if (before.rows.keys() != after.rows.keys())
        return QStringLiteral("tables %1 became %2").arg(before.rows.keys().join(','), after.rows.keys().join(','));
    for (auto table = before.rows.cbegin(); table != before.rows.cend(); ++table) {
        if (table.value() != after.rows.value(table.key()))
            return QStringLiteral("rows of %1 changed (%2 rows became %3)")
                .arg(table.key())
                .arg(table.value().size())
                .arg(after.rows.value(table.key()).size());
    }
    return QString();
}

void setReadOnlySwitch(const QString &path, bool readOnly)
{
    DBAD address(KT_DB_FIREBIRD, std::string(), QFile::encodeName(path).toStdString(), PROJECT_DB_USER,
                 ProjectDbAdminPassword().toStdString());
    KTSetDBReadOnly(address, readOnly ? 1 : 0);
}

void shutdownFirebird()
{
    Fb::Shutdown();
}
