#include "dbmanager.h"

#include "pincolumns.h"
#include "projectdbreader.h"
#include "projectdbschema.h"
#include "tableinfo.h"

#include <QBuffer>
#include <QDataStream>
#include <QDateTime>
#include <QFileInfo>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

const char ClearText[] = QT_TRANSLATE_NOOP("DBManager", "Cannot clear %1 table.\n\nFirebird info:\n%2\n%3");
const QString CommentSeparator = QStringLiteral("_|_|_");
const QString PieceMarker = QStringLiteral("@_@");

// Bytes of one point in a stream, for checking a stored count against what is left.
qint64 pointSize()
{
    static const qint64 size = [] {
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream << PointF();
        return qint64(bytes.size());
    }();
    return size;
}

bool countFits(QDataStream &stream, qint32 count, qint64 itemSize)
{
    if (stream.status() != QDataStream::Ok)
        return false;
    if (count < 0 || count * itemSize > stream.device()->bytesAvailable()) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    return true;
}

// A list that cannot be read whole stays empty.
void readPoints(QDataStream &stream, QList<PointF> &points)
{
    points.clear();
    qint32 count = 0;
    stream >> count;
    if (!countFits(stream, count, pointSize()))
        return;
    QList<PointF> read;
    read.reserve(count);
    for (qint32 index = 0; index < count; ++index) {
        PointF point;
        stream >> point;
        read << point;
    }
    if (stream.status() == QDataStream::Ok)
        points = read;
}

void readPointLists(QDataStream &stream, QList<QList<PointF>> &lists)
{
    lists.clear();
    qint32 count = 0;
    stream >> count;
    if (!countFits(stream, count, 4))
        return;
    QList<QList<PointF>> read;
    for (qint32 index = 0; index < count && stream.status() == QDataStream::Ok; ++index) {
        QList<PointF> points;
        readPoints(stream, points);
        read << points;
    }
    if (stream.status() == QDataStream::Ok)
        lists = read;
}

QByteArray polygonData(const PinObject &pin)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << qint32(pin.type) << qint32(pin.alpha) << qint32(pin.width) << pin.points << pin.areaPoints;
    if (pin.IsPiece())
        stream << PieceMarker << pin.pieces << pin.holes;
    return bytes;
}

void readPolygonData(const QByteArray &bytes, PinObject &pin)
{
    QDataStream stream(bytes);
    qint32 type = 0, alpha = 0, width = 0;
    stream >> type >> alpha >> width;
    if (stream.status() != QDataStream::Ok)
        return;
    pin.type = type;
    pin.alpha = alpha;
    pin.width = width;
    readPoints(stream, pin.points);
    readPoints(stream, pin.areaPoints);
    if (!pin.IsPiece())
        return;
    QString marker;
    stream >> marker;
    readPointLists(stream, pin.pieces);
    readPointLists(stream, pin.holes);
}

QByteArray multiPinData(const QList<PinObjection> &objections)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << qint32(qMax(0, objections.size() - 1));
    for (int index = 1; index < objections.size(); ++index)
        stream << objections.at(index);
    return bytes;
}

void readMultiPinData(const QByteArray &bytes, QList<PinObjection> &objections)
{
    QDataStream stream(bytes);
    qint32 count = 0;
    stream >> count;
    // Each objection holds six strings of at least their length field.
    if (!countFits(stream, count, 6 * 4))
        return;
    for (qint32 index = 0; index < count; ++index) {
        PinObjection objection;
        stream >> objection;
        if (stream.status() != QDataStream::Ok)
            return;
        objections << objection;
    }
}

// The first comment may itself hold the separator; the second is what follows the last one.
void splitComment(const QString &text, PinObjection &objection)
{
    const int separator = text.lastIndexOf(CommentSeparator);
    if (separator < 0) {
        objection.strComment = text;
        return;
    }
    objection.strComment = text.left(separator);
    objection.strDescription = text.mid(separator + CommentSeparator.size());
}

// Lists of older files have no state (-1) and their tables no state part; the writers use the
// same names as the creation, so that such a list can be written back and read again.
QString sideName(const char *family, const PinColumns &columns)
{
    QString name = QLatin1String(family) + QString::number(columns.iTableID);
    if (columns.iStateID != -1)
        name += QStringLiteral("_%1").arg(columns.iStateID);
    return name;
}

} // namespace

