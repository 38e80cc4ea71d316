#include "dbmanager.h"

#include "geostreamlist.h"

#include <QDataStream>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

const QString HeaderSeparator = QStringLiteral("_|_|_");
// Texts of the header row of BUILDINGS.
const int HeaderTextCount = 12;
// Seven texts of at least their length field each.
const qint64 OwnerBytes = 7 * GeoStream::StringBytes;

QString text(const QSqlQuery &query, int column)
{
    return query.value(column).toString().trimmed();
}

QList<PointF> pointList(const QByteArray &bytes)
{
    QList<PointF> points;
    QDataStream stream(bytes);
    GeoStream::readList(stream, points, GeoStream::PointFBytes);
    return points;
}

bool readGeoImportTable(const QString &table, QMap<int, GeoImportItem> &log, QString &error)
{
    QSqlQuery query(QSqlDatabase::database());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("select * from ") + table)) {
        error = DBManagerThread::LoadMessage(table, query);
        return false;
    }
    const bool districtLog = table == QLatin1String("DISTRICT_IMPORT_ALK");
    const bool shapeLog = table == QLatin1String("SHAPE_IMPORT_ALK");
    while (query.next()) {
        GeoImportItem item;
        item.ID = query.value(0).toInt();
        item.Path = text(query, 1);
        item.Description = text(query, 2);
        item.UserName = text(query, 3);
        if (districtLog) {
            item.ImportAction = query.value(4).toInt();
            item.DataCount = query.value(5).toInt();
            item.ImportTime = query.value(6).toInt();
            item.DataCount2 = query.value(7).toInt();
        } else {
            item.GeoSystem.Deserialize(text(query, 4));
            item.ImportAction = query.value(5).toInt();
            item.DataCount = query.value(6).toInt();
            item.ImportTime = query.value(7).toInt();
            item.TotalCount = query.value(8).toInt();
            item.Duplicates = query.value(9).toInt();
        }
        if (shapeLog) {
            item.Attribs.Init(query.value(10));
            item.OverwriteDuplicates = query.value(11).toInt() != 0;
            item.Theme = query.value(12).toInt();
        }
        log[item.ID] = item;
    }
    return true;
}

} // namespace

bool DBManager::LoadGeoImport()
{
    QString error;
    if (readGeoImportTable(QStringLiteral("GEOIMPORT_ALK"), geoImportLog, error)
        && readGeoImportTable(QStringLiteral("DISTRICT_IMPORT_ALK"), districtImportLog, error)
        && readGeoImportTable(QStringLiteral("SHAPE_IMPORT_ALK"), shapeImportLog, error))
        return true;
    ReportError(errorTitle, error);
    return false;
}

bool DBManager::LoadBuildingData()
{
    buildings = ProjectBuildings();
    QSqlQuery query(QSqlDatabase::database());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("select * from BUILDINGS"))) {
        ReportError(errorTitle, DBManagerThread::LoadMessage(QStringLiteral("BUILDINGS"), query));
        return false;
    }
    while (query.next()) {
        const int number = query.value(0).toInt();
        if (number == 0) {
            const QStringList parts = QString::fromUtf8(query.value(2).toByteArray()).split(HeaderSeparator);
            const bool split = parts.size() == 2;
            buildings.captions << text(query, 3) << (split ? parts.at(0) : QString())
                               << (split ? parts.at(1) : QString());
            for (int column : {6, 7, 8, 9, 10, 11, 12, 13, 24})
                buildings.captions << text(query, column);
            continue;
        }
        BuildingObject building;
        building.id = number;
        building.visible = query.value(1).toInt() != 0;
        building.points = pointList(query.value(2).toByteArray());
        building.buildingType = text(query, 3);
        building.position = PointF(query.value(4).toDouble(), query.value(5).toDouble());
        building.districtId = text(query, 6);
        building.owner.lastName = text(query, 7);
        building.owner.midName = text(query, 8);
        building.owner.firstName = text(query, 9);
        building.owner.street = text(query, 10);
        building.owner.house = text(query, 11);
        building.owner.zipCode = text(query, 12);
        building.owner.city = text(query, 13);
        building.streetHere = text(query, 14);
        building.houseHere = text(query, 15);
        building.zipCodeHere = text(query, 16);
        building.cityHere = text(query, 17);
        building.districtHere = text(query, 18);
        building.messageHere = text(query, 19);
        building.noMatchStreet = query.value(20).toInt() != 0;
        building.noMatchHouse = query.value(21).toInt() != 0;
        if (!query.isNull(22))
            building.messageImport = text(query, 22);
        if (!query.isNull(23)) {
            QDataStream stream(query.value(23).toByteArray());
            GeoStream::readList(stream, building.otherOwners, OwnerBytes);
        }
        building.houseNumber = text(query, 24);
        if (!query.isNull(25))
            building.distanceToRoad = query.value(25).toDouble();
        building.uuid = QUuid(text(query, 26));
        buildings.buildings.append(building);
    }
    return true;
}

