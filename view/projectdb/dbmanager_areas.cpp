#include "dbmanager.h"

#include "geostreamlist.h"

#include <QDataStream>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

typedef QMap<int, QList<QList<PointF>>> PolygonMap;

QString text(const QSqlQuery &query, int column)
{
    return query.value(column).toString().trimmed();
}

QByteArray pointBlob(const QList<PointF> &points)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << points;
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

template <typename T>
QByteArray streamed(const T &value)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << value;
    return bytes;
}

bool readAreaPolygons(const QString &table, PolygonMap &outer, PolygonMap &holes, QString &error)
{
    QSqlQuery query(QSqlDatabase::database());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("select * from %1").arg(table))) {
        error = DBManagerThread::LoadMessage(table, query);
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

// Adds one area row per outer boundary and then one per hole of the owner.
void addAreaRows(QList<QVariantList> &rows, int &areaNumber, int owner, const Area &area)
{
    for (int hole = 0; hole < 2; ++hole) {
        for (const QList<PointF> &polygon : hole ? area.holes : area.outlines) {
            rows[0] << areaNumber++;
            rows[1] << owner;
            rows[2] << hole;
            rows[3] << pointBlob(polygon);
        }
    }
}

} // namespace

bool DBManager::LoadDistricts(QMap<int, District> &districts, QMap<int, DistrictAreas> &areas, bool oldLayout)
{
    QString error;
    QSqlQuery query(QSqlDatabase::database());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("select * from DISTRICTS"))) {
        ReportError(errorTitle, DBManagerThread::LoadMessage(QStringLiteral("DISTRICTS"), query));
        return false;
    }
    while (query.next()) {
        District district;
        district.number = query.value(1).toInt();
        district.name = text(query, 2);
        district.community = text(query, 3);
        district.region = text(query, 4);
        district.section = text(query, 5);
        ToIntList(text(query, 6), district.geoImportIds);
        if (!query.isNull(7))
            district.otherCommunities = textList(query.value(7).toByteArray());
        if (!oldLayout && !query.isNull(8))
            district.communityByIdentifier = textMap(query.value(8).toByteArray());
        districts[district.number] = district;
    }
    query.clear();

    PolygonMap outer;
    PolygonMap holes;
    if (!readAreaPolygons(QStringLiteral("DISTRICT_AREAS"), outer, holes, error)) {
        ReportError(errorTitle, error);
        return false;
    }
    if (!query.exec(QStringLiteral("select * from DISTRICT_PIECES"))) {
        ReportError(errorTitle, DBManagerThread::LoadMessage(QStringLiteral("DISTRICT_PIECES"), query));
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
        ToIntList(text(query, 7), piece.geoImportIds);
        piece.identifier = text(query, 8);
        if (!oldLayout)
            piece.uuid = QUuid(text(query, 9));
        piece.holes = holes.value(row);
        entry.pieces[query.value(3).toInt()].append(piece);
    }
    return true;
}