bool DBManager::LoadPinsData(PinsFileMap &pins)
{
    ProjectDbReader reader(QSqlDatabase::database());
    QString error;
    if (!ReadPins(reader, pins, error)) {
        ReportError(errorTitle, DBManagerThread::LoadMessage(QStringLiteral("PINS"), error));
        return false;
    }
    return true;
}

bool DBManager::ReadPins(ProjectDbReader &reader, PinsFileMap &pins, QString &error)
{
    const QStringList padded{"file_name", "editor", "objector", "argument", "topic", "comment", "preparer"};
    if (!reader.Execute(ProjectDbReader::Select(
            QStringLiteral("PINS"),
            {"file_name", "file_page", "pointX", "pointY", "editor", "objector", "argument", "topic", "tooltip",
             "comment", "can_show", "can_edit", "id_int", "source_tableid", "preparer", "PolygonData", "MultiPinData"},
            padded))) {
        error = reader.LastError();
        return false;
    }
    // Pins of one file come in runs; the pages of the last file are kept at hand.
    QString lastFile;
    PinsMap *filePages = nullptr;
    while (reader.Next()) {
        PinObject pin;
        const QString file = reader.Trimmed(0);
        const int page = reader.Int(1);
        pin.position = PointF(reader.Double(2), reader.Double(3));
        pin.editor = reader.Trimmed(4);
        pin.objections.clear();
        PinObjection first;
        first.strObjector = reader.Trimmed(5);
        first.strArgument = reader.Trimmed(6);
        first.strTopic = reader.Trimmed(7);
        // A text blob reads as bytes that become text as the driver's value did.
        first.strTooltip = reader.IsNull(8) ? QString() : QVariant(reader.Bytes(8)).toString().trimmed();
        splitComment(reader.Trimmed(9), first);
        pin.objections << first;
        pin.canShow = reader.Flag(10);
        pin.canEdit = reader.Flag(11);
        pin.id = reader.Int(12);
        pin.sourceTableId = reader.Int(13);
        pin.preparer = reader.Trimmed(14);
        if (!reader.IsNull(15))
            readPolygonData(reader.Bytes(15), pin);
        if ((pin.type != 1 || !pin.areaPoints.isEmpty()) && !reader.IsNull(16))
            readMultiPinData(reader.Bytes(16), pin.objections);
        if (pin.IsPiece() && (pin.pieces.isEmpty() || pin.pieces.first().isEmpty()))
            pin.pieces = {pin.points};
        if (!filePages || file != lastFile) {
            filePages = &pins[file];
            lastFile = file;
        }
        (*filePages)[page] << pin;
    }
    error = reader.LastError();
    return error.isEmpty();
}

bool DBManager::SavePins(const PinsFileMap *pins, const QMap<QString, NodeFileInfo> *files)
{
    if (!pins)
        return true;
    QList<QVariantList> values;
    for (int column = 0; column < 18; ++column)
        values << QVariantList();
    int id = 1;
    for (auto file = pins->cbegin(); file != pins->cend(); ++file) {
        if (files && !files->contains(file.key()))
            continue;
        for (auto page = file->cbegin(); page != file->cend(); ++page) {
            for (const PinObject &pin : page.value()) {
                const PinObjection first = pin.objections.value(0);
                values[0] << id++;
                values[1] << file.key();
                values[2] << page.key();
                values[3] << QString::number(pin.position.x, 'f', 6);
                values[4] << QString::number(pin.position.y, 'f', 6);
                values[5] << pin.editor;
                values[6] << first.strObjector;
                values[7] << first.strArgument;
                values[8] << first.strTopic;
                values[9] << first.strTooltip;
                values[10] << first.strComment + CommentSeparator + first.strDescription;
                values[11] << int(pin.canShow ? 1 : 0);
                values[12] << int(pin.canEdit ? 1 : 0);
                values[13] << pin.id;
                values[14] << pin.sourceTableId;
                values[15] << pin.preparer;
                values[16] << polygonData(pin);
                values[17] << multiPinData(pin.objections);
            }
        }
    }
    return insertRows(QStringLiteral("PINS"),
                      {"ID", "file_name", "file_page", "pointX", "pointY", "editor", "objector", "argument", "topic",
                       "tooltip", "comment", "can_show", "can_edit", "id_int", "source_tableid", "preparer",
                       "PolygonData", "MultiPinData"},
                      values);
}

