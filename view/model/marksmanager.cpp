#include "marksmanager.h"

#include "dozdatabaseconnection.h"
#include "dozmessagelogger.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QVariant>

namespace {

const QString MarksTable = QStringLiteral("TABLE_MARKS");
const QString CommentsTable = QStringLiteral("TABLE_COMMENTS");
const QString ExchangeFilter = QStringLiteral("*.diz-mb");
const QString ExchangeSuffix = QStringLiteral(".diz-mb");
const QString ExchangeGroup = QStringLiteral("Marks-Comments");

const QStringList CreateStatements = {
    QStringLiteral("CREATE TABLE TABLE_MARKS (UID CHAR(36) CHARACTER SET NONE, CREATOR VARCHAR(64), "
                   "MODIFIER VARCHAR(64), DTCREATED TIMESTAMP, DTMODIFIED TIMESTAMP, CELL_ID INTEGER NOT NULL, "
                   "COL_TYPE INTEGER NOT NULL, TABLE_ID INTEGER NOT NULL, MARK_INDEX SMALLINT, "
                   "CONSTRAINT PK_TABLE_MARKS PRIMARY KEY (TABLE_ID, COL_TYPE, CELL_ID))"),
    QStringLiteral("CREATE TABLE TABLE_COMMENTS (UID CHAR(36) CHARACTER SET NONE NOT NULL, CREATOR VARCHAR(64), "
                   "MODIFIER VARCHAR(64), DTCREATED TIMESTAMP, DTMODIFIED TIMESTAMP, COMMENT_DATA BLOB SUB_TYPE TEXT, "
                   "DELETE_FLAG SMALLINT, CELL_ID INTEGER NOT NULL, COL_TYPE INTEGER NOT NULL, "
                   "TABLE_ID INTEGER NOT NULL, CONSTRAINT PK_TABLE_COMMENTS PRIMARY KEY (UID))")};

// Reads the five shared fields from the first five columns.
void readCommon(const QSqlQuery &query, MarkCommentBase &record)
{
    record.uid = query.value(0).toString().trimmed();
    record.creator = query.value(1).toString();
    record.modifier = query.value(2).toString();
    record.created = query.value(3).toDateTime();
    record.modified = query.value(4).toDateTime();
}

void bindCommon(QSqlQuery &query, const MarkCommentBase &record)
{
    query.addBindValue(record.uid);
    query.addBindValue(record.creator);
    query.addBindValue(record.modifier);
    query.addBindValue(record.created);
    query.addBindValue(record.modified);
}

void writeCommon(QSettings &file, const MarkCommentBase &record, int row, int kind)
{
    file.setValue(QStringLiteral("UID"), record.uid);
    file.setValue(QStringLiteral("CREATOR"), record.creator);
    file.setValue(QStringLiteral("MODIFIER"), record.modifier);
    file.setValue(QStringLiteral("CREATED"), record.created.toString(Qt::ISODateWithMs));
    file.setValue(QStringLiteral("MODIFIED"), record.modified.toString(Qt::ISODateWithMs));
    file.setValue(QStringLiteral("CELL_ID"), row);
    file.setValue(QStringLiteral("COL_ID"), kind);
}

void readCommon(const QSettings &file, MarkCommentBase &record, int &row, int &kind)
{
    record.uid = file.value(QStringLiteral("UID")).toString();
    record.creator = file.value(QStringLiteral("CREATOR")).toString();
    record.modifier = file.value(QStringLiteral("MODIFIER")).toString();
    record.created = QDateTime::fromString(file.value(QStringLiteral("CREATED")).toString(), Qt::ISODateWithMs);
    record.modified = QDateTime::fromString(file.value(QStringLiteral("MODIFIED")).toString(), Qt::ISODateWithMs);
    row = file.value(QStringLiteral("CELL_ID")).toInt();
    kind = file.value(QStringLiteral("COL_ID")).toInt();
}

// A held record gives way only to a newer one.
bool takesOver(const MarkCommentBase *held, const MarkCommentBase &incoming)
{
    return !held || held->modified < incoming.modified;
}

} // namespace

