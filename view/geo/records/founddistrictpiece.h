#pragma once

#include "geopointex.h"
#include "nolu_view_global.h"

#include <QList>
#include <QPolygon>
#include <QString>

class QDataStream;

// A parcel piece as a search result or link target.
class NOLU_VIEW_EXPORT FoundDistrictPiece
{
public:
    // One line: value, identifier and text, then the corners of the first outline and of every
    // hole, joined by "_="; annotation files store links to parcel pieces in this form.
    QString Save() const;
    void Load(const QString &text);

    // The view polygons and drawing states take no part.
    bool operator!=(const FoundDistrictPiece &other) const;

    // May hold line breaks.
    QString text;
    double value = 0;
    QString identifier;
    QList<QList<GeoPointEx>> polygons;
    QList<QList<GeoPointEx>> holes;
    // Filled and used by the code that draws the sheets.
    QList<QPolygon> viewPolygons;
    QList<QPolygon> viewHoles;
    bool complete = true;
    qint32 firstPointOnPage = -1;
    bool showCorners = true;
};

NOLU_VIEW_EXPORT QDataStream &operator<<(QDataStream &stream, const FoundDistrictPiece &piece);
// Records written before holes existed end after the text; their holes stay as they were.
NOLU_VIEW_EXPORT QDataStream &operator>>(QDataStream &stream, FoundDistrictPiece &piece);
