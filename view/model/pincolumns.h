#pragma once

#include "nolu_view_global.h"

#include <QList>
#include <QMultiMap>
#include <QString>
#include <QStringList>

class QDataStream;

// The source columns that pins describe their objections from: of one process state of an
// objection table, or of several appended ones. The column pointers are borrowed, either from a
// table state or, after SetPointersFromOwn, from the record's own lists; a copy keeps its source's.
class NOLU_VIEW_EXPORT PinColumns
{
public:
    void Append(const PinColumns &other);
    void AppendFromOwn(const PinColumns &other);
    void SetPointersFromOwn();

    // Always ten text lists after the two maps.
    void SaveExternInfo(QDataStream &stream) const;
    // A list that fails to read counts as empty; the stream keeps its failed status.
    void LoadExternInfo(QDataStream &stream);

    // Editor to the topics of the rows the editor is entered in; one entry per appended source.
    QMultiMap<QString, QStringList> mapEditorTopics;
    // Column tooltips by column name.
    QMultiMap<QString, QString> mapTooltips;
    QList<const QStringList *> lTopicColumns;
    QList<const QStringList *> lArgColumns;
    QList<const QStringList *> lResponseColumns;
    const QStringList *pEditorTopicColumn = nullptr;
    // Topic 1 to 3, argument 1 to 3, editor topic, response 1 to 3.
    QList<QStringList> lOwnColumns;
    int iTableID = -1;
    int iStateID = -1;
    QString strTableName;
    QString strStateTitle;
};
