#pragma once

#include "buildingobject.h"
#include "nolu_view_global.h"

#include <QList>
#include <QStringList>

class QDataStream;

// The buildings of a project.
class NOLU_VIEW_EXPORT ProjectBuildings
{
public:
    // Display captions of the building attributes, from the caption row of the buildings table.
    QStringList captions;
    QList<BuildingObject> buildings;
    // Set by the holder once it has placed its copy on a page.
    bool pointsFilled = false;
};

NOLU_VIEW_EXPORT QDataStream &operator<<(QDataStream &stream, const ProjectBuildings &buildings);
NOLU_VIEW_EXPORT QDataStream &operator>>(QDataStream &stream, ProjectBuildings &buildings);
