#pragma once

#include "nolu_view_global.h"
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
class NodeFrameInfo;
class NodeInfo;
class ParticipantInfo;
class PointF;
class ProjectState;
class QPainterPath;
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
struct NOLU_VIEW_EXPORT TotalInfo
{
    // Copies into frame the first frame, nodes in ascending id and their zones 1 to 4, that shows
    // the file; frame stays unchanged when none does.
    static void FillFirstNodeInfo(const QString &fileName, const QMap<int, NodeInfo *> *nodes, NodeFrameInfo &frame);
    // For every file of the map shown in a frame, the descriptions of the nodes that show it, a
    // node once per frame that shows it.
    static void GetFilesItems(QMap<QString, QStringList> &items, const QMap<int, NodeInfo *> *nodes,
                              const QMap<QString, NodeFileInfo> *files);
    // The format of every file to convert; other entries stay.
    static void GetFilesFormats(QMap<QString, int> &formats, const QMap<QString, NodeFileInfo> *files);
    // The names under which the files are stored in a distributable copy.
    static void GetConvFiles(const QMap<QString, NodeFileInfo> *files, QMap<QString, QString> &names,
                             bool encrypted);
    // The area of every file that has one, in the native coordinate system.
    static void GetGeoPolygons(const QMap<QString, NodeFileInfo> *files, QMap<QString, QPainterPath> &polygons);
    // A file without permitted users is restricted for everyone; user -1 sees no restriction.
    static QStringList GetRestrictedFiles(const QMap<QString, NodeFileInfo> *files, int user);
    // The 1-based position of each state to its title.
    static QMap<int, QString> GetStateNames(const QList<ProjectState> &states);
    QMap<int, QString> GetStateNames() const;
    static QMap<int, QString> GetTableNames(const QMap<int, TableInfo *> *tables);
    QMap<int, QString> GetTableNames() const;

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