bool DBManager::SaveBuildingData(const ProjectBuildings *store)
{
    if (!store || store->buildings.isEmpty())
        return true;
    QList<QVariantList> values;
    for (int column = 0; column < 27; ++column)
        values << QVariantList();
    if (!store->captions.isEmpty()) {
        // A shorter caption list than the header row holds is padded with empty texts.
        QStringList captions = store->captions;
        while (captions.size() < HeaderTextCount)
            captions << QString();
        values[0] << 0;
        values[1] << 0;
        values[2] << QString(captions.at(1) + HeaderSeparator + captions.at(2)).toUtf8();
        values[3] << captions.at(0);
        values[4] << 0.0;
        values[5] << 0.0;
        for (int column = 6; column <= 13; ++column)
            values[column] << captions.at(column - 3);
        for (int column = 14; column <= 23; ++column)
            values[column] << QString();
        values[24] << captions.at(11);
        values[25] << -1.0;
        values[26] << QString();
    }
    for (const BuildingObject &building : store->buildings) {
        QByteArray owners;
        {
            QDataStream stream(&owners, QIODevice::WriteOnly);
            stream << building.otherOwners;
        }
        values[0] << building.id;
        values[1] << (building.visible ? 1 : 0);
        values[2] << PointListBytes(building.points);
        values[3] << building.buildingType;
        values[4] << building.position.x;
        values[5] << building.position.y;
        values[6] << building.districtId;
        values[7] << building.owner.lastName;
        values[8] << building.owner.midName;
        values[9] << building.owner.firstName;
        values[10] << building.owner.street;
        values[11] << building.owner.house;
        values[12] << building.owner.zipCode;
        values[13] << building.owner.city;
        values[14] << building.streetHere;
        values[15] << building.houseHere;
        values[16] << building.zipCodeHere;
        values[17] << building.cityHere;
        values[18] << building.districtHere;
        values[19] << building.messageHere;
        values[20] << (building.noMatchStreet ? 1 : 0);
        values[21] << (building.noMatchHouse ? 1 : 0);
        values[22] << building.messageImport;
        values[23] << owners;
        values[24] << building.houseNumber;
        values[25] << building.distanceToRoad;
        values[26] << building.uuid.toString(QUuid::WithoutBraces);
    }
    return insertRows(QStringLiteral("BUILDINGS"),
                      {"ID",           "can_show",     "PolygonData",   "building_type", "PointX",
                       "PointY",       "DistrictID",   "LastName",      "MidName",       "FirstName",
                       "Street",       "House",        "Zip_code",      "City",          "Street_HERE",
                       "House_HERE",   "Zip_code_HERE", "City_HERE",    "District_HERE", "Message_HERE",
                       "NoMatchStreet", "NoMatchHouse", "Message_import", "other_owners", "HouseNummer",
                       "DistanceToRoad", "qUuid"},
                      values);
}