bool DBManager::SavePins(const PinsFileMap *pins, const QMap<QString, NodeFileInfo> *files, const QString &path,
                         bool createTables, bool sideFile)
{
    // Only a pin file of a project is emptied whole; the name is checked before anything is copied.
    static const QRegularExpression pinFileName(QStringLiteral("^.+_pin_.*\\.dbe$"),
                                                QRegularExpression::CaseInsensitiveOption);
    if (sideFile && !createTables && !pinFileName.match(QFileInfo(path).fileName()).hasMatch()) {
        ReportError(errorTitle, tr(ClearText).arg(QStringLiteral("PINS"),
                                                  tr("%1 is not a pin file of a project.").arg(path), QString()));
        return false;
    }
    const bool saved = writeFile(path, sideFile, [&](QSqlDatabase &database) {
        if (sideFile && !createTables) {
            if (!replacePinTable(database, path))
                return false;
            emit SaveProgress(10);
            if (!database.transaction() || !SavePins(pins, files))
                return false;
            emit SaveProgress(50);
            return database.commit();
        }
        return preparePinTable(database, createTables) && SavePins(pins, files) && database.commit();
    });
    if (saved)
        AddReport("SavePins");
    return saved;
}

bool DBManager::preparePinTable(QSqlDatabase &database, bool createTables)
{
    QString error;
    if (createTables) {
        if (!DBManagerThread::CreateTables(database, error)) {
            ReportError(errorTitle, error);
            return false;
        }
        return database.transaction();
    }
    database.transaction();
    return execStatement(QStringLiteral("PINS"), QStringLiteral("DELETE FROM PINS"), ClearText);
}

bool DBManager::replacePinTable(QSqlDatabase &database, const QString &path)
{
    QString error;
    const QStringList tables = DBManagerThread::UserTables(database, error);
    if (!error.isEmpty()) {
        ReportError(errorTitle, error);
        return false;
    }
    // Every table of a side file is dropped; a file that holds anything besides its pins would lose
    // data that belongs elsewhere.
    const bool onlyPins = tables.isEmpty()
                          || (tables.size() == 1 && tables.first().compare(QLatin1String("PINS"), Qt::CaseInsensitive) == 0);
    if (!onlyPins) {
        ReportError(errorTitle, tr(ClearText).arg(tables.value(0, QStringLiteral("PINS")),
                                                  tr("%1 is not a pin file of a project.").arg(path), QString()));
        return false;
    }
    for (const QString &table : tables) {
        if (!execStatement(table, QStringLiteral("DROP TABLE %1").arg(table), ClearText))
            return false;
    }
    QSqlQuery create(database);
    if (!create.exec(ProjectDbSchema::CreateStatement(*ProjectDbSchema::FindTable(QStringLiteral("PINS"))))) {
        ReportError(errorTitle, DBManagerThread::CreateMessage(QStringLiteral("PINS"), create.lastError().driverText(),
                                                               create.lastError().databaseText()));
        return false;
    }
    return true;
}

bool DBManager::LoadPins(const QString &path, PinsFileMap &pins)
{
    if (!QFileInfo::exists(path))
        return true;
    active = true;
    bool loaded = false;
    {
        QSqlDatabase database;
        if (OpenDB(database, path, true)) {
            loaded = LoadPinsData(pins);
            database.close();
        }
    }
    CloseDB();
    active = false;
    return loaded;
}

