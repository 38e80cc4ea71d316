#include "dbmanager.h"
#include "dbmanagerthread.h"

#include "geostreamlist.h"

#include <QDataStream>
#include <QSqlQuery>

namespace {

typedef QMap<int, QList<QList<PointF>>> PolygonMap;

QString text(const QSqlQuery &query, int column)
{
    return query.value(column).toString().trimmed();
}

template <typename T>
QByteArray streamed(const T &value)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << value;
    return bytes;
}

QStringList textList(const QByteArray &bytes)
{
    QList<QString> texts;
    QDataStream stream(bytes);
    GeoStream::readList(stream, texts, GeoStream::StringBytes);
    return QStringList(texts);
}

QMap<QString, QString> textMap(const QByteArray &bytes)
{
    QList<QPair<QString, QString>> pairs;
    QDataStream stream(bytes);
    GeoStream::readList(stream, pairs, 2 * GeoStream::StringBytes,
                        [](QDataStream &in, QPair<QString, QString> &pair) { in >> pair.first >> pair.second; });
    QMap<QString, QString> map;
    for (const auto &pair : qAsConst(pairs))
        map.insert(pair.first, pair.second);
    return map;
}

QList<QVariantList> emptyColumns(int count)
{
    QList<QVariantList> columns;
    for (int column = 0; column < count; ++column)
        columns << QVariantList();
    return columns;
}

// Adds one area row per outer boundary and then one per hole of the owner; returns the bytes added.
qint64 addAreaRows(QList<QVariantList> &rows, int &areaNumber, int owner, const Area &area)
{
    qint64 bytes = 0;
    for (int hole = 0; hole < 2; ++hole) {
        for (const QList<PointF> &polygon : hole ? area.holes : area.outlines) {
            const QByteArray blob = PointListBytes(polygon);
            bytes += blob.size();
            rows[0] << areaNumber++;
            rows[1] << owner;
            rows[2] << hole;
            rows[3] << blob;
        }
    }
    return bytes;
}

// Outlines go to the database in batches of about this many bytes, so that a large layer is never
// held a second time in its stored form.
const qint64 AreaBatchBytes = 8 * 1024 * 1024;

} // namespace

bool DBManagerThread::ReadAreaPolygons(const QString &table, PolygonMap &outer, PolygonMap &holes, QString *error)
{
    QSqlQuery query(tableDatabase());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("select * from %1").arg(table))) {
        if (error)
            *error = LoadMessage(table, query);
        return false;
    }
    while (query.next()) {
        PolygonMap &target = query.value(2).toInt() != 0 ? holes : outer;
        QList<PointF> points;
        QDataStream stream(query.value(3).toByteArray());
        GeoStream::readList(stream, points, GeoStream::PointFBytes);
        target[query.value(1).toInt()].append(points);
    }
    return true;
}

bool DBManagerThread::ReadDistricts(QMap<int, District> &districts, QMap<int, DistrictAreas> &areas, bool oldLayout,
                                    QString &error)
{
    QSqlQuery query(tableDatabase());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("select * from DISTRICTS"))) {
        error = LoadMessage(QStringLiteral("DISTRICTS"), query);
        return false;
    }
    while (query.next()) {
        District district;
        district.number = query.value(1).toInt();
        district.name = text(query, 2);
        district.community = text(query, 3);
        district.region = text(query, 4);
        district.section = text(query, 5);
        DBManager::ToIntList(text(query, 6), district.geoImportIds);
        if (!query.isNull(7))
            district.otherCommunities = textList(query.value(7).toByteArray());
        if (!oldLayout && !query.isNull(8))
            district.communityByIdentifier = textMap(query.value(8).toByteArray());
        districts[district.number] = district;
    }
    return ReadDistrictPieces(areas, oldLayout, error);
}

