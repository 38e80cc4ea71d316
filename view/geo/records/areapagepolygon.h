#pragma once

#include "geopoint.h"
#include "nolu_view_global.h"

#include <QList>
#include <QPolygon>

// One ring of an area as it lies on the current page; the drawing code fills the view rings.
struct NOLU_VIEW_EXPORT AreaPagePolygon
{
    QList<GeoPoint> points;
    QPolygon viewPolygon;
    QPolygon viewPolygon2;
    // Every corner lies on the page.
    bool complete = true;
};