bool DBManager::LoadTablesPins(const QString &path, PinsFileMap *pins, QMap<int, TableInfo *> *tables)
{
    if (!QFileInfo::exists(path))
        return true;
    const QDateTime modified = QFileInfo(path).lastModified();
    active = true;
    bool loaded = false;
    {
        QSqlDatabase database;
        if (OpenDB(database, path, true)) {
            pins->clear();
            LoadPinsData(*pins);
            loaded = true;
            for (TableInfo *table : qAsConst(*tables)) {
                // The cells are read again into emptied lists.
                for (ProgTableState &state : table->Table.states) {
                    state.values.clear();
                    state.links.clear();
                }
                if (!(loaded = LoadImportValues(table)))
                    break;
            }
            database.close();
        }
    }
    CloseDB();
    SetProjectFileTime(path, modified, false);
    active = false;
    return loaded;
}

bool DBManager::LoadDBEPins(const QString &path)
{
    if (!QFileInfo::exists(path))
        return true;
    active = true;
    bool loaded = false;
    {
        QSqlDatabase database;
        if (OpenDB(database, path, true)) {
            loaded = LoadPinsData(pinMap);
            if (loaded) {
                for (PinsMap &pages : pinMap) {
                    for (QList<PinObject> &list : pages) {
                        for (PinObject &pin : list)
                            pin.sideFileLinked = true;
                    }
                }
                if (progressDlg)
                    progressDlg->setValue(95);
            }
            database.close();
        }
    }
    CloseDB();
    active = false;
    return loaded;
}

bool DBManager::LoadDBE(const QString &path, QList<PinColumns> *list)
{
    if (!QFileInfo::exists(path))
        return true;
    active = true;
    bool loaded = false;
    {
        QSqlDatabase database;
        if (OpenDB(database, path, true)) {
            loaded = LoadDBE(database, list);
            database.close();
        }
    }
    CloseDB();
    active = false;
    return loaded;
}

bool DBManager::LoadDBE(QSqlDatabase &database, QList<PinColumns> *list)
{
    bool loaded = true;
    if (list) {
        loaded = LoadDBETablesStates(database, *list) && LoadDBEEditors(*list) && LoadDBETooltips(*list)
                 && LoadDBETopics(*list) && LoadDBEArgs(database, *list) && LoadDBEEditorTopics(*list)
                 && LoadDBEResponses(database, *list);
    }
    SetProgress(90);
    return loaded;
}

void DBManager::LoadPinSideFiles(const QString &folder, const QString &projectNumber, QList<PinColumns> *list)
{
    QString argumentFile;
    QString pinFile;
    FindPinSideFiles(folder, projectNumber, argumentFile, pinFile);
    // A side file that cannot be read leaves its part empty; the project itself is loaded. Without
    // a pin side file the pins stay those the save kept in the project file.
    if (!argumentFile.isEmpty())
        LoadDBE(argumentFile, list);
    if (!pinFile.isEmpty()) {
        pinMap.clear();
        LoadDBEPins(pinFile);
    }
}

bool DBManager::LoadDBETablesStates(QSqlDatabase &database, QList<PinColumns> &list)
{
    QString error;
    const QStringList tables = DBManagerThread::UserTables(database, error);
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (tables.contains(QStringLiteral("PROG_TBL_STATE_INFO"), Qt::CaseInsensitive)) {
        if (!query.exec(QStringLiteral("select * from PROG_TBL_STATE_INFO"))) {
            ReportError(errorTitle, DBManagerThread::LoadMessage(QStringLiteral("PROG_TBL_STATE_INFO"), query));
            return false;
        }
        while (query.next()) {
            PinColumns columns;
            columns.iTableID = query.value(1).toInt();
            columns.iStateID = query.value(2).toInt();
            columns.strTableName = query.value(3).toString().trimmed();
            columns.strStateTitle = query.value(4).toString().trimmed();
            list << columns;
        }
        return true;
    }
    if (!query.exec(QStringLiteral("select * from PROG_TBL_IDS where ID = 1")) || !query.next()) {
        ReportError(errorTitle, DBManagerThread::LoadMessage(QStringLiteral("PROG_TBL_IDS"), query));
        return false;
    }
    PinColumns columns;
    columns.iTableID = query.value(query.record().indexOf(QStringLiteral("table_id"))).toInt();
    list << columns;
    return true;
}