bool DBManagerThread::ReadDistrictPieces(QMap<int, DistrictAreas> &areas, bool oldLayout, QString &error)
{
    PolygonMap outer;
    PolygonMap holes;
    if (!ReadAreaPolygons(QStringLiteral("DISTRICT_AREAS"), outer, holes, &error))
        return false;
    QSqlQuery query(tableDatabase());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("select * from DISTRICT_PIECES"))) {
        error = LoadMessage(QStringLiteral("DISTRICT_PIECES"), query);
        return false;
    }
    while (query.next()) {
        const int row = query.value(0).toInt();
        DistrictAreas &entry = areas[query.value(1).toInt()];
        entry.fullNumberText = text(query, 2);
        DistrictPiece piece;
        piece.text = text(query, 5);
        piece.area = query.value(4).toDouble();
        piece.outlines = outer.value(row);
        if (!query.isNull(6))
            piece.visible = query.value(6).toInt() != 0;
        DBManager::ToIntList(text(query, 7), piece.geoImportIds);
        piece.identifier = text(query, 8);
        if (!oldLayout)
            piece.uuid = QUuid(text(query, 9));
        piece.holes = holes.value(row);
        entry.pieces[query.value(3).toInt()].append(piece);
    }
    return true;
}

bool DBManagerThread::WriteDistricts(const QMap<int, District> *districts, const QMap<int, DistrictAreas> *areas,
                                     bool oldLayout, QString &error)
{
    if (!districts)
        return true;
    QStringList columns{"ID", "DNumber", "DName", "Community", "Region", "Section", "GeoImportIDs",
                        "Other_Communities"};
    if (!oldLayout)
        columns << QStringLiteral("CommunityAreaMap");
    QList<QVariantList> values = emptyColumns(columns.size());
    int row = 0;
    for (const District &district : *districts) {
        QString importIds;
        DBManager::ToStrData(district.geoImportIds, importIds);
        values[0] << row++;
        values[1] << district.number;
        values[2] << district.name;
        values[3] << district.community;
        values[4] << district.region;
        values[5] << district.section;
        values[6] << importIds;
        values[7] << streamed(district.otherCommunities);
        if (!oldLayout)
            values[8] << streamed(district.communityByIdentifier);
    }
    QSqlDatabase database = tableDatabase();
    return InsertRows(database, QStringLiteral("DISTRICTS"), columns, values, error)
           && WriteDistrictPieces(areas, oldLayout, error);
}

bool DBManagerThread::WriteDistrictPieces(const QMap<int, DistrictAreas> *areas, bool oldLayout, QString &error)
{
    if (!areas)
        return true;
    QStringList pieceColumns{"ID",          "DNumber",  "DFullNumber",  "Corridor", "PieceArea",
                             "PieceNumber", "can_show", "GeoImportIDs", "VisibleID"};
    if (!oldLayout)
        pieceColumns << QStringLiteral("qUuid");
    QList<QVariantList> pieceRows = emptyColumns(pieceColumns.size());
    int pieceNumber = 0;
    for (auto entry = areas->cbegin(); entry != areas->cend(); ++entry) {
        for (auto corridor = entry->pieces.cbegin(); corridor != entry->pieces.cend(); ++corridor) {
            for (const DistrictPiece &piece : corridor.value()) {
                QString importIds;
                DBManager::ToStrData(piece.geoImportIds, importIds);
                pieceRows[0] << pieceNumber++;
                pieceRows[1] << entry.key();
                pieceRows[2] << entry->fullNumberText;
                pieceRows[3] << corridor.key();
                pieceRows[4] << piece.area;
                pieceRows[5] << piece.text;
                pieceRows[6] << (piece.visible ? 1 : 0);
                pieceRows[7] << importIds;
                pieceRows[8] << piece.identifier;
                if (!oldLayout)
                    pieceRows[9] << piece.uuid.toString(QUuid::WithoutBraces);
            }
        }
    }
    QSqlDatabase database = tableDatabase();
    if (!InsertRows(database, QStringLiteral("DISTRICT_PIECES"), pieceColumns, pieceRows, error))
        return false;
    const QStringList areaColumns{"ID", "Piece_ID", "isHole", "Polygon"};
    QList<QVariantList> areaRows = emptyColumns(areaColumns.size());
    qint64 batchBytes = 0;
    pieceNumber = 0;
    int areaNumber = 0;
    for (const DistrictAreas &entry : *areas) {
        for (const QList<DistrictPiece> &corridor : entry.pieces) {
            for (const DistrictPiece &piece : corridor) {
                batchBytes += addAreaRows(areaRows, areaNumber, pieceNumber++, piece);
                if (batchBytes < AreaBatchBytes)
                    continue;
                if (!InsertRows(database, QStringLiteral("DISTRICT_AREAS"), areaColumns, areaRows, error))
                    return false;
                areaRows = emptyColumns(areaColumns.size());
                batchBytes = 0;
            }
        }
    }
    return InsertRows(database, QStringLiteral("DISTRICT_AREAS"), areaColumns, areaRows, error);
}

