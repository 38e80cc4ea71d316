#pragma once

#include "nolu_view_global.h"
#include "roadobject.h"

#include <QList>
#include <QUuid>

class GeoInfo;
class QDataStream;

// The roads of a project.
class NOLU_VIEW_EXPORT RoadObjects
{
public:
    RoadObject *FindRoadObjectById(int id);
    RoadObject *FindRoadObjectByUID(const QUuid &uuid);
    bool HasAnyPolygons() const;
    // Places every segment on the page of info, taken in the project's native system.
    void FillPoints(const GeoInfo &info);

    QList<RoadObject> roads;
    // Set by the road layer once it has applied the stored road and segment colours.
    bool colorsLoaded = false;
    // Set by the holder after it has placed its copy on a page.
    bool pointsFilled = false;
};

NOLU_VIEW_EXPORT QDataStream &operator<<(QDataStream &stream, const RoadObjects &roads);
NOLU_VIEW_EXPORT QDataStream &operator>>(QDataStream &stream, RoadObjects &roads);
