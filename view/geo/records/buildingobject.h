#pragma once

#include "buildingowner.h"
#include "geopoint.h"
#include "nolu_view_global.h"
#include "pointf.h"

#include <QList>
#include <QPolygon>
#include <QString>
#include <QUuid>

class QDataStream;
class QPainterPath;

// One building along the route, with its owners and the address that geocoding found for it.
class NOLU_VIEW_EXPORT BuildingObject
{
public:
    BuildingObject();

    QString GetTitle() const;
    QString GetTooltip() const;
    bool IsClosed() const;
    bool Intersects(const QPainterPath &path) const;
    // Geometry, type, district and road distance only: two imports of the same building with
    // different owners are equal.
    bool operator==(const BuildingObject &other) const;

    // Outline corners in geo coordinates.
    QList<PointF> points;
    // The outline placed on the current page; not streamed.
    QList<GeoPoint> pagePoints;
    bool visible = true;
    qint32 id = 1;
    QUuid uuid;
    QString buildingType;
    // Reference point in geo coordinates.
    PointF position;
    QString districtId;
    QString houseNumber;
    BuildingOwner owner;
    QList<BuildingOwner> otherOwners;
    QString streetHere;
    QString houseHere;
    QString zipCodeHere;
    QString cityHere;
    QString districtHere;
    QString messageHere;
    QString messageImport;
    bool noMatchStreet = false;
    bool noMatchHouse = false;
    double distanceToRoad = -1.0;
    // Page state of the drawing code; none of it is streamed.
    bool outsidePage = false;
    QPolygon viewPolygon;
    QPolygon viewPolygon2;
    bool selected = false;
    bool completeOnPage = true;
};

// The stored layout carries the postcode twice and the city not at all; existing files hold it so.
NOLU_VIEW_EXPORT QDataStream &operator<<(QDataStream &stream, const BuildingObject &building);
NOLU_VIEW_EXPORT QDataStream &operator>>(QDataStream &stream, BuildingObject &building);