bool DBManager::LoadRoadData()
{
    roads = RoadObjects();
    QSqlQuery query(QSqlDatabase::database());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("select * from ROAD"))) {
        ReportError(errorTitle, DBManagerThread::LoadMessage(QStringLiteral("ROAD"), query));
        return false;
    }
    while (query.next()) {
        RoadObject road;
        road.id = query.value(0).toInt();
        road.visible = query.value(1).toInt() != 0;
        road.name = text(query, 3);
        road.number = text(query, 4);
        road.variant = text(query, 5);
        const QString colorName = text(query, 6);
        road.color = colorName.isEmpty() ? QColor(Qt::blue) : QColor(colorName);
        road.uuid = QUuid(text(query, 7));
        // The colour comes first, so that every segment is drawn in the road's stored colour.
        road.RoutePolygonsFromByteArray(query.value(2).toByteArray());
        roads.roads.append(road);
    }
    return true;
}

bool DBManager::SaveRoadData(const RoadObjects *store)
{
    if (!store || store->roads.isEmpty())
        return true;
    QList<QVariantList> values{{}, {}, {}, {}, {}, {}, {}, {}};
    for (const RoadObject &road : store->roads) {
        QByteArray blob;
        road.RoutePolygonsToByteArray(blob);
        values[0] << road.id;
        values[1] << (road.visible ? 1 : 0);
        values[2] << blob;
        values[3] << road.name;
        values[4] << road.number;
        values[5] << road.variant;
        values[6] << road.color.name();
        values[7] << road.uuid.toString(QUuid::WithoutBraces);
    }
    return insertRows(QStringLiteral("ROAD"),
                      {"ID", "can_show", "PolygonData", "RoadName", "RoadNumber", "RoadVariant", "DrawingColor",
                       "qUuid"},
                      values);
}

bool DBManager::LoadScaleData()
{
    QSqlQuery query(QSqlDatabase::database());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("select * from SCALE"))) {
        ReportError(errorTitle, DBManagerThread::LoadMessage(QStringLiteral("SCALE"), query));
        return false;
    }
    while (query.next()) {
        QList<PointF> points{PointF(query.value(3).toDouble(), query.value(4).toDouble()),
                             PointF(query.value(5).toDouble(), query.value(6).toDouble())};
        if (!query.isNull(7)) {
            points << PointF(query.value(7).toDouble(), query.value(8).toDouble())
                   << PointF(query.value(9).toDouble(), query.value(10).toDouble());
        }
        scaleMap[query.value(1).toInt()][text(query, 2)] = points;
    }
    return true;
}

bool DBManager::SaveScaleData(const QMap<int, QMap<QString, QList<PointF>>> *scale)
{
    if (!scale)
        return true;
    QList<QVariantList> values;
    for (int column = 0; column < 11; ++column)
        values << QVariantList();
    const QVariant none(QVariant::Double);
    int row = 0;
    for (auto key = scale->cbegin(); key != scale->cend(); ++key) {
        for (auto page = key->cbegin(); page != key->cend(); ++page) {
            const QList<PointF> &points = page.value();
            if (points.size() != 2 && points.size() != 4)
                continue;
            values[0] << row++;
            values[1] << key.key();
            values[2] << page.key();
            for (int point = 0; point < 4; ++point) {
                const bool present = point < points.size();
                values[3 + 2 * point] << (present ? QVariant(points.at(point).x) : none);
                values[4 + 2 * point] << (present ? QVariant(points.at(point).y) : none);
            }
        }
    }
    return insertRows(QStringLiteral("SCALE"),
                      {"ID", "Scale", "PageName", "P1X", "P1Y", "P2X", "P2Y", "P3X", "P3Y", "P4X", "P4Y"}, values);
}

bool DBManager::SaveLots(const ProjectLots *projectLots, const QString &path, bool newDatabase)
{
    const bool saved = writeFile(path, false, [&](QSqlDatabase &database) {
        if (newDatabase) {
            QString error;
            if (!DBManagerThread::CreateTables(database, error)) {
                ReportError(errorTitle, error);
                return false;
            }
            database.transaction();
        } else {
            database.transaction();
            if (!execStatement(QStringLiteral("LOTS"), QStringLiteral("DELETE FROM LOTS"),
                               "Cannot clear %1 table.\n\nFirebird info:\n%2\n%3"))
                return false;
        }
        return SaveLotData(projectLots) && database.commit();
    });
    if (saved)
        AddReport("SaveLotData");
    return saved;
}
