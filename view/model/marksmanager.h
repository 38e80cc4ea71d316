#pragma once

#include "commentobject.h"
#include "markobject.h"
#include "nolu_view_global.h"
#include "ruvobjectid.h"

#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>

#include <functional>

class DozDatabaseConnection;
class QSqlQuery;
class QWidget;

// The project's store of the marks and comments of objection table cells, kept per table in the
// user database and exchanged between copies of a project through ".diz-mb" files.
class NOLU_VIEW_EXPORT MarksManager : public QObject
{
    Q_OBJECT
public:
    // The widget owns the manager and parents its message boxes and dialogs.
    MarksManager(QWidget *widget, DozDatabaseConnection *connection);

    // The open project's object id and description, for the exchange files.
    void SetProjectIdentityProvider(std::function<QPair<Ruv::ObjectId, QString>()> provider);

    // Replaces what the manager holds by what the database holds; missing tables read as empty.
    void LoadMarks();
    void ClearMarks();

    // The caller's map becomes a copy when the manager holds data for the table.
    void GetTableMarks(int tableId, TableMarks &marks) const;
    void GetTableComments(int tableId, TableComments &comments) const;

    // The map becomes the table's; replace drops the table's stored rows first. False after a
    // database error, which is shown to the user; the manager keeps the new map all the same.
    bool SaveMarks(int tableId, const TableMarks &marks, bool replace);
    bool SaveComments(int tableId, const TableComments &comments, bool replace);
    // Newer wins: a stored comment with that uid that is not older stays.
    bool SaveComment(int tableId, const CommentObject &comment, int rowId, int kind);

    void ExportMarks(int tableId, const QString &tableName, const TableMarks &marks,
                     const TableComments &comments);
    // Merges the newer entries of a file exported from this project and table; true when
    // anything changed. marksSaved tells whether marks were written.
    bool ImportMarks(int tableId, const QString &tableName, TableMarks &marks, TableComments &comments,
                     bool *marksSaved);

protected:
    // Asks the user for the exchange file; empty when cancelled.
    virtual QString AskExchangeFile(bool forExport, const QString &proposed);

private:
    void WriteExchangeFile(const QString &path, int tableId, const QString &tableName, const TableMarks &marks,
                           const TableComments &comments) const;
    bool ReadExchangeFile(const QString &path, int tableId, const QString &tableName, TableMarks &marks,
                          TableComments &comments, bool *marksSaved);
    bool EnsureTables();
    bool WriteMarks(int tableId, const TableMarks &marks, bool replace);
    bool WriteComments(int tableId, const QList<QPair<QPair<int, int>, CommentObject>> &comments, bool replace);
    void ReportError(const QString &table, const QSqlQuery *query);
    QPair<Ruv::ObjectId, QString> ProjectIdentity() const;
    QString ProposedFile(const QString &tableName) const;

    QWidget *m_widget;
    DozDatabaseConnection *m_connection;
    std::function<QPair<Ruv::ObjectId, QString>()> m_projectIdentity;
    QMap<int, TableMarks> m_marks;
    QMap<int, TableComments> m_comments;
    QString m_lastFolder;
};