bool DBManagerThread::ReadShapeProps(QMap<int, QMap<QString, QVariant>> &properties, QString &error)
{
    QSqlQuery query(tableDatabase());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("select * from SHAPE_PROPS"))) {
        error = LoadMessage(QStringLiteral("SHAPE_PROPS"), query);
        return false;
    }
    while (query.next())
        properties[query.value(1).toInt()][text(query, 2)] = query.value(3);
    return true;
}

bool DBManagerThread::ReadShapes(QMap<int, QList<Shape>> &shapes, QString &error)
{
    PolygonMap outer;
    PolygonMap holes;
    QMap<int, QMap<QString, QVariant>> properties;
    if (!ReadAreaPolygons(QStringLiteral("SHAPE_AREAS"), outer, holes, &error) || !ReadShapeProps(properties, error))
        return false;
    QSqlQuery query(tableDatabase());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("select * from SHAPES"))) {
        error = LoadMessage(QStringLiteral("SHAPES"), query);
        return false;
    }
    while (query.next()) {
        Shape shape;
        shape.id = query.value(0).toInt();
        shape.visible = query.value(2).toInt() != 0;
        shape.uuid = QUuid(text(query, 3));
        if (!query.isNull(4))
            shape.text = text(query, 4);
        shape.outlines = outer.value(shape.id);
        shape.holes = holes.value(shape.id);
        shape.properties = properties.value(shape.id);
        shapes[query.value(1).toInt()].append(shape);
    }
    return true;
}

bool DBManagerThread::ReadShapeImportActions(QMap<int, QMap<QString, ShapeImportAction>> &actions, QString &error)
{
    QMap<int, QList<Shape>> shapesByAction;
    if (!ReadShapes(shapesByAction, error))
        return false;
    QSqlQuery query(tableDatabase());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("select * from SHAPE_IMPORT_ACTIONS"))) {
        error = LoadMessage(QStringLiteral("SHAPE_IMPORT_ACTIONS"), query);
        return false;
    }
    while (query.next()) {
        ShapeImportAction action;
        action.number = query.value(0).toInt();
        action.filePath = text(query, 2);
        action.userName = text(query, 4);
        action.importTime = query.value(5).toDateTime();
        action.uuid = QUuid(text(query, 6));
        action.shapes = shapesByAction.value(action.number);
        if (!query.isNull(7))
            action.importId = query.value(7).toInt();
        actions[query.value(1).toInt()][text(query, 3)] = action;
    }
    return true;
}

bool DBManagerThread::ReadShapeTopics(QMap<QString, ShapeTopic> &topics, QString &error)
{
    QMap<int, QMap<QString, ShapeImportAction>> actionsByTopic;
    if (!ReadShapeImportActions(actionsByTopic, error))
        return false;
    QSqlQuery query(tableDatabase());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("select * from SHAPE_TOPICS"))) {
        error = LoadMessage(QStringLiteral("SHAPE_TOPICS"), query);
        return false;
    }
    while (query.next()) {
        ShapeTopic &topic = topics[text(query, 1)];
        topic.number = query.value(0).toInt();
        topic.uuid = QUuid(text(query, 2));
        topic.actions = actionsByTopic.value(topic.number);
    }
    return true;
}

bool DBManagerThread::WriteShapeTopics(QMap<QString, ShapeTopic> *topics, QString &error)
{
    if (!topics)
        return true;
    QList<QVariantList> rows = emptyColumns(3);
    int number = 0;
    for (auto topic = topics->begin(); topic != topics->end(); ++topic) {
        topic->number = number++;
        rows[0] << topic->number;
        rows[1] << topic.key();
        rows[2] << topic->uuid.toString(QUuid::WithoutBraces);
    }
    QSqlDatabase database = tableDatabase();
    return InsertRows(database, QStringLiteral("SHAPE_TOPICS"), {"ID", "Name", "qUuid"}, rows, error)
           && WriteShapeImportActions(topics, error);
}

