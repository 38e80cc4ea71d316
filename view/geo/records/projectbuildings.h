#pragma once

#include "buildingobject.h"
#include "nolu_view_global.h"

#include <QList>
#include <QStringList>

class GeoInfo;
class QDataStream;

// The buildings of a project.
class NOLU_VIEW_EXPORT ProjectBuildings
{
public:
    // Places every building on the page of info. Buildings that do not lie on the page get
    // outsidePage and their id in notOnPage; the holder runs this on a fresh copy per page.
    void FillPoints(const GeoInfo &info, QList<int> &notOnPage);

    // Display captions of the building attributes, from the caption row of the buildings table.
    QStringList captions;
    QList<BuildingObject> buildings;
    // Set by the holder once it has placed its copy on a page.
    bool pointsFilled = false;
};

NOLU_VIEW_EXPORT QDataStream &operator<<(QDataStream &stream, const ProjectBuildings &buildings);
NOLU_VIEW_EXPORT QDataStream &operator>>(QDataStream &stream, ProjectBuildings &buildings);
