#pragma once

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>

// A project database file for a test, open on a connection of its own while the object lives.
class ProjectDbTestFile
{
public:
    // Creates the file with the given page size; with tables, every fixed table of the schema.
    ProjectDbTestFile(const QString &path, int pageSize, bool withTables);
    // Opens a file that exists.
    explicit ProjectDbTestFile(const QString &path);
    ~ProjectDbTestFile();
    ProjectDbTestFile(const ProjectDbTestFile &) = delete;
    ProjectDbTestFile &operator=(const ProjectDbTestFile &) = delete;

    bool isValid() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }
    QString path() const { return m_path; }
    bool execute(const QStringList &statements);
    QVariantList column(const QString &statement);
    QStringList tables();
    int rowCount(const QString &table);
    int pageSize();
    // Positions of the table's columns, by stored name.
    QStringList columnsInOrder(const QString &table);
    void close();
    bool reopen();
    QSqlDatabase database() const;

private:
    QString m_path;
    QString m_connection;
    QString m_error;
};

// The application's default connection on a file, as the manager's table members use it; closed
// and removed with the object.
class DefaultConnection
{
public:
    explicit DefaultConnection(const QString &path);
    ~DefaultConnection();
    DefaultConnection(const DefaultConnection &) = delete;
    DefaultConnection &operator=(const DefaultConnection &) = delete;
    bool isOpen() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }

private:
    QString m_error;
};

// What a failed write must leave as it was: the rows of every table, the read-only switch, the
// modification time and the names in the file's folder. Taking it leaves the file's time as it was.
struct FileState
{
    QMap<QString, QList<QVariantList>> rows;
    bool readOnly = false;
    QDateTime modified;
    QStringList folder;
};
FileState fileState(const QString &path);
// The first thing in which the states differ; empty when they are the same.
QString stateDifference(const FileState &before, const FileState &after);
// The engine's own read-only switch of the file, turned through its services.
void setReadOnlySwitch(const QString &path, bool readOnly);

void shutdownFirebird();
