#pragma once

#include "appearanceinfo.h"
#include "nolu_view_global.h"
#include "pointf.h"
#include "rectf.h"

#include <QList>
#include <QPainterPath>
#include <QPoint>
#include <QUuid>

// The common part of the objects placed on a page.
class NOLU_VIEW_EXPORT DocObject
{
public:
    DocObject();
    DocObject(const DocObject &) = default;
    DocObject &operator=(const DocObject &) = default;
    virtual ~DocObject();

    // The can-show permission; set from the categories.
    bool visible = true;
    // The can-edit permission.
    bool selectable = true;
    bool selected = false;
    // The points are page coordinates; objects that are not placed are not drawn.
    bool placed = true;
    // Read in merge mode.
    bool merged = false;
    // Written only by the layers dock.
    bool hiddenByLayer = false;
    int id = -1;
    QUuid uuid;
    QList<PointF> points;
    // Cached for the view's window.
    QList<QPoint> devicePoints;
    // Text or label box in device coordinates.
    QPainterPath textPath;
    AppearanceInfo appearance;
    // Label bounds in page coordinates, all zero until computed.
    RectF textRect;
    bool marked = false;
    int rotationCentreIndex = -1;
    PointF rotationCentre;
};