bool DBManagerThread::WriteShapeImportActions(QMap<QString, ShapeTopic> *topics, QString &error)
{
    if (!topics)
        return true;
    QList<QVariantList> rows = emptyColumns(8);
    int number = 0;
    for (ShapeTopic &topic : *topics) {
        for (auto action = topic.actions.begin(); action != topic.actions.end(); ++action) {
            action->number = number++;
            rows[0] << action->number;
            rows[1] << topic.number;
            rows[2] << action->filePath;
            rows[3] << action.key();
            rows[4] << action->userName;
            rows[5] << action->importTime;
            rows[6] << action->uuid.toString(QUuid::WithoutBraces);
            rows[7] << action->importId;
        }
    }
    QSqlDatabase database = tableDatabase();
    return InsertRows(database, QStringLiteral("SHAPE_IMPORT_ACTIONS"),
                      {"ID", "Topic_ID", "FilePath", "Description", "UserName", "DTIMPORT", "qUuid", "Import_ID"},
                      rows, error)
           && WriteShapes(topics, error);
}

bool DBManagerThread::WriteShapes(const QMap<QString, ShapeTopic> *topics, QString &error)
{
    if (!topics)
        return true;
    QList<QVariantList> shapeRows = emptyColumns(5);
    QList<QVariantList> propertyRows = emptyColumns(4);
    QList<QVariantList> areaRows = emptyColumns(4);
    int propertyNumber = 0;
    int areaNumber = 0;
    for (const ShapeTopic &topic : *topics) {
        for (const ShapeImportAction &action : topic.actions) {
            for (const Shape &shape : action.shapes) {
                shapeRows[0] << shape.id;
                shapeRows[1] << action.number;
                shapeRows[2] << (shape.visible ? 1 : 0);
                shapeRows[3] << shape.uuid.toString(QUuid::WithoutBraces);
                shapeRows[4] << shape.text;
                addAreaRows(areaRows, areaNumber, shape.id, shape);
                for (auto property = shape.properties.cbegin(); property != shape.properties.cend(); ++property) {
                    propertyRows[0] << propertyNumber++;
                    propertyRows[1] << shape.id;
                    propertyRows[2] << property.key();
                    propertyRows[3] << property.value();
                }
            }
        }
    }
    QSqlDatabase database = tableDatabase();
    if (!InsertRows(database, QStringLiteral("SHAPES"), {"ID", "ImportAction_ID", "can_show", "qUuid", "PieceNumber"},
                    shapeRows, error))
        return false;
    // The quoted names of these two columns are not found by the length check of the batch.
    if (!CheckTextLengths(database, QStringLiteral("SHAPE_PROPS"), {QStringLiteral("KEY"), QStringLiteral("DATA")},
                          propertyRows.mid(2), error))
        return false;
    return InsertRows(database, QStringLiteral("SHAPE_PROPS"), {"ID", "Shape_ID", "\"KEY\"", "\"DATA\""}, propertyRows,
                      error)
           && InsertRows(database, QStringLiteral("SHAPE_AREAS"), {"ID", "Shape_ID", "isHole", "Polygon"}, areaRows,
                         error);
}

bool DBManagerThread::ReadLots(ProjectLots &lots, QString &error)
{
    lots.clear();
    QSqlQuery query(tableDatabase());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("select * from LOTS"))) {
        error = LoadMessage(QStringLiteral("LOTS"), query);
        return false;
    }
    while (query.next()) {
        MeasureObject lot(1, 2);
        lot.LoadLotFromBuffer(query.value(1).toByteArray());
        lots.append(lot);
    }
    return true;
}

bool DBManagerThread::WriteLots(const ProjectLots *lots, QString &error)
{
    if (!lots || lots->isEmpty())
        return true;
    QList<QVariantList> values = emptyColumns(2);
    for (int index = 0; index < lots->size(); ++index) {
        QByteArray bytes;
        lots->at(index).SaveLotToBuffer(bytes);
        values[0] << index + 1;
        values[1] << bytes;
    }
    QSqlDatabase database = tableDatabase();
    return InsertRows(database, QStringLiteral("LOTS"), {"ID", "LotData"}, values, error);
}