bool DBManager::readSideTable(const char *family, const PinColumns &columns, QSqlQuery &query)
{
    query.setForwardOnly(true);
    if (query.exec(QStringLiteral("select * from ") + sideName(family, columns)))
        return true;
    QString name = QLatin1String(family);
    name.chop(1);
    ReportError(errorTitle, DBManagerThread::LoadMessage(name, query));
    return false;
}

bool DBManager::LoadDBEEditors(QList<PinColumns> &list)
{
    for (PinColumns &columns : list) {
        QSqlQuery query(QSqlDatabase::database());
        if (!readSideTable("EDITOR_", columns, query))
            return false;
        QMap<QString, QStringList> editors;
        while (query.next())
            editors[query.value(1).toString().trimmed()] << query.value(2).toString().trimmed();
        for (auto editor = editors.cbegin(); editor != editors.cend(); ++editor)
            columns.mapEditorTopics.insert(editor.key(), editor.value());
    }
    return true;
}

bool DBManager::LoadDBETooltips(QList<PinColumns> &list)
{
    for (PinColumns &columns : list) {
        QSqlQuery query(QSqlDatabase::database());
        if (!readSideTable("TOOLTIPS_", columns, query))
            return false;
        while (query.next())
            columns.mapTooltips.replace(query.value(1).toString().trimmed(), query.value(2).toString().trimmed());
    }
    return true;
}

bool DBManager::LoadDBETopics(QList<PinColumns> &list)
{
    for (PinColumns &columns : list) {
        QSqlQuery query(QSqlDatabase::database());
        if (!readSideTable("TOPICS_", columns, query))
            return false;
        QStringList topics, arguments, objectors;
        while (query.next()) {
            topics << query.value(1).toString().trimmed();
            objectors << query.value(2).toString().trimmed();
            arguments << query.value(3).toString().trimmed();
        }
        columns.lOwnColumns << topics << arguments << objectors;
    }
    return true;
}

bool DBManager::loadTextsWithObjector(QSqlDatabase &database, const char *family, QList<PinColumns> &list)
{
    for (PinColumns &columns : list) {
        QSqlQuery query(database);
        if (!readSideTable(family, columns, query))
            return false;
        // Older side files have no objector column.
        const bool withObjector =
            query.record().count() > 3 && query.record().fieldName(3).compare(QLatin1String("objector"), Qt::CaseInsensitive) == 0;
        QStringList texts, arguments, objectors;
        while (query.next()) {
            texts << query.value(2).toString().trimmed();
            arguments << query.value(1).toString().trimmed();
            objectors << (withObjector ? query.value(3).toString().trimmed() : QString());
        }
        columns.lOwnColumns << texts << arguments << objectors;
    }
    return true;
}

bool DBManager::LoadDBEArgs(QSqlDatabase &database, QList<PinColumns> &list)
{
    return loadTextsWithObjector(database, "ARGS_", list);
}

bool DBManager::LoadDBEResponses(QSqlDatabase &database, QList<PinColumns> &list)
{
    return loadTextsWithObjector(database, "RESPONSES_", list);
}

bool DBManager::LoadDBEEditorTopics(QList<PinColumns> &list)
{
    for (PinColumns &columns : list) {
        QSqlQuery query(QSqlDatabase::database());
        if (!readSideTable("EDITOR_TOPICS_", columns, query))
            return false;
        QStringList topics;
        while (query.next())
            topics << query.value(1).toString().trimmed();
        columns.lOwnColumns << topics;
    }
    return true;
}

bool DBManager::SaveDBETablesStates(const QList<PinColumns> &list)
{
    QList<QVariantList> values{{}, {}, {}, {}, {}};
    int id = 1;
    for (const PinColumns &columns : list) {
        values[0] << id++;
        values[1] << columns.iTableID;
        values[2] << columns.iStateID;
        values[3] << columns.strTableName;
        values[4] << columns.strStateTitle;
    }
    return insertRows(QStringLiteral("PROG_TBL_STATE_INFO"), {"ID", "table_id", "state_id", "table_name", "state_name"},
                      values);
}

bool DBManager::insertSideRows(const char *family, const PinColumns &columns, const QStringList &names,
                               const QList<QVariantList> &values)
{
    QString error;
    if (insertRows(sideName(family, columns), names, values, error))
        return true;
    QString name = QLatin1String(family);
    name.chop(1);
    ReportError(errorTitle, error.replace(sideName(family, columns), name));
    return false;
}

