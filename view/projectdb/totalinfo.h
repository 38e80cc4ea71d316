#pragma once

#include "pinobject.h"
#include "projectinfo.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class District;
class DistrictAreas;
class GalleryInfo;
class ItemFontInfo;
class LinkTemplate;
class MeasureObject;
class NodeFileInfo;
class NodeInfo;
class ParticipantInfo;
class PointF;
class ProjectBuildings;
class RoadObjects;
class ShapeTopic;
class TableInfo;
struct FavoritesInfo;
class GeoImportItem;
struct KeywordInfo;
struct UsersInfo;

typedef QList<MeasureObject> ProjectLots;

// Everything of one project, as the full save writes it. The pointers refer to collections owned
// elsewhere (usually the database manager's); a null pointer leaves that part out where allowed.
struct TotalInfo
{
    QMap<int, NodeInfo *> *nodes = nullptr;
    QMap<int, ParticipantInfo *> *participants = nullptr;
    QMap<int, GalleryInfo *> *galleries = nullptr;
    QMap<int, TableInfo *> *tables = nullptr;
    QMap<int, UsersInfo> *users = nullptr;
    PinsFileMap *pins = nullptr;
    QMap<QString, NodeFileInfo> *files = nullptr;
    QMap<QString, NodeFileInfo> *placeholders = nullptr;
    QMap<QString, ItemFontInfo> *fontTemplates = nullptr;
    QMap<int, KeywordInfo> *keywords = nullptr;
    QStringList *categories = nullptr;
    QList<LinkTemplate> *linkTemplates = nullptr;
    FavoritesInfo *favorites = nullptr;
    QMap<int, GeoImportItem> *geoImportLog = nullptr;
    QMap<int, GeoImportItem> *districtImportLog = nullptr;
    QMap<int, GeoImportItem> *shapeImportLog = nullptr;
    QMap<int, District> *districts = nullptr;
    QMap<int, DistrictAreas> *districtAreas = nullptr;
    QMap<QString, ShapeTopic> *shapeTopics = nullptr;
    QMap<int, QMap<QString, QList<PointF>>> *scale = nullptr;
    RoadObjects *roads = nullptr;
    ProjectBuildings *buildings = nullptr;
    ProjectLots *lots = nullptr;

    ProjectInfo info;
    QString password;
    QString makingText;
    int keywordCount = 0;
    int userCount = 0;
    int highestItemId = 1;
    bool withoutFiles = false;
    bool districtsOn = false;
    bool shapesOn = false;
};
