#pragma once

#include "doctreedisplayopts.h"
#include "geosystemsettings.h"
#include "makeprojectinfo.h"
#include "projectdbconstants.h"
#include "projectstate.h"
#include "ruvobjectid.h"
#include "searchoptions.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QUuid>
#include <QVariant>

// The project-wide settings of PROJECT_DATA and its neighbours.
struct ProjectInfo
{
    ProjectInfo() { geoSystem.SetNull(); }

    QString projectId;
    QString emblem;
    QString projectNumber;
    QString rootDir;
    QString ntv2;
    QString projectText1;
    QString projectText2;
    QString projectText3;
    QString zoning;
    GeoSystemSettings geoSystem;
    bool encryptOnMake = true;
    DocTreeDisplayOpts treeOptions;
    MakeProjectInfo makeInfo;
    MakeProjectInfo publishInfo;
    int activeItem1 = -1;
    int activeItem2 = -1;
    bool geoFunctions = false;
    SearchOptions searchOptions;
    QList<ProjectState> states;
    Ruv::ObjectId projectUid;
    QMap<QUuid, QList<QUuid>> annObjectUids;
    QMap<QString, QVariant> keyValues;
    bool buildingsOn = true;
    bool districtsOn = true;
    bool districtsStatusOn = false;
    bool shapesOn = true;
    bool roadOn = true;
    bool lotsOn = true;
    int version = 0;
    int versionMinor = 1;
};
