#pragma once

#include "nolu_view_global.h"
#include "pinobjection.h"
#include "pointf.h"

#include <QList>
#include <QMap>
#include <QString>

class QDataStream;

// A pin on a plan sheet: a point, area, line or parcel pieces, with the objections it refers to.
class NOLU_VIEW_EXPORT PinObject
{
public:
    PinObject();

    bool operator==(const PinObject &other) const;
    bool operator!=(const PinObject &other) const;

    // Types 3 and 4.
    bool IsPiece() const;
    // Types 2, 3 and 4.
    bool IsPolyline() const;
    // Empty when the index is out of range.
    QString GetObjectionFields(int index) const;

    PointF position;
    QList<PointF> points;
    QList<PointF> areaPoints;
    QString editor;
    QString preparer;
    QList<PinObjection> objections;
    bool selected = false;
    // Written by the layers dock.
    bool visible = true;
    bool selectable = true;
    // Editing asks canEdit, other actions canShow.
    bool canShow = true;
    bool canEdit = true;
    // Set at run time on pins from a pin side database; never stored.
    bool sideFileLinked = false;
    int alpha = 128;
    bool sideFileQueried = false;
    int id = -1;
    // 0 point, 1 area, 2 line, 3 and 4 parcel pieces.
    int type = 0;
    int width = 5;
    int sourceTableId = -1;
    QList<QList<PointF>> pieces;
    QList<QList<PointF>> holes;
};

// Page to pins.
typedef QMap<int, QList<PinObject>> PinsMap;
// Lower-case file key to its pins.
typedef QMap<QString, PinsMap> PinsFileMap;

NOLU_VIEW_EXPORT QDataStream &operator<<(QDataStream &stream, const PinObject &pin);
NOLU_VIEW_EXPORT QDataStream &operator>>(QDataStream &stream, PinObject &pin);
