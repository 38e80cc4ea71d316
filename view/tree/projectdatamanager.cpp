#include "projectdatamanager.h"

ProjectDataManager *ProjectDataManager::m_globalInstance = nullptr;

ProjectDataManager *ProjectDataManager::Instance()
{
    if (!m_globalInstance)
        m_globalInstance = new ProjectDataManager;
    return m_globalInstance;
}

void ProjectDataManager::Destroy()
{
    delete m_globalInstance;
    m_globalInstance = nullptr;
}

ProjectDataManager *PDM()
{
    return ProjectDataManager::Instance();
}