bool DBManager::SaveDBEEditors(const QList<PinColumns> &list)
{
    for (const PinColumns &columns : list) {
        QList<QVariantList> values{{}, {}, {}};
        const QStringList editors = columns.mapEditorTopics.uniqueKeys();
        for (const QString &editor : editors) {
            for (const QStringList &topics : columns.mapEditorTopics.values(editor)) {
                for (const QString &topic : topics) {
                    values[0] << values[0].size() + 1;
                    values[1] << editor;
                    values[2] << topic;
                }
            }
        }
        if (!insertSideRows("EDITOR_", columns, {"ID", "editor", "topic"}, values))
            return false;
    }
    return true;
}

bool DBManager::SaveDBETooltips(const QList<PinColumns> &list)
{
    for (const PinColumns &columns : list) {
        QList<QVariantList> values{{}, {}, {}};
        for (auto tooltip = columns.mapTooltips.cbegin(); tooltip != columns.mapTooltips.cend(); ++tooltip) {
            values[0] << values[0].size() + 1;
            values[1] << tooltip.key();
            values[2] << tooltip.value().toUtf8();
        }
        if (!insertSideRows("TOOLTIPS_", columns, {"ID", "topic", "tooltip"}, values))
            return false;
    }
    return true;
}

bool DBManager::SaveDBETopics(const QList<PinColumns> &list)
{
    for (const PinColumns &columns : list) {
        if (columns.lTopicColumns.size() != 3)
            continue;
        QList<QVariantList> values{{}, {}, {}, {}};
        const QStringList &topics = *columns.lTopicColumns.at(0);
        for (int row = 0; row < topics.size(); ++row) {
            values[0] << row + 1;
            values[1] << topics.at(row);
            values[2] << columns.lTopicColumns.at(2)->value(row);
            values[3] << columns.lTopicColumns.at(1)->value(row);
        }
        if (!insertSideRows("TOPICS_", columns, {"ID", "topic", "objector", "argument"}, values))
            return false;
    }
    return true;
}

bool DBManager::saveTextsWithObjector(const char *family, const char *textColumn, const PinColumns &columns,
                                      const QList<const QStringList *> &lists)
{
    QList<QVariantList> values{{}, {}, {}, {}};
    const QStringList &texts = *lists.at(0);
    for (int row = 0; row < texts.size(); ++row) {
        values[0] << row + 1;
        values[1] << lists.at(1)->value(row);
        values[2] << texts.at(row).toUtf8();
        values[3] << (lists.size() > 2 ? lists.at(2)->value(row) : QString());
    }
    return insertSideRows(family, columns, {"ID", "argument", QLatin1String(textColumn), "objector"}, values);
}

bool DBManager::SaveDBEArgs(const QList<PinColumns> &list)
{
    for (const PinColumns &columns : list) {
        if (columns.lArgColumns.size() >= 2
            && !saveTextsWithObjector("ARGS_", "argument_text", columns, columns.lArgColumns))
            return false;
    }
    return true;
}

bool DBManager::SaveDBEResponses(const QList<PinColumns> &list)
{
    for (const PinColumns &columns : list) {
        if (columns.lResponseColumns.size() == 3
            && !saveTextsWithObjector("RESPONSES_", "response_text", columns, columns.lResponseColumns))
            return false;
    }
    return true;
}

bool DBManager::SaveDBEEditorTopics(const QList<PinColumns> &list)
{
    for (const PinColumns &columns : list) {
        if (!columns.pEditorTopicColumn)
            continue;
        QList<QVariantList> values{{}, {}};
        for (const QString &topic : *columns.pEditorTopicColumn) {
            values[0] << values[0].size() + 1;
            values[1] << topic;
        }
        if (!insertSideRows("EDITOR_TOPICS_", columns, {"ID", "topic"}, values))
            return false;
    }
    return true;
}

bool DBManager::SaveDBEProjectNumber(const QString &projectNumber)
{
    return insertRows(QStringLiteral("PROJ_NUM"), {"ID", "proj_num"}, {{1}, {projectNumber}});
}
