#pragma once

#include "geosystemsettings.h"

#include <QMap>
#include <QString>
#include <QStringList>

struct GeoImportAttribs
{
    QString text;
    QStringList list;
    QMap<QString, QString> map;
};

// One entry of a geo, district or shape import log.
struct GeoImportItem
{
    int ID = -1;
    QString Path;
    QString Description;
    QString UserName;
    GeoSystemSettings GeoSystem;
    int ImportAction = 0; // 1 import, 2 delete
    int DataCount = 0;
    int ImportTime = -1;
    int TotalCount = -1;
    int Duplicates = -1;
    int DataCount2 = 0;
    GeoImportAttribs Attribs;
    bool OverwriteDuplicates = false;
    int Theme = 0;
};