bool DBManager::SaveDistricts(const QMap<int, District> *districts, const QMap<int, DistrictAreas> *areas,
                              bool oldLayout)
{
    if (!districts)
        return true;
    QStringList columns{"ID", "DNumber", "DName", "Community", "Region", "Section", "GeoImportIDs",
                        "Other_Communities"};
    if (!oldLayout)
        columns << QStringLiteral("CommunityAreaMap");
    QList<QVariantList> values;
    for (int column = 0; column < columns.size(); ++column)
        values << QVariantList();
    int row = 0;
    for (const District &district : *districts) {
        QString importIds;
        ToStrData(district.geoImportIds, importIds);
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
    if (!insertRows(QStringLiteral("DISTRICTS"), columns, values))
        return false;
    if (!areas)
        return true;

    QStringList pieceColumns{"ID",       "DNumber",  "DFullNumber",  "Corridor", "PieceArea",
                             "PieceNumber", "can_show", "GeoImportIDs", "VisibleID"};
    if (!oldLayout)
        pieceColumns << QStringLiteral("qUuid");
    QList<QVariantList> pieceRows;
    for (int column = 0; column < pieceColumns.size(); ++column)
        pieceRows << QVariantList();
    QList<QVariantList> areaRows{{}, {}, {}, {}};
    int pieceNumber = 0;
    int areaNumber = 0;
    for (auto entry = areas->cbegin(); entry != areas->cend(); ++entry) {
        for (auto corridor = entry->pieces.cbegin(); corridor != entry->pieces.cend(); ++corridor) {
            for (const DistrictPiece &piece : corridor.value()) {
                QString importIds;
                ToStrData(piece.geoImportIds, importIds);
                pieceRows[0] << pieceNumber;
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
                addAreaRows(areaRows, areaNumber, pieceNumber, piece);
                ++pieceNumber;
            }
        }
    }
    return insertRows(QStringLiteral("DISTRICT_PIECES"), pieceColumns, pieceRows)
           && insertRows(QStringLiteral("DISTRICT_AREAS"), {"ID", "Piece_ID", "isHole", "Polygon"}, areaRows);
}

bool DBManager::LoadShapes(QMap<QString, ShapeTopic> &topics)
{
    // Read from the leaves up: the topic map is only touched once everything below was read.
    QString error;
    PolygonMap outer;
    PolygonMap holes;
    if (!readAreaPolygons(QStringLiteral("SHAPE_AREAS"), outer, holes, error)) {
        ReportError(errorTitle, error);
        return false;
    }
    QSqlQuery query(QSqlDatabase::database());
    query.setForwardOnly(true);
    QMap<int, QMap<QString, QVariant>> properties;
    if (!query.exec(QStringLiteral("select * from SHAPE_PROPS"))) {
        ReportError(errorTitle, DBManagerThread::LoadMessage(QStringLiteral("SHAPE_PROPS"), query));
        return false;
    }
    while (query.next())
        properties[query.value(1).toInt()][text(query, 2)] = query.value(3);
    query.clear();

    QMap<int, QList<Shape>> shapesByAction;
    if (!query.exec(QStringLiteral("select * from SHAPES"))) {
        ReportError(errorTitle, DBManagerThread::LoadMessage(QStringLiteral("SHAPES"), query));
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
        shapesByAction[query.value(1).toInt()].append(shape);
    }
    query.clear();

    QMap<int, QMap<QString, ShapeImportAction>> actionsByTopic;
    if (!query.exec(QStringLiteral("select * from SHAPE_IMPORT_ACTIONS"))) {
        ReportError(errorTitle, DBManagerThread::LoadMessage(QStringLiteral("SHAPE_IMPORT_ACTIONS"), query));
        return false;
    }
    while (query.next()) {
        ShapeImportAction action;
        action.filePath = text(query, 2);
        action.userName = text(query, 4);
        action.importTime = query.value(5).toDateTime();
        action.uuid = QUuid(text(query, 6));
        action.shapes = shapesByAction.value(query.value(0).toInt());
        if (!query.isNull(7))
            action.importId = query.value(7).toInt();
        actionsByTopic[query.value(1).toInt()][text(query, 3)] = action;
    }
    query.clear();

    if (!query.exec(QStringLiteral("select * from SHAPE_TOPICS"))) {
        ReportError(errorTitle, DBManagerThread::LoadMessage(QStringLiteral("SHAPE_TOPICS"), query));
        return false;
    }
    while (query.next()) {
        ShapeTopic &topic = topics[text(query, 1)];
        topic.uuid = QUuid(text(query, 2));
        topic.actions = actionsByTopic.value(query.value(0).toInt());
    }
    return true;
}

bool DBManager::SaveShapes(const QMap<QString, ShapeTopic> *topics)
{
    if (!topics)
        return true;
    QList<QVariantList> topicRows{{}, {}, {}};
    QList<QVariantList> actionRows{{}, {}, {}, {}, {}, {}, {}, {}};
    QList<QVariantList> shapeRows{{}, {}, {}, {}, {}};
    QList<QVariantList> propertyRows{{}, {}, {}, {}};
    QList<QVariantList> areaRows{{}, {}, {}, {}};
    int topicNumber = 0;
    int actionNumber = 0;
    int propertyNumber = 0;
    int areaNumber = 0;
    for (auto topic = topics->cbegin(); topic != topics->cend(); ++topic, ++topicNumber) {
        topicRows[0] << topicNumber;
        topicRows[1] << topic.key();
        topicRows[2] << topic->uuid.toString(QUuid::WithoutBraces);
        for (auto action = topic->actions.cbegin(); action != topic->actions.cend(); ++action, ++actionNumber) {
            actionRows[0] << actionNumber;
            actionRows[1] << topicNumber;
            actionRows[2] << action->filePath;
            actionRows[3] << action.key();
            actionRows[4] << action->userName;
            actionRows[5] << action->importTime;
            actionRows[6] << action->uuid.toString(QUuid::WithoutBraces);
            actionRows[7] << action->importId;
            for (const Shape &shape : action->shapes) {
                shapeRows[0] << shape.id;
                shapeRows[1] << actionNumber;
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
    if (!insertRows(QStringLiteral("SHAPE_TOPICS"), {"ID", "Name", "qUuid"}, topicRows)
        || !insertRows(QStringLiteral("SHAPE_IMPORT_ACTIONS"),
                       {"ID", "Topic_ID", "FilePath", "Description", "UserName", "DTIMPORT", "qUuid", "Import_ID"},
                       actionRows)
        || !insertRows(QStringLiteral("SHAPES"), {"ID", "ImportAction_ID", "can_show", "qUuid", "PieceNumber"},
                       shapeRows))
        return false;
    // The quoted names of these two columns are not found by the length check of the batch.
    QString error;
    if (!CheckTextLengths(QStringLiteral("SHAPE_PROPS"), {QStringLiteral("KEY"), QStringLiteral("DATA")},
                          propertyRows.mid(2), error)) {
        ReportError(errorTitle, error);
        return false;
    }
    return insertRows(QStringLiteral("SHAPE_PROPS"), {"ID", "Shape_ID", "\"KEY\"", "\"DATA\""}, propertyRows)
           && insertRows(QStringLiteral("SHAPE_AREAS"), {"ID", "Shape_ID", "isHole", "Polygon"}, areaRows);
}