MarksManager::MarksManager(QWidget *widget, DozDatabaseConnection *connection)
    : QObject(widget)
    , m_widget(widget)
    , m_connection(connection)
    , m_lastFolder(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
{
}

void MarksManager::SetProjectIdentityProvider(std::function<QPair<Ruv::ObjectId, QString>()> provider)
{
    m_projectIdentity = std::move(provider);
}

QPair<Ruv::ObjectId, QString> MarksManager::ProjectIdentity() const
{
    return m_projectIdentity ? m_projectIdentity() : QPair<Ruv::ObjectId, QString>();
}

void MarksManager::ClearMarks()
{
    m_marks.clear();
    m_comments.clear();
}

void MarksManager::LoadMarks()
{
    ClearMarks();
    if (!m_connection || !m_connection->IsDatabaseOpen())
        return;
    const QStringList tables = m_connection->Database().tables();
    if (tables.contains(MarksTable, Qt::CaseInsensitive)) {
        QSqlQuery query(m_connection->Database());
        query.setForwardOnly(true);
        if (query.exec(QStringLiteral("SELECT UID, CREATOR, MODIFIER, DTCREATED, DTMODIFIED, CELL_ID, COL_TYPE, "
                                      "TABLE_ID, MARK_INDEX FROM TABLE_MARKS"))) {
            while (query.next()) {
                MarkObject mark;
                readCommon(query, mark);
                mark.markIndex = query.value(8).toInt();
                m_marks[query.value(7).toInt()][query.value(6).toInt()][query.value(5).toInt()] = mark;
            }
        } else {
            DozAddSqlError(query.lastError().text());
        }
    }
    if (tables.contains(CommentsTable, Qt::CaseInsensitive)) {
        QSqlQuery query(m_connection->Database());
        query.setForwardOnly(true);
        if (query.exec(QStringLiteral("SELECT UID, CREATOR, MODIFIER, DTCREATED, DTMODIFIED, CELL_ID, COL_TYPE, "
                                      "TABLE_ID, COMMENT_DATA, DELETE_FLAG FROM TABLE_COMMENTS"))) {
            while (query.next()) {
                CommentObject comment;
                readCommon(query, comment);
                comment.text = query.value(8).toString();
                comment.deleted = query.value(9).toInt() != 0;
                m_comments[query.value(7).toInt()][query.value(6).toInt()][query.value(5).toInt()][comment.uid] =
                    comment;
            }
        } else {
            DozAddSqlError(query.lastError().text());
        }
    }
}

void MarksManager::GetTableMarks(int tableId, TableMarks &marks) const
{
    const auto it = m_marks.constFind(tableId);
    if (it != m_marks.cend())
        marks = it.value();
}

void MarksManager::GetTableComments(int tableId, TableComments &comments) const
{
    const auto it = m_comments.constFind(tableId);
    if (it != m_comments.cend())
        comments = it.value();
}

bool MarksManager::EnsureTables()
{
    if (!m_connection || !m_connection->IsDatabaseOpen())
        return false;
    const QStringList tables = m_connection->Database().tables();
    const QStringList names = {MarksTable, CommentsTable};
    for (int i = 0; i < names.size(); ++i) {
        if (tables.contains(names.at(i), Qt::CaseInsensitive))
            continue;
        // Definitions take effect at commit, before the rows that use them are written.
        m_connection->BeginTransaction();
        QSqlQuery query(m_connection->Database());
        const bool created = query.exec(CreateStatements.at(i));
        if (!created || !m_connection->CommitTransaction()) {
            ReportError(names.at(i), &query);
            m_connection->RollbackTransaction();
            return false;
        }
    }
    return true;
}

void MarksManager::ReportError(const QString &table, const QSqlQuery *query)
{
    const QSqlError error = query && query->lastError().isValid() ? query->lastError()
                                                                   : m_connection->Database().lastError();
    DozAddSqlError(error.text());
    QMessageBox::critical(m_widget, tr("FireBird error"),
                          tr("Cannot fill %1 table.\n\nFirebird info:\n%2\n%3")
                              .arg(table, error.databaseText(), error.driverText()));
}

bool MarksManager::WriteMarks(int tableId, const TableMarks &marks, bool replace)
{
    if (!EnsureTables())
        return false;
    m_connection->BeginTransaction();
    QSqlQuery query(m_connection->Database());
    bool written = true;
    if (replace) {
        query.prepare(QStringLiteral("DELETE FROM TABLE_MARKS WHERE TABLE_ID = ?"));
        query.addBindValue(tableId);
        written = query.exec();
    }
    if (written)
        written = query.prepare(QStringLiteral("UPDATE OR INSERT INTO TABLE_MARKS (UID, CREATOR, MODIFIER, "
                                               "DTCREATED, DTMODIFIED, CELL_ID, COL_TYPE, TABLE_ID, MARK_INDEX) "
                                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (auto kind = marks.cbegin(); written && kind != marks.cend(); ++kind) {
        for (auto row = kind.value().cbegin(); written && row != kind.value().cend(); ++row) {
            bindCommon(query, row.value());
            query.addBindValue(row.key());
            query.addBindValue(kind.key());
            query.addBindValue(tableId);
            query.addBindValue(row.value().markIndex);
            written = query.exec();
        }
    }
    if (!written || !m_connection->CommitTransaction()) {
        ReportError(MarksTable, &query);
        m_connection->RollbackTransaction();
        return false;
    }
    return true;
}

bool MarksManager::WriteComments(int tableId, const QList<QPair<QPair<int, int>, CommentObject>> &comments,
                                 bool replace)
{
    if (!EnsureTables())
        return false;
    m_connection->BeginTransaction();
    QSqlQuery query(m_connection->Database());
    bool written = true;
    if (replace) {
        query.prepare(QStringLiteral("DELETE FROM TABLE_COMMENTS WHERE TABLE_ID = ?"));
        query.addBindValue(tableId);
        written = query.exec();
    }
    if (written)
        written = query.prepare(QStringLiteral("UPDATE OR INSERT INTO TABLE_COMMENTS (UID, CREATOR, MODIFIER, "
                                               "DTCREATED, DTMODIFIED, COMMENT_DATA, DELETE_FLAG, CELL_ID, "
                                               "COL_TYPE, TABLE_ID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (int i = 0; written && i < comments.size(); ++i) {
        const CommentObject &comment = comments.at(i).second;
        bindCommon(query, comment);
        query.addBindValue(comment.text);
        query.addBindValue(comment.deleted ? 1 : 0);
        query.addBindValue(comments.at(i).first.second);
        query.addBindValue(comments.at(i).first.first);
        query.addBindValue(tableId);
        written = query.exec();
    }
    if (!written || !m_connection->CommitTransaction()) {
        ReportError(CommentsTable, &query);
        m_connection->RollbackTransaction();
        return false;
    }
    return true;
}

bool MarksManager::SaveMarks(int tableId, const TableMarks &marks, bool replace)
{
    m_marks.insert(tableId, marks);
    return WriteMarks(tableId, marks, replace);
}

bool MarksManager::SaveComments(int tableId, const TableComments &comments, bool replace)
{
    m_comments.insert(tableId, comments);
    QList<QPair<QPair<int, int>, CommentObject>> rows;
    for (auto kind = comments.cbegin(); kind != comments.cend(); ++kind) {
        for (auto row = kind.value().cbegin(); row != kind.value().cend(); ++row) {
            for (const CommentObject &comment : row.value())
                rows.append({{kind.key(), row.key()}, comment});
        }
    }
    return WriteComments(tableId, rows, replace);
}

bool MarksManager::SaveComment(int tableId, const CommentObject &comment, int rowId, int kind)
{
    QMap<QString, CommentObject> &cell = m_comments[tableId][kind][rowId];
    const auto held = cell.constFind(comment.uid);
    if (!takesOver(held == cell.cend() ? nullptr : &held.value(), comment))
        return true;
    cell.insert(comment.uid, comment);
    return WriteComments(tableId, {{{kind, rowId}, comment}}, false);
}

QString MarksManager::ProposedFile(const QString &tableName) const
{
    return QDir(m_lastFolder).filePath(ProjectIdentity().second + QStringLiteral(" - ") + tableName
                                       + ExchangeSuffix);
}

QString MarksManager::AskExchangeFile(bool forExport, const QString &proposed)
{
    if (forExport)
        return QFileDialog::getSaveFileName(m_widget, tr("Export marks and comments"), proposed, ExchangeFilter);
    return QFileDialog::getOpenFileName(m_widget, tr("Import marks and comments"), proposed, ExchangeFilter);
}

void MarksManager::ExportMarks(int tableId, const QString &tableName, const TableMarks &marks,
                               const TableComments &comments)
{
    const QString path = AskExchangeFile(true, ProposedFile(tableName));
    if (path.isEmpty())
        return;
    m_lastFolder = QFileInfo(path).absolutePath();
    WriteExchangeFile(path, tableId, tableName, marks, comments);
}

void MarksManager::WriteExchangeFile(const QString &path, int tableId, const QString &tableName,
                                     const TableMarks &marks, const TableComments &comments) const
{
    QFile::remove(path);
    QSettings file(path, QSettings::IniFormat);
    const QPair<Ruv::ObjectId, QString> project = ProjectIdentity();
    file.beginGroup(ExchangeGroup);
    file.setValue(QStringLiteral("PROJECT_UID"), QString::fromLatin1(project.first.c_str()));
    file.setValue(QStringLiteral("PROJECT_NAME"), project.second);
    file.setValue(QStringLiteral("TABLE_ID"), tableId);
    file.setValue(QStringLiteral("TABLE_NAME"), tableName);
    file.beginWriteArray(QStringLiteral("MARKS"));
    int index = 0;
    for (auto kind = marks.cbegin(); kind != marks.cend(); ++kind) {
        for (auto row = kind.value().cbegin(); row != kind.value().cend(); ++row) {
            file.setArrayIndex(index++);
            writeCommon(file, row.value(), row.key(), kind.key());
            file.setValue(QStringLiteral("MARK_INDEX"), row.value().markIndex);
        }
    }
    file.endArray();
    file.beginWriteArray(QStringLiteral("COMMENTS"));
    index = 0;
    for (auto kind = comments.cbegin(); kind != comments.cend(); ++kind) {
        for (auto row = kind.value().cbegin(); row != kind.value().cend(); ++row) {
            for (const CommentObject &comment : row.value()) {
                file.setArrayIndex(index++);
                writeCommon(file, comment, row.key(), kind.key());
                file.setValue(QStringLiteral("TEXT"), comment.text.toUtf8());
                file.setValue(QStringLiteral("DEL_FLAG"), comment.deleted ? 1 : 0);
            }
        }
    }
    file.endArray();
    file.endGroup();
    file.sync();
}

bool MarksManager::ImportMarks(int tableId, const QString &tableName, TableMarks &marks, TableComments &comments,
                               bool *marksSaved)
{
    const QString path = AskExchangeFile(false, ProposedFile(tableName));
    if (path.isEmpty())
        return false;
    m_lastFolder = QFileInfo(path).absolutePath();
    return ReadExchangeFile(path, tableId, tableName, marks, comments, marksSaved);
}

bool MarksManager::ReadExchangeFile(const QString &path, int tableId, const QString &tableName, TableMarks &marks,
                                    TableComments &comments, bool *marksSaved)
{
    QSettings file(path, QSettings::IniFormat);
    file.beginGroup(ExchangeGroup);
    const QPair<Ruv::ObjectId, QString> project = ProjectIdentity();
    const QString fileProject = file.value(QStringLiteral("PROJECT_UID")).toString();
    if (fileProject != QString::fromLatin1(project.first.c_str())
        || file.value(QStringLiteral("TABLE_ID")).toInt() != tableId) {
        QMessageBox::critical(
            m_widget, tr("Import marks and comments"),
            tr("Import marks and comments failed because export source/tree item and destination do not match.\n\n")
                + tr("Export source\nProject description\t%1\nTree item\t%2")
                      .arg(file.value(QStringLiteral("PROJECT_NAME")).toString(),
                           file.value(QStringLiteral("TABLE_NAME")).toString())
                + QStringLiteral("\n\n")
                + tr("Current project\nProject description\t%1\nTree item\t%2").arg(project.second, tableName));
        return false;
    }

    bool marksChanged = false;
    const int markCount = file.beginReadArray(QStringLiteral("MARKS"));
    for (int i = 0; i < markCount; ++i) {
        file.setArrayIndex(i);
        MarkObject mark;
        int row = 0;
        int kind = 0;
        readCommon(file, mark, row, kind);
        mark.markIndex = file.value(QStringLiteral("MARK_INDEX")).toInt();
        QMap<int, MarkObject> &column = marks[kind];
        const auto held = column.constFind(row);
        if (takesOver(held == column.cend() ? nullptr : &held.value(), mark)) {
            column.insert(row, mark);
            marksChanged = true;
        }
    }
    file.endArray();

    bool commentsChanged = false;
    const int commentCount = file.beginReadArray(QStringLiteral("COMMENTS"));
    for (int i = 0; i < commentCount; ++i) {
        file.setArrayIndex(i);
        CommentObject comment;
        int row = 0;
        int kind = 0;
        readCommon(file, comment, row, kind);
        comment.text = QString::fromUtf8(file.value(QStringLiteral("TEXT")).toByteArray());
        comment.deleted = file.value(QStringLiteral("DEL_FLAG")).toInt() != 0;
        QMap<QString, CommentObject> &cell = comments[kind][row];
        const auto held = cell.constFind(comment.uid);
        if (takesOver(held == cell.cend() ? nullptr : &held.value(), comment)) {
            cell.insert(comment.uid, comment);
            commentsChanged = true;
        }
    }
    file.endArray();

    if (marksChanged) {
        SaveMarks(tableId, marks, false);
        if (marksSaved)
            *marksSaved = true;
    }
    if (commentsChanged)
        SaveComments(tableId, comments, false);
    return marksChanged || commentsChanged;
}
