#pragma once

#include "nolu_view_global.h"

#include <QMap>
#include <QString>

class District;
class DistrictAreas;
class GalleryInfo;
class NodeFileInfo;
class NodeInfo;
class ParticipantInfo;
class ShapeTopic;
class TableInfo;
class TreeWidget;

// Where parts of the viewer that are not handed the open project's data find its tree and maps.
// It owns nothing; the registered objects must outlive every reader. Main thread only.
class NOLU_VIEW_EXPORT ProjectDataManager
{
public:
    static ProjectDataManager *Instance();
    // Deletes the registry, not what it points to; the next Instance() is a new, empty one.
    static void Destroy();

    TreeWidget *GetTreeWidget() const { return m_pTreeWidget; }
    void SetTreeWidget(TreeWidget *tree) { m_pTreeWidget = tree; }
    QMap<int, District> *GetDistrictsMap() const { return m_pDistrictsMap; }
    void SetDistrictsMap(QMap<int, District> *map) { m_pDistrictsMap = map; }
    QMap<int, DistrictAreas> *GetDistrictAreasMap() const { return m_pDistrictAreasMap; }
    void SetDistrictAreasMap(QMap<int, DistrictAreas> *map) { m_pDistrictAreasMap = map; }
    QMap<QString, ShapeTopic> *GetShapeTopics() const { return m_pShapeTopics; }
    void SetShapeTopics(QMap<QString, ShapeTopic> *map) { m_pShapeTopics = map; }
    QMap<int, NodeInfo *> *GetNodesMap() const { return m_pNodesMap; }
    void SetNodesMap(QMap<int, NodeInfo *> *map) { m_pNodesMap = map; }
    QMap<int, ParticipantInfo *> *GetParticipantsMap() const { return m_pParticipantsMap; }
    void SetParticipantsMap(QMap<int, ParticipantInfo *> *map) { m_pParticipantsMap = map; }
    QMap<int, GalleryInfo *> *GetGalleryMap() const { return m_pGalleryMap; }
    void SetGalleryMap(QMap<int, GalleryInfo *> *map) { m_pGalleryMap = map; }
    QMap<int, TableInfo *> *GetTableMap() const { return m_pTableMap; }
    void SetTableMap(QMap<int, TableInfo *> *map) { m_pTableMap = map; }
    QMap<QString, NodeFileInfo> *GetFilesMap() const { return m_pFilesMap; }
    void SetFilesMap(QMap<QString, NodeFileInfo> *map) { m_pFilesMap = map; }

private:
    ProjectDataManager() = default;
    ~ProjectDataManager() = default;
    ProjectDataManager(const ProjectDataManager &) = delete;
    ProjectDataManager &operator=(const ProjectDataManager &) = delete;

    static ProjectDataManager *m_globalInstance;

    TreeWidget *m_pTreeWidget = nullptr;
    QMap<int, District> *m_pDistrictsMap = nullptr;
    QMap<int, DistrictAreas> *m_pDistrictAreasMap = nullptr;
    QMap<QString, ShapeTopic> *m_pShapeTopics = nullptr;
    QMap<int, NodeInfo *> *m_pNodesMap = nullptr;
    QMap<int, ParticipantInfo *> *m_pParticipantsMap = nullptr;
    QMap<int, GalleryInfo *> *m_pGalleryMap = nullptr;
    QMap<int, TableInfo *> *m_pTableMap = nullptr;
    QMap<QString, NodeFileInfo> *m_pFilesMap = nullptr;
};

NOLU_VIEW_EXPORT ProjectDataManager *PDM();
