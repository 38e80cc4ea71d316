#include "dbmanager.h"

bool DBManager::LoadDistricts(QMap<int, District> &districts, QMap<int, DistrictAreas> &areas, bool oldLayout)
{
    QString error;
    if (worker.ReadDistricts(districts, areas, oldLayout, error))
        return true;
    ReportError(errorTitle, error);
    return false;
}

bool DBManager::SaveDistricts(const QMap<int, District> *districts, const QMap<int, DistrictAreas> *areas,
                              bool oldLayout)
{
    QString error;
    if (worker.WriteDistricts(districts, areas, oldLayout, error))
        return true;
    ReportError(errorTitle, error);
    return false;
}

bool DBManager::LoadShapes(QMap<QString, ShapeTopic> &topics)
{
    QString error;
    if (worker.ReadShapeTopics(topics, error))
        return true;
    ReportError(errorTitle, error);
    return false;
}

bool DBManager::SaveShapes(QMap<QString, ShapeTopic> *topics)
{
    QString error;
    if (worker.WriteShapeTopics(topics, error))
        return true;
    ReportError(errorTitle, error);
    return false;
}

bool DBManager::LoadLotData(ProjectLots &projectLots)
{
    QString error;
    if (worker.ReadLots(projectLots, error))
        return true;
    ReportError(errorTitle, error);
    return false;
}

bool DBManager::SaveLotData(const ProjectLots *projectLots)
{
    QString error;
    if (worker.WriteLots(projectLots, error))
        return true;
    ReportError(errorTitle, error);
    return false;
}
