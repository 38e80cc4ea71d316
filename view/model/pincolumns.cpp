#include "pincolumns.h"

#include "recordfields.h"

#include <QDataStream>

namespace {

constexpr int OwnListCount = 10;
constexpr int FirstTopic = 0;
constexpr int FirstArgument = 3;
constexpr int EditorTopic = 6;
constexpr int FirstResponse = 7;

QStringList valuesOf(const QStringList *column)
{
    return column ? *column : QStringList();
}

QStringList emptyTexts(int count)
{
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts.append(QString());
    return texts;
}

// The ten lists as the record's pointers give them; missing columns give empty lists, a missing
// third argument column as many empty texts as the first has entries.
QList<QStringList> pointedLists(const PinColumns &c)
{
    QList<QStringList> lists;
    for (int i = 0; i < 3; ++i)
        lists.append(c.lTopicColumns.size() == 3 ? valuesOf(c.lTopicColumns.at(i)) : QStringList());
    if (c.lArgColumns.size() < 2) {
        lists << QStringList() << QStringList() << QStringList();
    } else {
        const QStringList first = valuesOf(c.lArgColumns.at(0));
        lists << first << valuesOf(c.lArgColumns.at(1))
              << (c.lArgColumns.size() > 2 ? valuesOf(c.lArgColumns.at(2)) : emptyTexts(first.size()));
    }
    lists.append(valuesOf(c.pEditorTopicColumn));
    for (int i = 0; i < 3; ++i)
        lists.append(c.lResponseColumns.size() >= 3 ? valuesOf(c.lResponseColumns.at(i)) : QStringList());
    return lists;
}

} // namespace

void PinColumns::Append(const PinColumns &other)
{
    iTableID = other.iTableID;
    mapEditorTopics.unite(other.mapEditorTopics);
    mapTooltips.unite(other.mapTooltips);
    while (lOwnColumns.size() < OwnListCount)
        lOwnColumns.append(QStringList());
    const QList<QStringList> lists = pointedLists(other);
    if (other.lTopicColumns.size() == 3) {
        for (int i = FirstTopic; i < FirstTopic + 3; ++i)
            lOwnColumns[i] += lists.at(i);
    }
    if (other.lArgColumns.size() > 1) {
        for (int i = FirstArgument; i < FirstArgument + 3; ++i)
            lOwnColumns[i] += lists.at(i);
    }
    if (other.pEditorTopicColumn)
        lOwnColumns[EditorTopic] += lists.at(EditorTopic);
    if (other.lResponseColumns.size() >= 3) {
        for (int i = FirstResponse; i < FirstResponse + 3; ++i)
            lOwnColumns[i] += lists.at(i);
    }
}

void PinColumns::AppendFromOwn(const PinColumns &other)
{
    iTableID = other.iTableID;
    mapEditorTopics.unite(other.mapEditorTopics);
    mapTooltips.unite(other.mapTooltips);
    while (lOwnColumns.size() < OwnListCount)
        lOwnColumns.append(QStringList());
    const QList<QStringList> &own = other.lOwnColumns;
    auto appendRange = [this, &own](int first, int count) {
        for (int i = first; i < first + count; ++i)
            lOwnColumns[i] += own.at(i);
    };
    if (own.size() > 2)
        appendRange(FirstTopic, 3);
    if (own.size() > 5)
        appendRange(FirstArgument, 3);
    if (own.size() > 6)
        appendRange(EditorTopic, 1);
    if (own.size() >= OwnListCount)
        appendRange(FirstResponse, 3);
}

void PinColumns::SetPointersFromOwn()
{
    if (lOwnColumns.size() > 2) {
        for (int i = FirstTopic; i < FirstTopic + 3; ++i)
            lTopicColumns.append(&lOwnColumns[i]);
    }
    if (lOwnColumns.size() > 5) {
        for (int i = FirstArgument; i < FirstArgument + 3; ++i)
            lArgColumns.append(&lOwnColumns[i]);
    }
    if (lOwnColumns.size() > 6)
        pEditorTopicColumn = &lOwnColumns[EditorTopic];
    if (lOwnColumns.size() >= OwnListCount) {
        for (int i = FirstResponse; i < FirstResponse + 3; ++i)
            lResponseColumns.append(&lOwnColumns[i]);
    }
}

void PinColumns::SaveExternInfo(QDataStream &stream) const
{
    RecordFields::write(stream, std::tie(iTableID, iStateID, strTableName, strStateTitle, mapEditorTopics,
                                         mapTooltips));
    for (const QStringList &list : pointedLists(*this))
        stream << list;
}

void PinColumns::LoadExternInfo(QDataStream &stream)
{
    mapEditorTopics.clear();
    mapTooltips.clear();
    RecordFields::readAll(stream, std::tie(iTableID, iStateID, strTableName, strStateTitle));
    QMultiMap<QString, QStringList> editorTopics;
    QMultiMap<QString, QString> tooltips;
    RecordFields::read(stream, editorTopics);
    RecordFields::read(stream, tooltips);
    mapEditorTopics.unite(editorTopics);
    mapTooltips.unite(tooltips);
    for (int i = 0; i < OwnListCount; ++i) {
        QStringList list;
        RecordFields::read(stream, list);
        lOwnColumns.append(list);
    }
    SetPointersFromOwn();
}
